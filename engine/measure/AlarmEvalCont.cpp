/*
 * Mirrors an alarm into a separate result while an enabling parameter allows it. The constructors
 * attach that parameter, Evaluate writes the state and then the suppressed flag, and
 * InvalidateResults withdraws the value.
 */
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Result.h"

CContAlarmEval::CContAlarmEval(CEvaluationManager* manager, CAlarmResult* alarm, CBoolResult* current,
                               CBoolParameter* flag)
    : CContEvaluation(manager), m_pAlarmResult(alarm), m_pCurrent(current)
{
    setName("CContAlarmEval");
    AttachEnabling(CEnabling(flag));
}

CContAlarmEval::CContAlarmEval(CEvaluationManager* manager, CAlarmResult* alarm, CBoolResult* current,
                               CEnumParameter* value, const int32_t* list)
    : CContEvaluation(manager), m_pAlarmResult(alarm), m_pCurrent(current)
{
    setName("CContAlarmEval");
    // Without its parameter the enumeration form has nothing to follow and stays off.
    if (value != nullptr)
        AttachEnabling(CEnabling(value, list));
}

CContAlarmEval::~CContAlarmEval()
{
    DetachEnabling();
}

void CContAlarmEval::Evaluate()
{
    // A disabled alarm gives false here, not an invalid result, and its state is not even read
    // because the enabled test comes first.
    m_pCurrent->Write(m_pAlarmResult->IsEnabled() && m_pAlarmResult->Read(), 0);
    m_pCurrent->WriteSuppressed(m_pAlarmResult->IsSuppressed(), 0);
}

void CContAlarmEval::InvalidateResults()
{
    m_pCurrent->Invalidate(0);
}
