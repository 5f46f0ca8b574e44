// The analyser's colour scale: 240 entries from the weakest (0) to the
// strongest (239), and the indexes of amplitudes and densities into it.
#pragma once

#include <cstdint>

namespace wsa {

constexpr int COLOURS = 240;

// The table's colours as (R, G, B) (WsaColours.def).
void colourRuns(uint8_t rgb[COLOURS][3]);

// Held to 0 to COLOURS - 1.
inline int holdColour(int64_t index)
{
    return index < 0 ? 0 : index >= COLOURS ? COLOURS - 1 : static_cast<int>(index);
}

// The waterfall's colour of `dbm` on a scale of |floor| and range: the floor
// gets 0, the ceiling 239.
inline int amplitudeColour(int dbm, int floorMag, int range)
{
    const int mag = dbm < 0 ? -dbm : dbm;
    return range > 0 ? holdColour(static_cast<int64_t>(floorMag - mag) * COLOURS / range) : 0;
}

// The density factor for a peak density: the colours grade only cells below
// 4 %, 2 % or 1 % of the peak.
inline int densityFactor(int peak)
{
    return peak < 200 ? 6000 : peak < 400 ? 12000 : 24000;
}

inline int densityColour(int32_t cell, int peak)
{
    return peak > 0 ? holdColour(static_cast<int64_t>(cell) * densityFactor(peak) / peak) : 0;
}

// Seconds a waterfall row holds: s over the rows, rounded up (at least 1).
inline int secondsPerRow(int s, int rows)
{
    return rows > 0 && s > rows ? (s + rows - 1) / rows : 1;
}

}  // namespace wsa
