// The customer edition's DS1 jitter measurement ("RX:1M5:JIT") needs the
// terminated line: in the edition's DS1 mode, leaving TERM switches it off
// (the auto, unless the same transaction writes it), and another level
// together with the measurement on is refused.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"
#include "engine/core/Rule.h"

class CBoolParameter;
class CEnumParameter;

class CDs1JitterAuto : public CAuto {
public:
    CDs1JitterAuto(CBoolParameter* wexaDs1, CEnumParameter* level, CBoolParameter* jitter);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pWexaDs1;
    CEnumParameter* m_pLevel;
    CRegistration m_registration;
};

class CDs1JitterRule : public CRule {
public:
    CDs1JitterRule(CBoolParameter* wexaDs1, CEnumParameter* level, CBoolParameter* jitter);
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pWexaDs1;
    CEnumParameter* m_pLevel;
    CBoolParameter* m_pJitter;
    CRegistration m_registration;
};
