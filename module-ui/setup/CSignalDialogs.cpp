/*
 * Handles the buttons of the two "Copy" dialogs. CRxTxDialog does not copy by itself: it hands the
 * chosen command to the heading label, whose Run() does the work while a wait box is shown.
 * CCoupledDialog clears the coupled flag directly, in a transaction of its own. Both close
 * themselves through CConfigMsgBox::postClose(), with one result for a choice and another for
 * cancel.
 */
#include "module-ui/setup/CSignalDialogs.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/setup/CSignalHeadings.h"
#include "module-ui/widgets/CConfigMsgBox.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/CGuiParameter.h"

namespace {

constexpr DWORD kButton = WS_VISIBLE;
constexpr int kDone = 1, kCancelled = 2;

// The button ids double as the label's copy commands, so they must agree with the COPY_ values
// that CTxRxLabel::Run() compares against.
const _QUOR_CTRLDATA kCopyButtons[] = {
    {"pushbutton", kButton, 10, 20, 130, 30, CRxTxDialog::ID_COUPLED, "Coupled", nullptr, nullptr, 0, nullptr},
    {"pushbutton", kButton, 10, 60, 130, 30, CRxTxDialog::ID_TX_IS_RX, "Tx=Rx", nullptr, nullptr, 0, nullptr},
    {"pushbutton", kButton, 10, 100, 130, 30, CRxTxDialog::ID_RX_IS_TX, "Rx=Tx", nullptr, nullptr, 0, nullptr},
    {"pushbutton", kButton, 10, 140, 130, 30, CRxTxDialog::ID_CANCEL, "Cancel", nullptr, nullptr, 0, nullptr},
};

const _QUOR_CTRLDATA kDecoupleButtons[] = {
    {"pushbutton", kButton, 10, 20, 130, 30, CCoupledDialog::ID_INDEPENDENT, "Independent", nullptr, nullptr, 0,
     nullptr},
    {"pushbutton", kButton, 10, 60, 130, 30, CCoupledDialog::ID_CANCEL, "Cancel", nullptr, nullptr, 0, nullptr},
};

}  // namespace

CRxTxDialog::CRxTxDialog(int port, CTxRxLabel* label)
    : CDialog("Copy", 4, kCopyButtons, nullptr), m_pLabel(label), m_nPort(port == 1 ? 1 : 0)
{
}

int CRxTxDialog::onCommand(unsigned int id, unsigned int, CWnd*)
{
    switch (id) {
    case ID_COUPLED:
    case ID_TX_IS_RX:
    case ID_RX_IS_TX: {
        CConfigMsgBox::postClose(getID(), kDone, 0);
        // Without a label, or with a copy still running, the dialog closes and nothing is started;
        // the command and tag of a running copy are not overwritten.
        if (!m_pLabel || m_pLabel->IsRunning())
            break;
        auto* box = new CConfigMsgBox(m_pLabel, nullptr);
        // The command and the tag are set before the box is shown because Run() reads both, and it
        // closes the wait box by that tag.
        m_pLabel->setCommand(static_cast<int>(id));
        m_pLabel->prepareRun(box->getTag());
        box->show(CTxRxLabel::WAIT_ID, 0x10, 0, 0);
        break;
    }
    case ID_CANCEL: CConfigMsgBox::postClose(getID(), kCancelled, 0); break;
    default: break;
    }
    return 0;
}

CCoupledDialog::CCoupledDialog(int port) : CDialog("Copy", 2, kDecoupleButtons, nullptr), m_nPort(port == 1 ? 1 : 0) {}

int CCoupledDialog::onCommand(unsigned int id, unsigned int, CWnd*)
{
    switch (id) {
    case ID_INDEPENDENT: {
        if (CMainFrame* frame = AfxGetMainFrame()) {
            const WPARAM word = uiCommandWord(UICODE_CHANGED, getID());
            CWnd::postWndMessage(frame, MSG_COMMAND, word, reinterpret_cast<LPARAM>(getHwnd()));
        }
        // If the port has no coupled parameter, nothing is written but the dialog still closes.
        if (CBoolParameter* coupled = ppParamCoupled[m_nPort]) {
            // Only the flag is cleared; neither direction's settings are copied or changed here.
            // The dialog closes whatever Commit() returns.
            CWriteTransaction transaction(coupled->getManager(), CGuiObject::getGroup());
            coupled->Write(false, CGuiObject::getGroup());
            transaction.Commit();
        }
        CConfigMsgBox::postClose(getID(), kDone, 0);
        break;
    }
    case ID_CANCEL: CConfigMsgBox::postClose(getID(), kCancelled, 0); break;
    default: break;
    }
    return 0;
}
