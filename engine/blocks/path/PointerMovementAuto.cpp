#include "engine/blocks/path/PointerMovementAuto.h"

#include "engine/blocks/path/PointerSequences.h"
#include "engine/core/Parameter.h"

CPointerMovementAuto::CPointerMovementAuto(CEnumParameter* seqType, CEnumParameter* movement)
    : CAuto(movement), m_pSeqType(seqType), m_registration(this, {seqType})
{
}

void CPointerMovementAuto::Calculate(uint8_t group)
{
    auto* movement = static_cast<CEnumParameter*>(m_pOutput);
    int32_t value = movement->Read(group);
    if (m_pSeqType->ReadNew(group) != PTR_SEQ_BAS && value == PTR_MOVE_NEW)
        value = PTR_MOVE_INC;
    movement->WriteCalc(value, group);
}
