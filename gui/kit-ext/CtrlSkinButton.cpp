// "vskinbutton": the tap logic, the three layouts and the caption's font
// fitting.
#include "gui/kit-ext/CtrlSkinButton.h"

#include "gui/kit-ext/OwnControlImpl.h"
#include "gui/kit-ext/OwnControls.h"
#include "gui/kit-ext/OwnFonts.h"

using namespace ownctrl;

namespace {

struct VSKINBUTTONDATA {
    BITMAP* icon;
    gal_pixel tab;
    int pressed;
};

// Angles in 1/64 degree, counter-clockwise from 3 o'clock.
constexpr int kTopRight = 0, kBottomLeft = 11520, kBottomRight = 17280, kQuarter = 5760;

void fire(HWND hWnd)
{
    postCommandToSelf(hWnd, 0);
}

void penDown(HWND hWnd, VSKINBUTTONDATA& d)
{
    if (actOnPress())
        fire(hWnd);
    d.pressed = 1;
    InvalidateRect(hWnd, nullptr, TRUE);
}

void penUp(HWND hWnd, VSKINBUTTONDATA& d)
{
    if (!actOnPress() && d.pressed)
        fire(hWnd);
    d.pressed = 0;
    InvalidateRect(hWnd, nullptr, TRUE);
}

// Boxes from x0/y0 to x1/y1, both exclusive.
void box(HDC dc, int x0, int y0, int x1, int y1)
{
    FillBox(dc, x0, y0, x1 - x0, y1 - y0);
}

void filledQuarter(HDC dc, int cx, int cy, int r, int start)
{
    FillArcEx(dc, cx - r, cy - r, 2 * r + 1, 2 * r + 1, start, kQuarter);
}

void arc(HDC dc, int cx, int cy, int r, int start)
{
    CircleArc(dc, cx, cy, r, start, kQuarter);
}

// The normal layout: light caption panel with rounded right corners, dark
// icon panel, coloured tab, outline, icon. Returns the caption rectangle.
RECT paintNormal(HDC dc, const RECT& rc, const VSKINBUTTONDATA& d, bool highlighted)
{
    const int L = rc.left, R = rc.right, d3 = d.pressed ? 3 : 0;
    const int T = rc.top + d3, B = rc.bottom + d3;
    SetBrushColor(dc, highlighted ? PIXEL_lightwhite : PIXEL_lightgray);
    box(dc, L + 69, T, R - 11, B - 4);
    filledQuarter(dc, R - 11, T + 10, 10, kTopRight);
    box(dc, R - 11, T + 10, R - 1, B - 14);
    filledQuarter(dc, R - 11, B - 14, 10, kBottomRight);
    SetBrushColor(dc, PIXEL_black);
    box(dc, L, T, L + 79, B - 14);
    filledQuarter(dc, L + 10, B - 14, 10, kBottomLeft);
    box(dc, L + 10, B - 14, L + 69, B - 4);
    filledQuarter(dc, L + 69, B - 14, 10, kBottomRight);
    SetBrushColor(dc, d.tab);
    box(dc, L, T, L + 79, T + 8);
    filledQuarter(dc, L + 4, T + 8, 5, kBottomLeft);
    box(dc, L + 4, T + 8, L + 74, T + 13);
    filledQuarter(dc, L + 74, T + 8, 5, kBottomRight);
    // Outline and the edges of tab and panel in the context's pen colour.
    LineEx(dc, L, T, R - 11, T);
    arc(dc, R - 11, T + 10, 10, kTopRight);
    LineEx(dc, R - 1, T + 10, R - 1, B - 14);
    arc(dc, R - 11, B - 14, 10, kBottomRight);
    LineEx(dc, R - 11, B - 4, L + 10, B - 4);
    arc(dc, L + 10, B - 14, 10, kBottomLeft);
    LineEx(dc, L, B - 14, L, T);
    LineEx(dc, L + 79, T, L + 79, T + 8);
    arc(dc, L + 74, T + 8, 5, kBottomRight);
    LineEx(dc, L + 74, T + 13, L + 4, T + 13);
    arc(dc, L + 4, T + 8, 5, kBottomLeft);
    LineEx(dc, L, T + 8, L, T);
    LineEx(dc, L + 79, T + 8, L + 79, B - 14);
    arc(dc, L + 69, B - 14, 10, kBottomRight);
    if (d.icon)
        FillBoxWithBitmap(dc, L + 12, T + 14, 55, 55, d.icon);
    return RECT{L + 85, T + 10, R - 10, B - 13};
}

// The small layouts: the client area filled, the icon left of (horizontal)
// or above (vertical) the caption.
RECT paintSmall(HDC dc, const RECT& rc, const VSKINBUTTONDATA& d, bool highlighted, bool horizontal)
{
    const int L = rc.left, T = rc.top, R = rc.right, B = rc.bottom, d2 = d.pressed ? 2 : 0;
    SetBrushColor(dc, highlighted ? PIXEL_lightwhite : PIXEL_lightgray);
    box(dc, L, T, R, B);
    if (horizontal) {
        if (d.icon)
            FillBoxWithBitmap(dc, L + 20, T + (B - T - 22) / 2 + d2, 20, 20, d.icon);
        return RECT{L + 40, T + d2, R - 10, B - 2 + d2};
    }
    if (d.icon)
        FillBoxWithBitmap(dc, L + (R - L - 32) / 2, T + d2, 32, 32, d.icon);
    return RECT{L, T + 32 + d2, R, B - 2 + d2};
}

bool within(const RECT& m, const RECT& c)
{
    return m.left >= c.left && m.right <= c.right && m.top >= c.top && m.bottom <= c.bottom;
}

// Draws the caption in the first candidate font it fits and makes that the
// window font when it is another one.
void paintCaption(HWND hWnd, HDC dc, const char* caption, const RECT& c)
{
    PLOGFONT candidates[4];
    int n = 0;
    candidates[n++] = GetWindowFont(hWnd);
    for (int i = 0; i < 3 && i < quorspec_fonts_number; ++i)
        if (quorspec_fonts[i])
            candidates[n++] = quorspec_fonts[i];
    UINT align = DT_LEFT;
    if (hasStyle(hWnd, VSKBS_CENTER))
        align = DT_CENTER;
    else if (hasStyle(hWnd, VSKBS_RIGHT))
        align = DT_RIGHT;
    const int savedMode = static_cast<int>(GetDCAttr(dc, DC_ATTR_BK_MODE));
    PLOGFONT savedFont = SelectFont(dc, candidates[0]);

    PLOGFONT chosen = nullptr;
    UINT format = DT_CHARBREAK | align;
    RECT m = c;
    auto fits = [&](PLOGFONT font, UINT f) {
        SelectFont(dc, font);
        m = c;
        format = f;
        DrawText(dc, caption, -1, &m, f | DT_CALCRECT);
        return within(m, c);
    };
    for (int i = 0; i < n && !chosen; ++i)
        if (fits(candidates[i], DT_SINGLELINE | align) || fits(candidates[i], DT_WORDBREAK | align))
            chosen = candidates[i];
    for (int i = 0; i < n && !chosen; ++i)
        if (fits(candidates[i], DT_CHARBREAK | align))
            chosen = candidates[i];

    SetBkMode(dc, BM_TRANSPARENT);
    if (chosen) {
        SelectFont(dc, chosen);
        const int half = ((c.bottom - c.top) - (m.bottom - m.top)) / 2;
        if (half >= 0) {
            m.top = c.top + half;
            m.bottom = c.bottom - half;
        }
    }
    RECT drawn{m.left > c.left ? m.left : c.left, m.top > c.top ? m.top : c.top, m.right < c.right ? m.right : c.right,
               m.bottom < c.bottom ? m.bottom : c.bottom};
    // A caption that fits is not clipped: a first letter's hook (the "J" of
    // "Jitter") may reach left of the rectangle, into the face's gap.
    DrawText(dc, caption, -1, &drawn, chosen ? format | DT_NOCLIP : format);
    if (chosen && chosen != candidates[0]) {
        InitVCtrlFont(hWnd, chosen);
        PostMessage(hWnd, MSG_SKINBTN_FONTCHANGED, 0, reinterpret_cast<LPARAM>(chosen));
    }
    SetBkMode(dc, savedMode);
    if (savedFont)
        SelectFont(dc, savedFont);
}

void paint(HWND hWnd, WPARAM wParam, const VSKINBUTTONDATA& d)
{
    CPaintDc paintDc(hWnd, wParam);
    HDC dc = paintDc.dc();
    if (!dc)
        return;
    SetTextColor(
        dc, GetWindowElementColorEx(hWnd, hasStyle(hWnd, WS_DISABLED) ? FGC_CONTROL_DISABLED : FGC_CONTROL_NORMAL));
    const bool highlighted = d.pressed || GetFocusChild(GetParent(hWnd)) == hWnd;
    const RECT rc = clientOf(hWnd);
    RECT caption;
    if (hasStyle(hWnd, VSKBS_HSAMPLE))
        caption = paintSmall(dc, rc, d, highlighted, true);
    else if (hasStyle(hWnd, VSKBS_VSAMPLE))
        caption = paintSmall(dc, rc, d, highlighted, false);
    else
        caption = paintNormal(dc, rc, d, highlighted);
    const char* text = GetWindowCaption(hWnd);
    if (text && *text)
        paintCaption(hWnd, dc, text, caption);
}

}  // namespace

extern "C" {

int VSkinButtonProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    VSKINBUTTONDATA* d = recordOf<VSKINBUTTONDATA>(hWnd);
    switch (message) {
    case MSG_CREATE: {
        d = makeRecord<VSKINBUTTONDATA>(hWnd);
        if (!d)
            return -1;
        if (auto* data = reinterpret_cast<const VSKINBUTTON_CREATEDATA*>(GetWindowAdditionalData(hWnd))) {
            d->tab = static_cast<gal_pixel>(data->tabColor);
            d->icon = data->icon;
        }
        break;
    }
    case MSG_DESTROY: freeRecord<VSKINBUTTONDATA>(hWnd); break;
    case MSG_LBUTTONDOWN:
        if (d)
            penDown(hWnd, *d);
        break;
    case MSG_LBUTTONUP:
        if (d)
            penUp(hWnd, *d);
        break;
    case MSG_KEYDOWN:
        if (d && wParam == SCANCODE_ENTER)
            penDown(hWnd, *d);
        break;
    case MSG_KEYUP:
        if (d && wParam == SCANCODE_ENTER)
            penUp(hWnd, *d);
        break;
    case MSG_SETFOCUS: InvalidateRect(hWnd, nullptr, TRUE); break;
    case MSG_KILLFOCUS:
        if (d)
            d->pressed = 0;
        InvalidateRect(hWnd, nullptr, TRUE);
        break;
    case MSG_ERASEBKGND:
        return quorctrl_erasebkgnd(hWnd, static_cast<HDC>(wParam), reinterpret_cast<const RECT*>(lParam));
    case MSG_PAINT:
        if (d)
            paint(hWnd, wParam, *d);
        return 0;
    case MSG_FONTCHANGING:
        // The font it already has is refused, so nothing repaints for it.
        if (reinterpret_cast<PLOGFONT>(lParam) == GetWindowFont(hWnd))
            return -12;
        return DefaultControlProc(hWnd, message, 0, lParam);
    default: break;
    }
    return DefaultControlProc(hWnd, message, wParam, lParam);
}

BOOL RegisterVSkinButton(void)
{
    return quorctrl_register("vskinbutton", GetWindowElementColor(BKC_CONTROL_DEF), VSkinButtonProc);
}

}  // extern "C"
