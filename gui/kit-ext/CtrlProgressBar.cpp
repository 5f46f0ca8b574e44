// "vprogressbar": range, position and step in its record; every change of the
// position or range repaints the whole bar.
#include "gui/kit-ext/CtrlProgressBar.h"

#include "gui/kit-ext/OwnControlImpl.h"
#include "gui/kit-ext/OwnControls.h"

#include <cstdint>
#include <cstdio>

using namespace ownctrl;

namespace {

struct VPROGRESSBARDATA {
    int32_t minimum;
    int32_t maximum;
    int32_t position;
    int32_t step;
};

int32_t word32(uintptr_t w)
{
    return static_cast<int32_t>(static_cast<uint32_t>(w));
}

void invalidate(HWND hWnd)
{
    InvalidateRect(hWnd, nullptr, TRUE);
}

// The new-position steps; v is wide, so position + change never wraps.
void moveTo(HWND hWnd, VPROGRESSBARDATA& d, int64_t v)
{
    if (d.maximum == d.minimum || v == d.position)
        return;
    const int32_t before = d.position;
    const bool notify = hasStyle(hWnd, PBS_NOTIFY);
    const int id = GetDlgCtrlID(hWnd);
    if (v >= d.maximum) {
        if (notify)
            NotifyParentEx(hWnd, id, PBN_REACHMAX, 0);
        v = d.maximum;
    }
    if (v <= d.minimum) {
        if (notify)
            NotifyParentEx(hWnd, id, PBN_REACHMIN, 0);
        v = d.minimum;
    }
    d.position = static_cast<int32_t>(v);
    if (d.position != before)
        invalidate(hWnd);
}

int setRange(HWND hWnd, VPROGRESSBARDATA& d, int32_t a, int32_t b)
{
    if (a == b)
        return PB_ERR;
    // Signed, so (-10, 10) is the range -10 to 10.
    d.minimum = a < b ? a : b;
    d.maximum = a < b ? b : a;
    if (d.position < d.minimum)
        d.position = d.minimum;
    if (d.position > d.maximum)
        d.position = d.maximum;
    const int64_t range = static_cast<int64_t>(d.maximum) - d.minimum;
    if (d.step > range)
        d.step = static_cast<int32_t>(range);
    invalidate(hWnd);
    return PB_OKAY;
}

// Floor of a / 2 for the text placement.
int halfDown(int a)
{
    return a >= 0 ? a / 2 : -((-a + 1) / 2);
}

void paintBlocks(HDC dc, bool vertical, int x, int y, int w, int h, int64_t done, int one, int rest)
{
    if (!vertical) {
        int bx = x + 1;
        for (int64_t i = 0; i < done; ++i) {
            if (bx + one > x + w)
                one = x + w - bx;
            FillBox(dc, bx, y + 1, one - 1, h - 2);
            bx += one;
            if (rest > 0) {
                ++bx;
                --rest;
            }
        }
        return;
    }
    int by = y + h - 1;
    for (int64_t i = 0; i < done; ++i) {
        if (by - one < y)
            one = by - y;
        FillBox(dc, x + 1, by - one, w - 2, one - 1);
        by -= one;
        if (rest > 0) {
            --by;
            --rest;
        }
    }
}

// One bar with the percentage over it: the part of the text on the bar in
// the highlight colours, the part beside it in the normal ones.
void paintContinuous(HWND hWnd, HDC dc, bool vertical, const RECT& rc, int x, int y, int w, int h, double d)
{
    if (vertical) {
        const int p = static_cast<int>(h * d);
        FillBox(dc, x + 1, rc.bottom - 2 - p, w - 2, p);
        return;
    }
    const int p = static_cast<int>(w * d);
    FillBox(dc, x, y + 1, p, h - 2);
    char text[8];
    std::snprintf(text, sizeof text, "%.0f%%", d * 100.0);
    SIZE size{0, 0};
    GetTextExtent(dc, text, -1, &size);
    const int tx = x + halfDown(w - size.cx), ty = y + halfDown(h - size.cy);
    SetBkMode(dc, BM_TRANSPARENT);
    const RECT onBar{rc.left, rc.top, x + p, rc.bottom};
    SelectClipRect(dc, &onBar);
    SetTextColor(dc, GetWindowElementColorEx(hWnd, FGC_HILIGHT_NORMAL));
    SetBkColor(dc, GetWindowElementColorEx(hWnd, BKC_HILIGHT_NORMAL));
    TextOutLen(dc, tx, ty, text, -1);
    const RECT beside{x + p, rc.top, rc.right, rc.bottom};
    SelectClipRect(dc, &beside);
    SetTextColor(dc, GetWindowElementColorEx(hWnd, FGC_CONTROL_NORMAL));
    SetBkColor(dc, GetWindowBkColor(hWnd));
    TextOutLen(dc, tx, ty, text, -1);
}

void paint(HWND hWnd, WPARAM wParam, const VPROGRESSBARDATA& d)
{
    CPaintDc paintDc(hWnd, wParam);
    HDC dc = paintDc.dc();
    if (!dc)
        return;
    const RECT rc = clientOf(hWnd);
    Draw3DThickFrameEx(dc, hWnd, rc.left, rc.top, rc.right - 1, rc.bottom - 1, DF_3DBOX_PRESSED, 0);
    if (d.maximum == d.minimum)
        return;
    const int64_t range = static_cast<int64_t>(d.maximum) - d.minimum;
    const int64_t s = range < 6 ? 1 : 5;
    const int x = rc.left + 2, y = rc.top + 2, w = (rc.right - rc.left) - 4, h = (rc.bottom - rc.top) - 4;
    const bool vertical = hasStyle(hWnd, PBS_VERTICAL);
    const int64_t parts = range / s;
    const int64_t done = (static_cast<int64_t>(d.position) - d.minimum) / s;
    const int64_t length = vertical ? h : w;
    const int one = static_cast<int>(length / parts), rest = static_cast<int>(length % parts);
    SetBrushColor(dc, GetVCtrlFgColor(hWnd, 0));
    if (one >= 4)
        paintBlocks(dc, vertical, x, y, w, h, done, one, rest);
    else
        paintContinuous(hWnd, dc, vertical, rc, x, y, w, h, static_cast<double>(done) / static_cast<double>(parts));
}

int ownMessage(HWND hWnd, VPROGRESSBARDATA& d, int message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case PBM_SETRANGE: return setRange(hWnd, d, word32(wParam), word32(lParam));
    case PBM_SETSTEP:
        if (word32(wParam) > static_cast<int64_t>(d.maximum) - d.minimum)
            return PB_ERR;
        d.step = word32(wParam);
        return PB_OKAY;
    case PBM_SETPOS: moveTo(hWnd, d, word32(wParam)); return PB_OKAY;
    case PBM_DELTAPOS:
        if (word32(wParam) != 0)
            moveTo(hWnd, d, static_cast<int64_t>(d.position) + word32(wParam));
        return PB_OKAY;
    case PBM_STEPIT:
        if (d.step != 0)
            moveTo(hWnd, d, static_cast<int64_t>(d.position) + d.step);
        return PB_OKAY;
    default: return PB_ERR;
    }
}

}  // namespace

extern "C" {

int VProgressBarCtrlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    VPROGRESSBARDATA* d = recordOf<VPROGRESSBARDATA>(hWnd);
    switch (message) {
    case MSG_CREATE:
        d = makeRecord<VPROGRESSBARDATA>(hWnd);
        if (!d) {
            std::fprintf(stderr, "Create progress bar control failure!\n");
            return -1;
        }
        d->maximum = 100;
        d->step = 10;
        break;
    case MSG_DESTROY: freeRecord<VPROGRESSBARDATA>(hWnd); break;
    case MSG_NCPAINT: return 0;
    case MSG_GETDLGCODE: return DLGC_STATIC;
    case MSG_GETTEXTLENGTH:
    case MSG_GETTEXT:
    case MSG_SETTEXT: return -1;
    case MSG_FONTCHANGED: invalidate(hWnd); break;
    case MSG_PAINT:
        if (d)
            paint(hWnd, wParam, *d);
        return 0;
    case PBM_SETRANGE:
    case PBM_SETSTEP:
    case PBM_SETPOS:
    case PBM_DELTAPOS:
    case PBM_STEPIT: return d ? ownMessage(hWnd, *d, message, wParam, lParam) : PB_ERR;
    default: break;
    }
    return DefaultControlProc(hWnd, message, wParam, lParam);
}

BOOL RegisterVProgressBarControl(void)
{
    return quorctrl_register("vprogressbar", GetWindowElementColor(BKC_CONTROL_DEF), VProgressBarCtrlProc);
}

}  // extern "C"
