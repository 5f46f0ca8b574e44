// The DS3 framing when a DS1 is taken out of it: a DS1 can only be
// demultiplexed from a framed DS3, so when the structure comes to carry one
// (both contains flags newly true) an unframed committed framing becomes
// M13; otherwise the committed framing stays. A framing written directly
// stands (the "must be framed" rule then judges it).
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;

class CDs3FramedAuto : public CAuto {
public:
    CDs3FramedAuto(CBoolParameter* contains1m5, CBoolParameter* contains45m, CEnumParameter* framing);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pContains1m5;
    CBoolParameter* m_pContains45m;
    CRegistration m_registration;
};
