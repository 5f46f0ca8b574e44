// What the own button classes share: the caption alignment of their style,
// and the whole of the check box and radio box (a state mark from a strip of
// 4 x 2 cells and a caption beside it, a hit test on both, and the pen that
// fires without changing the checked state).
#pragma once

#include "kit/kit.h"

namespace ownctrl {

// DT_ alignment flags of the VBTNS_ bits; without a horizontal bit the
// given default, without a vertical one centred.
UINT buttonAlignment(HWND hWnd, UINT horizontalDefault);

// Where the two classes differ.
struct SMarkBoxClass {
    const BITMAP* stockImage;  // the class's strip; null when the kit has none
    bool imageFromCreation;    // the creation data may give a strip instead
    bool ownBackground;        // the client area is filled before the mark
    bool focusLossEndsPress;   // MSG_KILLFOCUS clears the pressed flag
};

// The procedure of both classes.
int markBoxProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam, const SMarkBoxClass& cls);

}  // namespace ownctrl
