#pragma once
// The generic receiver and transmitter and both section blocks built as the
// engine builds them, over a USB server stand-in with its clock frozen, every
// instance's parameters reset as the bring-up resets them. Transactions run
// on instance 0.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/blocks/section/tests/support/SohRxTestSupport.h"
#include "engine/blocks/section/tests/support/TraceFrames.h"

namespace sohtxtest {

// Transmit-area addresses of instance 0 in the stand-in.
constexpr uint16_t kOptical = 0x002;  // bit 0 receive power, 1 transmit power, 3 SFP transmit disable (1 = off)
constexpr uint16_t kCal = 0x060;      // bit 2 2 Mbit/s resynchronisation
constexpr uint16_t kStm1SohAddr = 0x201, kStm1SohData = 0x203;
constexpr uint16_t kStm4SohAddr = 0x301, kStm4SohData = 0x303;
constexpr uint16_t kStm16SohAddr = 0x401, kStm16SohData = 0x403;
constexpr uint16_t kStm16TraceAddr = 0x404, kStm16TraceData = 0x405;
constexpr uint16_t kJitFreq = 0xF20, kJitAmp = 0xF24;

class CSohTxEngine {
public:
    explicit CSohTxEngine(int instances = 1);
    CSohTxEngine(const CSohTxEngine&) = delete;
    CSohTxEngine& operator=(const CSohTxEngine&) = delete;

    sohrxtest::CSohRxEngine& Section() { return m_engine; }
    blocktest::CBlockEngine& Generic() { return m_engine.Generic(); }
    bool IsReady() const { return m_engine.IsReady(); }
    bool Write(const std::function<void()>& writes) { return m_engine.Write(writes); }
    // The transmitter's SDH line at a rate (SDH line, electrical port unless optical).
    bool Transmit(int32_t rate, int32_t port = 0);

    // The element writes of a memory reached by an address and a data
    // register (16-bit or 8-bit address), from the mark on, in order.
    std::vector<std::pair<uint32_t, uint8_t>> MemoryWrites(uint64_t mark, uint16_t address, uint16_t data,
                                                           bool wideAddress = true);

private:
    sohrxtest::CSohRxEngine m_engine;
};

}  // namespace sohtxtest
