// The context table and the contexts of windows (owner thread of the window).
#pragma once

#include "platform/kit/src/Dc.h"
#include "platform/kit/src/Region.h"

namespace kit {

struct CWinRec;

// 0 when the table is full; the table owns the record from then on.
HDC dcAdd(CDcRec* rec);
// Drops and frees a context (not the screen's).
void dcRemove(HDC hdc);

// A window or client context of w. The private client context of a
// WS_EX_USEPRIVATECDC window is made once and handed out again with its
// attributes kept; `paintRgn` (client coordinates, or null) limits it to the
// region being painted. 0 when the table is full.
HDC dcOpenWindow(CWinRec* w, int kind, const CRegion* paintRgn);
// ReleaseDC / EndPaint: frees a window context; a private one only goes back.
// False when hdc is no window context (of hwnd, when hwnd is given).
bool dcCloseWindow(HDC hdc, HWND hwnd);

}  // namespace kit
