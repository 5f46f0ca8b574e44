// The DS2 framing when a DS1 is taken out of (or put into) a DS3: a DS1 is
// reached only through a framed DS2, so when the structure comes to carry
// one (both contains flags newly true) an unframed committed framing
// becomes FRAM; otherwise the committed framing stays. A framing written
// directly stands (the "must be framed" rule then judges it).
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;

class CDs2FramedAuto : public CAuto {
public:
    CDs2FramedAuto(CBoolParameter* contains1m5, CBoolParameter* contains6m, CEnumParameter* framing);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pContains1m5;
    CBoolParameter* m_pContains6m;
    CRegistration m_registration;
};
