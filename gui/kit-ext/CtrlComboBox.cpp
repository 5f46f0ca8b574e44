// "vcombobox1": the item list and its two indices, the tap areas, the paint
// of the current text and the arrow, and the kit drop-down of a bare box.
#include "gui/kit-ext/CtrlComboBox.h"

#include "gui/kit-ext/CtrlComboList.h"
#include "gui/kit-ext/OwnControlImpl.h"
#include "gui/kit-ext/OwnControls.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

using namespace ownctrl;

namespace {

void put(uintptr_t word, int value)
{
    if (int* out = reinterpret_cast<int*>(word))
        *out = value;
}

char* copyText(const char* text)
{
    return strdup(text ? text : "");
}

void freeText(COMBOBOXITEM& item)
{
    std::free(const_cast<char*>(item.text));
    item.text = nullptr;
}

bool validIndex(const VCOMBOBOXDATA& d, int index)
{
    return index >= 0 && index < d.count;
}

int indexOfId(const VCOMBOBOXDATA& d, int id)
{
    for (int i = 0; i < d.count; ++i)
        if (d.items[i].id == id)
            return i;
    return -1;
}

// Doubles the array when it is full; false (nothing changed) without memory.
bool makeRoom(VCOMBOBOXDATA& d)
{
    if (d.items && d.count < d.capacity)
        return true;
    const int capacity = d.capacity < 1 ? 2 : d.capacity * 2;
    auto* grown = static_cast<COMBOBOXITEM*>(std::realloc(d.items, sizeof(COMBOBOXITEM) * capacity));
    if (!grown)
        return false;
    std::memset(grown + d.capacity, 0, sizeof(COMBOBOXITEM) * (capacity - d.capacity));
    d.items = grown;
    d.capacity = capacity;
    return true;
}

int insertItem(VCOMBOBOXDATA& d, int index, const COMBOBOXITEM* item)
{
    if (!item || index > d.count)
        return -1;
    if (index < 0)
        index = d.count;
    char* text = copyText(item->text);
    if (!text || !makeRoom(d)) {
        std::free(text);
        return -1;
    }
    std::memmove(d.items + index + 1, d.items + index, sizeof(COMBOBOXITEM) * (d.count - index));
    for (int* kept : {&d.current, &d.chosen})
        if (*kept >= index && *kept < d.count)
            ++*kept;
    ++d.count;
    d.items[index] = COMBOBOXITEM{item->id, item->mask, item->value, text};
    return 0;
}

int deleteItem(VCOMBOBOXDATA& d, int index)
{
    if (!validIndex(d, index))
        return -1;
    freeText(d.items[index]);
    std::memmove(d.items + index, d.items + index + 1, sizeof(COMBOBOXITEM) * (d.count - index - 1));
    d.items[d.count - 1] = COMBOBOXITEM{};
    for (int* kept : {&d.current, &d.chosen}) {
        if (*kept == index)
            *kept = -1;
        else if (*kept > index && *kept < d.count)
            --*kept;
    }
    --d.count;
    return 0;
}

int getItem(const VCOMBOBOXDATA& d, int index, COMBOBOXITEM* out)
{
    if (!validIndex(d, index))
        return -1;
    if (out)
        *out = d.items[index];
    return 0;
}

int setItem(VCOMBOBOXDATA& d, int index, const COMBOBOXITEM* item)
{
    if (!item || !validIndex(d, index))
        return -1;
    char* text = copyText(item->text);
    if (!text)
        return -1;
    freeText(d.items[index]);
    d.items[index] = COMBOBOXITEM{item->id, item->mask, item->value, text};
    return 0;
}

int getIndexAndId(const VCOMBOBOXDATA& d, int index, WPARAM indexOut, LPARAM idOut)
{
    put(indexOut, -1);
    put(idOut, -1);
    if (!validIndex(d, index))
        return -1;
    put(indexOut, index);
    put(idOut, d.items[index].id);
    return 0;
}

int setActive(VCOMBOBOXDATA& d, int index)
{
    if (!validIndex(d, index))
        return -1;
    d.current = d.chosen = index;
    return 0;
}

int enableRow(VCOMBOBOXDATA& d, int row, LPARAM show)
{
    if (show && !d.rowText[row])
        return -1;
    d.rowShown[row] = show ? 1 : 0;
    return 0;
}

int dropListHeight(HWND hWnd, const VCOMBOBOXDATA& d, bool withTitle, LPARAM out)
{
    put(out, 0);
    PLOGFONT font = GetWindowFont(hWnd);
    if (!font)
        return -1;
    const int r = font->size + 5;
    int rows = d.count;
    for (int shown : d.rowShown)
        rows += shown;
    put(out, (withTitle ? r + 2 : 0) + r * rows);
    return 0;
}

int showDropDown(HWND hWnd, VCOMBOBOXDATA& d, bool open)
{
    if (!open) {
        if (d.dropDown == HWND_INVALID)
            return -1;
        PostMessage(d.dropDown, MSG_KEYDOWN, SCANCODE_ESCAPE, 0);
        return 0;
    }
    if (d.dropDown != HWND_INVALID)
        return -1;
    return PopupComboboxList(hWnd) == 1 ? 0 : -1;
}

int ownMessage(HWND hWnd, VCOMBOBOXDATA& d, int message, WPARAM wParam, LPARAM lParam)
{
    const int w = static_cast<int>(wParam);
    auto* item = reinterpret_cast<COMBOBOXITEM*>(lParam);
    switch (message) {
    case VCBM_ENABLEADD:
    case VCBM_ENABLEDEL:
    case VCBM_ENABLESAVE:
    case VCBM_ENABLERESERVE: return enableRow(d, message - VCBM_ENABLEADD, lParam);
    case VCBM_GETCOUNT: put(lParam, d.count); return 0;
    case VCBM_GETDROPITEM_HEIGHT: {
        put(lParam, 0);
        PLOGFONT font = GetWindowFont(hWnd);
        if (!font)
            return -1;
        put(lParam, font->size + 5);
        return 0;
    }
    case VCBM_GETDROPLIST_HEIGHT: return dropListHeight(hWnd, d, wParam != 0, lParam);
    case VCBM_RESET:
        while (d.count > 0)
            deleteItem(d, d.count - 1);
        return 0;
    case VCBM_ADDITEM_BYINDEX: return insertItem(d, w, item);
    case VCBM_DELITEM_BYINDEX: return deleteItem(d, w);
    case VCBM_DELITEM_BYID: return deleteItem(d, indexOfId(d, w));
    case VCBM_GETITEM_BYINDEX: return getItem(d, w, item);
    case VCBM_GETITEM_BYID: return getItem(d, indexOfId(d, w), item);
    case VCBM_SETITEM_BYINDEX: return setItem(d, w, item);
    case VCBM_SETITEM_BYID: return setItem(d, indexOfId(d, w), item);
    case VCBM_GETACTIVE: return getIndexAndId(d, d.current, wParam, lParam);
    case VCBM_GETSELECT: return getIndexAndId(d, d.chosen, wParam, lParam);
    case VCBM_SETACTIVE_BYINDEX: return setActive(d, w);
    case VCBM_SETACTIVE_BYID: return setActive(d, indexOfId(d, w));
    case VCBM_SHOWDROPDOWN: return showDropDown(hWnd, d, lParam != 0);
    case VCBM_GETDROPDOWN: put(lParam, d.dropDown != HWND_INVALID ? 1 : 0); return 0;
    default: return -1;  // not an own message (isOwnMessage)
    }
}

// What a failing own message still writes without a record.
void clearOutputs(int message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case VCBM_GETCOUNT: put(lParam, -1); break;
    case VCBM_GETDROPITEM_HEIGHT:
    case VCBM_GETDROPLIST_HEIGHT:
    case VCBM_GETDROPDOWN: put(lParam, 0); break;
    case VCBM_GETACTIVE:
    case VCBM_GETSELECT:
        put(wParam, -1);
        put(lParam, -1);
        break;
    default: break;
    }
}

bool isOwnMessage(int message)
{
    switch (message) {
    case VCBM_ENABLEADD:
    case VCBM_ENABLEDEL:
    case VCBM_ENABLESAVE:
    case VCBM_ENABLERESERVE:
    case VCBM_GETCOUNT:
    case VCBM_GETDROPITEM_HEIGHT:
    case VCBM_GETDROPLIST_HEIGHT:
    case VCBM_RESET:
    case VCBM_ADDITEM_BYINDEX:
    case VCBM_DELITEM_BYINDEX:
    case VCBM_DELITEM_BYID:
    case VCBM_GETITEM_BYINDEX:
    case VCBM_GETITEM_BYID:
    case VCBM_SETITEM_BYINDEX:
    case VCBM_SETITEM_BYID:
    case VCBM_GETACTIVE:
    case VCBM_GETSELECT:
    case VCBM_SETACTIVE_BYINDEX:
    case VCBM_SETACTIVE_BYID:
    case VCBM_SHOWDROPDOWN:
    case VCBM_GETDROPDOWN: return true;
    default: return false;
    }
}

VCOMBOBOXDATA* create(HWND hWnd)
{
    auto* d = makeRecord<VCOMBOBOXDATA>(hWnd);
    if (!d)
        return nullptr;
    d->dropDown = HWND_INVALID;
    d->current = d->chosen = -1;
    const auto* data = reinterpret_cast<const VCOMBOBOX_ADDDATA*>(GetWindowAdditionalData(hWnd));
    if (!data)
        return d;
    d->image = data->image;
    for (int row = 0; row < VCB_ROWS; ++row) {
        if (!data->rowText[row])
            continue;
        d->rowText[row] = strdup(data->rowText[row]);
        d->rowShown[row] = d->rowText[row] ? 1 : 0;
    }
    for (int i = 0; data->items && i < data->count; ++i)
        insertItem(*d, -1, &data->items[i]);
    return d;
}

void destroy(HWND hWnd, VCOMBOBOXDATA* d)
{
    if (!d)
        return;
    if (d->dropDown != HWND_INVALID)
        showDropDown(hWnd, *d, false);
    while (d->count > 0)
        deleteItem(*d, d->count - 1);
    for (char* text : d->rowText)
        std::free(text);
    std::free(d->items);
    freeRecord<VCOMBOBOXDATA>(hWnd);
}

bool strictlyInside(const RECT& rc, int x, int y)
{
    return x > rc.left && x < rc.right && y > rc.top && y < rc.bottom;
}

void fire(HWND hWnd, int message, WPARAM wParam)
{
    PostMessage(hWnd, message, wParam, 0);
}

void tapDown(HWND hWnd, VCOMBOBOXDATA& d, WPARAM wParam, int x, int y)
{
    RECT client = clientOf(hWnd), text, arrow;
    vpaint_get_ctrlbox(&client, &text, &arrow);
    if (strictlyInside(text, x, y)) {
        d.textPressed = 1;
        if (actOnPress())
            fire(hWnd, VCBM_TEXTCLICK, wParam);
    }
    if (strictlyInside(arrow, x, y)) {
        d.arrowPressed = 1;
        if (actOnPress())
            fire(hWnd, VCBM_ARROWCLICK, wParam);
    }
}

void tapUp(HWND hWnd, VCOMBOBOXDATA& d, WPARAM wParam, int x, int y)
{
    RECT client = clientOf(hWnd), text, arrow;
    vpaint_get_ctrlbox(&client, &text, &arrow);
    if (d.textPressed && strictlyInside(text, x, y) && !actOnPress())
        fire(hWnd, VCBM_TEXTCLICK, wParam);
    if (d.arrowPressed && strictlyInside(arrow, x, y) && !actOnPress())
        fire(hWnd, VCBM_ARROWCLICK, wParam);
    d.textPressed = d.arrowPressed = 0;
}

bool isEmpty(const RECT& rc)
{
    return rc.right <= rc.left || rc.bottom <= rc.top;
}

void paint(HWND hWnd, WPARAM wParam, const VCOMBOBOXDATA& d)
{
    CPaintDc paintDc(hWnd, wParam);
    HDC dc = paintDc.dc();
    if (!dc)
        return;
    RECT client = clientOf(hWnd), text, arrow;
    vpaint_get_ctrlbox(&client, &text, &arrow);
    const gal_pixel fg = GetVCtrlFgColor(hWnd, 0);
    if (!isEmpty(text) && validIndex(d, d.current) && d.items[d.current].text) {
        SetBkMode(dc, BM_TRANSPARENT);
        SetTextColor(dc, fg);
        const UINT align = hasStyle(hWnd, VCBS_RIGHTTEXT) ? DT_RIGHT : DT_LEFT;
        DrawText(dc, d.items[d.current].text, -1, &text, DT_SINGLELINE | DT_VCENTER | align);
    }
    if (!isEmpty(arrow)) {
        const POINT corners[3] = {{arrow.left + 2, arrow.top + 3},
                                  {arrow.right - 2, arrow.top + 3},
                                  {(arrow.left + arrow.right) / 2, arrow.bottom - 1}};
        SetBrushColor(dc, fg);
        FillPolygon(dc, corners, 3);
    }
}

// Enter taps the arrow: the button message at its centre.
void enterAsTap(HWND hWnd, int message)
{
    RECT client = clientOf(hWnd), text, arrow;
    vpaint_get_ctrlbox(&client, &text, &arrow);
    PostMessage(hWnd, message == MSG_KEYDOWN ? MSG_LBUTTONDOWN : MSG_LBUTTONUP, SCANCODE_ENTER,
                pointWord((arrow.left + arrow.right) / 2, (arrow.top + arrow.bottom) / 2));
}

}  // namespace

extern "C" {

void vpaint_get_ctrlbox(const RECT* client, RECT* text, RECT* arrow)
{
    const RECT c = *client;
    const int ch = c.bottom - c.top;
    const int h = ch < 20 ? ch : 20;
    const int w = h * 800 / 1000 + 4;
    *text = RECT{c.left, c.top, c.right - w - 1, c.bottom};
    const int top = c.top + (ch - h) / 2;
    *arrow = RECT{c.right - w, top, c.right, top + h};
}

VCOMBOBOXDATA* vcombobox_data(HWND hWnd)
{
    if (!IsWindow(hWnd) || GetMGWndProc(hWnd) != VComboBox1CtrlProc)
        return nullptr;
    return recordOf<VCOMBOBOXDATA>(hWnd);
}

int VComboBox1CtrlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    VCOMBOBOXDATA* d = recordOf<VCOMBOBOXDATA>(hWnd);
    if (isOwnMessage(message)) {
        if (!d) {
            clearOutputs(message, wParam, lParam);
            return -1;
        }
        return ownMessage(hWnd, *d, message, wParam, lParam);
    }
    switch (message) {
    case VCBM_TEXTCLICK:
    case VCBM_ARROWCLICK: PostMessage(hWnd, VCBM_SHOWDROPDOWN, 0, 1); break;
    case MSG_CREATE:
        if (!create(hWnd))
            return -1;
        break;
    case MSG_DESTROY: destroy(hWnd, d); break;
    case MSG_ERASEBKGND:
        return quorctrl_erasebkgnd(hWnd, static_cast<HDC>(wParam), reinterpret_cast<const RECT*>(lParam));
    case MSG_PAINT:
        if (d)
            paint(hWnd, wParam, *d);
        return 1;
    case MSG_SETFOCUS:
    case MSG_KILLFOCUS: InvalidateRect(hWnd, nullptr, TRUE); break;
    case MSG_LBUTTONDOWN:
        if (d && !hasStyle(hWnd, WS_DISABLED))
            tapDown(hWnd, *d, wParam, pointX(lParam), pointY(lParam));
        break;
    case MSG_LBUTTONUP:
        if (d && !hasStyle(hWnd, WS_DISABLED))
            tapUp(hWnd, *d, wParam, pointX(lParam), pointY(lParam));
        break;
    case MSG_KEYDOWN:
    case MSG_KEYUP:
        if (wParam == SCANCODE_ENTER)
            enterAsTap(hWnd, message);
        break;
    case MSG_COMMAND: PostMessage(GetParent(hWnd), MSG_COMMAND, wParam, static_cast<LPARAM>(hWnd)); break;
    default: break;
    }
    return DefaultControlProc(hWnd, message, wParam, lParam);
}

BOOL RegisterVComboBox1Control(void)
{
    return quorctrl_register("vcombobox1", GetWindowElementColor(BKC_CONTROL_DEF), VComboBox1CtrlProc);
}

}  // extern "C"
