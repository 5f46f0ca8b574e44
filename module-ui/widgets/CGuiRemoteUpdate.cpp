/*
 * Turns remote writes into one posted refresh, guarded by an atomic flag that goes up before the
 * post and comes down when the frame calls RefreshTaken.
 */
#include "module-ui/widgets/CGuiRemoteUpdate.h"

#include "gui/framework/CMainFrame.h"
#include "gui/framework/UiCodes.h"

CGuiRemoteUpdate::CGuiRemoteUpdate(CRemoteProcessor* processor) : m_pProcessor(processor)
{
    if (m_pProcessor)
        m_pProcessor->RegisterClient(this);
}

CGuiRemoteUpdate::~CGuiRemoteUpdate()
{
    if (m_pProcessor)
        m_pProcessor->UnregisterClient(this);
}

void CGuiRemoteUpdate::RemoteUpdate()
{
    CMainFrame* frame = AfxGetMainFrame();
    if (!frame)
        return;
    // A script of many lines must not flood the frame's queue with refreshes.
    if (m_bPending.exchange(true))
        return;
    // Nobody will take a word that was not posted, so the flag comes down here; left up, it would
    // hold back later refreshes.
    if (CWnd::postWndMessage(frame, MSG_COMMAND, UICODE_REFRESH_WORD, 0) != 0)
        m_bPending.store(false);
}

void CGuiRemoteUpdate::RefreshTaken()
{
    m_bPending.store(false);
}
