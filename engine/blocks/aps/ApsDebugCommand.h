// ":DEBUG:APS kind,length": a timed AIS burst on the transmitter, so that a
// switch can be simulated over a loop-back. Kind 0 switches MS-AIS of every
// STM rate, 1 AU-AIS, 2 TU-AIS of every TU; any other kind only waits. The
// burst runs on a thread of its own, outside any transaction: on, a wait of
// the length less 5 ms (none below 5), off, each edge sent at once. A second
// command before the burst's off edge fails its line and leaves the burst
// alone; one after it waits for the ending thread and starts the next. The
// destructor ends a running burst (AIS off) and joins it.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/Thread.h"
#include "engine/remote/RemoteCommand.h"

class CAlarmDriver;
class CBatchSender;

// The transmit AIS insertions of one instance; null where not built.
struct SApsDebugDrivers {
    CAlarmDriver* msAis[3];  // STM-1, STM-4, STM-16
    CAlarmDriver* auAis;
    CAlarmDriver* tuAis[3];  // TU-11, TU-12, TU-3
};

class CRemoteApsDebugCommand : public CRemoteCommand, public CThread {
public:
    // What the burst's wait leaves out, for the sends around it.
    static const uint32_t kEdgeMs = 5;

    CRemoteApsDebugCommand(CRemoteProcessor* processor, int instance, int number, const SApsDebugDrivers& drivers,
                           CBatchSender* sender);
    ~CRemoteApsDebugCommand() override;

    using CRemoteCommand::Command;
    bool Command(unsigned int kind, unsigned int lengthMs) override;
    void Run(void* arg) override;

    // The wait of a burst of that length.
    static uint32_t WaitMs(uint32_t lengthMs) { return lengthMs < kEdgeMs ? 0 : lengthMs - kEdgeMs; }

private:
    void Switch(bool on);

    SApsDebugDrivers m_drivers;
    CBatchSender* m_pSender;
    uint32_t m_nKind;
    uint32_t m_nLengthMs;
    std::atomic<bool> m_bBurst;  // from the command until the burst's off edge
};
