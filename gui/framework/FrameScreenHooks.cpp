// The screen-change hooks: after every message of a bound window the frame
// marks what a paint message changed, in screen coordinates, for the
// platform frame's remote view; each main-loop step flushes the marks. Both
// do constant work and allocate nothing.
#include "gui/framework/CMainFrame.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/framework/RemoteViewMarks.h"

int CRemoteViewMarks::KESTAVNC_DBGLEVEL = -1;
CRemoteViewMarks* g_pRemoteViewMarks = nullptr;

namespace {

RECT clientRect(HWND hWnd)
{
    RECT rc{0, 0, 0, 0};
    GetClientRect(hWnd, &rc);
    return rc;
}

}  // namespace

void CMainFrame::vnc_hook_winmsg(HWND hWnd, int message, WPARAM, LPARAM lParam)
{
    if (message != MSG_PAINT && message != MSG_NCPAINT && message != MSG_ERASEBKGND)
        return;
    const int32_t level = quorAreaLine(CRemoteViewMarks::KESTAVNC_DBGLEVEL, 2);
    quorlog(level, "start(hWnd=%p, msg=%.8x) ...", reinterpret_cast<void*>(hWnd), static_cast<unsigned>(message));
    CRemoteViewMarks* marks = g_pRemoteViewMarks;
    if (!marks) {
        quorlog(level, "done!(bUpScr=%d)", 0);
        return;
    }
    RECT rc{0, 0, 0, 0};
    BOOL (*toScreen)(HWND, int*, int*) = ClientToScreen;
    if (message == MSG_PAINT) {
        const auto* region = reinterpret_cast<const CLIPRGN*>(lParam);
        rc = region ? region->rcBound : clientRect(hWnd);
    } else if (message == MSG_NCPAINT) {
        RECT wr{0, 0, 0, 0};
        GetWindowRect(hWnd, &wr);
        rc = RECT{0, 0, wr.right - wr.left, wr.bottom - wr.top};
        toScreen = WindowToScreen;
    } else {
        const auto* area = reinterpret_cast<const RECT*>(lParam);
        rc = area ? *area : clientRect(hWnd);
    }
    toScreen(hWnd, &rc.left, &rc.top);
    toScreen(hWnd, &rc.right, &rc.bottom);
    marks->vncRectMark(rc.left, rc.top, rc.right, rc.bottom);
    quorlog(level, "done!(bUpScr=%d)", 1);
}

int CMainFrame::vnc_flush_uichange()
{
    if (g_pRemoteViewMarks)
        g_pRemoteViewMarks->vncRectFlush();
    return 0;
}
