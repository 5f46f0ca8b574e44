/*
 * Makes the signal headings react to a touch: each opens a dialog unless a test is running. A TX
 * or RX heading is also the thread that carries out the copy. The dialog sets its command and
 * calls prepareRun(), then Run() writes everything in one transaction, tells the main frame and
 * closes the wait box. The coupled heading needs no thread, since its dialog does the single write
 * itself.
 */
#include "module-ui/setup/CSignalHeadings.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/setup/CSignalDialogs.h"
#include "module-ui/setup/SignalCopier.h"
#include "module-ui/setup/SignalReads.h"
#include "module-ui/widgets/CConfigMsgBox.h"
#include "module-ui/widgets/CGuiParameter.h"

namespace {

constexpr int kDialogX = 320, kDialogY = 170, kDialogWidth = 150;
constexpr int kCopyHeight = 220, kDecoupleHeight = 140;
constexpr int kCloseDone = 1;

}  // namespace

namespace signalsetup {

// True means that the copy is refused and the user has already been told, so callers just skip
// their dialog.
bool refuseWhileMeasuring(CWnd* owner, int port)
{
    if (!flag(ppParamMeasure, port))
        return false;
    owner->popInfoDialog(CTxRxLabel::INFO_ID, "Info", "Cannot copy whilst a test is running", 0, -1, nullptr, 0x30, 0);
    return true;
}

}  // namespace signalsetup

CTxRxLabel::CTxRxLabel(int port, const char* title) : CGuiLabel(title, nullptr), CThread(1), m_nPort(port == 1 ? 1 : 0)
{
}

// Run() uses the members of this object, so the thread must have ended before they are destroyed.
CTxRxLabel::~CTxRxLabel()
{
    CThread::Stop(true);
    CThread::WaitForStop();
}

int CTxRxLabel::onLeftButtonDown(unsigned int flags, int x, int y)
{
    // Without the engine's coupler there is nothing to copy with.
    if (signalsetup::copier(m_nPort) && !signalsetup::refuseWhileMeasuring(this, m_nPort) && !IsRunning()) {
        // The dialog keeps a pointer to this label and starts the copy through it.
        auto* dialog = new CRxTxDialog(m_nPort, this);
        if (dialog->show(DIALOG_ID, 0, kDialogWidth, kCopyHeight))
            dialog->moveWindow(kDialogX, kDialogY, kDialogWidth, kCopyHeight, 1);
    }
    return CGuiLabel::onLeftButtonDown(flags, x, y);
}

// The window's id and handle are stored before the copy starts, so Run() works with these values
// and does not ask the window for them.
void CTxRxLabel::prepareRun(LPARAM waitTag)
{
    m_nWaitTag = waitTag;
    m_nWindowId = getID();
    m_hWindow = getHwnd();
}

void CTxRxLabel::Run(void*)
{
    CParamManager* manager = ppParameterManager[m_nPort];
    ISignalCopier* copier = signalsetup::copier(m_nPort);
    const uint8_t g = getGroup();
    const int command = m_nCommand;
    // An unknown command or a missing object skips the copy only; the steps below still run, so
    // the wait box does not stay open.
    if (manager && copier && command >= COPY_COUPLED && command <= COPY_RX_IS_TX) {
        CWriteTransaction transaction(manager, g);
        // Coupling is two steps in one transaction: the flag is set, then the receiver's settings
        // go to the transmitter, just as for "Tx=Rx". Only "Rx=Tx" copies the other way.
        if (command == COPY_COUPLED && ppParamCoupled[m_nPort])
            ppParamCoupled[m_nPort]->Write(true, g);
        if (command == COPY_RX_IS_TX)
            copier->CopyTxToRx(g);
        else
            copier->CopyRxToTx(g);
        transaction.Commit();  // a refusal is recovered and stays in the error logger
    }
    if (CMainFrame* frame = AfxGetMainFrame()) {
        const WPARAM word = uiCommandWord(UICODE_CHANGED, m_nWindowId);
        CWnd::postWndMessage(frame, MSG_COMMAND, word, reinterpret_cast<LPARAM>(m_hWindow));
    }
    // The tag from prepareRun() names the box this run belongs to.
    CConfigMsgBox::postClose(WAIT_ID, kCloseDone, m_nWaitTag);
}

CCoupledLabel::CCoupledLabel(int port, const char* title) : CGuiLabel(title, nullptr), m_nPort(port == 1 ? 1 : 0) {}

// The touch goes on to the base class even when the dialog was refused.
int CCoupledLabel::onLeftButtonDown(unsigned int flags, int x, int y)
{
    if (!signalsetup::refuseWhileMeasuring(this, m_nPort)) {
        auto* dialog = new CCoupledDialog(m_nPort);
        if (dialog->show(DIALOG_ID, 0, kDialogWidth, kDecoupleHeight))
            dialog->moveWindow(kDialogX, kDialogY, kDialogWidth, kDecoupleHeight, 1);
    }
    return CGuiLabel::onLeftButtonDown(flags, x, y);
}
