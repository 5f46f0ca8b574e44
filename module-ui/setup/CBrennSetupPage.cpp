/*
 * Runs a four-tab page whose tab changes swap one child sheet for another. Creation opens the
 * Signal sheet; after that onTabChangeNotify decides whether a change may go ahead, deletes the
 * sheet being left, creates the one entered and moves the selection last. The sheet pointers are
 * the shared state: maintenance, change commands and the busy test skip the null ones, so they
 * rely on dropSheet leaving null behind. A refused close is kept in a flag until the next
 * onMaintain.
 */
#include "module-ui/setup/CBrennSetupPage.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/setup/CAutoConfig.h"
#include "module-ui/setup/CGeneralSetup.h"
#include "module-ui/setup/CMeasurementSetup.h"
#include "module-ui/setup/CSignalSetup.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/DeleteSlots.h"

#include <cstdio>

namespace {

// The order matters: onCreateChild selects index 0 and builds the Signal sheet to match. The
// constructor passes the count 4 by hand, so a new row needs that number changed too.
const _QUORCTRL_TABCONTROLITEM kTabs[] = {
    {CBrennSetupPage::TAB_SIGNAL, "Signal", -1},
    {CBrennSetupPage::TAB_MEASUREMENT, "Measurements", -1},
    {CBrennSetupPage::TAB_GENERAL, "General", -1},
    {CBrennSetupPage::TAB_AUTOCONFIG, "Auto-config", -1},
};

// A port without the engine object reads as false, so a missing object never blocks Auto-config.
bool flagOf(CBoolParameter* const* array, int port)
{
    return array[port] && array[port]->Read(CGuiObject::getGroup());
}

}  // namespace

// A port other than 1 becomes 0 (5 gives 0), so m_nPort can index the per-port arrays directly.
CBrennSetupPage::CBrennSetupPage(const char* name, int port) : CMainPage(name, 4, kTabs), m_nPort(port == 1 ? 1 : 0) {}

CBrennSetupPage::~CBrennSetupPage()
{
    // Inside a destructor this resolves to this class's own destroyWindow, which drops the sheets
    // before the window.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // Repeated here because destroyWindow is skipped when the page has no window, and a sheet
    // could still exist then.
    deleteSignalSetupUI();
    deleteMeasurementSetupUI();
    deleteGeneralSetupUI();
    deleteAutoConfigUI();
}

int CBrennSetupPage::destroyWindow(int erase)
{
    deleteSignalSetupUI();
    deleteMeasurementSetupUI();
    deleteGeneralSetupUI();
    deleteAutoConfigUI();
    return CMainPage::destroyWindow(erase);
}

void CBrennSetupPage::placeSheet(CWnd* sheet, int tabId)
{
    // Edges are turned into position and size: left 4 and right 316 give x 4 and width 312.
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    sheet->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, tabId, this, WS_VISIBLE, 0);
}

int CBrennSetupPage::createSignalSetupUI()
{
    // Deleting first lets a second call replace the sheet instead of leaking the earlier one; the
    // other create methods do the same.
    deleteSignalSetupUI();
    m_pSignalSetup = new CSignalSetup(m_nPort);
    placeSheet(m_pSignalSetup, TAB_SIGNAL);
    return 0;
}

int CBrennSetupPage::deleteSignalSetupUI()
{
    dropSheet(m_pSignalSetup);
    return 0;
}

int CBrennSetupPage::createMeasurementSetupUI()
{
    deleteMeasurementSetupUI();
    m_pMeasurementSetup = new CMeasurementSetup(m_nPort);
    placeSheet(m_pMeasurementSetup, TAB_MEASUREMENT);
    return 0;
}

int CBrennSetupPage::deleteMeasurementSetupUI()
{
    dropSheet(m_pMeasurementSetup);
    return 0;
}

int CBrennSetupPage::createGeneralSetupUI()
{
    deleteGeneralSetupUI();
    m_pGeneralSetup = new CGeneralSetup(m_nPort);
    placeSheet(m_pGeneralSetup, TAB_GENERAL);
    return 0;
}

int CBrennSetupPage::deleteGeneralSetupUI()
{
    dropSheet(m_pGeneralSetup);
    return 0;
}

int CBrennSetupPage::createAutoConfigUI()
{
    deleteAutoConfigUI();
    m_pAutoConfig = new CAutoConfig(m_nPort);
    placeSheet(m_pAutoConfig, TAB_AUTOCONFIG);
    return 0;
}

int CBrennSetupPage::deleteAutoConfigUI()
{
    dropSheet(m_pAutoConfig);
    return 0;
}

int CBrennSetupPage::onCreateChild()
{
    createSignalSetupUI();
    setCurTabByIndex(0);
    return 0;
}

bool CBrennSetupPage::sheetBusy()
{
    // Measurement and General sheets are not asked, so they never hold back a tab change or a
    // close.
    for (CGuiTabSheet* sheet : {m_pSignalSetup, m_pAutoConfig})
        if (sheet && sheet->isBusy())
            return true;
    return false;
}

int CBrennSetupPage::onTabChangeNotify(int tabId, int)
{
    // If getCurTab leaves -1 here, no case of the first switch matches and nothing is deleted.
    int current = -1, index = -1;
    getCurTab(&current, &index);
    if (current == tabId)
        return 0;
    if (sheetBusy())
        return 0;  // the tab and its sheet stay until the worker has ended
    // Refusals are settled before any sheet is deleted, so the old sheet and selection survive
    // them. When both flags read true, the OTN text wins.
    if (tabId == TAB_AUTOCONFIG) {
        const char* refusal = flagOf(ppParamRxOtnLine, m_nPort)    ? "Auto-config is not available in OTN mode"
                              : flagOf(ppParamRx140mLine, m_nPort) ? "Auto-config is not available with 140M line"
                                                                   : nullptr;
        if (refusal) {
            popInfoDialog(INFO_DIALOG_ID, "Error", refusal, 0, -1, nullptr, 0x30, 0);
            return 0;
        }
    }
    // The old sheet goes before the new one is made, so two tabs' sheets never share the client
    // area.
    switch (current) {
    case TAB_SIGNAL: deleteSignalSetupUI(); break;
    case TAB_MEASUREMENT: deleteMeasurementSetupUI(); break;
    case TAB_GENERAL: deleteGeneralSetupUI(); break;
    case TAB_AUTOCONFIG: deleteAutoConfigUI(); break;
    default: break;
    }
    switch (tabId) {
    case TAB_SIGNAL: createSignalSetupUI(); break;
    case TAB_MEASUREMENT: createMeasurementSetupUI(); break;
    case TAB_GENERAL: createGeneralSetupUI(); break;
    case TAB_AUTOCONFIG: createAutoConfigUI(); break;
    default: return 0;
    }
    // Selected last, so the early returns above leave the old tab selected.
    setCurTabById(tabId);
    return 0;
}

int CBrennSetupPage::onMaintain(int)
{
    if (m_bCloseRefused) {
        // Nobody is asked: the refused close is dropped, a later one works.
        m_bCloseRefused = false;
        clearClosePage();
    }
    // Only the Signal sheet is refreshed on maintenance; the others are updated through onCommand.
    if (m_pSignalSetup)
        m_pSignalSetup->updateData();
    return 0;
}

int CBrennSetupPage::onCommand(unsigned int, unsigned int code, CWnd*)
{
    if (code != UICODE_CHANGED)
        return 0;
    if (m_pSignalSetup)
        m_pSignalSetup->updateData();
    if (m_pMeasurementSetup)
        m_pMeasurementSetup->updateData();
    if (m_pGeneralSetup)
        m_pGeneralSetup->updateData();
    if (m_pAutoConfig)
        m_pAutoConfig->updateData();
    return 0;
}

int CBrennSetupPage::getTopNavigationText(char* out, size_t size)
{
    std::snprintf(out, size, "%s", ">Home>Setup");
    return 1;
}

int CBrennSetupPage::isAbleClose(int force)
{
    // Tested before the base class is asked and without looking at force, so a forced close is
    // refused as well while a worker runs.
    if (sheetBusy()) {
        m_bCloseRefused = true;
        return 0;
    }
    return CMainPage::isAbleClose(force);
}
