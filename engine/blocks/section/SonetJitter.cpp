/*
 * Keeps the jitter setting off while wexaSonet is set and stm1o is not: the rule votes down a
 * change that would combine them, and the auto clears the setting when either of those two inputs
 * moves.
 */
#include "engine/blocks/section/SonetJitter.h"

#include "engine/core/Parameter.h"

CSonetJitterRule::CSonetJitterRule(CBoolParameter* wexaSonet, CBoolParameter* stm1o, CBoolParameter* jitterSonetMode)
    : CRule("Jitter Only available in OC-3"), m_pWexaSonet(wexaSonet), m_pStm1o(stm1o),
      m_pJitterSonetMode(jitterSonetMode), m_registration(this, {wexaSonet, stm1o, jitterSonetMode})
{
}

bool CSonetJitterRule::Vote(uint8_t group)
{
    return !(m_pWexaSonet->ReadNew(group) && !m_pStm1o->ReadNew(group) && m_pJitterSonetMode->ReadNew(group));
}

CSonetJitterAuto::CSonetJitterAuto(CBoolParameter* wexaSonet, CBoolParameter* stm1o, CBoolParameter* jitterSonetMode)
    : CAuto(jitterSonetMode), m_pWexaSonet(wexaSonet), m_pStm1o(stm1o), m_pJitterSonetMode(jitterSonetMode),
      m_registration(this, {wexaSonet, stm1o})
{
}

void CSonetJitterAuto::Calculate(uint8_t group)
{
    // Starting from the present setting means the auto can clear it but never switches it on.
    bool jitter = m_pJitterSonetMode->Read(group);
    if (m_pWexaSonet->ReadNew(group) && !m_pStm1o->ReadNew(group))
        jitter = false;
    m_pJitterSonetMode->WriteCalc(jitter, group);
}
