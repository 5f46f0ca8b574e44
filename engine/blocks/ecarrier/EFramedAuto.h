// The framing of a rate that carries a lower rate: a lower rate can only be
// taken out of a framed signal, so when the structure comes to carry one
// (both contains flags newly true) an unframed committed framing becomes
// G751; otherwise the committed framing stays. The auto runs only on the
// structure flags, so a framing written directly stands, also beside a
// structure change (the rate's "must be framed" rule then judges it).
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;

class CEFramedAuto : public CAuto {
public:
    void Calculate(uint8_t group) override;

protected:
    // lower: the next lower rate is carried; own: this rate is carried.
    CEFramedAuto(CBoolParameter* lower, CBoolParameter* own, CEnumParameter* framing);

private:
    CBoolParameter* m_pLower;
    CBoolParameter* m_pOwn;
    CRegistration m_registration;
};

class CE4FramedAuto : public CEFramedAuto {
public:
    CE4FramedAuto(CBoolParameter* lower, CBoolParameter* own, CEnumParameter* framing);
};

class CE3FramedAuto : public CEFramedAuto {
public:
    CE3FramedAuto(CBoolParameter* lower, CBoolParameter* own, CEnumParameter* framing);
};

class CE2FramedAuto : public CEFramedAuto {
public:
    CE2FramedAuto(CBoolParameter* lower, CBoolParameter* own, CEnumParameter* framing);
};
