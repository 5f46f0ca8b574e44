// The chain of active children inside a main window.
#include "platform/kit/src/Internal.h"

#include "kit/ext_api.h"
#include "kit/messages.h"
#include "kit/window.h"

using namespace kit;

extern "C" HWND GetFocusChild(HWND hWnd)
{
    CWinRec* w = ownReal(hWnd);
    return w ? handleOf(w->activeChild) : 0;
}

extern "C" HWND SetFocusChild(HWND hWnd)
{
    CWinRec* c = ownControl(hWnd);
    if (!c || c->dead)
        return 0;
    // Taken as a handle before any message goes out, since handlers may change the link or destroy
    // the window.
    HWND oldOfParent = handleOf(c->parent->activeChild);
    // Links change from the deepest upwards, so a container already has its
    // focus child when it gets MSG_SETFOCUS.
    CWinRec* cur = c;
    // Climbs through nested controls and ends at the first ancestor that is not a control, or at a
    // dead one.
    while (cur && cur->kind == KIT_KIND_CONTROL && !cur->dead) {
        CWinRec* parent = cur->parent;
        // These references keep the records valid while handlers run in deliver.
        CRecRef curRef(cur);
        CRecRef parentRef(parent);
        // A link that is already right sends no messages, but the climb goes on to its ancestors.
        if (parent->activeChild != cur) {
            CWinRec* old = parent->activeChild;
            CRecRef oldRef(old);
            parent->activeChild = cur;
            if (old)
                deliver(old, MSG_KILLFOCUS, 0, 0);
            deliver(cur, MSG_SETFOCUS, 0, 0);
        }
        if (parent->dead)
            break;
        cur = parent;
    }
    return oldOfParent;
}

extern "C" HWND SetNullFocus(HWND hWnd)
{
    CWinRec* w = ownReal(hWnd);
    if (!w)
        return 0;
    CWinRec* old = w->activeChild;
    if (!old)
        return 0;
    HWND h = old->handle;
    // The link is cleared before the message, so a handler asking for the focus child gets 0.
    w->activeChild = nullptr;
    deliver(old, MSG_KILLFOCUS, 0, 0);
    return h;
}

extern "C" void kit_ClearActiveChildSilent(HWND hParent)
{
    if (CWinRec* w = ownReal(hParent))
        w->activeChild = nullptr;
}
