/*
 * Spreads a tab control owned elsewhere over a setting page and forwards refresh and print to it.
 * A null tab control is allowed and leaves a plain page.
 */
#include "module-ui/widgets/CConfigTabPage.h"

#include "gui/framework/UiCodes.h"
#include "module-ui/widgets/CTabSheetTabCtrl.h"

CConfigTabPage::CConfigTabPage(const char* title, CTabSheetTabCtrl* tabs)
    : CConfigPage(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pTabs(tabs)
{
}

CConfigTabPage::~CConfigTabPage()
{
    // This class's destroyWindow must run before the base destructors, or the tab control's window
    // would not be closed first.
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
    // The base's answer is returned; the result of creating the tab window is not.
    const int ret = CConfigPage::onCreateChild();
    if (m_pTabs)
        createOverClient(m_pTabs, TABS_ID);
    return ret;
}

int CConfigTabPage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == UICODE_CHANGED && m_pTabs)
        m_pTabs->updateData();
    return CConfigPage::onCommand(id, code, sender);
}

void CConfigTabPage::onPrint()
{
    CConfigPage::onPrint();
    if (m_pTabs)
        m_pTabs->onPrint();
}
