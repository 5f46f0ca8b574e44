/*
 * Shows one profile list that the page owns from constructor to destructor, while the list's
 * window comes and goes with the page's.
 */
#include "module-ui/neighbours/BrennProfileSheet.h"

#include "gui/framework/UiCodes.h"
#include "module-ui/engine/InternalParams.h"
#include "module-ui/widgets/CGuiProfile.h"

// m_directory is declared before m_pProfile and so is ready when the list is given its characters.
CBrennProfileSheet::CBrennProfileSheet(int port, const std::string& directory)
    : CMainPage("Profiles", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_directory(directory),
      m_pProfile(new CGuiProfile(port, m_directory.c_str(), &ProfileFile, 0))
{
}

CBrennProfileSheet::~CBrennProfileSheet()
{
    // Done here because the base destructor can no longer reach this class's destroyWindow, and
    // the list must still exist for it.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    delete m_pProfile;
}

int CBrennProfileSheet::destroyWindow(int erase)
{
    // The list's window first: the widget is the page's, not the kit's to delete.
    if (m_pProfile->getHwnd() != HWND_INVALID)
        m_pProfile->destroyWindow(0);
    return CMainPage::destroyWindow(erase);
}

int CBrennProfileSheet::onCreateChild()
{
    CMainPage::onCreateChild();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    m_pProfile->createWindow(rc.left, rc.top + 10, rc.right - rc.left, 40, LIST_ID, this);
    return 0;
}

int CBrennProfileSheet::onCommand(unsigned int, unsigned int code, CWnd*)
{
    // A change reported by a child makes the list take over its new data.
    if (code == UICODE_CHANGED)
        m_pProfile->updateData();
    return 0;
}
