#pragma once
// The generic, section, path, E-carrier and DS3 receivers built as the
// engine builds them, over a USB server stand-in with its clock frozen,
// every instance's parameters reset as the bring-up resets them. Passes run
// by hand; transactions run on instance 0.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/blocks/ecarrier/tests/support/ERxTestSupport.h"

namespace ds3rxtest {

// Receive-area register addresses of instance 0 in the stand-in. At the
// configuration address the write plane holds the configuration (bit 0 frame
// type, 1 unframed, 2 DS2 demultiplexed, 3-5 DS2 number) and the read plane
// the F-bit counter.
constexpr uint16_t kRx = hpathrxtest::kRx;
constexpr uint16_t kLineCode = kRx + 0x020;  // 34 and 45 Mbit/s line code
constexpr uint16_t kLevel = kRx + 0x028;     // 34 and 45 Mbit/s level
constexpr uint16_t kCodeErr = kRx + 0x02A;   // 34 and 45 Mbit/s code errors
constexpr uint16_t kConfig = kRx + 0xD40;
constexpr uint16_t kFasErr = kRx + 0xD40;
constexpr uint16_t kMFasErr = kRx + 0xD42;
constexpr uint16_t kParErr = kRx + 0xD44;
constexpr uint16_t kStatus = kRx + 0xD46;  // bit 1 yellow, 2 idle, 3 AIS, 4 OOF
constexpr uint16_t kFeac = kRx + 0xD47;    // bits 0-5 LOS, OOF, AIS, IDLE, EQFAIL SA, NSA
constexpr uint16_t kReiErr = kRx + 0xD48;
constexpr uint16_t kCParErr = kRx + 0xD4A;
constexpr uint16_t kFreq = kRx + 0xD4D;
constexpr uint16_t kJitHp1 = kRx + 0xD80;
constexpr uint16_t kJitHp2 = kRx + 0xD84;

// Status bits.
constexpr uint8_t kYell = 0x02;
constexpr uint8_t kIdle = 0x04;
constexpr uint8_t kAis = 0x08;
constexpr uint8_t kOof = 0x10;

// A second's clock counts of a DS3, in a tick.
constexpr uint32_t kDs3PerTick = 4473600;

class CDs3RxEngine : public erxtest::CERxEngine {
public:
    explicit CDs3RxEngine(int instances = 1);

    // A DS3 on the line with its framing (0 UNFRAM, 1 M13, 2 C-BIT).
    bool Ds3Line(int32_t framing);
    // A level well above the loss-of-signal threshold.
    bool SignalPresent();
};

}  // namespace ds3rxtest
