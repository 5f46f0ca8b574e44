// The automatic pattern detection belongs to the customer edition: when its
// features go off the flag is cleared, else it stays as committed.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;

class CPrbsAutoAuto : public CAuto {
public:
    CPrbsAutoAuto(CBoolParameter* features, CBoolParameter* detection);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pFeatures;
    CRegistration m_registration;
};
