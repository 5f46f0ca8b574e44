/*
 * Pairs the new pattern with the committed inversion, and registers on the pattern alone, so
 * writing the inversion does not by itself bring a recalculation.
 */
#include "engine/blocks/bert/PattInvAuto.h"

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/core/Parameter.h"

CPattInvAuto::CPattInvAuto(CEnumParameter* pattern, CBoolParameter* invert)
    : CAuto(invert), m_pPattern(pattern), m_registration(this, {pattern})
{
}

void CPattInvAuto::Calculate(uint8_t group)
{
    auto* invert = static_cast<CBoolParameter*>(m_pOutput);
    const int32_t p = m_pPattern->ReadNew(group);
    invert->WriteCalc(p == PATT_FIX1111 || p == PATT_FIX0000 ? false : invert->Read(group), group);
}
