// Circles, ellipses, arcs and pies. Angles are in 1/64 degree,
// counter-clockwise from 3 o'clock as seen on the screen.
#include "platform/kit/src/Dc.h"
#include "platform/kit/src/DrawPen.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace kit;

namespace {

constexpr long long kFullCircle = 360 * 64;
constexpr double kPi = 3.14159265358979323846;

struct Pt {
    int x;
    int y;
};

// The lists a thread's curves are built in: a button repainted over and over
// allocates nothing once they have grown to its size.
struct CCurveScratch {
    std::vector<Pt> quadrant, octant, outline;
    std::vector<int> halfWidths;
};

CCurveScratch& scratch()
{
    thread_local CCurveScratch s;
    return s;
}

// One quadrant of an ellipse as offsets (x, y >= 0, y upwards), in order from
// (rx, 0) to (0, ry); valid until the thread's next quadrant.
const std::vector<Pt>& quadrant(int rx, int ry)
{
    std::vector<Pt>& q = scratch().quadrant;
    q.clear();
    if (ry == 0) {
        for (int x = rx; x >= 0; --x)
            q.push_back(Pt{x, 0});
        return q;
    }
    if (rx == ry) {
        // The circle's own octant keeps it symmetric about the diagonal.
        std::vector<Pt>& oct = scratch().octant;
        oct.clear();
        int x = 0, y = rx, d = 1 - rx;
        while (x <= y) {
            oct.push_back(Pt{x, y});
            ++x;
            if (d < 0) {
                d += 2 * x + 1;
            } else {
                --y;
                d += 2 * (x - y) + 1;
            }
        }
        for (const Pt& p : oct)
            q.push_back(Pt{p.y, p.x});  // (r, 0) .. diagonal
        for (auto it = oct.rbegin(); it != oct.rend(); ++it)
            if (it->x != it->y)
                q.push_back(*it);
        return q;
    }
    // Midpoint ellipse from (0, ry) to (rx, 0), reversed at the end.
    double rx2 = double(rx) * rx, ry2 = double(ry) * ry;
    int x = 0, y = ry;
    double p1 = ry2 - rx2 * ry + rx2 / 4;
    while (2 * ry2 * x < 2 * rx2 * y) {
        q.push_back(Pt{x, y});
        ++x;
        if (p1 < 0) {
            p1 += 2 * ry2 * x + ry2;
        } else {
            --y;
            p1 += 2 * ry2 * x - 2 * rx2 * y + ry2;
        }
    }
    double p2 = ry2 * (x + 0.5) * (x + 0.5) + rx2 * (y - 1.0) * (y - 1.0) - rx2 * ry2;
    while (y >= 0) {
        q.push_back(Pt{x, y});
        --y;
        if (p2 > 0) {
            p2 += rx2 - 2 * rx2 * y;
        } else {
            ++x;
            p2 += 2 * ry2 * x - 2 * rx2 * y + rx2;
        }
    }
    std::reverse(q.begin(), q.end());
    return q;
}

// The whole outline as screen offsets, counter-clockwise from 3 o'clock, each
// pixel once; valid until the thread's next outline.
const std::vector<Pt>& outline(int rx, int ry)
{
    const std::vector<Pt>& q = quadrant(rx, ry);
    std::vector<Pt>& all = scratch().outline;
    all.clear();
    auto push = [&](int x, int y) {
        if (!all.empty() && all.back().x == x && all.back().y == y)
            return;
        all.push_back(Pt{x, y});
    };
    for (const Pt& p : q)
        push(p.x, -p.y);
    for (auto it = q.rbegin(); it != q.rend(); ++it)
        push(-it->x, -it->y);
    for (const Pt& p : q)
        push(-p.x, p.y);
    for (auto it = q.rbegin(); it != q.rend(); ++it)
        push(it->x, it->y);
    while (all.size() > 1 && all.back().x == all.front().x && all.back().y == all.front().y)
        all.pop_back();
    return all;
}

// Half width of each row |y| = 0 .. ry of the filled ellipse; valid until
// the thread's next call.
const std::vector<int>& rowHalfWidths(int rx, int ry)
{
    std::vector<int>& hw = scratch().halfWidths;
    hw.assign(static_cast<size_t>(ry) + 1, -1);
    for (const Pt& p : quadrant(rx, ry))
        hw[p.y] = std::max(hw[p.y], p.x);
    return hw;
}

// Angle of a screen offset in 1/64 degree, 0 .. kFullCircle.
double angleOf(int dx, int dy)
{
    double a = std::atan2(-double(dy), double(dx)) * (180.0 * 64.0 / kPi);
    return a < 0 ? a + kFullCircle : a;
}

// Whether angle a lies on the sweep from `start` by `sweep` (either way).
bool onSweep(double a, long long start, long long sweep)
{
    if (std::llabs(sweep) >= kFullCircle)
        return true;
    const double eps = 1e-6;
    double s = double(((start % kFullCircle) + kFullCircle) % kFullCircle);
    double rel = sweep >= 0 ? a - s : s - a;
    rel = std::fmod(rel, double(kFullCircle));
    if (rel < -eps)
        rel += kFullCircle;
    if (rel > kFullCircle - eps)
        rel -= kFullCircle;
    return rel <= double(std::llabs(sweep)) + eps;
}

bool sane(int r)
{
    return r >= 0 && r <= 0x100000;
}

// Whether the ellipse's box, widened by `pad`, can reach the clip at all.
bool reachesClip(const CDcRec& dc, int cx, int cy, int rx, int ry, int pad)
{
    if (dc.clip.empty())
        return false;
    long long l = static_cast<long long>(cx) - rx - pad + dc.orgX;
    long long r = static_cast<long long>(cx) + rx + pad + dc.orgX;
    long long t = static_cast<long long>(cy) - ry - pad + dc.orgY;
    long long b = static_cast<long long>(cy) + ry + pad + dc.orgY;
    return r >= dc.clipBound.left && l < dc.clipBound.right && b >= dc.clipBound.top && t < dc.clipBound.bottom;
}

void strokeOutline(CDcRec& dc, int cx, int cy, int rx, int ry, bool arc, long long start, long long sweep)
{
    if (!reachesClip(dc, cx, cy, rx, ry, dc.penWidth))
        return;
    CPenStroke pen(dc);
    long long step = 0;
    for (const Pt& p : outline(rx, ry)) {
        if (arc && !(p.x == 0 && p.y == 0) && !onSweep(angleOf(p.x, p.y), start, sweep))
            continue;
        pen.plot(cx + p.x, cy + p.y, step++, CPenStroke::SQUARE);
    }
}

void fillEllipse(CDcRec& dc, int cx, int cy, int rx, int ry)
{
    if (!reachesClip(dc, cx, cy, rx, ry, 0))
        return;
    const std::vector<int>& hw = rowHalfWidths(rx, ry);
    for (int y = 0; y <= ry; ++y) {
        if (hw[y] < 0)
            continue;
        dcFillSpan(dc, cx - hw[y], cx + hw[y] + 1, cy - y, dc.brushColor);
        if (y)
            dcFillSpan(dc, cx - hw[y], cx + hw[y] + 1, cy + y, dc.brushColor);
    }
}

}  // namespace

extern "C" void Circle(HDC hdc, int sx, int sy, int r)
{
    CDcRec* dc = dcGet(hdc);
    if (dc && sane(r))
        strokeOutline(*dc, sx, sy, r, r, false, 0, 0);
}

extern "C" void Ellipse(HDC hdc, int sx, int sy, int rx, int ry)
{
    CDcRec* dc = dcGet(hdc);
    if (dc && sane(rx) && sane(ry))
        strokeOutline(*dc, sx, sy, rx, ry, false, 0, 0);
}

extern "C" void FillCircle(HDC hdc, int sx, int sy, int r)
{
    CDcRec* dc = dcGet(hdc);
    if (dc && sane(r))
        fillEllipse(*dc, sx, sy, r, r);
}

extern "C" void FillEllipse(HDC hdc, int sx, int sy, int rx, int ry)
{
    CDcRec* dc = dcGet(hdc);
    if (dc && sane(rx) && sane(ry))
        fillEllipse(*dc, sx, sy, rx, ry);
}

extern "C" void CircleArc(HDC hdc, int sx, int sy, int r, int ang1, int ang2)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc || !sane(r) || ang2 == 0)
        return;
    strokeOutline(*dc, sx, sy, r, r, true, ang1, ang2);
}

extern "C" void FillArcEx(HDC hdc, int x, int y, int width, int height, int ang1, int ang2)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc || width < 1 || height < 1 || ang2 == 0 || !sane(width) || !sane(height))
        return;
    if (x > INT_MAX - width || y > INT_MAX - height)
        return;  // beyond every surface
    // The ellipse stays inside the box.
    int rx = (width - 1) / 2, ry = (height - 1) / 2;
    int cx = x + rx, cy = y + ry;
    if (std::llabs(static_cast<long long>(ang2)) >= kFullCircle) {
        fillEllipse(*dc, cx, cy, rx, ry);
        return;
    }
    if (!reachesClip(*dc, cx, cy, rx, ry, 0))
        return;
    const std::vector<int>& hw = rowHalfWidths(rx, ry);
    for (int dy = -ry; dy <= ry; ++dy) {
        int h = hw[std::abs(dy)];
        for (int dx = -h; dx <= h; ++dx) {
            if ((dx || dy) && !onSweep(angleOf(dx, dy), ang1, ang2))
                continue;
            dcSetPixel(*dc, cx + dx, cy + dy, dc->brushColor);
        }
    }
}
