#include "engine/measure/ContDebugEval.h"

#include <cstdio>

#include "engine/measure/Sample.h"

CContDebugEval::CContDebugEval(CEvaluationManager* manager, CBoolSample* sample, CBoolParameter* enable)
    : CContEvaluation(manager), m_pSample(sample)
{
    setName("CContDebugEval");
    qo_Attach(CEnabling(enable));
}

CContDebugEval::~CContDebugEval()
{
    qo_Detach();
}

bool CContDebugEval::Execute()
{
    return qo_FollowEnabling();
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
