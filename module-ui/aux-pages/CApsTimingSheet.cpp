/*
 * Shows the APS switch-time setup and results grids of one port with a single visible button,
 * Start or Stop, chosen by the engine's running flag. A click only fires a status event. When the
 * flag then changes, the watch posts ID_RUNNING_CHANGED back to onCommand, which repaints, swaps
 * the buttons and refreshes the setup grid. The watch must exist only while a window is attached,
 * so attach makes it and both detach and the destructor remove it.
 */
#include "module-ui/aux-pages/CApsTimingSheet.h"

#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/widgets/CGuiBoolExecutable.h"
#include "module-ui/widgets/ScreenStart.h"
#include "store/strtable/QuorStrTable.h"

namespace {

// Folds every port other than 1 to index 0, so the per-port arrays are read only at 0 or 1.
int portOf(int port)
{
    return port == 1 ? 1 : 0;
}

// Both buttons on one spot, hidden until the running flag picks one.
const _QUOR_CTRLDATA kButtons[2] = {
    {"pushbutton", 0, 280, 320, 100, 20, CApsTimingSheet::ID_START, g_pStartStr, nullptr, nullptr, 0, nullptr},
    {"pushbutton", 0, 280, 320, 100, 20, CApsTimingSheet::ID_STOP, g_pStopStr, nullptr, nullptr, 0, nullptr},
};

}  // namespace

CApsTimingSheet::CApsTimingSheet(int port)
    : CGuiTabSheet("CApsTimingSheet", 2, kButtons), m_setup(port), m_results(port), m_nPort(portOf(port)),
      m_pRunning(ppApsParamMeasure[portOf(port)])
{
}

CApsTimingSheet::~CApsTimingSheet()
{
    // The watch goes before the window it posts to; the grids' windows then go while the grid
    // members are still alive.
    delete m_pWatch;
    m_pWatch = nullptr;
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

int CApsTimingSheet::onAttachCplusplus(HWND hWnd)
{
    const int ret = CGuiTabSheet::onAttachCplusplus(hWnd);
    // The m_pWatch test keeps a second attach from making a second watch, and a port without a
    // running flag gets none.
    if (m_pRunning && !m_pWatch)
        m_pWatch = new CGuiBoolExecutable(this, ID_RUNNING_CHANGED, m_pRunning, false);
    return ret;
}

int CApsTimingSheet::onDetachCplusplus()
{
    // Once the watch has let go, the engine posts nothing to this window.
    delete m_pWatch;
    m_pWatch = nullptr;
    return CGuiTabSheet::onDetachCplusplus();
}

int CApsTimingSheet::destroyWindow(int flag)
{
    // The grids are members, not the kit's to delete.
    m_setup.destroyWindow(0);
    m_results.destroyWindow(0);
    return CGuiTabSheet::destroyWindow(flag);
}

void CApsTimingSheet::updateData()
{
    m_setup.updateData();
    m_results.updateData();
}

void CApsTimingSheet::showButtons()
{
    // A missing flag counts as not running, so Start is the button shown.
    const bool running = m_pRunning && m_pRunning->Read(CGuiObject::getGroup());
    showChildWindow(ID_START, running ? SW_HIDE : SW_SHOWNORMAL);
    showChildWindow(ID_STOP, running ? SW_SHOWNORMAL : SW_HIDE);
}

int CApsTimingSheet::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    m_setup.createWindow(rc.left, rc.top, rc.right, SETUP_HEIGHT, ID_SETUP, this, WS_VISIBLE, 0);
    // The grids end at 140 + 160 = 300 below the top, clear of the buttons' y of 320.
    m_results.createWindow(rc.left, rc.top + SETUP_HEIGHT, rc.right, RESULTS_HEIGHT, ID_RESULTS, this, WS_VISIBLE, 0);
    CGuiTabSheet::onCreateChild();
    showButtons();
    return 0;
}

int CApsTimingSheet::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    // No return here: after the refresh a change notice still runs on to the base class.
    if (code == UICODE_CHANGED)
        updateData();
    if (id == ID_START && code == 0) {
        // The engine sets the running flag; the buttons follow the watch.
        BrennScreenStart(ppApsStatusTrigStart[m_nPort], m_nPort, this);
    } else if (id == ID_STOP && code == 0) {
        if (CBoolStatusEvent* stop = ppApsStatusTrigStop[m_nPort])
            stop->FireEvent();
        return 0;
    } else if (id == ID_RUNNING_CHANGED) {
        RECT rc{0, 0, 0, 0};
        getClientRect(&rc);
        RECT band{rc.left + 1, rc.top + BAND_TOP, rc.right - 1, rc.top + BAND_BOTTOM};
        invalidateRect(&band, 1, 0);
        showButtons();
        m_setup.updateData();
        return 0;
    }
    return CGuiTabSheet::onCommand(id, code, sender);
}
