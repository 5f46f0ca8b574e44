/*
 * Builds the upper and lower template tables from one point list, included twice with the other
 * table's macro expanding to nothing, so both stay in one source.
 */
#include "engine/blocks/tcarrier/Ds1PulseMask.h"

#include <iterator>

const SPulseMaskPoint Ds1PulseMax[] = {
#define DSX1_UPPER(Time, Level) {static_cast<float>(Time), static_cast<float>(Level)},
#define DSX1_LOWER(Time, Level)
#include "engine/blocks/tcarrier/Ds1PulseMask.def"
#undef DSX1_UPPER
#undef DSX1_LOWER
};
// Taken from the array, so the count follows the list.
const int32_t Ds1PulseMaxPoints = static_cast<int32_t>(std::size(Ds1PulseMax));

const SPulseMaskPoint Ds1PulseMin[] = {
#define DSX1_UPPER(Time, Level)
#define DSX1_LOWER(Time, Level) {static_cast<float>(Time), static_cast<float>(Level)},
#include "engine/blocks/tcarrier/Ds1PulseMask.def"
#undef DSX1_UPPER
#undef DSX1_LOWER
};
const int32_t Ds1PulseMinPoints = static_cast<int32_t>(std::size(Ds1PulseMin));
