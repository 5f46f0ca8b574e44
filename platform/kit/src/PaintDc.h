// Device contexts handed out by BeginPaint. The drawing code adds surfaces,
// attributes and the other kinds of context to this record.
#pragma once

#include "kit/types.h"
#include "platform/kit/src/Region.h"

namespace kit {

enum CDcKind { DC_KIND_PAINT = 1 };

struct CDcRec {
    int kind = DC_KIND_PAINT;
    HWND hwnd = 0;
    CRegion clip;  // client coordinates of hwnd
};

// 0 when no handle is left.
HDC openPaintDc(HWND hwnd, const CRegion& clip);
// False unless hdc is a paint context of hwnd.
bool closePaintDc(HWND hwnd, HDC hdc);

}  // namespace kit
