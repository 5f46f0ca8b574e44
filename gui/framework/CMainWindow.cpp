#include "gui/framework/CMainWindow.h"

#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/Binding.h"

namespace {

// The focus-movement query of an arrow key, 0 for other keys.
int arrowQuery(int scancode)
{
    switch (scancode) {
    case SCANCODE_CURSORBLOCKUP: return MSG_GETUPINPUT;
    case SCANCODE_CURSORBLOCKLEFT: return MSG_GETLEFTINPUT;
    case SCANCODE_CURSORBLOCKRIGHT: return MSG_GETRIGHTINPUT;
    case SCANCODE_CURSORBLOCKDOWN: return MSG_GETDOWNINPUT;
    default: return 0;
    }
}

}  // namespace

CMainWindow::CMainWindow(const char* name, int count, const _QUOR_CTRLDATA* table) : CWnd(name)
{
    initControls(1, count, table);
}

CMainWindow::~CMainWindow()
{
    if (m_hWnd != HWND_INVALID)
        destroyWindow(0);
    // A window that refused to go must not reach a freed object.
    if (m_hWnd != HWND_INVALID) {
        SetWindowCplusplusPtr(m_hWnd, nullptr);
        m_hWnd = HWND_INVALID;
    }
}

int CMainWindow::createWindow(int x, int y, int w, int h, int id, CWnd*, DWORD style, DWORD exStyle)
{
    if (m_hWnd != HWND_INVALID)
        destroyWindow(0);
    MAINWINCREATE info{};
    info.dwStyle = style;
    info.dwExStyle = exStyle;
    info.spCaption = getName();
    info.hHosting = HWND_DESKTOP;
    info.MainWindowProc = __mg_def_proc[0];
    info.lx = x;
    info.ty = y;
    info.rx = x + w;
    info.by = y + h;
    m_iWndID = id;
    if (CreateMainWindowCplusplus(&info, this) == HWND_INVALID)
        m_hWnd = HWND_INVALID;  // bound at 2059 for a window that is gone
    if (m_hWnd == HWND_INVALID) {
        m_iWndID = -1;
        return 0;
    }
    return 1;
}

int CMainWindow::destroyWindow(int)
{
    if (m_hWnd != HWND_INVALID) {
        HWND h = m_hWnd;
        if (isMainFrame())
            PostQuitMessage(h);
        DestroyMainWindow(h);
        MainWindowThreadCleanup(h);
    }
    m_iWndID = -1;
    return 1;
}

int CMainWindow::onClose()
{
    destroyWindow(1);
    return 0;
}

int CMainWindow::onKeyDown(int scancode, unsigned int keyFlags)
{
    bool locked = false;
    for (CWnd* w = getFocusChild(); w; w = w->getFocusChild()) {
        if (w->isKeyLocked(scancode)) {
            quorlog(CWnd::logLine(1), "input is locked by window %p", static_cast<void*>(w));
            locked = true;
            break;
        }
    }
    int query = arrowQuery(scancode);
    if (!locked && keyFlags == 0 && query != 0) {
        RECT current{0, 0, 0, 0};
        RECT target{0, 0, 0, 0};
        int found = SendMessage(m_hWnd, MSG_GETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&current));
        WPARAM from = found ? reinterpret_cast<WPARAM>(&current) : 0;
        if (SendMessage(m_hWnd, query, from, reinterpret_cast<LPARAM>(&target)) != 0)
            SendMessage(m_hWnd, MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&target));
    }
    return CWnd::onKeyDown(scancode, keyFlags);
}
