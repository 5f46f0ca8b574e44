#include "module-ui/widgets/CConfigTabPage.h"

#include "module-ui/widgets/CTabSheetTabCtrl.h"

namespace {

// The whole client area of a page.
RECT clientOf(CWnd* page)
{
    RECT rc{0, 0, 0, 0};
    page->getClientRect(&rc);
    return rc;
}

}  // namespace

CConfigTabPage::CConfigTabPage(const char* title, CTabSheetTabCtrl* tabs)
    : CConfigPage(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pTabs(tabs)
{
}

CConfigTabPage::~CConfigTabPage()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

int CConfigTabPage::destroyWindow(int erase)
{
    if (m_pTabs)
        m_pTabs->destroyWindow(0);
    return CConfigPage::destroyWindow(erase);
}

int CConfigTabPage::onCreateChild()
{
    const int ret = CConfigPage::onCreateChild();
    const RECT rc = clientOf(this);
    if (m_pTabs)
        m_pTabs->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TABS_ID, this, WS_VISIBLE, 0);
    return ret;
}

int CConfigTabPage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == CODE_CHANGED && m_pTabs)
        m_pTabs->updateData();
    return CConfigPage::onCommand(id, code, sender);
}

void CConfigTabPage::onPrint()
{
    CConfigPage::onPrint();
    if (m_pTabs)
        m_pTabs->onPrint();
}
