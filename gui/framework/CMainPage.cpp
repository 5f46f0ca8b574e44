#include "gui/framework/CMainPage.h"

#include "gui/framework/CMainFrame.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/OwnControls.h"

CMainPage::CMainPage(const char* name, int count, const _QUOR_CTRLDATA* table) : CControlWnd(name, count, table)
{
    setClassName("static");
}

CMainPage::~CMainPage()
{
    if (m_hWnd != HWND_INVALID)
        destroyWindow(m_bEraseOnDestroy);
}

int CMainPage::createWindow(int x, int y, int w, int h, int id, CWnd* parent, DWORD style, DWORD exStyle)
{
    if (m_hWnd != HWND_INVALID)
        destroyWindow(0);
    return CControlWnd::createWindow(x, y, w, h, id, parent, style, exStyle);
}

int CMainPage::destroyWindow(int erase)
{
    if (m_hWnd == HWND_INVALID)
        return 0;
    if (erase)
        return CControlWnd::destroyWindow(erase);
    // The frame is not repainted under a page that another one replaces.
    HWND parent = GetParent(m_hWnd);
    SetInvalidateInvChildRect(parent, 0);
    int rc = CControlWnd::destroyWindow(erase);
    SetInvalidateInvChildRect(parent, 1);
    return rc;
}

int CMainPage::isMainPage()
{
    quorlog(7, "called");
    return 1;
}

int CMainPage::isAbleClose(int)
{
    quorlog(7, "called");
    return 1;
}

int CMainPage::markDestroyErase(int flag)
{
    m_bEraseOnDestroy = flag ? 1 : 0;
    return 0;
}

int CMainPage::closePage(int force)
{
    if (CMainFrame* frame = AfxGetMainFrame())
        PostMessage(frame->getHwnd(), MSG_CLOSEPAGE, static_cast<WPARAM>(getID()), static_cast<LPARAM>(force));
    return 0;
}

int CMainPage::continueClosePage(int force)
{
    quorlog(7, "called");
    if (m_hWnd != HWND_INVALID)
        closePage(force ? 1 : 0);
    return 0;
}

int CMainPage::clearClosePage()
{
    if (CMainFrame* frame = AfxGetMainFrame())
        frame->clearPageClose(getID());
    return 0;
}
