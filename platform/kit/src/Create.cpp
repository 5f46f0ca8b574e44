// Creation of main windows and controls.
#include "platform/kit/src/Classes.h"
#include "platform/kit/src/Elements.h"
#include "platform/kit/src/Internal.h"
#include "platform/kit/src/Rect.h"

#include "kit/ext_api.h"
#include "kit/font.h"
#include "kit/messages.h"
#include "kit/paint.h"

#include <algorithm>
#include <new>

namespace kit {

namespace {

// The font a main window starts with.
PLOGFONT systemFont()
{
    return GetSystemFont(SYSLOGFONT_DEFAULT);
}

// Puts a new record into the handle table; 0 when the table is full or the kit
// is not running.
HWND enter(CWinRec* w)
{
    // The running check and the insertion share one lock, so no record can enter the table once
    // running has been cleared under that lock.
    CKitState& k = state();
    std::lock_guard<std::mutex> lk(k.mu);
    if (!k.running)
        return 0;
    w->handle = k.windows.add(w);
    return w->handle;
}

// Also clears the active window if it was this one, so that k.active does not name a window that
// is going away.
void removeFromZorder(CWinRec* m)
{
    CKitState& k = state();
    std::lock_guard<std::mutex> lk(k.mu);
    k.zorder.erase(std::remove(k.zorder.begin(), k.zorder.end(), m), k.zorder.end());
    if (k.active == m->handle)
        k.active = 0;
}

// A handler may already have destroyed the window, in which case there is nothing left to discard.
// The caller's CRecRef keeps w readable for this test.
HWND failCreation(CWinRec* w)
{
    if (!w->dead)
        discardTree(w);
    return HWND_INVALID;
}

}  // namespace

// Takes a record apart from the leaves up: children first, then the links from its parent or the
// z-order, then its queue entries and device contexts, and the handle last. The local reference
// keeps w allocated until the function returns.
void discardTree(CWinRec* w)
{
    CRecRef ref(w);
    // Each call removes the child from this list, so the front is a new one every time and the
    // loop ends.
    while (!w->children.empty())
        discardTree(w->children.front());
    if (w->kind == KIT_KIND_CONTROL && w->parent) {
        auto& sib = w->parent->children;
        sib.erase(std::remove(sib.begin(), sib.end(), w), sib.end());
        // The parent keeps plain pointers to some children; left set, they would dangle once the
        // record is freed.
        if (w->parent->activeChild == w)
            w->parent->activeChild = nullptr;
        if (w->parent->underPointerChild == w)
            w->parent->underPointerChild = nullptr;
        if (w->parent->primitiveChild == w)
            w->parent->primitiveChild = nullptr;
    }
    if (w->kind == KIT_KIND_MAIN)
        removeFromZorder(w);
    w->queue->forget(w->handle);
    closeWindowDcs(w->handle);
    releaseRecord(w);
}

}  // namespace kit

using namespace kit;

// Enters the record in the table, then sends MSG_NCCREATE, sets the rectangle, joins the z-order,
// sends MSG_CREATE and finally shows the window. Each of these steps may run code that destroys
// the window, hence the repeated tests of dead. A nonzero answer to either message refuses
// creation.
extern "C" HWND kit_CreateMainWindowObj(PMAINWINCREATE info, void* obj)
{
    if (!info || !info->MainWindowProc)
        return HWND_INVALID;
    CKitState& k = state();
    CWinRec* host = nullptr;
    CWinRec* desk = nullptr;
    {
        std::lock_guard<std::mutex> lk(k.mu);
        if (!k.running)
            return HWND_INVALID;
        desk = k.desktop;
        if (info->hHosting == 0 || info->hHosting == HWND_DESKTOP) {
            host = desk;
        } else {
            // A hosted main window shares the thread of its host.
            host = k.windows.get(info->hHosting);
            if (!host || host->kind != KIT_KIND_MAIN || host->owner != std::this_thread::get_id())
                return HWND_INVALID;
        }
    }
    CWinRec* w = new (std::nothrow) CWinRec;
    if (!w)
        return HWND_INVALID;
    w->kind = KIT_KIND_MAIN;
    w->owner = std::this_thread::get_id();
    w->queue = threadQueue();
    w->style = info->dwStyle;
    w->exStyle = info->dwExStyle;
    w->hasCaption = info->spCaption != nullptr;
    w->caption = info->spCaption ? info->spCaption : "";
    w->proc = info->MainWindowProc;
    w->bkColor = info->iBkColor;
    w->addData = info->dwAddData;
    w->obj = obj;
    // The parent is the desktop even for a hosted window; the host is recorded separately.
    w->parent = desk;
    w->hosting = host;
    w->font = systemFont();
    copyElementDefaults(w);
    if (!enter(w)) {
        // Plain delete is enough here: the record is in no table or list, and nobody else has seen
        // it.
        delete w;
        return HWND_INVALID;
    }
    HWND h = w->handle;
    // Without this reference a handler that destroys the window would free w, and the tests of
    // w->dead would read freed memory.
    CRecRef ref(w);

    kitx_on_attach(h);
    if (w->dead)
        return HWND_INVALID;
    if (deliver(w, MSG_NCCREATE, 0, reinterpret_cast<LPARAM>(info)) != 0 || w->dead)
        return failCreation(w);
    applyWindowRect(w, RECT{info->lx, info->ty, info->rx, info->by});
    if (w->dead)
        return HWND_INVALID;
    {
        // Locked only for the insertion. The mutex must not be held across deliver, since handlers
        // look up windows through findLive, which takes it.
        std::lock_guard<std::mutex> lk(k.mu);
        k.zorder.push_back(w);
    }
    if (deliver(w, MSG_CREATE, 0, reinterpret_cast<LPARAM>(info)) != 0 || w->dead)
        return failCreation(w);
    // The private client context joins here with the drawing code.
    w->creating = false;
    kitx_on_created(h);
    if (w->dead)
        return HWND_INVALID;
    // Shown only after creating is cleared and the created hook has run.
    if (w->style & WS_VISIBLE)
        showMain(w, SW_SHOWNORMAL);
    return w->dead ? HWND_INVALID : h;
}

extern "C" HWND CreateMainWindow(PMAINWINCREATE pCreateInfo)
{
    return kit_CreateMainWindowObj(pCreateInfo, nullptr);
}

// Follows the same course as a main window, with differences: both messages carry dwAddData in
// lParam, MSG_CREATE also brings the parent's handle in wParam, and the rectangle is applied after
// MSG_CREATE instead of before it.
extern "C" HWND kit_CreateWindowObjEx(const char* spClassName, const char* spCaption, DWORD dwStyle, DWORD dwExStyle,
                                      int id, int x, int y, int w, int h, HWND hParentWnd, DWORD_PTR dwAddData,
                                      void* obj)
{
    CClassInfo cls;
    if (!findClass(spClassName, cls))
        return HWND_INVALID;
    // A control lives in a main window, on that window's thread.
    CWinRec* parent = ownReal(hParentWnd);
    // A parent of another thread gives null here, because ownReal accepts only the caller's own
    // windows.
    if (!parent || parent->destroying || parent->dead)
        return HWND_INVALID;
    CWinRec* c = new (std::nothrow) CWinRec;
    if (!c)
        return HWND_INVALID;
    c->kind = KIT_KIND_CONTROL;
    c->owner = parent->owner;
    c->queue = parent->queue;
    // The class styles are added to the caller's; a caller cannot switch one off.
    c->style = dwStyle | cls.style;
    c->exStyle = dwExStyle | cls.exStyle;
    c->hasCaption = spCaption != nullptr;
    c->caption = spCaption ? spCaption : "";
    c->id = id;
    c->addData = dwAddData;
    c->obj = obj;
    c->proc = cls.proc;
    c->bkColor = cls.bkColor;
    c->parent = parent;
    c->font = parent->font;
    copyElementDefaults(c);
    if (!enter(c)) {
        delete c;
        return HWND_INVALID;
    }
    HWND hc = c->handle;
    CRecRef ref(c);
    // The parent needs its own reference, as its state is read after the control's handler has
    // run.
    CRecRef parentRef(parent);

    kitx_on_attach(hc);
    if (c->dead)
        return HWND_INVALID;
    if (deliver(c, MSG_NCCREATE, 0, static_cast<LPARAM>(dwAddData)) != 0 || c->dead)
        return failCreation(c);
    // The parent may have gone while the control answered.
    if (parent->dead || parent->destroying)
        return failCreation(c);
    // Linked only once MSG_NCCREATE is accepted. discardTree copes with either case, since erasing
    // a child that is not in the list does nothing.
    parent->children.push_back(c);
    if (deliver(c, MSG_CREATE, static_cast<WPARAM>(hParentWnd), static_cast<LPARAM>(dwAddData)) != 0 || c->dead)
        return failCreation(c);
    // Turns position and size into corners: x 10, y 20, w 100, h 30 gives 10, 20, 110, 50.
    applyWindowRect(c, RECT{x, y, x + w, y + h});
    if (c->dead)
        return HWND_INVALID;
    // Painting is asked for only if the control and its ancestors below the desktop all have
    // WS_VISIBLE.
    if (effectivelyVisible(c)) {
        deliver(c, MSG_NCPAINT, 0, 0);
        if (c->dead)
            return HWND_INVALID;
        invalidate(c, nullptr, true);
    }
    c->creating = false;
    kitx_on_created(hc);
    return c->dead ? HWND_INVALID : hc;
}

extern "C" HWND CreateWindowEx(const char* spClassName, const char* spCaption, DWORD dwStyle, DWORD dwExStyle, int id,
                               int x, int y, int w, int h, HWND hParentWnd, DWORD_PTR dwAddData)
{
    return kit_CreateWindowObjEx(spClassName, spCaption, dwStyle, dwExStyle, id, x, y, w, h, hParentWnd, dwAddData,
                                 nullptr);
}
