/*
 * Shows two buttons side by side in the tool area: the communication button on the left and the
 * other application's on the right. The application index read at construction decides which
 * buttons exist, and clicks are logged before CAppBar handles them.
 */
#include "platform-ui/shell/bars/KestaAppBar.h"

#include "client/KestaClient.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CPushButton.h"
#include "gui/framework/FrameworkLog.h"
#include "platform-ui/shell/bars/KestaAppButton.h"

CKestaAppBar::CKestaAppBar(const char* name) : CAppBar(name), m_iAppIndex(CKestaClient::getAppIndex()) {}

CWnd* CKestaAppBar::allocAppButton(int k, int* id, DWORD* style, DWORD* exStyle, RECT* rc)
{
    // Application 1 gets a button only for 2, and 2 only for 1. For k = 2 the id becomes 30152,
    // from which onCommand recovers the index.
    const bool other = (m_iAppIndex == 1 && k == 2) || (m_iAppIndex == 2 && k == 1);
    if (!other)
        return nullptr;
    *id = IDC_COMM + k;
    *style |= 0x8000;
    (void)exStyle;
    const RECT& tools = m_rcTools;
    *rc = RECT{(tools.left + tools.right) / 2, tools.top, tools.right, tools.bottom};
    return new CKestaAppButton("app button", k, nullptr);
}

int CKestaAppBar::createTools()
{
    CAppBar::createTools();
    if (m_iAppIndex < 1)
        return 0;
    const RECT& tools = m_rcTools;
    auto* comm = new CPushButton("", "AB_KESTACOMM_1states.png");
    if (!comm->createWindow(tools.left, tools.top, (tools.right - tools.left) / 2, tools.bottom - tools.top, IDC_COMM,
                            this, 0x8000002, WS_EX_TRANSPARENT))
        delete comm;
    return 0;
}

int CKestaAppBar::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if ((id == IDC_COMM && code == 0) || ((id == IDC_COMM + 1 || id == IDC_COMM + 2) && code == STN_CLICKED))
        quorlog(quorAreaLine(CMainFrame::FRAMEEXEC_DBGLEVEL, 0), "switching to new app(index=%d) ...",
                static_cast<int>(id) - IDC_COMM);
    CAppBar::onCommand(id, code, sender);
    return 0;
}
