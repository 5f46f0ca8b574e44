#include "engine/measure/Evaluation.h"

#include "engine/measure/EvaluationManager.h"

CContEvaluation::CContEvaluation(CEvaluationManager* manager) : CEvaluation(manager) {}

bool CContEvaluation::isRapidUpdate() const
{
    return m_pEvaluationManager != nullptr && m_pEvaluationManager->isRapidUpdate();
}

void CContEvaluation::qo_Follow(bool wanted)
{
    if (wanted == m_bEnabled.load())
        return;
    InvalidateResults();
    if (wanted)
        Enable();
    else
        Disable();
    m_bEnabled.store(wanted);
}

void CContEvaluation::qo_Attach(const CEnabling& enabling)
{
    m_enabling = enabling;
    if (m_enabling.HasParameter()) {
        m_enabling.Attach(this);
        return;
    }
    Enable();
    m_bEnabled.store(true);
}

bool CContEvaluation::qo_FollowEnabling()
{
    if (m_enabling.HasParameter())
        qo_Follow(m_enabling.IsOn());
    return true;
}

void CContEvaluation::qo_Detach()
{
    if (m_bEnabled.load()) {
        Disable();
        m_bEnabled.store(false);
    }
    m_enabling.Detach(this);
}
