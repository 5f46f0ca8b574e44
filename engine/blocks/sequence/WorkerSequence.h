// A test sequence whose every settings change is one write transaction on a
// worker thread of its own, so the tick thread never waits for the
// transaction lock. Threads: the tick side (SequenceStart, SequenceUpdate,
// SequenceStop, under the sequence's mutex) starts the worker only when none
// runs, sets up what the step writes before it starts it and leaves those
// fields alone until the worker has ended; the worker writes only the
// accepted flag, which the tick side reads once the worker has ended.
// An accepted transaction of a sequence that settles is followed by the
// settling time on the worker, which a stop of the thread cuts short.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/Thread.h"
#include "engine/measure/Sequence.h"

class CParamManager;

class CWorkerSequence : public COnceClientSequence, public CThread {
public:
    enum ESettling : bool { NO_SETTLING = false, SETTLING = true };

    // The worker's transactions run on the run parameter's manager, group 0.
    CWorkerSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                    CSequenceClient* client, CBoolParameter* enable, ESettling settling = SETTLING);
    // Joins a worker that still runs, waking its settling time.
    ~CWorkerSequence() override;

    // Whether the sequence runs (not the worker).
    using COnceSequence::IsRunning;

    // Releases the client; once no worker runs, a sequence short of its
    // last step goes there (onWithdrawn) and starts that step's worker; it
    // stops only once the last step's worker has ended.
    void SequenceStop() override;
    // A start written once the stop this run fired has been taken, before
    // the next pass has stopped the run, is a new run: the ended run stops
    // here first, so it neither goes on in its last step nor fires its stop
    // once more, which would take the new start back.
    bool Execute() override;
    // Also while a restart waits for the next pass.
    bool IsPending() const override;
    void Sequence() override;

    // The settling time after an accepted transaction, in ms, for every worker
    // sequence: 1000 unless a test shortens it.
    static void SetSettlingTime(unsigned long ms);
    static unsigned long SettlingTime();

    bool WorkerRunning() const { return CThread::IsRunning(); }
    // Blocks until no worker runs (tests and benchmarks step by it).
    void WaitForWorker() { CThread::WaitForStop(); }

protected:
    // Starts the worker for the step set up; nothing while one runs.
    void StartWorker();
    // Whether the last worker's transaction was voted and executed.
    bool WriteAccepted() const { return m_bWriteAccepted.load(); }
    // Stops the client's measurement, when there is a client.
    void StopClient();
    void StartClient();
    // In the last step: the sequence's own stop event, when it has one,
    // once the last step's worker has ended.
    void FireStopWhenIdle();

    // The step's writes, on the worker inside its open transaction.
    virtual void WriteStep(uint8_t group) = 0;
    // On the worker: the vote passed (before the settings go out), the
    // vote failed (after they were recovered), the transaction is over
    // (before any settling time).
    virtual void onAccepted() {}
    virtual void onRefused() {}
    virtual void onTransactionEnd(bool) {}
    // On the tick side: whether the sequence is at its last step, and a
    // stop short of it (what the state shows then, and the last step set up).
    virtual bool InLastStep() const { return true; }
    virtual void onWithdrawn() {}
    // A subclass stops the worker first in its destructor, so that no worker
    // calls WriteStep on a half-destroyed object.
    void JoinWorker();

private:
    void Run(void* arg) override;

    CParamManager* m_pParams;
    ESettling m_eSettling;
    std::atomic<bool> m_bWriteAccepted{false};
    // The run's stop fired, the stop taken (the run parameter read false),
    // a start after it waiting for the next pass.
    std::atomic<bool> m_bStopFired{false}, m_bStopTaken{false}, m_bRestart{false};
};
