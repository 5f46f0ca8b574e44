#pragma once
// The generic, section and high-order path blocks of both directions built
// as the engine builds them, over a USB server stand-in with its clock
// frozen, every instance's parameters reset as the bring-up resets them.
// Transactions run on instance 0; the stand-in's AU pointer sequencer is
// read through its control commands.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/blocks/section/tests/support/SohRxTestSupport.h"
#include "engine/core/AlarmModifiers.h"
#include "engine/core/WithAlarmsExecutables.h"

namespace hpathtxtest {

// Transmit-area register addresses of instance 0 in the stand-in.
constexpr uint16_t kTxMode = 0x100;        // bit 7 AU-3
constexpr uint16_t kStm16Framing = 0x400;  // bits 1 and 2: the STM-16 channel group
constexpr uint16_t kStm4Framing = 0x300;   // bits 1 and 2: the STM-4 channel
constexpr uint16_t kAuControl = 0x500;     // bit 0 LOP, 1 AIS, 2-3 SS bits, 4-5 AU-3 channel
constexpr uint16_t kVc4Poh = 0x700;        // N1, K3, C2, G1, F2, H4, F3
constexpr uint16_t kVc4J1Addr = 0x707, kVc4J1Data = 0x708;
constexpr uint16_t kVc3Poh = 0x900;  // N1, K3, F3, H4, F2, G1, C2
constexpr uint16_t kVc3C2 = 0x906;
constexpr uint16_t kVc3J1Addr = 0x907, kVc3J1Data = 0x908;
constexpr uint16_t kVc3Control = 0x909;  // bit 7 drop

// Instance 0's transmitter on an SDH line (SONET naming where asked).
struct SPathTx {
    int32_t rate;
    int32_t auType;
    int32_t vcType;
    bool bulk = false;
    bool sonet = false;
};

// One pointer action the sequencer ran: its step since the release, and
// "INC", "DEC" or "NDF VALUE".
using SAction = std::pair<uint64_t, std::string>;

class CHPathTxEngine {
public:
    // more: blocks built with these (the low-order path ones, say); one of
    // the same block as these (a test-made generic transmitter) replaces it.
    explicit CHPathTxEngine(int instances = 1, std::vector<SBlock> more = {});
    CHPathTxEngine(const CHPathTxEngine&) = delete;
    CHPathTxEngine& operator=(const CHPathTxEngine&) = delete;

    blocktest::CBlockEngine& Generic() { return m_engine.Generic(); }
    bool IsReady() const { return m_engine.IsReady(); }
    // One control command of the stand-in; its status line (without newline).
    std::string Control(const std::string& line) { return m_engine.Control(line); }
    bool Write(const std::function<void()>& writes) { return m_engine.Write(writes); }
    // Starts and stops a measurement, with the pass it waits for.
    void StartMeasurement() { m_engine.StartMeasurement(); }
    void StopMeasurement() { m_engine.StopMeasurement(); }
    // The optical line at the path's rate with its AU and VC type; whether accepted.
    bool Transmit(const SPathTx& path);
    // The byte the module holds as last written at an address of the transmit area.
    int Written(uint16_t address);

    // A sequencer ("au", "tu3", "tu12", "tu11"): its state line ("ok PC
    // RESET STEPS"), its words from address 1 up to and including the first
    // JUMP, and the actions logged.
    std::string SequencerState(const std::string& sequencer = "au");
    std::vector<uint32_t> Program(const std::string& sequencer = "au");
    std::vector<SAction> Actions(const std::string& sequencer = "au");
    // Runs the stand-in's clock for ticks (800 sequencer steps each).
    void Ticks(uint32_t ticks);

private:
    sohrxtest::CSohRxEngine m_engine;
};

// An injected trace mismatch the test switches.
class CTestIndicator : public CAlarmIndicator {
public:
    explicit CTestIndicator(CExecWithAlarmsExecutable* owner) : CAlarmIndicator(owner, 1) {}
    void Switch(bool on)
    {
        m_bOn = on;
        m_pOwner->Execute();
    }
};

// Trace memory writes: the memory address, the byte.
using Writes = std::vector<std::pair<uint32_t, uint8_t>>;

// The trace memory holding count copies of the bytes.
inline Writes Copies(const std::vector<uint8_t>& bytes, int count)
{
    Writes w;
    for (int c = 0; c < count; ++c)
        for (size_t k = 0; k < bytes.size(); ++k)
            w.emplace_back(static_cast<uint32_t>(c * bytes.size() + k), bytes[k]);
    return w;
}

}  // namespace hpathtxtest
