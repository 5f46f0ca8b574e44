// The customer edition's DS3 jitter measurement ("RX:45M:JIT") needs the
// terminated HIGH line level: in the edition's DS3 mode, another level
// switches it off (the auto, unless the same transaction writes it), and
// a level other than HIGH together with the measurement on is refused.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"
#include "engine/core/Rule.h"

class CBoolParameter;
class CEnumParameter;

class CDs3JitterAuto : public CAuto {
public:
    CDs3JitterAuto(CBoolParameter* wexaDs3, CEnumParameter* level, CBoolParameter* jitter);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pWexaDs3;
    CEnumParameter* m_pLevel;
    CRegistration m_registration;
};

class CDs3JitterRule : public CRule {
public:
    CDs3JitterRule(CBoolParameter* wexaDs3, CEnumParameter* level, CBoolParameter* jitter);
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pWexaDs3;
    CEnumParameter* m_pLevel;
    CBoolParameter* m_pJitter;
    CRegistration m_registration;
};
