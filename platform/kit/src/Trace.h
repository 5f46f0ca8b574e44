// Records of deliveries and of texts that do not fit, for the test interface.
#pragma once

#include "kit/types.h"

namespace kit {

struct CDcRec;
struct CFontUse;
struct CTextLayout;

void traceDelivery(HWND hwnd, int message, WPARAM wParam, LPARAM lParam);
// Whether texts are watched (cheap: read before laying out the record).
bool textWatched();
// Records each line of the layout whose box or ink leaves `box` (DC
// coordinates) or the part of the context's area that is shown, or whose
// ink a child of the window covers; unclipped (`inkFree`), a glyph's ink
// may reach past the box across, where it is drawn too.
void traceText(const CDcRec& dc, const CFontUse& font, const CTextLayout& layout, const char* text, const RECT& box,
               bool inkFree);
// Records a text whose rectangle within the area (DC coordinates) leaves
// the part of the area that is shown: its line is the whole rectangle.
void traceCutBox(const CDcRec& dc, const char* text, const RECT& box);

}  // namespace kit
