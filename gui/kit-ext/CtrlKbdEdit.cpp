// "kbdedit": the cells of the text, the layout that picks font and line
// length, the selection by touch and by the focus messages, and the paint.
#include "gui/kit-ext/CtrlKbdEdit.h"

#include "gui/kit-ext/FocusMove.h"
#include "gui/kit-ext/OwnControlImpl.h"
#include "gui/kit-ext/OwnControls.h"
#include "gui/kit-ext/OwnFonts.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace ownctrl;

namespace {

// Characters per line the layout tries after "all on one line".
constexpr int kLineLengths[] = {32, 48};

KBDEDITDATA* dataOf(HWND hWnd)
{
    return recordOf<KBDEDITDATA>(hWnd);
}

// Bytes of the character at p: below 0x80 one, else the lead byte's leading
// ones. 0 ends the text: the terminating zero, a length above 7, or a zero
// inside the character.
int charBytes(const char* p)
{
    const auto lead = static_cast<unsigned char>(p[0]);
    if (!lead)
        return 0;
    int n = 1;
    if (lead >= 0x80) {
        n = 0;
        for (unsigned b = lead; b & 0x80u; b = (b << 1) & 0xFFu)
            ++n;
    }
    if (n > 7)
        return 0;
    for (int i = 1; i < n; ++i)
        if (!p[i])
            return 0;
    return n;
}

int countChars(const char* text)
{
    int n = 0;
    for (int len = 0; text && (len = charBytes(text)) > 0; text += len)
        ++n;
    return n;
}

// Room for n cells: (n / 2) * 4 when n > 4, else 4; false when it cannot grow.
bool reserve(KBDEDITDATA& d, int n)
{
    if (n <= d.capacity)
        return true;
    if (n > INT_MAX / 4)
        return false;
    const int capacity = n > 4 ? (n / 2) * 4 : 4;
    auto* cells = static_cast<KBDEDITCELL*>(std::realloc(d.cells, sizeof(KBDEDITCELL) * capacity));
    if (!cells)
        return false;
    std::memset(cells + d.capacity, 0, sizeof(KBDEDITCELL) * (capacity - d.capacity));
    d.cells = cells;
    d.capacity = capacity;
    return true;
}

void split(const char* text, KBDEDITCELL* cells, int n)
{
    for (int i = 0; i < n; ++i) {
        const int len = charBytes(text);
        cells[i] = KBDEDITCELL{};
        std::memcpy(cells[i].bytes, text, static_cast<size_t>(len));
        text += len;
    }
}

// Cells [a, b) replaced by the characters of text (null: none); false, and
// nothing changed, when the cells cannot grow.
bool replaceCells(KBDEDITDATA& d, int a, int b, const char* text)
{
    const int n = countChars(text), length = d.length - (b - a) + n;
    if (!reserve(d, length))
        return false;
    // No cells are allocated while the text has been empty.
    if (d.length > b)
        std::memmove(d.cells + a + n, d.cells + b, sizeof(KBDEDITCELL) * static_cast<size_t>(d.length - b));
    split(text, d.cells + a, n);
    if (length < d.length)
        std::memset(d.cells + length, 0, sizeof(KBDEDITCELL) * static_cast<size_t>(d.length - length));
    d.length = length;
    return true;
}

int clampPosition(const KBDEDITDATA& d, int p)
{
    return std::min(std::max(p, 0), d.length);
}

// The selection as a range inside the text; a start after the end counts
// as [end, start).
void selection(const KBDEDITDATA& d, int* a, int* b)
{
    const int s = clampPosition(d, d.selStart), e = clampPosition(d, d.selEnd);
    *a = std::min(s, e);
    *b = std::max(s, e);
}

// ---- layout ----

int fontSize(PLOGFONT font)
{
    return font ? font->size : 0;
}

// The cells at k characters per line: their bounding size, and the boxes
// stored when `store`.
SIZE place(KBDEDITDATA& d, const std::vector<int>& widths, int size, int k, bool store)
{
    int x = 0, y = 0, line = 0;
    SIZE bound{0, 0};
    for (int i = 0; i < d.length; ++i) {
        const int l = i / k;
        if (l > line) {
            x = 0;
            y += size + 1;
        }
        line = l;
        const RECT box{x, y, x + widths[i] + 1, y + size + 1};
        if (store) {
            d.cells[i].width = widths[i];
            d.cells[i].line = l;
            d.cells[i].box = box;
        }
        x = box.right;
        bound.cx = std::max(bound.cx, static_cast<int>(box.right));
        bound.cy = std::max(bound.cy, static_cast<int>(box.bottom));
    }
    return bound;
}

RECT blockFor(const RECT& client, SIZE size)
{
    return RECT{client.right - size.cx - 1, client.bottom - size.cy - 2, client.right - 1, client.bottom};
}

std::vector<int> widthsIn(HWND hWnd, HDC dc, const KBDEDITDATA& d, PLOGFONT font)
{
    std::vector<int> widths(static_cast<size_t>(d.length), fontSize(font) / 2);
    if (hasStyle(hWnd, KBDS_PASSWORD))
        return widths;
    SelectFont(dc, font);
    for (int i = 0; i < d.length; ++i) {
        SIZE s{0, 0};
        GetTextExtent(dc, d.cells[i].bytes, -1, &s);
        widths[static_cast<size_t>(i)] = s.cx;
    }
    return widths;
}

void layout(HWND hWnd, KBDEDITDATA& d)
{
    if (d.fontCount < 1)
        return;
    HDC dc = GetClientDC(hWnd);
    if (!dc)
        return;
    const RECT client = clientOf(hWnd);
    int font = d.fontCount - 1, k = std::max(d.length, 1);
    std::vector<int> widths;
    bool found = false;
    for (int f = 0; d.length > 0 && f < d.fontCount && !found; ++f) {
        widths = widthsIn(hWnd, dc, d, d.fonts[f]);
        for (int perLine : {d.length, kLineLengths[0], kLineLengths[1]}) {
            const RECT block = blockFor(client, place(d, widths, fontSize(d.fonts[f]), perLine, false));
            if (block.left >= client.left && block.top >= client.top) {
                font = f;
                k = perLine;
                found = true;
                break;
            }
        }
    }
    if (!found && d.length > 0)
        widths = widthsIn(hWnd, dc, d, d.fonts[font]);
    ReleaseDC(dc);
    const int size = fontSize(d.fonts[font]);
    d.font = font;
    d.textBlock = blockFor(client, place(d, widths, size, k, true));
    if (!d.caretMade)
        d.caretMade = CreateCaret(hWnd, nullptr, 1, size) ? 1 : 0;
    else
        ChangeCaretSize(hWnd, 1, size);
}

// Laid out again and drawn at the next paint.
void changed(HWND hWnd, KBDEDITDATA& d)
{
    layout(hWnd, d);
    InvalidateRect(hWnd, nullptr, TRUE);
}

// ---- text ----

void setText(HWND hWnd, KBDEDITDATA& d, const char* text)
{
    if (!replaceCells(d, 0, d.length, text))
        return;
    layout(hWnd, d);
    if (d.length == 0) {
        d.selStart = d.selEnd = 0;
    } else if (hasStyle(hWnd, KBDES_SELECTALL)) {
        d.selStart = 0;
        d.selEnd = d.length;
    } else {
        if (d.selStart < 0)
            d.selStart = 0;
        if (d.selEnd < 0 || d.selEnd > d.length)
            d.selEnd = d.length;
    }
}

int getText(const KBDEDITDATA& d, WPARAM wParam, LPARAM lParam)
{
    char* buf = reinterpret_cast<char*>(lParam);
    const intptr_t size = static_cast<intptr_t>(wParam);
    if (!buf || size < 1)
        return 0;
    intptr_t used = 0;
    for (int i = 0; i < d.length; ++i) {
        const intptr_t len = static_cast<intptr_t>(std::strlen(d.cells[i].bytes));
        if (used + len + 1 > size)
            break;
        std::memcpy(buf + used, d.cells[i].bytes, static_cast<size_t>(len));
        used += len;
    }
    buf[used] = '\0';
    return static_cast<int>(used);
}

void insert(HWND hWnd, KBDEDITDATA& d, const char* text)
{
    int a = 0, b = 0;
    selection(d, &a, &b);
    if (!replaceCells(d, a, b, text))
        return;
    d.selStart = d.selEnd = a + countChars(text);
    changed(hWnd, d);
}

void removeRange(HWND hWnd, KBDEDITDATA& d, int a, int b)
{
    replaceCells(d, a, b, nullptr);
    d.selStart = d.selEnd = a;
    changed(hWnd, d);
}

// `forward`: the character at the caret, else the one before it.
void removeOne(HWND hWnd, KBDEDITDATA& d, bool forward)
{
    int a = 0, b = 0;
    selection(d, &a, &b);
    if (a < b)
        removeRange(hWnd, d, a, b);
    else if (forward && a < d.length)
        removeRange(hWnd, d, a, a + 1);
    else if (!forward && a > 0)
        removeRange(hWnd, d, a - 1, a);
}

// ---- positions and touch ----

RECT moved(const RECT& box, const RECT& block)
{
    return RECT{box.left + block.left, box.top + block.top, box.right + block.left, box.bottom + block.top};
}

RECT cellBox(const KBDEDITDATA& d, int i)
{
    return moved(d.cells[i].box, d.textBlock);
}

// The 1-pixel box at position p: the right edge of character p - 1, the
// left edge of the first one for 0, the text block's left edge when empty.
RECT positionRect(const KBDEDITDATA& d, int p)
{
    if (d.length == 0)
        return RECT{d.textBlock.left, d.textBlock.top, d.textBlock.left + 1, d.textBlock.bottom};
    if (p <= 0) {
        const RECT b = cellBox(d, 0);
        return RECT{b.left, b.top, b.left + 1, b.bottom};
    }
    const RECT b = cellBox(d, std::min(p, d.length) - 1);
    return RECT{b.right - 1, b.top, b.right, b.bottom};
}

RECT selectionRect(const KBDEDITDATA& d)
{
    const int s = d.selStart, e = d.selEnd;
    if (s >= 0 && s == e && e <= d.length)
        return positionRect(d, s);
    if (s >= 0 && s < e && e <= d.length) {
        const RECT a = positionRect(d, s), b = positionRect(d, e);
        return RECT{a.left + 1, a.top, b.right - 1, b.bottom};
    }
    return d.textBlock;
}

// The position a touch at (x, y) names; -1 for none.
int positionAt(const KBDEDITDATA& d, int x, int y)
{
    if (d.length == 0)
        return 0;
    const RECT first = cellBox(d, 0), last = cellBox(d, d.length - 1);
    if (x <= first.left && y <= first.bottom)
        return 0;
    if (x >= last.right && y >= last.top)
        return d.length;
    for (int i = 0; i < d.length; ++i) {
        const RECT b = cellBox(d, i);
        if (b.left < x && x <= b.right && b.top < y && y <= b.bottom)
            return i + 1;
    }
    return -1;
}

void touch(HWND hWnd, KBDEDITDATA& d, int message, LPARAM lParam)
{
    const int x = pointX(lParam), y = pointY(lParam);
    if (x < 0 || x >= d.textBlock.right || y < d.textBlock.top)
        return;
    if (message != MSG_LBUTTONDOWN && !d.tracking)
        return;
    const int p = positionAt(d, x, y);
    if (p < 0)
        return;
    if (message == MSG_LBUTTONDOWN) {
        d.tracking = 1;
        d.anchor = p;
    }
    d.current = p;
    if (message == MSG_LBUTTONUP)
        d.tracking = 0;
    if (d.anchor < d.current) {
        d.selStart = std::max(d.anchor - 1, 0);
        d.selEnd = d.current;
    } else {
        d.selStart = d.current;
        d.selEnd = d.anchor;
    }
    InvalidateRect(hWnd, nullptr, TRUE);
}

// ---- focus messages ----

bool holdsEdge(const RECT& box, int x, const RECT& r)
{
    return box.left <= x && x <= box.right && r.top >= box.top && r.bottom <= box.bottom;
}

int setFocusRect(HWND hWnd, KBDEDITDATA& d, const RECT* r)
{
    if (!r)
        return 0;
    int p0 = 0;
    while (p0 <= d.length && !holdsEdge(positionRect(d, p0), r->left, *r))
        ++p0;
    int p1 = p0;
    while (p1 <= d.length && !holdsEdge(positionRect(d, p1), r->right, *r))
        ++p1;
    if (p1 > d.length)
        return 0;
    d.selStart = p0;
    d.selEnd = p1;
    SetFocusChild(hWnd);
    InvalidateRect(hWnd, nullptr, TRUE);
    return 1;
}

bool overlaps(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

int nextFocusRect(HWND hWnd, const KBDEDITDATA& d, int message, const RECT* r, RECT* out)
{
    const RECT client = clientOf(hWnd);
    RECT best{0, 0, 0, 0};
    bool found = false;
    if ((!r || !overlaps(*r, d.textBlock)) && InputRectIsValid(hWnd, message, r, &client)) {
        best = selectionRect(d);
        found = true;
    } else {
        int a = 0, b = 0;
        selection(d, &a, &b);
        std::vector<RECT> candidates;
        for (int p = 0; p <= a; ++p)
            candidates.push_back(positionRect(d, p));
        if (a < b)
            candidates.push_back(positionRect(d, a));
        candidates.push_back(selectionRect(d));
        if (a < b)
            candidates.push_back(positionRect(d, b));
        for (int p = b + 1; p <= d.length; ++p)
            candidates.push_back(positionRect(d, p));
        for (const RECT& c : candidates) {
            if (!InputRectIsValid(hWnd, message, r, &c))
                continue;
            if (!found || InputRectIsMoreCloser(message, r, &best, &c)) {
                best = c;
                found = true;
            }
        }
    }
    if (found && out)
        *out = best;
    return found ? 1 : 0;
}

// ---- paint ----

void paint(HWND hWnd, WPARAM wParam, const KBDEDITDATA& d)
{
    CPaintDc paintDc(hWnd, wParam);
    HDC dc = paintDc.dc();
    if (!dc || d.fontCount < 1)
        return;
    SelectFont(dc, d.fonts[d.font]);
    SetBkMode(dc, BM_TRANSPARENT);
    int a = 0, b = 0;
    selection(d, &a, &b);
    const bool password = hasStyle(hWnd, KBDS_PASSWORD);
    for (int i = 0; i < d.length; ++i) {
        const RECT box = cellBox(d, i);
        const bool selected = i >= a && i < b;
        SetBrushColor(dc, selected ? PIXEL_blue : PIXEL_lightwhite);
        FillBox(dc, box.left, box.top, box.right - box.left, box.bottom - box.top);
        const gal_pixel ink = selected ? PIXEL_lightwhite : PIXEL_black;
        if (password) {
            SetBrushColor(dc, ink);
            FillCircle(dc, (box.left + box.right) / 2, (box.top + box.bottom) / 2, (d.cells[i].width / 2) * 3 / 4);
        } else {
            SetTextColor(dc, ink);
            TextOut(dc, box.left, box.top, d.cells[i].bytes);
        }
    }
    if (!d.caretMade)
        return;
    const int end = clampPosition(d, d.selEnd);
    if (end == 0 || d.length == 0) {
        SetCaretPos(hWnd, d.textBlock.left, d.textBlock.top);
    } else {
        const RECT box = cellBox(d, end - 1);
        SetCaretPos(hWnd, box.left + d.cells[end - 1].width, box.top);
    }
    if (d.selStart == d.selEnd)
        ShowCaret(hWnd);
    else
        HideCaret(hWnd);
}

// ---- creation ----

void chooseFonts(HWND hWnd, KBDEDITDATA& d)
{
    if (quorspec_fonts_number > 4 && quorspec_fonts[1] && quorspec_fonts[2] && quorspec_fonts[4]) {
        d.fonts[0] = quorspec_fonts[1];
        d.fonts[1] = quorspec_fonts[2];
        d.fonts[2] = quorspec_fonts[4];
        d.fontCount = 3;
    } else {
        d.fonts[0] = GetWindowFont(hWnd);
        d.fontCount = d.fonts[0] ? 1 : 0;
    }
}

void create(HWND hWnd)
{
    KBDEDITDATA* d = makeRecord<KBDEDITDATA>(hWnd);
    if (!d)
        return;
    chooseFonts(hWnd, *d);
    d->selStart = d->selEnd = -1;
    setText(hWnd, *d, GetWindowCaption(hWnd));
}

void destroy(HWND hWnd)
{
    KBDEDITDATA* d = dataOf(hWnd);
    if (!d)
        return;
    if (d->caretMade)
        DestroyCaret(hWnd);
    std::free(d->cells);
    freeRecord<KBDEDITDATA>(hWnd);
}

int ownMessage(HWND hWnd, KBDEDITDATA& d, int message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case KBDEM_GETSELSTART:
    case KBDEM_GETSELEND:
        if (int* word = reinterpret_cast<int*>(wParam))
            *word = 0;
        if (int* out = reinterpret_cast<int*>(lParam))
            *out = message == KBDEM_GETSELSTART ? d.selStart : d.selEnd;
        return 0;
    case KBDEM_SETSELSTART:
    case KBDEM_SETSELEND: {
        const intptr_t p = static_cast<intptr_t>(lParam);
        if (p >= 0 && p <= d.length) {
            (message == KBDEM_SETSELSTART ? d.selStart : d.selEnd) = static_cast<int>(p);
            InvalidateRect(hWnd, nullptr, TRUE);
        }
        return 0;
    }
    case KBDEM_INSERTTEXT: insert(hWnd, d, reinterpret_cast<const char*>(lParam)); return 0;
    case KBDEM_REMOVEBACKWARD: removeOne(hWnd, d, false); return 0;
    case KBDEM_REMOVEFORWARD: removeOne(hWnd, d, true); return 0;
    case KBDEM_REMOVEALL: removeRange(hWnd, d, 0, d.length); return 0;
    default: return 0;
    }
}

}  // namespace

extern "C" {

WNDPROC quorspec_edit_skbdhook = nullptr;

int KBDEditCharBytes(const char* p)
{
    return p ? charBytes(p) : 0;
}

int KBDEditCtrlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    KBDEDITDATA* d = dataOf(hWnd);
    auto* rc = reinterpret_cast<RECT*>(lParam);
    switch (message) {
    case KBDEM_GETSELSTART:
    case KBDEM_GETSELEND:
    case KBDEM_SETSELSTART:
    case KBDEM_SETSELEND:
    case KBDEM_INSERTTEXT:
    case KBDEM_REMOVEBACKWARD:
    case KBDEM_REMOVEFORWARD:
    case KBDEM_REMOVEALL: return d ? ownMessage(hWnd, *d, message, wParam, lParam) : 0;
    case MSG_CREATE: create(hWnd); break;
    case MSG_DESTROY: destroy(hWnd); break;
    // The kit sizes a control after MSG_CREATE: the text goes to the new corner.
    case MSG_CSIZECHANGED:
        if (d)
            changed(hWnd, *d);
        break;
    case MSG_SETFOCUS:
        if (d)
            InvalidateRect(hWnd, &d->textBlock, TRUE);
        break;
    case MSG_ERASEBKGND: return quorctrl_erasebkgnd(hWnd, static_cast<HDC>(wParam), rc);
    case MSG_PAINT:
        if (!d)
            break;
        paint(hWnd, wParam, *d);
        return 0;
    case MSG_LBUTTONDOWN:
    case MSG_MOUSEMOVE:
    case MSG_LBUTTONUP:
        if (d)
            touch(hWnd, *d, message, lParam);
        break;
    case MSG_GETTEXTLENGTH: return d ? d->length : 0;
    case MSG_GETTEXT: return d ? getText(*d, wParam, lParam) : 0;
    case MSG_SETTEXT:
        if (d)
            setText(hWnd, *d, reinterpret_cast<const char*>(lParam));
        return 0;
    case MSG_SETFOCUSRECT: return d ? setFocusRect(hWnd, *d, rc) : 0;
    case MSG_GETFOCUSRECT:
        if (d && rc)
            *rc = selectionRect(*d);
        return 1;
    case MSG_ISFOCUSPARENT: return 1;
    case MSG_GETLEFTINPUT:
    case MSG_GETUPINPUT:
    case MSG_GETRIGHTINPUT:
    case MSG_GETDOWNINPUT: return d ? nextFocusRect(hWnd, *d, message, reinterpret_cast<const RECT*>(wParam), rc) : 0;
    default: break;
    }
    return DefaultControlProc(hWnd, message, wParam, lParam);
}

BOOL RegisterKBDEditControl(void)
{
    return quorctrl_register("kbdedit", GetWindowElementColor(WEC_3DBOX_LIGHT), KBDEditCtrlProc);
}

}  // extern "C"
