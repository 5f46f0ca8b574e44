// The FDL loop codes exist only on an ESF DS1: when the new framing is not
// ESF a committed FDL loop type becomes IN; otherwise the committed type
// stays. Registers on the framing only, so a type written directly is
// judged by the "Ds1 Loop FDL only when ESF" rule.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CEnumParameter;

class CDs1LoopTypeAuto : public CAuto {
public:
    CDs1LoopTypeAuto(CEnumParameter* framing, CEnumParameter* loopType);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pFraming;
    CRegistration m_registration;
};
