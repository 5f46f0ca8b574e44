// Refuses a float setting that is not a number: NaN passes the range vote,
// since no comparison with it is true.
#pragma once

#include <cstdint>

#include "engine/core/Registration.h"
#include "engine/core/Rule.h"

class CFloatParameter;

class CFiniteRule : public CRule {
public:
    CFiniteRule(const char* message, CFloatParameter* param);
    bool Vote(uint8_t group) override;

private:
    CFloatParameter* m_pParam;
    CRegistration m_registration;
};
