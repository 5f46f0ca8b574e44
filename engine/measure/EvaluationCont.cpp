/*
 * Keeps a continuous evaluation in the manager's pass while its enabling setting is on. Execute
 * leads through FollowEnabling to FollowWanted, which compares the setting with the enabled flag
 * and acts only on a difference.
 */
#include "engine/measure/Evaluation.h"

#include "engine/measure/EvaluationManager.h"

CContEvaluation::CContEvaluation(CEvaluationManager* manager) : CEvaluation(manager) {}

bool CContEvaluation::isRapidUpdate() const
{
    return m_pEvaluationManager != nullptr && m_pEvaluationManager->isRapidUpdate();
}

void CContEvaluation::FollowWanted(bool wanted)
{
    // Without this return a repeated "on" would register the evaluation twice, and it would run
    // twice per pass.
    if (wanted == m_bEnabled.load())
        return;
    InvalidateResults();
    if (wanted)
        Enable();
    else
        Disable();
    m_bEnabled.store(wanted);
}

void CContEvaluation::AttachEnabling(const CEnabling& enabling)
{
    m_enabling = enabling;
    if (m_enabling.HasParameter()) {
        m_enabling.Attach(this);
        return;
    }
    Enable();
    m_bEnabled.store(true);
}

bool CContEvaluation::FollowEnabling()
{
    if (m_enabling.HasParameter())
        FollowWanted(m_enabling.IsOn());
    return true;
}

void CContEvaluation::DetachEnabling()
{
    if (m_bEnabled.load()) {
        Disable();
        m_bEnabled.store(false);
    }
    m_enabling.Detach(this);
}
