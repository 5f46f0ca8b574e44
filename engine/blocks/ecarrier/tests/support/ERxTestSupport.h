#pragma once
// The generic, section, path and the 140, 34 and 8 Mbit/s receivers built as
// the engine builds them, over a USB server stand-in with its clock frozen,
// every instance's parameters reset as the bring-up resets them. Passes run
// by hand; transactions run on instance 0.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/blocks/path/tests/support/HPathRxTestSupport.h"

class CEnumResult;

namespace erxtest {

// Receive-area register addresses of instance 0 in the stand-in. At a
// rate's configuration address the write plane holds the configuration
// (bit 0: 0 framed, bit 1 demultiplexed, bits 2-3 channel) and the read
// plane the FAS counter.
constexpr uint16_t kRx = hpathrxtest::kRx;
constexpr uint16_t kPdhLevel = kRx + 0x018;  // 140 Mbit/s level
constexpr uint16_t kLineCode = kRx + 0x020;  // 34 and 8 Mbit/s line code
constexpr uint16_t k34MLevel = kRx + 0x028;  // 34 and 8 Mbit/s level
constexpr uint16_t kCodeErr = kRx + 0x02A;   // 34 and 8 Mbit/s code errors
constexpr uint16_t k8MConfig = kRx + 0xC40;
constexpr uint16_t k8MStatus = kRx + 0xC42;  // bit 0 LOF, 1 RDI, 3 AIS
constexpr uint16_t k8MFreq = kRx + 0xC43;
constexpr uint16_t k34MConfig = kRx + 0xC60;
constexpr uint16_t k34MStatus = kRx + 0xC62;
constexpr uint16_t k34MFreq = kRx + 0xC63;
constexpr uint16_t k140MConfig = kRx + 0xC70;
constexpr uint16_t k140MStatus = kRx + 0xC72;
constexpr uint16_t k140MFreq = kRx + 0xC73;
constexpr uint16_t kJitHp1 = kRx + 0xD80;
constexpr uint16_t kJitHp2 = kRx + 0xD84;

// Status bits.
constexpr uint8_t kLof = 0x01;
constexpr uint8_t kRdi = 0x02;
constexpr uint8_t kAis = 0x08;

class CERxEngine : public hpathrxtest::CHPathRxEngine {
public:
    explicit CERxEngine(int instances = 1);

    // A PDH line of the high rate, with the low rate (RX:RATE:HI, RX:RATE:LO values).
    bool ReceivePdh(int32_t high, int32_t low);
    // A 140 Mbit/s signal in the VC-4 of an optical STM-1.
    bool ReceiveIn140M();
    // ... carrying a 34 Mbit/s tributary (and in it an 8 Mbit/s one), which
    // the generic receiver's rates do not offer: its structure flags
    // written directly.
    bool Carry34MIn140M(bool with8M = false);
    // Control commands in turn; whether each answered "ok".
    bool Controls(std::initializer_list<std::string> lines);
    // Sets read-plane bytes (little-endian) from the address.
    bool Poke(uint16_t address, uint32_t value, int bytes = 1);
    // The refusal's first message, or "(accepted)".
    std::string Refused(const std::function<void()>& writes);
    // The bytes written at the address from the mark on, in order.
    std::vector<int> WritesAt(uint64_t mark, uint16_t address);
    // A level well above every rate's loss-of-signal threshold.
    bool SignalPresent();
    // Starts and stops a jitter or a pulse test, with the pass each waits for.
    void StartJitter();
    void StopJitter();
    void StartPulse();
    // Loads a pulse capture on the input (0 balanced, 1 unbalanced), starts
    // the test and passes until the verdict is valid or 200 passes went by.
    bool MeasurePulse(int input, const std::vector<uint16_t>& points, CEnumResult** verdict);
    // Starts the wander recording under the name already written and runs
    // the passes that write its files, their printing swallowed.
    void RecordWander();
    // The type file of a recording under the module's MTIE folder.
    std::string WanderType(const std::string& name);

protected:
    // With the blocks built after the 8 Mbit/s receiver.
    CERxEngine(int instances, std::vector<SBlock> later);
};

}  // namespace erxtest
