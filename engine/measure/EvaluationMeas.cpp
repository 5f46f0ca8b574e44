#include "engine/measure/Evaluation.h"

CMeasEvaluation::CMeasEvaluation(CEvaluationManager* manager, CTrigger* trigger)
    : CEvaluation(manager), CTriggerClient(trigger), m_bStarted(false)
{
}

CMeasEvaluation::~CMeasEvaluation()
{
    // Leave the trigger before the pass, so that no Start can follow.
    DisableTrigger();
    if (m_bStarted.exchange(false))
        CEvaluation::Disable();
}

void CMeasEvaluation::Start()
{
    if (m_bStarted.load())
        return;
    onStart();
    Enable();
    m_bStarted.store(true);
}

void CMeasEvaluation::Stop()
{
    // A stop that had no start of its own (a stop while waiting for the start
    // time, a client that joined during the test) must not take out samples
    // or the pass entry that it never put in.
    if (!m_bStarted.exchange(false))
        return;
    Disable();
    onStop();
}

void CMeasEvaluation::onStart()
{
    InvalidateResults();
}

void CMeasEvaluation::onStop() {}

void CMeasEvaluation::LeaveTest()
{
    // Called after DisableTrigger: the trigger has finished any step that
    // involved this client and will call it no more.
    if (!m_bStarted.exchange(false))
        return;
    Disable();
    onStop();
}

void CMeasEvaluation::FollowWanted(bool wanted)
{
    if (wanted == m_bEnabled.load())
        return;
    if (wanted) {
        InvalidateResults();
        EnableTrigger();
    } else {
        // No Stop will come for a running test once off the trigger: leave
        // the pass now, or a later start would put it in a second time.
        DisableTrigger();
        LeaveTest();
        InvalidateResults();
    }
    m_bEnabled.store(wanted);
}

void CMeasEvaluation::AttachEnabling(const CEnabling& enabling)
{
    m_enabling = enabling;
    if (m_enabling.HasParameter()) {
        m_enabling.Attach(this);
        return;
    }
    EnableTrigger();
    m_bEnabled.store(true);
}

bool CMeasEvaluation::FollowEnabling()
{
    if (m_enabling.HasParameter())
        FollowWanted(m_enabling.IsOn());
    return true;
}

void CMeasEvaluation::DetachEnabling()
{
    DisableTrigger();
    LeaveTest();
    m_bEnabled.store(false);
    m_enabling.Detach(this);
}
