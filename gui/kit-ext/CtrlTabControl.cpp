// "vtabcontrol1": the tab list with its arrays that double, the row layout
// run after every change, the non-client painting, tab picking by pen and
// Enter, and the tabs as targets of the arrow-key focus movement.
#include "gui/kit-ext/CtrlTabControl.h"

#include "gui/kit-ext/Binding.h"
#include "gui/kit-ext/FocusMove.h"
#include "gui/kit-ext/OwnControlImpl.h"
#include "gui/kit-ext/OwnControls.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace ownctrl;

namespace {

// Keeps a list of tabs for each control and lays them out in rows between the caption and the
// client area. Items and rectangles are parallel arrays in the window's record, so an index means
// the same tab in both. List changes and activation run the layout, which writes the rectangles
// that painting, pen picking and focus movement read. Two marks are kept apart: the focus tab,
// which pen or keys point at, and the current tab, whose row lies next to the client area. A pen
// press sets the first and then sends VTCM_TABCHANGE, which makes it the second.
constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;  // 0x25
// Added below the last row of tabs. Painting fills it as one line plus a box two pixels high, in
// the colour of the current tab.
constexpr int kBandHeight = 3;

VTABCONTROLDATA* dataOf(HWND hWnd)
{
    return recordOf<VTABCONTROLDATA>(hWnd);
}

// The record when the own messages may use it.
VTABCONTROLDATA* usable(HWND hWnd)
{
    VTABCONTROLDATA* d = dataOf(hWnd);
    // An empty list without arrays is usable, which lets the first tab be added; tabs without both
    // arrays are not.
    if (!d || (d->count > 0 && (!d->items || !d->rects)))
        return nullptr;
    return d;
}

bool validIndex(const VTABCONTROLDATA& d, int i)
{
    // Also turns away -1, the value for "no tab" in the marks and for "not found" in the id
    // search.
    return i >= 0 && i < d.count;
}

int width(const RECT& r)
{
    return r.right - r.left;
}
int height(const RECT& r)
{
    return r.bottom - r.top;
}

RECT windowRect(HWND hWnd)
{
    // For a control this is in the parent's client coordinates. The tab rectangles instead count
    // from the window's own top left corner, so code that mixes the two must add or subtract this
    // origin.
    RECT rc{0, 0, 0, 0};
    GetWindowRect(hWnd, &rc);
    return rc;
}

// ---- list ----

void tc_itemdata_free(QUORITEM& item)
{
    // The text is the list's own copy and is freed here; the value is borrowed and only forgotten.
    // Clearing the entry makes a second call harmless.
    std::free(item.text);
    item = QUORITEM{};
}

void tc_priv_release(HWND hWnd)
{
    VTABCONTROLDATA* d = dataOf(hWnd);
    if (!d)
        return;
    // The texts go first, because their pointers are lost with the array.
    for (int i = 0; d->items && i < d->count; ++i)
        tc_itemdata_free(d->items[i]);
    std::free(d->items);
    std::free(d->rects);
    freeRecord<VTABCONTROLDATA>(hWnd);
}

// With duplicate ids the first tab wins. The -1 for an unknown id is passed straight to the
// functions that take an index, which check it.
int tc_find_item_byid(const VTABCONTROLDATA& d, int id)
{
    for (int i = 0; i < d.count; ++i)
        if (d.items[i].id == id)
            return i;
    return -1;
}

// Both arrays twice as large (2 when empty), the new entries zeroed.
bool grow(VTABCONTROLDATA& d)
{
    // The capacities run 2, 4, 8 and so on.
    const int capacity = d.capacity ? d.capacity * 2 : 2;
    auto* items = static_cast<QUORITEM*>(std::realloc(d.items, sizeof(QUORITEM) * capacity));
    if (!items)
        return false;
    // Stored at once, because realloc may have moved the block and the old pointer is then dead.
    // If the second realloc fails, the capacity keeps its old value, which both arrays still
    // satisfy, and a later call can try again.
    d.items = items;
    auto* rects = static_cast<RECT*>(std::realloc(d.rects, sizeof(RECT) * capacity));
    if (!rects)
        return false;
    d.rects = rects;
    std::memset(d.items + d.capacity, 0, sizeof(QUORITEM) * (capacity - d.capacity));
    std::memset(d.rects + d.capacity, 0, sizeof(RECT) * (capacity - d.capacity));
    d.capacity = capacity;
    return true;
}

// ---- layout ----

SIZE tc_caculate_item_width(HDC dc, const QUORITEM& item)
{
    // Text and image stand side by side, 2 pixels apart: a text of 30 by 14 with an image of 16 by
    // 16 needs 48 by 16.
    SIZE size{0, 0};
    const bool text = (item.mask & QUORITEM_MASK_TEXT) && item.text;
    const auto* image = (item.mask & QUORITEM_MASK_VALUE) ? reinterpret_cast<const BITMAP*>(item.value) : nullptr;
    if (text)
        GetTextExtent(dc, item.text, -1, &size);
    if (image) {
        size.cx += static_cast<int>(image->bmWidth);
        size.cy = std::max(size.cy, static_cast<int>(image->bmHeight));
    }
    if (text && image)
        size.cx += 2;
    return size;
}

// The row's height: its tallest tab (the heights are still in the bottoms),
// at least m.
int rowHeight(const VTABCONTROLDATA& d, int first, int n, int m)
{
    int h = m;
    for (int i = first; i < first + n; ++i)
        h = std::max(h, static_cast<int>(d.rects[i].bottom));
    return h;
}

int tc_caculate_line_region_plain(VTABCONTROLDATA& d, int first, int n, int x, int y, int w, int m)
{
    // The height must be read before the loop overwrites the measured sizes. With w 100 and three
    // tabs the step is 33, and the last tab takes 34, so the row ends exactly at x + w.
    const int h = rowHeight(d, first, n, m), step = w / n;
    int left = x;
    for (int j = 0; j < n; ++j) {
        const int right = j == n - 1 ? x + w : left + step;
        d.rects[first + j] = RECT{left, y, right, y + h};
        left = right;
    }
    return h;
}

// Each tab keeps its measured width and gets an equal share of the space left over. Widths 30 and
// 40 in a row of 100 leave 30, so the tabs become 45 and 55 wide. A remainder of the division
// stays free at the right end.
int tc_caculate_line_region_compact(VTABCONTROLDATA& d, int first, int n, int x, int y, int w, int m)
{
    const int h = rowHeight(d, first, n, m);
    int sum = 0;
    for (int i = first; i < first + n; ++i)
        sum += d.rects[i].right;
    const int extra = sum < w ? (w - sum) / n : 0;
    int left = x;
    for (int i = first; i < first + n; ++i) {
        // Until this entry is rewritten its right edge is still the measured width. A tab that
        // would pass the row's end is cut there.
        const int own = d.rects[i].right;
        const int right = left + own > x + w ? x + w : left + own + extra;
        d.rects[i] = RECT{left, y, right, y + h};
        left = right;
    }
    return h;
}

// Recomputes borders, caption, tab rectangles and tab area from the window's size, styles and
// items. It paints nothing, so callers repaint when the change should be seen.
void tc_regions_adjust(HWND hWnd)
{
    VTABCONTROLDATA* d = dataOf(hWnd);
    if (!d)
        return;
    const RECT wr = windowRect(hWnd);
    RECT r{0, 0, width(wr), height(wr)};
    int border = 0;
    // The widths of all frame styles present are added up; each side then uses the sum only if its
    // own VTCS border style is set.
    if (hasStyle(hWnd, WS_THICKFRAME))
        border += GetWindowElementMetricsEx(hWnd, MWM_THICKFRAME);
    if (hasStyle(hWnd, WS_THINFRAME))
        border += GetWindowElementMetricsEx(hWnd, MWM_THINFRAME);
    if (hasStyle(hWnd, WS_BORDER))
        border += GetWindowElementMetricsEx(hWnd, MWM_BORDER);
    d->left = hasStyle(hWnd, VTCS_LEFTBORDER) ? border : 0;
    d->top = hasStyle(hWnd, VTCS_TOPBORDER) ? border : 0;
    d->right = hasStyle(hWnd, VTCS_RIGHTBORDER) ? border : 0;
    d->bottom = hasStyle(hWnd, VTCS_BOTTOMBORDER) ? border : 0;
    r = RECT{r.left + d->left, r.top + d->top, r.right - d->right, r.bottom - d->bottom};
    const int captionHeight = hasStyle(hWnd, WS_CAPTION) ? GetWindowElementMetricsEx(hWnd, MWM_CAPTIONY) : 0;
    d->caption = RECT{r.left, r.top, r.right, r.top + captionHeight};
    r.top += captionHeight;
    // Set before the early returns, so that a list without tabs leaves no current row and a tab
    // area of height 0, which painting skips.
    d->rowFirst = -1;
    d->rowCount = 0;
    d->tabArea = RECT{r.left, r.top, r.right, r.top};
    if (d->count < 1 || !d->items || !d->rects)
        return;
    HDC dc = GetDC(hWnd);
    if (!dc)
        return;
    // The caption's height is the least height of a row, even in a control without a caption.
    const int m = GetWindowElementMetricsEx(hWnd, MWM_CAPTIONY);
    int widest = 0;
    for (int i = 0; i < d->count; ++i) {
        const SIZE s = tc_caculate_item_width(dc, d->items[i]);
        // First pass: right and bottom hold the measured width and height, with a margin of 4 and
        // 2 pixels. The row functions read them there and then replace them with positions.
        d->rects[i] = RECT{0, 0, s.cx + 4, s.cy + 2};
        widest = std::max(widest, static_cast<int>(d->rects[i].right));
    }
    ReleaseDC(dc);
    const int x = r.left + 1, w = width(r) - 2;
    int rowsHeight = 0;
    // Places one row below those already placed and notes whether it holds the current tab. The
    // rows must come in index order, without gaps.
    auto row = [&](int first, int n, bool compact) {
        const int h = compact ? tc_caculate_line_region_compact(*d, first, n, x, r.top + rowsHeight, w, m)
                              : tc_caculate_line_region_plain(*d, first, n, x, r.top + rowsHeight, w, m);
        if (d->current >= first && d->current < first + n) {
            d->rowFirst = first;
            d->rowCount = n;
        }
        rowsHeight += h;
    };
    if (!hasStyle(hWnd, VTCS_COMPACTTAB)) {
        // Equal widths: the widest tab decides how many fit, then the tabs are spread over the
        // rows. With width 200, widest 60 and 7 tabs, 3 fit, which makes 3 rows; 7 / 3 gives 2 per
        // row and the last row takes the remaining 3. The widest is at least 4 because of the
        // margin, so the division is defined.
        int perRow = std::max(1, width(r) / widest);
        const int rows = d->count / perRow + (d->count % perRow ? 1 : 0);
        perRow = d->count / rows;
        for (int k = 0; k < rows; ++k)
            row(k * perRow, k == rows - 1 ? d->count - (rows - 1) * perRow : perRow, false);
    } else {
        // Compact rows are filled until the next tab would reach the right edge. From 0 to 100,
        // widths 40, 40 and 30 give a row of two, since 110 is too much, and then a row of one. A
        // row has at least one tab, however wide.
        int first = 0, running = d->rects[0].right;
        for (int i = 1; i < d->count; ++i) {
            const int own = d->rects[i].right;
            if (r.left + running + own >= r.right) {
                // Rewrites only tabs before i, so the widths still to be read remain measured
                // ones.
                row(first, i - first, true);
                first = i;
                running = own;
            } else {
                running += own;
            }
        }
        row(first, d->count - first, true);
    }
    // The current row moves next to the client area; the rows after it move up.
    const int after = d->rowFirst + d->rowCount;
    if (d->rowFirst >= 0 && after < d->count) {
        // Tabs of one row share a height, so the first one speaks for the row. With three rows of
        // 20 and the first current, the others move up to 0 and 20 and the current one goes to 40.
        const int h = height(d->rects[d->rowFirst]);
        for (int i = after; i < d->count; ++i) {
            d->rects[i].top -= h;
            d->rects[i].bottom -= h;
        }
        // Read after the shift, when the last tab's bottom is where the moved row has to start.
        // The total height stays the same.
        const int top = d->rects[d->count - 1].bottom;
        for (int i = d->rowFirst; i < after; ++i) {
            d->rects[i].top = top;
            d->rects[i].bottom = top + h;
        }
    }
    d->tabArea.bottom = r.top + rowsHeight + kBandHeight;
}

// ---- list operations (the layout follows every change) ----

int tc_get_itemnum(HWND hWnd, int* out)
{
    VTABCONTROLDATA* d = usable(hWnd);
    if (!d)
        return -1;
    // A null pointer is allowed; the call then only tells whether the list is usable.
    if (out)
        *out = d->count;
    return 0;
}

void tc_itemdata_init(QUORITEM& entry, const QUORITEM& src)
{
    // The old text is released and the mask emptied first, so afterwards the mask names only what
    // was really stored.
    tc_itemdata_free(entry);
    entry.id = src.id;
    if ((src.mask & QUORITEM_MASK_VALUE) && src.value) {
        // Only the pointer is kept. The layout reads the image's size through it each time, so the
        // bitmap must live as long as the tab uses it.
        entry.value = src.value;
        entry.mask |= QUORITEM_MASK_VALUE;
    }
    if ((src.mask & QUORITEM_MASK_TEXT) && src.text) {
        entry.text = strdup(src.text);
        // If the copy fails the tab just has no text, and the caller still sees success.
        if (entry.text)
            entry.mask |= QUORITEM_MASK_TEXT;
    }
    entry.mask |= src.mask & QUORITEM_MASK_FLAG;
}

int tc_set_itemdata_byindex(HWND hWnd, int index, const QUORITEM* item)
{
    VTABCONTROLDATA* d = usable(hWnd);
    if (!d || !item || !validIndex(*d, index))
        return -1;
    tc_itemdata_init(d->items[index], *item);
    // One new width can change every row, so the whole layout is run again.
    tc_regions_adjust(hWnd);
    return 0;
}

int tc_set_itemdata_byid(HWND hWnd, int id, const QUORITEM* item)
{
    VTABCONTROLDATA* d = usable(hWnd);
    return d ? tc_set_itemdata_byindex(hWnd, tc_find_item_byid(*d, id), item) : -1;
}

int tc_add_item_byindex(HWND hWnd, int index, const QUORITEM* item)
{
    VTABCONTROLDATA* d = usable(hWnd);
    if (!d || !item)
        return -1;
    // An index outside the list means append.
    if (index < 0 || index > d->count)
        index = d->count;
    if (d->count >= d->capacity && !grow(*d))
        return -1;
    const size_t later = static_cast<size_t>(d->count - index);
    // The entries are moved as plain bytes, so text pointers change place without being copied or
    // freed.
    std::memmove(d->items + index + 1, d->items + index, sizeof(QUORITEM) * later);
    std::memmove(d->rects + index + 1, d->rects + index, sizeof(RECT) * later);
    // After the move this slot still holds the text pointer of the tab now at index + 1. Without
    // clearing it, filling the slot would free that tab's text.
    d->items[index] = QUORITEM{};
    d->rects[index] = RECT{0, 0, 0, 0};
    ++d->count;
    // The marks stay with their tabs: inserting at 1 turns a mark of 2 into 3. A mark of -1 is
    // below any index and stays.
    if (d->focus >= index)
        ++d->focus;
    if (d->current >= index)
        ++d->current;
    return tc_set_itemdata_byindex(hWnd, index, item);
}

int tc_del_item_byindex(HWND hWnd, int index)
{
    VTABCONTROLDATA* d = usable(hWnd);
    if (!d || !validIndex(*d, index))
        return -1;
    tc_itemdata_free(d->items[index]);
    const size_t later = static_cast<size_t>(d->count - index - 1);
    std::memmove(d->items + index, d->items + index + 1, sizeof(QUORITEM) * later);
    std::memmove(d->rects + index, d->rects + index + 1, sizeof(RECT) * later);
    --d->count;
    // The last slot is now a byte copy of its neighbour, or the freed entry, so it is cleared and
    // not freed.
    d->items[d->count] = QUORITEM{};
    d->rects[d->count] = RECT{0, 0, 0, 0};
    // A mark behind the deleted tab follows its tab down. A mark on the deleted tab goes to the
    // one before it, and from tab 0 to -1, no tab.
    if (d->focus >= index)
        --d->focus;
    if (d->current >= index)
        --d->current;
    tc_regions_adjust(hWnd);
    return 0;
}

int tc_del_item_byid(HWND hWnd, int id)
{
    VTABCONTROLDATA* d = usable(hWnd);
    return d ? tc_del_item_byindex(hWnd, tc_find_item_byid(*d, id)) : -1;
}

int tc_get_itemdata_byindex(HWND hWnd, int index, QUORITEM* out)
{
    VTABCONTROLDATA* d = usable(hWnd);
    if (!d || !validIndex(*d, index))
        return -1;
    if (out)
        *out = d->items[index];
    return 0;
}

int tc_get_itemdata_byid(HWND hWnd, int id, QUORITEM* out)
{
    VTABCONTROLDATA* d = usable(hWnd);
    return d ? tc_get_itemdata_byindex(hWnd, tc_find_item_byid(*d, id), out) : -1;
}

// The current tab (`current`) or the focus tab: its index and id.
int reportTab(HWND hWnd, bool current, int* index, int* id)
{
    VTABCONTROLDATA* d = usable(hWnd);
    if (!d)
        return -1;
    const int i = current ? d->current : d->focus;
    // Without such a tab the call fails and leaves both outputs untouched.
    if (!validIndex(*d, i))
        return -1;
    if (index)
        *index = i;
    if (id)
        *id = d->items[i].id;
    return 0;
}

int tc_get_active(HWND hWnd, int* index, int* id)
{
    return reportTab(hWnd, true, index, id);
}

int tc_get_select(HWND hWnd, int* index, int* id)
{
    return reportTab(hWnd, false, index, id);
}

int tc_set_active_byindex(HWND hWnd, int index)
{
    VTABCONTROLDATA* d = usable(hWnd);
    if (!d)
        return -1;
    // An invalid index, and so an unknown id too, leaves no tab current and still counts as
    // success.
    d->current = validIndex(*d, index) ? index : -1;
    // Needed because the current row is placed last, so a change of tab can reorder the rows.
    tc_regions_adjust(hWnd);
    return 0;
}

int tc_set_active_byid(HWND hWnd, int id)
{
    VTABCONTROLDATA* d = usable(hWnd);
    return d ? tc_set_active_byindex(hWnd, tc_find_item_byid(*d, id)) : -1;
}

// ---- creation, client area ----

int tc_init(HWND hWnd)
{
    VTABCONTROLDATA* d = makeRecord<VTABCONTROLDATA>(hWnd);
    if (!d)
        return -1;
    // -1 stands for "none" here, as 0 would name the first tab.
    d->focus = d->focusDrawn = d->current = d->currentDrawn = d->rowFirst = -1;
    const auto* data = reinterpret_cast<const VTABCONTROL_ADDDATA*>(GetWindowAdditionalData(hWnd));
    if (data && data->count >= 1 && data->items) {
        for (int i = 0; i < data->count; ++i) {
            if (tc_add_item_byindex(hWnd, i, &data->items[i]) != 0) {
                // Gives back the tabs already added together with the record.
                tc_priv_release(hWnd);
                return -1;
            }
        }
    } else {
        // Without tabs nothing has run the layout yet, but borders and caption are needed all the
        // same.
        tc_regions_adjust(hWnd);
    }
    return 0;
}

void tc_exit(HWND hWnd)
{
    // ShowQOCtrlSync asks for this setting before it repaints the parent of a hidden control; it
    // is switched off before the record goes.
    if (IsControl(hWnd))
        SetInvalidateInvChildRect(hWnd, FALSE);
    tc_priv_release(hWnd);
}

void tc_get_client(HWND hWnd, const RECT& window, RECT* client)
{
    // The caller must have checked that there is a record. From top to bottom come border,
    // caption, tab area and client: with no border, a caption of 20 and one row of 20, the client
    // starts at 20 + 23 = 43.
    tc_regions_adjust(hWnd);
    const VTABCONTROLDATA* d = dataOf(hWnd);
    *client = RECT{window.left + d->left, window.top + d->top + height(d->caption) + height(d->tabArea),
                   window.right - d->right, window.bottom - d->bottom};
}

// ---- painting ----

void tc_draw_border(HWND hWnd, HDC dc, const VTABCONTROLDATA& d)
{
    const RECT wr = windowRect(hWnd);
    const int w = width(wr), h = height(wr), L = d.left, T = d.top, R = d.right, B = d.bottom;
    const gal_pixel fg = GetVCtrlFgColor(hWnd, 0), bk = GetVCtrlBkColor(hWnd, 0);
    // Which lines are drawn depends on each side's thickness: the outer edge from 1 pixel, the
    // inner edge from 2, and on the left and bottom a black line beside the inner edge from 3.
    const struct {
        gal_pixel pen;
        bool when;
        int x0, y0, x1, y1;
    } lines[] = {
        {fg, L > 0, 0, 0, 0, h - 1},
        {fg, T > 0, 0, 0, w - 1, 0},
        {fg, R > 0, w - 1, 0, w - 1, h - 1},
        {fg, B > 0, 0, h - 1, w, h - 1},
        {fg, L > 1, L - 1, T - 1, L - 1, h - B},
        {fg, T > 1, L - 1, T - 1, w - 1 - R, T - 1},
        {fg, R > 1, w - R, T - 1, w - R, h - B},
        {fg, B > 1, L - 1, h - B, w - 1 - R, h - B},
        {PIXEL_black, L > 2, L - 2, T + 1, L - 2, h + 1 - B},
        {PIXEL_black, B > 2, L - 2, h + 1 - B, w - 1 - R, h + 1 - B},
    };
    for (const auto& l : lines) {
        if (!l.when)
            continue;
        SetPenColor(dc, l.pen);
        LineEx(dc, l.x0, l.y0, l.x1, l.y1);
    }
    SetPenColor(dc, bk);
    // The background fills what the lines leave. A left border of 5 has its edges at 0 and 4 and
    // black at 3, so columns 1 and 2 are filled here.
    for (int k = 1; L > 3 && k <= L - 3; ++k)
        LineEx(dc, k, 1, k, h - 2);
    for (int k = 1; T > 2 && k <= T - 2; ++k)
        LineEx(dc, 1, k, w - 2, k);
    for (int k = 1; R > 2 && k <= R - 2; ++k)
        LineEx(dc, w - 1 - k, 1, w - 1 - k, h - 2);
    for (int k = 1; B > 3 && k <= B - 3; ++k)
        LineEx(dc, 1, h - 1 - k, w - 2, h - 1 - k);
}

void drawText(HDC dc, const char* text, RECT rc, gal_pixel colour)
{
    SetTextColor(dc, colour);
    SetBkMode(dc, BM_TRANSPARENT);
    DrawTextEx2(dc, text, -1, &rc, 0, kCentred, nullptr);
}

void drawTab(HWND hWnd, HDC dc, const VTABCONTROLDATA& d, int i)
{
    const RECT& t = d.rects[i];
    const bool current = i == d.current;
    SetPenColor(dc, PIXEL_black);
    // The current tab gets no lower edge, so it runs into the band below it.
    if (current) {
        LineEx(dc, t.left, t.top, t.right, t.top);
        LineEx(dc, t.right, t.top, t.right, t.bottom);
        LineEx(dc, t.left, t.top, t.left, t.bottom);
    } else {
        Rectangle(dc, t.left, t.top, t.right, t.bottom);
    }
    SetBrushColor(dc, GetWindowElementColorEx(hWnd, current ? BKC_CAPTION_ACTIVED : BKC_CAPTION_NORMAL));
    // Leaves the edges standing: a tab from 10 to 50 is filled from 11 for 39 pixels, up to 49.
    FillBox(dc, t.left + 1, t.top + 1, width(t) - 1, height(t) - 1);
    const QUORITEM& item = d.items[i];
    if ((item.mask & QUORITEM_MASK_TEXT) && item.text)
        drawText(dc, item.text, t, GetWindowElementColorEx(hWnd, current ? FGC_CAPTION_ACTIVED : FGC_CAPTION_NORMAL));
}

// Paints from the rectangles of the last layout, from back to front: caption, grey tab area, tabs,
// focus frame, band and at last the border.
void tc_draw_ncarea(HWND hWnd)
{
    VTABCONTROLDATA* d = dataOf(hWnd);
    if (!d)
        return;
    HDC dc = GetDC(hWnd);
    if (!dc)
        return;
    const RECT& c = d->caption;
    if (height(c) > 0) {
        const bool active = GetFocusChild(GetParent(hWnd)) == hWnd;
        Rectangle(dc, c.left, c.top, c.right - 1, c.bottom - 1);
        SetBrushColor(dc, GetWindowElementColorEx(hWnd, active ? BKC_CAPTION_ACTIVED : BKC_CAPTION_NORMAL));
        FillBox(dc, c.left + 1, c.top + 1, width(c) - 2, height(c) - 2);
        if (const char* caption = GetWindowCaption(hWnd))
            drawText(dc, caption, c, GetWindowElementColorEx(hWnd, active ? FGC_CAPTION_ACTIVED : FGC_CAPTION_NORMAL));
    }
    const RECT& a = d->tabArea;
    const bool tabs = d->count > 0 && d->items && d->rects;
    if (height(a) > 0) {
        SetBrushColor(dc, PIXEL_lightgray);
        FillBox(dc, a.left, a.top, width(a) - 1, height(a) - 1);
    }
    for (int i = 0; tabs && i < d->count; ++i)
        drawTab(hWnd, dc, *d, i);
    if (tabs && validIndex(*d, d->focus)) {
        // A two-pixel dotted frame two pixels inside the tab.
        SetPenColor(dc, PIXEL_black);
        drawDotFrame(dc, d->rects[d->focus], 2);
    }
    if (tabs && validIndex(*d, d->current)) {
        const RECT& t = d->rects[d->current];
        const gal_pixel band = GetWindowElementColorEx(hWnd, BKC_CAPTION_ACTIVED);
        SetPenColor(dc, band);
        LineEx(dc, t.left, t.bottom, t.right, t.bottom);
        SetBrushColor(dc, band);
        // The current row is always the lowest, so this reaches the end of the tab area: with the
        // tab's bottom at 40 and the area's at 43, the line takes 40 and the box 41 and 42.
        FillBox(dc, a.left + 1, t.bottom + 1, width(a) - 1, a.bottom - t.bottom - 1);
    }
    // Remembers which marks are on the screen; the focus handlers compare with them to avoid
    // needless painting.
    d->focusDrawn = validIndex(*d, d->focus) ? d->focus : -1;
    d->currentDrawn = validIndex(*d, d->current) ? d->current : -1;
    tc_draw_border(hWnd, dc, *d);
    ReleaseDC(dc);
}

// ---- pen, keys and focus ----

void ncPaint(HWND hWnd)
{
    SendMessage(hWnd, MSG_NCPAINT, 0, 0);
}

int tc_find_item_bypos(const VTABCONTROLDATA& d, int x, int y)
{
    for (int i = 0; i < d.count; ++i) {
        const RECT& t = d.rects[i];
        // Edges do not count. Neighbours share an edge, so a tap exactly on it picks neither tab.
        if (t.left < x && x < t.right && t.top < y && y < t.bottom)
            return i;
    }
    return -1;
}

void tc_on_mouse_ncmsg(HWND hWnd, int message, LPARAM lParam)
{
    VTABCONTROLDATA* d = usable(hWnd);
    if (!d || message != MSG_NCLBUTTONDOWN)
        return;
    const RECT wr = windowRect(hWnd);
    // The pen position is in the same coordinates as the window rectangle; taking off its origin
    // gives those of the tabs.
    const int i = tc_find_item_bypos(*d, pointX(lParam) - wr.left, pointY(lParam) - wr.top);
    if (i < 0)
        return;
    if (i != d->focus) {
        d->focus = i;
        ncPaint(hWnd);
    }
    SetNullFocus(hWnd);
    // The record is fetched again because the focus change may have run other handlers. A tap on
    // the tab that is already current sends nothing.
    if ((d = usable(hWnd)) && d->current != d->focus)
        SendMessage(hWnd, VTCM_TABCHANGE, 0, 0);
}

void tc_on_mouse_clmsg(HWND hWnd, int message)
{
    VTABCONTROLDATA* d = usable(hWnd);
    if (message != MSG_LBUTTONDOWN || !d || !validIndex(*d, d->focus))
        return;
    // A press in the client area takes the focus mark off the tabs; the current tab stays.
    d->focus = -1;
    ncPaint(hWnd);
}

// True when the key was Enter on the focus tab, which then works as the pen
// at the tab's centre.
bool tc_on_key_msg(HWND hWnd, int message, WPARAM wParam)
{
    VTABCONTROLDATA* d = usable(hWnd);
    if (wParam != SCANCODE_ENTER || !d || !validIndex(*d, d->focus))
        return false;
    const RECT& t = d->rects[d->focus];
    const RECT wr = windowRect(hWnd);
    // Adds the window's origin that the pen handler takes off again. Only the press has an effect
    // there; the release is ignored, but the key still counts as used.
    SendMessage(hWnd, message == MSG_KEYDOWN ? MSG_NCLBUTTONDOWN : MSG_NCLBUTTONUP, 0,
                pointWord((t.left + t.right) / 2 + wr.left, (t.top + t.bottom) / 2 + wr.top));
    return true;
}

// The caption follows the focus; tabs are drawn again when the marks changed.
void repaintAfterFocus(HWND hWnd)
{
    const VTABCONTROLDATA* d = usable(hWnd);
    const bool marks = d && d->count > 0 && (d->current != d->currentDrawn || d->focus != d->focusDrawn);
    if (hasStyle(hWnd, WS_CAPTION) || marks)
        ncPaint(hWnd);
}

void tc_on_setfocus(HWND hWnd)
{
    VTABCONTROLDATA* d = usable(hWnd);
    const HWND child = GetFocusChild(hWnd);
    // The focus is either on a child or on a tab, so a focused child control clears the tab's
    // mark.
    if (d && child && IsControl(child))
        d->focus = -1;
    repaintAfterFocus(hWnd);
}

void tc_on_killfocus(HWND hWnd)
{
    // Both kinds of focus are dropped, so nothing inside stays marked when the control loses the
    // focus.
    SetNullFocus(hWnd);
    if (VTABCONTROLDATA* d = usable(hWnd))
        d->focus = -1;
    repaintAfterFocus(hWnd);
}

RECT _tc_tab2clientrect(HWND hWnd, const RECT& tab)
{
    // Goes from the parent's client coordinates over the screen to the own client area, where the
    // children's rectangles are compared. Tabs lie above it: if the client starts 23 below the
    // window's top, a tab from 0 to 20 becomes -23 to -3.
    const RECT wr = windowRect(hWnd);
    int x = wr.left, y = wr.top;
    ClientToScreen(GetParent(hWnd), &x, &y);
    RECT rc{tab.left + x, tab.top + y, tab.right + x, tab.bottom + y};
    ScreenToClient(hWnd, &rc.left, &rc.top);
    ScreenToClient(hWnd, &rc.right, &rc.bottom);
    return rc;
}

bool holds(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

int tc_set_focusrect(HWND hWnd, const RECT* wanted)
{
    VTABCONTROLDATA* d = usable(hWnd);
    // Children are tried first; a tab is considered only when none of them takes the rectangle.
    if (QO_SetFocusRect(hWnd, wanted, 0)) {
        if ((d = usable(hWnd)) && d->focus != -1) {
            d->focus = -1;
            ncPaint(hWnd);
        }
        return 1;
    }
    if (!d || !wanted)
        return 0;
    for (int i = 0; i < d->count; ++i) {
        if (!holds(_tc_tab2clientrect(hWnd, d->rects[i]), *wanted))
            continue;
        // The child's focus must go before the tab is marked, because the MSG_SETFOCUS handler
        // clears the mark while a child control has the focus.
        SetNullFocus(hWnd);
        d->focus = i;
        SetFocusChild(hWnd);
        // If the focus change has already painted the new mark, there is nothing left to draw.
        if ((d = usable(hWnd)) && d->focus != d->focusDrawn)
            ncPaint(hWnd);
        return 1;
    }
    return 0;
}

int tc_get_focusrect(HWND hWnd, RECT* out)
{
    if (QO_GetFocusRect(hWnd, out, 0))
        return 1;
    const VTABCONTROLDATA* d = usable(hWnd);
    if (!d || !validIndex(*d, d->focus))
        return 0;
    if (out)
        *out = _tc_tab2clientrect(hWnd, d->rects[d->focus]);
    return 1;
}

int tc_get_focusnext(HWND hWnd, int message, const RECT* reference, RECT* out)
{
    RECT best{0, 0, 0, 0};
    // The search among the children gives the first candidate; each tab that lies in the key's
    // direction then competes with the best so far.
    bool found = QO_GetNextFocusRect(hWnd, message, reference, &best, 0) != 0;
    if (const VTABCONTROLDATA* d = usable(hWnd)) {
        for (int i = 0; i < d->count; ++i) {
            const RECT tab = _tc_tab2clientrect(hWnd, d->rects[i]);
            if (!InputRectIsValid(hWnd, message, reference, &tab))
                continue;
            if (!found || InputRectIsMoreCloser(message, reference, &best, &tab)) {
                best = tab;
                found = true;
            }
        }
    }
    // When nothing is found the output is an empty rectangle, not the old contents.
    if (out)
        *out = found ? best : RECT{0, 0, 0, 0};
    return found ? 1 : 0;
}

// ---- own messages ----

int ownMessage(HWND hWnd, int message, WPARAM wParam, LPARAM lParam, bool* handled)
{
    *handled = true;
    // The same parameter is an index, an id or an output pointer, depending on the message; each
    // case uses just the form that fits.
    const int w = static_cast<int>(wParam);
    auto* item = reinterpret_cast<QUORITEM*>(lParam);
    switch (message) {
    case VTCM_TABCHANGE:
        if (VTABCONTROLDATA* d = usable(hWnd); d && validIndex(*d, d->focus)) {
            tc_set_active_byindex(hWnd, d->focus);
            // Here the change is also repainted; the VTCM_SETACTIVE messages only update the list
            // and layout.
            UpdateWindow(hWnd, TRUE);
        }
        return 0;
    case VTCM_GETCOUNT: return tc_get_itemnum(hWnd, reinterpret_cast<int*>(wParam));
    case VTCM_ADDITEM_BYINDEX: return tc_add_item_byindex(hWnd, w, item);
    case VTCM_DELITEM_BYINDEX: return tc_del_item_byindex(hWnd, w);
    case VTCM_DELITEM_BYID: return tc_del_item_byid(hWnd, w);
    case VTCM_SETITEM_BYINDEX: return tc_set_itemdata_byindex(hWnd, w, item);
    case VTCM_SETITEM_BYID: return tc_set_itemdata_byid(hWnd, w, item);
    case VTCM_GETITEM_BYINDEX: return tc_get_itemdata_byindex(hWnd, w, item);
    case VTCM_GETITEM_BYID: return tc_get_itemdata_byid(hWnd, w, item);
    case VTCM_GETACTIVE: return tc_get_active(hWnd, reinterpret_cast<int*>(wParam), reinterpret_cast<int*>(lParam));
    case VTCM_SETACTIVE_BYINDEX: return tc_set_active_byindex(hWnd, w);
    case VTCM_SETACTIVE_BYID: return tc_set_active_byid(hWnd, w);
    case VTCM_GETSELECT: return tc_get_select(hWnd, reinterpret_cast<int*>(wParam), reinterpret_cast<int*>(lParam));
    default: *handled = false; return 0;
    }
}

}  // namespace

extern "C" {

int VTabControlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    bool handled = false;
    // Own messages are answered first and never reach the default procedure.
    const int own = ownMessage(hWnd, message, wParam, lParam, &handled);
    if (handled)
        return own;
    auto* rc = reinterpret_cast<RECT*>(lParam);
    switch (message) {
    case MSG_CREATE:
        if (tc_init(hWnd) != 0)
            return 0;
        break;
    case MSG_DESTROY: tc_exit(hWnd); break;
    case MSG_CPLUSPLUS_ATTACH: quorctrl_preinit(hWnd); break;
    case MSG_SIZECHANGED:
        // Without a record or either rectangle the default procedure decides; otherwise the client
        // rectangle is written through lParam, and 1 reports that.
        if (!dataOf(hWnd) || !wParam || !rc)
            break;
        tc_get_client(hWnd, *reinterpret_cast<const RECT*>(wParam), rc);
        return 1;
    case MSG_NCPAINT: tc_draw_ncarea(hWnd); return 0;
    case MSG_ERASEBKGND: return quorctrl_erasebkgnd(hWnd, static_cast<HDC>(wParam), rc);
    case MSG_NCLBUTTONDOWN:
    case MSG_NCLBUTTONUP: tc_on_mouse_ncmsg(hWnd, message, lParam); return 0;
    case MSG_LBUTTONDOWN:
    case MSG_LBUTTONUP: tc_on_mouse_clmsg(hWnd, message); break;
    case MSG_KEYDOWN:
    case MSG_KEYUP:
        if (tc_on_key_msg(hWnd, message, wParam))
            return 0;
        break;
    case MSG_SETFOCUS: tc_on_setfocus(hWnd); break;
    case MSG_KILLFOCUS: tc_on_killfocus(hWnd); break;
    case MSG_COMMAND: {
        HWND parent = GetParent(hWnd);
        // Sent, not posted, so the parent's answer goes back to the child's caller.
        return parent && parent != HWND_INVALID ? SendMessage(parent, MSG_COMMAND, wParam, lParam) : 0;
    }
    case MSG_SETFOCUSRECT: return tc_set_focusrect(hWnd, rc);
    case MSG_GETFOCUSRECT: return tc_get_focusrect(hWnd, rc);
    case MSG_ISFOCUSPARENT: return 1;
    case MSG_GETLEFTINPUT:
    case MSG_GETUPINPUT:
    case MSG_GETRIGHTINPUT:
    // wParam is the rectangle the movement starts from, lParam receives the next one.
    case MSG_GETDOWNINPUT: return tc_get_focusnext(hWnd, message, reinterpret_cast<const RECT*>(wParam), rc);
    default: break;
    }
    return DefaultControlProc(hWnd, message, wParam, lParam);
}

BOOL RegisterVTabControl1(void)
{
    return quorctrl_register("vtabcontrol1", GetWindowElementColor(BKC_CONTROL_DEF), VTabControlProc);
}

}  // extern "C"
