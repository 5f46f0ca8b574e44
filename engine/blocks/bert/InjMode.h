// The layer errors and alarms are injected into, against the signal sent:
// the autos move a layer the new structure cannot carry to the layer of the
// line; the rules refuse a layer the user writes that it cannot carry. Both
// judge only while injection is available (not monitoring, no loop
// emulation, and for errors no transparent through mode).
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"
#include "engine/core/Rule.h"

class CBoolParameter;
class CEnumParameter;

// What the alarm layer depends on, in constructor order.
struct SInjAlarmModeInputs {
    CBoolParameter* available;
    CEnumParameter* line;
    CBoolParameter* containsPdh;
    CEnumParameter* through;
    CEnumParameter* otnMapping;
    CEnumParameter* hiRate;
    CEnumParameter* framing45m;
};

// What the error layer depends on; the 8M framing recalculates but enters no result.
struct SInjErrorModeInputs {
    CBoolParameter* available;
    CEnumParameter* line;
    CBoolParameter* containsPdh;
    CBoolParameter* overEn;
    CEnumParameter* through;
    CEnumParameter* otnMapping;
    CEnumParameter* hiRate;
    CEnumParameter* framing140m;
    CEnumParameter* framing34m;
    CEnumParameter* framing8m;
    CEnumParameter* framing2m;
    CEnumParameter* framing45m;
    CEnumParameter* framing1m5;
};

// Whether the new structure carries the layer; the error one with the
// 140M test of a PDH line only for the auto.
bool InjAlarmModeAllowed(const SInjAlarmModeInputs& in, int32_t mode, uint8_t group);
bool InjErrorModeAllowed(const SInjErrorModeInputs& in, int32_t mode, bool pdhLine140m, uint8_t group);

// The auto and the rule of a layer take the same inputs; the rule also
// watches the layer it judges.
class CInjAlarmModeAuto : public CAuto {
public:
    CInjAlarmModeAuto(const SInjAlarmModeInputs& in, CEnumParameter* mode);
    void Calculate(uint8_t group) override;

private:
    SInjAlarmModeInputs m_in;
    CRegistration m_registration;
};

class CInjAlarmModeRule : public CRule {
public:
    CInjAlarmModeRule(const SInjAlarmModeInputs& in, CEnumParameter* mode);
    bool Vote(uint8_t group) override;

private:
    SInjAlarmModeInputs m_in;
    CEnumParameter* m_pMode;
    CRegistration m_registration;
};

class CInjErrorModeAuto : public CAuto {
public:
    CInjErrorModeAuto(const SInjErrorModeInputs& in, CEnumParameter* mode);
    void Calculate(uint8_t group) override;

private:
    SInjErrorModeInputs m_in;
    CRegistration m_registration;
};

class CInjErrorModeRule : public CRule {
public:
    CInjErrorModeRule(const SInjErrorModeInputs& in, CEnumParameter* mode);
    bool Vote(uint8_t group) override;

private:
    SInjErrorModeInputs m_in;
    CEnumParameter* m_pMode;
    CRegistration m_registration;
};
