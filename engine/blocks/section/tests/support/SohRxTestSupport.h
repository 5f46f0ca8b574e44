#pragma once
// The generic and section receivers built as the engine builds them, over a
// USB server stand-in with its clock frozen (blocktest::CBlockEngine), every
// instance's parameters reset as the bring-up resets them. Passes run by
// hand; transactions run on instance 0.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/blocks/kit/tests/support/BlockEngine.h"

namespace sohrxtest {

// Receive-area register addresses of instance 0 in the stand-in.
constexpr uint16_t kRx = 0x4000;
constexpr uint16_t kStm1Alarms = kRx + 0x404;  // bit 1 LOF, 2 OOF, 3 MS-AIS, 4 MS-RDI
constexpr uint16_t kStm1B1 = kRx + 0x407;      // 16-bit counter
constexpr uint16_t kStm1Freq = kRx + 0x060;    // optical STM-1 frequency counter, 24 bits
constexpr uint16_t kOptical = 0x001;           // bit 1 LOS, bit 2 no SFP seated
constexpr uint16_t kSfpImage = 0xE00;          // 71 bytes
constexpr uint16_t kSfpHighPower = 0xE02;

class CSohRxEngine {
public:
    // blocks: built with the generic and section receivers (the OTN
    // receiver, the section transmitter, say), in the engine's order.
    explicit CSohRxEngine(int instances = 1, std::vector<SBlock> blocks = {});
    CSohRxEngine(const CSohRxEngine&) = delete;
    CSohRxEngine& operator=(const CSohRxEngine&) = delete;

    blocktest::CBlockEngine& Generic() { return m_engine; }
    bool IsReady() const { return m_engine.IsReady(); }
    // One control command of the stand-in; its status line (without newline).
    std::string Control(const std::string& line);
    void Pass(int count = 1) { m_engine.Pass(count); }

    // A transaction on instance 0 of writes the caller makes; whether it was accepted.
    bool Write(const std::function<void()>& writes);
    // The optical STM-1 signal (SDH line, STM1, optical port), or another rate.
    bool Receive(int32_t rate, int32_t port);
    // Starts and stops a measurement or a byte-capture test, with the pass it waits for.
    void StartMeasurement();
    void StopMeasurement();
    void StartByteCapture();
    void StopByteCapture();

private:
    blocktest::CBlockEngine m_engine;
};

}  // namespace sohrxtest
