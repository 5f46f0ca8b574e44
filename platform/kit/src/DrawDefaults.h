// What the default procedures draw: background erase, the non-client frame
// band and the desktop.
#pragma once

#include "kit/types.h"

namespace kit {

struct CWinRec;

// MSG_ERASEBKGND: `hdc` (or a client context taken and released here) filled
// in the window's background colour over `rc` (client coordinates; null = the
// client area). With `useSkin` and a skin in the record, the skin is stretched
// over the client area instead, limited to `rc`; without one a transparent
// control fills nothing, so its parent's drawing shows through. Returns 0.
int drawDefaultErase(CWinRec* w, HDC hdc, const RECT* rc, bool useSkin);
// MSG_NCPAINT: the frame band of the window's border style in element colour
// WEC_FRAME_NORMAL (WEC_FRAME_DISABLED when disabled) and, for a main window
// with WS_CAPTION, the caption bar below it (MWM_CAPTIONY high) in the caption
// colour pair of its state (normal, active, disabled) with the caption
// centred in the window font. Returns 0.
int drawDefaultNcPaint(CWinRec* w);
// MSG_ERASEDESKTOP: what no main window covers of `rc` (screen coordinates;
// null = the screen) in the desktop colour, unless the extension holds the screen.
void drawDesktopErase(const RECT* rc);
// ---- configuration (start-up): [desktop] bkcolor; black until set ----
void setDesktopColor(gal_pixel pixel);
// ---- end configuration ----

}  // namespace kit
