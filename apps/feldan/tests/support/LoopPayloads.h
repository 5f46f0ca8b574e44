// What the looped pattern tests set up and count: settings for both ends of
// the loop cable, the analysers' counters and the payload bits a second a
// pattern fills in each structure.
#pragma once

#include <string>

namespace feldantest {

// Instance 0's bit error counters the engine reads each tick: the main and
// the byte-wide pattern analyser's.
constexpr unsigned kPatternBitErr = 0x4D08;
constexpr unsigned kByteBitErr = 0x4B01;

// The payloads a pattern fills, bit/s: the containers' payload capacities
// (G.707: C-4 260 x 9 bytes, C-4-4c four times that, C-3 84 x 9, C-12 34,
// C-11 25, 8000 times a second), the OPU1 payload (G.709), E1 timeslots and
// DS1 channels of 64 kbit/s (G.704), a G.751 34 Mbit/s frame's 1524 bits of
// 1536, and the framed 140 and 8 Mbit/s and DS3 payloads as the receiver's
// rate takes them.
constexpr double kTimeslot = 64000;
constexpr double kC4 = 260 * 9 * 8 * 8000.0;
constexpr double kC4x4 = 4 * kC4;
constexpr double kC3 = 84 * 9 * 8 * 8000.0;
constexpr double kC12 = 34 * 8 * 8000.0;
constexpr double kC11 = 25 * 8 * 8000.0;
constexpr double kOpu1 = 2488320000.0;
constexpr double kE1Framed = 31 * kTimeslot;
constexpr double kDs1Framed = 24 * kTimeslot;
constexpr double kE3Framed = 34368000.0 * 1524 / 1536;
constexpr double kE4Framed = 138503000;
constexpr double kE2Framed = 8320000;
constexpr double kDs3Framed = 44184000;

// An STM-1 over the optical port, for Both.
const std::string kStm1 = "@:LINE SDH;@:SDH:RATE STM1;@:PORT:TYPE OPT;";

// Settings for both ends: each '@' becomes ":TX" and then ":RX".
inline std::string Both(const std::string& settings)
{
    std::string both;
    for (const char* side : {":TX", ":RX"}) {
        for (const char c : settings)
            both += c == '@' ? std::string(side) : std::string(1, c);
    }
    return both;
}

}  // namespace feldantest
