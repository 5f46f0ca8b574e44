#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Result.h"

CContAlarmEval::CContAlarmEval(CEvaluationManager* manager, CAlarmResult* alarm, CBoolResult* current,
                               CBoolParameter* flag)
    : CContEvaluation(manager), m_pAlarmResult(alarm), m_pCurrent(current)
{
    setName("CContAlarmEval");
    qo_Attach(CEnabling(flag));
}

CContAlarmEval::CContAlarmEval(CEvaluationManager* manager, CAlarmResult* alarm, CBoolResult* current,
                               CEnumParameter* value, const int32_t* list)
    : CContEvaluation(manager), m_pAlarmResult(alarm), m_pCurrent(current)
{
    setName("CContAlarmEval");
    // Without its parameter the enumeration form has nothing to follow and stays off.
    if (value != nullptr)
        qo_Attach(CEnabling(value, list));
}

CContAlarmEval::~CContAlarmEval()
{
    qo_Detach();
}

bool CContAlarmEval::Execute()
{
    return qo_FollowEnabling();
}

void CContAlarmEval::Evaluate()
{
    m_pCurrent->Write(m_pAlarmResult->IsEnabled() && m_pAlarmResult->Read(), 0);
    m_pCurrent->WriteSuppressed(m_pAlarmResult->IsSuppressed(), 0);
}

void CContAlarmEval::InvalidateResults()
{
    m_pCurrent->Invalidate(0);
}
