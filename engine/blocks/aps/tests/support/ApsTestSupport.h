#pragma once
// Every signal block, the pattern test, the performance blocks and the APS
// measurement built as the engine builds them, over the stand-in with its
// clock frozen. Each pass ticks the stand-in once, so its sensor memory
// moves on 100 entries before the engine reads it. Transactions and the APS
// start and stop run on instance 0.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/blocks/path/tests/support/HPathRxTestSupport.h"

namespace apstest {

// Receive-area registers of instance 0 in the stand-in.
constexpr uint16_t kSensorSelect = hpathrxtest::kRx + 0x100;  // write plane: the selection code

// The stand-in's sensor memories of both sets are set up and running.
class CApsEngine : public hpathrxtest::CHPathRxEngine {
public:
    explicit CApsEngine(int instances = 1);

    // The optical STM-1 line with an AU-4 VC-4 (SDH contained, no low path).
    bool ReceiveStm1();
    // A 2 Mbit/s line, framed or not (2M contained, no SDH).
    bool ReceiveE1(bool framed);
    // The refusal's first message, or "(accepted)".
    std::string Refused(const std::function<void()>& writes);
    // T1, T2, repeat and the sensor, in one transaction.
    bool Configure(int32_t sensor, uint32_t t1, uint32_t t2, bool repeat);

    // Fires the instance's APS start (stop) event, runs it and the pass the
    // trigger waits for; whether the measurement then runs.
    bool StartAps();
    bool StopAps();
    // Runs the events the measurement queued (its own stop).
    void RunEvents();
    // Whether the APS measurement runs.
    bool Running() const;
    // "APS:RESULT", -1 while it has no value.
    int Result() const;
    // A result's value, -1 while it has no value.
    int64_t Time() const;
    int64_t MaxTime() const;
    int64_t MinTime() const;
    // The stand-in's sensor memory of instance 0: "defect AFTER LENGTH",
    // "address N"; its status line.
    std::string Memory(const std::string& what) { return Control("apsmem 0 " + what); }
};

}  // namespace apstest
