#pragma once
// The E-carrier transmit engine (ETxTestSupport.h) with the DS3 receive and
// transmit halves and the DS2 halves built as the engine builds them, over a
// USB server stand-in with its clock frozen, every instance's parameters
// reset as the bring-up resets them. Passes run by hand; transactions run on
// instance 0.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/blocks/ecarrier/tests/support/ETxTestSupport.h"

namespace ds3txtest {

// Transmit-area addresses of instance 0 in the stand-in.
constexpr uint16_t k45MInj = 0xDB0;     // bit 0 P-bit, 1 C-bit, 2 FAS, 3 REI, 4 LOF, 5 yellow, 6 idle, 7 AIS
constexpr uint16_t k45MConfig = 0xDB1;  // bit 0 C-bit frame type, 1 unframed, 2 DS2 mux, 3-5 DS2 number
constexpr uint16_t kFeac = 0xDB2;       // bit 0 on, 1 continuous
constexpr uint16_t kFeacWord1 = 0xDB3;  // 16 bits
constexpr uint16_t kFeacWord2 = 0xDB5;  // 16 bits
constexpr uint16_t k6MInj = 0xD90;      // bit 5 DS1 mux
constexpr uint16_t k6MConfig = 0xD91;   // bits 0-1 DS1 number
constexpr uint16_t k6MJust = 0xD92;     // 16 bits
constexpr uint16_t kCal = 0x060;        // bit 0 zero-substitution line code
constexpr uint16_t kJitFreq = 0xF20;    // 32 bits
constexpr uint16_t kJitAmp = 0xF24;     // 32 bits

// Receive-area addresses of instance 0.
constexpr uint16_t kRx = hpathrxtest::kRx;
constexpr uint16_t kRxLevel = kRx + 0x028;      // 34 and 45 Mbit/s level
constexpr uint16_t kRx45MConfig = kRx + 0xD40;  // bit 2 DS2 demultiplexed
constexpr uint16_t kRx45MStatus = kRx + 0xD46;  // bit 3 AIS, 4 OOF
constexpr uint16_t kRx6MConfig = kRx + 0xC50;   // bit 0 DS1 demultiplexed, 1-2 DS1 number
constexpr uint16_t kRx6MStatus = kRx + 0xC54;   // bit 0 LOS, 1 yellow, 2 idle, 3 AIS, 4 OOF

// DS2 and DS3 status bits.
constexpr uint8_t kYell = 0x02;
constexpr uint8_t kIdle = 0x04;
constexpr uint8_t kAis = 0x08;
constexpr uint8_t kOof = 0x10;

class CDs3TxEngine : public etxtest::CETxEngine {
public:
    explicit CDs3TxEngine(int instances = 1);

    // The DS3 on the transmit line (45M in 45M) with its framing.
    bool Ds3Line(int32_t framing);
    // A level well above the loss-of-signal threshold.
    bool SignalPresent();
    // The 16-bit word the module holds as last written at an address.
    uint16_t Written16(uint16_t address);
    // What the stand-in's FEAC sender of instance 0 sends ("off 0", "cont 0x2CFF 1" ...).
    std::string Feac();
};

}  // namespace ds3txtest
