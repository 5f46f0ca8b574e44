// "vtabcontrol1": the container every page and bar is built on. Its
// non-client area shows an optional caption bar, rows of tabs and the band
// that joins the current tab to the client area below, where the children
// live. A tap (or Enter) on a tab asks for it with VTCM_TABCHANGE sent to the
// control itself, so that a bound object decides; a bare control makes the
// tab current itself.
#pragma once

#include "gui/kit-ext/QuorItem.h"

#include "kit/kit.h"

// Style bits (low word).
#define VTCS_LEFTBORDER 0x01u
#define VTCS_TOPBORDER 0x02u
#define VTCS_RIGHTBORDER 0x04u
#define VTCS_BOTTOMBORDER 0x08u
#define VTCS_READONLY 0x10u    // the window object's mark; the control ignores it
#define VTCS_COMPACTTAB 0x40u  // tabs as wide as their content, rows filled greedily

// Own messages, sent with SendMessage: 0 on success, -1 on failure. Items are
// _QUORITEM records (id; mask 0x01 value is a BITMAP* counted in the size,
// 0x02 text, 0x04 kept; data is never stored). Ids need not be unique: by-id
// messages take the first tab with the id. List changes lay the tabs out
// again but repaint nothing.
#define VTCM_TABCHANGE 0xF200          // the focus tab becomes current, then UpdateWindow; always 0
#define VTCM_GETCOUNT 0xF201           // wParam: int*
#define VTCM_ADDITEM_BYINDEX 0xF202    // wParam: index (outside 0..count: append); lParam: item
#define VTCM_DELITEM_BYINDEX 0xF204    // wParam: index
#define VTCM_DELITEM_BYID 0xF205       // wParam: id
#define VTCM_SETITEM_BYINDEX 0xF206    // wParam: index; lParam: item
#define VTCM_SETITEM_BYID 0xF207       // wParam: id; lParam: item
#define VTCM_GETITEM_BYINDEX 0xF208    // wParam: index; lParam: item out (its text is the control's copy) or 0
#define VTCM_GETITEM_BYID 0xF209       // wParam: id; lParam: item out or 0
#define VTCM_GETACTIVE 0xF20A          // wParam: int* index, lParam: int* id (either may be 0); -1 without one
#define VTCM_SETACTIVE_BYINDEX 0xF20C  // wParam: index; outside 0..count - 1: no current tab (still 0)
#define VTCM_SETACTIVE_BYID 0xF20D     // wParam: id; no such tab: no current tab
#define VTCM_GETSELECT 0xF20E          // as VTCM_GETACTIVE, for the focus tab

// The creation data (additional data); may be 0.
typedef struct _VTABCONTROL_ADDDATA {
    int count;
    PQUORITEM items;
} VTABCONTROL_ADDDATA;

// The private record (second additional data), made at MSG_CREATE. Both
// arrays hold `capacity` entries (0, then doubling), zero from `count` on.
typedef struct _VTABCONTROLDATA {
    int left, top, right, bottom;  // border widths
    RECT caption;                  // window coordinates (relative to the window's corner)
    RECT tabArea;                  // the rows and the 3-pixel band under them
    int capacity;
    int count;
    PQUORITEM items;
    RECT* rects;  // window coordinates
    int focus;    // the focus tab, -1 for none
    int focusDrawn;
    int current;  // the current tab, -1 for none
    int currentDrawn;
    int rowFirst;  // the current tab's row: first tab, -1 for none
    int rowCount;
} VTABCONTROLDATA;

KIT_BEGIN_DECLS

BOOL RegisterVTabControl1(void);
int VTabControlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

KIT_END_DECLS
