// A loop-code sequence: steps once per tick on the tick thread and changes
// settings only in write transactions on a worker thread of its own, with
// no settling time after them. Threads: the tick side (SequenceStart,
// SequenceUpdate, SequenceStop, under the sequence's mutex) starts the
// worker only when none runs and sets up the step before it; the worker
// writes only the accepted flag, which the tick side reads once the worker
// has ended. The client (a measurement trigger) may be null.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/Thread.h"
#include "engine/measure/Sequence.h"

class CBoolResult;
class CParamManager;

class CLoopWorkerSequence : public COnceClientSequence, public CThread {
public:
    // The transactions run on the run parameter's manager, group 0.
    CLoopWorkerSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                        CSequenceClient* client, CBoolParameter* enable);
    ~CLoopWorkerSequence() override;

    // Whether the sequence runs (not the worker).
    using COnceSequence::IsRunning;

    bool WorkerRunning() const { return CThread::IsRunning(); }
    // Blocks until no worker runs (tests and benchmarks step by it).
    void WaitForWorker() { CThread::WaitForStop(); }

    // The received word is there: the pattern receiver is synchronised and
    // nothing above it suppresses the loss result.
    static bool WordFound(const CBoolResult* lss);

protected:
    // Starts the worker for the step set up; nothing while one runs.
    void StartWorker();
    bool WriteAccepted() const { return m_bWriteAccepted.load(); }
    void StartClient();
    void StopClient();
    void FireStop();

    // The step's writes, on the worker inside its open transaction.
    virtual void WriteStep(uint8_t group) = 0;
    // On the worker: the vote passed (before the settings go out), the
    // vote failed (after they were recovered), the transaction is over.
    virtual void onAccepted() {}
    virtual void onRefused() {}
    virtual void onTransactionEnd() {}

    // A subclass stops the worker first in its destructor, so that no worker
    // calls WriteStep on a half-destroyed object.
    void JoinWorker() { CThread::Stop(true); }

private:
    void Run(void* arg) override;

    CParamManager* m_pParams;
    std::atomic<bool> m_bWriteAccepted{false};
};
