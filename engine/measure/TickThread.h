// The tick thread: one pass of the measurement pipeline per hardware tick, in
// this order: samples (two USB batches, with the tick number), alarms,
// evaluations (told whether ticks were missed), triggers, sequences.
//
// The tick source's callback (Interrupt) only releases a counting semaphore
// that starts at 1, so the thread runs two passes at start and then one per
// callback; ticks that arrive during a long pass are not lost.
//
// Once the module link is lost nothing is measured any more: a pass then
// only steps the triggers and sequences, and the first such pass calls the
// link-lost handler (which stops the tests).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "engine/core/Thread.h"

class CTimer;
class CSampleManager;
class CTriggerManager;
class CSequenceManager;
class CEvaluationManager;
class CAlarmManager;

class CTick : public CThread {
public:
    CTick(CTimer* timer, CSampleManager* sampleManager, CTriggerManager* triggerManager,
          CSequenceManager* sequenceManager, CEvaluationManager* evaluationManager, CAlarmManager* alarmManager);
    ~CTick() override;

    // Starts the tick source, runs the passes, stops the source at the end.
    void Run(void* arg) override;
    // Also wakes a thread that waits for a tick, so that a frozen tick or a
    // dead link never holds up the stop, and tells the trigger manager that
    // no pass will come (also when the thread never ran).
    void Stop(bool wait) override;

    // The tick source's callback; argument is the CTick (nothing for null).
    static void Interrupt(void* argument);
    bool InTick() const { return m_bInTick.load(); }

    // One pass in the pipeline's order. Run calls it once per wake-up; tests
    // drive it without threads.
    void Pass();

    // Called once, on the tick thread, by the first pass that finds the
    // module link lost. Set before the thread starts.
    void SetLinkLostHandler(std::function<void()> handler) { m_onLinkLost = std::move(handler); }
    // A pass has found the link lost and its handler has returned. Any thread may ask.
    bool LinkLossTaken() const { return m_bLinkLost.load(); }
    // Where each pass notes the processor time it took on its own thread
    // (its instance's evalTime); none by default. Set before the thread starts.
    void SetPassTime(std::atomic<float>* slot) { m_pPassTime = slot; }

private:
    // Clears the run flag and wakes a thread waiting for a tick.
    void EndPasses();

    CSampleManager* m_pSampleManager;
    CTriggerManager* m_pTriggerManager;
    CSequenceManager* m_pSequenceManager;
    CEvaluationManager* m_pEvaluationManager;
    CAlarmManager* m_pAlarmManager;
    COSSemaphore m_semaphore;
    CTimer* m_pTimer;
    uint8_t m_nLastTick;
    std::atomic<bool> m_bInTick;    // read by the tick source's thread
    std::atomic<bool> m_bLinkLost;  // written by the tick thread only
    std::function<void()> m_onLinkLost;
    std::atomic<float>* m_pPassTime = nullptr;
};

// Per instance: the processor time in seconds that its most recent pass took
// on the thread that ran it.
extern std::atomic<float> evalTime[2];

// Per-instance tick threads.
extern CTick* ppTimingManager[2];
