#include "module-ui/widgets/CConfigGridPage.h"

namespace {

// The whole client area of a page.
RECT clientOf(CWnd* page)
{
    RECT rc{0, 0, 0, 0};
    page->getClientRect(&rc);
    return rc;
}

}  // namespace

CConfigGridPage::CConfigGridPage(const char* title) : CConfigPage(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
    m_grid.setVMargin(0);
    m_grid.setHMargin(1);
}

CConfigGridPage::~CConfigGridPage()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

int CConfigGridPage::destroyWindow(int erase)
{
    m_grid.destroyWindow(0);
    return CConfigPage::destroyWindow(erase);
}

int CConfigGridPage::onCreateChild()
{
    const RECT rc = clientOf(this);
    m_grid.createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, GRID_ID, this, WS_VISIBLE, 0);
    return CConfigPage::onCreateChild();
}

int CConfigGridPage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == CODE_CHANGED) {
        m_grid.updateData();
        return 0;
    }
    return CConfigPage::onCommand(id, code, sender);
}

void CConfigGridPage::onPrint()
{
    CConfigPage::onPrint();
    m_grid.onPrint();
}

CConfigMultiPageGridPage::CConfigMultiPageGridPage(const char* title)
    : CConfigPage(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
    m_grid.setVMargin(0);
    m_grid.setHMargin(1);
}

CConfigMultiPageGridPage::~CConfigMultiPageGridPage()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

int CConfigMultiPageGridPage::destroyWindow(int erase)
{
    m_grid.destroyWindow(0);
    return CConfigPage::destroyWindow(erase);
}

int CConfigMultiPageGridPage::onCreateChild()
{
    const RECT rc = clientOf(this);
    m_grid.createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, GRID_ID, this, WS_VISIBLE, 0);
    return CConfigPage::onCreateChild();
}

int CConfigMultiPageGridPage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == CODE_CHANGED) {
        m_grid.updateData();
        return 0;
    }
    return CConfigPage::onCommand(id, code, sender);
}

void CConfigMultiPageGridPage::onPrint()
{
    CConfigPage::onPrint();
    m_grid.onPrint();
}

int CConfigGridPage::isAbleClose(int force)
{
    if (m_grid.isBusy())
        return 0;
    return CConfigPage::isAbleClose(force);
}
