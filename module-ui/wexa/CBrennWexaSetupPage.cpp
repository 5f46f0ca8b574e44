/*
 * Runs a setup page whose three tabs take turns on the same client area. onCreateChild puts up the
 * Interface sheet, and onTabChangeNotify then deletes the sheet being left before it makes the one
 * being entered. The base class owns the sheets through three pointers, where null means not
 * built, and the refreshes and the busy check go by those pointers. The DS1, DS3 and SONET pages
 * supply the Interface and General sheets through two factory methods, while the Measurements
 * sheet is one class for all.
 */
#include "module-ui/wexa/CBrennWexaSetupPage.h"

#include "gui/framework/UiCodes.h"
#include "module-ui/wexa/CWexaConfigureSetup.h"
#include "module-ui/wexa/CWexaMeasurementSetup.h"
#include "module-ui/widgets/DeleteSlots.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

// "Interface" is fixed; the other two titles are string-table texts, whose
// slots follow a language switch.
const _QUORCTRL_TABCONTROLITEM kTabs[] = {
    {CBrennWexaSetupPage::TAB_INTERFACE, "Interface", -1},
    {CBrennWexaSetupPage::TAB_MEASUREMENT, g_strWexaSetupMeasurements, -1},
    {CBrennWexaSetupPage::TAB_GENERAL, g_strWexaSetupGeneral, -1},
};

}  // namespace

// The navigation text is kept as a pointer, not copied, so it must outlive the page; the derived
// pages pass literals.
CBrennWexaSetupPage::CBrennWexaSetupPage(const char* name, int port, const char* navigation)
    : CMainPage(name, 3, kTabs), m_nPort(port == 1 ? 1 : 0), m_szNavigation(navigation)
{
}

CBrennWexaSetupPage::~CBrennWexaSetupPage()
{
    // With a window, destroyWindow already drops the sheets. The calls after it are needed for a
    // page that has no window.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteSignalSetupUI();
    deleteMeasurementSetupUI();
    deleteGeneralSetupUI();
}

int CBrennWexaSetupPage::destroyWindow(int erase)
{
    deleteSignalSetupUI();
    deleteMeasurementSetupUI();
    deleteGeneralSetupUI();
    return CMainPage::destroyWindow(erase);
}

// Makes the sheet fill the page's client area: a rectangle from (0, 20) to (320, 200) gives a
// sheet of 320 by 180 at (0, 20).
void CBrennWexaSetupPage::placeSheet(CWnd* sheet, int tabId)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    sheet->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, tabId, this, WS_VISIBLE, 0);
}

int CBrennWexaSetupPage::createSignalSetupUI()
{
    // A sheet left from an earlier call goes first, as the assignment below would lose the only
    // pointer to it.
    deleteSignalSetupUI();
    m_pSignalSetup = makeSignalSheet();
    placeSheet(m_pSignalSetup, TAB_INTERFACE);
    return 0;
}

int CBrennWexaSetupPage::deleteSignalSetupUI()
{
    dropSheet(m_pSignalSetup);
    return 0;
}

int CBrennWexaSetupPage::createMeasurementSetupUI()
{
    deleteMeasurementSetupUI();
    m_pMeasurementSetup = new CWexaMeasurementSetup(m_nPort);
    placeSheet(m_pMeasurementSetup, TAB_MEASUREMENT);
    return 0;
}

int CBrennWexaSetupPage::deleteMeasurementSetupUI()
{
    dropSheet(m_pMeasurementSetup);
    return 0;
}

int CBrennWexaSetupPage::createGeneralSetupUI()
{
    deleteGeneralSetupUI();
    m_pGeneralSetup = makeGeneralSheet();
    placeSheet(m_pGeneralSetup, TAB_GENERAL);
    return 0;
}

int CBrennWexaSetupPage::deleteGeneralSetupUI()
{
    dropSheet(m_pGeneralSetup);
    return 0;
}

int CBrennWexaSetupPage::onCreateChild()
{
    createSignalSetupUI();
    // Index 0 is the Interface row of kTabs, so the selected tab matches the sheet just made.
    setCurTabByIndex(0);
    return 0;
}

bool CBrennWexaSetupPage::sheetBusy()
{
    return (m_pSignalSetup && m_pSignalSetup->getGrid()->isBusy()) ||
           (m_pMeasurementSetup && m_pMeasurementSetup->getGrid()->isBusy());
}

int CBrennWexaSetupPage::onTabChangeNotify(int tabId, int)
{
    // If no current tab is reported, -1 matches no case in the first switch and nothing is
    // deleted.
    int current = -1, index = -1;
    getCurTab(&current, &index);
    if (current == tabId)
        return 0;
    if (sheetBusy())
        return 0;  // the tab and its sheet stay until the worker has ended
    switch (current) {
    case TAB_INTERFACE: deleteSignalSetupUI(); break;
    case TAB_MEASUREMENT:
        deleteMeasurementSetupUI();
        deleteGeneralSetupUI();
        break;
    case TAB_GENERAL: deleteGeneralSetupUI(); break;
    default: break;
    }
    switch (tabId) {
    case TAB_INTERFACE: createSignalSetupUI(); break;
    case TAB_MEASUREMENT: createMeasurementSetupUI(); break;
    case TAB_GENERAL: createGeneralSetupUI(); break;
    // The old sheet is already gone here, so an unknown id leaves the page with neither a sheet
    // nor a selected tab.
    default: setCurTabById(-1); return 0;
    }
    // The selection moves only now, so the early return for a busy sheet leaves the old tab
    // selected.
    setCurTabById(tabId);
    return 0;
}

int CBrennWexaSetupPage::onMaintain(int)
{
    if (m_pSignalSetup)
        m_pSignalSetup->updateData();
    return 0;
}

int CBrennWexaSetupPage::onCommand(unsigned int, unsigned int code, CWnd*)
{
    if (code != UICODE_CHANGED)
        return 0;
    if (m_pSignalSetup)
        m_pSignalSetup->updateData();
    if (m_pMeasurementSetup)
        m_pMeasurementSetup->updateData();
    if (m_pGeneralSetup)
        m_pGeneralSetup->updateData();
    return 0;
}

int CBrennWexaSetupPage::getTopNavigationText(char* out, size_t size)
{
    // A longer text is cut to size - 1 characters and still terminated; "Home>DS3>Setup" has 14
    // characters and needs a size of 15.
    std::snprintf(out, size, "%s", m_szNavigation);
    return 1;
}

CBrennWexaDs1SetupPage::CBrennWexaDs1SetupPage(const char* name, int port)
    : CBrennWexaSetupPage(name, port, "Home>DS1>Manual Setup")
{
}

// The new sheet passes to the base class, which stores it in m_pSignalSetup and drops it when the
// tab is left.
CConfigMultiPageGridPage* CBrennWexaDs1SetupPage::makeSignalSheet()
{
    return new CWexaDs1ConfigureSetup(m_nPort);
}

CConfigGridPage* CBrennWexaDs1SetupPage::makeGeneralSheet()
{
    return new CWexaDs1GeneralSetup(m_nPort);
}

CBrennWexaDs3SetupPage::CBrennWexaDs3SetupPage(const char* name, int port)
    : CBrennWexaSetupPage(name, port, "Home>DS3>Setup")
{
}

CConfigMultiPageGridPage* CBrennWexaDs3SetupPage::makeSignalSheet()
{
    return new CWexaDs3ConfigureSetup(m_nPort);
}

CConfigGridPage* CBrennWexaDs3SetupPage::makeGeneralSheet()
{
    return new CWexaDs3GeneralSetup(m_nPort);
}

CBrennWexaSonetSetupPage::CBrennWexaSonetSetupPage(const char* name, int port)
    : CBrennWexaSetupPage(name, port, "Home>SONET>Setup")
{
}

CConfigMultiPageGridPage* CBrennWexaSonetSetupPage::makeSignalSheet()
{
    return new CWexaSonetConfigureSetup(m_nPort);
}

CConfigGridPage* CBrennWexaSonetSetupPage::makeGeneralSheet()
{
    return new CWexaSonetGeneralSetup(m_nPort);
}
