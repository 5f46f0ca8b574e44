// The result sub-tab of the TCP throughput tab.
#include "platform-ui/iptools/KestaIpTools_ResultTCPThrpt.h"

#include "client/KestaNetTestClient_tcpthrpt.h"
#include "platform-ui/iptools/KestaTCPThrpt_Pages.h"
#include "store/strtable/QuorStrTable.h"

namespace {

// Keeps the sub-tabs of the TCP throughput result in step with the client's mode. A table gives
// each tab its need; onCreatePrepare adds and removes tabs to match it, and onMaintain has the
// children rebuilt once the two differ. m_iShownTab carries the user's choice over a rebuild, and
// allocRetTab makes the page for a tab id.
enum ENeed { Always, Client, Server };

struct STab {
    int id;
    const char* const* caption;
    ENeed need;
};

const STab kTabs[] = {
#define KESTA_TCPRET_TAB(id, caption, need) {id, caption, need},
#include "platform-ui/iptools/KestaTcpThrptTabs.def"
#undef KESTA_TCPRET_TAB
};

}  // namespace

CKestaIpTools_ResultTCPThrpt::CKestaIpTools_ResultTCPThrpt(const char* name, CKestaNetTestClient_tcpthrpt* client)
    : CKestaNetTest_ResultTab(name, client ? client->getPortID() : 0), m_pClient(client)
{
}

int CKestaIpTools_ResultTCPThrpt::isWithTab(int id)
{
    // The lookup returns 0 when it finds the tab, hence the reversed test.
    return getTabDataById(nullptr, id) == 0 ? 1 : 0;
}

int CKestaIpTools_ResultTCPThrpt::isNeedTabStatistics()
{
    // Without a client this and isNeedTabSessions both give 0, which leaves only the tabs marked
    // Always.
    return m_pClient && m_pClient->isInClientMode() ? 1 : 0;
}

int CKestaIpTools_ResultTCPThrpt::isNeedTabSessions()
{
    return m_pClient && m_pClient->isInServerMode() ? 1 : 0;
}

int CKestaIpTools_ResultTCPThrpt::isNeedTab(int id)
{
    // An id that is not in the table is never needed.
    for (const STab& t : kTabs)
        if (t.id == id)
            return t.need == Always ? 1 : t.need == Client ? isNeedTabStatistics() : isNeedTabSessions();
    return 0;
}

int CKestaIpTools_ResultTCPThrpt::onCreatePrepare()
{
    CKestaNetTest_ResultTab::onCreatePrepare();
    bool changed = false;
    for (const STab& t : kTabs) {
        const int with = isWithTab(t.id), need = isNeedTab(t.id);
        if (with && !need) {
            delTabById(t.id);
            changed = true;
        } else if (!with && need) {
            const _QUORCTRL_TABCONTROLITEM item{t.id, *t.caption, -1};
            addTab(&item, -1);
            changed = true;
        }
    }
    // A page whose tab went (a start cleared the result) gives way to Status.
    if (!isNeedTab(m_iShownTab))
        m_iShownTab = 201;
    if (changed) {
        // The kit sizes a tab control's client area when it is placed:
        // placed again, the page leaves room for the row just changed.
        RECT wr{0, 0, 0, 0};
        if (getWindowRect(&wr))
            moveWindow(wr.left, wr.top, wr.right - wr.left, wr.bottom - wr.top, 1);
        updateWindow(1);
    }
    return 0;
}

int CKestaIpTools_ResultTCPThrpt::onMaintain(int arg)
{
    // Both calls give exactly 0 or 1, so they can be compared directly. One difference is enough,
    // since the rebuild puts all tabs right; the base's refresh is left out in that case.
    for (const STab& t : kTabs)
        if (isWithTab(t.id) != isNeedTab(t.id)) {
            recreateChild(0);
            return 0;
        }
    return CKestaNetTest_ResultTab::onMaintain(arg);
}

int CKestaIpTools_ResultTCPThrpt::onTabChangeNotify(int id, int)
{
    // A report for the tab already current ends here, without a rebuild.
    int current = -1;
    getCurTab(&current, nullptr);
    if (id == current)
        return 0;
    // Stored before the rebuild, because onCreatePrepare checks m_iShownTab and replaces it if
    // that tab is no longer needed.
    m_iShownTab = id;
    recreateChild(0);
    return 0;
}

CWnd* CKestaIpTools_ResultTCPThrpt::allocRetTab(int id)
{
    switch (id) {
    case 203: return new CKestaTCPThrpt_Statistics("Statistics", m_pClient);
    case 204: return new CKestaTCPThrpt_SrvSessions("Sessions", m_pClient);
    case 202: return new CKestaTCPThrpt_Throughput("Throughput", m_pClient);
    // Takes 201 and any unknown id, so there is a page for every id.
    default: return new CKestaTCPThrpt_Status("Status", m_pClient);
    }
}

int CKestaIpTools_ResultTCPThrpt::onRetTabCreate(int id)
{
    setCurTabById(id);
    return 0;
}
