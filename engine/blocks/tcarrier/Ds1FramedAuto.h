// The DS1 framing under a timeslot low rate: 64 or 56 kbit/s channels need
// the frame, so when the new low rate is 64K or 56K with a DS1 carried, an
// unframed committed framing becomes SF; otherwise the committed framing
// stays. A framing written directly stands (the "must be framed" rules
// judge it). The DS1 transmitter builds one on its own parameters.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;

class CDs1FramedAuto : public CAuto {
public:
    CDs1FramedAuto(CEnumParameter* lowRate, CBoolParameter* contains1m5, CEnumParameter* framing);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pLowRate;
    CBoolParameter* m_pContains1m5;
    CRegistration m_registration;
};
