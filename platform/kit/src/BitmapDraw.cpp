// Drawing bitmaps: stretched, and parts of a scaled image, with colour keys.
#include "platform/kit/src/Dc.h"

#include "kit/bitmap.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace kit;

namespace {

constexpr long long kMaxScaled = 1 << 20;

bool usable(const BITMAP* b)
{
    return b && b->bmBits && b->bmBytesPerPixel == 2 && b->bmWidth > 0 && b->bmHeight > 0 &&
           b->bmPitch >= b->bmWidth * 2;
}

// Box pixel (i, j) at (x + i, y + j) shows pixel (xo + i, yo + j) of the bitmap
// scaled (nearest neighbour) to bw x bh; what falls outside the scaled image
// is left alone.
void drawScaled(CDcRec& dc, int x, int y, int w, int h, long long bw, long long bh, const BITMAP& b, long long xo,
                long long yo)
{
    const long long W = b.bmWidth, H = b.bmHeight;
    const bool keyed = (b.bmType & BMP_TYPE_COLORKEY) != 0;
    const uint16_t key = static_cast<uint16_t>(b.bmColorKey);
    const long long boxL = static_cast<long long>(x) + dc.orgX;
    const long long boxT = static_cast<long long>(y) + dc.orgY;
    // The box part that shows the scaled image.
    long long l = std::max(boxL, boxL - xo), t = std::max(boxT, boxT - yo);
    long long r = std::min(boxL + w, boxL - xo + bw), bo = std::min(boxT + h, boxT - yo + bh);
    std::vector<int> cols;
    for (const RECT& c : dc.clip) {
        long long cl = std::max<long long>(l, c.left), ct = std::max<long long>(t, c.top);
        long long cr = std::min<long long>(r, c.right), cb = std::min<long long>(bo, c.bottom);
        if (cl >= cr || ct >= cb)
            continue;
        cols.resize(static_cast<size_t>(cr - cl));
        for (long long px = cl; px < cr; ++px) {
            long long u = xo + (px - boxL);
            cols[static_cast<size_t>(px - cl)] = static_cast<int>(u * W / bw);
        }
        bool identity = bw == W && !keyed;
        for (long long py = ct; py < cb; ++py) {
            long long v = yo + (py - boxT);
            const auto* src = reinterpret_cast<const uint16_t*>(b.bmBits + static_cast<size_t>(v * H / bh) * b.bmPitch);
            uint16_t* dst = dc.surface->row(static_cast<int>(py)) + cl;
            if (identity) {
                std::memcpy(dst, src + cols[0], cols.size() * 2);
                continue;
            }
            for (size_t i = 0; i < cols.size(); ++i) {
                uint16_t p = src[cols[i]];
                if (keyed && p == key)
                    continue;
                dst[i] = p;
            }
        }
    }
}

}  // namespace

extern "C" BOOL FillBoxWithBitmap(HDC hdc, int x, int y, int w, int h, const BITMAP* pBitmap)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc || !usable(pBitmap) || w < 0 || h < 0)
        return FALSE;
    if (w == 0)
        w = static_cast<int>(pBitmap->bmWidth);
    if (h == 0)
        h = static_cast<int>(pBitmap->bmHeight);
    if (w > kMaxScaled || h > kMaxScaled)
        return FALSE;
    drawScaled(*dc, x, y, w, h, w, h, *pBitmap, 0, 0);
    return TRUE;
}

extern "C" BOOL FillBoxWithBitmapPart(HDC hdc, int x, int y, int w, int h, int bw, int bh, const BITMAP* pBitmap,
                                      int xo, int yo)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc || !usable(pBitmap) || w <= 0 || h <= 0 || bw < 0 || bh < 0)
        return FALSE;
    if (bw == 0)
        bw = static_cast<int>(pBitmap->bmWidth);
    if (bh == 0)
        bh = static_cast<int>(pBitmap->bmHeight);
    if (bw > kMaxScaled || bh > kMaxScaled)
        return FALSE;
    drawScaled(*dc, x, y, w, h, bw, bh, *pBitmap, xo, yo);
    return TRUE;
}
