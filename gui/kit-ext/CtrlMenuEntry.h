// "vmenuentry1": the side menu, a column of up to 8 top menus with up to 8
// sub-menu items each. The active top menu sits at the top with its items
// below it, the other top menus are stacked at the bottom. The selection
// follows the pen, Enter and the arrow-key focus movement; the active item is
// set by the owner. Selecting an item with mask 0x04 posts VMEM_SELCHANGED to
// the control itself, which sends it on to its parent.
#pragma once

#include "gui/kit-ext/QuorItem.h"

#include "kit/kit.h"

#define VMENUENTRY_MAXTOPS 8
#define VMENUENTRY_MAXSUBS 8
#define VMENUENTRY_ROWHEIGHT 48

// Item masks: value is an icon (BITMAP*, kept as a pointer), text is copied,
// selecting the item notifies.
#define VMEM_MASK_ICON QUORITEM_MASK_VALUE
#define VMEM_MASK_TEXT QUORITEM_MASK_TEXT
#define VMEM_MASK_NOTIFY QUORITEM_MASK_FLAG

// Own messages (SendMessage). Items are _QUORITEM records; ids are unique
// over the whole control.
#define VMEM_SELCHANGED 0xF201   // wParam: control id; sent on to the parent
#define VMEM_GETSELECT 0xF211    // wParam: int* id (-1 first); -1 when nothing is selected
#define VMEM_GETACTIVE 0xF212    // wParam: int* id (-1 first); -1 when nothing is active
#define VMEM_SETACTIVE 0xF215    // wParam: id; an unknown id clears selection and active item; 0
#define VMEM_ADDTOPMENU 0xF221   // wParam: index (low 16 bits); lParam: item; 0 or -1
#define VMEM_ADDSUBMENU 0xF222   // wParam: top (low 16 bits), sub (high 16 bits); lParam: item
#define VMEM_GETMENUDATA 0xF231  // wParam: id; lParam: item out (its text is the control's copy) or 0
#define VMEM_SETMENUDATA 0xF232  // wParam: id; lParam: item; no layout, no repaint

// An item's place: top index and sub index (-1: the top menu itself);
// (-1, -1) for none.
typedef struct _VMENUENTRYPOS {
    int top;
    int sub;
} VMENUENTRYPOS;

// The private record (second additional data), made at MSG_CREATE. Rectangles
// are client coordinates, all 0 for an item not shown.
typedef struct _VMENUENTRYDATA {
    VMENUENTRYPOS selection;
    VMENUENTRYPOS active;
    int topCount;
    RECT topRects[VMENUENTRY_MAXTOPS];
    QUORITEM tops[VMENUENTRY_MAXTOPS];
    int subCounts[VMENUENTRY_MAXTOPS];
    RECT subRects[VMENUENTRY_MAXTOPS][VMENUENTRY_MAXSUBS];
    QUORITEM subs[VMENUENTRY_MAXTOPS][VMENUENTRY_MAXSUBS];
    VMENUENTRYPOS pressed;     // under a pen-down or Enter-down awaiting its release
    VMENUENTRYPOS drawnFocus;  // drawn with the focus frame at the last paint
} VMENUENTRYDATA;

KIT_BEGIN_DECLS

BOOL RegisterVMenuEntry1(void);
void UnregisterVMenuEntry1(void);
int MenuEntryProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

KIT_END_DECLS
