// Arrow-key focus movement. Children are visited in the kit's child order, so
// of two equally close targets the earlier child wins.
#include "gui/kit-ext/FocusMove.h"

#include "kit/ext_api.h"

#include <cstdlib>

namespace {

bool hasStyle(HWND h, DWORD bits)
{
    return (GetWindowStyle(h) & bits) == bits;
}

bool takesInput(HWND h)
{
    return hasStyle(h, WS_VISIBLE) && !hasStyle(h, WS_DISABLED);
}

RECT clientRect(HWND h)
{
    RECT rc{0, 0, 0, 0};
    GetClientRect(h, &rc);
    return rc;
}

// The horizontal and vertical distance of a rectangle from the reference, as
// the direction measures them.
void distances(int message, const RECT& ref, const RECT& r, long long* dh, long long* dv)
{
    switch (message) {
    case MSG_GETLEFTINPUT:
        *dh = std::llabs(static_cast<long long>(r.right) - ref.right);
        *dv = _get_range_diff(r.top, r.bottom, ref.top, ref.bottom);
        break;
    case MSG_GETRIGHTINPUT:
        *dh = std::llabs(static_cast<long long>(r.left) - ref.left);
        *dv = _get_range_diff(r.top, r.bottom, ref.top, ref.bottom);
        break;
    case MSG_GETUPINPUT:
        *dh = _get_range_diff(r.left, r.right, ref.left, ref.right);
        *dv = std::llabs(static_cast<long long>(r.bottom) - ref.bottom);
        break;
    default:  // MSG_GETDOWNINPUT
        *dh = _get_range_diff(r.left, r.right, ref.left, ref.right);
        *dv = std::llabs(static_cast<long long>(r.top) - ref.top);
        break;
    }
}

bool isMoveMessage(int message)
{
    return message >= MSG_GETLEFTINPUT && message <= MSG_GETDOWNINPUT;
}

// A main window without a reference looks from beyond its edge opposite to
// the direction, so every control lies in the direction.
RECT collapsedClient(HWND h, int message)
{
    RECT rc = clientRect(h);
    switch (message) {
    case MSG_GETLEFTINPUT: rc.left = rc.right + 1; break;
    case MSG_GETUPINPUT: rc.top = rc.bottom + 1; break;
    case MSG_GETRIGHTINPUT: rc.right = rc.left - 1; break;
    default: rc.bottom = rc.top - 1; break;
    }
    return rc;
}

}  // namespace

extern "C" {

int _get_range_diff(int a0, int a1, int b0, int b1)
{
    if ((a0 >= b0 && a1 <= b1) || (a0 <= b0 && b1 <= a1) || (a1 > b0 && a1 < b1) || (a0 > b0 && a0 < b1))
        return 0;
    return std::abs((a0 + a1) / 2 - (b0 + b1) / 2);
}

void DefCtrlTranClientRect(HWND from, HWND to, RECT* rc)
{
    if (!rc)
        return;
    ClientToScreen(from, &rc->left, &rc->top);
    ClientToScreen(from, &rc->right, &rc->bottom);
    ScreenToClient(to, &rc->left, &rc->top);
    ScreenToClient(to, &rc->right, &rc->bottom);
}

int InputRectIsValid(HWND hWnd, int message, const RECT* reference, const RECT* candidate)
{
    if (!hasStyle(hWnd, WS_TABSTOP) || !takesInput(hWnd) || !candidate)
        return 0;
    if (!reference)
        return 1;
    switch (message) {
    case MSG_GETLEFTINPUT: return candidate->right <= reference->left;
    case MSG_GETUPINPUT: return candidate->bottom <= reference->top;
    case MSG_GETRIGHTINPUT: return candidate->left >= reference->right;
    case MSG_GETDOWNINPUT: return candidate->top >= reference->bottom;
    default: return 0;
    }
}

int InputRectIsMoreCloser(int message, const RECT* reference, const RECT* best, const RECT* candidate)
{
    if (!isMoveMessage(message) || !reference || !best || !candidate)
        return 0;
    long long bh = 0, bv = 0, ch = 0, cv = 0;
    distances(message, *reference, *best, &bh, &bv);
    distances(message, *reference, *candidate, &ch, &cv);
    return ch * ch + cv * cv < bh * bh + bv * bv ? 1 : 0;
}

int QO_GetFocusRect(HWND hWnd, RECT* out, int self)
{
    HWND focus = GetFocusChild(hWnd);
    const bool focusIsControl = focus != 0 && IsControl(focus);
    if (!focusIsControl && GetFocusChild(GetParent(hWnd)) != hWnd)
        return 0;
    if (focusIsControl) {
        RECT rc{0, 0, 0, 0};
        if (SendMessage(focus, MSG_GETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&rc)) != 0) {
            DefCtrlTranClientRect(focus, hWnd, &rc);
            if (out)
                *out = rc;
            return 1;
        }
    }
    if (!self || !takesInput(hWnd))
        return 0;
    if (out)
        *out = clientRect(hWnd);
    return 1;
}

int QO_GetNextFocusRect(HWND hWnd, int message, const RECT* reference, RECT* out, int self)
{
    RECT best{0, 0, 0, 0};
    bool found = false;
    for (HWND c = GetNextChild(hWnd, 0); c != 0 && c != HWND_INVALID; c = GetNextChild(hWnd, c)) {
        // A child without a tab stop hides its whole subtree.
        if (!takesInput(c) || !hasStyle(c, WS_TABSTOP))
            continue;
        RECT ref{0, 0, 0, 0};
        if (reference) {
            ref = *reference;
            DefCtrlTranClientRect(hWnd, c, &ref);
        }
        RECT cand{0, 0, 0, 0};
        WPARAM refWord = reference ? reinterpret_cast<WPARAM>(&ref) : 0;
        if (SendMessage(c, message, refWord, reinterpret_cast<LPARAM>(&cand)) == 0)
            continue;
        DefCtrlTranClientRect(c, hWnd, &cand);
        if (!found || InputRectIsMoreCloser(message, reference, &best, &cand)) {
            best = cand;
            found = true;
        }
    }
    if (!found && self && IsControl(hWnd)) {
        RECT own = clientRect(hWnd);
        if (InputRectIsValid(hWnd, message, reference, &own)) {
            best = own;
            found = true;
        }
    }
    if (out)
        *out = best;
    return found ? 1 : 0;
}

int QO_SetFocusRect(HWND hWnd, const RECT* rc, int self)
{
    if (!rc)
        return 0;
    for (HWND c = GetNextChild(hWnd, 0); c != 0 && c != HWND_INVALID; c = GetNextChild(hWnd, c)) {
        if (!takesInput(c))
            continue;
        RECT inChild = *rc;
        DefCtrlTranClientRect(hWnd, c, &inChild);
        if (SendMessage(c, MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&inChild)) != 0)
            return 1;
    }
    if (!self || !IsControl(hWnd))
        return 0;
    RECT own = clientRect(hWnd);
    if (rc->left < own.left || rc->top < own.top || rc->right > own.right || rc->bottom > own.bottom)
        return 0;
    SetFocusChild(hWnd);
    return 1;
}

int DefWindowFocusMoveMsgHandler(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    const bool main = IsMainWindow(hWnd) != FALSE;
    RECT* rc = reinterpret_cast<RECT*>(lParam);
    switch (message) {
    case MSG_SETFOCUSRECT: return QO_SetFocusRect(hWnd, rc, !main);
    case MSG_GETFOCUSRECT: return QO_GetFocusRect(hWnd, rc, !main);
    case MSG_ISFOCUSPARENT: return main ? 1 : 0;
    case MSG_GETLEFTINPUT:
    case MSG_GETUPINPUT:
    case MSG_GETRIGHTINPUT:
    case MSG_GETDOWNINPUT: {
        if (wParam == 0 && !main)
            return 0;
        RECT collapsed{0, 0, 0, 0};
        const RECT* reference = reinterpret_cast<const RECT*>(wParam);
        if (!reference) {
            collapsed = collapsedClient(hWnd, message);
            reference = &collapsed;
        }
        return QO_GetNextFocusRect(hWnd, message, reference, rc, !main);
    }
    default: return 0;
    }
}

int kitx_focus_msg(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowFocusMoveMsgHandler(hWnd, message, wParam, lParam);
}

}  // extern "C"
