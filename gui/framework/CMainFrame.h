// The application frame: the program's one frame window. What the window
// objects reach of it so far: the frame itself and its screen-change hook.
#pragma once

#include "gui/framework/CMainWindow.h"

class CMainFrame : public CMainWindow {
public:
    // After every message of a bound window; marks what a paint changed for
    // the remote view once the frame hooks exist.
    static void vnc_hook_winmsg(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);
};

// The frame object, null while there is none.
extern CMainFrame* g_pQUORMainFrame;
CMainFrame* AfxGetMainFrame();
