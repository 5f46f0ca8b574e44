#include "gui/framework/CMainFrame.h"

CMainFrame* g_pQUORMainFrame = nullptr;

CMainFrame* AfxGetMainFrame()
{
    return g_pQUORMainFrame;
}

void CMainFrame::vnc_hook_winmsg(HWND, int, WPARAM, LPARAM) {}
