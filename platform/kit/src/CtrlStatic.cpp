// The stock "static" control: a line of text or an image, optionally
// reporting taps to its parent.
#include "platform/kit/src/Ctrl.h"
#include "platform/kit/src/DrawDefaults.h"
#include "platform/kit/src/Elements.h"
#include "platform/kit/src/Internal.h"

#include "kit/bitmap.h"
#include "kit/controls.h"
#include "kit/gdi.h"
#include "kit/messages.h"
#include "kit/paint.h"
#include "kit/text.h"
#include "kit/window.h"

namespace kit {

namespace {

// The image lives in the second additional data (not owned).
const BITMAP* imageOf(const CWinRec* w)
{
    return reinterpret_cast<const BITMAP*>(w->addData2);
}

// Draws either the image or the caption. With SS_BITMAP and no image set nothing is drawn, even if
// there is a caption.
void paint(CWinRec* w)
{
    HDC hdc = BeginPaint(w->handle);
    if (!hdc)
        return;
    RECT rc = clientArea(w);
    if (w->style & SS_BITMAP) {
        if (const BITMAP* img = imageOf(w))
            FillBoxWithBitmap(hdc, 0, 0, 0, 0, img);
    } else if (w->hasCaption) {
        UINT format = DT_SINGLELINE | DT_VCENTER;
        // SS_CENTER is tested first, so it wins when SS_RIGHT is set too.
        if (w->style & SS_CENTER)
            format |= DT_CENTER;
        else if (w->style & SS_RIGHT)
            format |= DT_RIGHT;
        SetBkMode(hdc, BM_TRANSPARENT);
        SetTextColor(hdc, w->elementColors[(w->style & WS_DISABLED) ? FGC_CONTROL_DISABLED : FGC_CONTROL_NORMAL]);
        DrawText(hdc, w->caption.c_str(), -1, &rc, format);
    }
    EndPaint(w->handle, hdc);
}

// Handles the image messages, erasing and painting itself and passes the rest to
// DefaultControlProc.
int staticProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    CWinRec* w = ownControl(hWnd);
    if (!w)
        return 0;
    switch (message) {
    case STM_SETIMAGE:
        // Only the pointer is stored, so the bitmap must outlive its use here; the previous one is
        // not freed.
        w->addData2 = static_cast<DWORD_PTR>(wParam);
        invalidate(w, nullptr, true);
        return 0;
    case STM_GETIMAGE:
        if (auto* out = reinterpret_cast<const BITMAP**>(wParam))
            *out = imageOf(w);
        return 0;
    case MSG_ERASEBKGND:
        // A skin covers the control, transparent or not.
        return drawDefaultErase(w, static_cast<HDC>(wParam), reinterpret_cast<const RECT*>(lParam), true);
    case MSG_PAINT: paint(w); return 0;
    case MSG_LBUTTONDOWN:
        // Reported on the press, not the release. It is posted, so the parent handles it after
        // this call and may then destroy the control. The press still goes on to the default
        // handling.
        if (w->style & SS_NOTIFY)
            PostMessage(handleOf(w->parent), MSG_COMMAND, MAKELONG(w->id, STN_CLICKED), static_cast<LPARAM>(hWnd));
        break;
    default: break;
    }
    return DefaultControlProc(hWnd, message, wParam, lParam);
}

}  // namespace

bool registerStaticClass()
{
    WNDCLASS c{};
    c.spClassName = "static";
    // The default colour is read once, at registration; a default changed later does not reach the
    // class through this value.
    c.iBkColor = defaultElementColor(BKC_CONTROL_DEF);
    c.WinProc = staticProc;
    return AddNewControlClass(&c) == ERR_OK;
}

}  // namespace kit
