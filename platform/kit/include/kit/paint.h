/* Invalid regions and the paint cycle. */
#ifndef KIT_PAINT_H
#define KIT_PAINT_H

#include "kit/types.h"

KIT_BEGIN_DECLS

/* prc in client coordinates, null = the whole client area; reaches the visible
 * children under the area. Nothing is painted now. */
BOOL InvalidateRect(HWND hWnd, const RECT* prc, BOOL bEraseBkgnd);
/* MSG_NCPAINT, the whole client area invalidated, then MSG_PAINT at once. */
BOOL UpdateWindow(HWND hWnd, BOOL bErase);
/* Inside the window's MSG_PAINT: a paint context over the invalid region, which
 * is validated (MSG_ERASEBKGND first when asked); elsewhere: the whole client
 * area, region untouched. 0 for the desktop and invalid windows. */
HDC BeginPaint(HWND hWnd);
BOOL EndPaint(HWND hWnd, HDC hdc);

KIT_END_DECLS

#endif
