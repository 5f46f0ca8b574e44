#include "platform-ui/iptools/KestaIpToolsPage.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "gui/framework/CMainFrame.h"
#include "platform-ui/iptools/KestaIpTools_Arpwiz.h"
#include "platform-ui/iptools/KestaIpTools_Base.h"
#include "platform-ui/iptools/KestaIpTools_Browser.h"
#include "platform-ui/iptools/KestaIpTools_Connect.h"
#include "platform-ui/iptools/KestaIpTools_Ftpweb.h"
#include "platform-ui/iptools/KestaIpTools_Ping.h"
#include "platform-ui/iptools/KestaIpTools_Setup.h"
#include "platform-ui/iptools/KestaIpTools_TCPThrpt.h"
#include "platform-ui/iptools/KestaIpTools_Trace.h"
#include "platform-ui/iptools/KestaIptlBox.h"
#include "platform-ui/shell/controls/KestaRowById.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstring>

namespace {

enum EOffered { Never, Always, IPv4 };
enum EKind { Setup, Status, Test };

struct STab {
    int id;
    const char* const* caption;
    EOffered offered;
    EKind kind;
    CKestaIpTools_Base* (CKestaIpToolsPage::*alloc)();
};

// The tab rows' test-kind alloc operations take no id; the setup and status
// kinds go through createSetupUI / createStatusUI, whose rows name no alloc.
#define KESTA_IPTL_ALLOC_Setup(alloc) nullptr
#define KESTA_IPTL_ALLOC_Status(alloc) nullptr
#define KESTA_IPTL_ALLOC_Test(alloc) &CKestaIpToolsPage::alloc

constexpr int kTabFirst = 101, kTabLast = 119, kReserveFirst = 114;
constexpr int kTopTextMax = 255;

CKestaNetClient* netClientOf(int port)
{
    return g_pKestaClient ? g_pKestaClient->getNetClientOBJ(port) : nullptr;
}

// The own address of the port's current mode as text; empty when unknown.
void ownAddress(CKestaNetClient* net, char* text, size_t size)
{
    text[0] = '\0';
    const void* block = net->getNetResultPtr(nullptr);
    if (!block)
        return;
    if (net->isInPPPoEMode())
        inet_ntop(AF_INET, static_cast<const stIPC_PPPoE_result*>(block)->ipaddr(), text, size);
    else if (net->isInDialUpMode())
        inet_ntop(AF_INET, static_cast<const stIPC_DialUp_result*>(block)->ipaddr(), text, size);
    else if (net->isInIPv6Mode())
        inet_ntop(AF_INET6, static_cast<const stIPC_IPV6_result*>(block)->ipaddr(), text, size);
    else
        inet_ntop(AF_INET, static_cast<const stIPC_IPV4_result*>(block)->ipaddr(), text, size);
}

const STab kTabs[] = {
#define KESTA_IPTL_TAB(id, caption, offered, kind, alloc) {id, caption, offered, kind, KESTA_IPTL_ALLOC_##kind(alloc)},
#include "platform-ui/iptools/KestaIpToolsTabs.def"
#undef KESTA_IPTL_TAB
};

}  // namespace

CKestaIpToolsPage::CKestaIpToolsPage(const char* name, int port)
    : CMainPage(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_iPortID(port),
      m_pNetClient(netClientOf(port))
{
}

void CKestaIpToolsPage::clearPending()
{
    m_iPendingTabID = 0;
    m_iPendingTabIndex = -1;
    m_bForced = 0;
}

// ---- the tabs ----

int CKestaIpToolsPage::isWithSubTab(int id, char* caption, size_t size)
{
    const STab* t = kestaRowById(kTabs, id);
    if (caption)
        std::snprintf(caption, size, "%s", t && t->caption ? *t->caption : "");
    if (!t)
        return 0;
    switch (t->offered) {
    case Always: return 1;
    case IPv4: return m_pNetClient && m_pNetClient->isInIPv4Mode() ? 1 : 0;
    default: return 0;
    }
}

int CKestaIpToolsPage::getInitSubTabs(int* setupId, int* statusId)
{
    if (setupId)
        *setupId = 105;
    if (statusId)
        *statusId = 106;
    return 0;
}

int CKestaIpToolsPage::getTestTabID()
{
    for (int id = kTabFirst; id <= kTabLast; ++id)
        if (getChild(id))
            return id;
    return 0;
}

CKestaIpTools_Base* CKestaIpToolsPage::getTestTab()
{
    const int id = getTestTabID();
    return id ? dynamic_cast<CKestaIpTools_Base*>(getChild(id)) : nullptr;
}

CKestaIpTools_Base* CKestaIpToolsPage::allocSetupUI(int id, int)
{
    return id == 105 ? new CKestaIpTools_Setup("Setup", m_iPortID) : nullptr;
}

CKestaIpTools_Base* CKestaIpToolsPage::allocStatusUI(int id, int)
{
    return id == 106 ? new CKestaIpTools_Connect("Status", m_iPortID) : nullptr;
}

// The test tabs of later work: placeholders under their tab names.
CKestaIpTools_Base* CKestaIpToolsPage::allocPingUI()
{
    return new CKestaIpTools_Ping("Setup", m_iPortID);
}

CKestaIpTools_Base* CKestaIpToolsPage::allocARPWizUI()
{
    return new CKestaIpTools_Arpwiz("ARPWiz", m_iPortID);
}

CKestaIpTools_Base* CKestaIpToolsPage::allocFtpwebUI()
{
    return new CKestaIpTools_Ftpweb(g_strIPTLTabFtpweb, m_iPortID);
}

CKestaIpTools_Base* CKestaIpToolsPage::allocBrowserUI()
{
    return new CKestaIpTools_Browser("Browser", m_iPortID);
}

CKestaIpTools_Base* CKestaIpToolsPage::allocTraceUI()
{
    return new CKestaIpTools_Trace("Trace Route", m_iPortID);
}

CKestaIpTools_Base* CKestaIpToolsPage::allocTcpThrptUI()
{
    return new CKestaIpTools_TCPThrpt("TCP", m_iPortID);
}

int CKestaIpToolsPage::createTabWindow(int id, CKestaIpTools_Base* tab)
{
    if (!tab) {
        quorlog(0, "alloc control data for tab %d failed!", id);
        return -1;
    }
    return placeChild(tab, id);
}

int CKestaIpToolsPage::createSetupUI(int id, int arg)
{
    deleteChildWindow(id);
    return createTabWindow(id, allocSetupUI(id, arg));
}

int CKestaIpToolsPage::deleteSetupUI(int id)
{
    return deleteChildWindow(id);
}

int CKestaIpToolsPage::createStatusUI(int id, int arg)
{
    deleteChildWindow(id);
    return createTabWindow(id, allocStatusUI(id, arg));
}

int CKestaIpToolsPage::deleteStatusUI(int id)
{
    return deleteChildWindow(id);
}

int CKestaIpToolsPage::createTab(int id)
{
    if (id >= kReserveFirst && id <= kTabLast)
        return createReserveTab(id);
    const STab* t = kestaRowById(kTabs, id);
    if (!t)
        return -1;
    if (t->kind == Setup)
        return createSetupUI(id, 0);
    if (t->kind == Status)
        return createStatusUI(id, 0);
    deleteChildWindow(id);
    const int ret = createTabWindow(id, (this->*t->alloc)());
    return id == 113 ? 0 : ret;
}

int CKestaIpToolsPage::deleteTab(int id)
{
    if (id >= kReserveFirst && id <= kTabLast)
        return deleteReserveTab(id);
    const STab* t = kestaRowById(kTabs, id);
    if (t && t->kind == Setup)
        return deleteSetupUI(id);
    if (t && t->kind == Status)
        return deleteStatusUI(id);
    return deleteChildWindow(id);
}

int CKestaIpToolsPage::onCreateChild()
{
    quorlog(2, "start ...");
    CMainPage::onCreateChild();
    while (getTabCount() > 0)
        if (delTabByIndex(0) != 0)
            break;
    bool setup = false, status = false;
    auto add = [&](int id) {
        char caption[CAPTION_SIZE];
        if (!isWithSubTab(id, caption, sizeof caption))
            return;
        // The row keeps its own copy of the text; a page variant may caption
        // a tab its own way.
        const _QUORCTRL_TABCONTROLITEM item{id, caption, -1};
        addTab(&item, -1);
        setup = setup || id == 101 || id == 103 || id == 105;
        status = status || id == 102 || id == 104 || id == 106;
    };
    for (int id : {101, 102, 103, 104, 105, 106})
        add(id);
    for (int id = 107; id <= 113; ++id)
        add(id);
    // The kit sizes a tab control's client area when it is placed: placed
    // again, the area leaves room for the row just built.
    RECT wr{0, 0, 0, 0};
    if (getWindowRect(&wr))
        moveWindow(wr.left, wr.top, wr.right - wr.left, wr.bottom - wr.top, 1);
    updateWindow(1);
    int setupId = 0, statusId = 0;
    getInitSubTabs(&setupId, &statusId);
    if (setup) {
        createSetupUI(setupId, 0);
        setCurTabById(setupId);
    } else if (status) {
        createStatusUI(statusId, 0);
        setCurTabById(statusId);
    }
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpToolsPage::onTabChangeNotify(int id, int index)
{
    const int current = getTestTabID();
    if (id == current)
        return -1;
    if (id > 106 && m_pNetClient && !m_pNetClient->isNetConnected()) {
        popInfoDialog(30072, g_strInformation, g_strIPTLConnectFirst, 0, 2, this, 0x20, 0);
        return -1;
    }
    if (id == 111 && m_pNetClient && m_pNetClient->isInPPPoEMode()) {
        popInfoDialog(30072, g_strInformation, g_strIPTLArpwizPPPoE, 0, 2, this, 0x20, 0);
        return -1;
    }
    if (id == 113 && isVoipEngineRunning())
        return -1;
    if (CKestaIpTools_Base* tab = getTestTab()) {
        if (!tab->isAbleClose(m_bForced)) {
            m_iPendingTabID = id;
            m_iPendingTabIndex = index;
            // No question to ask: the switch is refused and nothing waits.
            if (popCloseDialog() != 0)
                clearPending();
            return -1;
        }
        sendWndMessage(tab, MSG_CLOSE, 0, 0);
        deleteTab(current);
    }
    createTab(id);
    if (id >= kTabFirst && id <= kTabLast)
        setCurTabById(id);
    else
        setCurTabByIndex(-1);
    resetToolBox(-1);
    return 0;
}

int CKestaIpToolsPage::switchToNetStatus()
{
    const int current = getTestTabID();
    if (current == 106)
        return 0;
    if (current)
        deleteTab(current);
    createStatusUI(106, 0);
    setCurTabById(106);
    return 0;
}

int CKestaIpToolsPage::changeTestPort(int port)
{
    if (port < 1)
        return 0;
    m_iPortID = port;
    m_pNetClient = netClientOf(port);
    postWndMessage(this, MSG_RECREATECHILD, 0, 1);
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

// ---- the tool box's commands ----

int CKestaIpToolsPage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    onCommand_voip(id, code, sender);
    if (code != 0)
        return 0;
    switch (id) {
    case 30302: connectNetwork(); break;
    case 30303: disconnectNetwork(); break;
    case 30305: startIPTest(); break;
    case 30306: stopIPTest(); break;
    case 30307: pauseIPTest(); break;
    case 30308: resumeIPTest(); break;
    case 30309: launchWebBrowser(); break;
    default: break;
    }
    return 0;
}

int CKestaIpToolsPage::connectNetwork()
{
    if (!m_pNetClient) {
        quorlog(0, "port %d has no network client: nothing to connect", m_iPortID);
        return 0;
    }
    quorlog(2, "start ...");
    connectNetPrep(m_iPortID);
    connectNetPrep_ext1();
    switchToNetStatus();
    const int ret = m_pNetClient->netConnect(1, nullptr);
    quorlog(2, "done!(ret=%d)", ret);
    return 0;
}

int CKestaIpToolsPage::disconnectNetwork()
{
    if (!m_pNetClient) {
        quorlog(0, "port %d has no network client: nothing to disconnect", m_iPortID);
        return 0;
    }
    quorlog(2, "start ...");
    disconnectNetPrep(m_iPortID);
    switchToNetStatus();
    const int ret = m_pNetClient->netDisconnect(nullptr);
    quorlog(2, "done!(ret=%d)", ret);
    return 0;
}

int CKestaIpToolsPage::startIPTest()
{
    if (CKestaIpTools_Base* tab = getTestTab()) {
        tab->switchToResultTab();
        tab->startTest();
    }
    return 0;
}

int CKestaIpToolsPage::stopIPTest()
{
    if (CKestaIpTools_Base* tab = getTestTab())
        tab->stopTest();
    return 0;
}

int CKestaIpToolsPage::pauseIPTest()
{
    if (CKestaIpTools_Base* tab = getTestTab())
        tab->pauseTest();
    return 0;
}

int CKestaIpToolsPage::resumeIPTest()
{
    if (CKestaIpTools_Base* tab = getTestTab())
        tab->resumeTest();
    return 0;
}

int CKestaIpToolsPage::launchWebBrowser()
{
    if (CKestaIpTools_Base* tab = getTestTab())
        tab->launchBrowser();
    return 0;
}

// ---- reports and maintenance ----

int CKestaIpToolsPage::isNeedMaintain(int port, int type, int* value)
{
    const bool mine = port == m_iPortID && type >= 20103 && type <= 20109;
    if (value)
        *value = mine ? 0 : -1;
    return mine ? 1 : 0;
}

int CKestaIpToolsPage::onTestReport(int type, int port, void* data, int size)
{
    // The answer to the page's own status query; a short one or another
    // port's changes nothing.
    if (type != 20103 || port != m_iPortID || size < static_cast<int>(stIPC_ETHPORT_status::kSize) || !m_pNetClient)
        return 0;
    m_pNetClient->addDataReport(port, type, data, size);
    resetTopBar(30122);
    return 0;
}

int CKestaIpToolsPage::onMaintain(int code)
{
    if (CKestaIpTools_Base* tab = getTestTab())
        postWndMessage(tab, MSG_MAINTAIN, 0, code);
    resetTopBar(30122);
    resetToolBox(-1);
    return 0;
}

// ---- top bar ----

int CKestaIpToolsPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf && size)
        std::snprintf(buf, size, ">%s->%s->%s", g_strKestaHome, g_strMenuEntry_Tools, g_strIPTools);
    return 1;
}

int CKestaIpToolsPage::getTopText(char* buf, size_t size)
{
    if (!buf || !size)
        return 1;
    const size_t room = size < kTopTextMax + 1 ? size : kTopTextMax + 1;
    // Written straight into buf: the top bar asks on every report.
    char port[KESTA_PORTSTATUS_SIZE] = "";
    if (!g_pKestaClient || g_pKestaClient->getPortStatusStr(m_iPortID, port) != 0)
        port[0] = '\0';
    char address[INET6_ADDRSTRLEN] = "";
    const char* state = "";
    if (m_pNetClient) {
        if (!m_pNetClient->isNetConnected()) {
            state = g_strIPDown;
        } else {
            ownAddress(m_pNetClient, address, sizeof address);
            state = address;
        }
    }
    std::snprintf(buf, room, "%s%s%s", port, m_pNetClient ? "-- " : "", state);
    return 1;
}

// ---- closing ----

int CKestaIpToolsPage::isAbleClose(int force)
{
    CKestaIpTools_Base* tab = getTestTab();
    const int able = tab ? tab->isAbleClose(force) : 1;
    if (!force && !able) {
        clearPending();
        popCloseDialog();
    }
    return able;
}

const char* CKestaIpToolsPage::getCloseTitle()
{
    CKestaIpTools_Base* tab = getTestTab();
    return tab ? tab->getCloseTitle() : nullptr;
}

const char* CKestaIpToolsPage::getCloseInfo()
{
    CKestaIpTools_Base* tab = getTestTab();
    return tab ? tab->getCloseInfo() : nullptr;
}

int CKestaIpToolsPage::onPopupClosed(int id, int result)
{
    if (id != CMainFrame::IDD_UILIB_CLOSEPAGE)
        return 0;
    if (result == IDYES) {
        if (m_iPendingTabIndex >= 0) {
            m_bForced = 1;
            onTabChangeNotify(m_iPendingTabID, m_iPendingTabIndex);
        } else {
            continueClosePage(1);
        }
    }
    clearPending();
    return 0;
}

int CKestaIpToolsPage::onClose()
{
    if (CKestaIpTools_Base* tab = getTestTab())
        sendWndMessage(tab, MSG_CLOSE, 0, 0);
    return 0;
}

// ---- the tool box and saving ----

CToolBox* CKestaIpToolsPage::allocToolBox()
{
    return new CKestaIptlBox("IPTL toolbox", this);
}

CStoreOBJ_base* CKestaIpToolsPage::getSavingOBJ(char* name, size_t size)
{
    CKestaIpTools_Base* tab = getTestTab();
    return tab ? tab->getSavingOBJ(name, size) : nullptr;
}

int CKestaIpToolsPage::saveResultBegin(CStoreOBJ_base* store, const char* name)
{
    CMainPage::saveResultBegin(store, name);
    CKestaIpTools_Base* tab = getTestTab();
    return tab ? tab->saveResultBegin(store, name) : -1;
}

int CKestaIpToolsPage::saveResultEnd(CStoreOBJ_base* store, const char* name, int saved)
{
    CKestaIpTools_Base* tab = getTestTab();
    return tab ? tab->saveResultEnd(store, name, saved) : -1;
}
