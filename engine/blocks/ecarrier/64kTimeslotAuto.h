// The 64 kbit/s timeslot mask follows the framing: while the 2 Mbit/s signal
// is carried with a 64 kbit/s low rate, the timeslots the new framing
// reserves leave the committed mask; a mask left empty (also otherwise)
// becomes timeslot 1 alone. The E1 receive and transmit halves build one each.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;
class CUint32Parameter;

class C64kTimeslotAuto : public CAuto {
public:
    C64kTimeslotAuto(CBoolParameter* contains64k, CBoolParameter* contains2m, CEnumParameter* framing,
                     CUint32Parameter* mask);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pContains64k;
    CBoolParameter* m_pContains2m;
    CEnumParameter* m_pFraming;
    CRegistration m_registration;
};
