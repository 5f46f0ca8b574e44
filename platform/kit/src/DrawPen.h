// Stroking with the context's pen: colour, width, type and dashes.
#pragma once

#include "platform/kit/src/Dc.h"

#include <vector>

namespace kit {

class CPenStroke {
public:
    explicit CPenStroke(CDcRec& dc);

    // Draws the pen at the step'th point of an outline. Lines pass whether
    // they run mostly along x, so a wide pen is laid across the direction of
    // the line; curves lay a square.
    enum Shape { ACROSS_X_MAJOR, ACROSS_Y_MAJOR, SQUARE };
    void plot(int x, int y, long long step, Shape shape);

    // (x0, y0) .. (x1, y1), both end points; steps are counted from `firstStep`.
    // Returns the step after the last point.
    long long line(int x0, int y0, int x1, int y1, long long firstStep);

private:
    bool dashOn(long long step) const;

    CDcRec& m_dc;
    int m_lo;  // pixels before and after the centre across a wide pen
    int m_hi;
    std::vector<uint8_t> m_on;  // per position of the dash pattern
};

}  // namespace kit
