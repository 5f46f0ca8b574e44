// Synchronous repaint and show of controls: every paint message is sent, so
// the control is on the screen before the call returns.
#include "gui/kit-ext/FocusMove.h"
#include "gui/kit-ext/OwnControls.h"

#include "kit/ext_api.h"

namespace {

bool intersect(const RECT& a, const RECT& b, RECT* out)
{
    RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top, a.right < b.right ? a.right : b.right,
           a.bottom < b.bottom ? a.bottom : b.bottom};
    if (r.left >= r.right || r.top >= r.bottom)
        return false;
    *out = r;
    return true;
}

RECT clientOf(HWND h)
{
    RECT rc{0, 0, 0, 0};
    GetClientRect(h, &rc);
    return rc;
}

LPARAM rectWord(RECT* rc)
{
    return reinterpret_cast<LPARAM>(rc);
}

// Every visible child of w, in the kit's child order, is repainted under
// `rc` (w's client coordinates; null: all of it), erased whatever the caller asked.
void cascade(HWND w, const RECT* rc)
{
    for (HWND c = GetNextChild(w, 0); c != 0 && c != HWND_INVALID; c = GetNextChild(w, c)) {
        if (!(GetWindowStyle(c) & WS_VISIBLE))
            continue;
        if (!rc) {
            SendMessage(c, MSG_NCPAINT, 0, 0);
            kit_AddInvalidRect(c, nullptr, FALSE);
            SendMessage(c, MSG_ERASEBKGND, 0, 0);
            SendMessage(c, MSG_PAINT, 0, 0);
            cascade(c, nullptr);
            continue;
        }
        RECT window{0, 0, 0, 0};
        GetWindowRect(c, &window);
        RECT inWindow{rc->left - window.left, rc->top - window.top, rc->right - window.left, rc->bottom - window.top};
        RECT part;
        if (intersect(inWindow, RECT{0, 0, window.right - window.left, window.bottom - window.top}, &part))
            SendMessage(c, MSG_NCPAINT, 0, rectWord(&part));
        RECT inClient = *rc;
        DefCtrlTranClientRect(w, c, &inClient);
        if (intersect(inClient, clientOf(c), &part)) {
            kit_AddInvalidRect(c, &part, FALSE);
            SendMessage(c, MSG_ERASEBKGND, 0, rectWord(&part));
            SendMessage(c, MSG_PAINT, 0, 0);
        }
        cascade(c, &inClient);
    }
}

}  // namespace

extern "C" {

int InvalidateQOCtrlRectSync(HWND hWnd, const RECT* rc, int erase)
{
    RECT moved;
    if (IsControl(hWnd) && (GetWindowExStyle(hWnd) & WS_EX_TRANSPARENT)) {
        // The parent's drawing shows through, so the parent repaints the area.
        HWND parent = GetParent(hWnd);
        RECT area = rc ? *rc : clientOf(hWnd);
        RECT own = clientOf(hWnd);
        DefCtrlTranClientRect(hWnd, parent, &area);
        DefCtrlTranClientRect(hWnd, parent, &own);
        if (!intersect(area, own, &moved))
            return 0;
        if (!IsControl(parent)) {
            // A main window repaints through its queue, in the next step.
            InvalidateRect(parent, &moved, TRUE);
            return 1;
        }
        hWnd = parent;
        rc = &moved;
        erase = 1;
    }
    if (!IsControl(hWnd))
        return 0;
    RECT client = clientOf(hWnd);
    RECT part;
    if (erase) {
        if (!rc)
            SendMessage(hWnd, MSG_ERASEBKGND, 0, 0);
        else if (intersect(*rc, client, &part))
            SendMessage(hWnd, MSG_ERASEBKGND, 0, rectWord(&part));
    }
    kit_AddInvalidRect(hWnd, rc, FALSE);
    SendMessage(hWnd, MSG_PAINT, 0, 0);
    cascade(hWnd, rc);
    return 1;
}

void UpdateQOCtrlWindowSync(HWND hWnd, int erase)
{
    if (erase)
        SendMessage(hWnd, MSG_CHANGESIZE, 0, 0);
    SendMessage(hWnd, MSG_NCPAINT, 0, 0);
    InvalidateQOCtrlRectSync(hWnd, nullptr, erase);
}

int ShowQOCtrlSync(HWND hWnd, int show)
{
    if (!IsControl(hWnd))
        return 0;
    const bool visible = (GetWindowStyle(hWnd) & WS_VISIBLE) != 0;
    if (show) {
        if (!visible) {
            IncludeWindowStyle(hWnd, WS_VISIBLE);
            SendMessage(hWnd, MSG_NCPAINT, 0, 0);
            InvalidateQOCtrlRectSync(hWnd, nullptr, 1);
        }
    } else {
        HWND parent = GetParent(hWnd);
        if (GetFocusChild(parent) == hWnd)
            kit_ClearActiveChildSilent(parent);
        if (visible) {
            ExcludeWindowStyle(hWnd, WS_VISIBLE);
            if (GetInvalidateInvChildRect(parent)) {
                RECT area{0, 0, 0, 0};
                GetWindowRect(hWnd, &area);
                // A main window repaints through its queue, in the next step.
                if (IsControl(parent))
                    InvalidateQOCtrlRectSync(parent, &area, 1);
                else
                    InvalidateRect(parent, &area, TRUE);
            }
        }
    }
    SendMessage(hWnd, MSG_SHOWWINDOW, show ? SW_SHOW : SW_HIDE, 0);
    return 1;
}

}  // extern "C"
