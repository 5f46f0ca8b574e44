// The 34 Mbit/s pulse mask: the upper and lower bound of a mark's shape,
// normalised to the nominal pulse height, from 0 to 29.1 ns. The pulse
// evaluation tests against them; the pulse page and report draw them.
#pragma once

#include <cstdint>

#include "engine/measure/PulseMaskEval.h"

extern const SPulseMaskPoint E3PulseMax[];
extern const int32_t E3PulseMaxPoints;
extern const SPulseMaskPoint E3PulseMin[];
extern const int32_t E3PulseMinPoints;
