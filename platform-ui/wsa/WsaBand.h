// The two bands of the analyser: amplitude scale, frequency axis, view width
// and what the engine is told (WsaBands.def).
#pragma once

namespace wsa {

struct SBand {
    int band;     // 0 = 2.4 GHz, 1 = 5 GHz
    int floor;    // dBm
    int ceiling;  // dBm
    int right;    // right edge of every view rectangle
    int hstep;    // px per frequency grid step
    int startMHz;
    int stopMHz;
    int gridMHz;  // MHz per grid step
    int wordsPerBin;
    const char* engineOption;  // null: none
};

constexpr int BAND_COUNT = 2;

// The row of `band`; a band outside the table gives the 2.4 GHz row.
const SBand& bandOf(int band);

}  // namespace wsa
