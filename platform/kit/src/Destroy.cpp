// Destruction of main windows and controls.
#include "platform/kit/src/Internal.h"

#include "kit/ext_api.h"
#include "kit/messages.h"

#include <algorithm>

namespace kit {

namespace {

void freeze(CWinRec* w)
{
    std::lock_guard<std::mutex> lk(w->rgnMu);
    w->frozen = true;
}

void dropRegion(CWinRec* w)
{
    std::lock_guard<std::mutex> lk(w->rgnMu);
    w->invalid.clear();
    w->paintSnapshot.clear();
    w->erase = false;
    w->ncInvalid = false;
    notePaintPending(w);
}

// Children one at a time from the head of the list, which handlers may change.
// A child already being destroyed further up the stack is left to that call.
void destroyChildren(CWinRec* w)
{
    for (;;) {
        auto it = std::find_if(w->children.begin(), w->children.end(), [](const CWinRec* c) { return !c->destroying; });
        if (it == w->children.end())
            return;
        destroyControl(*it, true);
    }
}

// Asks MSG_DESTROY; false when refused and the refusal counts.
bool acceptDestroy(CWinRec* w, bool forced)
{
    w->destroying = true;
    int answer = deliver(w, MSG_DESTROY, 0, 0);
    if (answer != 0 && !forced && !w->dead) {
        w->destroying = false;
        return false;
    }
    return !w->dead;
}

}  // namespace

bool destroyControl(CWinRec* c, bool forced)
{
    if (c->destroying || c->dead)
        return false;
    if (c->creating && !forced)
        return false;
    CRecRef ref(c);
    CWinRec* parent = c->parent;
    CRecRef parentRef(parent);
    if (!acceptDestroy(c, forced))
        return false;
    freeze(c);
    kitx_on_destroying(c->handle);
    destroyChildren(c);
    c->queue->forget(c->handle);  // timers and queued messages
    if (parent->activeChild == c)
        parent->activeChild = nullptr;
    if (parent->underPointerChild == c)
        parent->underPointerChild = nullptr;
    if (parent->primitiveChild == c)
        parent->primitiveChild = nullptr;
    // The parent repaints the caret's pixels with the rest.
    c->caret = CCaret{};
    // The mouse capture is released here once it exists.
    auto& sib = parent->children;
    sib.erase(std::remove(sib.begin(), sib.end(), c), sib.end());
    c->style &= ~WS_VISIBLE;
    if (!parent->dead && parent->noInvChild == 0 && effectivelyVisible(parent))
        invalidate(parent, &c->rcWindow, true);
    closeWindowDcs(c->handle);
    dropRegion(c);
    c->hasCaption = false;
    c->caption.clear();
    kitx_on_detach(c->handle);
    c->queue->forget(c->handle);
    releaseRecord(c);
    return true;
}

bool destroyMain(CWinRec* m, bool forced)
{
    if (m->destroying || m->dead)
        return false;
    if (m->creating && !forced)
        return false;
    CRecRef ref(m);
    if (!acceptDestroy(m, forced))
        return false;
    freeze(m);
    kitx_on_destroying(m->handle);
    destroyChildren(m);
    // Main windows it hosts go with it (kit dialogs end here too once they exist).
    for (;;) {
        CWinRec* hosted = nullptr;
        {
            CKitState& k = state();
            std::lock_guard<std::mutex> lk(k.mu);
            for (CWinRec* o : k.zorder)
                if (o->hosting == m && !o->destroying) {
                    hosted = o;
                    break;
                }
        }
        if (!hosted)
            break;
        destroyMain(hosted, true);
    }
    m->queue->forget(m->handle);
    bool wasVisible = (m->style & WS_VISIBLE) != 0;
    std::vector<CWinRec*> below = mainWindowsBelow(m);
    bool wasActive;
    {
        CKitState& k = state();
        std::lock_guard<std::mutex> lk(k.mu);
        k.zorder.erase(std::remove(k.zorder.begin(), k.zorder.end(), m), k.zorder.end());
        wasActive = k.active == m->handle;
        if (wasActive)
            k.active = 0;
    }
    if (wasVisible)
        uncoverScreen(m->rcWindow, below, m);
    if (wasActive)
        activateTopmost(m, false);
    kitx_on_detach(m->handle);
    m->queue->forget(m->handle);
    closeWindowDcs(m->handle);
    dropRegion(m);
    releaseRecord(m);
    return true;
}

}  // namespace kit

using namespace kit;

extern "C" BOOL DestroyMainWindow(HWND hWnd)
{
    CWinRec* m = ownMain(hWnd);
    return m && destroyMain(m, false) ? TRUE : FALSE;
}

extern "C" BOOL DestroyWindow(HWND hWnd)
{
    CWinRec* c = ownControl(hWnd);
    return c && destroyControl(c, false) ? TRUE : FALSE;
}
