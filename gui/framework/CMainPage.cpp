#include "gui/framework/CMainPage.h"

#include "client/KestaClient.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/OwnControls.h"
#include "gui/scheme/UIScheme.h"
#include "store/KestaStore_Result.h"

#include <cstdlib>
#include <cstring>

CMainPage::CMainPage(const char* name, int tabNumber, const _QUORCTRL_TABCONTROLITEM* tabs)
    : CTabControl(name, tabNumber, tabs)
{
}

CMainPage::CMainPage(const char* name, int count, const _QUOR_CTRLDATA* table) : CTabControl(name, count, table) {}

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

void CMainPage::getCapFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    if (normal)
        *normal = g_stUIScheme.capFgNormal;
    if (active)
        *active = g_stUIScheme.capFgActive;
    if (disabled)
        *disabled = g_stUIScheme.capFgDisabled;
}

void CMainPage::getCapBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    if (normal)
        *normal = g_stUIScheme.capBkNormal;
    if (active)
        *active = g_stUIScheme.capBkActive;
    if (disabled)
        *disabled = g_stUIScheme.capBkDisabled;
}

void CMainPage::getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    CWnd::getWndFgColors(normal, active, disabled);
    if (normal)
        *normal = g_stUIScheme.frameFgColor;
}

void CMainPage::getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    CWnd::getWndBkColors(normal, active, disabled);
    for (gal_pixel* p : {normal, active, disabled})
        if (p)
            *p = g_stUIScheme.frameBkColor;
}

int CMainPage::getPortID()
{
    quorlog(7, "called");
    return 0;
}

int CMainPage::isAbleClose(int)
{
    quorlog(7, "called");
    return 1;
}

int CMainPage::isNeedMaintain(int, int, int* arg)
{
    if (arg)
        *arg = -1;
    return 0;
}

int CMainPage::getTopText(char* buf, size_t size)
{
    if (buf && size)
        buf[0] = '\0';
    return 0;
}

int CMainPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf && size)
        buf[0] = '\0';
    return 0;
}

CStoreOBJ_base* CMainPage::getSavingOBJ(char* name, size_t size)
{
    if (name && size)
        name[0] = '\0';
    return nullptr;
}

int FillResultInfoBlocks(CStoreOBJ_base* store)
{
    // Only a result store carries the two blocks.
    auto* result = dynamic_cast<CKestaStore_Result*>(store);
    if (!result || !g_pKestaClient)
        return 0;
    const int port = result->getStorePortID();
    const int type = result->getStoreType();
    void* block = nullptr;
    if (g_pKestaClient->getResult_oeminfo(port, type, &block, nullptr) == 0)
        result->setResult_oeminfo(block);
    block = nullptr;
    if (g_pKestaClient->getResult_advinfo(port, type, &block, nullptr) == 0)
        result->setResult_advinfo(block);
    return 0;
}

int CMainPage::saveResultBegin(CStoreOBJ_base* store, const char*)
{
    return FillResultInfoBlocks(store);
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

int CMainPage::popCloseDialog()
{
    int ret = 0;
    char* title = nullptr;
    char* info = nullptr;
    const char* text = nullptr;
    if (getPopupDialog(CMainFrame::IDD_UILIB_CLOSEPAGE))
        ret = 11;  // never asked twice
    else if (!(text = getCloseTitle()))
        ret = 21;
    else if (!(title = strdup(text)))
        ret = 22;
    else if (!(text = getCloseInfo()))
        ret = 31;
    else if (!(info = strdup(text)))
        ret = 32;
    else if (popInfoDialog(CMainFrame::IDD_UILIB_CLOSEPAGE, title, info, 2, -1, this, 0x20, 0) != 0)
        ret = 51;
    std::free(title);
    std::free(info);
    return ret == 0 ? 0 : -1;
}

int CMainPage::resetTopBar(int id)
{
    if (CMainFrame* frame = AfxGetMainFrame())
        frame->resetTopBar(id);
    return 0;
}

int CMainPage::resetToolBox(int id)
{
    if (CMainFrame* frame = AfxGetMainFrame())
        frame->resetToolBox(id);
    return 0;
}

int CMainPage::resetBottomBar(int id)
{
    if (CMainFrame* frame = AfxGetMainFrame())
        frame->resetBottomBar(id);
    return 0;
}
