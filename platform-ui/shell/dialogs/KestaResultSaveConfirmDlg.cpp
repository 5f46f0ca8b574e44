/*
 * Builds the dialog from a single step window chosen by number and lets Back and Next style
 * buttons move within a step range. The range and the window come from two virtual methods, so a
 * derived class can open more steps without touching the navigation. As they stand here the range
 * is 0 to 0, which leaves the information step with both step buttons hidden.
 */
#include "platform-ui/shell/dialogs/KestaResultSaveConfirmDlg.h"

#include "client/KestaClient.h"
#include "platform-ui/shell/controls/KestaDialogButtons.h"
#include "platform-ui/shell/pages/KestaAdvSaveInfoTab.h"
#include "platform-ui/shell/pages/KestaSignatureTab.h"

CKestaResultSaveConfirmDlg::CKestaResultSaveConfirmDlg(const char* title, CWnd* owner)
    : CSkinDialog(title, 2, kestaOkAbortButtons(), 0, nullptr, owner)
{
}

CWnd* CKestaResultSaveConfirmDlg::allocStepWnd(int step)
{
    if (step == 1)
        return new CKestaSignatureTab("Signature Pad");
    return new CKestaAdvSaveInfoTab("advanced information",
                                    g_pKestaClient ? g_pKestaClient->getPtr_AdvSaveSetting() : nullptr);
}

// Either pointer may be null when only one end is wanted.
int CKestaResultSaveConfirmDlg::getStepRange(int* first, int* last)
{
    if (first)
        *first = 0;
    if (last)
        *last = 0;
    return 0;
}

int CKestaResultSaveConfirmDlg::onCreateChild()
{
    const int ret = CSkinDialog::onCreateChild();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    if (CWnd* wnd = allocStepWnd(m_iStep)) {
        // A window that failed to create has not become a child, so it is deleted here.
        if (!wnd->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, IDC_STEPWND, this, WS_VISIBLE,
                               0))
            delete wnd;
    }
    return ret;
}

int CKestaResultSaveConfirmDlg::onInitChild()
{
    const int ret = CSkinDialog::onInitChild();
    int first = 0, last = 0;
    getStepRange(&first, &last);
    // With the range 0 to 0 and step 0 both tests hold, so both buttons are hidden.
    if (m_iStep <= first)
        if (CWnd* prev = getChild(IDC_PREV))
            prev->showWindow(SW_HIDE, 0);
    if (m_iStep >= last)
        if (CWnd* next = getChild(IDC_NEXT))
            next->showWindow(SW_HIDE, 0);
    return ret;
}

int CKestaResultSaveConfirmDlg::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code != 0)
        return CSkinDialog::onCommand(id, code, sender);
    int first = 0, last = 0;
    getStepRange(&first, &last);
    if (id == 1)
        return endDialog(1, 0);
    if (id == 3)
        return endDialog(3, 0);
    if (id == IDC_PREV || id == IDC_NEXT) {
        const int step = id == IDC_PREV ? m_iStep - 1 : m_iStep + 1;
        if (step >= first && step <= last) {
            // The new step must be set before the children are made again, because onCreateChild
            // picks the window from it.
            m_iStep = step;
            recreateChild(1);
        }
        return 0;
    }
    return CSkinDialog::onCommand(id, code, sender);
}
