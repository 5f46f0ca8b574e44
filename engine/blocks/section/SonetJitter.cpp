#include "engine/blocks/section/SonetJitter.h"

#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/core/Parameter.h"

CSonetJitterRule::CSonetJitterRule(CBoolParameter* wexaSonet, CBoolParameter* stm1o, CBoolParameter* jitterSonetMode)
    : CRule("Jitter Only available in OC-3"), m_pWexaSonet(wexaSonet), m_pStm1o(stm1o),
      m_pJitterSonetMode(jitterSonetMode)
{
    RegisterOn(this, m_pWexaSonet, m_pStm1o, m_pJitterSonetMode);
}

CSonetJitterRule::~CSonetJitterRule()
{
    UnregisterFrom(this, m_pWexaSonet, m_pStm1o, m_pJitterSonetMode);
}

bool CSonetJitterRule::Vote(uint8_t group)
{
    return !(m_pWexaSonet->ReadNew(group) && !m_pStm1o->ReadNew(group) && m_pJitterSonetMode->ReadNew(group));
}

CSonetJitterAuto::CSonetJitterAuto(CBoolParameter* wexaSonet, CBoolParameter* stm1o, CBoolParameter* jitterSonetMode)
    : CAuto(jitterSonetMode), m_pWexaSonet(wexaSonet), m_pStm1o(stm1o), m_pJitterSonetMode(jitterSonetMode)
{
    RegisterOn(this, m_pWexaSonet, m_pStm1o);
}

CSonetJitterAuto::~CSonetJitterAuto()
{
    UnregisterFrom(this, m_pWexaSonet, m_pStm1o);
}

void CSonetJitterAuto::Calculate(uint8_t group)
{
    bool jitter = m_pJitterSonetMode->Read(group);
    if (m_pWexaSonet->ReadNew(group) && !m_pStm1o->ReadNew(group))
        jitter = false;
    m_pJitterSonetMode->WriteCalc(jitter, group);
}
