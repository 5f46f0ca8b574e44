// A pointer generator's executable: every change of its settings compiles
// the pointer action (a single or continuous increment or decrement, a new
// pointer with NDF, or one of the twelve G.783 test sequences) into a
// sequencer program, and a watcher thread of its own switches the generation
// off once a single action has run to its end.
//
// Execute, on the transaction's thread, when what the sequencer is to do
// changed (generation off holds it in reset whatever the other settings say;
// a run on the settings applied last writes and waits nothing): clears the
// running flag (a watcher still polling gives up without firing), sends what the transaction queued
// and lets the old program run 200 ms more, resets the sequencer and, while
// the generation is on, writes the new program from address 1 and releases
// it, all sent before a single action publishes its end address, sets the
// running flag and wakes the watcher. The watcher waits 200 ms, then polls
// the program counter every 10 ms until it reaches the end address (it
// fires the stop event, whose transaction runs Execute again and leaves the
// sequencer in reset), the flag is cleared, or the thread is to stop.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/core/AppliedValues.h"
#include "engine/core/Registration.h"
#include "engine/core/Thread.h"
#include "engine/core/WithAlarmsExecutables.h"

class CBoolParameter;
class CBoolStatusEvent;
class CEnumParameter;
class CPointerDriver;
class CPort16;
class CUint32Parameter;

// The settings of one pointer generator, in the executable's order.
struct SPointerParameters {
    CEnumParameter* movement;
    CUint32Parameter* value;
    CEnumParameter* type;
    CUint32Parameter* interval;
    CBoolParameter* generate;
    CEnumParameter* seqType;
    CUint32Parameter* altT1;
    CUint32Parameter* regT2;
    CUint32Parameter* regT3;
    CUint32Parameter* regT4;
    CUint32Parameter* dblAltT2;
    CUint32Parameter* burstN;
    CUint32Parameter* burstT2;
    CUint32Parameter* burstT4;
    CUint32Parameter* transN;
    CUint32Parameter* transT2;
    CUint32Parameter* transT3;
    CUint32Parameter* transT4;
    CUint32Parameter* s87_3T2;
    CUint32Parameter* s87_3T3;
    CUint32Parameter* perT2;
    CUint32Parameter* perT3;
    CUint32Parameter* perT4;
};

class CPointerExec : public CExecWithAlarmsExecutable, public CThread {
public:
    static const unsigned long kSettleMs = 200;
    static const unsigned long kPollMs = 10;
    // Where every program starts; address 0 is never written.
    static const uint16_t kFirstAddress = 1;

    // Starts the watcher thread (priority 1).
    CPointerExec(CPointerDriver* driver, const SPointerParameters& parameters, CPort16* programCounter,
                 CBoolStatusEvent* stop);
    // Clears the running flag, stops the watcher, wakes and joins it.
    ~CPointerExec() override;

    bool Execute() override;
    void Run(void* arg) override;
    void Stop(bool wait) override;

    // A single action is being watched.
    bool IsWatching() const { return m_bRunning.load(); }

private:
    // The committed settings' program from address 1; the address of a single
    // action's final self-jump, or 0 for an endless program (or none).
    uint16_t Compile();
    uint16_t CompileBasic();
    // What the program is made from: nothing while the generation is off.
    std::vector<double> Settings() const;

    CPointerDriver* m_pDriver;
    SPointerParameters m_parameters;
    std::atomic<uint16_t> m_nEndAddress;
    CPort16* m_pProgramCounter;
    CBoolStatusEvent* m_pStop;
    COSSemaphore m_wake;
    std::atomic<bool> m_bRunning;
    CAppliedValues m_applied;
    CRegistration m_registration;
};
