#include "module-ui/widgets/CConfigGridPage.h"

#include "gui/framework/UiCodes.h"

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
    createOverClient(&m_grid, GRID_ID);
    return CConfigPage::onCreateChild();
}

int CConfigGridPage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == UICODE_CHANGED) {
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
    createOverClient(&m_grid, GRID_ID);
    return CConfigPage::onCreateChild();
}

int CConfigMultiPageGridPage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == UICODE_CHANGED) {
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

int CConfigMultiPageGridPage::isAbleClose(int force)
{
    if (m_grid.isBusy())
        return 0;
    return CConfigPage::isAbleClose(force);
}
