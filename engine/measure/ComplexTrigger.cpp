#include "engine/measure/ComplexTrigger.h"

#include <ctime>

#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/ResultManager.h"

CComplexTrigger::CComplexTrigger(CTriggerManager* manager, CResultManager* results, CSampleManager* samples,
                                 CBoolStatusEvent* startEvent, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                                 CEnumParameter* mode, CUint32Parameter* runTime, CUint32Parameter* startTime,
                                 CEventLog* eventLog)
    : CTrigger(manager), m_eState(TRIGGER_STOPPED), m_eRequested(TRIGGER_STOPPED), m_pResultManager(results),
      m_pSampleManager(samples), m_pRun(run), m_pMode(mode), m_pRunTime(runTime), m_pStartTime(startTime),
      m_pEventLog(eventLog), m_nStopTime(0), m_nStartTime(0), m_startStopEvent(eventLog, 0),
      m_pStartStatusEvent(startEvent), m_pStopStatusEvent(stopEvent)
{
    setName("CComplexTrigger");
    if (m_pRun != nullptr)
        m_pRun->Register(this);
}

CComplexTrigger::~CComplexTrigger()
{
    if (m_pRun != nullptr)
        m_pRun->Unregister(this);
}

bool CComplexTrigger::Execute()
{
    return RecordRequest(m_stateLock, m_eState, m_eRequested, [this](eTriggerState state) {
        const bool run = m_pRun != nullptr && m_pRun->Read(0);
        if (state == TRIGGER_STOPPED && run) {
            const int32_t mode = m_pMode != nullptr ? m_pMode->Read(0) : TRIGGER_MODE_CONT;
            const uint32_t runTime = m_pRunTime != nullptr ? m_pRunTime->Read(0) : 0;
            if (mode == TRIGGER_MODE_TIMED) {
                m_nStopTime.store(runTime);
                m_eRequested.store(TRIGGER_TIMED);
            } else if (mode == TRIGGER_MODE_AUTO) {
                m_nStartTime.store(m_pStartTime != nullptr ? m_pStartTime->Read(0) : 0);
                m_nStopTime.store(runTime);
                m_eRequested.store(TRIGGER_WAITING);
            } else {
                m_eRequested.store(TRIGGER_RUNNING);
            }
        } else if (state != TRIGGER_STOPPED && !run) {
            m_eRequested.store(TRIGGER_STOPPED);
        }
    });
}

bool CComplexTrigger::IsPending() const
{
    return AwaitsTickPass(m_eState, m_eRequested);
}

void CComplexTrigger::Trigger()
{
    COSMutexGuard guard(m_mutex);
    StepStateMachine();
}

void CComplexTrigger::StepStateMachine()
{
    // A timed test whose evaluations have just counted its last second ends
    // here, before anything says it stopped: its run parameter (and the status
    // that remote control reads) is cleared only afterwards, by the stop status
    // event, so a reader that sees the test stopped sees its final results.
    if (m_eState.load() == TRIGGER_TIMED && m_nElapsed.load() / 10 >= m_nStopTime.load()) {
        {
            // Only a stop can be recorded while the test runs: it is this one.
            COSMutexGuard guard(m_stateLock);
            m_eRequested.store(TRIGGER_STOPPED);
        }
        EndTest(&m_startStopEvent);
        m_eState.store(TRIGGER_STOPPED);
        NotifyStatusClients(TRIGGER_STOPPED);
        // Once: the queue runs it before any later start request, and a second
        // one could end the test that such a request starts.
        if (m_pStopStatusEvent != nullptr)
            m_pStopStatusEvent->FireEvent();
    }

    const eTriggerState requested = m_eRequested.load();
    if (requested != m_eState.load()) {
        if (requested == TRIGGER_WAITING) {
            if (m_pResultManager != nullptr)
                m_pResultManager->InvalidateResults(0);
        } else if (requested == TRIGGER_STOPPED) {
            EndTest(&m_startStopEvent);
        } else {
            BeginNewTest(&m_startStopEvent, m_pSampleManager);
        }
        m_eState.store(requested);
        NotifyStatusClients(requested);
    }

    if (m_eState.load() == TRIGGER_WAITING &&
        static_cast<int64_t>(std::time(nullptr)) >= static_cast<int64_t>(m_nStartTime.load())) {
        // A stop recorded since the check above wins over the start.
        bool start;
        {
            COSMutexGuard guard(m_stateLock);
            start = m_eRequested.load() == TRIGGER_WAITING;
            if (start)
                m_eRequested.store(TRIGGER_TIMED);
        }
        if (start) {
            BeginNewTest(&m_startStopEvent, m_pSampleManager);
            m_eState.store(TRIGGER_TIMED);
            NotifyStatusClients(TRIGGER_TIMED);
        }
    }

    const eTriggerState state = m_eState.load();
    if (state == TRIGGER_TIMED || state == TRIGGER_RUNNING)
        CountTick();
}

uint32_t CComplexTrigger::getRemainingTime() const
{
    switch (m_eState.load()) {
    case TRIGGER_WAITING: return m_nStopTime.load();
    case TRIGGER_TIMED: return RemainingSeconds(m_nStopTime.load(), m_nElapsed.load());
    default: return 0;
    }
}
