/*
 * Keeps the loop type valid when the framing changes, working from the new framing and the
 * committed loop type.
 */
#include "engine/blocks/tcarrier/Ds1LoopTypeAuto.h"

#include "engine/blocks/tcarrier/Ds1Framing.h"
#include "engine/blocks/tcarrier/Ds1TxValues.h"
#include "engine/core/Parameter.h"

CDs1LoopTypeAuto::CDs1LoopTypeAuto(CEnumParameter* framing, CEnumParameter* loopType)
    : CAuto(loopType), m_pFraming(framing), m_registration(this, {framing})
{
}

void CDs1LoopTypeAuto::Calculate(uint8_t group)
{
    auto* loopType = static_cast<CEnumParameter*>(m_pOutput);
    int32_t value = loopType->Read(group);
    // Going from ESF to SF turns FDL into IN; a committed IN stays IN under each framing.
    if (m_pFraming->ReadNew(group) != DS1_ESF && value == DS1_LOOP_FDL)
        value = DS1_LOOP_IN;
    loopType->WriteCalc(value, group);
}
