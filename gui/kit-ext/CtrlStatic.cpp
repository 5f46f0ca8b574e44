// "quorstatic1": the label's paint, its click and its image messages.
#include "gui/kit-ext/CtrlStatic.h"

#include "gui/kit-ext/OwnControlImpl.h"
#include "gui/kit-ext/OwnControls.h"

using namespace ownctrl;

namespace {

// Draws a label and turns a tap or Enter into a command for its parent. The control's record holds
// just the background image, a borrowed pointer that destruction leaves alone. Enter is turned
// into a pen press, the press into a command posted to the label itself, and that command is
// posted on to the parent.
struct VSTATIC1DATA {
    BITMAP* image;
};

UINT textFormat(HWND hWnd)
{
    UINT format = DT_LEFT;
    // The tests give a precedence: with QSS_CENTER and QSS_RIGHT both set the text is centred, and
    // with no horizontal bit it stays left.
    if (!hasStyle(hWnd, QSS_LEFT) && hasStyle(hWnd, QSS_CENTER))
        format = DT_CENTER;
    else if (!hasStyle(hWnd, QSS_LEFT | QSS_CENTER) && hasStyle(hWnd, QSS_RIGHT))
        format = DT_RIGHT;
    if (hasStyle(hWnd, QSS_TOP))
        format |= DT_TOP;
    else if (!hasStyle(hWnd, QSS_VCENTER) && hasStyle(hWnd, QSS_BOTTOM))
        format |= DT_BOTTOM;
    else
        format |= DT_VCENTER;
    format |= hasStyle(hWnd, QSS_WORDWRAP) ? DT_WORDBREAK | DT_EXPANDTABS : DT_SINGLELINE;
    return format;
}

void paint(HWND hWnd, WPARAM wParam, const VSTATIC1DATA& d)
{
    CPaintDc paintDc(hWnd, wParam);
    HDC dc = paintDc.dc();
    if (!dc)
        return;
    paintBackground(hWnd, dc, d.image);
    const RECT client = clientOf(hWnd);
    const char* caption = GetWindowCaption(hWnd);
    if (!caption || !*caption)
        return;
    const gal_pixel fg = GetVCtrlFgColor(hWnd, 0);
    SetBkMode(dc, BM_TRANSPARENT);
    SetTextColor(dc, fg);
    const UINT format = textFormat(hWnd);
    const int indent = hasStyle(hWnd, QSS_WORDWRAP) ? 4 : 0;
    RECT rc = client;
    if (format & DT_VCENTER) {
        // Measured with the same format, so wrapped text is centred too; a
        // text higher than the label starts at its top.
        RECT measured = client;
        const int height = DrawTextEx2(dc, caption, -1, &measured, indent, format | DT_CALCRECT, nullptr);
        // A client 40 high with text 16 high gives an offset of 12, so the text is drawn between
        // 12 and 28.
        const int offset = (client.bottom - client.top - height) / 2;
        if (offset > 0) {
            rc.top += offset;
            rc.bottom -= offset;
        }
    }
    DTFIRSTLINE first{0, 0, 0, 0, 0};
    DrawTextEx2(dc, caption, -1, &rc, indent, format, &first);
    if (hasStyle(hWnd, QSS_UNDERLINE)) {
        // The first line's top plus the font's ascent is its baseline. The position comes from the
        // drawing call, so the underline follows the alignment.
        const int y = first.starty + GetWindowFont(hWnd)->ascent;
        SetPenColor(dc, fg);
        LineEx(dc, first.startx, y, first.startx + first.width, y);
    }
}

}  // namespace

extern "C" {

int VStatic1ControlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    VSTATIC1DATA* d = recordOf<VSTATIC1DATA>(hWnd);
    // Tried before the switch, with null while there is no record.
    if (imageMessage(message, wParam, d ? &d->image : nullptr))
        return 0;
    switch (message) {
    case MSG_CREATE:
        d = makeRecord<VSTATIC1DATA>(hWnd);
        if (!d)
            return -1;
        d->image = reinterpret_cast<BITMAP*>(GetWindowAdditionalData(hWnd));
        break;
    case MSG_DESTROY: freeRecord<VSTATIC1DATA>(hWnd); break;
    case MSG_PAINT:
        if (d)
            paint(hWnd, wParam, *d);
        break;
    case MSG_LBUTTONDOWN:
        if (hasStyle(hWnd, QSS_NOTIFY) && !hasStyle(hWnd, WS_DISABLED))
            postCommandToSelf(hWnd, STN_CLICKED);
        break;
    case MSG_KEYDOWN:
        if (wParam == SCANCODE_ENTER) {
            const RECT rc = clientOf(hWnd);
            // Posting a press at the centre makes Enter pass the same QSS_NOTIFY and WS_DISABLED
            // tests as the pen.
            PostMessage(hWnd, MSG_LBUTTONDOWN, SCANCODE_ENTER,
                        pointWord((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
        }
        break;
    case MSG_SETFOCUS:
    case MSG_KILLFOCUS: UpdateWindow(hWnd, TRUE); break;
    // The label's own handle replaces lParam, so the parent can tell the sender.
    case MSG_COMMAND: PostMessage(GetParent(hWnd), MSG_COMMAND, wParam, static_cast<LPARAM>(hWnd)); break;
    default: break;
    }
    return DefaultControlProc(hWnd, message, wParam, lParam);
}

BOOL RegisterVStatic1Control(void)
{
    return quorctrl_register("quorstatic1", GetWindowElementColor(BKC_CONTROL_DEF), VStatic1ControlProc);
}

}  // extern "C"
