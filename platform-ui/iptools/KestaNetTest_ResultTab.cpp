#include "platform-ui/iptools/KestaNetTest_ResultTab.h"

#include "base/qolog.h"

namespace {

constexpr int kLogInf = 2;
// The template logs under its own source name, not its file's.
constexpr char kLogSource[] = "iptl_testtmpl";

}  // namespace

CKestaNetTest_ResultTab::CKestaNetTest_ResultTab(const char* name, int port)
    : CTabControl(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iPortId(port)
{
}

CWnd* CKestaNetTest_ResultTab::allocRetTab(int)
{
    return nullptr;
}

int CKestaNetTest_ResultTab::onRetTabCreate(int)
{
    return 0;
}

CWnd* CKestaNetTest_ResultTab::getCurRetTab()
{
    return getChild(m_iRetTabId);
}

int CKestaNetTest_ResultTab::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int kind = getResultTabID();
    if (CWnd* sub = allocRetTab(kind)) {
        if (sub->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, m_iRetTabId, this, WS_VISIBLE,
                              0))
            onRetTabCreate(kind);
        else
            delete sub;
    }
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog_as(kLogSource, kLogInf, "done!(ret=%d)", 0);
    return 0;
}

int CKestaNetTest_ResultTab::onMaintain(int)
{
    if (CWnd* sub = getCurRetTab())
        sendWndMessage(sub, MSG_MAINTAIN, 0, 0);
    return 0;
}
