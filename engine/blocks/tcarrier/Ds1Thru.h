// Thru mode of the DS1 transmitter (the received payload looped through)
// needs the DS1 on the line, framed, clocked from the receiver. Changing the
// line, the framing or the clock source so that one of these fails switches
// thru off (the auto, unless the same transaction writes thru); asking for
// thru while one fails is refused.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"
#include "engine/core/Rule.h"

class CBoolParameter;
class CEnumParameter;

// Registers on the line, the framing and the clock source, not on thru.
class CDs1ThruAuto : public CAuto {
public:
    CDs1ThruAuto(CBoolParameter* line, CEnumParameter* framing, CEnumParameter* clockSource, CBoolParameter* thru);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pLine;
    CEnumParameter* m_pFraming;
    CEnumParameter* m_pClockSource;
    CRegistration m_registration;
};

// "Invalid DS1 Through mode configuration"; registers on all four.
class CDs1ThruRule : public CRule {
public:
    CDs1ThruRule(CBoolParameter* line, CEnumParameter* framing, CEnumParameter* clockSource, CBoolParameter* thru);
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pLine;
    CEnumParameter* m_pFraming;
    CEnumParameter* m_pClockSource;
    CBoolParameter* m_pThru;
    CRegistration m_registration;
};
