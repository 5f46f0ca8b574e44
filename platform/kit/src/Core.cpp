#include "platform/kit/src/Internal.h"
#include "platform/kit/src/Trace.h"
#include "platform/kit/src/WinRec.h"

#include "kit/messages.h"

namespace kit {

CKitState& state()
{
    // Never destroyed: threads may still post while the process ends.
    static CKitState* s = new CKitState;
    return *s;
}

CRecRef::~CRecRef()
{
    if (m_w && --m_w->refs == 0 && !m_w->inTable)
        delete m_w;
}

CWinRec* findLive(HWND h)
{
    CKitState& k = state();
    std::lock_guard<std::mutex> lk(k.mu);
    return k.windows.get(h);
}

CWinRec* own(HWND h)
{
    CWinRec* w = findLive(h);
    // Only the owner thread releases a record, so the pointer stays good for the
    // rest of the caller's step.
    if (!w || w->owner != std::this_thread::get_id())
        return nullptr;
    return w;
}

CWinRec* ownReal(HWND h)
{
    CWinRec* w = own(h);
    return isReal(w) ? w : nullptr;
}

CWinRec* ownMain(HWND h)
{
    CWinRec* w = own(h);
    return w && w->kind == KIT_KIND_MAIN ? w : nullptr;
}

CWinRec* ownControl(HWND h)
{
    CWinRec* w = own(h);
    return w && w->kind == KIT_KIND_CONTROL ? w : nullptr;
}

void releaseRecord(CWinRec* w)
{
    {
        CKitState& k = state();
        std::lock_guard<std::mutex> lk(k.mu);
        k.windows.remove(w->handle);
        if (k.active == w->handle)
            k.active = 0;
    }
    w->dead = true;
    w->inTable = false;
    if (w->refs == 0)
        delete w;
}

WNDPROC deliveryProc(int kind, WNDPROC ownProc)
{
    if (kind == KIT_KIND_MAIN || kind == KIT_KIND_CONTROL) {
        if (WNDPROC hook = kitx_delivery_proc())
            return hook;
    }
    return ownProc;
}

int deliver(CWinRec* w, int message, WPARAM wParam, LPARAM lParam)
{
    if (!w || w->dead)
        return -1;
    CRecRef ref(w);
    WNDPROC proc = deliveryProc(w->kind, w->proc);
    if (!proc)
        return -1;
    traceDelivery(w->handle, message, wParam, lParam);
    if (message == MSG_ERASEBKGND || message == MSG_NCPAINT) {
        caretHoldForPaint(w);
        int r = proc(w->handle, message, wParam, lParam);
        caretReleaseAfterPaint(w);
        return r;
    }
    if (message != MSG_PAINT)
        return proc(w->handle, message, wParam, lParam);
    // Each MSG_PAINT takes its own region, also one sent inside another. Out
    // of any paint the region is empty, so a first-level paint only clears it
    // and its storage stays for the next paint.
    const bool nested = w->paintDepth > 0;
    CRegion outerRegion;
    if (nested)
        outerRegion = std::move(w->paintRegion);
    bool outerTaken = w->paintTaken;
    w->paintRegion.clear();
    w->paintTaken = false;
    ++w->paintDepth;
    caretHoldForPaint(w);
    int r = proc(w->handle, message, wParam, lParam);
    caretReleaseAfterPaint(w);
    --w->paintDepth;
    if (nested)
        w->paintRegion = std::move(outerRegion);
    else
        w->paintRegion.clear();
    w->paintTaken = outerTaken;
    return r;
}

bool effectivelyVisible(const CWinRec* w)
{
    for (const CWinRec* p = w; p && p->kind != KIT_KIND_DESKTOP; p = p->parent)
        if (!(p->style & WS_VISIBLE))
            return false;
    return w != nullptr;
}

}  // namespace kit
