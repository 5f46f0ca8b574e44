/*
 * Runs a worker under a box without buttons: creating the children starts the thread, the timer is
 * held back while it runs, and a posted message carrying the box's tag closes it.
 */
#include "module-ui/widgets/CConfigMsgBox.h"

#include "engine/core/Thread.h"
#include "gui/framework/CMainFrame.h"
#include "store/strtable/QuorStrTable.h"

#include <atomic>

namespace {

constexpr int kNoButtons = -1;
// Tags run from 1; 0 would mean "any box".
std::atomic<long> g_nextTag{1};

LPARAM nextTag()
{
    // When the counter wraps to a negative value, this call hands out 1 and the next one gets 2.
    long tag = g_nextTag.fetch_add(1);
    if (tag <= 0) {
        g_nextTag.store(2);
        tag = 1;
    }
    return static_cast<LPARAM>(tag);
}

}  // namespace

CConfigMsgBox::CConfigMsgBox(CThread* worker, CWnd* parent)
    : CInfoDialog(g_strInformation, g_strConfiguringPleaseWait, kNoButtons, SELF_CLOSE_SECONDS, parent),
      m_pWorker(worker)
{
    setCloseTag(nextTag());
}

int CConfigMsgBox::onCreateChild()
{
    CInfoDialog::onCreateChild();
    if (m_pWorker)
        m_pWorker->Start(nullptr);
    return 0;
}

int CConfigMsgBox::onTimer(int timerId)
{
    if (timerId == getID() && m_pWorker && m_pWorker->IsRunning())
        return 0;  // still working: the worker's own close ends the box
    return CInfoDialog::onTimer(timerId);
}

int CConfigMsgBox::postClose(int popupId, int result, LPARAM tag)
{
    CMainFrame* frame = AfxGetMainFrame();
    if (!frame)
        return -1;
    // Result 2 for popup 43000 packs to 0x0002A7F8; the masks keep a negative result out of the id
    // half.
    const WPARAM word = (static_cast<WPARAM>(result & 0xFFFF) << 16) | (static_cast<WPARAM>(popupId) & 0xFFFF);
    return CWnd::postWndMessage(frame, MSG_CLOSEPOPUPDIALOG, word, tag);
}
