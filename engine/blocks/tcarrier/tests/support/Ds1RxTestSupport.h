#pragma once
// The generic, section, path, E-carrier, DS3, DS2 and DS1 receivers built as
// the engine builds them, over a USB server stand-in with its clock frozen,
// every instance's parameters reset as the bring-up resets them. Passes run
// by hand; transactions run on instance 0.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/blocks/ecarrier/tests/support/ERxTestSupport.h"

namespace ds1rxtest {

// Receive-area register addresses of instance 0 in the stand-in; a
// read-only and a write-only register may share an address.
constexpr uint16_t kRx = hpathrxtest::kRx;
constexpr uint16_t kOnes = kRx + 0x010;      // read: 32-bit ones counter
constexpr uint16_t kLineCode = kRx + 0x010;  // write: bits 0-1 line code, bit 5 the equaliser
constexpr uint16_t kLevel = kRx + 0x018;     // 16 bits
constexpr uint16_t kCodeErr = kRx + 0x01A;   // 16 bits
constexpr uint16_t kExcess0s = kRx + 0x01C;  // bit 0 excessive zeros, 1 B8ZS
constexpr uint16_t kCrcErr = kRx + 0xC20;
constexpr uint16_t kFramReg = kRx + 0xC21;  // write: bits 0-1 framing, 2 56k, 3 56k overwrite; read: FPS errors
constexpr uint16_t kFpsErr = kRx + 0xC21;
constexpr uint16_t kFtErr = kRx + 0xC22;      // read: 16 bits
constexpr uint16_t kTsAddr = kRx + 0xC22;     // write: 16 bits
constexpr uint16_t kTs = kRx + 0xC24;         // timeslot cells
constexpr uint16_t kStatus = kRx + 0xC26;     // bit 0 yellow, 1 AIS, 3 LOF, 4 ESF yellow
constexpr uint16_t kFreq = kRx + 0xC27;       // read: 32 bits
constexpr uint16_t kInbandLen = kRx + 0xC27;  // write: bits 0-3 up, 4-7 down length - 1
constexpr uint16_t kInbandUp = kRx + 0xC28;
constexpr uint16_t kInbandDown = kRx + 0xC29;
constexpr uint16_t kTsData = kRx + 0xC2A;  // read
constexpr uint16_t kVfChan = kRx + 0xC2A;  // write
constexpr uint16_t kEmulStatus = kRx + 0xC2B;
constexpr uint16_t kVfAbcd = kRx + 0xC2C;
constexpr uint16_t k6MConfig = kRx + 0xC50;   // bit 0 DS1 demultiplexed, 1-2 DS1 number
constexpr uint16_t k45MConfig = kRx + 0xD40;  // bits 3-5 DS2 number
constexpr uint16_t k45MStatus = kRx + 0xD46;  // bit 2 idle, 3 AIS, 4 OOF
// The transmit area's loopback register: bits 0-1 the loop, 2 the 56k overwrite.
constexpr uint16_t kTxLoopback = 0xD49;

// Status bits.
constexpr uint8_t kYell = 0x01;
constexpr uint8_t kAis = 0x02;
constexpr uint8_t kLof = 0x08;
constexpr uint8_t kYellEsf = 0x10;

// A tick's clock periods of a DS1 at its nominal rate.
constexpr uint32_t kDs1PerTick = 154400;

class CDs1RxEngine : public erxtest::CERxEngine {
public:
    explicit CDs1RxEngine(int instances = 1);

    // A DS1 on the line with its framing (0 UNFRAM, 1 SF, 2 ESF).
    bool Ds1Line(int32_t framing);
    // A level well above the loss-of-signal threshold and the nominal clock.
    bool SignalPresent();
};

}  // namespace ds1rxtest
