// 64 kbit/s channels can only be taken out of a framed 2 Mbit/s signal: when
// both the 64 kbit/s and the 2 Mbit/s contains flags are newly set, an
// unframed committed framing becomes PCM31; otherwise the committed framing
// stays. A framing written in the same transaction stands (the "must be
// framed" rule judges it). Shared by the E1 receive and transmit halves.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;

class CE1FramedAuto : public CAuto {
public:
    CE1FramedAuto(CBoolParameter* contains64k, CBoolParameter* contains2m, CEnumParameter* framing);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pContains64k;
    CBoolParameter* m_pContains2m;
    CRegistration m_registration;
};
