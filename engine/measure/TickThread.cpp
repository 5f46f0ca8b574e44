#include "engine/measure/TickThread.h"

#include <cstdio>
#include <ctime>

#include "engine/measure/AlarmManager.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/SampleManager.h"
#include "engine/measure/SequenceManager.h"
#include "engine/measure/TickSource.h"
#include "engine/measure/TriggerManager.h"

std::atomic<float> evalTime[2] = {{0.0f}, {0.0f}};
CTick* ppTimingManager[2] = {nullptr, nullptr};

namespace {

// The calling thread's processor time so far, in seconds.
double ThreadProcessorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

CTick::CTick(CTimer* timer, CSampleManager* sampleManager, CTriggerManager* triggerManager,
             CSequenceManager* sequenceManager, CEvaluationManager* evaluationManager, CAlarmManager* alarmManager)
    : CThread(30), m_pSampleManager(sampleManager), m_pTriggerManager(triggerManager),
      m_pSequenceManager(sequenceManager), m_pEvaluationManager(evaluationManager), m_pAlarmManager(alarmManager),
      m_semaphore(1), m_pTimer(timer), m_nLastTick(0), m_bInTick(false), m_bLinkLost(false)
{
}

CTick::~CTick()
{
    // Only the thread: the trigger manager may have gone first.
    EndPasses();
    WaitForStop();
}

void CTick::Interrupt(void* argument)
{
    CTick* tick = static_cast<CTick*>(argument);
    if (tick == nullptr)
        return;
    if (tick->InTick())
        std::printf("AlreadyTicking\n");
    tick->m_semaphore.Release();
}

void CTick::Stop(bool wait)
{
    EndPasses();
    // After the run flag, so that Run cannot clear it for a stop it missed.
    if (m_pTriggerManager != nullptr)
        m_pTriggerManager->SetTickStopping(true);
    if (wait)
        WaitForStop();
}

void CTick::EndPasses()
{
    if (!IsRunning())
        return;
    // The run flag goes first, so the wake-up below ends the loop rather than
    // starting another pass.
    CThread::Stop(false);
    m_semaphore.Release();
}

void CTick::Run(void*)
{
    if (m_pTriggerManager != nullptr) {
        m_pTriggerManager->SetTickStopping(false);
        if (!ShouldRun())
            m_pTriggerManager->SetTickStopping(true);  // stopped before it got here
    }
    if (m_pTimer != nullptr)
        m_pTimer->RegisterCallback(&CTick::Interrupt, this);
    while (ShouldRun()) {
        Pass();
        m_semaphore.Wait();
    }
    if (m_pTimer != nullptr)
        m_pTimer->UnregisterCallback();
}

void CTick::Pass()
{
    m_bInTick.store(true);
    const double start = ThreadProcessorSeconds();

    bool lost = m_bLinkLost.load();
    if (!lost)
        m_pSampleManager->Sample();
    // Zeros from a dead link are no measurement: nothing is evaluated on them,
    // not even on the pass during which it went.
    if (!lost && m_pSampleManager->IsLinkLost()) {
        lost = true;
        if (m_onLinkLost)
            m_onLinkLost();
        // Once the handler has stopped the tests (LinkLossTaken).
        m_bLinkLost.store(true);
    }
    if (!lost) {
        m_pAlarmManager->Evaluate();
        // The tick number of this pass's own batch, not the one the source saw.
        const uint8_t current = m_pSampleManager->getCurrentTick();
        m_pEvaluationManager->Evaluate(current != static_cast<uint8_t>(m_nLastTick + 1));
        m_nLastTick = current;
    }
    m_pTriggerManager->Trigger();
    m_pSequenceManager->Sequence();

    if (m_pPassTime != nullptr)
        m_pPassTime->store(static_cast<float>(ThreadProcessorSeconds() - start));
    m_bInTick.store(false);
}
