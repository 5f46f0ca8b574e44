#include "platform-ui/voip/KestaIpTools_StatusVoIP.h"
#include "platform-ui/shell/controls/KestaTabViews.h"
#include "platform-ui/voip/KestaVoipSubTab.h"

#include "base/qolog.h"
#include "platform-ui/voip/KestaIpTools_StatusVoIP_Events.h"
#include "platform-ui/voip/KestaIpTools_StatusVoIP_MOS.h"
#include "platform-ui/voip/KestaIpTools_StatusVoIP_Packets.h"
#include "platform-ui/voip/KestaIpTools_StatusVoIP_Status.h"
#include "platform-ui/voip/VoipEngine.h"
#include "store/strtable/QuorStrTable.h"

#include <new>

namespace {

enum class ETable { Pesq, Plain };

struct STabRow {
    ETable table;
    int id;
    const char* const* caption;
};

const STabRow kTabRows[] = {
#define KESTA_VOIP_STATUS_TAB(table, id, caption) {ETable::table, id, &caption},
#include "platform-ui/voip/KestaVoipStatusTabs.def"
#undef KESTA_VOIP_STATUS_TAB
};

constexpr int kMaxTabs = 4;
// Filled from the rows when a container is made.
_QUORCTRL_TABCONTROLITEM g_pesqTabs[kMaxTabs], g_plainTabs[kMaxTabs];

int currentMode()
{
    return g_pVoipEngine ? g_pVoipEngine->getCurrentMode() : eVoipClient;
}

}  // namespace

const _QUORCTRL_TABCONTROLITEM* CKestaIpTools_StatusVoIP::tabsOf(int mode, int* count)
{
    const ETable want = mode == eVoipHadrel ? ETable::Pesq : ETable::Plain;
    _QUORCTRL_TABCONTROLITEM* items = want == ETable::Pesq ? g_pesqTabs : g_plainTabs;
    int n = 0;
    for (const STabRow& row : kTabRows)
        if (row.table == want && n < kMaxTabs)
            items[n++] = {row.id, *row.caption, -1};
    if (count)
        *count = n;
    return items;
}

namespace {
int tabCountOf(int mode)
{
    int n = 0;
    CKestaIpTools_StatusVoIP::tabsOf(mode, &n);
    return n;
}
}  // namespace

CKestaIpTools_StatusVoIP::CKestaIpTools_StatusVoIP(const char* name, int port, CKestaNetTestClient_voip* voipClient)
    : CKestaIpTools_Base(name, port, tabCountOf(currentMode()), tabsOf(currentMode(), nullptr)),
      m_pVoipClient(voipClient)
{
}

CTabControl* CKestaIpTools_StatusVoIP::subTab(int id)
{
    switch (id) {
    case IDC_STATUS: return m_pStatus;
    case IDC_MOS: return m_pMOS;
    case IDC_PACKETS: return m_pPackets;
    case IDC_EVENTS: return m_pEvents;
    default: return nullptr;
    }
}

int CKestaIpTools_StatusVoIP::createStatusUI()
{
    deleteStatusUI();
    return kestaVoipPlaceSubTab(
        this, m_pStatus, new (std::nothrow) CKestaIpTools_StatusVoIP_Status(g_strVoipStatus, m_iPortID), IDC_STATUS);
}

int CKestaIpTools_StatusVoIP::deleteStatusUI()
{
    return kestaVoipDropSubTab(this, m_pStatus, IDC_STATUS);
}

int CKestaIpTools_StatusVoIP::createMOSUI()
{
    deleteMOSUI();
    return kestaVoipPlaceSubTab(this, m_pMOS, new (std::nothrow) CKestaIpTools_StatusVoIP_MOS(g_strVoipMosR, m_iPortID),
                                IDC_MOS);
}

int CKestaIpTools_StatusVoIP::deleteMOSUI()
{
    return kestaVoipDropSubTab(this, m_pMOS, IDC_MOS);
}

int CKestaIpTools_StatusVoIP::createPacketsUI()
{
    deletePacketsUI();
    return kestaVoipPlaceSubTab(
        this, m_pPackets,
        new (std::nothrow) CKestaIpTools_StatusVoIP_Packets(g_strVoipPackets, m_iPortID, m_pVoipClient), IDC_PACKETS);
}

int CKestaIpTools_StatusVoIP::deletePacketsUI()
{
    return kestaVoipDropSubTab(this, m_pPackets, IDC_PACKETS);
}

int CKestaIpTools_StatusVoIP::createEventsUI()
{
    deleteEventsUI();
    return kestaVoipPlaceSubTab(
        this, m_pEvents, new (std::nothrow) CKestaIpTools_StatusVoIP_Events(g_strVoipEvents, m_iPortID), IDC_EVENTS);
}

int CKestaIpTools_StatusVoIP::deleteEventsUI()
{
    return kestaVoipDropSubTab(this, m_pEvents, IDC_EVENTS);
}

int CKestaIpTools_StatusVoIP::onCreateChild()
{
    CKestaIpTools_Base::onCreateChild();
    createStatusUI();
    setCurTabByIndex(0);
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_StatusVoIP::onMaintain(int)
{
    quorlog(2, "start ...");
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_StatusVoIP::onTabChangeNotify(int id, int index)
{
    using Tab = CKestaIpTools_StatusVoIP;
    static const SKestaTabView<Tab> kViews[] = {
        {IDC_STATUS, &Tab::createStatusUI, &Tab::deleteStatusUI},
        {IDC_MOS, &Tab::createMOSUI, &Tab::deleteMOSUI},
        {IDC_PACKETS, &Tab::createPacketsUI, &Tab::deletePacketsUI},
        {IDC_EVENTS, &Tab::createEventsUI, &Tab::deleteEventsUI},
    };
    kestaChangeView(*this, id, index, kViews);
    return 0;
}

int CKestaIpTools_StatusVoIP::ReportData()
{
    int current = -1, index = -1;
    getCurTab(&current, &index);
    CTabControl* tab = subTab(current);
    return tab ? postWndMessage(tab, MSG_MAINTAIN, 0, 0) : -1;
}
