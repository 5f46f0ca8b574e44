/*
 * Turns a line into single pen marks, each tied to a step number that selects its place in the
 * dash pattern. The constructor expands the dash runs into one flag per step, `line` computes the
 * points and `plot` decides colour and shape for each. Lines with far-away end points are first
 * cut to the neighbourhood of the clip, then walked the usual way. The returned step always counts
 * the uncut line, so a caller can chain the sides of an outline without breaking the dashes.
 */
#include "platform/kit/src/DrawPen.h"

#include "platform/kit/src/Rect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kit {

// The centre pixel is not counted in either part: a width of 3 gives 1 and 1, a width of 4 gives 1
// and 2. A solid pen leaves `m_on` empty, which `dashOn` takes as on everywhere.
CPenStroke::CPenStroke(CDcRec& dc) : m_dc(dc), m_lo((dc.penWidth - 1) / 2), m_hi(dc.penWidth / 2)
{
    if (dc.penType == PT_SOLID)
        return;
    static const uint8_t kDefault[] = {4, 4};
    std::vector<uint8_t> runs = dc.dashes;
    if (runs.empty())
        runs.assign(kDefault, kDefault + 2);
    // Runs alternate between on and off, beginning with on: lengths 4 and 2 become 1 1 1 1 0 0.
    for (size_t i = 0; i < runs.size(); ++i)
        m_on.insert(m_on.end(), runs[i], static_cast<uint8_t>(i % 2 == 0));
}

bool CPenStroke::dashOn(long long step) const
{
    if (m_on.empty())
        return true;
    long long n = static_cast<long long>(m_on.size());
    // The remainder of a negative number is negative in C++, so the length is added and the
    // remainder taken again. With 8 positions, -1 becomes 7.
    long long pos = ((step + m_dc.dashOffset) % n + n) % n;
    return m_on[static_cast<size_t>(pos)] != 0;
}

void CPenStroke::plot(int x, int y, long long step, Shape shape)
{
    gal_pixel pixel = m_dc.penColor;
    if (!dashOn(step)) {
        // Only a double-dash pen paints its gaps, in the background colour; other dashed pens
        // leave the pixels there untouched.
        if (m_dc.penType != PT_DOUBLE_DASH)
            return;
        pixel = m_dc.bkColor;
    }
    if (m_lo == 0 && m_hi == 0) {
        dcSetPixel(m_dc, x, y, pixel);
        return;
    }
    switch (shape) {
    case ACROSS_X_MAJOR: dcFillRect(m_dc, RECT{x, y - m_lo, x + 1, y + m_hi + 1}, pixel); break;
    case ACROSS_Y_MAJOR: dcFillSpan(m_dc, x - m_lo, x + m_hi + 1, y, pixel); break;
    case SQUARE: dcFillRect(m_dc, RECT{x - m_lo, y - m_lo, x + m_hi + 1, y + m_hi + 1}, pixel); break;
    }
}

namespace {

// n / d rounded half up, d > 0.
long long roundDiv(long long n, long long d)
{
    // Computes the floor of (2n + d) / 2d. Division truncates towards zero, so negative values
    // need their own branch: -1/2 gives 0 and -3/2 gives -1.
    long long q = 2 * n + d;
    long long dd = 2 * d;
    return q >= 0 ? q / dd : -((-q + dd - 1) / dd);
}

}  // namespace

namespace {

// With coordinates within 2^24 a line has at most 2^25 steps, so step times delta stays within
// 2^50 and leaves room for the doubling in `roundDiv`.
constexpr long long kFar = 1 << 24;

// Cuts a line with far-away end points down to `box` (Liang-Barsky), so the
// exact integer walk below never multiplies beyond 64 bits. `skipped` is the
// number of major-axis steps cut from the start. False when nothing is left.
bool cutFarLine(int& x0, int& y0, int& x1, int& y1, const RECT& box, long long& skipped)
{
    double ax = x0, ay = y0, dx = double(x1) - x0, dy = double(y1) - y0;
    double t0 = 0, t1 = 1;
    // `p` is the movement towards one side of the box and `q` the distance to it. A negative `p`
    // means the line is entering and raises `t0`; a positive one means it is leaving and lowers
    // `t1`. A line parallel to the side survives only if it starts on the inner side.
    auto edge = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        double t = q / p;
        if (p < 0) {
            if (t > t1)
                return false;
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return false;
            if (t < t1)
                t1 = t;
        }
        return true;
    };
    if (!edge(-dx, ax - box.left) || !edge(dx, box.right - ax) || !edge(-dy, ay - box.top) ||
        !edge(dy, box.bottom - ay))
        return false;
    double major = std::max(std::fabs(dx), std::fabs(dy));
    skipped = std::llround(t0 * major);
    x1 = static_cast<int>(std::lround(ax + t1 * dx));
    y1 = static_cast<int>(std::lround(ay + t1 * dy));
    x0 = static_cast<int>(std::lround(ax + t0 * dx));
    y0 = static_cast<int>(std::lround(ay + t0 * dy));
    return true;
}

bool far(int v)
{
    return v > kFar || v < -kFar;
}

}  // namespace

long long CPenStroke::line(int x0, int y0, int x1, int y1, long long firstStep)
{
    if (far(x0) || far(y0) || far(x1) || far(y1)) {
        // Taken before `cutFarLine` overwrites the end points, because the result must count the
        // steps that were cut away too.
        long long total =
            std::max(std::llabs(static_cast<long long>(x1) - x0), std::llabs(static_cast<long long>(y1) - y0));
        if (m_dc.clip.empty())
            return firstStep + total + 1;
        int pad = m_lo + m_hi + 2;
        RECT cb = rectOffset(m_dc.clipBound, -m_dc.orgX, -m_dc.orgY);
        RECT box{cb.left - pad, cb.top - pad, cb.right + pad, cb.bottom + pad};
        long long skipped = 0;
        if (cutFarLine(x0, y0, x1, y1, box, skipped))
            line(x0, y0, x1, y1, firstStep + skipped);
        return firstStep + total + 1;
    }
    long long dx = static_cast<long long>(x1) - x0, dy = static_cast<long long>(y1) - y0;
    long long adx = std::llabs(dx), ady = std::llabs(dy);
    bool xMajor = adx >= ady;
    long long steps = xMajor ? adx : ady;
    if (steps == 0) {
        plot(x0, y0, firstStep, SQUARE);
        return firstStep + 1;
    }
    // Only the steps whose major coordinate can reach the clip are walked, so
    // a line far beyond the context costs nothing; each point is computed from
    // the start, so skipping keeps the pixels and the dash phase exact.
    RECT cb = rectOffset(m_dc.clipBound, -m_dc.orgX, -m_dc.orgY);
    // The margin keeps steps whose centre lies just outside the clip but whose wide mark still
    // reaches into it.
    int pad = m_hi + m_lo + 1;
    long long lo = 0, hi = steps;
    if (m_dc.clip.empty())
        return firstStep + steps + 1;
    long long start = xMajor ? x0 : y0;
    long long dir = (xMajor ? dx : dy) > 0 ? 1 : -1;
    long long minC = (xMajor ? cb.left : cb.top) - pad;
    long long maxC = (xMajor ? cb.right : cb.bottom) + pad;
    if (dir > 0) {
        lo = std::max(lo, minC - start);
        hi = std::min(hi, maxC - start);
    } else {
        // Running backwards swaps the limits. From x = 100 to 0, with a clip of 20 to 50 and a
        // margin of 1, only steps 49 to 81 are walked. When `lo` ends up above `hi`, nothing is
        // drawn.
        lo = std::max(lo, start - maxC);
        hi = std::min(hi, start - minC);
    }
    for (long long k = lo; k <= hi; ++k) {
        long long px, py;
        if (xMajor) {
            px = x0 + dir * k;
            py = y0 + roundDiv(k * dy, adx);
        } else {
            py = y0 + dir * k;
            px = x0 + roundDiv(k * dx, ady);
        }
        plot(static_cast<int>(px), static_cast<int>(py), firstStep + k, xMajor ? ACROSS_X_MAJOR : ACROSS_Y_MAJOR);
    }
    return firstStep + steps + 1;
}

}  // namespace kit
