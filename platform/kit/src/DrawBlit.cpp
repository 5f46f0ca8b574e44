// BitBlt: copies between contexts with a raster operation.
#include "platform/kit/src/Dc.h"
#include "platform/kit/src/Rect.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace kit;

// Combines a rectangle of 16-bit pixels from one context with another by set, and, or, or xor,
// without scaling. The source rectangle is first cut to the source's area and surface, then moved
// into destination surface coordinates, and finally drawn piece by piece through the destination's
// clip rectangles. Sums are done in long long so that large coordinates don't overflow there.
// Nothing is drawn when a handle has no context, the operation is above ROP_XOR or the cut
// rectangle is empty.
extern "C" void BitBlt(HDC hsdc, int sx, int sy, int sw, int sh, HDC hddc, int dx, int dy, DWORD dwRop)
{
    CDcRec* src = dcGet(hsdc);
    CDcRec* dst = dcGet(hddc);
    if (!src || !dst || dwRop > ROP_XOR)
        return;
    // Zero or less means up to the source's right edge: width 100 and sx = 30 give 70.
    if (sw <= 0)
        sw = src->width - sx;
    if (sh <= 0)
        sh = src->height - sy;
    // The source rectangle, within the source's area and surface, in source DC
    // coordinates; the destination moves with its cut edges.
    long long l = std::max<long long>(sx, 0), t = std::max<long long>(sy, 0);
    long long r = std::min<long long>(static_cast<long long>(sx) + sw, src->width);
    long long b = std::min<long long>(static_cast<long long>(sy) + sh, src->height);
    l = std::max<long long>(l, -src->orgX);
    t = std::max<long long>(t, -src->orgY);
    r = std::min<long long>(r, static_cast<long long>(src->surface->width) - src->orgX);
    b = std::min<long long>(b, static_cast<long long>(src->surface->height) - src->orgY);
    if (l >= r || t >= b)
        return;
    // Destination surface coordinates of source pixel (l, t).
    long long ox = static_cast<long long>(dx) + (l - sx) + dst->orgX;
    // With sy = -3 and dy = 10, t is 0, so the first copied row lands at 13 plus orgY.
    long long oy = static_cast<long long>(dy) + (t - sy) + dst->orgY;
    long long w = r - l, h = b - t;

    // The same surface may overlap itself: read from a copy then.
    std::vector<uint16_t> copy;
    // Decided by surface alone, even if the two areas don't meet. Without the copy, later rows
    // could read pixels this call has already written.
    bool same = src->surface == dst->surface;
    if (same) {
        copy.resize(static_cast<size_t>(w * h));
        for (long long y = 0; y < h; ++y)
            std::memcpy(&copy[static_cast<size_t>(y * w)],
                        src->surface->row(static_cast<int>(t + y + src->orgY)) + l + src->orgX,
                        static_cast<size_t>(w) * 2);
    }
    auto srcRow = [&](long long y) -> const uint16_t* {
        if (same)
            return &copy[static_cast<size_t>(y * w)];
        return src->surface->row(static_cast<int>(t + y + src->orgY)) + l + src->orgX;
    };

    for (const RECT& c : dst->clip) {
        long long cl = std::max<long long>(ox, c.left), ct = std::max<long long>(oy, c.top);
        long long cr = std::min<long long>(ox + w, c.right), cb = std::min<long long>(oy + h, c.bottom);
        if (cl >= cr || ct >= cb)
            continue;
        size_t n = static_cast<size_t>(cr - cl);
        for (long long y = ct; y < cb; ++y) {
            // srcRow starts at source column l, which belongs to ox; cl - ox skips the pixels the
            // clip cuts off on the left.
            const uint16_t* s = srcRow(y - oy) + (cl - ox);
            uint16_t* d = dst->surface->row(static_cast<int>(y)) + cl;
            switch (dwRop) {
            case ROP_SET: std::memcpy(d, s, n * 2); break;
            case ROP_AND:
                for (size_t i = 0; i < n; ++i)
                    d[i] &= s[i];
                break;
            case ROP_OR:
                for (size_t i = 0; i < n; ++i)
                    d[i] |= s[i];
                break;
            default:
                for (size_t i = 0; i < n; ++i)
                    d[i] ^= s[i];
                break;
            }
        }
    }
}
