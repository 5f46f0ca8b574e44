/*
 * Two triggers that work in one of two modes. On their own they step their state machine each
 * tick; once a sequence has taken them over, the sequence begins and ends each measurement and
 * Trigger merely counts ticks in between. The calls run EnableSequence, then SequenceStart and
 * SequenceStop for each step, then DisableSequence. Both classes follow the same logic and differ
 * in their base class and in how they hold the start/stop event.
 */
#include "engine/measure/ComplexTrigger.h"

CComplexSequenceTrigger::CComplexSequenceTrigger(CTriggerManager* manager, CResultManager* results,
                                                 CSampleManager* samples, CBoolStatusEvent* startEvent,
                                                 CBoolStatusEvent* stopEvent, CBoolParameter* run, CEnumParameter* mode,
                                                 CUint32Parameter* runTime, CUint32Parameter* startTime,
                                                 CEventLog* eventLog)
    : CComplexTrigger(manager, results, samples, startEvent, stopEvent, run, mode, runTime, startTime, eventLog)
{
    setName("CComplexSequenceTrigger");
}

void CComplexSequenceTrigger::Trigger()
{
    COSMutexGuard guard(m_mutex);
    // Taken over but between two steps, neither branch runs and the tick is not counted.
    if (!IsSequenceEnabled())
        StepStateMachine();
    else if (m_bStepStarted.load())
        CountTick();
}

void CComplexSequenceTrigger::EnableSequence()
{
    COSMutexGuard guard(m_mutex);
    // Only a test the trigger was running by itself is ended here; a repeated takeover leaves the
    // current step alone. The mutex is held until the flag is set, so Trigger cannot step the
    // state machine in between.
    if (!IsSequenceEnabled() && m_eState.load() != TRIGGER_STOPPED)
        EndTest(&m_startStopEvent);
    CSequenceClient::EnableSequence();
}

void CComplexSequenceTrigger::DisableSequence()
{
    if (!IsSequenceEnabled())
        return;
    // This must come before the flag is cleared: SequenceStop does nothing once the trigger is
    // released, and the step would stay marked as started. It takes the mutex itself.
    SequenceStop();
    CSequenceClient::DisableSequence();
}

void CComplexSequenceTrigger::SequenceStart()
{
    COSMutexGuard guard(m_mutex);
    // A start is ignored before the takeover or while a step is already running, so BeginTest and
    // EndTest stay paired.
    if (IsSequenceEnabled() && !m_bStepStarted.load()) {
        BeginTest(&m_startStopEvent, m_pSampleManager);
        m_bStepStarted.store(true);
    }
}

void CComplexSequenceTrigger::SequenceStop()
{
    COSMutexGuard guard(m_mutex);
    if (IsSequenceEnabled() && m_bStepStarted.load()) {
        // A step ends with no event passed, whereas the takeover passes the start/stop event when
        // it ends the trigger's own test.
        EndTest(nullptr);
        m_bStepStarted.store(false);
    }
}

COnceSequenceTrigger::COnceSequenceTrigger(CTriggerManager* manager, CResultManager* results, CSampleManager* samples,
                                           CBoolParameter* run, CEventLog* eventLog)
    : COnceTrigger(manager, results, samples, run, eventLog)
{
    setName("COnceSequenceTrigger");
}

void COnceSequenceTrigger::Trigger()
{
    COSMutexGuard guard(m_mutex);
    if (!IsSequenceEnabled())
        StepStateMachine();
    else if (m_bStepStarted.load())
        CountTick();
}

void COnceSequenceTrigger::EnableSequence()
{
    COSMutexGuard guard(m_mutex);
    // As in the complex trigger, the trigger's own test ends before the flag hands control to the
    // sequence.
    if (!IsSequenceEnabled() && m_eState.load() != TRIGGER_STOPPED)
        EndTest(m_pStartStopEvent.get());
    CSequenceClient::EnableSequence();
}

void COnceSequenceTrigger::DisableSequence()
{
    if (!IsSequenceEnabled())
        return;
    // Ends a running step while the flag still lets SequenceStop act.
    SequenceStop();
    CSequenceClient::DisableSequence();
}

void COnceSequenceTrigger::SequenceStart()
{
    COSMutexGuard guard(m_mutex);
    if (IsSequenceEnabled() && !m_bStepStarted.load()) {
        BeginTest(m_pStartStopEvent.get(), m_pSampleManager);
        m_bStepStarted.store(true);
    }
}

void COnceSequenceTrigger::SequenceStop()
{
    COSMutexGuard guard(m_mutex);
    // A second stop, or a release after the step has already ended, finds m_bStepStarted false and
    // ends nothing twice.
    if (IsSequenceEnabled() && m_bStepStarted.load()) {
        EndTest(nullptr);
        m_bStepStarted.store(false);
    }
}
