// "vcombolist": paging of the combo box's items, the rows kept across page
// changes (a row is moved or repainted only when its text or place
// changed), the choice notifications and the separator bars.
#include "gui/kit-ext/CtrlComboList.h"

#include "gui/kit-ext/CtrlComboBox.h"
#include "gui/kit-ext/CtrlSpinBox.h"
#include "gui/kit-ext/CtrlStatic.h"
#include "gui/kit-ext/OwnControlImpl.h"
#include "gui/kit-ext/OwnControls.h"

#include <cstdlib>
#include <cstring>

using namespace ownctrl;

namespace {

constexpr DWORD kRowStyle = QSS_NOTIFY | QSS_VCENTER | QSS_RIGHT;  // 0x8024

// One record per drop list, made by create() and freed at MSG_DESTROY. A child that does not exist
// is held as HWND_INVALID. `page` counts from 0 and layout() keeps it below `pages`; `perPage` is
// 0 when an empty list fits on one page.
struct VCOMBOLISTDATA {
    HWND combo;
    char* pageFormat;
    gal_pixel rowBk, activeRowBk, rowText, activeRowText;
    HWND container;
    int title, spin;
    int perPage, pages, page;
    int rowHeight;  // of the last layout, for the separator bars
    HWND titleRow, spinBox;
    HWND extraRows[VCB_ROWS];
    HWND itemRows[VCL_MAXROWS];
};

bool sameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The result is compared with rectangles meant for MoveWindow, so both must be relative to the
// parent's client area, as the kit's GetWindowRect gives them for a child.
RECT windowRectOf(HWND hWnd)
{
    RECT rc{0, 0, 0, 0};
    GetWindowRect(hWnd, &rc);
    return rc;
}

// Resetting the handle lets this be called again without effect, and lets a later layout create
// the child afresh.
void destroyChild(HWND* child)
{
    if (*child != HWND_INVALID)
        DestroyWindow(*child);
    *child = HWND_INVALID;
}

// Applied once, just after a row or the spin box is created; children kept across page changes are
// not given it again. Without a live box the kit's default font stays.
void applyRowLook(HWND row, HWND combo, const VCOMBOLISTDATA& d)
{
    if (PLOGFONT font = IsWindow(combo) ? GetWindowFont(combo) : nullptr)
        SetWindowFont(row, font);
    SetWindowBkColor(row, d.rowBk);
    SetWindowElementColorEx(row, BKC_HILIGHT_NORMAL, d.activeRowBk);
    SetWindowElementColorEx(row, FGC_CONTROL_NORMAL, d.rowText);
    SetWindowElementColorEx(row, FGC_HILIGHT_NORMAL, d.activeRowText);
}

// vcombolist_regchild: a row made, or brought to its text and place; a row
// that changed is repainted at once.
void regChild(HWND container, HWND* row, int id, DWORD style, const char* text, const RECT& rc, const VCOMBOLISTDATA& d)
{
    // An existing row keeps its window, and so its id, style and colours; only text and place are
    // compared. The move itself does not repaint, so a row with both changed is drawn once, by the
    // UpdateWindow below.
    if (*row != HWND_INVALID && IsWindow(*row)) {
        bool changed = false;
        const char* shown = GetWindowCaption(*row);
        if (std::strcmp(shown ? shown : "", text) != 0) {
            SetWindowCaption(*row, text);
            changed = true;
        }
        if (!sameRect(windowRectOf(*row), rc)) {
            MoveWindow(*row, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, FALSE);
            changed = true;
        }
        if (changed)
            UpdateWindow(*row, TRUE);
        return;
    }
    *row = CreateWindowEx("quorstatic1", text, style, 0, id, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                          container, 0);
    if (*row == HWND_INVALID)
        return;
    applyRowLook(*row, d.combo, d);
    UpdateWindow(*row, TRUE);
}

// Gives "" for an index outside the items, so a box without a current item (-1) gets a blank title
// row.
const char* itemText(const VCOMBOBOXDATA& box, int index)
{
    if (index < 0 || index >= box.count || !box.items[index].text)
        return "";
    return box.items[index].text;
}

// The container covers the list's client area and is the parent of all rows. It is made by the
// first layout; if that fails, its handle stays HWND_INVALID, layout() stops, and the next layout
// tries again.
void placeContainer(HWND hWnd, VCOMBOLISTDATA& d)
{
    const RECT client = clientOf(hWnd);
    if (d.container == HWND_INVALID || !IsWindow(d.container)) {
        d.container =
            CreateWindowEx("vtabcontrol1", "combolist container", WS_VISIBLE | WS_TABSTOP, 0, VCL_ID_CONTAINER,
                           client.left, client.top, client.right - client.left, client.bottom - client.top, hWnd, 0);
        if (d.container == HWND_INVALID)
            return;
        if (PLOGFONT font = IsWindow(d.combo) ? GetWindowFont(d.combo) : nullptr)
            SetWindowFont(d.container, font);
        const gal_pixel bk = IsWindow(d.combo) ? GetWindowBkColor(d.combo) : d.rowBk;
        SetWindowBkColor(d.container, bk);
        SetWindowElementColorEx(d.container, BKC_HILIGHT_NORMAL, bk);
    } else if (!sameRect(windowRectOf(d.container), client)) {
        MoveWindow(d.container, client.left, client.top, client.right - client.left, client.bottom - client.top, TRUE);
    }
}

// The spin box: made on first need, told the pages and the page only when
// they differ from what it holds.
void placeSpin(HWND container, VCOMBOLISTDATA& d, const RECT& rc)
{
    if (d.spinBox == HWND_INVALID || !IsWindow(d.spinBox)) {
        d.spinBox =
            CreateWindowEx("vhspinbox", d.pageFormat, WS_VISIBLE | VHSS_INDEXCOUNT, 0, VCL_ID_SPIN, rc.left, rc.top,
                           rc.right - rc.left, rc.bottom - rc.top, container, static_cast<DWORD_PTR>(d.pages));
        if (d.spinBox == HWND_INVALID)
            return;
        applyRowLook(d.spinBox, d.combo, d);
        // Overrides the active colours just set by applyRowLook, so that the highlighted spin box
        // looks like a normal row.
        SetWindowElementColorEx(d.spinBox, BKC_HILIGHT_NORMAL, d.rowBk);
        SetWindowElementColorEx(d.spinBox, FGC_HILIGHT_NORMAL, d.rowText);
    } else if (!sameRect(windowRectOf(d.spinBox), rc)) {
        MoveWindow(d.spinBox, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, FALSE);
    }
    // The start values 0 and -1 can match no real state, since `pages` is at least 1 and `page` at
    // least 0. A query that leaves them untouched therefore leads to the value being sent.
    bool changed = false;
    int held = 0;
    SendMessage(d.spinBox, VHSM_GETSIZE, reinterpret_cast<WPARAM>(&held), 0);
    if (held != d.pages) {
        SendMessage(d.spinBox, VHSM_SETSIZE, static_cast<WPARAM>(d.pages), 0);
        changed = true;
    }
    held = -1;
    SendMessage(d.spinBox, VHSM_GETACTIVE, reinterpret_cast<WPARAM>(&held), 0);
    if (held != d.page) {
        SendMessage(d.spinBox, VHSM_SETACTIVE, static_cast<WPARAM>(d.page), 0);
        changed = true;
    }
    if (changed)
        InvalidateRect(d.spinBox, nullptr, TRUE);
}

// vcombolist_update: paging, then the rows of the page top down.
void layout(HWND hWnd, VCOMBOLISTDATA& d)
{
    const VCOMBOBOXDATA* box = vcombobox_data(d.combo);
    if (!box)
        return;
    int needed = 0, r = 0;
    const WPARAM withTitle = hasStyle(hWnd, VCLS_TITLE) ? 1 : 0;
    // The box works out both heights, so its font decides the row height. Refusing a height below
    // 1 also protects the division by r further down.
    if (SendMessage(d.combo, VCBM_GETDROPLIST_HEIGHT, withTitle, reinterpret_cast<LPARAM>(&needed)) != 0 ||
        SendMessage(d.combo, VCBM_GETDROPITEM_HEIGHT, 0, reinterpret_cast<LPARAM>(&r)) != 0 || r < 1)
        return;
    d.rowHeight = r;
    placeContainer(hWnd, d);
    if (d.container == HWND_INVALID)
        return;
    const RECT cc = clientOf(d.container);
    const int left = cc.left + 1, right = cc.right - 1, H = cc.bottom - cc.top;
    int extras = 0;
    for (int shown : box->rowShown)
        extras += shown;

    // One page only when everything fits and no item would be beyond the
    // rows a page can hold.
    if (H >= needed && box->count <= VCL_MAXROWS) {
        // All items are on page 0 here, and the title row depends on the style alone. An empty box
        // gives perPage 0 and pages 1, so no item id is accepted by command().
        d.title = withTitle ? 1 : 0;
        d.spin = 0;
        d.perPage = box->count;
        d.pages = 1;
    } else {
        // Paging always brings the title row, even without VCLS_TITLE, because the height formula
        // below reserves its space.
        d.title = d.spin = 1;
        // Takes off the title with its 2-pixel bar (r + 2), the extra rows, and the spin box with
        // its bar and margin (r + 4). With H = 200, r = 20 and two extras, 200 - 22 - 40 - 24 =
        // 114 leaves 5 rows; 12 items then need (12 + 4) / 5 = 3 pages.
        const int rows = (H - (r + 2) - r * extras - (r + 4)) / r;
        d.perPage = rows < 1 ? 1 : rows > VCL_MAXROWS ? VCL_MAXROWS : rows;
        d.pages = (box->count + d.perPage - 1) / d.perPage;
        if (d.pages < 1)
            d.pages = 1;
    }
    // The page survives from the previous layout and may now lie past the end, for instance after
    // the list has grown taller. Page 2 of formerly 3 becomes page 1 when only 2 remain.
    if (d.page > d.pages - 1)
        d.page = d.pages - 1;

    int y = 0;
    if (d.title) {
        regChild(d.container, &d.titleRow, VCL_ID_TITLE, WS_VISIBLE | kRowStyle, itemText(*box, box->current),
                 RECT{left, y, right, y + r}, d);
        y += r + 2;
    } else {
        destroyChild(&d.titleRow);
    }
    for (int row = 0; row < VCB_ROWS; ++row) {
        // A row left out takes no height, so the rows after it move up.
        if (!box->rowShown[row] || !box->rowText[row]) {
            destroyChild(&d.extraRows[row]);
            continue;
        }
        regChild(d.container, &d.extraRows[row], VCL_ID_FIRSTEXTRA + row, WS_VISIBLE | WS_TABSTOP | kRowStyle,
                 box->rowText[row], RECT{left, y, right, y + r}, d);
        y += r;
    }
    // With 12 items and 5 per page, page 2 starts at item 10 and shows 12 - 10 = 2 rows; the pages
    // before it show 5.
    const int first = d.page * d.perPage;
    int shown = d.page == d.pages - 1 ? box->count - first : d.perPage;
    shown = shown < 0 ? 0 : shown > VCL_MAXROWS ? VCL_MAXROWS : shown;
    HWND candidate = HWND_INVALID;
    // Runs over all slots, not just the shown ones, so that rows left from a fuller page are
    // destroyed.
    for (int k = 0; k < VCL_MAXROWS; ++k) {
        if (k >= shown) {
            destroyChild(&d.itemRows[k]);
            continue;
        }
        // The id tells the place on the page, not the item; a kept row shows another item after a
        // page change. command() adds the page offset again.
        regChild(d.container, &d.itemRows[k], VCL_ID_FIRSTITEM + k, WS_VISIBLE | WS_TABSTOP | kRowStyle,
                 itemText(*box, first + k), RECT{left, y, right, y + r}, d);
        // The focus goes to the chosen item's row if it is on this page, else to the spin box,
        // else to no child.
        if (first + k == box->chosen)
            candidate = d.itemRows[k];
        y += r;
    }
    if (d.spin) {
        placeSpin(d.container, d, RECT{left, H - 2 - r, right, H});
        if (candidate == HWND_INVALID)
            candidate = d.spinBox;
    } else {
        destroyChild(&d.spinBox);
    }
    if (candidate != HWND_INVALID && IsWindow(candidate)) {
        SetFocusChild(candidate);
        InvalidateRect(candidate, nullptr, TRUE);
    } else {
        SetNullFocus(d.container);
    }
}

// Checks the target first, so a refused step leaves page and rows as they were.
int turnPage(HWND hWnd, VCOMBOLISTDATA& d, int step)
{
    const int page = d.page + step;
    if (d.pages < 2 || page < 0 || page > d.pages - 1)
        return -1;
    d.page = page;
    layout(hWnd, d);
    return 0;
}

// Posted rather than sent: the box handles the message later, when the list's own handler is no
// longer in the middle of using its record and rows.
void postToCombo(const VCOMBOLISTDATA& d, int message, WPARAM wParam, LPARAM lParam)
{
    if (IsWindow(d.combo))
        PostMessage(d.combo, message, wParam, lParam);
}

// The close request always goes before the notification.
void choose(const VCOMBOLISTDATA& d, int code)
{
    postToCombo(d, VCBM_SHOWDROPDOWN, 0, 0);
    // Code 0, used for the title row, closes the drop-down without any notification.
    if (code)
        postToCombo(d, MSG_COMMAND, MAKELONG(GetDlgCtrlID(d.combo), code), static_cast<LPARAM>(-1));
}

// Turns a child's notification into a page change or a choice. The spin box is handled first since
// it reports with its own code; everything else must be a click.
void command(HWND hWnd, VCOMBOLISTDATA& d, int id, int code)
{
    if (id == VCL_ID_SPIN && code == VHSN_SELCHANGED) {
        int selected = -1;
        // A failed query or a negative page leaves the current page alone; a page past the end is
        // cut back by layout().
        if (SendMessage(d.spinBox, VHSM_GETSELECT, reinterpret_cast<WPARAM>(&selected), 0) == 0 && selected >= 0) {
            d.page = selected;
            layout(hWnd, d);
        }
        return;
    }
    if (code != STN_CLICKED)
        return;
    if (id == VCL_ID_TITLE) {
        choose(d, 0);
    } else if (id >= VCL_ID_FIRSTEXTRA && id < VCL_ID_FIRSTEXTRA + VCB_ROWS) {
        // Relies on the extra rows and the VCLN_ codes having the same order: id 253 is the third
        // row, save, and gives VCLN_ADD + 2 = VCLN_SAVE.
        choose(d, VCLN_ADD + (id - VCL_ID_FIRSTEXTRA));
    } else if (id >= VCL_ID_FIRSTITEM && id < VCL_ID_FIRSTITEM + d.perPage) {
        VCOMBOBOXDATA* box = vcombobox_data(d.combo);
        // On page 2 with 5 rows per page, id 1002 means item 2 * 5 + 1 = 11. The check against the
        // count is needed because the box's items may have changed since the rows were laid out.
        const int index = d.page * d.perPage + id - VCL_ID_FIRSTITEM;
        if (!box || index < 0 || index >= box->count)
            return;
        // Set before the notification is posted, so that its receiver already finds the new choice
        // in the box. The current item stays untouched.
        box->chosen = index;
        choose(d, VCLN_ITEM);
    }
}

// The bars lie in the gaps layout() leaves: with a row height of 20 the upper one takes y = 20 to
// 21, below the title, and the lower one starts 24 above the bottom, directly over the spin box.
void paint(HWND hWnd, WPARAM wParam, const VCOMBOLISTDATA& d)
{
    CPaintDc paintDc(hWnd, wParam);
    HDC dc = paintDc.dc();
    if (!dc)
        return;
    const RECT rc = clientOf(hWnd);
    SetBrushColor(dc, PIXEL_black);
    if (d.title)
        FillBox(dc, rc.left, rc.top + d.rowHeight, rc.right - rc.left, 2);
    if (d.spin)
        FillBox(dc, rc.left, rc.bottom - 4 - d.rowHeight, rc.right - rc.left, 2);
}

// Returns null with nothing left allocated, which makes MSG_CREATE fail. The creation record is
// read only here; the format text is copied because the spin box is created later, from layout().
VCOMBOLISTDATA* create(HWND hWnd)
{
    auto* d = makeRecord<VCOMBOLISTDATA>(hWnd);
    if (!d)
        return nullptr;
    const auto* rec = reinterpret_cast<const VCOMBOLIST_ADDDATA*>(GetWindowAdditionalData(hWnd));
    d->combo = rec ? rec->combo : HWND_INVALID;
    d->pageFormat = strdup(rec && rec->pageFormat ? rec->pageFormat : "%d of %d");
    if (!d->pageFormat) {
        freeRecord<VCOMBOLISTDATA>(hWnd);
        return nullptr;
    }
    d->rowBk = rec ? rec->rowBk : 65535;
    d->activeRowBk = rec ? rec->activeRowBk : 31;
    d->rowText = rec ? rec->rowText : 0;
    d->activeRowText = rec ? rec->activeRowText : 0;
    // Every handle must start as HWND_INVALID, the value by which destroyChild() and regChild()
    // recognise an absent child.
    d->container = d->titleRow = d->spinBox = HWND_INVALID;
    for (HWND& row : d->extraRows)
        row = HWND_INVALID;
    for (HWND& row : d->itemRows)
        row = HWND_INVALID;
    SetWindowBkColor(hWnd, PIXEL_black);
    SetWindowElementColorEx(hWnd, BKC_HILIGHT_NORMAL, PIXEL_black);
    return d;
}

// These messages are answered by the container, which holds the rows and the spin box; the list
// has no focusable parts of its own.
bool isFocusMessage(int message)
{
    switch (message) {
    case MSG_GETFOCUSRECT:
    case MSG_GETLEFTINPUT:
    case MSG_GETUPINPUT:
    case MSG_GETRIGHTINPUT:
    case MSG_GETDOWNINPUT: return true;
    default: return false;
    }
}

}  // namespace

extern "C" {

int VComboListCtrlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    // Null until MSG_CREATE has made the record, so each branch that uses it checks first.
    VCOMBOLISTDATA* d = recordOf<VCOMBOLISTDATA>(hWnd);
    if (isFocusMessage(message)) {
        if (d && d->container != HWND_INVALID && IsControl(d->container))
            return SendMessage(d->container, message, wParam, lParam);
        return 0;
    }
    switch (message) {
    case VCLM_PREVPAGE: return d ? turnPage(hWnd, *d, -1) : -1;
    case VCLM_NEXTPAGE: return d ? turnPage(hWnd, *d, 1) : -1;
    case MSG_CREATE:
        if (!create(hWnd))
            return -1;
        break;
    case MSG_DESTROY:
        // The text goes before the record, which holds the only pointer to it.
        if (d)
            std::free(d->pageFormat);
        freeRecord<VCOMBOLISTDATA>(hWnd);
        break;
    // The rows are built here, not at MSG_CREATE, since paging needs the client height.
    case MSG_CSIZECHANGED:
        if (d)
            layout(hWnd, *d);
        break;
    case MSG_PAINT:
        if (d)
            paint(hWnd, wParam, *d);
        break;
    case MSG_COMMAND:
        if (d)
            command(hWnd, *d, LOWORD(wParam), HIWORD(wParam));
        break;
    default: break;
    }
    return DefaultControlProc(hWnd, message, wParam, lParam);
}

// Needed before PopupComboboxList can show anything, as its dialog creates the list by this class
// name.
BOOL RegisterVComboListControl(void)
{
    return quorctrl_register("vcombolist", GetWindowElementColor(BKC_CONTROL_DEF), VComboListCtrlProc);
}

}  // extern "C"
