// The 2 Mbit/s pulse mask: the upper and lower bound of a mark's shape,
// normalised to the nominal pulse height, over one unit interval from 0 to
// 488 ns (the nominal pulse centred at 244 ns). The pulse evaluation tests
// against them; the pulse page and report draw them.
#pragma once

#include <cstdint>

#include "engine/measure/PulseMaskEval.h"

extern const SPulseMaskPoint E1PulseMax[];
extern const int32_t E1PulseMaxPoints;
extern const SPulseMaskPoint E1PulseMin[];
extern const int32_t E1PulseMinPoints;
