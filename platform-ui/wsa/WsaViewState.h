// What the analyser page shows: the views, the planar traces, the grid steps
// and the rectangles of the layout (left, top, right, bottom in page
// coordinates).
#pragma once

#include "kit/kit.h"

namespace wsa {

struct SViewState {
    bool planar = true;
    bool topo = true;
    bool spectral = false;
    bool current = true;
    bool average = true;
    bool max = true;
    // Set by the trace toggles: the next sample record repaints the planar view whole.
    bool planarRefresh = false;
    int hstep = 47;
    int vstep = 10;
    RECT main{}, upper{}, middle{}, lower{}, panel{};
};

}  // namespace wsa
