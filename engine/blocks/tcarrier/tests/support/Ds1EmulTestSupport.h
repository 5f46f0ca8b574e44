#pragma once
// The DS1 receive and transmit halves with the loopback emulation, over the
// stand-in: an ESF line both ways, the line's signal and its in-band code,
// the data-link detector bits, the emulation's events, the framer's loop
// field and the transmitter's timeslot cells. Transactions and events on
// instance 0.

#include <cstdint>
#include <string>

#include "engine/blocks/tcarrier/tests/support/Ds1TxTestSupport.h"

class CBoolStatusEvent;

namespace ds1emultest {

// Receive-area addresses of instance 0.
constexpr uint16_t kLevel = hpathrxtest::kRx + 0x018;
constexpr uint16_t kFreq = hpathrxtest::kRx + 0xC27;
// bits 0-1: in-band up and down; 2-5: FDL line up, line down, payload up, payload down.
constexpr uint16_t kEmulStatus = hpathrxtest::kRx + 0xC2B;

constexpr uint8_t kFdlLineUp = 0x04;
constexpr uint8_t kFdlLineDown = 0x08;
constexpr uint8_t kFdlPaylUp = 0x10;
constexpr uint8_t kFdlPaylDown = 0x20;

// The framer's loop field.
constexpr int kNormal = 0;
constexpr int kPayload = 1;
constexpr int kLine = 2;

// The transmitter's 25 timeslot cells: a framed DS1 of its own, or all ones.
extern const std::string kOwnCells;
extern const std::string kAisCells;

class CEmulEngine : public ds1txtest::CDs1TxEngine {
public:
    using CDs1TxEngine::CDs1TxEngine;

    // An ESF line both ways with a signal, the CSU codes, the emulation on.
    bool Ready();
    // A level above the LOS threshold and a nominal clock, or no level.
    bool Signal(bool present);
    // The repeating pattern on the line ("none" for none).
    bool Inband(const std::string& bits);
    bool DataLink(uint8_t bits);
    // Fires an event of instance 0 and runs the queue, then one pass.
    void Fire(CBoolStatusEvent** event);
    void Start();
    void Stop();
    int Loop();
    std::string TsCells();
};

}  // namespace ds1emultest
