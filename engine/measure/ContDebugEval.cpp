#include "engine/measure/ContDebugEval.h"

#include <cstdio>

#include "engine/measure/Sample.h"

CContDebugEval::CContDebugEval(CEvaluationManager* manager, CBoolSample* sample, CBoolParameter* enable)
    : CContEvaluation(manager), m_pSample(sample)
{
    setName("CContDebugEval");
    AttachEnabling(CEnabling(enable));
}

CContDebugEval::~CContDebugEval()
{
    DetachEnabling();
}

void CContDebugEval::Evaluate()
{
    std::printf("%d\n", m_pSample->Read() ? 1 : 0);
}

void CContDebugEval::Enable()
{
    m_pSample->Register();
    CEvaluation::Enable();
}

void CContDebugEval::Disable()
{
    CEvaluation::Disable();
    m_pSample->Unregister();
}
