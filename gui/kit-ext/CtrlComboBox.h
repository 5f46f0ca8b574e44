// "vcombobox1": an ordered list of items (id and text) of which the current
// one is shown beside a downward arrow. A tap on the text or the arrow asks
// for the drop-down (VCBM_SHOWDROPDOWN posted to the box itself, so that a
// bound object can open its own); a bare box runs the kit's drop-down dialog
// over the drop list "vcombolist". The box holds two indices: the current
// item (shown) and the chosen one (picked last in the drop list); the owner
// decides whether a choice becomes current.
#pragma once

#include "kit/kit.h"

#include <cstdint>

// Style bits (low word).
#define VCBS_RIGHTTEXT 0x0001u  // the current text right-aligned
#define VCBS_READONLY 0x0800u   // the window object's mark; the box ignores it

// Own messages, sent with SendMessage: 0 on success, -1 on failure. Given
// out-parameters are written -1 (indices, ids, count) or 0 (heights,
// drop-down state) first.
#define VCBM_TEXTCLICK 0xF141   // posted by the box: a tap on the text
#define VCBM_ARROWCLICK 0xF142  // posted by the box: a tap on the arrow
#define VCBM_ENABLEADD 0xF151   // lParam: 0 hides the row, else shows it (fails without its text)
#define VCBM_ENABLEDEL 0xF152
#define VCBM_ENABLESAVE 0xF153
#define VCBM_ENABLERESERVE 0xF154
#define VCBM_GETCOUNT 0xF161            // lParam: int*
#define VCBM_GETDROPITEM_HEIGHT 0xF162  // lParam: int*: the font's size + 5
#define VCBM_GETDROPLIST_HEIGHT 0xF163  // wParam: 1 with the title row; lParam: int*
#define VCBM_RESET 0xF171               // deletes every item, last first
#define VCBM_ADDITEM_BYINDEX 0xF172     // wParam: index (negative: append); lParam: COMBOBOXITEM*
#define VCBM_DELITEM_BYINDEX 0xF174     // wParam: index
#define VCBM_DELITEM_BYID 0xF175        // wParam: id
#define VCBM_GETITEM_BYINDEX 0xF176     // wParam: index; lParam: COMBOBOXITEM* or 0 (text: the box's copy)
#define VCBM_GETITEM_BYID 0xF177        // wParam: id; lParam: as above
#define VCBM_SETITEM_BYINDEX 0xF178     // wParam: index; lParam: COMBOBOXITEM*
#define VCBM_SETITEM_BYID 0xF179        // wParam: id; lParam: COMBOBOXITEM*
#define VCBM_GETACTIVE 0xF17A           // wParam: int* index, lParam: int* id of the current item
#define VCBM_GETSELECT 0xF17B           // the same for the chosen item
#define VCBM_SETACTIVE_BYINDEX 0xF17C   // wParam: index; current and chosen := index
#define VCBM_SETACTIVE_BYID 0xF17D      // wParam: id
#define VCBM_SHOWDROPDOWN 0xF181        // lParam: 1 runs the kit drop-down modally, 0 closes it
#define VCBM_GETDROPDOWN 0xF182         // lParam: int*: 1 while a kit drop-down is open

// The extra rows of the drop list, in their order.
enum { VCB_ROW_ADD = 0, VCB_ROW_DELETE, VCB_ROW_SAVE, VCB_ROW_RESERVE, VCB_ROWS };

// An item as it enters and leaves the box. Ids are the owner's; lookups by id
// take the first item with it.
typedef struct _COMBOBOXITEM {
    int32_t id;
    uint32_t mask;     // kept, not read
    DWORD_PTR value;   // kept, not read
    const char* text;  // the box keeps its own copy; null counts as ""
} COMBOBOXITEM;
typedef COMBOBOXITEM* PCOMBOBOXITEM;

// The creation data (additional data); may be 0. Texts are copied.
typedef struct _VCOMBOBOX_ADDDATA {
    BITMAP* image;  // kept, not drawn
    int32_t count;
    const COMBOBOXITEM* items;
    const char* rowText[VCB_ROWS];  // null leaves the row out
} VCOMBOBOX_ADDDATA;

// The private record (second additional data), made at MSG_CREATE; the drop
// list reads it through the box's window. `items` holds `capacity` records
// (0, then doubling), zero from `count` on.
typedef struct _VCOMBOBOXDATA {
    BITMAP* image;
    HWND dropDown;  // the open kit drop-down dialog, HWND_INVALID for none
    char* rowText[VCB_ROWS];
    int rowShown[VCB_ROWS];
    int current;  // -1 for none
    int chosen;   // -1 for none
    int capacity;
    int count;
    COMBOBOXITEM* items;
    int textPressed;
    int arrowPressed;
} VCOMBOBOXDATA;

KIT_BEGIN_DECLS

BOOL RegisterVComboBox1Control(void);
int VComboBox1CtrlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

// The box's record, null when hWnd is no live combo box.
VCOMBOBOXDATA* vcombobox_data(HWND hWnd);
// The text and arrow boxes of a client rectangle.
void vpaint_get_ctrlbox(const RECT* client, RECT* text, RECT* arrow);

KIT_END_DECLS
