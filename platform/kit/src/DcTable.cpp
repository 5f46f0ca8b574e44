// The context table, the screen context, memory contexts and window contexts.
#include "platform/kit/src/DcTable.h"

#include "platform/kit/src/HandleTable.h"
#include "platform/kit/src/Internal.h"
#include "platform/kit/src/Rect.h"

#include "kit/gdi.h"

#include <atomic>
#include <mutex>
#include <new>

namespace kit {

namespace {

// The default mode of the memory screen.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 460;

struct DcTable {
    std::mutex mu;
    CHandleTable<CDcRec> dcs{1};  // slot 0: the screen context
    std::shared_ptr<CSurface> screen;
    CDcRec* screenDc = nullptr;
    // Released window contexts kept for the next open, so that a steady paint
    // allocates none; at most kSpareDcs.
    std::vector<CDcRec*> spare;
    // What the screen contexts handed out could reach since the last take.
    RECT touched{0, 0, 0, 0};
};

constexpr size_t kSpareDcs = 8;

std::atomic<uint64_t> g_screenTouches{0};

DcTable& table()
{
    // Never destroyed: worker threads may still draw while the process ends.
    static DcTable* t = new DcTable;
    return *t;
}

std::shared_ptr<CSurface> makeMemorySurface(int w, int h)
{
    auto s = std::make_shared<CSurface>();
    s->width = w;
    s->height = h;
    s->pitch = w * 2;
    s->store.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    s->pixels = s->store.data();
    return s;
}

// t.mu held.
std::shared_ptr<CSurface> screenLocked(DcTable& t)
{
    if (!t.screen)
        t.screen = makeMemorySurface(kScreenWidth, kScreenHeight);
    return t.screen;
}

void setWholeArea(CDcRec& dc, int x, int y, int w, int h)
{
    dc.orgX = x;
    dc.orgY = y;
    dc.width = w;
    dc.height = h;
    RECT r = rectIntersect(RECT{x, y, x + w, y + h}, RECT{0, 0, dc.surface->width, dc.surface->height});
    dc.base.clear();
    if (!rectEmpty(r))
        dc.base.push_back(r);
    dc.shown = RECT{0, 0, w, h};
    dc.covers.clear();
    dcResetClip(dc);
}

// t.mu held.
CDcRec* screenDcLocked(DcTable& t)
{
    if (!t.screenDc) {
        auto* dc = new CDcRec;
        dc->kind = DC_KIND_SCREEN;
        dc->surface = screenLocked(t);
        dcResetAttributes(*dc);
        setWholeArea(*dc, 0, 0, dc->surface->width, dc->surface->height);
        t.screenDc = dc;
        t.dcs.putReserved(0, dc);
    }
    return t.screenDc;
}

// Offset of w's client origin on the screen.
void clientOrigin(const CWinRec* w, int& dx, int& dy)
{
    dx = dy = 0;
    for (const CWinRec* p = w; p && p->kind != KIT_KIND_DESKTOP; p = p->parent) {
        dx += p->rcClient.left;
        dy += p->rcClient.top;
    }
}

RECT screenClientRect(const CWinRec* w)
{
    int dx, dy;
    clientOrigin(w, dx, dy);
    return RECT{dx, dy, dx + rectWidth(w->rcClient), dy + rectHeight(w->rcClient)};
}

RECT screenWindowRect(const CWinRec* w)
{
    int dx = 0, dy = 0;
    if (w->parent)
        clientOrigin(w->parent, dx, dy);
    return rectOffset(w->rcWindow, dx, dy);
}

// What of `area` (screen coordinates) is on the screen and inside every
// ancestor's client area; `main` gets w's main window.
RECT insideAncestors(const CWinRec* w, const RECT& area, const CSurface& screen, const CWinRec** main)
{
    RECT r = rectIntersect(area, RECT{0, 0, screen.width, screen.height});
    *main = w;
    for (const CWinRec* p = w->parent; p && p->kind != KIT_KIND_DESKTOP; p = p->parent) {
        r = rectIntersect(r, screenClientRect(p));
        *main = p;
    }
    return r;
}

// What of `area` (screen coordinates) w may draw on: inside every ancestor's
// client area, outside the main windows above, outside the visible
// non-transparent children. Built into rgn, whose storage is kept.
void visiblePart(const CWinRec* w, const RECT& area, const CSurface& screen, CRegion& rgn)
{
    rgn.clear();
    if (!effectivelyVisible(w))
        return;
    const CWinRec* main = nullptr;
    rgn.add(insideAncestors(w, area, screen, &main));
    {
        CKitState& k = state();
        std::lock_guard<std::mutex> lk(k.mu);
        bool above = false;
        for (CWinRec* m : k.zorder) {
            if (above && (m->style & WS_VISIBLE) && !m->dead)
                rgn.subtract(m->rcWindow);
            if (m == main)
                above = true;
        }
    }
    for (const CWinRec* c : w->children)
        if ((c->style & WS_VISIBLE) && !c->dead && !(c->exStyle & WS_EX_TRANSPARENT))
            rgn.subtract(screenWindowRect(c));
}

// Geometry of a window context, from the window as it is now.
void placeWindowDc(CDcRec& dc, CWinRec* w, const CRegion* paintRgn)
{
    RECT area = dc.kind == DC_KIND_WINDOW ? screenWindowRect(w) : screenClientRect(w);
    dc.orgX = area.left;
    dc.orgY = area.top;
    dc.width = rectWidth(area);
    dc.height = rectHeight(area);
    // Per-thread scratch: a context is placed on every paint, and these keep
    // their storage from one paint to the next.
    thread_local CRegion rgn, limit, inside;
    visiblePart(w, area, *dc.surface, rgn);
    const CWinRec* main = nullptr;
    const RECT shown = insideAncestors(w, area, *dc.surface, &main);
    dc.shown = rectEmpty(shown) ? RECT{0, 0, 0, 0} : rectOffset(shown, -area.left, -area.top);
    dc.covers.clear();
    for (const CWinRec* c : w->children)
        if ((c->style & WS_VISIBLE) && !c->dead && !(c->exStyle & WS_EX_TRANSPARENT))
            dc.covers.push_back(rectOffset(screenWindowRect(c), -area.left, -area.top));
    const CRegion* placed = &rgn;
    if (paintRgn) {
        limit.clear();
        for (const RECT& r : paintRgn->rects())
            limit.add(rectOffset(r, area.left, area.top));
        inside.clear();
        for (const RECT& a : rgn.rects())
            for (const RECT& b : limit.rects())
                inside.add(rectIntersect(a, b));
        placed = &inside;
    }
    dc.base = placed->rects();
    dcResetClip(dc);
}

}  // namespace

std::shared_ptr<CSurface> screenSurface()
{
    DcTable& t = table();
    std::lock_guard<std::mutex> lk(t.mu);
    g_screenTouches.fetch_add(1);
    std::shared_ptr<CSurface> screen = screenLocked(t);
    t.touched = makeRect(0, 0, screen->width, screen->height);
    return screen;
}

uint64_t screenTouches()
{
    return g_screenTouches.load();
}

RECT takeScreenTouched()
{
    DcTable& t = table();
    std::lock_guard<std::mutex> lk(t.mu);
    const RECT touched = t.touched;
    t.touched = RECT{0, 0, 0, 0};
    return touched;
}

void setScreenSurface(std::shared_ptr<CSurface> surface)
{
    DcTable& t = table();
    std::lock_guard<std::mutex> lk(t.mu);
    t.screen = surface ? surface : makeMemorySurface(kScreenWidth, kScreenHeight);
    if (t.screenDc) {
        t.screenDc->surface = t.screen;
        setWholeArea(*t.screenDc, 0, 0, t.screen->width, t.screen->height);
    }
}

CDcRec* dcGet(HDC hdc)
{
    DcTable& t = table();
    std::lock_guard<std::mutex> lk(t.mu);
    CDcRec* dc = hdc == HDC_SCREEN ? screenDcLocked(t) : t.dcs.get(hdc);
    if (dc && dc->surface && dc->surface == t.screen) {
        g_screenTouches.fetch_add(1);
        t.touched = rectUnion(t.touched, makeRect(dc->orgX, dc->orgY, dc->orgX + dc->width, dc->orgY + dc->height));
    }
    return dc;
}

HDC dcAdd(CDcRec* rec)
{
    DcTable& t = table();
    std::lock_guard<std::mutex> lk(t.mu);
    return t.dcs.add(rec);
}

void dcRemove(HDC hdc)
{
    if (hdc == HDC_SCREEN)
        return;
    DcTable& t = table();
    CDcRec* rec = nullptr;
    {
        std::lock_guard<std::mutex> lk(t.mu);
        rec = t.dcs.get(hdc);
        if (rec)
            t.dcs.remove(hdc);
    }
    delete rec;
}

HDC dcOpenWindow(CWinRec* w, int kind, const CRegion* paintRgn)
{
    bool wantPrivate = kind != DC_KIND_WINDOW && (w->exStyle & WS_EX_USEPRIVATECDC);
    DcTable& t = table();
    if (wantPrivate) {
        HDC found = 0;
        CDcRec* rec = nullptr;
        {
            std::lock_guard<std::mutex> lk(t.mu);
            t.dcs.forEach([&](uintptr_t h, CDcRec* r) {
                if (r->privateDc && r->hwnd == w->handle) {
                    found = h;
                    rec = r;
                }
            });
            if (rec)
                rec->surface = screenLocked(t);
        }
        // Only the window's thread reaches its private context, so it is placed
        // without the table lock (the window geometry takes the kit's lock).
        if (rec) {
            rec->kind = kind;
            placeWindowDc(*rec, w, paintRgn);
            return found;
        }
    }
    CDcRec* rec = nullptr;
    {
        std::lock_guard<std::mutex> lk(t.mu);
        if (!t.spare.empty()) {
            rec = t.spare.back();
            t.spare.pop_back();
        }
    }
    if (!rec)
        rec = new (std::nothrow) CDcRec;
    if (!rec)
        return 0;
    rec->kind = kind;
    rec->hwnd = w->handle;
    rec->privateDc = wantPrivate;
    rec->surface = screenSurface();
    dcResetAttributes(*rec);
    rec->font = w->font;
    placeWindowDc(*rec, w, paintRgn);
    HDC h = dcAdd(rec);
    if (!h)
        delete rec;
    return h;
}

bool dcCloseWindow(HDC hdc, HWND hwnd)
{
    DcTable& t = table();
    CDcRec* gone = nullptr;
    {
        std::lock_guard<std::mutex> lk(t.mu);
        CDcRec* rec = t.dcs.get(hdc);
        if (!rec || hdc == HDC_SCREEN || rec->kind == DC_KIND_MEMORY)
            return false;
        if (hwnd && rec->hwnd != hwnd)
            return false;
        if (rec->privateDc)
            return true;  // stays with its window
        t.dcs.remove(hdc);
        if (t.spare.size() < kSpareDcs) {
            // Every field is set again when it is reused; only the surface
            // is let go now.
            rec->surface.reset();
            t.spare.push_back(rec);
            return true;
        }
        gone = rec;
    }
    delete gone;
    return true;
}

void closeWindowDcs(HWND hwnd)
{
    DcTable& t = table();
    std::vector<CDcRec*> gone;
    {
        std::lock_guard<std::mutex> lk(t.mu);
        std::vector<HDC> mine;
        t.dcs.forEach([&](uintptr_t h, CDcRec* rec) {
            if (h != HDC_SCREEN && rec->kind != DC_KIND_MEMORY && rec->hwnd == hwnd)
                mine.push_back(h);
        });
        for (HDC h : mine) {
            gone.push_back(t.dcs.get(h));
            t.dcs.remove(h);
        }
    }
    for (CDcRec* rec : gone)
        delete rec;
}

void closeAllDcs()
{
    // Memory contexts belong to their makers (workers draw off screen without a
    // GUI); only the contexts of windows go, and the screen's attributes reset.
    DcTable& t = table();
    std::vector<CDcRec*> gone;
    {
        std::lock_guard<std::mutex> lk(t.mu);
        std::vector<HDC> windowDcs;
        t.dcs.forEach([&](uintptr_t h, CDcRec* rec) {
            if (h != HDC_SCREEN && rec->kind != DC_KIND_MEMORY)
                windowDcs.push_back(h);
        });
        for (HDC h : windowDcs) {
            gone.push_back(t.dcs.get(h));
            t.dcs.remove(h);
        }
        if (t.screenDc) {
            dcResetAttributes(*t.screenDc);
            dcResetClip(*t.screenDc);
        }
    }
    for (CDcRec* rec : gone)
        delete rec;
}

}  // namespace kit

using namespace kit;

extern "C" HDC GetDC(HWND hWnd)
{
    CWinRec* w = ownReal(hWnd);
    if (!w || w->dead)
        return 0;
    return dcOpenWindow(w, DC_KIND_WINDOW, nullptr);
}

extern "C" HDC GetClientDC(HWND hWnd)
{
    CWinRec* w = ownReal(hWnd);
    if (!w || w->dead)
        return 0;
    return dcOpenWindow(w, DC_KIND_CLIENT, nullptr);
}

extern "C" void ReleaseDC(HDC hdc)
{
    dcCloseWindow(hdc, 0);
}

extern "C" HDC CreateMemDC(int width, int height, int depth, DWORD flags, DWORD Rmask, DWORD Gmask, DWORD Bmask,
                           DWORD Amask)
{
    if (width < 1 || height < 1 || depth != 16 || flags != 0 || Rmask != 0xF800 || Gmask != 0x7E0 || Bmask != 0x1F ||
        Amask != 0)
        return 0;
    // Beyond this the pixel count no longer fits the surface's int arithmetic.
    if (static_cast<int64_t>(width) * height > (int64_t(1) << 28))
        return 0;
    CDcRec* rec = new (std::nothrow) CDcRec;
    if (!rec)
        return 0;
    try {
        rec->surface = makeMemorySurface(width, height);
    } catch (const std::bad_alloc&) {
        delete rec;
        return 0;
    }
    rec->kind = DC_KIND_MEMORY;
    dcResetAttributes(*rec);
    setWholeArea(*rec, 0, 0, width, height);
    HDC h = dcAdd(rec);
    if (!h)
        delete rec;
    return h;
}

extern "C" HDC CreateCompatibleDCEx(HDC hdc, int width, int height)
{
    if (!dcGet(hdc))
        return 0;
    return CreateMemDC(width, height, 16, 0, 0xF800, 0x7E0, 0x1F, 0);
}

extern "C" void DeleteMemDC(HDC hdc)
{
    CDcRec* rec = dcGet(hdc);
    if (rec && rec->kind == DC_KIND_MEMORY)
        dcRemove(hdc);
}

extern "C" int GetGDCapability(HDC hdc, int iItem)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc)
        return -1;
    switch (iItem) {
    case GDCAP_COLORNUM: return 65536;
    case GDCAP_HPIXEL: return dc->surface->width;
    case GDCAP_VPIXEL: return dc->surface->height;
    case GDCAP_MAXX: return dc->width - 1;
    case GDCAP_MAXY: return dc->height - 1;
    case GDCAP_DEPTH: return 16;
    case GDCAP_BPP: return 2;
    default: return -1;
    }
}
