// The default window procedures and the desktop's procedure.
#include "platform/kit/src/Dialog.h"
#include "platform/kit/src/DrawDefaults.h"
#include "platform/kit/src/InputRoute.h"
#include "platform/kit/src/Internal.h"

#include "kit/ext_api.h"
#include "kit/messages.h"
#include "kit/paint.h"

#include <cstring>

namespace kit {

// Gives windows and the desktop their default answers to messages. The three exported procedures
// all end in defaultProc; only the dialog one looks at a message first. defaultProc sorts by
// message range before its switch: mouse messages go to the child routing, key messages to the
// active child, focus messages to kitx_focus_msg. What the switch doesn't name is answered with 0.
// The desktop's procedure stands apart and handles just the desktop's erasing and the end of the
// session.
int DesktopWinProc(HWND, int message, WPARAM, LPARAM);

namespace {

// Copies at most size - 1 bytes and ends them with a zero; returns the bytes copied without that
// zero. With the caption "abcdé" (6 bytes) and a 6-byte buffer, n starts at 5, which is the second
// byte of é, so it drops to 4 and "abcd" is returned.
int getText(const CWinRec* w, WPARAM wParam, LPARAM lParam)
{
    char* buf = reinterpret_cast<char*>(lParam);
    intptr_t size = static_cast<intptr_t>(wParam);
    if (!buf || size < 1)
        return 0;
    if (!w->hasCaption) {
        buf[0] = '\0';
        return 0;
    }
    size_t n = std::min(w->caption.size(), static_cast<size_t>(size - 1));
    // Never a part of a UTF-8 character.
    while (n > 0 && n < w->caption.size() && (static_cast<unsigned char>(w->caption[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(buf, w->caption.data(), n);
    buf[n] = '\0';
    return static_cast<int>(n);
}

int defaultProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    CWinRec* w = ownReal(hWnd);
    if (!w)
        return 0;
    if (message >= MSG_FIRSTMOUSEMSG && message <= MSG_LASTMOUSEMSG) {
        // Handed on to the pressed child or the child under the pointer.
        return routeToChild(w, message, wParam, lParam);
    }
    // A key goes to the active child or nowhere: if that child is dead, hidden or disabled the key
    // is dropped, not offered to a sibling.
    if (message >= MSG_FIRSTKEYMSG && message <= MSG_LASTKEYMSG) {
        CWinRec* c = w->activeChild;
        if (c && !c->dead && (c->style & WS_VISIBLE) && !(c->style & WS_DISABLED))
            return deliver(c, message, wParam, lParam);
        return 0;
    }
    if (message >= MSG_FIRSTFOCUSMSG && message <= MSG_LASTFOCUSMSG)
        return kitx_focus_msg(hWnd, message, wParam, lParam);

    switch (message) {
    case MSG_PAINT: {
        // Consumes the paint request; the drawing code draws nothing here either.
        HDC hdc = BeginPaint(hWnd);
        // EndPaint pairs with a context that BeginPaint really gave; 0 means there is nothing to
        // give back.
        if (hdc)
            EndPaint(hWnd, hdc);
        return 0;
    }
    case MSG_NCACTIVATE:
        if (w->kind == KIT_KIND_MAIN && (w->style & WS_CAPTION))
            markNcInvalid(w);
        return 0;
    case MSG_CHANGESIZE: return defaultChangeSize(w, wParam, lParam);
    case MSG_GETTEXTLENGTH: return w->hasCaption ? static_cast<int>(w->caption.size()) : 0;
    case MSG_GETTEXT: return getText(w, wParam, lParam);
    case MSG_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        // A null text leaves the window without a caption, while "" is a caption of length 0; both
        // report length 0.
        w->hasCaption = text != nullptr;
        w->caption = text ? text : "";
        invalidate(w, nullptr, true);
        return 0;
    }
    case MSG_FONTCHANGED: invalidate(w, nullptr, true); return 0;
    case MSG_ERASEBKGND:
        return drawDefaultErase(w, static_cast<HDC>(wParam), reinterpret_cast<const RECT*>(lParam), false);
    case MSG_NCPAINT: return drawDefaultNcPaint(w);
    default:
        // Everything else, the binding messages included, answers 0.
        return 0;
    }
}

}  // namespace

int DesktopWinProc(HWND, int message, WPARAM, LPARAM lParam)
{
    switch (message) {
    case MSG_ERASEDESKTOP: drawDesktopErase(reinterpret_cast<const RECT*>(lParam)); return 0;
    case MSG_ENDSESSION: {
        CKitState& k = state();
        std::lock_guard<std::mutex> lk(k.mu);
        // destroyMain takes a main window out of zorder, so the session counts as ended only if
        // the message comes after the last one has left.
        if (k.zorder.empty())
            k.sessionEnded = true;
        return 0;
    }
    default: return 0;
    }
}

}  // namespace kit

using namespace kit;

extern "C" {

int PreDefMainWinProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    return defaultProc(hWnd, message, wParam, lParam);
}

int PreDefDialogProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    // Answered before the window is looked up, so the reply doesn't depend on the handle.
    if (message == MSG_ISDIALOG)
        return 1;
    // MSG_CLOSE and IDOK/IDCANCEL from a child end a kit dialog.
    int result = 0;
    if (dialogDefault(hWnd, message, wParam, lParam, &result))
        return result;
    return defaultProc(hWnd, message, wParam, lParam);
}

int PreDefControlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    return defaultProc(hWnd, message, wParam, lParam);
}

WNDPROC __mg_def_proc[3] = {PreDefMainWinProc, PreDefDialogProc, PreDefControlProc};
}
