// Invalid regions, the paint messages the queue generates, BeginPaint/EndPaint.
#include "platform/kit/src/Clock.h"
#include "platform/kit/src/Internal.h"
#include "platform/kit/src/PaintDc.h"
#include "platform/kit/src/Rect.h"

#include "kit/ext_api.h"
#include "kit/messages.h"
#include "kit/paint.h"

#include <atomic>

namespace kit {

namespace {

std::atomic<int> g_paintPending{0};
// Bumped by every change of an invalid region and of what is shown.
std::atomic<uint64_t> g_paintChanges{0};
// g_paintChanges when this thread's last unfiltered walk found nothing.
thread_local uint64_t t_fruitlessAt = UINT64_MAX;

}  // namespace

void notePaintChange()
{
    g_paintChanges.fetch_add(1);
}

bool nothingToPaint()
{
    return g_paintPending.load() == 0 || g_paintChanges.load() == t_fruitlessAt;
}

void notePaintPending(CWinRec* w)
{
    notePaintChange();
    const bool pending = w->ncInvalid || !w->invalid.empty();
    if (pending == w->paintPending.load(std::memory_order_relaxed))
        return;
    w->paintPending.store(pending, std::memory_order_release);
    const int step = pending ? 1 : -1;
    g_paintPending.fetch_add(step);
    for (CWinRec* p = w; p && (p == w || p->kind != KIT_KIND_DESKTOP); p = p->parent)
        p->pendingInTree.fetch_add(step, std::memory_order_release);
}

int paintPendingCount()
{
    return g_paintPending.load();
}

CWinRec::~CWinRec()
{
    if (paintPending.load())
        g_paintPending.fetch_sub(1);
}

bool addInvalid(CWinRec* w, const RECT& clientRect, bool erase)
{
    RECT r = rectIntersect(clientRect, clientArea(w));
    std::lock_guard<std::mutex> lk(w->rgnMu);
    if (w->frozen || rectEmpty(r))
        return false;
    w->invalid.add(r);
    notePaintPending(w);
    if (erase)
        w->erase = true;
    return true;
}

void markNcInvalid(CWinRec* w)
{
    std::lock_guard<std::mutex> lk(w->rgnMu);
    if (!w->frozen) {
        w->ncInvalid = true;
        notePaintPending(w);
    }
}

namespace {

// Hands the area (w's client coordinates) on to the visible children under it.
void cascade(CWinRec* w, const RECT& area, bool erase)
{
    for (CWinRec* c : w->children) {
        if (!(c->style & WS_VISIBLE) || c->dead)
            continue;
        RECT inter = rectIntersect(area, c->rcWindow);
        if (rectEmpty(inter))
            continue;
        if (!rectContains(c->rcClient, inter))
            markNcInvalid(c);
        RECT ci = rectIntersect(inter, c->rcClient);
        if (rectEmpty(ci))
            continue;
        ci = rectOffset(ci, -c->rcClient.left, -c->rcClient.top);
        addInvalid(c, ci, erase);
        cascade(c, ci, erase);
    }
}

void addDesktopArea(CWinRec* desk, const RECT& screenArea)
{
    RECT r = rectIntersect(screenArea, desk->rcWindow);
    if (rectEmpty(r))
        return;
    {
        std::lock_guard<std::mutex> lk(desk->rgnMu);
        desk->invalid.add(r);
        notePaintPending(desk);
    }
    desk->queue->wake();
}

bool findPaint(CWinRec* w, int first, int last, bool remove, MSG& out)
{
    if (w->pendingInTree.load(std::memory_order_acquire) == 0)
        return false;
    bool nc = inFilter(MSG_NCPAINT, first, last);
    bool paint = inFilter(MSG_PAINT, first, last);
    // Read without the lock: set and cleared under it, by the owner thread
    // that walks here.
    if (w->paintPending.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> lk(w->rgnMu);
        if (nc && w->ncInvalid) {
            if (remove) {
                w->ncInvalid = false;
                notePaintPending(w);
            }
            out = MSG{w->handle, MSG_NCPAINT, 0, 0, static_cast<unsigned>(clock::now())};
            return true;
        }
        if (paint && !w->invalid.empty()) {
            w->paintSnapshot = w->invalid;
            w->snapshotRects = w->invalid.rects();
            w->snapshotRgn.rcBound = w->invalid.bound();
            w->snapshotRgn.nrRects = static_cast<int>(w->snapshotRects.size());
            w->snapshotRgn.rects = w->snapshotRects.data();
            out = MSG{w->handle, MSG_PAINT, 0, reinterpret_cast<LPARAM>(&w->snapshotRgn),
                      static_cast<unsigned>(clock::now())};
            return true;
        }
    }
    for (CWinRec* c : w->children)
        if ((c->style & WS_VISIBLE) && !c->dead && findPaint(c, first, last, remove, out))
            return true;
    return false;
}

}  // namespace

bool invalidate(CWinRec* w, const RECT* clientRect, bool erase)
{
    if (w->kind == KIT_KIND_DESKTOP) {
        addDesktopArea(w, clientRect ? *clientRect : w->rcWindow);
        return true;
    }
    // A hidden window has nothing to repaint; showing it invalidates it whole.
    if (!effectivelyVisible(w))
        return true;
    RECT area = clientArea(w);
    if (clientRect)
        area = rectIntersect(*clientRect, area);
    if (rectEmpty(area))
        return true;
    if (w->kind == KIT_KIND_CONTROL && (w->exStyle & WS_EX_TRANSPARENT)) {
        // The parent's drawing shows through, so the parent repaints first and
        // its cascade comes back to this control.
        RECT inParent = rectOffset(area, w->rcClient.left, w->rcClient.top);
        return invalidate(w->parent, &inParent, true);
    }
    addInvalid(w, area, erase);
    cascade(w, area, erase);
    return true;
}

void uncoverScreen(const RECT& screenArea, const std::vector<CWinRec*>& below, const CWinRec* leaving)
{
    if (rectEmpty(screenArea))
        return;
    std::thread::id me = std::this_thread::get_id();
    for (CWinRec* b : below) {
        if (b == leaving || b->dead || b->owner != me || !effectivelyVisible(b))
            continue;
        RECT inter = rectIntersect(screenArea, b->rcWindow);
        if (rectEmpty(inter))
            continue;
        if (!rectContains(b->rcClient, inter))
            markNcInvalid(b);
        RECT ci = rectIntersect(inter, b->rcClient);
        if (rectEmpty(ci))
            continue;
        ci = rectOffset(ci, -b->rcClient.left, -b->rcClient.top);
        invalidate(b, &ci, true);
    }
    // What no main window of this thread covers is the desktop's to erase.
    CRegion bare;
    bare.add(screenArea);
    CWinRec* desk = nullptr;
    {
        CKitState& k = state();
        std::lock_guard<std::mutex> lk(k.mu);
        desk = k.desktop;
        for (CWinRec* m : k.zorder)
            if (m != leaving && m->owner == me && (m->style & WS_VISIBLE))
                bare.subtract(m->rcWindow);
    }
    if (!desk)
        return;
    for (const RECT& r : bare.rects())
        addDesktopArea(desk, r);
}

bool inFilter(int message, int first, int last)
{
    if (first == 0 && last == 0)
        return true;
    return message >= first && message <= last;
}

bool paintStep(int first, int last, bool remove, MSG& out)
{
    // Nothing of any window to paint, or only what the last walk passed over
    // (hidden windows): no lock, no walk.
    if (nothingToPaint())
        return false;
    const uint64_t changes = g_paintChanges.load();
    std::thread::id me = std::this_thread::get_id();
    CWinRec* desk = nullptr;
    // Kept from call to call, so an idle main loop's peek allocates nothing.
    thread_local std::vector<CWinRec*> mains;
    mains.clear();
    {
        CKitState& k = state();
        std::lock_guard<std::mutex> lk(k.mu);
        if (!k.running)
            return false;
        if (k.desktop && k.desktop->owner == me)
            desk = k.desktop;
        for (CWinRec* m : k.zorder)
            if (m->owner == me)
                mains.push_back(m);
    }
    if (desk && inFilter(MSG_ERASEDESKTOP, first, last)) {
        std::lock_guard<std::mutex> lk(desk->rgnMu);
        if (!desk->invalid.empty()) {
            desk->snapshotRgn.rcBound = desk->invalid.bound();
            if (remove) {
                desk->invalid.clear();
                notePaintPending(desk);
            }
            out = MSG{desk->handle, MSG_ERASEDESKTOP, 0, reinterpret_cast<LPARAM>(&desk->snapshotRgn.rcBound),
                      static_cast<unsigned>(clock::now())};
            return true;
        }
    }
    for (CWinRec* m : mains)
        if (!m->dead && effectivelyVisible(m) && findPaint(m, first, last, remove, out))
            return true;
    if (first == 0 && last == 0)
        t_fruitlessAt = changes;
    return false;
}

bool isPaintSnapshot(const CWinRec* w, LPARAM lParam)
{
    return lParam == reinterpret_cast<LPARAM>(&w->snapshotRgn);
}

void validatePaintSnapshot(CWinRec* w)
{
    std::lock_guard<std::mutex> lk(w->rgnMu);
    w->invalid.subtract(w->paintSnapshot);
    notePaintPending(w);
    if (w->invalid.empty())
        w->erase = false;
    w->paintSnapshot.clear();
}

}  // namespace kit

using namespace kit;

extern "C" BOOL InvalidateRect(HWND hWnd, const RECT* prc, BOOL bEraseBkgnd)
{
    CWinRec* w = own(hWnd);
    if (!w)
        return FALSE;
    return invalidate(w, prc, bEraseBkgnd != FALSE) ? TRUE : FALSE;
}

extern "C" BOOL kit_AddInvalidRect(HWND hWnd, const RECT* prc, BOOL bErase)
{
    CWinRec* w = ownReal(hWnd);
    if (!w)
        return FALSE;
    return addInvalid(w, prc ? *prc : clientArea(w), bErase != FALSE) ? TRUE : FALSE;
}

namespace {

// A transparent control shows its parent's drawing: the parent paints (and
// erases) first, or its queued erase would wipe what the control drew now.
void paintNow(CWinRec* w)
{
    if (w->kind == KIT_KIND_CONTROL && (w->exStyle & WS_EX_TRANSPARENT) && w->parent &&
        w->parent->kind != KIT_KIND_DESKTOP) {
        CRecRef parent(w->parent);
        paintNow(w->parent);
        if (w->dead)
            return;
    }
    deliver(w, MSG_PAINT, 0, 0);
}

}  // namespace

extern "C" BOOL UpdateWindow(HWND hWnd, BOOL bErase)
{
    CWinRec* w = ownReal(hWnd);
    if (!w)
        return FALSE;
    if (!effectivelyVisible(w))
        return TRUE;
    CRecRef ref(w);
    deliver(w, MSG_NCPAINT, 0, 0);
    if (w->dead)
        return TRUE;
    invalidate(w, nullptr, bErase != FALSE);
    paintNow(w);
    return TRUE;
}

extern "C" HDC BeginPaint(HWND hWnd)
{
    CWinRec* w = ownReal(hWnd);
    if (!w || w->dead)
        return 0;
    CRecRef ref(w);
    // The clip is read only while the context is placed; out of a paint it is
    // a per-thread region that keeps its storage.
    thread_local CRegion wholeClient;
    const CRegion* clip = &w->paintRegion;
    bool erase = false;
    if (w->paintDepth > 0 && w->paintTaken) {
        // nested in this paint's first BeginPaint: its region again
    } else if (w->paintDepth > 0) {
        // Validated before the erase, so what the erase handler invalidates stays.
        std::lock_guard<std::mutex> lk(w->rgnMu);
        w->paintRegion = w->invalid;
        erase = w->erase;
        w->invalid.clear();
        notePaintPending(w);
        w->erase = false;
        w->paintTaken = true;
    } else {
        wholeClient.clear();
        wholeClient.add(clientArea(w));
        clip = &wholeClient;
    }
    HDC hdc = openPaintDc(w->handle, *clip);
    if (hdc && erase) {
        RECT bound = clip->bound();
        deliver(w, MSG_ERASEBKGND, static_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(&bound));
    }
    return hdc;
}

extern "C" BOOL EndPaint(HWND hWnd, HDC hdc)
{
    // The context goes even when its window has gone meanwhile.
    return closePaintDc(hWnd, hdc) ? TRUE : FALSE;
}
