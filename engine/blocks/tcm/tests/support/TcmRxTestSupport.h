#pragma once
// The blocks the tandem connection receiver stands on (generic, OTN,
// section, high- and low-order path) and the block itself, built as the
// engine builds them over a USB server stand-in with its clock frozen,
// every instance reset as the bring-up resets it. Passes run by hand;
// transactions run on instance 0.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/blocks/path/tests/support/HPathRxTestSupport.h"

namespace tcmrxtest {

// Receive-area registers of instance 0 in the stand-in.
constexpr uint16_t kRx = hpathrxtest::kRx;
// The SDH monitor's groups: the status register, then the OEI, REI and IEC
// counters (16 bits each) at +3, +5 and +7.
constexpr uint16_t kGroupVc4 = kRx + 0x120;
constexpr uint16_t kGroupVc3 = kRx + 0x130;
constexpr uint16_t kGroupVc12 = kRx + 0x140;
constexpr uint16_t kGroupVc11 = kRx + 0x150;
constexpr uint16_t kOei = 3;
constexpr uint16_t kRei = 5;
constexpr uint16_t kIec = 7;
// Status bits of a group.
constexpr uint8_t kUneq = 0x01;
constexpr uint8_t kLtc = 0x02;
constexpr uint8_t kAis = 0x04;
constexpr uint8_t kRdi = 0x20;
constexpr uint8_t kOdi = 0x40;
// An ODU level's status register and its BIP-8 and BEI counters (32 bits).
constexpr uint16_t LevelStatus(int level)
{
    return static_cast<uint16_t>(kRx + 3594 + level);
}
constexpr uint16_t LevelBip8(int level)
{
    return static_cast<uint16_t>(kRx + 3613 + 6 * level);
}
constexpr uint16_t LevelBei(int level)
{
    return static_cast<uint16_t>(kRx + 3616 + 6 * level);
}
// Status bits of a level.
constexpr uint8_t kLevelOci = 0x01;
constexpr uint8_t kLevelAis = 0x02;
constexpr uint8_t kLevelLck = 0x04;
constexpr uint8_t kLevelBdi = 0x08;
constexpr uint8_t kLevelIae = 0x10;
constexpr uint8_t kLevelBiae = 0x20;
constexpr uint8_t kLevelLtc = 0x40;

// Level k (0 for TCM1) of instance i in a per-level array.
constexpr int At(int i, int k)
{
    return 6 * i + k;
}

class CTcmRxEngine : public hpathrxtest::CHPathRxEngine {
public:
    explicit CTcmRxEngine(int instances = 1);

    // Control commands in turn; whether each answered "ok".
    bool Controls(const std::vector<std::string>& lines);
    // The stand-in's byte at an address shows value (poke).
    bool Poke(uint16_t address, uint8_t value);
    // A counter of width bytes at an address shows value, little-endian.
    bool SetCounter(uint16_t address, int width, uint32_t value);
    // The receive line at OTU-1; whether accepted.
    bool ReceiveOtu1();
    // One remote line on instance 0: its replies, "FAIL" last when it failed.
    std::vector<std::string> Line(const std::string& line);
};

// "0xNN" of a byte.
std::string Hex(unsigned value);

}  // namespace tcmrxtest
