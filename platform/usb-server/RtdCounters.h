#pragma once
// The receiver's two round-trip-delay counters, for each of the two area
// sets (receive offsets): the first pair's 32-bit count at 0xC80 with its
// completion flag in bit 0 of 0xC84, the second pair's at 0x160 and 0x164.
// A marker is a burst start of the set's first error-rate generator: each
// one clears the flag, and a pair set to return it shows its count and
// raises the flag after its ticks. A pair answers only once a test has set
// it; until then its registers are plain read-plane bytes. Not thread-safe:
// the module model calls it under its lock.

#include <array>
#include <cstdint>

namespace usbsim {

constexpr uint16_t kRtdFirstCount = 0xC80;
constexpr uint16_t kRtdFirstFlag = 0xC84;
constexpr uint16_t kRtdSecondCount = 0x160;
constexpr uint16_t kRtdSecondFlag = 0x164;

// What one pair of a set does.
struct CRtdPair {
    bool active = false;   // set up by a test
    bool returns = false;  // false: no marker comes back
    uint32_t count = 0;
    uint32_t ticks = 1;  // from a burst start to the flag
    uint32_t left = 0;   // ticks still to go, 0 when none is in flight
    bool complete = false;
    uint32_t markers = 0;  // burst starts seen since set up
};

class CRtdCounters {
public:
    // --- The wire side.
    // The burst start of the first generator, as the error generators see it.
    void MarkerStarted(int set);
    // True when a set-up pair answered (then *value).
    bool Read(uint16_t address, uint8_t* value) const;
    void Tick();

    // --- The test side (set 0 or 1, pair 0 first or 1 second; others are
    // ignored). Set keeps a marker in flight, and the flag, unless the pair
    // was not set up before or returns no marker now.
    void Set(int set, int pair, bool returns, uint32_t count, uint32_t ticks);
    CRtdPair Pair(int set, int pair) const;

private:
    std::array<std::array<CRtdPair, 2>, 2> pairs_{};
};

}  // namespace usbsim
