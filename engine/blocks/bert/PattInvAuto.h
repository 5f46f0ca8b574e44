// Inversion makes no pattern of "FIX1111" and "FIX0000": choosing one of
// them clears the inversion; any other pattern keeps it as committed.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;

class CPattInvAuto : public CAuto {
public:
    CPattInvAuto(CEnumParameter* pattern, CBoolParameter* invert);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pPattern;
    CRegistration m_registration;
};
