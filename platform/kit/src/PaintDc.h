// The contexts BeginPaint hands out: client contexts limited to the region
// being painted (see DcTable.h).
#pragma once

#include "kit/types.h"
#include "platform/kit/src/Region.h"

namespace kit {

// `clip` in hwnd's client coordinates; 0 when no handle is left.
HDC openPaintDc(HWND hwnd, const CRegion& clip);
// False unless hdc is a paint context of hwnd.
bool closePaintDc(HWND hwnd, HDC hdc);

}  // namespace kit
