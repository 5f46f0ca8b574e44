// The kit clock: 10 ms ticks of the monotonic clock since InitGUI, or a manual
// clock that only tests advance.
#pragma once

#include <cstdint>

namespace kit::clock {

uint64_t now();
void restart();
void setManual(bool manual);
bool isManual();
void advance(uint64_t ticks);
// Milliseconds until the given tick on the monotonic clock (0 when due); only
// meaningful while the clock is not manual.
int64_t msUntil(uint64_t tick);

}  // namespace kit::clock
