// What every loop-code sequence does the same way: it keeps the pattern
// settings it will replace when it starts, changes settings only in one
// write transaction per step on a worker thread of its own (a worker
// sequence with no settling time), judges the received loop word from the
// pattern loss result and writes the saved settings back at the end, in its
// last step, which a refused step and a withdrawal reach too.
// Threads: as for every worker sequence; the settings, loss and state are
// touched on the tick side, and inside the worker's transaction only by
// the Write... helpers.
#pragma once

#include <cstdint>

#include "engine/blocks/sequence/LoopSettings.h"
#include "engine/blocks/sequence/WorkerSequence.h"

class CBoolResult;
class CEnumResult;

class CLoopSequenceBase : public CWorkerSequence {
public:
    // The loss result may be null for a sequence that only sends; the
    // client (a measurement trigger) may be null. stopped: the last step.
    CLoopSequenceBase(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                      CSequenceClient* client, const SLoopSettings& settings, CBoolResult* loss, CEnumResult* state,
                      CBoolParameter* enable, uint32_t stopped);
    // Joins a worker that still runs.
    ~CLoopSequenceBase() override;

    // The check for a loop already there ends on its twelfth tick.
    static constexpr uint32_t kCheckTicks = 12;

    // Joins the sequences that answer other's request (null: none); the
    // loop type hands such a request from one kind to another. A sequence
    // leaves them when it is destroyed.
    void ShareRequestWith(CLoopSequenceBase* other);

protected:
    // Another sequence of the same request still runs, its restore
    // included: one taking the request over starts only once that one has
    // stopped, so that it keeps the settings from before both.
    bool RequestHeldByAnother() const;
    // The loop word comes back: the pattern receiver is synchronised and
    // nothing above it suppresses the loss result.
    bool WordFound() const;
    // Keeps the current values of the settings (at the start).
    void SaveSettings() { m_settings.Save(); }
    void ShowState(int32_t state);
    int32_t State() const;
    // Invalidates the state result, then shows the first state.
    void RestartState(int32_t state);

    // Inside the worker's transaction: the pre-configuration with a loop
    // word, the swap to another word, the saved values back.
    void WritePreconfiguration(uint32_t word, uint8_t bits) { m_settings.WritePreconfiguration(word, bits, 0); }
    void WriteWord(uint32_t word, uint8_t bits) { m_settings.WriteWord(word, bits, 0); }
    void WriteSaved() { m_settings.WriteSaved(0); }
    // A variant's writes inside the set-up, the configuring and the
    // restoring transactions, after the sequence's own (each sequence says
    // which of them it calls).
    virtual void PreConfigure() {}
    virtual void Configure() {}
    virtual void End() {}

    // The step, then its worker.
    void StartStep(uint32_t step);
    // The outcome, then the last step's worker.
    void EndWith(int32_t state);
    // Once the step's worker has ended: when it was refused, the error and
    // the last step, so that nothing of the run stays behind.
    bool EndIfRefused(int32_t error);
    // Once a step's worker has ended, unless refused: the next step with the
    // ticks anew.
    void AfterStep(uint32_t next, int32_t error);
    // Once the set-up's worker has ended, unless refused: the check for a
    // loop already there with the ticks anew, or without one the
    // configuring step's worker.
    void AfterSetUp(bool check, uint32_t loopCheck, uint32_t configuring, int32_t error);
    // One tick of the check for a loop already there: on its last either
    // the loop is there (present, the last step) or the loop word goes out
    // (running, the step configuring).
    void LoopCheck(uint32_t configuring, int32_t present, int32_t running);
    uint32_t StoppedStep() const { return m_nStopped; }

    bool InLastStep() const override { return m_nStep == m_nStopped; }
    // A stop short of the last step goes there; the state stays what it
    // shows unless the sequence says otherwise first.
    void onWithdrawn() override { m_nStep = m_nStopped; }

    uint32_t m_nStep = 0;
    uint32_t m_nTicks = 0;

private:
    CLoopSettings m_settings;
    CBoolResult* m_pLoss;
    CEnumResult* m_pState;
    uint32_t m_nStopped;
    // The next sequence of the same request, in a ring; this one when alone.
    CLoopSequenceBase* m_pNextOnRequest = this;
};
