// What every loop-code sequence does the same way: it keeps the pattern
// settings it will replace when it starts, changes settings only in one
// write transaction per step on a worker thread of its own (a worker
// sequence with no settling time), judges the received loop word from the
// pattern loss result and writes the saved settings back at the end.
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
    // client (a measurement trigger) may be null.
    CLoopSequenceBase(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                      CSequenceClient* client, const SLoopSettings& settings, CBoolResult* loss, CEnumResult* state,
                      CBoolParameter* enable);
    // Joins a worker that still runs.
    ~CLoopSequenceBase() override;

protected:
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

private:
    CLoopSettings m_settings;
    CBoolResult* m_pLoss;
    CEnumResult* m_pState;
};
