// The DSX-3 pulse template of the DS3 pulse test (Ds3PulseMask.def, made
// once by gen-dsx3-template from the template's formula).
#pragma once

#include <cstdint>

#include "engine/measure/PulseMaskEval.h"

extern const SPulseMaskPoint Ds3PulseMax[];
extern const int32_t Ds3PulseMaxPoints;  // 153
extern const SPulseMaskPoint Ds3PulseMin[];
extern const int32_t Ds3PulseMinPoints;  // 206
