#pragma once
// Runs tick passes without threads, so that tests of samples, alarms and
// evaluations are deterministic: a USB server stand-in with its clock frozen
// on a free loopback port, the engine's client connected to it, the transmit
// and receive areas of the first instance, its tick port and the five
// per-tick managers, and a tick thread object that is never started. Each
// Pass() moves the stand-in's hardware tick on and runs one pass in the tick
// thread's own order.

#include <cstdint>
#include <memory>

#include "engine/hw/DirectArea.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/hw/UsbArea.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/SampleManager.h"
#include "engine/measure/SequenceManager.h"
#include "engine/measure/TickThread.h"
#include "engine/measure/TriggerManager.h"
#include "platform/usb-server/UsbServer.h"

namespace measuretest {

// Module addresses of the areas.
const uint32_t kTxBase = 0x0000;
const uint32_t kRxBase = 0x4000;
const uint32_t kAreaSize = 0x4000;

class CManualTick {
public:
    CManualTick();
    ~CManualTick();

    // Steps these managers in place of its own from the next pass (built by
    // the test-timing builder, say); null keeps its own. Call before the first pass.
    void UseManagers(CTriggerManager* triggers, CSequenceManager* sequences);

    CManualTick(const CManualTick&) = delete;
    CManualTick& operator=(const CManualTick&) = delete;

    // The stand-in runs and the client is connected.
    bool IsReady() const;

    // Advances the hardware tick by ticks whole ticks (the stand-in's scripts
    // run once per tick), then runs one pass. 1 gives a pass in sync; 0 or
    // more than 1 a pass after missed ticks (the first pass is in sync too:
    // both the stand-in and the pass start from 0).
    void Pass(uint32_t ticks = 1);
    void Passes(uint32_t count);

    uint32_t getPassCount() const { return m_nPasses; }
    // Whether the last pass was marked not in sync.
    bool NotSync() const { return m_evaluations.isNotSync(); }

    usbsim::CUsbServer& Server() { return *m_pServer; }
    CUsbArea& Usb() { return *m_pUsb; }
    CPelkeDirectArea& Tx() { return *m_pTx; }
    CPelkeDirectArea& Rx() { return *m_pRx; }
    CPort8& TickPort() { return *m_pTickPort; }

    CSampleManager& Samples() { return *m_pSamples; }
    CAlarmManager& Alarms() { return m_alarms; }
    CEvaluationManager& Evaluations() { return m_evaluations; }
    CTriggerManager& Triggers() { return *m_pTriggersUsed; }
    CSequenceManager& Sequences() { return *m_pSequencesUsed; }
    CTick& Tick() { return *m_pTick; }

private:
    std::unique_ptr<usbsim::CUsbServer> m_pServer;
    bool m_bStarted;
    std::unique_ptr<CUsbArea> m_pUsb;
    std::unique_ptr<CPelkeDirectArea> m_pTx;
    std::unique_ptr<CPelkeDirectArea> m_pRx;
    std::unique_ptr<CROPort8> m_pTickPort;
    std::unique_ptr<CSampleManager> m_pSamples;
    CAlarmManager m_alarms;
    CEvaluationManager m_evaluations;
    CTriggerManager m_triggers;
    CSequenceManager m_sequences;
    CTriggerManager* m_pTriggersUsed;
    CSequenceManager* m_pSequencesUsed;
    std::unique_ptr<CTick> m_pTick;
    uint32_t m_nPasses;
};

}  // namespace measuretest
