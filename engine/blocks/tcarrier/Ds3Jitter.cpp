#include "engine/blocks/tcarrier/Ds3Jitter.h"

#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/Parameter.h"

CDs3JitterAuto::CDs3JitterAuto(CBoolParameter* wexaDs3, CEnumParameter* level, CBoolParameter* jitter)
    : CAuto(jitter), m_pWexaDs3(wexaDs3), m_pLevel(level), m_registration(this, {wexaDs3, level})
{
}

void CDs3JitterAuto::Calculate(uint8_t group)
{
    auto* jitter = static_cast<CBoolParameter*>(m_pOutput);
    bool value = jitter->Read(group);
    if (m_pWexaDs3->ReadNew(group) && m_pLevel->ReadNew(group) != DS3_LEVEL_HIGH)
        value = false;
    jitter->WriteCalc(value, group);
}

CDs3JitterRule::CDs3JitterRule(CBoolParameter* wexaDs3, CEnumParameter* level, CBoolParameter* jitter)
    : CRule("Jitter Only available in Term"), m_pWexaDs3(wexaDs3), m_pLevel(level), m_pJitter(jitter),
      m_registration(this, {wexaDs3, level, jitter})
{
}

bool CDs3JitterRule::Vote(uint8_t group)
{
    return !(m_pWexaDs3->ReadNew(group) && m_pLevel->ReadNew(group) != DS3_LEVEL_HIGH && m_pJitter->ReadNew(group));
}
