// "vprogressbar": a bar in a sunken frame, in blocks or continuous with its
// percentage. It answers the stock progress bar's messages (PBM_*, PBS_*,
// PBN_* of kit/controls.h); the bar is drawn in the control's own
// foreground colour.
#pragma once

#include "kit/kit.h"

KIT_BEGIN_DECLS

BOOL RegisterVProgressBarControl(void);
int VProgressBarCtrlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

KIT_END_DECLS
