/*
 * Divides a test sequence between the tick side, which decides on the next step, and a worker,
 * which writes that step's settings in one transaction. A stop can take several passes, because
 * the last step needs a worker of its own before the base class may end the run. Atomic flags
 * carry the vote's outcome back to the tick side, and a new start from Execute to the next
 * Sequence pass.
 */
#include "engine/blocks/sequence/WorkerSequence.h"

#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/WriteTransaction.h"

namespace {

// Read as a worker begins to settle, so a change does not alter a sleep already under way.
std::atomic<unsigned long> s_nSettlingMs{1000};

}  // namespace

CWorkerSequence::CWorkerSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                                 CSequenceClient* client, CBoolParameter* enable, ESettling settling)
    : COnceClientSequence(manager, stopEvent, run, client, enable), CThread(1),
      m_pParams(run != nullptr ? run->getManager() : nullptr), m_eSettling(settling)
{
}

CWorkerSequence::~CWorkerSequence()
{
    JoinWorker();
}

void CWorkerSequence::SetSettlingTime(unsigned long ms)
{
    s_nSettlingMs.store(ms);
}

unsigned long CWorkerSequence::SettlingTime()
{
    return s_nSettlingMs.load();
}

void CWorkerSequence::StartWorker()
{
    if (WorkerRunning())
        return;
    // A thread that cannot be created reads as a refused step, never as an accepted one.
    m_bWriteAccepted.store(false);
    Start(nullptr);
}

void CWorkerSequence::StopClient()
{
    if (m_pClient != nullptr)
        m_pClient->SequenceStop();
}

void CWorkerSequence::StartClient()
{
    if (m_pClient != nullptr)
        m_pClient->SequenceStart();
}

// Called again until the run has ended: a call in mid-test starts the last step's worker, calls
// while it runs only stop the client, and the first one after it reaches the base class.
// onWithdrawn must make InLastStep true, or every idle call would start another worker.
void CWorkerSequence::SequenceStop()
{
    StopClient();
    if (WorkerRunning())
        return;
    if (!InLastStep()) {
        onWithdrawn();
        StartWorker();
        return;
    }
    COnceClientSequence::SequenceStop();
}

void CWorkerSequence::FireStopWhenIdle()
{
    if (!WorkerRunning() && m_pStopEvent != nullptr) {
        // Set before the event goes out, so that an Execute caused by the event already finds it.
        m_bStopFired.store(true);
        m_pStopEvent->FireEvent();
    }
}

// Tells a new start from the request that began the ended run. With the stop fired, a request read
// as false marks it taken, and the next one read as true clears both flags and asks for a restart.
bool CWorkerSequence::Execute()
{
    const bool result = COnceClientSequence::Execute();
    const bool requested = m_bRequested.load();
    if (!requested && m_bStopFired.load()) {
        m_bStopTaken.store(true);
    } else if (requested && m_bStopTaken.exchange(false)) {
        m_bStopFired.store(false);
        m_bRestart.store(true);
    }
    return result;
}

bool CWorkerSequence::IsPending() const
{
    return COnceClientSequence::IsPending() || m_bRestart.load();
}

void CWorkerSequence::Sequence()
{
    if (m_bRestart.exchange(false)) {
        COSMutexGuard guard(m_mutex);
        if (IsRunning() && !WorkerRunning())
            SequenceStop();
    }
    COnceClientSequence::Sequence();
}

void CWorkerSequence::JoinWorker()
{
    CThread::Stop(true);
}

// Without a run parameter there is no manager, so the step counts as refused and only
// onTransactionEnd is called.
void CWorkerSequence::Run(void*)
{
    bool accepted = false;
    if (m_pParams != nullptr) {
        CWriteTransaction transaction(m_pParams, 0);
        WriteStep(0);
        accepted = transaction.Vote();
        if (accepted) {
            onAccepted();
            transaction.Execute();
        } else {
            transaction.Recover();
            onRefused();
        }
    }
    // Stored before the hook, so WriteAccepted is already current inside onTransactionEnd.
    m_bWriteAccepted.store(accepted);
    onTransactionEnd(accepted);
    // The transaction's scope has closed by now, so it is not held open while the settings settle;
    // a refused step skips the wait.
    if (accepted && m_eSettling == SETTLING)
        CThread::Sleep(SettlingTime());
}
