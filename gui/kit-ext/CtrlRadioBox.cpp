// "vradiobox": the mark box with the stock "radiobox_states" strip over its
// own background. No group logic: the owner unchecks the others.
#include "gui/kit-ext/CtrlButtonShared.h"
#include "gui/kit-ext/CtrlButtons.h"
#include "gui/kit-ext/OwnControls.h"

namespace {

ownctrl::SMarkBoxClass g_radioBox{nullptr, false, true, true};

}  // namespace

extern "C" {

int VRadioBoxControlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    return ownctrl::markBoxProc(hWnd, message, wParam, lParam, g_radioBox);
}

BOOL RegisterVRadioBoxControl(void)
{
    g_radioBox.stockImage = GetStockBitmap("radiobox_states", -1, -1);
    return quorctrl_register("vradiobox", GetWindowElementColor(BKC_CONTROL_DEF), VRadioBoxControlProc);
}

}  // extern "C"
