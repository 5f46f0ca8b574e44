// The WiFi wizard's Scan and Network tabs on the shell's test frame: the AP
// List's pages, state line, cells and selection from the client's scan
// records, the scan setup's edits, a scan through the daemons' stand-in,
// and the Network tab's sub-tabs and read-only rule.
#include "platform-ui/wifi/KestaWiFiWizPage.h"
#include "platform-ui/wifi/KestaWiFiWiz_Network.h"
#include "platform-ui/wifi/KestaWiFiWiz_Scan.h"
#include "platform-ui/wifi/KestaWiFiwiz_ScanResult.h"
#include "platform-ui/wifi/KestaWiFiwiz_ScanSetup.h"

#include "client/KestaNetClient_wifi.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "platform-ui/iptools/KestaIpTools_IPV4Setup.h"
#include "platform-ui/iptools/KestaNetConn.h"
#include "platform-ui/shell/controls/KestaStoreComboBox.h"
#include "platform-ui/shell/tests/support/ShellTest.h"
#include "platform-ui/wifi/tests/support/WifiTest.h"
#include "store/StoreOBJ_base.h"
#include "store/features/FeatureBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace {

using wifitest::kPort;

// One access point in plain form, before scanReport writes it into a record. The strings have no
// length limit here, so a test can hand over more than the record's fields keep.
struct SAp {
    std::string essid;
    int channel;
    int withEnc;
    std::string enctype;
    std::string signal;
};

// Gives each index its own recognisable values: ap(5) is "ap-5" on channel 6 with "-45 dBm".
// Channels start at 1 because a record with channel 0 gets no row in the list.
SAp ap(int i)
{
    return {"ap-" + std::to_string(i), 1 + i, 1, "WPA2", std::to_string(-40 - i) + " dBm"};
}

// Works on the windows' captions and states and on the client's records, not on pixels. The usual
// path is open(), scan() or scanReport() to fill the client, list() to bring up the AP List, and
// refresh() after any later report, since the list takes up new data in its onMaintain. setup()
// and scanRecord() point into the client's own records, so a test can both plant values there and
// read back what the windows wrote.
class WiFiScanTest : public shelltest::ShellTest {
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
        m_wifi->getStoreOBJ_NetSetup()->forceOBJValid(1);
        // The scan profile may be absent and is then passed over, while the client and its WiFi
        // setup are asserted because the tests write through them.
        if (CStoreOBJ_base* scan = m_wifi->getWiFiScanProfOBJ())
            scan->forceOBJValid(1);
        shelltest::hooks().page = [](const std::string& feature, int id, void*) -> CMainPage* {
            return feature == "wifi" && id == 31103 ? new CKestaWiFiWizPage("wifi wiz", kPort) : nullptr;
        };
        // Ends whatever modal dialog comes up with result 1; a test that raises one would
        // otherwise stay inside its modal loop.
        m_frame->onStep = [] {
            if (CDialog* d = CWnd::getModalDialog())
                d->endDialog(1, 0);
        };
    }
    void TearDown() override
    {
        closeFrame();
        ShellTest::TearDown();
    }
    // Gives null when the page was not made or is of another type, so callers assert the result
    // before using it.
    CKestaWiFiWizPage* open()
    {
        m_frame->gotoPage(31103, nullptr, 0, 0, 0, 0);
        settle();
        return dynamic_cast<CKestaWiFiWizPage*>(m_frame->getMainPage(31103));
    }
    // One scan report: the header and, for index >= 1, that record.
    void scanReport(int valid, int running, int pass, int fail, int count, int index = 0, const SAp* a = nullptr,
                    const uint8_t* bssid = nullptr)
    {
        stIPC_WIFISCAN_result r;
        r.set_flag_valid(valid);
        r.set_reserved0(running);
        r.set_flag_pass(pass);
        r.set_flag_fail(fail);
        r.set_ap_number(count);
        r.set_record_num(index);
        // Without an access point only the header goes out. The tests of the flags use this to
        // change the state and count without sending a record.
        if (a) {
            stIPC_WIFISCAN_aprec rec;
            // The last byte of the default address is the record's number, so neighbours differ:
            // record 2 ends in 02, which the tap test compares with the address copied into the
            // setup.
            const uint8_t fallback[6] = {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, static_cast<uint8_t>(index)};
            rec.set_bssid(bssid ? bssid : fallback);
            rec.set_essid(a->essid.c_str());
            rec.set_channel(a->channel);
            rec.set_with_enc(a->withEnc);
            rec.set_enctype(a->enctype.c_str());
            rec.set_str_signal(a->signal.c_str());
            std::memcpy(r.wire + 28, rec.wire, sizeof rec.wire);
        }
        m_wifi->addDataReport(kPort, 20210, r.wire, static_cast<int>(sizeof r.wire));
    }
    // A finished scan of count access points ap(0) ...
    void scan(int count)
    {
        // Record numbers start at 1 while ap() counts from 0. Each record goes out with the
        // running flag, and the closing report swaps that for the pass flag, so scan(13) sends 14
        // reports.
        for (int i = 0; i < count; ++i) {
            const SAp a = ap(i);
            scanReport(1, 1, 0, 0, count, i + 1, &a);
        }
        scanReport(1, 0, 1, 0, count);
    }
    // Switches the page to the results before looking, because the Scan tab holds the AP List only
    // while that sub-tab is open.
    CKestaWiFiwiz_ScanResult* list(CKestaWiFiWizPage* page)
    {
        page->switchToScanResults();
        settle();
        CWnd* tab = page->getChild(102);
        return dynamic_cast<CKestaWiFiwiz_ScanResult*>(tab ? tab->getChild(102) : nullptr);
    }
    // Does not switch tabs: it finds the setup only while that sub-tab is the open one, so it has
    // to be called before anything shows the AP List.
    CKestaWiFiwiz_ScanSetup* scanSetup(CKestaWiFiWizPage* page)
    {
        CWnd* tab = page->getChild(102);
        return dynamic_cast<CKestaWiFiwiz_ScanSetup*>(tab ? tab->getChild(101) : nullptr);
    }
    // The buffer starts out empty, so a caption that could not be read comes back as "", the same
    // as an empty one. An expected "" alone does not prove that the control exists.
    static std::string text(CTabControl* tab, int id)
    {
        char buf[128] = "";
        tab->getChildCaption(id, buf, sizeof buf);
        return buf;
    }
    // Returns the number of pages and the zero-based current page. Without a spin box the result
    // is {0, -1}, which no expectation here matches.
    static std::pair<int, int> pages(CKestaWiFiwiz_ScanResult* l)
    {
        auto* box = dynamic_cast<CHorizSpinBox*>(l->getChild(CKestaWiFiwiz_ScanResult::IDC_PAGE));
        int size = 0, index = -1;
        if (box) {
            box->getSize(&size);
            box->getCurIndex(&index);
        }
        return {size, index};
    }
    void refresh(CKestaWiFiwiz_ScanResult* l)
    {
        l->onMaintain(1);
        settle();
    }
    // Sets the box and then sends the list the 61301 notification itself, so that the rows follow
    // the new index. The page counts from 0: stepTo(l, 2) shows the third page.
    void stepTo(CKestaWiFiwiz_ScanResult* l, int page)
    {
        auto* box = dynamic_cast<CHorizSpinBox*>(l->getChild(CKestaWiFiwiz_ScanResult::IDC_PAGE));
        ASSERT_NE(nullptr, box);
        ASSERT_EQ(0, box->setCurIndex(page));
        l->onCommand(CKestaWiFiwiz_ScanResult::IDC_PAGE, 61301, box);
        settle();
    }
    // Reports either a standing association (state 3, not ended) or an ended one (state 8). The
    // list reads this through the client to decide whether a tap may overwrite the connection
    // setup.
    void associate(int connected)
    {
        stIPC_WIFICONN_result r;
        r.set_valid(1);
        r.set_connecting(connected);
        r.set_connected(connected);
        r.set_ended(connected ? 0 : 1);
        r.set_state(connected ? 3 : 8);
        r.set_essid("ap-0");
        m_wifi->addDataReport(kPort, 20211, r.wire, static_cast<int>(sizeof r.wire));
    }
    stIPC_WIFICONN_setup* setup() { return reinterpret_cast<stIPC_WIFICONN_setup*>(m_wifi->getWiFiSetupPtr()); }
    stIPC_WIFISCAN_setup* scanRecord() { return reinterpret_cast<stIPC_WIFISCAN_setup*>(m_wifi->getScanSetupPtr()); }

    CKestaNetClient_wifi* m_wifi = nullptr;
};

TEST_F(WiFiScanTest, PagesAndStateLineFollowTheScanFlags)
{
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    CKestaWiFiwiz_ScanResult* l = list(page);
    ASSERT_NE(nullptr, l);
    EXPECT_EQ(std::make_pair(1, 0), pages(l)) << "before any report";
    EXPECT_EQ("", text(l, 121));
    // The page count is the number of access points over six, rounded up and at least 1: 7 and 12
    // give 2, 13 gives 3, 0 gives 1. It applies only to a valid report that is running or passed.
    // A failed scan, one with no flag, or an invalid report with all its flags set falls back to
    // one page.
    const struct {
        int valid, running, pass, fail, count, pages;
        const char* state;
    } cases[] = {
        {1, 1, 0, 0, 7, 2, "WiFi Scan: In Progress..."},
        {1, 0, 1, 0, 7, 2, "WiFi Scan: Finished"},
        {1, 0, 1, 0, 0, 1, "WiFi Scan: Finished"},
        {1, 0, 1, 0, 12, 2, "WiFi Scan: Finished"},
        {1, 0, 1, 0, 13, 3, "WiFi Scan: Finished"},
        {1, 0, 0, 1, 7, 1, "WiFi Scan: Fail"},
        {1, 0, 0, 0, 7, 1, ""},
        {0, 1, 1, 1, 7, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.valid << c.running << c.pass << c.fail << " " << c.count);
        // Header only, no records: the pages therefore follow the count in the header and not the
        // records received so far.
        scanReport(c.valid, c.running, c.pass, c.fail, c.count);
        refresh(l);
        EXPECT_EQ(c.pages, pages(l).first);
        EXPECT_EQ(c.state, text(l, 121));
    }
}

TEST_F(WiFiScanTest, SevenAccessPointsFillTwoPagesAndAShrinkingListShowsItsLast)
{
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    scan(13);
    CKestaWiFiwiz_ScanResult* l = list(page);
    ASSERT_NE(nullptr, l);
    EXPECT_EQ(std::make_pair(3, 0), pages(l));
    EXPECT_EQ("ap-0", text(l, 2001));
    EXPECT_EQ("ap-5", text(l, 2006));
    stepTo(l, 2);
    EXPECT_EQ(std::make_pair(3, 2), pages(l));
    // The third page starts at record 2 * 6 + 0 = 12, the last of thirteen, so the rows below it
    // are empty.
    EXPECT_EQ("ap-12", text(l, 2001));
    EXPECT_EQ("", text(l, 2002));
    EXPECT_FALSE(l->getChild(1002)->isWindowVisible(0));
    // A new scan of seven: page 3 is gone, the last one shows.
    scan(7);
    refresh(l);
    // The list stood on index 2, but seven access points leave only the indexes 0 and 1. It must
    // move to index 1 and show "ap-6" instead of staying on a page past the end.
    EXPECT_EQ(std::make_pair(2, 1), pages(l));
    EXPECT_EQ("ap-6", text(l, 2001));
    EXPECT_TRUE(l->getChild(1001)->isWindowVisible(0));
    // Row 1 holds the only record of this page. The other rows must lose their radio box and have
    // their cells disabled, or an empty row would still look selectable.
    for (int r = 2; r <= 6; ++r) {
        SCOPED_TRACE(r);
        EXPECT_FALSE(l->getChild(1000 + r)->isWindowVisible(0));
        EXPECT_FALSE(IsWindowEnabled(l->getChild(2000 + r)->getHwnd()));
    }
    stepTo(l, 0);
    EXPECT_EQ("ap-5", text(l, 2006));
}

TEST_F(WiFiScanTest, CellsOfTheRecords)
{
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    const std::string full32(32, 'E');
    // Each record sets up one rule of the cells: channel 0, a negative channel, encryption set
    // with the type "Off", a named type with an address of its own, and texts longer than their
    // fields.
    const SAp aps[] = {
        {"hidden", 0, 0, "Off", "-50 dBm"}, {"negative", -1, 0, "Off", "-51 dBm"}, {"open-enc", 6, 1, "Off", "-52 dBm"},
        {"wep", 11, 1, "WEP", "-53 dBm"},   {full32, 36, 0, "WPA1WPA2", "70/100"},
    };
    const uint8_t bssid[6] = {0x00, 0x1a, 0xff, 0x3c, 0x0d, 0xe5};
    // Only the fourth record gets the special address; its 00 and 0d bytes show that each byte is
    // written with two digits, and its letters that they are upper case.
    for (int i = 0; i < 5; ++i)
        scanReport(1, 1, 0, 0, 5, i + 1, &aps[i], i == 3 ? bssid : nullptr);
    scanReport(1, 0, 1, 0, 5);
    CKestaWiFiwiz_ScanResult* l = list(page);
    ASSERT_NE(nullptr, l);
    // Channel 0: no row, its cells empty and disabled.
    EXPECT_FALSE(l->getChild(1001)->isWindowVisible(0));
    EXPECT_EQ("", text(l, 2001));
    EXPECT_FALSE(IsWindowEnabled(l->getChild(2001)->getHwnd()));
    EXPECT_TRUE(l->getChild(1002)->isWindowVisible(0));
    EXPECT_EQ("negative", text(l, 2002));
    EXPECT_EQ("", text(l, 5002)) << "a negative channel shows empty";
    EXPECT_EQ("OFF", text(l, 3002));
    EXPECT_EQ("ON", text(l, 3003)) << "Off with the security word set";
    EXPECT_EQ("6", text(l, 5003));
    EXPECT_EQ("-52 dBm", text(l, 4003));
    EXPECT_EQ("WEP", text(l, 3004));
    EXPECT_EQ("00:1A:FF:3C:0D:E5", text(l, 6004));
    // The 32 characters come back as 31 and the 8 of "WPA1WPA2" as 7: a text that is too long is
    // cut, not refused.
    EXPECT_EQ(full32.substr(0, 31), text(l, 2005)) << "within the field";
    EXPECT_EQ("WPA1WPA", text(l, 3005)) << "within the field";
}

TEST_F(WiFiScanTest, ATapSelectsAndCopiesTheAccessPointWhileNotConnected)
{
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    scan(8);
    // Planted so that the empty key expected after the tap proves a deliberate clearing; a key
    // meant for another access point must not stay with the new one.
    setup()->set_enckey("old key");
    CKestaWiFiwiz_ScanResult* l = list(page);
    ASSERT_NE(nullptr, l);
    // A tap on the ESSID cell of the second row.
    l->onCommand(2002, 4, l->getChild(2002));
    settle();
    // The selection is a zero-based index into the whole scan, not a row of the page: row 2 of the
    // first page is 1, and further down row 1 of the second page is 1 * 6 + 0 = 6.
    EXPECT_EQ(1, m_wifi->getScanAPSelect());
    EXPECT_EQ("ap-1", setup()->essid());
    EXPECT_EQ("WPA2", setup()->enctype());
    EXPECT_EQ(1, setup()->with_enc());
    EXPECT_EQ("", setup()->enckey()) << "the key is emptied";
    const uint8_t want[6] = {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 2};
    EXPECT_EQ(0, std::memcmp(want, setup()->bssid(), 6));
    EXPECT_EQ(1, l->getChildChecked(1002));
    EXPECT_EQ(0, l->getChildChecked(1001));
    // A click on an empty row changes nothing.
    stepTo(l, 1);
    // Page 2 of eight access points has two rows, so row 4 would be index 9, past the end. The
    // selection has to stay at 1.
    l->onCommand(1004, 0, l->getChild(1004));
    EXPECT_EQ(1, m_wifi->getScanAPSelect());

    // Connected: only the mark moves.
    associate(1);
    // The rest depends on this precondition: while the client refuses a new connection, a tap may
    // not touch the setup that the present one was made with.
    ASSERT_EQ(0, m_wifi->isAbleWiFiConnectAP());
    setup()->set_enckey("kept");
    l->onCommand(1001, 0, l->getChild(1001));  // the radio box of the second page's first row
    settle();
    EXPECT_EQ(6, m_wifi->getScanAPSelect());
    EXPECT_EQ(1, l->getChildChecked(1001));
    // The mark is on index 6 by now, yet the setup still names "ap-1" and keeps its key, so the
    // two may differ while connected.
    EXPECT_EQ("ap-1", setup()->essid());
    EXPECT_EQ("kept", setup()->enckey());
    // Codes other than a click are ignored.
    l->onCommand(1002, 1, l->getChild(1002));
    EXPECT_EQ(6, m_wifi->getScanAPSelect());
}

TEST_F(WiFiScanTest, SetupEditsCutTheEssidAndRefuseATimeoutOutside1To99)
{
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(102, page->getTestTabID());
    CKestaWiFiwiz_ScanSetup* s = scanSetup(page);
    ASSERT_NE(nullptr, s);
    EXPECT_NE(nullptr, dynamic_cast<CKestaStoreComboBox*>(s->getChild(51)));
    // Forty characters are cut to 31 in the record, and the edit is rewritten to match, so the
    // user sees what is really stored.
    const std::string forty(40, 'x');
    s->setChildCaption(52, forty.c_str());
    s->onCommand(52, EDITN_CHANGED, nullptr);
    EXPECT_EQ(forty.substr(0, 31), scanRecord()->essid());
    EXPECT_EQ(forty.substr(0, 31), text(s, 52));
    scanRecord()->set_timeout(10);
    // The cases build on each other: a refused entry leaves the value of the case before it, so
    // "0" and "100" keep 42 and the last three keep 1. Reordering them changes the expected
    // numbers. "7x" is refused as a whole, not read as 7.
    const struct {
        const char* typed;
        int want;
    } cases[] = {{"42", 42}, {"0", 42}, {"100", 42}, {"99", 99}, {"1", 1}, {"-5", 1}, {"7x", 1}, {"", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        s->setChildCaption(53, c.typed);
        s->onCommand(53, EDITN_CHANGED, nullptr);
        EXPECT_EQ(c.want, scanRecord()->timeout());
        EXPECT_EQ(std::to_string(c.want), text(s, 53));
    }
    // A profile loaded into the record shows in the edits.
    scanRecord()->set_essid("lab");
    scanRecord()->set_timeout(5);
    // The record was changed behind the edits' back; this notification from the profile box is
    // what makes the setup read it again.
    s->onCommand(51, 60101, nullptr);
    EXPECT_EQ("lab", text(s, 52));
    EXPECT_EQ("5", text(s, 53));
    // The tab bar's AP List and back.
    auto* tab = dynamic_cast<CKestaWiFiWiz_Scan*>(page->getChild(102));
    ASSERT_NE(nullptr, tab);
    // The Scan tab holds one of its two children at a time, and switching removes the other. The
    // pointer s taken above must not be used from here on.
    tab->onTabChangeNotify(102, 1);
    EXPECT_EQ(nullptr, tab->getChild(101));
    EXPECT_NE(nullptr, tab->getChild(102));
    tab->onTabChangeNotify(101, 0);
    EXPECT_NE(nullptr, tab->getChild(101));
    EXPECT_EQ(nullptr, tab->getChild(102));
}

TEST_F(WiFiScanTest, AScanThroughTheStandInListsItsAccessPoints)
{
    // The stand-in's two access points and five of the test's.
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(0u, m_daemons
                          ->Command("wifi ap lab-" + std::to_string(i) + " " + std::to_string(i + 1) + " 60 -55 " +
                                    (i % 2 ? "WPA2" : "Off"))
                          .rfind("ok", 0));
    m_daemons->Command("wifi gap 5");
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    // Taken before the scan is started, so that the wait also finds a command which arrived before
    // waiting began.
    const uint64_t from = m_daemons->NextSeq();
    page->onCommand(30431, 0, nullptr);
    ASSERT_TRUE(m_daemons->WaitFor(10210, 5000, nullptr, from));
    // The records and the end, a few milliseconds apart.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Delivers the daemons' reports by hand until the pass flag shows up. The deadline keeps a
    // scan that never finishes from hanging the test; the assertion after the loop then reports
    // it.
    while (!reinterpret_cast<const stIPC_WIFISCAN_result*>(m_wifi->getScanResultPtr())->flag_pass() &&
           std::chrono::steady_clock::now() < deadline) {
        m_frame->onReceiveIPC(20000);
        pump();
    }
    settle();
    ASSERT_EQ(1, reinterpret_cast<const stIPC_WIFISCAN_result*>(m_wifi->getScanResultPtr())->flag_pass());
    CWnd* tab = page->getChild(102);
    ASSERT_NE(nullptr, tab);
    auto* l = dynamic_cast<CKestaWiFiwiz_ScanResult*>(tab->getChild(102));
    ASSERT_NE(nullptr, l) << "a scan shows the AP List";
    refresh(l);
    EXPECT_EQ("WiFi Scan: Finished", text(l, 121));
    EXPECT_EQ(2, pages(l).first);
    EXPECT_EQ("lab-wpa2", text(l, 2001));
    EXPECT_EQ("WPA2", text(l, 3001));
    EXPECT_EQ("-60 dBm", text(l, 4001));
    EXPECT_EQ("02:00:00:00:00:01", text(l, 6001));
    // The daemons' own two access points take rows 1 and 2, so the five added above start at row 3
    // and "lab-1" is in row 4. Seven in all make the two pages checked before.
    EXPECT_EQ("lab-0", text(l, 2003));
    EXPECT_EQ("OFF", text(l, 3003));
    EXPECT_EQ("1", text(l, 5003));
    l->onCommand(2004, 4, l->getChild(2004));
    EXPECT_EQ("lab-1", setup()->essid());
    EXPECT_EQ(1, setup()->with_enc());
    m_daemons->Command("wifi stock");
}

// ---- the Network tab ----

class WiFiNetworkTest : public WiFiScanTest {
protected:
    // Writes straight into the client's stored result instead of sending a report, so an open tab
    // learns of it only at its next onMaintain. The address is filled in both cases; the step
    // alone tells up from down.
    void ipUp(int up)
    {
        m_wifi->getStoreOBJ_NetSetup()->setNetMode(KESTA_NETMODE_IPV4);
        stIPC_IPV4_result* v4 = m_wifi->getStoreOBJ_NetStat()->getPtr_IPv4();
        const uint8_t address[4] = {10, 0, 0, 5};
        v4->set_iptype(1);
        v4->set_allstep(up ? KESTA_STEP_PASS : 0);
        v4->set_ipaddr(address);
    }
};

TEST_F(WiFiNetworkTest, TheTabBarOpensTheSetupAndTheIpCommandsTheStatus)
{
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    associate(1);
    ASSERT_EQ(0, page->onTabChangeNotify(106, 2));
    settle();
    auto* net = dynamic_cast<CKestaWiFiWiz_Network*>(page->getChild(106));
    ASSERT_NE(nullptr, net);
    EXPECT_NE(nullptr, dynamic_cast<CKestaIpTools_IPV4Setup*>(net->getChild(301)));
    EXPECT_EQ(nullptr, net->getChild(302));
    // The IP commands go through the page's switch to the Status.
    page->switchToNetStatus();
    settle();
    EXPECT_EQ(nullptr, net->getChild(301));
    EXPECT_NE(nullptr, dynamic_cast<CKestaNetConn_INET4*>(net->getChild(302)));
    char caption[64] = "";
    net->getChild(302)->getCaption(caption, sizeof caption);
    EXPECT_STREQ("INET4 Status", caption);
    // Returns to the Setup so that the second switchToNetStatus() starts from the other sub-tab
    // and has a real change to make.
    net->onTabChangeNotify(301, 0);
    EXPECT_NE(nullptr, net->getChild(301));
    page->switchToNetStatus();
    EXPECT_NE(nullptr, net->getChild(302));
    // Leaving the tab and coming back opens the Setup again.
    page->onTabChangeNotify(104, 1);
    page->onTabChangeNotify(106, 2);
    // Fetched anew because the tab was left in between; the earlier pointer belongs to the tab as
    // it was before the change.
    net = dynamic_cast<CKestaWiFiWiz_Network*>(page->getChild(106));
    ASSERT_NE(nullptr, net);
    EXPECT_NE(nullptr, net->getChild(301));
}

TEST_F(WiFiNetworkTest, TheSetupIsReadOnlyWhileTheIpIsUp)
{
    CKestaWiFiWizPage* page = open();
    ASSERT_NE(nullptr, page);
    associate(1);
    ipUp(1);
    // Makes sure the client itself takes the IP as up before the read-only state is judged;
    // otherwise a wrong fixture would look like a wrong tab.
    ASSERT_EQ(1, m_wifi->isAbleNetDisconnect());
    ASSERT_EQ(0, page->onTabChangeNotify(106, 2));
    auto* net = dynamic_cast<CKestaWiFiWiz_Network*>(page->getChild(106));
    ASSERT_NE(nullptr, net);
    CWnd* setupTab = net->getChild(301);
    ASSERT_NE(nullptr, setupTab);
    EXPECT_EQ(1, setupTab->isReadOnly()) << "read-only as it opens";
    net->onMaintain(0);
    EXPECT_EQ(1, setupTab->isReadOnly());
    ipUp(0);
    EXPECT_EQ(1, setupTab->isReadOnly()) << "until the next refresh";
    // The tab works out its read-only state in onMaintain, in both directions: this call is what
    // makes the Setup editable again once the IP is down.
    net->onMaintain(0);
    EXPECT_EQ(0, setupTab->isReadOnly());
}

}  // namespace
