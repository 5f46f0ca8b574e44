// "vhspinbox": a text such as "Page 2 of 5" between a left and a right arrow.
// A tap on an arrow proposes the previous or next position (cyclically) and
// notifies; the owner accepts it by setting the active position, and only
// the active position is shown. The caption, copied at creation, is the
// format of the text.
#pragma once

#include "kit/kit.h"

// Numbers the format is given (the lowest of the first four bits decides;
// none: index then count).
#define VHSS_INDEXCOUNT 0x01u
#define VHSS_COUNTINDEX 0x02u
#define VHSS_INDEXONLY 0x04u
#define VHSS_COUNTONLY 0x08u
#define VHSS_ZEROBASED 0x10u  // the index counts from 0

// 0 on success, -1 on failure; sent with SendMessage.
#define VHSM_SETSIZE 0xF201    // wParam: count, at least 1
#define VHSM_GETSIZE 0xF202    // wParam: int* (0 first)
#define VHSM_GETACTIVE 0xF203  // wParam: int* (-1 first)
#define VHSM_SETACTIVE 0xF204  // wParam: position, 0 to count - 1
#define VHSM_GETSELECT 0xF205  // wParam: int* (-1 first)
#define VHSM_GETARROWS 0xF206  // wParam, lParam: RECT* of the left and right arrow (client coordinates) or 0

// Notify code of a tap on an arrow: MSG_COMMAND (id, code) posted to the
// spin box itself, which posts it on to its parent.
#define VHSN_SELCHANGED 0xEF75

KIT_BEGIN_DECLS

BOOL RegisterVHSpinBoxControl(void);
int VHSpinBoxCtrlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

KIT_END_DECLS
