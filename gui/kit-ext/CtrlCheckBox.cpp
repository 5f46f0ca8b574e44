// "vcheckbox": the mark box with the stock "checkbox_states" strip or the
// one of its creation data; the background is left to MSG_ERASEBKGND.
#include "gui/kit-ext/CtrlButtonShared.h"
#include "gui/kit-ext/CtrlButtons.h"
#include "gui/kit-ext/OwnControls.h"

namespace {

ownctrl::SMarkBoxClass g_checkBox{nullptr, true, false, false};

}  // namespace

extern "C" {

int VCheckBoxControlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    return ownctrl::markBoxProc(hWnd, message, wParam, lParam, g_checkBox);
}

BOOL RegisterVCheckBoxControl(void)
{
    g_checkBox.stockImage = GetStockBitmap("checkbox_states", -1, -1);
    return quorctrl_register("vcheckbox", GetWindowElementColor(BKC_CONTROL_DEF), VCheckBoxControlProc);
}

}  // extern "C"
