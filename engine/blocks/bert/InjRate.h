// The error rate against the internal error type: the auto moves a
// committed rate the new type cannot be sent at to the nearest one it can,
// the rule refuses writing such a rate.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"
#include "engine/core/Rule.h"

class CEnumParameter;

// The rate indices type can be sent at, from highest to lowest (InjRates.def).
struct SInjRateRange {
    int32_t highest;
    int32_t lowest;
};
SInjRateRange InjRateRange(int32_t type);

class CInjErrorRateAuto : public CAuto {
public:
    CInjErrorRateAuto(CEnumParameter* type, CEnumParameter* rate);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pType;
    CRegistration m_registration;
};

class CInjErrorRateRule : public CRule {
public:
    CInjErrorRateRule(CEnumParameter* type, CEnumParameter* rate);
    bool Vote(uint8_t group) override;

private:
    CEnumParameter* m_pType;
    CEnumParameter* m_pRate;
    CRegistration m_registration;
};
