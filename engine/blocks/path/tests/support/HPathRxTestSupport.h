#pragma once
// The generic, section and high-order path receivers built as the engine
// builds them, over a USB server stand-in with its clock frozen, every
// instance's parameters reset as the bring-up resets them. Passes run by
// hand; transactions run on instance 0.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/blocks/section/tests/support/SohRxTestSupport.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"

namespace hpathrxtest {

// Receive-area register addresses of instance 0 in the stand-in.
constexpr uint16_t kRx = sohrxtest::kRx;
constexpr uint16_t kRxMode = kRx + 0x000;        // bit 7 AU-3
constexpr uint16_t kStm16Framing = kRx + 0x200;  // bits 1 and 2: the section's STM-16 channel
constexpr uint16_t kStm4Framing = kRx + 0x300;   // bits 1 and 2: its STM-4 channel
constexpr uint16_t kAu3Chan = kRx + 0x500;       // AU-3 channel, 0 to 2
constexpr uint16_t kPlmExpected = kRx + 0x601;   // expected C2 (write plane)

// Instance 0's receiver on an SDH line (SONET naming where asked).
struct SPath {
    int32_t rate;
    int32_t auType;
    int32_t vcType;
    bool bulk = false;
    bool sonet = false;
};

class CHPathRxEngine {
public:
    explicit CHPathRxEngine(int instances = 1);
    CHPathRxEngine(const CHPathRxEngine&) = delete;
    CHPathRxEngine& operator=(const CHPathRxEngine&) = delete;

    sohrxtest::CSohRxEngine& Section() { return m_engine; }
    blocktest::CBlockEngine& Generic() { return m_engine.Generic(); }
    bool IsReady() const { return m_engine.IsReady(); }
    // One control command of the stand-in; its status line ("ok", "fail ...").
    std::string Control(const std::string& line) { return m_engine.Control(line); }
    void Pass(int count = 1) { m_engine.Pass(count); }
    bool Write(const std::function<void()>& writes) { return m_engine.Write(writes); }
    // The optical line at the path's rate with its AU and VC type; whether accepted.
    bool Receive(const SPath& path);
    void StartMeasurement() { m_engine.StartMeasurement(); }
    void StopMeasurement() { m_engine.StopMeasurement(); }
    // The last byte written at an address from the mark on; -1 for none.
    int LastWrite(uint64_t mark, uint16_t address);
    // The byte the module holds as last written at an address.
    int Written(uint16_t address);

protected:
    // With the blocks built after the high-order path receiver.
    CHPathRxEngine(int instances, std::vector<SBlock> later);

private:
    sohrxtest::CSohRxEngine m_engine;
};

// A byte array's values as its configuration line writes them.
inline std::string Numbers(const std::string& text)
{
    std::string line;
    for (char c : text)
        line += "," + std::to_string(static_cast<int>(c));
    return line;
}

// On as the suppression lists and the evaluations take it: a disabled
// alarm keeps the state of its last evaluated tick.
inline bool Active(CAlarmResult** alarm)
{
    return alarm[0]->IsEnabled() && alarm[0]->Read();
}

// A capture's bytes as the stand-in's control command lists them.
inline std::string Bytes(const std::vector<uint8_t>& bytes)
{
    std::string s;
    for (uint8_t b : bytes)
        s += " " + std::to_string(b);
    return s;
}

// The 64-byte capture of a frame repeated from its byte start on.
inline std::vector<uint8_t> Capture(const std::vector<uint8_t>& frame, size_t start)
{
    std::vector<uint8_t> capture(64);
    for (size_t k = 0; k < 64; ++k)
        capture[k] = frame[(k + start) % frame.size()];
    return capture;
}

// The 64-byte trace: 62 characters padded with spaces, then CR LF.
inline std::vector<uint8_t> LongFrame(const std::string& text)
{
    std::vector<uint8_t> frame(64, ' ');
    std::copy(text.begin(), text.end(), frame.begin());
    frame[62] = 0x0D;
    frame[63] = 0x0A;
    return frame;
}

// The events the log holds, taken out of it.
inline std::vector<std::unique_ptr<CEvent>> Drain(CEventLog* log)
{
    std::vector<std::unique_ptr<CEvent>> events;
    while (CEvent* e = log->getNextEvent())
        events.emplace_back(e);
    return events;
}

// The events of an id as "time/value".
inline std::vector<std::string> Events(const std::vector<std::unique_ptr<CEvent>>& events, int32_t id)
{
    std::vector<std::string> found;
    for (const auto& e : events) {
        if (e->getEventId() == id)
            found.push_back(std::to_string(e->getTime()) + "/" +
                            std::to_string(static_cast<const CUint32Event&>(*e).getValue()));
    }
    return found;
}

}  // namespace hpathrxtest
