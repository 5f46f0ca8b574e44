// Filled polygons and flood fill.
#include "platform/kit/src/Dc.h"
#include "platform/kit/src/DrawPen.h"
#include "platform/kit/src/Rect.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kit;

extern "C" BOOL FillPolygon(HDC hdc, const POINT* pts, int vertices)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc || !pts || vertices < 3)
        return FALSE;
    RECT cb = rectOffset(dc->clipBound, -dc->orgX, -dc->orgY);
    long long minY = pts[0].y, maxY = pts[0].y;
    for (int i = 1; i < vertices; ++i) {
        minY = std::min<long long>(minY, pts[i].y);
        maxY = std::max<long long>(maxY, pts[i].y);
    }
    minY = std::max<long long>(minY, cb.top);
    maxY = std::min<long long>(maxY, cb.bottom - 1);
    // Even-odd rule on each row; an edge covers the rows from its upper end up
    // to, not including, its lower end, so shared vertices count once.
    std::vector<double> xs;
    for (long long y = minY; y <= maxY; ++y) {
        xs.clear();
        for (int i = 0; i < vertices; ++i) {
            const POINT& a = pts[i];
            const POINT& b = pts[(i + 1) % vertices];
            if (a.y == b.y)
                continue;
            const POINT& top = a.y < b.y ? a : b;
            const POINT& bot = a.y < b.y ? b : a;
            if (y < top.y || y >= bot.y)
                continue;
            xs.push_back(top.x + double(y - top.y) * (bot.x - top.x) / double(bot.y - top.y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            double l = std::max<double>(std::ceil(xs[i]), cb.left - 1.0);
            double r = std::min<double>(std::floor(xs[i + 1]), cb.right + 0.0);
            if (l <= r)
                dcFillSpan(*dc, static_cast<int>(l), static_cast<int>(r) + 1, static_cast<int>(y), dc->brushColor);
        }
    }
    // The outline belongs to the polygon too (the bottom vertex and right edges
    // the row rule leaves out).
    CDcRec edge = *dc;
    edge.penColor = dc->brushColor;
    edge.penType = PT_SOLID;
    edge.penWidth = 1;
    CPenStroke pen(edge);
    for (int i = 0; i < vertices; ++i) {
        const POINT& a = pts[i];
        const POINT& b = pts[(i + 1) % vertices];
        pen.line(a.x, a.y, b.x, b.y, 0);
    }
    return TRUE;
}

extern "C" BOOL FloodFill(HDC hdc, int x, int y)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc || !dcInClip(*dc, x, y))
        return FALSE;
    gal_pixel target = 0;
    if (!dcGetPixel(*dc, x, y, target))
        return FALSE;
    gal_pixel fill = dc->brushColor & 0xFFFF;
    if (target == fill)
        return TRUE;
    auto matches = [&](int px, int py) {
        gal_pixel p;
        return dcInClip(*dc, px, py) && dcGetPixel(*dc, px, py, p) && p == target;
    };
    // Span fill: each popped seed fills its whole run of the row, then seeds the
    // runs above and below.
    std::vector<POINT> stack{POINT{x, y}};
    while (!stack.empty()) {
        POINT s = stack.back();
        stack.pop_back();
        if (!matches(s.x, s.y))
            continue;
        int l = s.x, r = s.x;
        while (matches(l - 1, s.y))
            --l;
        while (matches(r + 1, s.y))
            ++r;
        dcFillSpan(*dc, l, r + 1, s.y, fill);
        for (int ny : {s.y - 1, s.y + 1}) {
            bool inRun = false;
            for (int px = l; px <= r; ++px) {
                bool m = matches(px, ny);
                if (m && !inRun)
                    stack.push_back(POINT{px, ny});
                inRun = m;
            }
        }
    }
    return TRUE;
}
