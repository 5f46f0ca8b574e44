// Records of deliveries and of texts that do not fit, for the test interface.
#pragma once

#include "kit/types.h"

namespace kit {

struct CDcRec;
struct CTextLayout;

void traceDelivery(HWND hwnd, int message, WPARAM wParam, LPARAM lParam);
// Whether texts are watched (cheap: read before laying out the record).
bool textWatched();
// Records each line of the layout that leaves `box` (DC coordinates).
void traceText(const CDcRec& dc, const CTextLayout& layout, const char* text, const RECT& box);

}  // namespace kit
