// What every loop-code sequence does the same way: it keeps the pattern
// settings it will replace when it starts, changes settings only in one
// write transaction per step on a worker thread of its own, judges the
// received loop word from the pattern loss result and writes the saved
// settings back at the end. Threads: the tick side (SequenceStart,
// SequenceUpdate, SequenceStop, under the sequence's mutex) sets up a step
// and starts the worker only when none runs, and leaves what the step reads
// alone until the worker has ended; the worker writes only the accepted
// flag, which the tick side reads once the worker has ended.
#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

#include "engine/core/Parameter.h"
#include "engine/core/Thread.h"
#include "engine/measure/Sequence.h"

class CBoolResult;
class CEnumResult;
class CParamManager;

// The settings a sequence replaces (LoopSettings.def); null where a
// sequence leaves one alone.
struct SLoopSettings {
#define LOOP_SETTING(Member, Parameter, Preconfigured, Swapped) Parameter* Member = nullptr;
#include "engine/blocks/sequence/LoopSettings.def"
};

class CLoopSequenceBase : public COnceClientSequence, public CThread {
public:
    // The worker's transactions run on the run parameter's manager, group 0.
    // The loss result may be null for a sequence that only sends.
    CLoopSequenceBase(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                      CSequenceClient* client, const SLoopSettings& settings, CBoolResult* loss, CEnumResult* state,
                      CBoolParameter* enable);
    // Joins a worker that still runs.
    ~CLoopSequenceBase() override;

    // Whether the sequence runs (not the worker).
    using COnceSequence::IsRunning;
    bool WorkerRunning() const { return CThread::IsRunning(); }
    // Blocks until no worker runs (tests and benchmarks step by it).
    void WaitForWorker() { CThread::WaitForStop(); }

protected:
    // Starts the worker for the step set up; nothing while one runs.
    void StartWorker();
    // Whether the last worker's transaction was voted and executed.
    bool WriteAccepted() const { return m_bWriteAccepted.load(); }
    // The loop word comes back: the loss result neither suppressed nor set.
    bool WordFound() const;
    // Keeps the current values of the settings (at the start).
    void SaveSettings();
    void ShowState(int32_t state);
    int32_t State() const;
    // Invalidates the state result, then shows the first state.
    void RestartState(int32_t state);

    // Inside the worker's transaction: the pre-configuration with a loop
    // word, the swap to another word, the saved values back.
    void WritePreconfiguration(uint32_t word, uint8_t bits);
    void WriteWord(uint32_t word, uint8_t bits);
    void WriteSaved();

    // The step's writes, on the worker inside its open transaction (group 0).
    virtual void WriteStep() = 0;
    // After the transaction was executed or recovered, still on the worker.
    virtual void onTransactionEnd(bool) {}
    // A subclass joins the worker first in its destructor, so that no worker
    // calls WriteStep on a half-destroyed object.
    void JoinWorker() { CThread::Stop(true); }

private:
    void Run(void* arg) override;

    struct SSaved {
#define LOOP_SETTING(Member, Parameter, Preconfigured, Swapped) \
    decltype(std::declval<const Parameter&>().Read(0)) Member{};
#include "engine/blocks/sequence/LoopSettings.def"
    };

    SLoopSettings m_settings;
    SSaved m_saved;
    CBoolResult* m_pLoss;
    CEnumResult* m_pState;
    CParamManager* m_pParams;
    std::atomic<bool> m_bWriteAccepted{false};
};
