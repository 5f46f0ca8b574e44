// Showing and hiding, enabling, the z-order of main windows and activation.
#include "platform/kit/src/InputRoute.h"  // input routing: capture
#include "platform/kit/src/Internal.h"

#include "kit/messages.h"
#include "kit/window.h"

#include <algorithm>

namespace kit {

// Keeps the stack of main windows and the active handle in step while windows are shown, hidden
// and activated. Both are shared state changed under the kit's mutex, and each function lets go of
// that mutex before it delivers a message, because a handler may call back in and lock it again.
// ShowWindow() sends a main window through showMain(), which raises and activates it, or on hiding
// passes activation on through activateTopmost(); a control goes through showControl(). Records
// are held by CRecRef across deliveries, and `dead` is checked where more work follows.
std::vector<CWinRec*> mainWindowsBelow(const CWinRec* m)
{
    CKitState& k = state();
    std::lock_guard<std::mutex> lk(k.mu);
    std::vector<CWinRec*> below;
    for (CWinRec* o : k.zorder) {
        // When m is not in the stack the loop runs to the end and the whole stack is returned.
        // With A, B, C from the bottom, asking for C gives A, B.
        if (o == m)
            break;
        below.push_back(o);
    }
    return below;
}

namespace {

void raise(CWinRec* m)
{
    CKitState& k = state();
    std::lock_guard<std::mutex> lk(k.mu);
    auto it = std::find(k.zorder.begin(), k.zorder.end(), m);
    // A window that is not in the stack is not added by raising it.
    if (it == k.zorder.end())
        return;
    k.zorder.erase(it);
    k.zorder.push_back(m);
}

// Sends to a main window that may belong to another thread.
void tell(HWND h, int message, WPARAM wParam)
{
    // own() finds only windows of the calling thread; others are reached through SendMessage.
    if (CWinRec* w = own(h))
        deliver(w, message, wParam, 0);
    else
        SendMessage(h, message, wParam, 0);
}

}  // namespace

HWND activate(CWinRec* m, bool tellOld)
{
    HWND old;
    {
        CKitState& k = state();
        std::lock_guard<std::mutex> lk(k.mu);
        old = k.active;
        // Activating the active window again sends no messages.
        if (old == m->handle)
            return old;
        // Stored before the messages go out, so a handler that calls GetActiveWindow() sees the
        // new window.
        k.active = m->handle;
    }
    // The first handler may destroy m; the hold keeps the record valid for the second delivery.
    CRecRef ref(m);
    if (old && tellOld) {
        tell(old, MSG_NCACTIVATE, 0);
        tell(old, MSG_KILLFOCUS, 0);
    }
    deliver(m, MSG_NCACTIVATE, 1, 0);
    deliver(m, MSG_SETFOCUS, 0, 0);
    return old;
}

void activateTopmost(const CWinRec* leaving, bool tellOld)
{
    CWinRec* next = nullptr;
    HWND old = 0;
    {
        CKitState& k = state();
        std::lock_guard<std::mutex> lk(k.mu);
        // The stack is bottom first, so walking it backwards finds the highest candidate.
        for (auto it = k.zorder.rbegin(); it != k.zorder.rend(); ++it) {
            CWinRec* o = *it;
            // Fields of another thread's windows are that thread's to read.
            if (o != leaving && o->owner == std::this_thread::get_id() && !o->destroying && (o->style & WS_VISIBLE)) {
                next = o;
                break;
            }
        }
        // `old` is filled only when there is no successor; otherwise activate() reads the old
        // handle itself.
        if (!next) {
            old = k.active;
            k.active = 0;
        }
    }
    if (next) {
        activate(next, tellOld);
    } else if (old && tellOld) {
        tell(old, MSG_NCACTIVATE, 0);
        tell(old, MSG_KILLFOCUS, 0);
    }
}

void showMain(CWinRec* m, int cmd)
{
    CRecRef ref(m);
    notePaintChange();
    if (cmd != SW_HIDE) {
        m->style |= WS_VISIBLE;
        raise(m);
        activate(m, true);
        // The activation handlers may have destroyed the window.
        if (m->dead)
            return;
        markNcInvalid(m);
        invalidate(m, nullptr, true);
        deliver(m, MSG_SHOWWINDOW, static_cast<WPARAM>(cmd), 0);
        return;
    }
    // Read before the bit is cleared: hiding a window that is already hidden uncovers nothing.
    bool wasVisible = (m->style & WS_VISIBLE) != 0;
    m->style &= ~WS_VISIBLE;
    if (wasVisible)
        uncoverScreen(m->rcWindow, mainWindowsBelow(m), m);
    bool wasActive;
    {
        CKitState& k = state();
        std::lock_guard<std::mutex> lk(k.mu);
        wasActive = k.active == m->handle;
    }
    if (wasActive)
        activateTopmost(m, true);
    if (m->dead)
        return;
    deliver(m, MSG_SHOWWINDOW, SW_HIDE, 0);
}

void showControl(CWinRec* c, int cmd)
{
    CRecRef ref(c);
    notePaintChange();
    if (cmd != SW_HIDE) {
        c->style |= WS_VISIBLE;
        // Under a hidden parent only the style bit changes and MSG_SHOWWINDOW goes out, with no
        // painting.
        if (effectivelyVisible(c)) {
            deliver(c, MSG_NCPAINT, 0, 0);
            if (c->dead)
                return;
            invalidate(c, nullptr, true);
        }
        deliver(c, MSG_SHOWWINDOW, static_cast<WPARAM>(cmd), 0);
        return;
    }
    CWinRec* parent = c->parent;
    // The focus handler may destroy the parent as well, and it is read again below.
    CRecRef parentRef(parent);
    if (parent->activeChild == c) {
        parent->activeChild = nullptr;
        deliver(c, MSG_KILLFOCUS, 0, 0);
        if (c->dead)
            return;
    }
    c->style &= ~WS_VISIBLE;
    // rcWindow is already in the parent's client coordinates, so it serves directly as the area to
    // repaint.
    if (parent->noInvChild == 0 && !parent->dead)
        invalidate(parent, &c->rcWindow, true);
    deliver(c, MSG_SHOWWINDOW, SW_HIDE, 0);
}

}  // namespace kit

using namespace kit;

extern "C" BOOL IsWindowVisible(HWND hWnd)
{
    CWinRec* w = own(hWnd);
    return w && effectivelyVisible(w) ? TRUE : FALSE;
}

extern "C" BOOL ShowWindow(HWND hWnd, int iCmdShow)
{
    if (iCmdShow != SW_HIDE && iCmdShow != SW_SHOW && iCmdShow != SW_SHOWNORMAL)
        return FALSE;
    CWinRec* w = ownReal(hWnd);
    if (!w || w->dead)
        return FALSE;
    if (w->kind == KIT_KIND_MAIN)
        showMain(w, iCmdShow);
    else
        showControl(w, iCmdShow);
    return TRUE;
}

extern "C" BOOL IsWindowEnabled(HWND hWnd)
{
    CWinRec* w = ownReal(hWnd);
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

extern "C" BOOL EnableWindow(HWND hWnd, BOOL fEnable)
{
    CWinRec* w = ownReal(hWnd);
    if (!w)
        return FALSE;
    // The result is the former state, TRUE for enabled; a refused handle also gives FALSE.
    BOOL was = (w->style & WS_DISABLED) ? FALSE : TRUE;
    // No repaint here: the caller repaints.
    if (fEnable)
        w->style &= ~WS_DISABLED;
    else
        w->style |= WS_DISABLED;
    // ---- input routing: a disabled window loses the capture ----
    if (!fEnable)
        releaseCaptureOf(hWnd);
    // ---- end input routing ----
    return was;
}

extern "C" HWND GetActiveWindow(void)
{
    CKitState& k = state();
    std::lock_guard<std::mutex> lk(k.mu);
    // The stored handle is reported only while the table still knows it.
    return k.windows.get(k.active) ? k.active : 0;
}

extern "C" HWND SetActiveWindow(HWND hMainWnd)
{
    CWinRec* m = ownMain(hMainWnd);
    if (!m || m->dead)
        return 0;
    return activate(m, true);
}
