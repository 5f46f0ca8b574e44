#include "engine/measure/PlainLevelEval.h"

#include "engine/measure/LevelEval.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

CLevelEval::CLevelEval(CEvaluationManager* manager, CFloatResult* level, CUint16Sample* sample, float scale,
                       float offset, CBoolParameter* enable)
    : CContEvaluation(manager), m_pLevel(level), m_pSample16(sample), m_pSample8(nullptr), m_fScale(scale),
      m_fOffset(offset)
{
    setName("CLevelEval");
    AttachEnabling(CEnabling(enable));
}

CLevelEval::CLevelEval(CEvaluationManager* manager, CFloatResult* level, CUint8Sample* sample, float scale,
                       float offset, CBoolParameter* enable)
    : CContEvaluation(manager), m_pLevel(level), m_pSample16(nullptr), m_pSample8(sample), m_fScale(scale),
      m_fOffset(offset)
{
    setName("CLevelEval");
    AttachEnabling(CEnabling(enable));
}

CLevelEval::~CLevelEval()
{
    DetachEnabling();
}

void CLevelEval::Evaluate()
{
    const uint32_t value = m_pSample16 != nullptr ? m_pSample16->Read() : m_pSample8->Read();
    const float level = ScaleLevel(value, m_fScale, m_fOffset);
    m_pLevel->Write(level < 0.0f ? 0.0f : level, 0);
}

void CLevelEval::Enable()
{
    if (m_pSample16 != nullptr)
        m_pSample16->Register();
    else
        m_pSample8->Register();
    CEvaluation::Enable();
}

void CLevelEval::Disable()
{
    CEvaluation::Disable();
    if (m_pSample16 != nullptr)
        m_pSample16->Unregister();
    else
        m_pSample8->Unregister();
}

void CLevelEval::InvalidateResults()
{
    m_pLevel->Invalidate(0);
}
