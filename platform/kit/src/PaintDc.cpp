/*
 * Opens and closes window contexts of the paint kind; closing refuses a handle of another kind or
 * one opened for a different window.
 */
#include "platform/kit/src/PaintDc.h"

#include "platform/kit/src/DcTable.h"
#include "platform/kit/src/Internal.h"

namespace kit {

HDC openPaintDc(HWND hwnd, const CRegion& clip)
{
    CWinRec* w = ownReal(hwnd);
    if (!w)
        return 0;
    return dcOpenWindow(w, DC_KIND_PAINT, &clip);
}

bool closePaintDc(HWND hwnd, HDC hdc)
{
    CDcRec* rec = dcGet(hdc);
    if (!rec || rec->kind != DC_KIND_PAINT || rec->hwnd != hwnd)
        return false;
    return dcCloseWindow(hdc, hwnd);
}

}  // namespace kit
