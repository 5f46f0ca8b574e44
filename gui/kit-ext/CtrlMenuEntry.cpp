// "vmenuentry1": the item lists with their 48-pixel layout, pen and Enter
// selection, the items as targets of the arrow-key focus movement, and the
// painting of top menus, sub-menu items, the right divider and the border.
#include "gui/kit-ext/CtrlMenuEntry.h"

#include "gui/kit-ext/FocusMove.h"
#include "gui/kit-ext/OwnControlImpl.h"
#include "gui/kit-ext/OwnControls.h"

#include <cstring>
#include <initializer_list>

using namespace ownctrl;

namespace {

// The top-menu skin, four columns: normal, active, selected with focus.
const BITMAP* g_topSkin = nullptr;

constexpr VMENUENTRYPOS kNone{-1, -1};
constexpr int kRow = VMENUENTRY_ROWHEIGHT;
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER;

bool operator==(const VMENUENTRYPOS& a, const VMENUENTRYPOS& b)
{
    return a.top == b.top && a.sub == b.sub;
}
bool operator!=(const VMENUENTRYPOS& a, const VMENUENTRYPOS& b)
{
    return !(a == b);
}

VMENUENTRYDATA* dataOf(HWND hWnd)
{
    return recordOf<VMENUENTRYDATA>(hWnd);
}

bool isNone(const VMENUENTRYPOS& p)
{
    return p.top < 0;
}

bool empty(const RECT& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

QUORITEM* itemAt(VMENUENTRYDATA& d, const VMENUENTRYPOS& p)
{
    if (p.top < 0 || p.top >= d.topCount)
        return nullptr;
    if (p.sub < 0)
        return &d.tops[p.top];
    return p.sub < d.subCounts[p.top] ? &d.subs[p.top][p.sub] : nullptr;
}

RECT* rectAt(VMENUENTRYDATA& d, const VMENUENTRYPOS& p)
{
    if (!itemAt(d, p))
        return nullptr;
    return p.sub < 0 ? &d.topRects[p.top] : &d.subRects[p.top][p.sub];
}

// Top menus in order, each first itself and then its sub-menu items.
template <typename F>
bool forEachItem(VMENUENTRYDATA& d, F&& visit)
{
    for (int t = 0; t < d.topCount; ++t) {
        if (visit(VMENUENTRYPOS{t, -1}, d.tops[t], d.topRects[t]))
            return true;
        for (int s = 0; s < d.subCounts[t]; ++s)
            if (visit(VMENUENTRYPOS{t, s}, d.subs[t][s], d.subRects[t][s]))
                return true;
    }
    return false;
}

VMENUENTRYPOS findById(VMENUENTRYDATA& d, int id)
{
    VMENUENTRYPOS found = kNone;
    forEachItem(d, [&](const VMENUENTRYPOS& p, const QUORITEM& item, const RECT&) {
        if (item.id != id)
            return false;
        found = p;
        return true;
    });
    return found;
}

// The divider towards the page: thick while a sub-menu item is active.
int rightWidth(HWND hWnd, const VMENUENTRYDATA& d)
{
    const bool subActive = d.active.top >= 0 && d.active.sub >= 0;
    return GetWindowElementMetricsEx(hWnd, subActive ? MWM_THICKFRAME : MWM_THINFRAME);
}

// ---- layout ----

void mentry_layout(HWND hWnd, VMENUENTRYDATA& d)
{
    std::memset(d.topRects, 0, sizeof d.topRects);
    std::memset(d.subRects, 0, sizeof d.subRects);
    const RECT c = clientOf(hWnd);
    const int left = c.left, right = c.right - rightWidth(hWnd, d);
    auto row = [&](int y) { return RECT{left, y, right, y + kRow}; };
    const int a = d.active.top;
    if (a >= 0 && a < d.topCount) {
        int y = c.top;
        d.topRects[a] = row(y);
        for (int s = 0; s < d.subCounts[a]; ++s)
            d.subRects[a][s] = row(y += kRow);
        y = c.bottom - kRow;
        for (int t = d.topCount - 1; t >= 0; --t) {
            if (t == a)
                continue;
            d.topRects[t] = row(y);
            y -= kRow;
        }
    } else {
        for (int t = 0; t < d.topCount; ++t)
            d.topRects[t] = row(c.top + kRow * t);
    }
}

// ---- insertion ----

// A place at or after the inserted one moves up with its item.
void shiftForInsert(VMENUENTRYPOS& p, int top, int sub)
{
    if (isNone(p))
        return;
    if (sub < 0 && p.top >= top)
        ++p.top;
    else if (sub >= 0 && p.top == top && p.sub >= sub)
        ++p.sub;
}

bool insertable(VMENUENTRYDATA& d, const QUORITEM* item, int count)
{
    return item && count < VMENUENTRY_MAXTOPS && isNone(findById(d, item->id));
}

int mentry_add_topmenu(HWND hWnd, int index, const QUORITEM* item)
{
    VMENUENTRYDATA* d = dataOf(hWnd);
    if (!d || index < 0 || index > d->topCount || !insertable(*d, item, d->topCount))
        return -1;
    const size_t later = static_cast<size_t>(d->topCount - index);
    std::memmove(&d->tops[index + 1], &d->tops[index], sizeof(QUORITEM) * later);
    std::memmove(&d->subCounts[index + 1], &d->subCounts[index], sizeof(int) * later);
    std::memmove(&d->subs[index + 1], &d->subs[index], sizeof d->subs[0] * later);
    d->tops[index] = QUORITEM{};
    d->subCounts[index] = 0;
    std::memset(d->subs[index], 0, sizeof d->subs[index]);
    _quoritem_copy(&d->tops[index], item);
    ++d->topCount;
    for (VMENUENTRYPOS* p : {&d->selection, &d->active, &d->pressed})
        shiftForInsert(*p, index, -1);
    mentry_layout(hWnd, *d);
    return 0;
}

int mentry_add_submenu(HWND hWnd, int top, int sub, const QUORITEM* item)
{
    VMENUENTRYDATA* d = dataOf(hWnd);
    if (!d || top < 0 || top >= d->topCount || sub < 0)
        return -1;
    const int count = d->subCounts[top];
    if (sub > count || !insertable(*d, item, count))
        return -1;
    QUORITEM* list = d->subs[top];
    std::memmove(&list[sub + 1], &list[sub], sizeof(QUORITEM) * static_cast<size_t>(count - sub));
    list[sub] = QUORITEM{};
    _quoritem_copy(&list[sub], item);
    ++d->subCounts[top];
    for (VMENUENTRYPOS* p : {&d->selection, &d->active, &d->pressed})
        shiftForInsert(*p, top, sub);
    mentry_layout(hWnd, *d);
    return 0;
}

void mentry_release(HWND hWnd)
{
    VMENUENTRYDATA* d = dataOf(hWnd);
    if (!d)
        return;
    for (int t = 0; t < d->topCount; ++t) {
        _quoritem_clean(&d->tops[t]);
        for (int s = 0; s < d->subCounts[t]; ++s)
            _quoritem_clean(&d->subs[t][s]);
    }
    freeRecord<VMENUENTRYDATA>(hWnd);
}

// ---- own messages ----

int idOf(VMENUENTRYDATA& d, const VMENUENTRYPOS& p, int* out)
{
    if (out)
        *out = -1;
    const QUORITEM* item = itemAt(d, p);
    if (!item)
        return -1;
    if (out)
        *out = item->id;
    return 0;
}

int mentry_set_active(HWND hWnd, int id)
{
    VMENUENTRYDATA* d = dataOf(hWnd);
    if (!d)
        return -1;
    d->selection = d->active = findById(*d, id);
    mentry_layout(hWnd, *d);
    return 0;
}

int mentry_get_data(HWND hWnd, int id, QUORITEM* out)
{
    VMENUENTRYDATA* d = dataOf(hWnd);
    if (out)
        *out = QUORITEM{};
    const QUORITEM* item = d ? itemAt(*d, findById(*d, id)) : nullptr;
    if (!item)
        return -1;
    if (out)
        *out = *item;
    return 0;
}

int mentry_set_data(HWND hWnd, int id, const QUORITEM* src)
{
    VMENUENTRYDATA* d = dataOf(hWnd);
    QUORITEM* item = d && src ? itemAt(*d, findById(*d, id)) : nullptr;
    if (!item)
        return -1;
    QUORITEM copy{};
    _quoritem_copy(&copy, src);
    _quoritem_clean(item);
    *item = copy;
    return 0;
}

// ---- pen and Enter ----

// The selected item tells its parent when its mask asks for it.
void notifyIfAsked(HWND hWnd, VMENUENTRYDATA& d)
{
    const QUORITEM* item = itemAt(d, d.selection);
    if (item && (item->mask & VMEM_MASK_NOTIFY))
        PostMessage(hWnd, VMEM_SELCHANGED, LOWORD(GetDlgCtrlID(hWnd)), 0);
}

void selectionChanged(HWND hWnd, VMENUENTRYDATA& d)
{
    InvalidateRect(hWnd, nullptr, TRUE);
    notifyIfAsked(hWnd, d);
}

VMENUENTRYPOS hitTest(VMENUENTRYDATA& d, int x, int y)
{
    VMENUENTRYPOS hit = kNone;
    forEachItem(d, [&](const VMENUENTRYPOS& p, const QUORITEM&, const RECT& r) {
        if (!(r.left < x && x < r.right && r.top < y && y < r.bottom))
            return false;
        hit = p;
        return true;
    });
    return hit;
}

void mentry_on_pen(HWND hWnd, int message, LPARAM lParam)
{
    VMENUENTRYDATA* d = dataOf(hWnd);
    if (!d)
        return;
    const VMENUENTRYPOS p = hitTest(*d, pointX(lParam), pointY(lParam));
    const VMENUENTRYPOS pressed = d->pressed;
    d->pressed = kNone;
    if (isNone(p))
        return;
    bool changed = false;
    if (message == MSG_LBUTTONDOWN) {
        if (!actOnPress())
            d->pressed = p;
        else if (d->selection != p)
            changed = true;
    } else if (!actOnPress() && pressed == p && d->selection != p) {
        changed = true;
    }
    if (changed) {
        d->selection = p;
        selectionChanged(hWnd, *d);
    }
}

void mentry_on_enter(HWND hWnd, int message)
{
    VMENUENTRYDATA* d = dataOf(hWnd);
    if (!d || isNone(d->selection))
        return;
    if (message == MSG_KEYDOWN) {
        d->pressed = d->selection;
        return;
    }
    const bool confirmed = d->pressed == d->selection && d->active != d->selection;
    d->pressed = kNone;
    if (confirmed)
        notifyIfAsked(hWnd, *d);
}

// ---- focus ----

void invalidateItem(HWND hWnd, VMENUENTRYDATA& d, const VMENUENTRYPOS& p)
{
    if (const RECT* r = rectAt(d, p))
        InvalidateRect(hWnd, r, TRUE);
}

void mentry_on_setfocus(HWND hWnd)
{
    VMENUENTRYDATA* d = dataOf(hWnd);
    if (!d || d->selection == d->drawnFocus)
        return;
    invalidateItem(hWnd, *d, d->drawnFocus);
    invalidateItem(hWnd, *d, d->selection);
}

void mentry_on_killfocus(HWND hWnd)
{
    VMENUENTRYDATA* d = dataOf(hWnd);
    if (!d || isNone(d->selection))
        return;
    const VMENUENTRYPOS was = d->selection;
    d->selection = kNone;
    invalidateItem(hWnd, *d, was);
}

bool holds(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

int mentry_set_focusrect(HWND hWnd, const RECT* wanted)
{
    VMENUENTRYDATA* d = dataOf(hWnd);
    if (!d || !wanted)
        return 0;
    const bool found = forEachItem(*d, [&](const VMENUENTRYPOS& p, const QUORITEM&, const RECT& r) {
        if (!holds(r, *wanted))
            return false;
        d->selection = p;
        return true;
    });
    if (!found)
        return 0;
    SetFocusChild(hWnd);
    return 1;
}

int mentry_get_focusrect(HWND hWnd, RECT* out)
{
    VMENUENTRYDATA* d = dataOf(hWnd);
    const RECT* r = d ? rectAt(*d, d->selection) : nullptr;
    if (!r)
        return 0;
    if (out)
        *out = *r;
    return empty(*r) ? 0 : 1;
}

int mentry_get_focusnext(HWND hWnd, int message, const RECT* reference, RECT* out)
{
    VMENUENTRYDATA* d = dataOf(hWnd);
    RECT best{0, 0, 0, 0};
    bool found = false;
    if (d) {
        forEachItem(*d, [&](const VMENUENTRYPOS&, const QUORITEM&, const RECT& r) {
            if (empty(r) || !InputRectIsValid(hWnd, message, reference, &r))
                return false;
            if (!found || InputRectIsMoreCloser(message, reference, &best, &r)) {
                best = r;
                found = true;
            }
            return false;
        });
    }
    if (out)
        *out = best;
    return found ? 1 : 0;
}

// ---- painting ----

const BITMAP* iconOf(const QUORITEM& item)
{
    return (item.mask & VMEM_MASK_ICON) ? reinterpret_cast<const BITMAP*>(item.value) : nullptr;
}

const char* textOf(const QUORITEM& item)
{
    return (item.mask & VMEM_MASK_TEXT) ? item.text : nullptr;
}

// The focus frame: the text's box widened by 3, dotted two pixels thick,
// `inset` pixels inside that box.
void drawTextFocus(HDC dc, const char* text, const RECT& box, int inset)
{
    RECT r = box;
    DrawText(dc, text, -1, &r, kTextFormat | DT_CALCRECT);
    r = RECT{r.left - 3, r.top - 3, r.right + 3, r.bottom + 3};
    SetPenColor(dc, PIXEL_black);
    drawDotFrame(dc, r, inset);
}

void drawItemText(HDC dc, const char* text, RECT box, gal_pixel colour)
{
    SetBkMode(dc, BM_TRANSPARENT);
    SetTextColor(dc, colour);
    DrawText(dc, text, -1, &box, kTextFormat);
}

void mentry_draw_topmenu(HDC dc, const QUORITEM& item, const RECT& r, bool focused, bool current)
{
    if (g_topSkin) {
        const int column = current ? 1 : focused ? 2 : 0;
        FillBoxWithBitmapPart(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, 0, 0, g_topSkin,
                              column * static_cast<int>(g_topSkin->bmWidth) / 4, 0);
    }
    if (const BITMAP* icon = iconOf(item))
        FillBoxWithBitmap(dc, r.left + 13, r.top + 11, 0, 0, icon);
    if (const char* text = textOf(item)) {
        const RECT box{r.left + 65, r.top + 10, r.left + 130, r.top + 40};
        drawItemText(dc, text, box, PIXEL_black);
        if (focused)
            drawTextFocus(dc, text, box, 0);
    }
}

// Lines (x0, y0)-(x1, y1) in one pen.
struct SLine {
    int x0, y0, x1, y1;
};
void drawLines(HDC dc, gal_pixel pen, std::initializer_list<SLine> lines)
{
    SetPenColor(dc, pen);
    for (const SLine& l : lines)
        LineEx(dc, l.x0, l.y0, l.x1, l.y1);
}

// The current item's frame F, open towards the page on the right.
void drawCurrentFrame(HDC dc, const RECT& F, int rw, gal_pixel fg)
{
    if (rw > 0)
        drawLines(dc, fg,
                  {{F.left + rw, F.top, F.right - 1, F.top},
                   {F.left + rw, F.bottom - 1 - rw, F.right - 1, F.bottom - 1 - rw},
                   {F.left + rw, F.top, F.left + rw, F.bottom - 1 - rw}});
    if (rw > 1)
        drawLines(dc, fg,
                  {{F.left + rw - 1, F.top + 1, F.right - 1, F.top + 1},
                   {F.left + rw - 1, F.bottom - rw, F.right - 1, F.bottom - rw},
                   {F.left + rw - 1, F.top, F.left + rw - 1, F.bottom - rw}});
    if (rw > 2)
        drawLines(dc, PIXEL_black,
                  {{F.left, F.bottom - 1, F.right - 1, F.bottom - 1}, {F.left, F.top, F.left, F.bottom - 1}});
    if (rw > 3)
        drawLines(
            dc, PIXEL_black,
            {{F.left + 1, F.bottom - 2, F.right - 1, F.bottom - 2}, {F.left + 1, F.top + 1, F.left + 1, F.bottom - 2}});
}

// Returns the frame of a current item in *frame.
void mentry_draw_submenu(HDC dc, const QUORITEM& item, const RECT& r, bool focused, bool current, int rw, gal_pixel fg,
                         RECT* frame)
{
    const int shift = current ? 3 : 0;
    if (current) {
        *frame = RECT{r.left + 2, r.top + 5, r.right, r.top + 45};
        drawCurrentFrame(dc, *frame, rw, fg);
    }
    if (const BITMAP* icon = iconOf(item))
        FillBoxWithBitmap(dc, r.left + 13 - shift, r.top + 11, 0, 0, icon);
    if (const char* text = textOf(item)) {
        const RECT box{r.left + 45 - shift, r.top + 10, r.right, r.top + 40};
        drawItemText(dc, text, box, fg);
        if (focused)
            drawTextFocus(dc, text, box, 2);
    }
}

// A vertical line at x from y0 to y1, left open between the current item's
// frame top and bottom.
void dividerLine(HDC dc, int x, int y0, int y1, const RECT* open)
{
    if (!open) {
        LineEx(dc, x, y0, x, y1);
        return;
    }
    LineEx(dc, x, y0, x, open->top);
    LineEx(dc, x, open->bottom, x, y1);
}

void mentry_paint(HWND hWnd, WPARAM wParam)
{
    VMENUENTRYDATA* d = dataOf(hWnd);
    if (!d)
        return;
    CPaintDc paintDc(hWnd, wParam);
    HDC dc = paintDc.dc();
    if (!dc)
        return;
    const bool activeCtrl = VCtrlIsActive(hWnd, 0) != 0;
    const int rw = rightWidth(hWnd, *d);
    const gal_pixel fg = GetVCtrlFgColor(hWnd, 0);
    VMENUENTRYPOS drawn = kNone;
    RECT frame{0, 0, 0, 0};
    bool haveFrame = false;
    for (int t = 0; t < d->topCount; ++t) {
        if (empty(d->topRects[t]))
            continue;
        const VMENUENTRYPOS top{t, -1};
        const bool focused = activeCtrl && d->selection == top;
        mentry_draw_topmenu(dc, d->tops[t], d->topRects[t], focused, d->active.top == t);
        if (focused)
            drawn = top;
        for (int s = 0; s < d->subCounts[t]; ++s) {
            RECT r = d->subRects[t][s];
            if (empty(r))
                continue;
            const VMENUENTRYPOS sub{t, s};
            const bool subFocused = activeCtrl && d->selection == sub;
            const bool current = d->active == sub;
            if (current)
                r.right += rw;
            mentry_draw_submenu(dc, d->subs[t][s], r, subFocused, current, rw, fg, &frame);
            haveFrame = haveFrame || current;
            if (subFocused)
                drawn = sub;
        }
    }
    d->drawnFocus = drawn;
    const RECT c = clientOf(hWnd);
    const RECT* open = haveFrame ? &frame : nullptr;
    SetPenColor(dc, fg);
    if (rw > 0)
        dividerLine(dc, c.right - rw, c.top, c.bottom, open);
    if (rw > 1)
        dividerLine(dc, c.right - 1, c.top + rw - 1, c.bottom + 1 - rw, open);
    if (rw > 2) {
        SetPenColor(dc, PIXEL_black);
        dividerLine(dc, c.right - 2, c.top + rw - 1, c.bottom + 1 - rw, open);
    }
}

// Top, bottom and left edges; no right border.
void mentry_ncpaint(HWND hWnd, HDC given, const RECT* clip)
{
    if (!IsControl(hWnd))
        return;
    HDC dc = given ? given : GetDC(hWnd);
    if (!dc)
        return;
    if (clip)
        ClipRectIntersect(dc, clip);
    RECT wr{0, 0, 0, 0};
    GetWindowRect(hWnd, &wr);
    const int W = wr.right - wr.left, H = wr.bottom - wr.top, bw = GetVCtrlBorderWidth(hWnd);
    auto edges = [&](int i) {
        LineEx(dc, i, i, W - 1, i);
        LineEx(dc, i, H - 1 - i, W - 1, H - 1 - i);
        LineEx(dc, i, i, i, H - 1 - i);
    };
    SetPenColor(dc, GetVCtrlBkColor(hWnd, 0));
    for (int i = 0; i <= bw - 2; ++i)
        edges(i);
    if (bw > 0) {
        SetPenColor(dc, GetVCtrlFgColor(hWnd, 0));
        edges(bw - 1);
    }
    if (!given)
        ReleaseDC(dc);
}

// The client area: the border off the left, top and bottom sides.
void mentry_size_changed(HWND hWnd, const RECT* window, RECT* client)
{
    const int bw = GetVCtrlBorderWidth(hWnd);
    if (window && client)
        *client = RECT{window->left + bw, window->top + bw, window->right, window->bottom - bw};
}

int ownMessage(HWND hWnd, int message, WPARAM wParam, LPARAM lParam, bool* handled)
{
    *handled = true;
    VMENUENTRYDATA* d = dataOf(hWnd);
    auto* item = reinterpret_cast<QUORITEM*>(lParam);
    switch (message) {
    case VMEM_SELCHANGED: {
        HWND parent = GetParent(hWnd);
        return parent && parent != HWND_INVALID ? SendMessage(parent, VMEM_SELCHANGED, LOWORD(wParam), 0) : 0;
    }
    case VMEM_GETSELECT:
    case VMEM_GETACTIVE: {
        auto* out = reinterpret_cast<int*>(wParam);
        if (!d) {
            if (out)
                *out = -1;
            return -1;
        }
        return idOf(*d, message == VMEM_GETSELECT ? d->selection : d->active, out);
    }
    case VMEM_SETACTIVE: return mentry_set_active(hWnd, static_cast<int>(wParam));
    case VMEM_ADDTOPMENU: return mentry_add_topmenu(hWnd, static_cast<int16_t>(LOWORD(wParam)), item);
    case VMEM_ADDSUBMENU:
        return mentry_add_submenu(hWnd, static_cast<int16_t>(LOWORD(wParam)), static_cast<int16_t>(HIWORD(wParam)),
                                  item);
    case VMEM_GETMENUDATA: return mentry_get_data(hWnd, static_cast<int>(wParam), item);
    case VMEM_SETMENUDATA: return mentry_set_data(hWnd, static_cast<int>(wParam), item);
    default: *handled = false; return 0;
    }
}

}  // namespace

extern "C" {

int MenuEntryProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    bool handled = false;
    const int own = ownMessage(hWnd, message, wParam, lParam, &handled);
    if (handled)
        return own;
    auto* rc = reinterpret_cast<RECT*>(lParam);
    switch (message) {
    case MSG_CREATE: {
        VMENUENTRYDATA* d = makeRecord<VMENUENTRYDATA>(hWnd);
        if (!d)
            return -1;
        d->selection = d->active = d->pressed = d->drawnFocus = kNone;
        mentry_layout(hWnd, *d);
        break;
    }
    case MSG_DESTROY: mentry_release(hWnd); break;
    case MSG_LBUTTONDOWN:
    case MSG_LBUTTONUP: mentry_on_pen(hWnd, message, lParam); break;
    case MSG_KEYDOWN:
    case MSG_KEYUP:
        if (wParam == SCANCODE_ENTER)
            mentry_on_enter(hWnd, message);
        break;
    case MSG_SETFOCUS: mentry_on_setfocus(hWnd); break;
    case MSG_KILLFOCUS: mentry_on_killfocus(hWnd); break;
    case MSG_SIZECHANGED: mentry_size_changed(hWnd, reinterpret_cast<const RECT*>(wParam), rc); return 1;
    case MSG_NCPAINT: mentry_ncpaint(hWnd, static_cast<HDC>(wParam), rc); return 0;
    case MSG_ERASEBKGND: return quorctrl_erasebkgnd(hWnd, static_cast<HDC>(wParam), rc);
    case MSG_PAINT: mentry_paint(hWnd, wParam); break;
    case MSG_SETFOCUSRECT: return mentry_set_focusrect(hWnd, rc);
    case MSG_GETFOCUSRECT: return mentry_get_focusrect(hWnd, rc);
    case MSG_ISFOCUSPARENT: return 1;
    case MSG_GETLEFTINPUT:
    case MSG_GETUPINPUT:
    case MSG_GETRIGHTINPUT:
    case MSG_GETDOWNINPUT: return mentry_get_focusnext(hWnd, message, reinterpret_cast<const RECT*>(wParam), rc);
    default: break;
    }
    return DefaultControlProc(hWnd, message, wParam, lParam);
}

BOOL RegisterVMenuEntry1(void)
{
    g_topSkin = GetStockBitmap("menuentry_top", 0, 0);
    return quorctrl_register("vmenuentry1", PIXEL_lightwhite, MenuEntryProc);
}

void UnregisterVMenuEntry1(void)
{
    UnregisterWindowClass("vmenuentry1");
}

}  // extern "C"
