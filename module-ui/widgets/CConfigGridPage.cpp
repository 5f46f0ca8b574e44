/*
 * Covers a setting page with one grid member and passes refresh, print and close requests on to
 * it, from one template for two grid kinds.
 */
#include "module-ui/widgets/CConfigGridPage.h"

#include "gui/framework/UiCodes.h"

template <typename Grid>
TConfigGridPage<Grid>::TConfigGridPage(const char* title)
    : CConfigPage(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
    m_grid.setVMargin(0);
    m_grid.setHMargin(1);
}

template <typename Grid>
TConfigGridPage<Grid>::~TConfigGridPage()
{
    // A base destructor can no longer reach this override, so an open window goes here, while
    // m_grid still exists.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

template <typename Grid>
int TConfigGridPage<Grid>::destroyWindow(int erase)
{
    m_grid.destroyWindow(0);
    return CConfigPage::destroyWindow(erase);
}

template <typename Grid>
int TConfigGridPage<Grid>::onCreateChild()
{
    createOverClient(&m_grid, GRID_ID);
    return CConfigPage::onCreateChild();
}

template <typename Grid>
int TConfigGridPage<Grid>::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == UICODE_CHANGED) {
        m_grid.updateData();
        return 0;
    }
    return CConfigPage::onCommand(id, code, sender);
}

template <typename Grid>
void TConfigGridPage<Grid>::onPrint()
{
    CConfigPage::onPrint();
    m_grid.onPrint();
}

template <typename Grid>
int TConfigGridPage<Grid>::isAbleClose(int force)
{
    // A busy grid refuses even a forced close, because force is first looked at in the base call.
    if (m_grid.isBusy())
        return 0;
    return CConfigPage::isAbleClose(force);
}

// The member bodies live in this source file, so each grid kind needs its instantiation here.
template class TConfigGridPage<CGuiObjectGrid>;
template class TConfigGridPage<CGuiMultiPageObjectGrid>;
