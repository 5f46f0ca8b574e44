// "vhspinbox": count, active and proposed position in its record, the arrow
// image chosen by the control's height, and the text built from the format
// copied at creation.
#include "gui/kit-ext/CtrlSpinBox.h"

#include "gui/kit-ext/OwnControlImpl.h"
#include "gui/kit-ext/OwnControls.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

using namespace ownctrl;

namespace {

enum FocusPart { FOCUS_TEXT = 0, FOCUS_LEFT = 1, FOCUS_RIGHT = 2 };

struct VHSPINBOXDATA {
    char* format;
    const BITMAP* skin;
    RECT left;
    RECT text;
    RECT right;
    char shown[256];
    int focus;
    int count;
    int active;
    int selected;
};

// The class-wide arrow images: 4 columns x 2 rows of frames, row 0 the left
// arrow, row 1 the right one; column 0 normal, column 2 the focus part.
const BITMAP* vhspin_skin_20 = nullptr;
const BITMAP* vhspin_skin_25 = nullptr;
const BITMAP* vhspin_skin_30 = nullptr;

unsigned numberStyle(HWND hWnd)
{
    const DWORD style = GetWindowStyle(hWnd);
    for (unsigned bit : {VHSS_INDEXCOUNT, VHSS_COUNTINDEX, VHSS_INDEXONLY, VHSS_COUNTONLY})
        if (style & bit)
            return bit;
    return 0;
}

int numbersOf(unsigned style)
{
    return style == VHSS_INDEXONLY || style == VHSS_COUNTONLY ? 1 : 2;
}

// The caption when it is a format for the style's numbers, else the fallback.
char* formatCopy(HWND hWnd)
{
    const int numbers = numbersOf(numberStyle(hWnd));
    const char* caption = GetWindowCaption(hWnd);
    if (!quorctrl_isintformat(caption, numbers))
        caption = numbers == 1 ? "%d" : "%d of %d";
    return strdup(caption);
}

void buildText(HWND hWnd, VHSPINBOXDATA& d)
{
    const int n = hasStyle(hWnd, VHSS_ZEROBASED) ? d.active : d.active + 1;
    const char* f = d.format ? d.format : "";
    // Checked at creation: the format takes exactly these numbers.
    switch (numberStyle(hWnd)) {
    case VHSS_COUNTINDEX: std::snprintf(d.shown, sizeof d.shown, f, d.count, n); break;
    case VHSS_INDEXONLY: std::snprintf(d.shown, sizeof d.shown, f, n); break;
    case VHSS_COUNTONLY: std::snprintf(d.shown, sizeof d.shown, f, d.count); break;
    default: std::snprintf(d.shown, sizeof d.shown, f, n, d.count); break;
    }
}

const BITMAP* chooseSkin(int h, const BITMAP* kept)
{
    for (const BITMAP* skin : {vhspin_skin_30, vhspin_skin_25})
        if (skin && h >= static_cast<int>(skin->bmHeight))
            return skin;
    return vhspin_skin_20 ? vhspin_skin_20 : kept;
}

int clampInto(int v, int count)
{
    if (v > count - 1)
        v = count - 1;
    return v < 0 ? 0 : v;
}

void layout(HWND hWnd, VHSPINBOXDATA& d)
{
    const RECT rc = clientOf(hWnd);
    const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom, h = b - t;
    d.skin = chooseSkin(h, d.skin);
    if (!d.skin) {
        d.left = RECT{l, t, l, b};
        d.right = RECT{r, t, r, b};
        d.text = RECT{l + 1, t, r - 1, b};
    } else if (h < static_cast<int>(d.skin->bmHeight)) {
        const int w = (h * 1000) / 618;
        d.left = RECT{l, t, l + w, b};
        d.right = RECT{r - w, t, r, b};
        d.text = RECT{l + w + 1, t, r - w - 1, b};
    } else {
        const int m = (h - static_cast<int>(d.skin->bmHeight)) / 2, f = static_cast<int>(d.skin->bmWidth) / 4;
        d.left = RECT{l + m, t + m, l + m + f, b - m};
        d.right = RECT{r - f - m, t + m, r - m, b - m};
        d.text = RECT{d.left.right + m, t, d.right.left - m, b};
    }
    if (d.count < 1)
        d.count = 1;
    d.active = clampInto(d.active, d.count);
    d.selected = clampInto(d.selected, d.count);
    buildText(hWnd, d);
}

void paint(HWND hWnd, WPARAM wParam, const VHSPINBOXDATA& d)
{
    CPaintDc paintDc(hWnd, wParam);
    HDC dc = paintDc.dc();
    if (!dc)
        return;
    const gal_pixel fg = GetVCtrlFgColor(hWnd, 0);
    if (d.skin) {
        const int f = static_cast<int>(d.skin->bmWidth) / 4, g = static_cast<int>(d.skin->bmHeight) / 2;
        const int leftColumn = d.focus == FOCUS_LEFT ? 2 : 0, rightColumn = d.focus == FOCUS_RIGHT ? 2 : 0;
        FillBoxWithBitmapPart(dc, d.left.left, d.left.top, f, g, 0, 0, d.skin, f * leftColumn, 0);
        FillBoxWithBitmapPart(dc, d.right.left, d.right.top, f, g, 0, 0, d.skin, f * rightColumn, g);
    }
    if (d.shown[0]) {
        SetBkMode(dc, BM_TRANSPARENT);
        SetTextColor(dc, fg);
        RECT text = d.text;
        DrawTextEx2(dc, d.shown, -1, &text, 0, DT_CENTER | DT_VCENTER | DT_SINGLELINE, nullptr);
    }
}

void tap(HWND hWnd, VHSPINBOXDATA& d, int x, int y)
{
    bool hit = false;
    if (inside(d.left, x, y)) {
        d.focus = FOCUS_LEFT;
        d.selected = d.selected - 1 < 0 ? d.count - 1 : d.selected - 1;
        hit = true;
    }
    if (inside(d.right, x, y)) {
        d.focus = FOCUS_RIGHT;
        d.selected = d.selected + 1 >= d.count ? 0 : d.selected + 1;
        hit = true;
    }
    if (!hit)
        return;
    InvalidateRect(hWnd, nullptr, TRUE);
    postCommandToSelf(hWnd, VHSN_SELCHANGED);
}

void put(WPARAM wParam, int value)
{
    if (int* out = reinterpret_cast<int*>(wParam))
        *out = value;
}

int ownMessage(HWND hWnd, VHSPINBOXDATA& d, int message, WPARAM wParam)
{
    const int value = static_cast<int>(wParam);
    switch (message) {
    case VHSM_SETSIZE:
        if (value < 1)
            return -1;
        d.count = value;
        layout(hWnd, d);
        return 0;
    case VHSM_GETSIZE: put(wParam, d.count); return 0;
    case VHSM_GETACTIVE: put(wParam, d.active); return 0;
    case VHSM_SETACTIVE:
        if (value < 0 || value >= d.count)
            return -1;
        d.active = d.selected = value;
        layout(hWnd, d);
        return 0;
    case VHSM_GETSELECT: put(wParam, d.selected); return 0;
    default: return -1;
    }
}

}  // namespace

extern "C" {

int VHSpinBoxCtrlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    VHSPINBOXDATA* d = recordOf<VHSPINBOXDATA>(hWnd);
    switch (message) {
    case VHSM_GETSIZE:
    case VHSM_GETACTIVE:
    case VHSM_GETSELECT:
        put(wParam, message == VHSM_GETSIZE ? 0 : -1);
        return d ? ownMessage(hWnd, *d, message, wParam) : -1;
    case VHSM_SETSIZE:
    case VHSM_SETACTIVE: return d ? ownMessage(hWnd, *d, message, wParam) : -1;
    case VHSM_GETARROWS:
        if (!d)
            return -1;
        if (auto* left = reinterpret_cast<RECT*>(wParam))
            *left = d->left;
        if (auto* right = reinterpret_cast<RECT*>(lParam))
            *right = d->right;
        return 0;
    case MSG_ERASEBKGND:
        return quorctrl_erasebkgnd(hWnd, static_cast<HDC>(wParam), reinterpret_cast<const RECT*>(lParam));
    case MSG_ISFOCUSPARENT: return 1;
    case MSG_CREATE: {
        d = makeRecord<VHSPINBOXDATA>(hWnd);
        if (!d)
            return -1;
        d->format = formatCopy(hWnd);
        if (!d->format) {
            freeRecord<VHSPINBOXDATA>(hWnd);
            return -1;
        }
        const int count = static_cast<int>(GetWindowAdditionalData(hWnd));
        d->count = count < 1 ? 1 : count;
        break;
    }
    case MSG_DESTROY:
        if (d)
            std::free(d->format);
        freeRecord<VHSPINBOXDATA>(hWnd);
        break;
    case MSG_CSIZECHANGED:
        if (d)
            layout(hWnd, *d);
        break;
    case MSG_PAINT:
        if (d)
            paint(hWnd, wParam, *d);
        break;
    case MSG_SETFOCUS:
    case MSG_KILLFOCUS: InvalidateRect(hWnd, nullptr, TRUE); break;
    case MSG_KEYDOWN:
        if (d && wParam == SCANCODE_ENTER && d->focus != FOCUS_TEXT) {
            const RECT& a = d->focus == FOCUS_LEFT ? d->left : d->right;
            PostMessage(hWnd, MSG_LBUTTONDOWN, SCANCODE_ENTER,
                        pointWord((a.left + a.right) / 2, (a.top + a.bottom) / 2));
        }
        break;
    case MSG_LBUTTONDOWN:
        if (d)
            tap(hWnd, *d, pointX(lParam), pointY(lParam));
        break;
    case MSG_COMMAND: PostMessage(GetParent(hWnd), MSG_COMMAND, wParam, static_cast<LPARAM>(hWnd)); break;
    default: break;
    }
    return DefaultControlProc(hWnd, message, wParam, lParam);
}

BOOL RegisterVHSpinBoxControl(void)
{
    vhspin_skin_20 = GetStockBitmap("hspinbox_26x20", -1, -1);
    vhspin_skin_25 = GetStockBitmap("hspinbox_32x25", -1, -1);
    vhspin_skin_30 = GetStockBitmap("hspinbox_39x30", -1, -1);
    return quorctrl_register("vhspinbox", GetWindowElementColor(BKC_CONTROL_DEF), VHSpinBoxCtrlProc);
}

}  // extern "C"
