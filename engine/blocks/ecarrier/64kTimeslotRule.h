// Refuses a 64 kbit/s timeslot mask that selects a timeslot the framing
// reserves (timeslot 0 when framed, 16 as well under PCM30), while the
// 2 Mbit/s signal is carried with a 64 kbit/s low rate. An empty mask passes:
// the timeslot auto fills it. Shared by the E1 receive and transmit halves.
#pragma once

#include <cstdint>

#include "engine/core/Registration.h"
#include "engine/core/Rule.h"

class CBoolParameter;
class CEnumParameter;
class CUint32Parameter;

class C64kTimeslotRule : public CRule {
public:
    C64kTimeslotRule(CBoolParameter* contains64k, CBoolParameter* contains2m, CEnumParameter* framing,
                     CUint32Parameter* mask);
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pContains64k;
    CBoolParameter* m_pContains2m;
    CEnumParameter* m_pFraming;
    CUint32Parameter* m_pMask;
    CRegistration m_registration;
};
