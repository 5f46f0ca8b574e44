// "vbasebutton": the push button with a face strip or a drawn gradient face.
#include "gui/kit-ext/Binding.h"
#include "gui/kit-ext/CtrlButtonShared.h"
#include "gui/kit-ext/CtrlButtons.h"
#include "gui/kit-ext/OwnControlImpl.h"
#include "gui/kit-ext/OwnControls.h"

#include <cstdint>

using namespace ownctrl;

namespace {

struct VBASEBUTTONDATA {
    BITMAP* image;
    int pushed;
    int pressed;
};

void repaint(HWND hWnd)
{
    if (hasStyle(hWnd, VBTNS_SYNCPAINT))
        InvalidateQOCtrlRectSync(hWnd, nullptr, 1);
    else
        InvalidateRect(hWnd, nullptr, TRUE);
}

void press(HWND hWnd, VBASEBUTTONDATA& d, bool down)
{
    if (hasStyle(hWnd, WS_DISABLED))
        return;
    if (down ? actOnPress() : !actOnPress() && d.pressed)
        postCommandToSelf(hWnd, BN_CLICKED);
    d.pressed = down ? 1 : 0;
    if (!hasStyle(hWnd, VBTNS_LATCHED))
        d.pushed = d.pressed;
    repaint(hWnd);
}

// Enter works as the pen at the centre, at once.
void enterKey(HWND hWnd, bool down)
{
    const RECT rc = clientOf(hWnd);
    SendMessage(hWnd, down ? MSG_LBUTTONDOWN : MSG_LBUTTONUP, 0,
                pointWord((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
}

// A colour channel in 16.16 fixed point.
struct CFixedColour {
    int32_t c[3];
    int32_t step[3];
    CFixedColour(const int from[3], const int to[3], int span)
    {
        for (int i = 0; i < 3; ++i) {
            c[i] = from[i] * 65536;
            const int64_t delta = static_cast<int64_t>(to[i] - from[i]) * 65536;
            // Rounded to nearest.
            step[i] = span ? static_cast<int32_t>((delta + (delta >= 0 ? span / 2 : -(span / 2))) / span) : 0;
        }
    }
    void advance()
    {
        for (int i = 0; i < 3; ++i)
            c[i] += step[i];
    }
    gal_pixel pixel(HDC dc) const
    {
        return RGB2Pixel(dc, static_cast<BYTE>(c[0] >> 16), static_cast<BYTE>(c[1] >> 16),
                         static_cast<BYTE>(c[2] >> 16));
    }
};

void hline(HDC dc, const CFixedColour& colour, int x0, int x1, int y)
{
    SetPenColor(dc, colour.pixel(dc));
    LineEx(dc, x0, y, x1, y);
}

// The gradient face: from the centre row outwards to both edges, with the
// corners cut, and a black octagon around it.
void drawEffect(HDC dc, const RECT& rc, bool pushedLook)
{
    const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    static const int normalCentre[3] = {255, 255, 255}, normalEdge[3] = {85, 85, 85};
    static const int pushedCentre[3] = {152, 180, 255}, pushedEdge[3] = {221, 221, 221};
    const int* c0 = pushedLook ? pushedCentre : normalCentre;
    const int* c1 = pushedLook ? pushedEdge : normalEdge;
    const int span = pushedLook ? b / 2 : b - t;
    CFixedColour up(c0, c1, span);
    for (int y = b / 2; y >= t + 2; --y) {
        hline(dc, up, l, r, y);
        up.advance();
    }
    hline(dc, up, l + 1, r - 2, t + 1);
    up.advance();
    hline(dc, up, l + 2, r - 3, t);
    CFixedColour down(c0, c1, span);
    for (int y = b / 2 + 1; y < b - 2; ++y) {
        hline(dc, down, l, r, y);
        down.advance();
    }
    hline(dc, down, l + 1, r - 2, b - 2);
    down.advance();
    hline(dc, down, l + 2, r - 3, b - 1);
    SetPenColor(dc, PIXEL_black);
    const POINT octagon[] = {{l + 2, t},     {r - 3, t}, {r - 1, t + 2}, {r - 1, b - 3}, {r - 3, b - 1},
                             {l + 2, b - 1}, {l, b - 3}, {l, t + 2},     {l + 2, t}};
    MoveTo(dc, octagon[0].x, octagon[0].y);
    for (const POINT& p : octagon)
        LineTo(dc, p.x, p.y);
}

void paint(HWND hWnd, WPARAM wParam, const VBASEBUTTONDATA& d)
{
    CPaintDc paintDc(hWnd, wParam);
    HDC dc = paintDc.dc();
    if (!dc)
        return;
    RECT rc = clientOf(hWnd);
    const bool disabled = hasStyle(hWnd, WS_DISABLED), active = VCtrlIsActive(hWnd, 0) != 0;
    if (d.image) {
        const bool three = hasStyle(hWnd, VBTNS_3STATEIMAGE);
        const int cells = three ? 3 : 4;
        const int cw = static_cast<int>(d.image->bmWidth) / cells, ch = static_cast<int>(d.image->bmHeight);
        int column = 0;
        if (disabled)
            column = three ? -1 : 3;
        else if (!d.pushed)
            column = active ? 2 : 0;
        else if (hasStyle(hWnd, VBTNS_LATCHED))
            column = active ? 2 : 1;
        else
            column = 1;
        if (column >= 0)
            FillBoxWithBitmapPart(dc, 0, 0, cw, ch, 0, 0, d.image, cw * column, 0);
    } else {
        drawEffect(dc, rc, d.pushed && !disabled);
        if (active) {
            static const unsigned char dashes[] = {1, 1};
            SetPenType(dc, PT_ON_OFF_DASH);
            SetPenDashes(dc, 0, dashes, 2);
            SetPenWidth(dc, 1);
            Rectangle(dc, rc.left + 5, rc.top + 5, rc.right - 1 - 5, rc.bottom - 1 - 5);
            SetPenType(dc, PT_SOLID);
        }
    }
    const char* caption = GetWindowCaption(hWnd);
    if (!caption || !*caption)
        return;
    SetBkMode(dc, BM_TRANSPARENT);
    SetTextColor(dc, d.image ? GetVCtrlFgColor(hWnd, 0) : PIXEL_black);
    DrawText(dc, caption, -1, &rc, DT_SINGLELINE | buttonAlignment(hWnd, DT_CENTER));
}

int ownMessage(HWND hWnd, VBASEBUTTONDATA& d, int message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case VBTNM_GETPUSHED:
        if (int* out = reinterpret_cast<int*>(lParam))
            *out = d.pushed;
        return 0;
    case VBTNM_SETPUSHED: d.pushed = lParam != 0 ? 1 : 0; return 0;
    case VBTNM_CLICK:
        enterKey(hWnd, true);
        enterKey(hWnd, false);
        return 0;
    case VBTNM_GETIMAGE:
        if (auto* out = reinterpret_cast<BITMAP**>(wParam))
            *out = d.image;
        return 0;
    case VBTNM_SETIMAGE: d.image = reinterpret_cast<BITMAP*>(wParam); return 0;
    default: return 0;
    }
}

}  // namespace

extern "C" {

int VBaseButtonControlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    VBASEBUTTONDATA* d = recordOf<VBASEBUTTONDATA>(hWnd);
    switch (message) {
    case MSG_CREATE:
        d = makeRecord<VBASEBUTTONDATA>(hWnd);
        if (!d)
            return -1;
        if (auto* data = reinterpret_cast<const VBUTTON_CREATEDATA*>(GetWindowAdditionalData(hWnd)))
            d->image = data->image;
        break;
    case MSG_DESTROY: freeRecord<VBASEBUTTONDATA>(hWnd); break;
    case MSG_CPLUSPLUS_ATTACH: quorctrl_preinit(hWnd); break;
    case MSG_LBUTTONDOWN:
    case MSG_LBUTTONUP:
        if (d)
            press(hWnd, *d, message == MSG_LBUTTONDOWN);
        break;
    case MSG_KEYDOWN:
    case MSG_KEYUP:
        if (wParam == SCANCODE_ENTER)
            enterKey(hWnd, message == MSG_KEYDOWN);
        break;
    case MSG_SETFOCUS: repaint(hWnd); break;
    case MSG_KILLFOCUS:
        if (d) {
            if (!hasStyle(hWnd, VBTNS_LATCHED))
                d->pushed = 0;
            d->pressed = 0;
        }
        repaint(hWnd);
        break;
    case MSG_COMMAND: PostMessage(GetParent(hWnd), MSG_COMMAND, wParam, lParam); break;
    case MSG_ERASEBKGND:
        return quorctrl_erasebkgnd(hWnd, static_cast<HDC>(wParam), reinterpret_cast<const RECT*>(lParam));
    case MSG_PAINT:
        if (d)
            paint(hWnd, wParam, *d);
        break;
    case VBTNM_GETPUSHED:
    case VBTNM_SETPUSHED:
    case VBTNM_CLICK:
    case VBTNM_GETIMAGE:
    case VBTNM_SETIMAGE: return d ? ownMessage(hWnd, *d, message, wParam, lParam) : 0;
    default: break;
    }
    return DefaultControlProc(hWnd, message, wParam, lParam);
}

BOOL RegisterVBaseButtonControl(void)
{
    return quorctrl_register("vbasebutton", GetWindowElementColor(BKC_CONTROL_DEF), VBaseButtonControlProc);
}

}  // extern "C"
