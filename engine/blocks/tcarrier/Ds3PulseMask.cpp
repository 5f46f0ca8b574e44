#include "engine/blocks/tcarrier/Ds3PulseMask.h"

#include <iterator>

const SPulseMaskPoint Ds3PulseMax[] = {
#define DSX3_UPPER(Time, Level) {static_cast<float>(Time), static_cast<float>(Level)},
#define DSX3_LOWER(Time, Level)
#include "engine/blocks/tcarrier/Ds3PulseMask.def"
#undef DSX3_UPPER
#undef DSX3_LOWER
};
const int32_t Ds3PulseMaxPoints = static_cast<int32_t>(std::size(Ds3PulseMax));

const SPulseMaskPoint Ds3PulseMin[] = {
#define DSX3_UPPER(Time, Level)
#define DSX3_LOWER(Time, Level) {static_cast<float>(Time), static_cast<float>(Level)},
#include "engine/blocks/tcarrier/Ds3PulseMask.def"
#undef DSX3_UPPER
#undef DSX3_LOWER
};
const int32_t Ds3PulseMinPoints = static_cast<int32_t>(std::size(Ds3PulseMin));
