/*
 * Holds one condition twice: the auto applies it to the channel's committed value and corrects it,
 * the rule applies it to the newly written value and refuses it. Both judge against the new signal
 * settings.
 */
#include "engine/blocks/bert/OverType.h"

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"

COverTypeAuto::COverTypeAuto(CBoolParameter* sdh, CEnumParameter* vcType, CEnumParameter* over)
    : CAuto(over), m_pSdh(sdh), m_pVcType(vcType), m_registration(this, {sdh, vcType})
{
}

void COverTypeAuto::Calculate(uint8_t group)
{
    auto* over = static_cast<CEnumParameter*>(m_pOutput);
    int32_t channel = over->Read(group);
    // With N2 committed, a new VC type other than VC_VC12 gives OVER_OFF, while E2 stays under any
    // VC type as long as SDH is on.
    if (!m_pSdh->ReadNew(group) || (channel == OVER_N2 && m_pVcType->ReadNew(group) != VC_VC12))
        channel = OVER_OFF;
    over->WriteCalc(channel, group);
}

COverTypeRule::COverTypeRule(CBoolParameter* sdh, CEnumParameter* vcType, CEnumParameter* over)
    : CRule("Invalid Overhead BERT type"), m_pSdh(sdh), m_pVcType(vcType), m_pOver(over),
      m_registration(this, {sdh, vcType, over})
{
}

bool COverTypeRule::Vote(uint8_t group)
{
    const int32_t channel = m_pOver->ReadNew(group);
    if (!m_pSdh->ReadNew(group))
        return channel == OVER_OFF;
    return !(m_pVcType->ReadNew(group) != VC_VC12 && channel == OVER_N2);
}
