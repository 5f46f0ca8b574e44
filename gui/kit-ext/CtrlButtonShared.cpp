#include "gui/kit-ext/CtrlButtonShared.h"

#include "gui/kit-ext/CtrlButtons.h"
#include "gui/kit-ext/OwnControlImpl.h"
#include "gui/kit-ext/OwnControls.h"

#include <initializer_list>

namespace ownctrl {

UINT buttonAlignment(HWND hWnd, UINT horizontalDefault)
{
    UINT format = horizontalDefault;
    if (hasStyle(hWnd, VBTNS_LEFT))
        format = DT_LEFT;
    else if (hasStyle(hWnd, VBTNS_CENTER))
        format = DT_CENTER;
    else if (hasStyle(hWnd, VBTNS_RIGHT))
        format = DT_RIGHT;
    if (hasStyle(hWnd, VBTNS_TOP))
        format |= DT_TOP;
    else if (!hasStyle(hWnd, VBTNS_VCENTER) && hasStyle(hWnd, VBTNS_BOTTOM))
        format |= DT_BOTTOM;
    else
        format |= DT_VCENTER;
    return format;
}

namespace {

struct VMARKBOXDATA {
    int checked;
    int pressed;
    RECT mark;            // as last drawn; zero until then
    RECT caption;         // the measured caption widened by 3; zero without one
    const BITMAP* image;  // the state strip; null: no mark
};

// Pen-down or pen-up at the signed point of lParam: only on the mark or the
// caption, never while disabled.
void pen(HWND hWnd, VMARKBOXDATA& d, bool down, LPARAM lParam)
{
    if (hasStyle(hWnd, WS_DISABLED))
        return;
    const int x = pointX(lParam), y = pointY(lParam);
    if (!inside(d.mark, x, y) && !inside(d.caption, x, y))
        return;
    if (down ? actOnPress() : !actOnPress() && d.pressed)
        postCommandToSelf(hWnd, BN_CLICKED);
    d.pressed = down ? 1 : 0;
}

// Enter works as the pen at the mark's centre, through the queue.
void enterKey(HWND hWnd, const VMARKBOXDATA& d, bool down)
{
    PostMessage(hWnd, down ? MSG_LBUTTONDOWN : MSG_LBUTTONUP, 0,
                pointWord((d.mark.left + d.mark.right) / 2, (d.mark.top + d.mark.bottom) / 2));
}

// Black dotted lines two pixels thick, 2 pixels inside the rectangle.
void focusFrame(HDC dc, const RECT& c)
{
    const int w = c.right - c.left, h = c.bottom - c.top;
    SetPenColor(dc, PIXEL_black);
    for (int y : {c.top + 2, c.top + 3, c.bottom - 2, c.bottom - 3})
        DrawHVDotLine(dc, c.left + 2, y, w - 4, TRUE);
    for (int x : {c.left + 2, c.left + 3, c.right - 2, c.right - 3})
        DrawHVDotLine(dc, x, c.top + 2, h - 4, FALSE);
}

// The mark and the caption, with the focus frame around the caption while
// the box is active through all its parents.
void paint(HWND hWnd, HDC dc, VMARKBOXDATA& d, const SMarkBoxClass& cls)
{
    d.mark = RECT{0, 0, 0, 0};
    d.caption = RECT{0, 0, 0, 0};
    RECT area = clientOf(hWnd);
    if (cls.ownBackground) {
        SetBrushColor(dc, GetVCtrlBkColor(hWnd, 0));
        FillBox(dc, area.left, area.top, area.right - area.left, area.bottom - area.top);
    }
    if (d.image) {
        const int cw = static_cast<int>(d.image->bmWidth) / 4, ch = static_cast<int>(d.image->bmHeight) / 2;
        const int h = area.bottom - area.top;
        int markW = cw, markH = ch;
        if (h > ch) {
            const int pad = (h - ch) / 2;
            markW = cw + 2 * pad;
            markH = h;
        }
        int column = 0;
        if (hasStyle(hWnd, WS_DISABLED))
            column = 3;
        else if (d.pressed)
            column = 1;
        else if (VCtrlIsActive(hWnd, 0))
            column = 2;
        const int left = (markW - cw) / 2, top = (markH - ch) / 2;
        d.mark = RECT{left, top, left + cw, top + ch};
        FillBoxWithBitmapPart(dc, left, top, cw, ch, 0, 0, d.image, cw * column, ch * (d.checked ? 1 : 0));
        area.left += markW;
    }
    const char* caption = GetWindowCaption(hWnd);
    if (!caption || !*caption)
        return;
    const UINT format = DT_SINGLELINE | buttonAlignment(hWnd, DT_LEFT);
    SetBkMode(dc, BM_TRANSPARENT);
    SetTextColor(dc, GetVCtrlFgColor(hWnd, 0));
    RECT drawn = area;
    DrawText(dc, caption, -1, &drawn, format);
    RECT measured = area;
    DrawText(dc, caption, -1, &measured, format | DT_CALCRECT);
    d.caption = RECT{measured.left - 3, measured.top - 3, measured.right + 3, measured.bottom + 3};
    if (VCtrlIsActive(hWnd, 1) && d.caption.right > d.caption.left && d.caption.bottom > d.caption.top)
        focusFrame(dc, d.caption);
}

}  // namespace

int markBoxProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam, const SMarkBoxClass& cls)
{
    VMARKBOXDATA* d = recordOf<VMARKBOXDATA>(hWnd);
    switch (message) {
    case MSG_CREATE: {
        d = makeRecord<VMARKBOXDATA>(hWnd);
        if (!d)
            return -1;
        auto* data = reinterpret_cast<const VBUTTON_CREATEDATA*>(GetWindowAdditionalData(hWnd));
        d->image = cls.imageFromCreation && data && data->image ? data->image : cls.stockImage;
        break;
    }
    case MSG_DESTROY: freeRecord<VMARKBOXDATA>(hWnd); break;
    case MSG_LBUTTONDOWN:
    case MSG_LBUTTONUP:
        if (d)
            pen(hWnd, *d, message == MSG_LBUTTONDOWN, lParam);
        break;
    case MSG_KEYDOWN:
    case MSG_KEYUP:
        if (d && wParam == SCANCODE_ENTER)
            enterKey(hWnd, *d, message == MSG_KEYDOWN);
        break;
    case MSG_SETFOCUS: InvalidateRect(hWnd, nullptr, TRUE); break;
    case MSG_KILLFOCUS:
        if (d && cls.focusLossEndsPress)
            d->pressed = 0;
        InvalidateRect(hWnd, nullptr, TRUE);
        break;
    case MSG_COMMAND: PostMessage(GetParent(hWnd), MSG_COMMAND, wParam, lParam); break;
    case MSG_ERASEBKGND:
        return quorctrl_erasebkgnd(hWnd, static_cast<HDC>(wParam), reinterpret_cast<const RECT*>(lParam));
    case MSG_PAINT:
        if (d) {
            CPaintDc dc(hWnd, wParam);
            if (dc.dc())
                paint(hWnd, dc.dc(), *d, cls);
        }
        break;
    case VBTNM_CLICK:
        // Only queued: the pen messages come with the next dispatch.
        if (d) {
            enterKey(hWnd, *d, true);
            enterKey(hWnd, *d, false);
        }
        return 0;
    case VBTNM_GETCHECKED:
        if (int* out = reinterpret_cast<int*>(lParam); d && out)
            *out = d->checked;
        return 0;
    case VBTNM_SETCHECKED:
        if (d)
            d->checked = lParam != 0 ? 1 : 0;
        return 0;
    default: break;
    }
    return DefaultControlProc(hWnd, message, wParam, lParam);
}

}  // namespace ownctrl
