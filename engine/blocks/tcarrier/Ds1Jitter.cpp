/*
 * Ties the jitter switch to the line level in the DS1 mode: the auto corrects the switch when mode
 * or level is recalculated, and the rule refuses the combination the auto removes.
 */
#include "engine/blocks/tcarrier/Ds1Jitter.h"

#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/core/Parameter.h"

CDs1JitterAuto::CDs1JitterAuto(CBoolParameter* wexaDs1, CEnumParameter* level, CBoolParameter* jitter)
    : CAuto(jitter), m_pWexaDs1(wexaDs1), m_pLevel(level), m_registration(this, {wexaDs1, level})
{
}

void CDs1JitterAuto::Calculate(uint8_t group)
{
    auto* jitter = static_cast<CBoolParameter*>(m_pOutput);
    bool value = jitter->Read(group);
    // The auto can only switch off: back at TERM it rewrites the committed value, so a measurement
    // it turned off stays off until it is written again.
    if (m_pWexaDs1->ReadNew(group) && m_pLevel->ReadNew(group) != DS1_LEVEL_TERM)
        value = false;
    jitter->WriteCalc(value, group);
}

CDs1JitterRule::CDs1JitterRule(CBoolParameter* wexaDs1, CEnumParameter* level, CBoolParameter* jitter)
    : CRule("Jitter Only available in Term & non-Dual"), m_pWexaDs1(wexaDs1), m_pLevel(level), m_pJitter(jitter),
      m_registration(this, {wexaDs1, level, jitter})
{
}

bool CDs1JitterRule::Vote(uint8_t group)
{
    return !(m_pWexaDs1->ReadNew(group) && m_pLevel->ReadNew(group) != DS1_LEVEL_TERM && m_pJitter->ReadNew(group));
}
