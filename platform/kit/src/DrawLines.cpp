// Pixels, lines, rectangles, boxes, dotted lines and 3-D frames.
#include "platform/kit/src/Dc.h"
#include "platform/kit/src/DrawPen.h"

#include <algorithm>

using namespace kit;

extern "C" void SetPixel(HDC hdc, int x, int y, gal_pixel pixel)
{
    if (CDcRec* dc = dcGet(hdc))
        dcSetPixel(*dc, x, y, pixel);
}

// An unknown context or an unreadable pixel gives 0, which a caller cannot tell from a pixel whose
// value is 0.
extern "C" gal_pixel GetPixel(HDC hdc, int x, int y)
{
    CDcRec* dc = dcGet(hdc);
    gal_pixel p = 0;
    if (dc && dcGetPixel(*dc, x, y, p))
        return p;
    return 0;
}

extern "C" void MoveTo(HDC hdc, int x, int y)
{
    if (CDcRec* dc = dcGet(hdc))
        dc->penPos = POINT{x, y};
}

extern "C" void LineTo(HDC hdc, int x, int y)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc)
        return;
    // Each call starts its dash pattern at step 0. The pen position moves only after the stroke,
    // so a following call starts on this line's last point.
    CPenStroke(*dc).line(dc->penPos.x, dc->penPos.y, x, y, 0);
    dc->penPos = POINT{x, y};
}

extern "C" void LineEx(HDC hdc, int x0, int y0, int x1, int y1)
{
    if (CDcRec* dc = dcGet(hdc))
        CPenStroke(*dc).line(x0, y0, x1, y1, 0);
}

namespace {

// Far beyond any surface, and far enough from the int limits that frame
// arithmetic cannot overflow.
int clampCoord(int v)
{
    return std::max(-(1 << 28), std::min(v, 1 << 28));
}

}  // namespace

extern "C" void Rectangle(HDC hdc, int x0, int y0, int x1, int y1)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc)
        return;
    x0 = clampCoord(x0);
    y0 = clampCoord(y0);
    x1 = clampCoord(x1);
    y1 = clampCoord(y1);
    if (x0 > x1)
        std::swap(x0, x1);
    if (y0 > y1)
        std::swap(y0, y1);
    CPenStroke pen(*dc);
    // A rectangle without width or height is stroked as one line, since going round it would cover
    // the same pixels twice.
    if (x0 == x1 || y0 == y1) {
        pen.line(x0, y0, x1, y1, 0);
        return;
    }
    // Horizontal sides reach over the vertical ones' width, so wide corners are
    // square; every corner pixel is drawn once, and dashes run round the outline.
    int lo = (dc->penWidth - 1) / 2, hi = dc->penWidth / 2;
    // Each side hands its next step to the following one. For (0, 0)-(4, 3) and a pen one pixel
    // wide, the top takes steps 0 to 4, the right side 5 and 6, the bottom 7 to 11 and the left
    // side 12 and 13. The vertical sides are left out when no row lies between top and bottom, as
    // they would otherwise run backwards over the corners.
    long long step = pen.line(x0 - lo, y0, x1 + hi, y0, 0);
    if (y1 - y0 > 1)
        step = pen.line(x1, y0 + 1, x1, y1 - 1, step);
    step = pen.line(x1 + hi, y1, x0 - lo, y1, step);
    if (y1 - y0 > 1)
        pen.line(x0, y1 - 1, x0, y0 + 1, step);
}

extern "C" void FillBox(HDC hdc, int x, int y, int w, int h)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc || w <= 0 || h <= 0)
        return;
    // The far edges are summed in 64 bits and capped before narrowing, so a huge width or height
    // cannot wrap to a negative edge.
    long long r = static_cast<long long>(x) + w, b = static_cast<long long>(y) + h;
    dcFillRect(*dc,
               RECT{x, y, static_cast<int>(std::min<long long>(r, 0x3FFFFFFF)),
                    static_cast<int>(std::min<long long>(b, 0x3FFFFFFF))},
               dc->brushColor);
}

extern "C" void DrawHVDotLine(HDC hdc, int x, int y, int w_h, BOOL H_V)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc || w_h <= 0 || dc->clip.empty())
        return;
    // Only the steps that can reach the clip are walked.
    long long start = H_V ? x : y;
    // The clip bound is in surface coordinates; taking off the origin puts it in the caller's,
    // where `start` is.
    long long lo = H_V ? dc->clipBound.left - dc->orgX : dc->clipBound.top - dc->orgY;
    long long hi = H_V ? dc->clipBound.right - dc->orgX : dc->clipBound.bottom - dc->orgY;
    long long first = std::max<long long>(0, lo - start);
    // Rounding up to an even offset keeps the dots in place whatever part is skipped. With a start
    // of 10 and a clip beginning at 15, the offset 5 becomes 6 and the first dot lands on 16.
    first += first & 1;
    long long last = std::min<long long>(w_h - 1, hi - 1 - start);
    for (long long i = first; i <= last; i += 2) {
        if (H_V)
            dcSetPixel(*dc, static_cast<int>(start + i), y, dc->penColor);
        else
            dcSetPixel(*dc, x, static_cast<int>(start + i), dc->penColor);
    }
}

namespace {

// Top and left edges in `tl`, bottom and right in `br`, (l, t)-(r, b) inclusive.
void frameRing(CDcRec& dc, int l, int t, int r, int b, gal_pixel tl, gal_pixel br)
{
    if (l > r || t > b)
        return;
    // The top edge stops short of `r` and the left edge short of `b`, so the top right and bottom
    // left corners take the `br` colour.
    dcFillSpan(dc, l, r, t, tl);
    dcFillRect(dc, RECT{l, t, l + 1, b}, tl);
    dcFillSpan(dc, l, r + 1, b, br);
    dcFillRect(dc, RECT{r, t, r + 1, b + 1}, br);
}

}  // namespace

extern "C" void Draw3DThickFrameEx(HDC hdc, HWND, int l, int t, int r, int b, DWORD flags, gal_pixel fillc)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc)
        return;
    l = clampCoord(l);
    t = clampCoord(t);
    r = clampCoord(r);
    b = clampCoord(b);
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    // Pressed exchanges the light and dark edges of both rings, which makes the box look sunk
    // instead of raised.
    bool sunken = (flags & DF_3DBOX_PRESSED) != 0;
    gal_pixel outerTL = sunken ? PIXEL_darkgray : PIXEL_lightwhite;
    gal_pixel outerBR = sunken ? PIXEL_lightwhite : PIXEL_darkgray;
    gal_pixel innerTL = sunken ? PIXEL_black : PIXEL_lightgray;
    gal_pixel innerBR = sunken ? PIXEL_lightgray : PIXEL_black;
    // The fill stays inside the two rings: for corners 0 and 9 the rings use pixels 0, 1, 8 and 9,
    // and the fill covers 2 to 7.
    if (flags & DF_3DBOX_FILL)
        dcFillRect(*dc, RECT{l + 2, t + 2, r - 1, b - 1}, fillc);
    frameRing(*dc, l, t, r, b, outerTL, outerBR);
    frameRing(*dc, l + 1, t + 1, r - 1, b - 1, innerTL, innerBR);
}
