// A pointer test sequence has no new pointer: choosing one turns a NEW
// movement into INC, unless the same transaction writes the movement itself.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CEnumParameter;

class CPointerMovementAuto : public CAuto {
public:
    CPointerMovementAuto(CEnumParameter* seqType, CEnumParameter* movement);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pSeqType;
    CRegistration m_registration;
};
