// "vcombolist": the drop-down content of a combo box ("vcombobox1"): a title
// row with the current item's text, the box's enabled extra rows, one page
// of item rows and, when not everything fits, a page spin box. It reads the
// items from the box and writes back only the chosen index; a choice posts
// the box its close request (VCBM_SHOWDROPDOWN 0), then MSG_COMMAND with the
// box's id and a VCLN_ code (lParam -1).
#pragma once

#include "kit/kit.h"

#define VCLS_TITLE 0x0001u  // a title row also when everything fits

// Page messages: 0, or -1 with fewer than two pages or at the first / last page.
#define VCLM_PREVPAGE 0xF191
#define VCLM_NEXTPAGE 0xF192

// Notify codes posted to the combo box.
#define VCLN_ITEM 0xEEB7  // an item row; the box's chosen index is set first
#define VCLN_ADD 0xEEB8
#define VCLN_DELETE 0xEEB9
#define VCLN_SAVE 0xEEBA
#define VCLN_RESERVE 0xEEBB

// Child ids: the container, in whose client area the rows are; the title
// row; the page spin box; the extra rows (add, delete, save, reserve); item
// row k of the page.
#define VCL_ID_CONTAINER 101
#define VCL_ID_TITLE 201
#define VCL_ID_SPIN 202
#define VCL_ID_FIRSTEXTRA 251
#define VCL_ID_FIRSTITEM 1001
#define VCL_MAXROWS 32  // item rows of a page, at most

// The creation record (additional data), copied; may be 0 (then no box and
// the colours white, blue, black, black).
typedef struct _VCOMBOLIST_ADDDATA {
    HWND combo;
    const char* pageFormat;  // of the spin box; null: "%d of %d"
    gal_pixel rowBk;
    gal_pixel activeRowBk;
    gal_pixel rowText;
    gal_pixel activeRowText;
} VCOMBOLIST_ADDDATA;

KIT_BEGIN_DECLS

BOOL RegisterVComboListControl(void);
int VComboListCtrlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

// The kit's drop-down dialog of a combo box without window object: a modal
// captioned dialog over the desktop holding a drop list; it ends on a tap on
// its frame, Escape (the box's close request) or focus loss. 1 once the
// dialog has ended, 0 when it could not run.
int PopupComboboxList(HWND combo);

KIT_END_DECLS
