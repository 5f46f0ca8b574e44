#pragma once
// Every signal block, both pattern test halves, the performance blocks and
// the sequence block built as the engine builds them, over the stand-in with
// its clock frozen. Passes run by hand; transactions run on instance 0. The
// scans' settling time is 0, and Step waits for every scan's worker, so a
// run takes the same passes every time.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/blocks/path/tests/support/HPathRxTestSupport.h"

class CBoolStatusEvent;
class CWorkerSequence;

namespace seqtest {

// Instance 0's registers in the stand-in.
constexpr uint16_t kRxLevel = hpathrxtest::kRx + 0x018;       // 16 bits: the E1 line level
constexpr uint16_t kRxPattStatus = hpathrxtest::kRx + 0xD07;  // bit 1 LSS
constexpr uint16_t kRxBitErr = hpathrxtest::kRx + 0xD08;      // 32 bits

class CSequenceEngine : public hpathrxtest::CHPathRxEngine {
public:
    explicit CSequenceEngine(int instances = 1);
    ~CSequenceEngine();

    // Instance 0 receiving and sending an E1 pattern test, with or without
    // the line jitter of the E1 transmitter.
    bool E1Line(bool jitter);
    // The refusal's first message, or "(accepted)".
    std::string Refused(const std::function<void()>& writes);
    // Fires the event of instance 0 and runs it.
    void Fire(CBoolStatusEvent** events);
    // One pass, then waits for every scan's worker and runs the queued status events.
    void Step(int count = 1);
    // The ten scans of instance 0, tolerance scans first.
    std::vector<CWorkerSequence*> Scans() const;
    // The status word of instance 0's queue.
    uint32_t Status() const;
};

}  // namespace seqtest
