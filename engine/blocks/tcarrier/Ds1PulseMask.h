// The DSX-1 pulse template of the DS1 pulse test (Ds1PulseMask.def).
#pragma once

#include <cstdint>

#include "engine/measure/PulseMaskEval.h"

extern const SPulseMaskPoint Ds1PulseMax[];
extern const int32_t Ds1PulseMaxPoints;  // 10
extern const SPulseMaskPoint Ds1PulseMin[];
extern const int32_t Ds1PulseMinPoints;  // 12
