#include "platform-ui/demo/DemoFrame.h"

#include "client/IpcRecords.h"
#include "client/KestaClient.h"
#include "client/KestaDataCard.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_voip.h"
#include "gui/framework/CMainPage.h"
#include "platform-ui/demo/DemoChassisPages.h"
#include "platform-ui/ext1/KestaExt1Shell.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"
#include "platform-ui/voip/KestaIpTools_VoIP.h"
#include "platform-ui/voip/VoipStores.h"
#include "platform-ui/wsa/KestaWSA.h"
#include "store/features/KestaVoipRecords.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// The port of the start page when not the management port: a dial-up port
// (1004, 1005) is added in dial-up mode. The Bluetooth page (33105) adds its
// dial-up port 1004, which its "Dial Up" opens.
int g_iDemoPort = 0;

// With KESTA_DEMO_DCARD set port 1005 is a dial-up port, and the demo looks
// for the data card (the stand-in tree and dcard-modem of
// scripts/platform-demo --dcard) as the programs do: the frame's upkeep then
// shows the card's icon and page.
bool dataCardDemo()
{
    static const bool on = std::getenv("KESTA_DEMO_DCARD") != nullptr;
    return on;
}

// The routines' waits for the card's ports, shortened for the demo.
void shortDataCardWait(int ms)
{
    ::usleep(static_cast<useconds_t>(ms > 200 ? 200 : ms) * 1000);
}

class CDemoClient : public CKestaClient {
public:
    int onInitNetOBJs() override
    {
        const int ret = addNetClient(1002, 0);
        addNetClient(1003, 0);  // the WiFi wizard's port
        if (dataCardDemo() && g_iDemoPort != 1005)
            addDialUpPort(1005);
        if (g_iDemoPort <= 0 || g_iDemoPort == 1002 || g_iDemoPort == 1003)
            return ret;
        if (g_iDemoPort == 1004 || g_iDemoPort == 1005)
            addDialUpPort(g_iDemoPort);
        else
            addNetClient(g_iDemoPort, 0);
        return ret;
    }

private:
    void addDialUpPort(int port)
    {
        if (addNetClient(port, 0) != 0)
            return;
        CKestaNetClient* net = getNetClientOBJ(port);
        if (net && net->getStoreOBJ_NetSetup()) {
            net->getStoreOBJ_NetSetup()->setNetMode(KESTA_NETMODE_DIALUP);
            net->getStoreOBJ_NetSetup()->forceOBJValid(1);
        }
    }
};

// With KESTA_DEMO_VOIP_MODE=N (1 Client ... 4 Hadrel Client) the VoIP tab
// of the management port opens in that test mode on its Setup sub-tab, as
// if the mode had been chosen there, and the Client test lasts 10 s against
// the loopback server with a 100 ms jitter buffer (the defaults refuse a
// start). True once set.
bool setDemoVoipMode(int mode)
{
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(1002) : nullptr;
    stIPC_IPTOOLS_uiprof* ui = net ? net->getUISettings() : nullptr;
    if (!ui)
        return false;
    ui->words[CKestaIpTools_VoIP::MODE_WORD] = mode;
    ui->words[CKestaIpTools_VoIP::SUBTAB_WORD] = CKestaIpTools_VoIP::IDC_SETUP;
    const SVoipStores stores = voipStoresOf(dynamic_cast<CKestaNetTestClient_voip*>(net->getClient_voip()));
    for (stIPC_VOIP_Setup* setup : {stores.clientSetup, stores.hadrelSetup}) {
        if (!setup)
            continue;
        setup->set_duration(10);
        setup->set_jitter(100);
        setup->set_serveraddr("127.0.0.1");
    }
    return true;
}

// The IP tools page that offers the TCP throughput tab, which the stock
// page leaves out.
class CDemoIpToolsPage : public CKestaMiscIpToolsPage {
public:
    using CKestaMiscIpToolsPage::CKestaMiscIpToolsPage;
    int isWithSubTab(int id, char* caption, size_t size) override
    {
        const int with = CKestaMiscIpToolsPage::isWithSubTab(id, caption, size);
        return id == kTcpTab ? 1 : with;
    }
    static constexpr int kTcpTab = 112;
};

}  // namespace

void CDemoFrame::setStartPage(int pageId, int port)
{
    m_iStartPage = pageId;
    m_iStartPort = port;
    g_iDemoPort = port > 0 ? port : 0;
    if (pageId == 33105 && g_iDemoPort == 0)
        g_iDemoPort = 1004;
}

CKestaClient* CDemoFrame::allocClientOBJ()
{
    return new CDemoClient;
}

CMainPage* CDemoFrame::allocMainPage(int pageId, void* params)
{
    if (CMainPage* page = allocDemoChassisPage(pageId, CKestaClient::getAppIndex()))
        return page;
    if (m_bOfferTcp && pageId == 31101) {
        int32_t port = 0;
        if (params && pendingParamSize() >= static_cast<int>(sizeof port))
            std::memcpy(&port, params, sizeof port);
        return new CDemoIpToolsPage("ip tools", port);
    }
    return CKestaMainFrame::allocMainPage(pageId, params);
}

int CDemoFrame::init(const char* arg)
{
    const int ret = CKestaMainFrame::init(arg);
    if (dataCardDemo()) {
        g_stDataCardSetting.sleepMs = shortDataCardWait;
        kestaExt1StartDetection();
    }
    return ret;
}

int CDemoFrame::onMaintain(int reason)
{
    const int ret = CKestaMainFrame::onMaintain(reason);
    CMainPage* current = getMainPage(0);
    // Without a module no report asks for the analyser's second: the demo does.
    if (reason == 0 && current && current == getMainPage(CKestaWSA::PAGE_ID))
        postWndMessage(current, MSG_MAINTAIN, 0, 0);
    if (!m_bVoipModeSet) {
        const char* wanted = std::getenv("KESTA_DEMO_VOIP_MODE");
        const int mode = wanted ? std::atoi(wanted) : 0;
        m_bVoipModeSet = mode < 1 || mode > 4 || setDemoVoipMode(mode);
    }
    if (m_iStartPage > 0 && current && !isShuttingDown()) {
        for (int home = PAGE_HOME; home <= PAGE_HOME + 4; ++home) {
            if (getMainPage(home) == current) {
                // Once only: the page may be closed back to home.
                const int page = m_iStartPage;
                m_iStartPage = 0;
                if (m_iStartPort >= 0)
                    gotoPage(page, &m_iStartPort, sizeof m_iStartPort, 1, 0, 0);
                else
                    gotoPage(page, nullptr, 0, 1, 0, 0);
                break;
            }
        }
    }
    return ret;
}
