// The WiFi wizard on the shell's test frame against the daemons' stand-in:
// the tab row and its entry rules, the WiFi commands sent byte for byte,
// the upkeep, and the Connect tab's state texts, key rules and Status.
#include "platform-ui/wifi/KestaWiFiWizPage.h"
#include "platform-ui/wifi/KestaWiFiWiz_ConnStatus.h"
#include "platform-ui/wifi/KestaWiFiWiz_Connect.h"
#include "platform-ui/wifi/KestaWiFiWiztlBox.h"
#include "platform-ui/wifi/KestaWiFiwiz_ConnSetup.h"

#include "client/KestaNetClient_wifi.h"
#include "gui/framework/CMainFrame.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "platform-ui/iptools/KestaIpTools_Base.h"
#include "platform-ui/shell/controls/KestaStoreComboBox.h"
#include "platform-ui/shell/tests/support/ShellTest.h"
#include "platform-ui/wifi/tests/support/WifiTest.h"
#include "store/features/FeatureBlocks.h"
#include "store/features/KestaWifiRecords.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using wifitest::kPort;

struct SStateCase {
    int valid, active, connected, ended, state;
    const char* text;
};

TEST(WiFiConnState, EveryRowOfTheTable)
{
    const SStateCase cases[] = {
        {0, 1, 1, 1, 2, ""},
        {1, 1, 1, 0, 2, "Connection Successful"},
        {1, 0, 0, 1, 8, "Connection Disconnected"},
        {1, 0, 0, 1, 6, "Connection Error"},
        {1, 0, 0, 1, 1, ""},
        {1, 0, 0, 1, 7, "FAILED"},
        {1, 1, 0, 0, 2, "Trying to associate..."},
        {1, 1, 0, 0, 3, "Association completed."},
        {1, 1, 0, 0, 4, "WPA 4-Way Key Handshaking..."},
        {1, 1, 0, 0, 5, "WPA Group Key Handshaking..."},
        {1, 1, 0, 0, 9, "Connecting..."},
        {1, 0, 0, 0, 0, "Connection Disconnected"},
    };
    for (const SStateCase& c : cases) {
        stIPC_WIFICONN_result r;
        r.set_valid(c.valid);
        r.set_connecting(c.active);
        r.set_connected(c.connected);
        r.set_ended(c.ended);
        r.set_state(c.state);
        EXPECT_EQ(c.text, miscwifi_connstat2overall(r)) << c.state;
    }
}

// A ping stand-in that refuses to be left while it runs.
class CRunningPing : public CKestaIpTools_Base {
public:
    explicit CRunningPing(int port) : CKestaIpTools_Base("ping", port, 0, nullptr) {}
    int isAbleClose(int force) override { return force || !running ? 1 : 0; }
    const char* getCloseTitle() override { return "Ping"; }
    const char* getCloseInfo() override { return "Exit IP Ping test?"; }
    int isAbleStopTest() override { return running; }
    int stopTest() override
    {
        running = 0;
        ++stops;
        return 0;
    }
    int onClose() override
    {
        running = 0;
        return 0;
    }
    int running = 1;
    static int stops;
};
int CRunningPing::stops = 0;

class CTestWiFiPage : public CKestaWiFiWizPage {
public:
    CTestWiFiPage() : CKestaWiFiWizPage("wifi wiz", kPort) {}
    CKestaIpTools_Base* allocPingUI() override { return new CRunningPing(m_iPortID); }
};

class WiFiWizTest : public shelltest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        if (!g_pKestaClient->getNetClientOBJ(kPort)) {
            ASSERT_EQ(0, g_pKestaClient->addNetClient(kPort, 0));
        }
        m_wifi = dynamic_cast<CKestaNetClient_wifi*>(g_pKestaClient->getNetClientOBJ(kPort));
        ASSERT_NE(nullptr, m_wifi);
        ASSERT_NE(nullptr, m_wifi->getWiFiSetupPtr());
        ASSERT_NE(nullptr, m_wifi->getWiFiStatusPtr());
        // Loaded at boot in the program: the Setup's profile box then loads nothing.
        m_wifi->getStoreOBJ_NetSetup()->forceOBJValid(1);
        shelltest::hooks().page = [](const std::string& feature, int id, void*) -> CMainPage* {
            return feature == "wifi" && id == 31103 ? new CTestWiFiPage : nullptr;
        };
        m_frame->onStep = [this] {
            if (CDialog* d = CWnd::getModalDialog()) {
                char text[160] = {};
                if (CWnd* info = d->getChild(101))
                    info->getCaption(text, sizeof text);
                modals.push_back(text);
                d->endDialog(1, 0);
            }
        };
    }
    void TearDown() override
    {
        closeFrame();
        CKestaWiFiWiz_ConnStatus::s_bNoAdapterShown = 0;
        CRunningPing::stops = 0;
        ShellTest::TearDown();
    }
    CKestaWiFiWizPage* open()
    {
        m_frame->gotoPage(31103, nullptr, 0, 0, 0, 0);
        settle();
        return dynamic_cast<CKestaWiFiWizPage*>(m_frame->getMainPage(31103));
    }
    stIPC_WIFICONN_setup* setup() { return reinterpret_cast<stIPC_WIFICONN_setup*>(m_wifi->getWiFiSetupPtr()); }
    void report(int valid, int active, int connected, int ended, int state, int signal = 0)
    {
        stIPC_WIFICONN_result r;
        r.set_valid(valid);
        r.set_connecting(active);
        r.set_connected(connected);
        r.set_ended(ended);
        r.set_state(state);
        r.set_essid("lab-ap");
        r.set_cur_signal(signal);
        r.set_cur_quality(55);
        m_wifi->addDataReport(kPort, 20211, r.wire, static_cast<int>(sizeof r.wire));
    }
    std::vector<uint8_t> lastOf(int type, uint64_t from)
    {
        std::vector<uint8_t> bytes;
        // The unit's payload, after its 32-byte header.
        for (const auto& u : m_daemons->Received(from))
            if (u.type == type) {
                bytes = m_daemons->UnitBytes(u.seq);
                bytes.erase(bytes.begin(), bytes.begin() + std::min<size_t>(32, bytes.size()));
            }
        return bytes;
    }
    int countOf(int type, uint64_t from)
    {
        int n = 0;
        for (const auto& u : m_daemons->Received(from))
            n += u.type == type ? 1 : 0;
        return n;
    }
    // The IPv4 network over WiFi up.
    void ipUp()
    {
        m_wifi->getStoreOBJ_NetSetup()->setNetMode(KESTA_NETMODE_IPV4);
        stIPC_IPV4_result* v4 = m_wifi->getStoreOBJ_NetStat()->getPtr_IPv4();
        const uint8_t address[4] = {10, 0, 0, 5};
        v4->set_iptype(1);
        v4->set_allstep(KESTA_STEP_PASS);
        v4->set_ipaddr(address);
        ASSERT_EQ(1, m_wifi->isNetConnected());
    }
    std::vector<std::string> captions(CKestaWiFiWizPage* page)
    {
        std::vector<std::string> out;
        for (int i = 0; i < page->getTabCount(); ++i) {
            _QUORCTRL_TABCONTROLITEM item{};
            if (page->getTabDataByIndex(&item, i) == 0)
                out.push_back(item.text ? item.text : "");
        }
        return out;
    }
    CKestaNetClient_wifi* m_wifi = nullptr;
    std::vector<std::string> modals;
};

TEST_F(WiFiWizTest, TabRowEntryAndNavigation)
{
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ((std::vector<std::string>{"Scan", "Connect", "Network", "Ping"}), captions(page));
    EXPECT_EQ(102, page->getTestTabID());
    char nav[128] = "";
    EXPECT_EQ(1, page->getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ(">Home->Tools->WiFi Wiz", nav);
    EXPECT_EQ(31103, page->getMenuEntryID());
    int setupId = 0, statusId = 0;
    report(1, 1, 1, 0, 3);
    page->getInitSubTabs(&setupId, &statusId);
    EXPECT_EQ(-1, setupId);
    EXPECT_EQ(104, statusId);
    int arg = -1;
    EXPECT_EQ(1, page->isNeedMaintain(kPort, 20211, &arg));
    EXPECT_EQ(0, arg);
    EXPECT_EQ(1, page->isNeedMaintain(kPort, 20210, &arg));
    EXPECT_EQ(0, page->isNeedMaintain(1002, 20211, &arg));
}

TEST_F(WiFiWizTest, NetworkAndPingNeedAnAccessPointThenTheNetwork)
{
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    for (int id : {106, 107}) {
        EXPECT_EQ(-1, page->onTabChangeNotify(id, 0));
        EXPECT_EQ(102, page->getTestTabID());
        ASSERT_NE(nullptr, m_frame->getPopupDialog(30072));
        m_frame->getPopupDialog(30072)->endDialog(1, 0);
        settle();
    }
    report(1, 1, 1, 0, 3);
    EXPECT_EQ(0, page->onTabChangeNotify(106, 2));
    EXPECT_EQ(106, page->getTestTabID());
    EXPECT_EQ(-1, page->onTabChangeNotify(107, 3));
    EXPECT_EQ(106, page->getTestTabID());
    EXPECT_NE(nullptr, m_frame->getPopupDialog(30072));
}

TEST_F(WiFiWizTest, ScanIsSentOnlyFromTheScanTab)
{
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    auto* scan = reinterpret_cast<stIPC_WIFISCAN_setup*>(m_wifi->getScanSetupPtr());
    ASSERT_NE(nullptr, scan);
    scan->set_essid("office");
    scan->set_timeout(9);
    EXPECT_EQ(1, page->isAbleStartScan());
    uint64_t from = m_daemons->NextSeq();
    page->onCommand(30431, 1, nullptr);  // a press notification: nothing
    page->onCommand(30431, 0, nullptr);
    ASSERT_TRUE(m_daemons->WaitFor(10210, 5000, nullptr, from));
    settle();
    EXPECT_EQ(1, countOf(10210, from));
    std::vector<uint8_t> sent = lastOf(10210, from);
    ASSERT_EQ(40u, sent.size());
    stIPC_WIFISCAN_setup got;
    std::copy(sent.begin(), sent.end(), got.wire);
    EXPECT_EQ(1, got.scan_switch());
    EXPECT_EQ("office", got.essid());
    EXPECT_EQ(9, got.timeout());
    from = m_daemons->NextSeq();
    page->onCommand(30432, 0, nullptr);
    ASSERT_TRUE(m_daemons->WaitFor(10210, 5000, nullptr, from));
    sent = lastOf(10210, from);
    ASSERT_EQ(40u, sent.size());
    EXPECT_EQ(0, sent[0]);
    // Away from the Scan tab neither button is offered.
    page->switchToAPTab(0);
    EXPECT_EQ(0, page->isAbleStartScan());
    EXPECT_EQ(0, page->isAbleStopScan());
}

TEST_F(WiFiWizTest, ConnectAPWantsAnEssidThenAKey)
{
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    uint64_t from = m_daemons->NextSeq();
    page->onCommand(30433, 0, nullptr);
    settle();
    EXPECT_EQ((std::vector<std::string>{"Please Select an AP From the AP List, or specify an ESSID for the AP."}),
              modals);
    EXPECT_EQ(0, countOf(10211, from));

    setup()->set_essid("lab-ap");
    setup()->set_with_enc(1);
    setup()->set_enctype("WPA2");
    page->onCommand(30433, 0, nullptr);
    settle();
    EXPECT_EQ(104, page->getTestTabID());
    auto* connect = dynamic_cast<CKestaWiFiWiz_Connect*>(page->getChild(104));
    ASSERT_NE(nullptr, connect);
    auto* keySetup = dynamic_cast<CKestaWiFiwiz_ConnSetup*>(connect->getChild(101));
    ASSERT_NE(nullptr, keySetup);
    EXPECT_EQ(1, keySetup->isKeyPrompt());
    EXPECT_EQ(0, countOf(10211, from));

    // The key's commit connects and shows the Status.
    const std::string key(64, 'a');
    keySetup->setChildCaption(CKestaWiFiwiz_ConnSetup::IDC_KEY, key.c_str());
    keySetup->onCommand(CKestaWiFiwiz_ConnSetup::IDC_KEY, EDITN_CHANGED, nullptr);
    ASSERT_TRUE(m_daemons->WaitFor(10211, 5000, nullptr, from));
    EXPECT_EQ(key, setup()->enckey());
    std::vector<uint8_t> sent = lastOf(10211, from);
    ASSERT_EQ(192u, sent.size());
    EXPECT_EQ(1, sent[0]);
    settle();
    connect = dynamic_cast<CKestaWiFiWiz_Connect*>(page->getChild(104));
    ASSERT_NE(nullptr, connect);
    EXPECT_NE(nullptr, connect->getChild(102));
}

TEST_F(WiFiWizTest, WepKeyLengthsAndThePasswordRow)
{
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    page->switchToAPTab(0);
    auto* connect = dynamic_cast<CKestaWiFiWiz_Connect*>(page->getChild(104));
    ASSERT_NE(nullptr, connect);
    auto* s = dynamic_cast<CKestaWiFiwiz_ConnSetup*>(connect->getChild(101));
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(nullptr, s->getChild(CKestaWiFiwiz_ConnSetup::IDC_KEY));
    s->onCommand(CKestaWiFiwiz_ConnSetup::IDC_ENCTYPE, 1, nullptr);
    settle();
    EXPECT_EQ("WEP", setup()->enctype());
    EXPECT_EQ(1, setup()->with_enc());
    ASSERT_NE(nullptr, s->getChild(CKestaWiFiwiz_ConnSetup::IDC_KEY));
    for (const char* key : {"abcde", "0123456789", "abcdefghijklm", "0123456789abcdef0123456789"}) {
        s->setChildCaption(CKestaWiFiwiz_ConnSetup::IDC_KEY, key);
        s->onCommand(CKestaWiFiwiz_ConnSetup::IDC_KEY, EDITN_CHANGED, nullptr);
        EXPECT_EQ(key, setup()->enckey());
    }
    EXPECT_TRUE(modals.empty());
    s->setChildCaption(CKestaWiFiwiz_ConnSetup::IDC_KEY, "abcdef");
    s->onCommand(CKestaWiFiwiz_ConnSetup::IDC_KEY, EDITN_CHANGED, nullptr);
    EXPECT_EQ("", setup()->enckey());
    ASSERT_EQ(1u, modals.size());
    EXPECT_EQ(0u, modals[0].find("Wi-Fi WEP password is invalid"));
    s->onCommand(CKestaWiFiwiz_ConnSetup::IDC_ENCTYPE, 0, nullptr);
    settle();
    EXPECT_EQ("Off", setup()->enctype());
    EXPECT_EQ(0, setup()->with_enc());
    EXPECT_EQ(nullptr, s->getChild(CKestaWiFiwiz_ConnSetup::IDC_KEY));
    // The ESSID is cut to 31 characters.
    const std::string longName(40, 'x');
    s->setChildCaption(CKestaWiFiwiz_ConnSetup::IDC_ESSID, longName.c_str());
    s->onCommand(CKestaWiFiwiz_ConnSetup::IDC_ESSID, EDITN_CHANGED, nullptr);
    EXPECT_EQ(std::string(31, 'x'), setup()->essid());
}

TEST_F(WiFiWizTest, ProfileBoxTopsTheSetupAndALoadedProfileIsWhatConnects)
{
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    page->switchToAPTab(0);
    auto* connect = dynamic_cast<CKestaWiFiWiz_Connect*>(page->getChild(104));
    ASSERT_NE(nullptr, connect);
    auto* s = dynamic_cast<CKestaWiFiwiz_ConnSetup*>(connect->getChild(101));
    ASSERT_NE(nullptr, s);
    auto* box = dynamic_cast<CKestaStoreComboBox*>(s->getChild(CKestaWiFiwiz_ConnSetup::IDC_PROFILE));
    ASSERT_NE(nullptr, box);
    RECT boxRc{}, essidRc{};
    box->getWindowRect(&boxRc);
    s->getChild(CKestaWiFiwiz_ConnSetup::IDC_ESSID)->getWindowRect(&essidRc);
    EXPECT_LE(boxRc.bottom, essidRc.top) << "the box has the top row to itself";

    // What the box does after loading a stored profile into the object.
    auto* profile = dynamic_cast<CKestaProfile_NetSetup_wifi*>(m_wifi->getStoreOBJ_NetSetup());
    ASSERT_NE(nullptr, profile);
    stIPC_WIFICONN_setup* block = profile->getPtr_WiFiPortSet();
    EXPECT_EQ(block->wire, setup()->wire) << "the Setup edits the profile's own block";
    block->set_essid("stored-ap");
    block->set_with_enc(1);
    block->set_enctype("WPA1");
    block->set_enckey("stored key");
    s->onCommand(CKestaWiFiwiz_ConnSetup::IDC_PROFILE, 60101, box);
    settle();
    EXPECT_EQ(box, s->getChild(CKestaWiFiwiz_ConnSetup::IDC_PROFILE)) << "a rebuild keeps the box";
    char text[160] = {};
    ASSERT_EQ(0, s->getChildCaption(CKestaWiFiwiz_ConnSetup::IDC_ESSID, text, sizeof text));
    EXPECT_STREQ("stored-ap", text);
    ASSERT_NE(nullptr, s->getChild(CKestaWiFiwiz_ConnSetup::IDC_KEY)) << "the loaded security adds the key row";
    ASSERT_EQ(0, s->getChildCaption(CKestaWiFiwiz_ConnSetup::IDC_KEY, text, sizeof text));
    EXPECT_STREQ("stored key", text);
    EXPECT_TRUE(modals.empty());

    const uint64_t from = m_daemons->NextSeq();
    page->onCommand(30433, 0, nullptr);
    ASSERT_TRUE(m_daemons->WaitFor(10211, 5000, nullptr, from));
    const std::vector<uint8_t> sent = lastOf(10211, from);
    ASSERT_EQ(192u, sent.size());
    EXPECT_EQ("stored-ap", std::string(reinterpret_cast<const char*>(sent.data() + 12)));
    EXPECT_EQ("stored key", std::string(reinterpret_cast<const char*>(sent.data() + 64)));
}

TEST_F(WiFiWizTest, StatusSignalAndTheAdapterWarningOnce)
{
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    page->switchToAPTab(1);
    auto* connect = dynamic_cast<CKestaWiFiWiz_Connect*>(page->getChild(104));
    ASSERT_NE(nullptr, connect);
    auto* status = dynamic_cast<CKestaWiFiWiz_ConnStatus*>(connect->getChild(102));
    ASSERT_NE(nullptr, status);
    char text[64] = "";
    report(1, 1, 1, 0, 3, -60);
    status->onInitChild();
    status->getChildCaption(58, text, sizeof text);
    EXPECT_STREQ("-60 dBm", text);
    EXPECT_EQ(0, status->getChild(CKestaWiFiWiz_ConnStatus::IDC_SIGNAL_BAR)->isWindowVisible(0));
    report(1, 1, 1, 0, 3, 70);
    status->onInitChild();
    status->getChildCaption(58, text, sizeof text);
    EXPECT_STREQ("70 %", text);
    EXPECT_NE(0, status->getChild(CKestaWiFiWiz_ConnStatus::IDC_SIGNAL_BAR)->isWindowVisible(0));
    status->getChildCaption(51, text, sizeof text);
    EXPECT_STREQ("Connection Successful", text);

    report(1, 0, 0, 0, 1);
    for (int i = 0; i < 10; ++i)
        status->onInitChild();
    EXPECT_EQ(1u, modals.size());
    report(1, 0, 0, 1, 8);
    status->onInitChild();
    report(1, 0, 0, 0, 1);
    status->onInitChild();
    EXPECT_EQ(2u, modals.size());
}

TEST_F(WiFiWizTest, UpkeepStopsThePingWithoutAConnection)
{
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    report(1, 1, 1, 0, 3);
    page->onMaintain(0);
    EXPECT_EQ(1, page->isAbleDisconnectAP());
    EXPECT_EQ(0, page->isAbleConnectAP());
    auto* box = dynamic_cast<CKestaWiFiWiztlBox*>(m_frame->getToolBox());
    ASSERT_NE(nullptr, box);
    EXPECT_NE(0, box->getChild(30434)->isWindowVisible(0));
    EXPECT_EQ(0, box->getChild(30433)->isWindowVisible(0));
    report(1, 0, 0, 1, 8);
    page->onMaintain(0);
    EXPECT_NE(0, box->getChild(30433)->isWindowVisible(0));
    EXPECT_EQ(0, box->getChild(30434)->isWindowVisible(0));
}

TEST_F(WiFiWizTest, EntryLandsOnNetworkWhileTheIpIsUp)
{
    report(1, 1, 1, 0, 3);
    ipUp();
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(106, page->getTestTabID());
}

TEST_F(WiFiWizTest, DisconnectAPTakesTheNetworkDownFirst)
{
    report(1, 1, 1, 0, 3);
    ipUp();
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    const uint64_t from = m_daemons->NextSeq();
    page->onCommand(30434, 0, nullptr);
    ASSERT_TRUE(m_daemons->WaitFor(10211, 5000, nullptr, from));
    std::vector<int> order;
    for (const auto& u : m_daemons->Received(from))
        if (u.type == 10105 || u.type == 10211)
            order.push_back(u.type);
    EXPECT_EQ((std::vector<int>{10105, 10211}), order);
    const std::vector<uint8_t> sent = lastOf(10211, from);
    ASSERT_EQ(192u, sent.size());
    EXPECT_EQ(0, sent[0]);
    EXPECT_EQ(104, page->getTestTabID());
}

TEST_F(WiFiWizTest, AYesAfterARefusedTabChangeOpensThatTab)
{
    report(1, 1, 1, 0, 3);
    ipUp();
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(0, page->onTabChangeNotify(107, 3));
    EXPECT_EQ(107, page->getTestTabID());
    EXPECT_EQ(-1, page->onTabChangeNotify(104, 1));
    EXPECT_EQ(107, page->getTestTabID());
    ASSERT_NE(nullptr, m_frame->getPopupDialog(CMainFrame::IDD_UILIB_CLOSEPAGE));
    page->closePopupDialog(CMainFrame::IDD_UILIB_CLOSEPAGE, IDYES);
    settle();
    EXPECT_EQ(104, page->getTestTabID());
    EXPECT_EQ(page, m_frame->getMainPage(31103));
    // Saving is offered by the Ping tab alone: the others give nothing.
    char name[64] = "x";
    EXPECT_EQ(nullptr, page->getSavingOBJ(name, sizeof name));
    EXPECT_STREQ("", name);
}

TEST_F(WiFiWizTest, UpkeepStopsARunningPingWhenTheAssociationDrops)
{
    report(1, 1, 1, 0, 3);
    ipUp();
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(0, page->onTabChangeNotify(107, 3));
    page->onMaintain(0);
    EXPECT_EQ(0, CRunningPing::stops);
    report(1, 0, 0, 1, 8);
    page->onMaintain(0);
    EXPECT_EQ(1, CRunningPing::stops);
}

TEST_F(WiFiWizTest, SetupIsReadOnlyWhileConnectedAndALaterKeyEditDoesNotConnect)
{
    setup()->set_essid("lab-ap");
    setup()->set_with_enc(1);
    setup()->set_enctype("WPA2");
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    page->switchToAPTab(0);
    auto* connect = dynamic_cast<CKestaWiFiWiz_Connect*>(page->getChild(104));
    ASSERT_NE(nullptr, connect);
    auto* s = dynamic_cast<CKestaWiFiwiz_ConnSetup*>(connect->getChild(101));
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(0, s->isKeyPrompt());
    const uint64_t from = m_daemons->NextSeq();
    s->setChildCaption(CKestaWiFiwiz_ConnSetup::IDC_KEY, "any length");
    s->onCommand(CKestaWiFiwiz_ConnSetup::IDC_KEY, EDITN_CHANGED, nullptr);
    EXPECT_EQ("any length", setup()->enckey());
    settle();
    EXPECT_EQ(0, countOf(10211, from));
    s->onMaintain(0);
    EXPECT_EQ(0, s->getChild(CKestaWiFiwiz_ConnSetup::IDC_KEY)->isReadOnly());
    report(1, 1, 0, 0, 2);
    s->onMaintain(0);
    EXPECT_NE(0, s->getChild(CKestaWiFiwiz_ConnSetup::IDC_KEY)->isReadOnly());
    EXPECT_NE(0, s->getChild(CKestaWiFiwiz_ConnSetup::IDC_ESSID)->isReadOnly());
}

}  // namespace
