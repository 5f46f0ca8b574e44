#include "engine/measure/ComplexTrigger.h"

#include "engine/core/Parameter.h"

COnceTrigger::COnceTrigger(CTriggerManager* manager, CResultManager* results, CSampleManager* samples,
                           CBoolParameter* run, CEventLog* eventLog)
    : CTrigger(manager), m_eState(TRIGGER_STOPPED), m_eRequested(TRIGGER_STOPPED), m_pResultManager(results),
      m_pSampleManager(samples), m_pRun(run),
      m_pStartStopEvent(eventLog != nullptr ? new CEventStartStop(eventLog, 0) : nullptr)
{
    setName("COnceTrigger");
    if (m_pRun != nullptr)
        m_pRun->Register(this);
}

COnceTrigger::~COnceTrigger()
{
    if (m_pRun != nullptr)
        m_pRun->Unregister(this);
}

bool COnceTrigger::Execute()
{
    return RecordRequest(m_stateLock, m_eState, m_eRequested, [this](eTriggerState state) {
        const bool run = m_pRun != nullptr && m_pRun->Read(0);
        if (state == TRIGGER_STOPPED && run)
            m_eRequested.store(TRIGGER_RUNNING);
        else if (state != TRIGGER_STOPPED && !run)
            m_eRequested.store(TRIGGER_STOPPED);
    });
}

bool COnceTrigger::IsPending() const
{
    return AwaitsTickPass(m_eState, m_eRequested);
}

void COnceTrigger::Trigger()
{
    COSMutexGuard guard(m_mutex);
    StepStateMachine();
}

void COnceTrigger::StepStateMachine()
{
    const eTriggerState requested = m_eRequested.load();
    if (requested != m_eState.load()) {
        if (requested == TRIGGER_STOPPED)
            EndTest(m_pStartStopEvent.get());
        else
            BeginNewTest(m_pStartStopEvent.get(), m_pSampleManager);
        m_eState.store(requested);
    }
    if (m_eState.load() == TRIGGER_RUNNING)
        CountTick();
}
