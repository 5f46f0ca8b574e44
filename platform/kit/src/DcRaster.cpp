// Raster entries: pixels, spans, rectangles and glyph masks, clipped to the
// context's clip.
#include "platform/kit/src/Dc.h"

#include "platform/kit/src/Rect.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace kit {

namespace {

// DC coordinate -> surface coordinate, kept inside int.
inline long long sx(const CDcRec& dc, int x)
{
    // The sum stays in 64 bits until it has passed a clip or surface test; only then do callers
    // narrow it to int.
    return static_cast<long long>(x) + dc.orgX;
}
inline long long sy(const CDcRec& dc, int y)
{
    return static_cast<long long>(y) + dc.orgY;
}

inline bool inRect(const RECT& r, long long x, long long y)
{
    // Right and bottom edges are outside: a rectangle from 0 to 10 holds 9 but not 10.
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Mixes each channel at its own 5 or 6 bit depth; adding 127 rounds to the nearest step. White
// over black with a = 128 gives red (31 * 128 + 127) / 255 = 16, green 32 and blue 16, packed as
// 0x8410.
inline uint16_t blend(uint16_t dst, uint16_t src, unsigned a)
{
    unsigned dr = dst >> 11, dg = (dst >> 5) & 0x3F, db = dst & 0x1F;
    unsigned sr = src >> 11, sg = (src >> 5) & 0x3F, sb = src & 0x1F;
    unsigned r = (sr * a + dr * (255 - a) + 127) / 255;
    unsigned g = (sg * a + dg * (255 - a) + 127) / 255;
    unsigned b = (sb * a + db * (255 - a) + 127) / 255;
    return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

}  // namespace

bool dcInClip(const CDcRec& dc, int x, int y)
{
    long long px = sx(dc, x), py = sy(dc, y);
    // A cheap rejection first. Passing it is not enough, since the bound can also cover gaps
    // between the clip's rectangles.
    if (!inRect(dc.clipBound, px, py))
        return false;
    for (const RECT& r : dc.clip)
        if (inRect(r, px, py))
            return true;
    return false;
}

void dcSetPixel(CDcRec& dc, int x, int y, gal_pixel pixel)
{
    if (!dcInClip(dc, x, y))
        return;
    // Indexing without a further check relies on the clip lying within base, which is cut to the
    // surface when the context is placed.
    dc.surface->row(static_cast<int>(sy(dc, y)))[sx(dc, x)] = static_cast<uint16_t>(pixel);
}

bool dcGetPixel(CDcRec& dc, int x, int y, gal_pixel& pixel)
{
    // Reading is held to the context's area, not its clip, so pixels outside the clip can still be
    // read.
    if (x < 0 || y < 0 || x >= dc.width || y >= dc.height)
        return false;
    long long px = sx(dc, x), py = sy(dc, y);
    // The area may reach past the surface, as with a window partly off the screen: with orgX =
    // -20, x = 5 falls on surface column -15 and is refused.
    if (px < 0 || py < 0 || px >= dc.surface->width || py >= dc.surface->height)
        return false;
    pixel = dc.surface->row(static_cast<int>(py))[px];
    return true;
}

void dcFillSpan(CDcRec& dc, int x0, int x1, int y, gal_pixel pixel)
{
    if (x1 <= x0)
        return;
    long long py = sy(dc, y);
    if (py < dc.clipBound.top || py >= dc.clipBound.bottom)
        return;
    long long a = sx(dc, x0), b = sx(dc, x1);
    uint16_t* row = nullptr;
    for (const RECT& r : dc.clip) {
        if (py < r.top || py >= r.bottom)
            continue;
        long long l = std::max<long long>(a, r.left), rt = std::min<long long>(b, r.right);
        if (l >= rt)
            continue;
        // The row address is worked out once, at the first rectangle the span really meets, and
        // shared by the others on that row.
        if (!row)
            row = dc.surface->row(static_cast<int>(py));
        std::fill(row + l, row + rt, static_cast<uint16_t>(pixel));
    }
}

void dcFillRect(CDcRec& dc, const RECT& rc, gal_pixel pixel)
{
    if (rectEmpty(rc))
        return;
    long long l = sx(dc, rc.left), t = sy(dc, rc.top), r = sx(dc, rc.right), b = sy(dc, rc.bottom);
    for (const RECT& c : dc.clip) {
        long long cl = std::max<long long>(l, c.left), ct = std::max<long long>(t, c.top);
        long long cr = std::min<long long>(r, c.right), cb = std::min<long long>(b, c.bottom);
        if (cl >= cr || ct >= cb)
            continue;
        // The first row is filled, the others copied from it: a copy runs at
        // memory speed where a 16-bit fill does not.
        uint16_t* first = dc.surface->row(static_cast<int>(ct)) + cl;
        size_t n = static_cast<size_t>(cr - cl);
        std::fill(first, first + n, static_cast<uint16_t>(pixel));
        // Starts below the row just filled; n counts pixels of two bytes each, hence n * 2.
        for (long long y = ct + 1; y < cb; ++y)
            std::memcpy(dc.surface->row(static_cast<int>(y)) + cl, first, n * 2);
    }
}

namespace {

// Calls f(surfaceRow, surfaceX, maskX, maskY) for every mask cell that lies in
// the clip.
template <class F>
void forMaskCells(CDcRec& dc, int x, int y, int w, int h, F f)
{
    if (w <= 0 || h <= 0)
        return;
    // The mask's unclipped corner stays the reference for mask coordinates, so a cut mask still
    // shows the right cells: with its left edge at -3 and the clip starting at 0, the first cell
    // drawn is column 3.
    long long l = sx(dc, x), t = sy(dc, y);
    long long r = l + w, b = t + h;
    for (const RECT& c : dc.clip) {
        long long cl = std::max<long long>(l, c.left), ct = std::max<long long>(t, c.top);
        long long cr = std::min<long long>(r, c.right), cb = std::min<long long>(b, c.bottom);
        if (cl >= cr || ct >= cb)
            continue;
        for (long long py = ct; py < cb; ++py) {
            uint16_t* row = dc.surface->row(static_cast<int>(py));
            for (long long px = cl; px < cr; ++px)
                f(row, px, static_cast<int>(px - l), static_cast<int>(py - t));
        }
    }
}

}  // namespace

void dcDrawMonoMask(CDcRec& dc, int x, int y, int w, int h, const uint8_t* bits, int pitch, gal_pixel pixel)
{
    if (!bits)
        return;
    forMaskCells(dc, x, y, w, h, [&](uint16_t* row, long long px, int mx, int my) {
        // Column 10 is read from byte 1 with bit 0x20. Clear bits leave the surface as it is, so a
        // background has to be drawn separately.
        if (bits[my * pitch + (mx >> 3)] & (0x80 >> (mx & 7)))
            row[px] = static_cast<uint16_t>(pixel);
    });
}

void dcBlendMask(CDcRec& dc, int x, int y, int w, int h, const uint8_t* alpha, int pitch, gal_pixel pixel)
{
    if (!alpha)
        return;
    // The blend reads the pixel it writes, so the clip's rectangles must stay disjoint: a pixel in
    // two of them would be blended twice and come out too strong.
    forMaskCells(dc, x, y, w, h, [&](uint16_t* row, long long px, int mx, int my) {
        unsigned a = alpha[my * pitch + mx];
        if (a == 0)
            return;
        // Full coverage skips the blend, which would give the same pixel at more cost.
        row[px] = a == 255 ? static_cast<uint16_t>(pixel) : blend(row[px], static_cast<uint16_t>(pixel), a);
    });
}

}  // namespace kit
