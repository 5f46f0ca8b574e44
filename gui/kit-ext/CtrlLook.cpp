// How an own control looks: its state colours, border, font and skin, and the
// background erase and colour inheritance its procedure shares.
#include "gui/kit-ext/OwnControls.h"

#include "kit/ext_api.h"

#include <initializer_list>

namespace {

bool isNormal(HWND h)
{
    const int kind = kit_WindowKind(h);
    return kind == KIT_KIND_MAIN || kind == KIT_KIND_CONTROL;
}

bool hasStyle(HWND h, DWORD bits)
{
    return (GetWindowStyle(h) & bits) != 0;
}

}  // namespace

extern "C" {

int VCtrlIsActive(HWND hWnd, int recursive)
{
    if (kit_WindowKind(hWnd) != KIT_KIND_CONTROL)
        return 0;
    HWND parent = GetParent(hWnd);
    if (GetFocusChild(parent) != hWnd)
        return 0;
    if (IsMainWindow(parent) || !recursive)
        return 1;
    return VCtrlIsActive(parent, 1);
}

gal_pixel GetVCtrlFgColor(HWND hWnd, int active)
{
    if (!isNormal(hWnd))
        return 0;
    if (!active)
        active = VCtrlIsActive(hWnd, 0);
    if (hasStyle(hWnd, WS_DISABLED))
        return GetWindowElementColorEx(hWnd, FGC_CONTROL_DISABLED);
    return GetWindowElementColorEx(hWnd, active ? FGC_HILIGHT_NORMAL : FGC_CONTROL_NORMAL);
}

gal_pixel GetVCtrlBkColor(HWND hWnd, int active)
{
    if (!isNormal(hWnd))
        return 0;
    if (!active)
        active = VCtrlIsActive(hWnd, 0);
    if (hasStyle(hWnd, WS_DISABLED))
        return GetWindowElementColorEx(hWnd, BKC_CONTROL_DISABLED);
    return active ? GetWindowElementColorEx(hWnd, BKC_HILIGHT_NORMAL) : GetWindowBkColor(hWnd);
}

int GetVCtrlBorderWidth(HWND hWnd)
{
    if (!isNormal(hWnd))
        return 0;
    if (hasStyle(hWnd, WS_THICKFRAME))
        return GetWindowElementMetricsEx(hWnd, MWM_THICKFRAME);
    if (hasStyle(hWnd, WS_THINFRAME))
        return GetWindowElementMetricsEx(hWnd, MWM_THINFRAME);
    if (hasStyle(hWnd, WS_BORDER))
        return GetWindowElementMetricsEx(hWnd, MWM_BORDER);
    return 0;
}

int InitVCtrlFont(HWND hWnd, PLOGFONT font)
{
    if (!isNormal(hWnd) || !font)
        return 0;
    kit_SetWindowFontNoMsg(hWnd, font);
    return 1;
}

BITMAP* SetWindowSkin(HWND hWnd, BITMAP* skin)
{
    return isNormal(hWnd) ? kit_SetSkinField(hWnd, skin) : nullptr;
}

BITMAP* GetWindowSkin(HWND hWnd)
{
    return isNormal(hWnd) ? kit_GetSkinField(hWnd) : nullptr;
}

int SetInvalidateInvChildRect(HWND hWnd, int on)
{
    if (!isNormal(hWnd))
        return 0;
    // The record stores 0 for "on".
    kit_SetNoInvChildField(hWnd, on ? 0 : 1);
    return on ? 1 : 0;
}

int GetInvalidateInvChildRect(HWND hWnd)
{
    return isNormal(hWnd) && kit_GetNoInvChildField(hWnd) == 0 ? 1 : 0;
}

int quorctrl_preinit(HWND hWnd)
{
    if (!isNormal(hWnd))
        return 0;
    HWND parent = GetParent(hWnd);
    SetWindowBkColor(hWnd, GetWindowBkColor(parent));
    for (int item :
         {BKC_HILIGHT_NORMAL, BKC_CONTROL_DISABLED, FGC_CONTROL_NORMAL, FGC_HILIGHT_NORMAL, FGC_CONTROL_DISABLED})
        SetWindowElementColorEx(hWnd, item, GetWindowElementColorEx(parent, item));
    return 0;
}

int quorctrl_ncpaint(HWND, HDC)
{
    return 0;
}

int quorctrl_erasebkgnd(HWND hWnd, HDC hdc, const RECT* rc)
{
    if (!isNormal(hWnd))
        return 0;
    const bool transparent = (GetWindowExStyle(hWnd) & WS_EX_TRANSPARENT) != 0;
    if (transparent)
        DefaultControlProc(hWnd, MSG_ERASEBKGND, static_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(rc));
    const bool own = hdc == 0;
    if (own)
        hdc = GetClientDC(hWnd);
    if (!hdc)
        return 0;
    // Limits the erase to the rectangle (the kit's IncludeClipRect would
    // widen the clip instead).
    if (rc)
        ClipRectIntersect(hdc, rc);
    RECT client{0, 0, 0, 0};
    GetClientRect(hWnd, &client);
    if (BITMAP* skin = kit_GetSkinField(hWnd)) {
        FillBoxWithBitmap(hdc, 0, 0, client.right, client.bottom, skin);
    } else if (!transparent) {
        SetBrushColor(hdc, GetVCtrlBkColor(hWnd, 0));
        FillBox(hdc, 0, 0, client.right, client.bottom);
    }
    if (own)
        ReleaseDC(hdc);
    return 0;
}

}  // extern "C"
