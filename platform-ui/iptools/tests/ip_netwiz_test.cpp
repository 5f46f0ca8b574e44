// The Net Wiz page and its discovery tab on the shell's test frame: the
// commands the frame is handed (byte for byte), the information and close
// boxes, the reports merged through the discovery sub-client, the setup
// sub-tab's edits, the tool box and the saving hooks.
#include "platform-ui/iptools/KestaDarAdaBox.h"
#include "platform-ui/iptools/KestaDarAdaPage.h"
#include "platform-ui/iptools/KestaDarAda_Discovery.h"
#include "platform-ui/iptools/KestaDarAda_ResultDiscovery.h"
#include "platform-ui/iptools/KestaDarAda_SetupDiscovery.h"
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "client/KestaDarAdaClient_discover.h"
#include "gui/framework/CCheckBox.h"
#include "gui/framework/CMainFrame.h"
#include "kit/dialog.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/IpDiscBlocks.h"
#include "store/iptools/KestaResult_DarAdaDisc.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <arpa/inet.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

using namespace iptoolstest;

namespace {

// The page with its maintain calls counted, and one that cannot make its tab.
class CNetWizPage : public CKestaDarAdaPage {
public:
    using CKestaDarAdaPage::CKestaDarAdaPage;
    // The argument is noted before the page's own handling runs, so a test can check what the
    // frame passed.
    int onMaintain(int arg) override
    {
        maintained.push_back(arg);
        return CKestaDarAdaPage::onMaintain(arg);
    }
    // With noTab set the call reports failure, which leaves the page open but without a test tab.
    int createDiscoveryUI() override { return noTab ? -1 : CKestaDarAdaPage::createDiscoveryUI(); }
    std::vector<int> maintained;
    int noTab = 0;
};

// The fixture works on the discovery client of kManPort. Tests write the setup and result in the
// client's store directly, drive the page with commands or reports, and read back what the frame
// recorded as sent.
class NetWizTest : public IpToolsTest {
protected:
    void SetUp() override
    {
        IpToolsTest::SetUp();
        m_net = addClient(kManPort, KESTA_NETMODE_IPV4);
        ASSERT_NE(nullptr, m_net);
        m_disc = dynamic_cast<CKestaDarAdaClient_discover*>(m_net->getClient_nwdiscover());
        ASSERT_NE(nullptr, m_disc);
        ASSERT_NE(nullptr, m_disc->getProfileOBJ());
        ASSERT_NE(nullptr, m_disc->getResultOBJ());
        // As if loaded: the profile box loads the stored default into a
        // profile that is not.
        m_disc->getProfileOBJ()->forceOBJValid(1);
        kesta_disc_init_setup(setup());
    }
    void TearDown() override
    {
        // A window from make() is a child of the wizard page, so it is destroyed here while the
        // frame and the page still exist.
        if (m_made)
            m_made->destroyWindow(0);
        IpToolsTest::TearDown();
    }
    // Opens the page through the frame's own page factory and returns null if it did not come up.
    // With noTab set to 1 the page has no discovery tab.
    CNetWizPage* openWiz(int noTab = 0)
    {
        m_frame->pages = [noTab](int id, void*) -> CMainPage* {
            if (id != 31102)
                return nullptr;
            auto* page = new CNetWizPage("net wiz", kManPort);
            // Set before the page is handed to the frame, because the tab is made later, when the
            // frame opens the page.
            page->noTab = noTab;
            return page;
        };
        m_frame->gotoPage(31102, nullptr, 0, 0, 0, 0);
        settle();
        m_wiz = dynamic_cast<CNetWizPage*>(m_frame->getMainPage(31102));
        return m_wiz;
    }
    CKestaDarAda_Discovery* tab()
    {
        return m_wiz ? dynamic_cast<CKestaDarAda_Discovery*>(m_wiz->getTestTab()) : nullptr;
    }
    CKestaDarAda_SetupDiscovery* setupTab()
    {
        // Child 131 exists while the Setup sub-tab is the one shown. After a switch to Results
        // this returns null, so a pointer kept from earlier must not be used.
        return tab() ? dynamic_cast<CKestaDarAda_SetupDiscovery*>(tab()->getChild(131)) : nullptr;
    }
    // Connected in IPv4 over 192.168.1.20/24.
    void connect4(CKestaNetClient* net, const char* address = "192.168.1.20")
    {
        IpToolsTest::connect(net, address);
        const uint8_t mask[4] = {255, 255, 255, 0};
        net->getStoreOBJ_NetStat()->getPtr_IPv4()->set_ipmask(mask);
    }
    // Points into the client's store, not to a copy, so a value set here is what the next start
    // reads.
    stIPC_NWDISC_setup* setup() { return static_cast<stIPC_NWDISC_setup*>(m_disc->getMeasSetupPtr()); }
    stIPC_NWDISC_result* result() { return static_cast<stIPC_NWDISC_result*>(m_disc->getMeasResultPtr()); }
    // Keeps just the discovery command 10121 and the status query 10104. The argument is an index
    // into the frame's full command list; tests take commands.size() as a mark before acting and
    // pass it here.
    std::vector<shelltest::CTestShellFrame::SCommand> sent(size_t from = 0)
    {
        std::vector<shelltest::CTestShellFrame::SCommand> out;
        for (size_t i = from; i < m_frame->commands.size(); ++i)
            if (m_frame->commands[i].command == 10121 || m_frame->commands[i].command == 10104)
                out.push_back(m_frame->commands[i]);
        return out;
    }
    // Lists the visible ones of Start (30411) and Stop (30412), in that order. Without a tool box
    // the list is empty, so a missing box and two hidden buttons look the same.
    std::vector<int> shownButtons()
    {
        std::vector<int> ids;
        if (CToolBox* b = m_frame->getToolBox())
            for (int id : {30411, 30412})
                if (CWnd* w = b->getChild(id))
                    if (w->isWindowVisible(0))
                        ids.push_back(id);
        return ids;
    }
    static std::string text(CWnd* w, int id)
    {
        auto* t = dynamic_cast<CTabControl*>(w);
        // A missing child gives a text of its own, so it cannot be mistaken for an empty caption.
        if (!t || !t->getChild(id))
            return "(none)";
        char buf[128] = "";
        t->getChildCaption(id, buf, sizeof buf);
        return buf;
    }
    // The golden start of a range and its methods.
    static std::vector<uint8_t> request(const char* begin, const char* end, int methods)
    {
        // The request is 88 bytes: the word 1 at 0, the first address as text at 4, the last at
        // 20, and the method bits at 84. The zero fill ends both texts and pads them.
        std::vector<uint8_t> r(88, 0);
        putWord(&r, 0, 1);
        std::memcpy(&r[4], begin, std::strlen(begin));
        std::memcpy(&r[20], end, std::strlen(end));
        r[84] = static_cast<uint8_t>(methods);
        return r;
    }
    // A discovery report of the port: status, phase, index, then counters.
    static std::vector<uint8_t> report(int status, int phase, int index, int size = 116)
    {
        std::vector<uint8_t> r(static_cast<size_t>(size), 0);
        // The two size checks allow short reports: 27 bytes stay all zero, 115 bytes get the
        // counters but no device, and 116 bytes get both.
        if (size >= 32) {
            putWord(&r, 0, status);
            putWord(&r, 4, phase);
            putWord(&r, 8, index);
            putWord(&r, 12, 100);
            putWord(&r, 16, 90);
            putWord(&r, 24, index + 1);
            putWord(&r, 28, 1);
        }
        if (size >= 116) {
            const uint8_t ip[4] = {192, 168, 1, static_cast<uint8_t>(index + 1)};
            std::memcpy(&r[36], ip, 4);
            for (size_t at : {48, 80, 98})
                std::memcpy(&r[at], "N/A", 3);
        }
        return r;
    }
    int deliver(CWnd* to, const std::vector<uint8_t>& r, int type = 20120, int port = kManPort)
    {
        // Calls the handler directly and returns its answer: 0 for a report it took, -1 for one
        // that was not its own. The cast is needed because the handler takes a pointer to
        // non-const bytes.
        const int taken = to->onTestReport(type, port, const_cast<uint8_t*>(r.data()), static_cast<int>(r.size()));
        pump();
        return taken;
    }
    template <class T>
    T* make(T* t)
    {
        // The new window fills the page's client area and has the page as its parent, so openWiz()
        // must have succeeded first. One pointer is kept for TearDown, which means one call per
        // test.
        RECT rc{0, 0, 0, 0};
        m_wiz->getClientRect(&rc);
        EXPECT_EQ(1, t->createWindow(0, 0, rc.right - rc.left, rc.bottom - rc.top, 4001, m_wiz, WS_VISIBLE, 0));
        settle();
        m_made = t;
        return t;
    }
    CKestaNetClient* m_net = nullptr;
    CKestaDarAdaClient_discover* m_disc = nullptr;
    CNetWizPage* m_wiz = nullptr;
    CWnd* m_made = nullptr;
};

// ---- start and stop ----

TEST_F(NetWizTest, ADefaultProfileSendsTheStatusQueryThenTheWholeRangeWithArpOnly)
{
    ASSERT_NE(nullptr, openWiz());
    connect4(m_net);
    // A finished status is planted so that the clearing at the start can be seen further down.
    result()->set_status(6);
    const size_t mark = m_frame->commands.size();
    m_wiz->onCommand(30411, 0, nullptr);
    settle();
    auto all = sent(mark);
    // Order matters here: the empty status query 10104 goes first, then the discovery itself.
    ASSERT_EQ(2u, all.size());
    EXPECT_EQ(10104, all[0].command);
    EXPECT_TRUE(all[0].bytes.empty());
    EXPECT_EQ(10121, all[1].command);
    EXPECT_EQ(kManPort, all[1].port);
    EXPECT_EQ(tab(), all[1].sender);
    EXPECT_EQ(tab(), all[0].sender);
    // The untouched setup gives the whole /24 range and method value 1, which is ARP alone.
    EXPECT_EQ(request("192.168.1.1", "192.168.1.254", 1), all[1].bytes);
    EXPECT_EQ(0, result()->status()) << "the result is cleared at the start";
    EXPECT_EQ(1, tab()->isAbleStopTest());

    // The second start is refused with -1, and the count of sent commands stays at 2.
    EXPECT_EQ(-1, tab()->startTest()) << "a discovery runs";
    EXPECT_EQ(2u, sent(mark).size());

    m_wiz->onCommand(30412, 0, nullptr);
    ASSERT_EQ(3u, sent(mark).size());
    // A stop has the size of a request, 88 bytes, but all of them zero.
    EXPECT_EQ(std::vector<uint8_t>(88, 0), sent(mark)[2].bytes);
    EXPECT_EQ(1, tab()->isAbleStartTest());
    // Idle, the stop goes out all the same.
    EXPECT_EQ(0, tab()->stopTest());
    // The tab does not check for a run before it sends a stop, so a second one goes out here.
    ASSERT_EQ(4u, sent(mark).size());
    EXPECT_EQ(std::vector<uint8_t>(88, 0), sent(mark)[3].bytes);
}

TEST_F(NetWizTest, OnAnotherPortOnlyTheDiscoveryIsSent)
{
    ASSERT_NE(nullptr, openWiz());
    CKestaNetClient* other = addClient(1003, KESTA_NETMODE_IPV4);
    ASSERT_NE(nullptr, other);
    connect4(other, "10.1.2.3");
    auto* d = dynamic_cast<CKestaDarAdaClient_discover*>(other->getClient_nwdiscover());
    ASSERT_NE(nullptr, d);
    d->getProfileOBJ()->forceOBJValid(1);
    kesta_disc_init_setup(static_cast<stIPC_NWDISC_setup*>(d->getMeasSetupPtr()));
    // A tab made by hand for port 1003, beside the page's own tab for kManPort; the port given to
    // the constructor selects the client and its setup.
    auto* t = make(new CKestaDarAda_Discovery("Discovery", 1003));
    const size_t mark = m_frame->commands.size();
    ASSERT_EQ(0, t->startTest());
    auto all = sent(mark);
    ASSERT_EQ(1u, all.size());
    EXPECT_EQ(10121, all[0].command);
    EXPECT_EQ(1003, all[0].port);
    EXPECT_EQ(request("10.1.2.1", "10.1.2.254", 1), all[0].bytes);
}

TEST_F(NetWizTest, RefusedStartsSendNothingAndKeepTheResult)
{
    ASSERT_NE(nullptr, openWiz());
    // Not connected: the information box, and Start stays.
    size_t mark = m_frame->commands.size();
    // The page's command path is used here, since the information box and the switch to Results
    // belong to it.
    m_wiz->onCommand(30411, 0, nullptr);
    settle();
    EXPECT_TRUE(sent(mark).empty());
    CDialog* box = popup(30072);
    ASSERT_NE(nullptr, box);
    char buf[128] = "";
    box->getCaption(buf, sizeof buf);
    EXPECT_STREQ("Information", buf);
    ASSERT_NE(nullptr, box->getChild(101));
    box->getChild(101)->getCaption(buf, sizeof buf);
    EXPECT_STREQ("Please Connect to the Network First!", buf);
    EXPECT_NE(nullptr, tab()->getChild(132)) << "Results came first";
    EXPECT_EQ(nullptr, tab()->getChild(131));
    EXPECT_EQ(std::vector<int>{30411}, shownButtons());
    m_wiz->closePopupDialog(30072, IDOK);
    settle();

    // Begin above end: silently refused.
    connect4(m_net);
    // Begin 10 and end 9 make an empty range. The status 6 and the count 3 set below must survive,
    // which shows that the range is checked before the result is cleared.
    setup()->set_subnet_begin(10);
    setup()->set_subnet_end(9);
    result()->set_status(6);
    result()->set_totaldevs(3);
    mark = m_frame->commands.size();
    EXPECT_EQ(-1, tab()->startTest());
    EXPECT_TRUE(sent(mark).empty());
    EXPECT_EQ(6, result()->status());
    EXPECT_EQ(3, result()->totaldevs());
    // Unlike the missing connection, a bad range brings up no box; the return value is the one
    // sign of it.
    EXPECT_EQ(nullptr, popup(30072));
    EXPECT_EQ(1, tab()->isAbleStartTest());
}

TEST_F(NetWizTest, PingBroadcastAndTheMethodsBuildTheRequest)
{
    ASSERT_NE(nullptr, openWiz());
    connect4(m_net);
    // The method value is a sum of bits: ARP 1, SNMP 2, Ping 4, NetBIOS 8. Ping alone gives 1 + 4
    // = 5 and all of them give 15. The first row has ping broadcast set and still gives 1, so that
    // field adds nothing to the request.
    const struct {
        int snmp, ping, netbios, brdcast, methods;
    } cases[] = {{0, 0, 0, 1, 1}, {1, 0, 0, 0, 3}, {0, 1, 0, 0, 5}, {0, 0, 1, 0, 9}, {1, 1, 1, 1, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.methods);
        setup()->set_snmp(c.snmp);
        setup()->set_ping(c.ping);
        setup()->set_netbios(c.netbios);
        setup()->set_pingbrdcast(c.brdcast);
        setup()->set_subnet_begin(5);
        setup()->set_subnet_end(30);
        const size_t mark = m_frame->commands.size();
        ASSERT_EQ(0, tab()->startTest());
        auto all = sent(mark);
        ASSERT_EQ(2u, all.size());
        EXPECT_EQ(request("192.168.1.5", "192.168.1.30", c.methods), all[1].bytes);
        // Without this stop the next round's start would be refused as a second run.
        tab()->stopTest();
    }
}

// ---- reports ----

TEST_F(NetWizTest, ReportsMergeThroughTheClientAndTheStatusEndsTheRun)
{
    ASSERT_NE(nullptr, openWiz());
    connect4(m_net);
    // The port's stored link: 100T full duplex.
    const std::vector<uint8_t> eth = shelltest::words({6, 1, 2, 2, 0, 0, 0});
    // Goes to the client and not to the tab, so the link is already stored when the first
    // discovery report arrives. The third word is the speed and the fourth the mode.
    m_net->addDataReport(kManPort, 20103, eth.data(), static_cast<int>(eth.size()));
    // Both 6 and 5 must end a run. The second round starts with no stop in between, which works
    // only if the first one really ended.
    for (int end : {6, 5}) {
        SCOPED_TRACE(end);
        ASSERT_EQ(0, tab()->startTest());
        EXPECT_EQ(0, deliver(tab(), report(4, 2, 0)));
        EXPECT_EQ(0, deliver(tab(), report(4, 2, 1)));
        EXPECT_EQ(2, result()->totaldevs());
        EXPECT_EQ(2, result()->linkspeed()) << "the stored link follows each report";
        EXPECT_EQ(2, result()->linkmode());
        EXPECT_EQ(1, tab()->isAbleStopTest());
        settle();
        EXPECT_EQ(std::vector<int>{30412}, shownButtons());
        // Another port or type is not taken and changes nothing.
        EXPECT_EQ(-1, deliver(tab(), report(end, 3, 0), 20120, 1003));
        EXPECT_EQ(-1, deliver(tab(), report(end, 3, 0), 20112));
        EXPECT_EQ(4, result()->status());
        // Short reports leave the result.
        const std::vector<uint8_t> before(result()->data(), result()->data() + 64);
        // One byte less than the full 116, still with an ending status in its first word.
        deliver(tab(), report(end, 3, 0, 115));
        EXPECT_EQ(before, std::vector<uint8_t>(result()->data(), result()->data() + 64));
        // Seven words make 28 bytes, so 27 is one short for the Ethernet status too.
        deliver(tab(), std::vector<uint8_t>(27, 6), 20103);
        EXPECT_EQ(before, std::vector<uint8_t>(result()->data(), result()->data() + 64));

        const size_t mark = m_frame->commands.size();
        EXPECT_EQ(0, deliver(tab(), report(end, 3, 0)));
        EXPECT_EQ(end, result()->status());
        EXPECT_EQ(1, tab()->isAbleStartTest()) << "no stop needed";
        // The run ends by the report alone; the tab sends no zero request of its own.
        EXPECT_TRUE(sent(mark).empty());
        settle();
        EXPECT_EQ(std::vector<int>{30411}, shownButtons());
    }
}

TEST_F(NetWizTest, TheStatusAnswerBeforeTheFirstReportKeepsTheRunAndRefusesASecondStart)
{
    ASSERT_NE(nullptr, openWiz());
    connect4(m_net);
    ASSERT_EQ(0, tab()->startTest());
    const size_t mark = m_frame->commands.size();
    // The answer to the status query begins with 6, the value that ends a run in a discovery
    // report. The type keeps them apart: the tab returns -1 and the run goes on, yet the link
    // speed 3 reaches the result.
    EXPECT_EQ(-1, deliver(tab(), shelltest::words({6, 1, 3, 2, 0, 0, 0}), 20103));
    EXPECT_EQ(3, result()->linkspeed()) << "kept by the result";
    EXPECT_EQ(1, tab()->isAbleStopTest());
    EXPECT_EQ(-1, tab()->startTest());
    EXPECT_TRUE(sent(mark).empty());
}

TEST_F(NetWizTest, WithoutAStoredEthernetStatusNothingMoreIsPassed)
{
    // A net client that has no Ethernet status to offer, for the path where the tab finds no link
    // to pass on after a report.
    struct CNoPortStatus : CKestaNetClient {
        using CKestaNetClient::CKestaNetClient;
        stIPC_ETHPORT_status* getPortResultPtr(void**) override { return nullptr; }
    };
    auto* root = dynamic_cast<shelltest::CTestRootClient*>(g_pKestaClient);
    ASSERT_NE(nullptr, root);
    // The root client makes its net clients through this hook, so it has to be set before
    // addNetClient(1004) is called.
    root->netClients = [](int port) -> CKestaNetClient* { return port == 1004 ? new CNoPortStatus(1004) : nullptr; };
    ASSERT_EQ(0, g_pKestaClient->addNetClient(1004, 0));
    ASSERT_NE(nullptr, openWiz());
    CKestaNetClient* net = g_pKestaClient->getNetClientOBJ(1004);
    ASSERT_NE(nullptr, dynamic_cast<CNoPortStatus*>(net));
    auto* d = dynamic_cast<CKestaDarAdaClient_discover*>(net->getClient_nwdiscover());
    ASSERT_NE(nullptr, d);
    auto* t = make(new CKestaDarAda_Discovery("Discovery", 1004));
    // The report is still taken and its device merged, while the link speed stays 0. The temporary
    // vector lives until the end of the statement, so the pointer holds for the whole call.
    EXPECT_EQ(0, t->onTestReport(20120, 1004, report(4, 2, 0).data(), 116));
    const auto* r = static_cast<const stIPC_NWDISC_result*>(d->getMeasResultPtr());
    EXPECT_EQ(1, r->totaldevs());
    EXPECT_EQ(0, r->linkspeed());
}

// ---- against the stand-in's run ----

TEST_F(NetWizTest, TheStandInsRunFillsTheResultAndEndsTheRun)
{
    // rfind with position 0 tests the beginning of the answer: it gives 0 when the text starts
    // with "ok", whatever follows.
    ASSERT_EQ(0u, send("discovery period 1").rfind("ok", 0));
    connect4(m_net);
    ASSERT_NE(nullptr, openWiz());
    m_wiz->onCommand(30411, 0, nullptr);
    settle();
    ASSERT_EQ(1, tab()->isAbleStopTest());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (tab()->isAbleStopTest() && std::chrono::steady_clock::now() < until) {
        m_frame->onReceiveIPC(1);
        pump();
    }
    ASSERT_EQ(0, tab()->isAbleStopTest()) << "status 6 ends the run";
    EXPECT_EQ(6, result()->status());
    EXPECT_EQ(5, result()->totaldevs());
    EXPECT_EQ(5, result()->devicesfound());
    // The counts agree with each other: 2 servers and 3 hosts make the 5 devices found.
    EXPECT_EQ(2, result()->server());
    EXPECT_EQ(3, result()->hosts());
    EXPECT_EQ(2, result()->domains());
    EXPECT_EQ(1, result()->ipsubnets());
    EXPECT_EQ(5, result()->dev_host());
    // The device index counts from zero, so 1 is the second entry.
    const stIPC_NWDISC_device second = kesta_disc_device(*result(), 1);
    EXPECT_EQ("HP LaserJet 4250", second.attribute());
    EXPECT_EQ("PRINTER7", second.machinename());
    settle();
    EXPECT_EQ(std::vector<int>{30411}, shownButtons());
}

TEST_F(NetWizTest, AnIndexOutsideTheTableFromTheStandInStoresNothing)
{
    // The table has 254 entries, with indexes 0 to 253, so 254 is the first one past its end.
    for (const char* line : {"discovery period 1", "discovery index 254"})
        ASSERT_EQ(0u, send(line).rfind("ok", 0));
    connect4(m_net);
    ASSERT_NE(nullptr, openWiz());
    ASSERT_EQ(0, m_wiz->startDarAdaTest());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (tab()->isAbleStopTest() && std::chrono::steady_clock::now() < until) {
        m_frame->onReceiveIPC(1);
        pump();
    }
    // The status is still taken from such reports, so the run ends as usual even though no device
    // is stored.
    EXPECT_EQ(6, result()->status());
    EXPECT_EQ(0, result()->totaldevs());
    // Compares the whole table, 254 entries of 84 bytes or 21336 bytes, so a write to any entry
    // would show.
    EXPECT_EQ(std::vector<uint8_t>(84 * 254, 0),
              std::vector<uint8_t>(result()->devices(), result()->devices() + 84 * 254));
}

// ---- the setup sub-tab ----

TEST_F(NetWizTest, TypedAddressesBecomeIndexesAndAny255IsRefused)
{
    // Connected before the page is opened, because the edits show addresses worked out from the
    // port's own address and mask.
    connect4(m_net);
    ASSERT_NE(nullptr, openWiz());
    CKestaDarAda_SetupDiscovery* s = setupTab();
    ASSERT_NE(nullptr, s);
    settle();
    EXPECT_EQ("192.168.1.1", text(s, 31));
    EXPECT_EQ("192.168.1.254", text(s, 32));
    const struct {
        int id;
        const char* typed;
        int begin, end;
        const char* shown;
    } cases[] = {
        {31, "192.168.1.255", 1, 254, "192.168.1.1"},   {31, "10.255.0.7", 1, 254, "192.168.1.1"},
        {31, "192.168.1.30", 30, 254, "192.168.1.30"},  {32, "192.168.1.40", 30, 40, "192.168.1.40"},
        {32, "not an address", 30, 40, "192.168.1.40"}, {31, "192.168.2.1", 257, 40, "192.168.2.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        s->setChildCaption(c.id, c.typed);
        // The edit's notification is sent by hand after its text is set. A refused entry leaves
        // the index as it was and puts the old address back into the edit.
        s->onCommand(static_cast<unsigned>(c.id), 61201, nullptr);
        pump();
        EXPECT_EQ(c.begin, setup()->subnet_begin());
        EXPECT_EQ(c.end, setup()->subnet_end());
        EXPECT_EQ(c.shown, text(s, c.id));
    }
    EXPECT_EQ(0, m_disc->getProfileOBJ()->isOBJModified()) << "the tab does not mark the profile";
}

TEST_F(NetWizTest, FourMethodBoxesToggleTheirFieldsButArp)
{
    ASSERT_NE(nullptr, openWiz());
    CKestaDarAda_SetupDiscovery* s = setupTab();
    ASSERT_NE(nullptr, s);
    settle();
    int boxes = 0;
    // Counts check boxes by type over ids 0 to 199, so a fifth box would be found under another id
    // as well.
    for (int id = 0; id < 200; ++id)
        if (CWnd* w = s->getChild(id))
            if (dynamic_cast<CCheckBox*>(w))
                ++boxes;
    EXPECT_EQ(4, boxes) << "none for ping broadcast";
    for (int id : {33, 34, 35, 36})
        EXPECT_NE(nullptr, s->getChild(id));
    EXPECT_EQ(1, s->getChildChecked(33));
    // ARP cannot be turned off: the command leaves both the field and the tick at 1.
    s->onCommand(33, 0, nullptr);
    pump();
    EXPECT_EQ(1, setup()->arp());
    EXPECT_EQ(1, s->getChildChecked(33));
    s->onCommand(34, 0, nullptr);
    pump();
    EXPECT_EQ(1, setup()->snmp());
    EXPECT_EQ(1, s->getChildChecked(34));
    // The second command on the same box takes SNMP back from 1 to 0, so each one toggles the
    // field rather than setting it.
    s->onCommand(34, 0, nullptr);
    pump();
    EXPECT_EQ(0, setup()->snmp());
    s->onCommand(35, 0, nullptr);
    s->onCommand(36, 0, nullptr);
    pump();
    EXPECT_EQ(1, setup()->ping());
    EXPECT_EQ(1, setup()->netbios());
    EXPECT_EQ(0, setup()->pingbrdcast());
}

TEST_F(NetWizTest, ALoadedProfileRebuildsAndARunMakesTheSetupReadOnly)
{
    connect4(m_net);
    ASSERT_NE(nullptr, openWiz());
    CKestaDarAda_SetupDiscovery* s = setupTab();
    ASSERT_NE(nullptr, s);
    settle();
    setup()->set_subnet_begin(7);
    setup()->set_ping(1);
    // The fields above were changed behind the tab's back; this notification makes it build its
    // view again from the store. The sub-tab is looked up anew afterwards, as the old pointer may
    // no longer be the child shown.
    s->onCommand(30, 60101, nullptr);
    settle();
    s = setupTab();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ("192.168.1.7", text(s, 31));
    EXPECT_EQ(1, s->getChildChecked(35));
    EXPECT_EQ(0, s->isReadOnly());
    ASSERT_EQ(0, tab()->startTest());
    // The setup becomes read-only when the tab updates its results, so the update is called here
    // instead of waiting for a report.
    tab()->updateResults();
    settle();
    EXPECT_EQ(1, s->isReadOnly());
    ASSERT_NE(nullptr, s->getChild(31));
    EXPECT_EQ(1, s->getChild(31)->isReadOnly());
    deliver(tab(), report(6, 3, 0));
    settle();
    EXPECT_EQ(0, s->isReadOnly()) << "editable again once finished";
}

// ---- the page ----

TEST_F(NetWizTest, ThePageShowsOneDiscoveryTabWithSetupAndStart)
{
    ASSERT_NE(nullptr, openWiz());
    EXPECT_EQ(std::vector<std::string>{"Discovery"}, tabCaptions(reinterpret_cast<CProbePage*>(m_wiz)));
    ASSERT_NE(nullptr, tab());
    EXPECT_EQ(101, tab()->getID());
    EXPECT_NE(nullptr, setupTab());
    EXPECT_EQ(nullptr, tab()->getChild(132));
    EXPECT_NE(nullptr, dynamic_cast<CKestaDarAdaBox*>(m_frame->getToolBox()));
    EXPECT_EQ(std::vector<int>{30411}, shownButtons());
    char nav[64] = "";
    EXPECT_EQ(1, m_wiz->getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ(">Home->Tools->Net Wiz", nav);
    // Without a buffer the call still answers 1, so it can be used to ask whether there is a text
    // at all.
    EXPECT_EQ(1, m_wiz->getTopNavigationText(nullptr, 0));
    EXPECT_EQ(31102, m_wiz->getMenuEntryID());
    EXPECT_EQ(kManPort, m_wiz->getPortID());
    // Results shows the discovery's result views.
    tab()->switchToResultTab();
    settle();
    EXPECT_NE(nullptr, dynamic_cast<CKestaDarAda_ResultDiscovery*>(tab()->getChild(132)));
    // Starts at a value that neither answer uses, so both the 0 for a match and the -1 for a
    // foreign port are seen to be written.
    int arg = 7;
    EXPECT_EQ(1, m_wiz->isNeedMaintain(kManPort, 20120, &arg));
    EXPECT_EQ(0, arg);
    EXPECT_EQ(0, m_wiz->isNeedMaintain(1003, 20120, &arg));
    EXPECT_EQ(-1, arg);
    // The right port is not enough: an Ethernet status, type 20103, does not call for maintenance.
    EXPECT_EQ(0, m_wiz->isNeedMaintain(kManPort, 20103, &arg));
}

TEST_F(NetWizTest, LeavingWhileRunningAsksAndYesStopsAndCloses)
{
    connect4(m_net);
    ASSERT_NE(nullptr, openWiz());
    ASSERT_EQ(0, m_wiz->startDarAdaTest());
    // No: everything stays.
    EXPECT_EQ(0, m_wiz->isAbleClose(0));
    settle();
    CDialog* q = popup(CMainFrame::IDD_UILIB_CLOSEPAGE);
    ASSERT_NE(nullptr, q);
    char buf[128] = "";
    q->getCaption(buf, sizeof buf);
    EXPECT_STREQ("Exit Net Wiz Discovery test?", buf);
    EXPECT_STREQ("Net Wiz Discovery test is still running. Are you sure you want to exit?", m_wiz->getCloseInfo());
    m_wiz->closePopupDialog(CMainFrame::IDD_UILIB_CLOSEPAGE, IDNO);
    settle();
    EXPECT_NE(nullptr, m_frame->getMainPage(31102));
    EXPECT_EQ(1, tab()->isAbleStopTest());
    EXPECT_EQ(1, m_wiz->isAbleClose(1));

    // Yes: the zero stop, then the page goes.
    const size_t mark = m_frame->commands.size();
    m_wiz->closePage(0);
    settle();
    ASSERT_NE(nullptr, popup(CMainFrame::IDD_UILIB_CLOSEPAGE));
    m_wiz->closePopupDialog(CMainFrame::IDD_UILIB_CLOSEPAGE, IDYES);
    settle();
    EXPECT_EQ(nullptr, m_frame->getMainPage(31102));
    auto all = sent(mark);
    ASSERT_EQ(1u, all.size());
    EXPECT_EQ(std::vector<uint8_t>(88, 0), all[0].bytes);
    // The page is gone by now; clearing the pointer makes tab() return null instead of reaching
    // into it.
    m_wiz = nullptr;
}

TEST_F(NetWizTest, AReportWithoutReplyWindowMaintainsThePageWithZero)
{
    ASSERT_EQ(0, m_net->netOpen());
    ASSERT_NE(nullptr, openWiz());
    // Calls made while the page was opening are dropped, so that the first entry is the one caused
    // by the report.
    m_wiz->maintained.clear();
    const std::string to = " to 127.0.0.1:" + std::to_string(ntohs(m_frame->ipc().localAddr().sin_port));
    // 232 hex digits are 116 bytes, the full size of a discovery report, all zero.
    ASSERT_EQ(0u, send("record 20120 " + std::string(232, '0')).rfind("ok", 0));
    // Cookie 0 names no reply window, so the frame cannot hand the report to the tab and turns to
    // the page's onMaintain instead.
    ASSERT_EQ("ok 1", send("send 20120 port 1002 cookie 0" + to));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (m_wiz->maintained.empty() && std::chrono::steady_clock::now() < until) {
        m_frame->onReceiveIPC(1);
        pump();
    }
    ASSERT_FALSE(m_wiz->maintained.empty());
    EXPECT_EQ(0, m_wiz->maintained.front());
}

TEST_F(NetWizTest, OnlyAStartedResultIsSavedAndItCarriesTheProfile)
{
    ASSERT_NE(nullptr, openWiz());
    setup()->set_subnet_begin(3);
    setup()->set_subnet_end(40);
    setup()->set_snmp(1);
    setup()->set_pingbrdcast(1);
    for (int status : {0, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(status);
        result()->set_status(status);
        // Filled with another text first, to show that the name is written even when no object is
        // returned.
        char name[64] = "x";
        CStoreOBJ_base* saving = m_wiz->getSavingOBJ(name, sizeof name);
        EXPECT_STREQ("Net Wiz Discovery Result", name);
        // Statuses 4, 5 and 6 give the result store: a run in progress or one that has ended. With
        // 0, 3 and 7 there is nothing to save.
        EXPECT_EQ(status >= 4 && status <= 6 ? m_disc->getResultOBJ() : nullptr, saving);
    }
    auto* store = dynamic_cast<CKestaResult_DarAdaDisc*>(m_disc->getResultOBJ());
    ASSERT_NE(nullptr, store);
    // The setup in use is copied into the result when saving begins, so the saved object also
    // tells which range and methods it was made with. The 28 bytes compared next cover the fields
    // set above.
    EXPECT_EQ(0, m_wiz->saveResultBegin(store, "n"));
    EXPECT_EQ(0, std::memcmp(setup()->data(), store->getPtr_Setup()->data(), 28));
    EXPECT_EQ(40, store->getPtr_Setup()->subnet_end());
    EXPECT_EQ(1, store->getPtr_Setup()->pingbrdcast());
    EXPECT_EQ(0, m_wiz->saveResultEnd(store, "n", 1));
}

TEST_F(NetWizTest, WithoutATestTabNothingIsOfferedAndTheSaveHooksRefuse)
{
    // The page itself must still open when its tab cannot be made; from here on each call has to
    // cope with a null test tab.
    ASSERT_NE(nullptr, openWiz(1));
    EXPECT_EQ(nullptr, m_wiz->getTestTab());
    EXPECT_TRUE(shownButtons().empty());
    const size_t mark = m_frame->commands.size();
    m_wiz->onCommand(30411, 0, nullptr);
    m_wiz->onCommand(30412, 0, nullptr);
    EXPECT_TRUE(sent(mark).empty());
    // With no tab there is no run to protect, so the page may close without a question.
    EXPECT_EQ(1, m_wiz->isAbleClose(0));
    char name[64] = "x";
    EXPECT_EQ(nullptr, m_wiz->getSavingOBJ(name, sizeof name));
    EXPECT_EQ(-1, m_wiz->saveResultBegin(nullptr, "n"));
    EXPECT_EQ(-1, m_wiz->saveResultEnd(nullptr, "n", 1));
    EXPECT_EQ(nullptr, m_wiz->getCloseTitle());
}

TEST_F(NetWizTest, EveryPhaseHasItsStatusLine)
{
    // Phases run from 1 to 15, and the values just outside, 0 and 16, give null. The samples fit
    // three phases for each method, started, in progress and done: 11 is 3 * 3 + 2, the middle of
    // the fourth method, and 15 is the end of the fifth.
    EXPECT_STREQ("Discovery: ARP test started", kestaDarAdaPhaseText(1));
    EXPECT_STREQ("Discovery: NetBios test in progress...", kestaDarAdaPhaseText(11));
    EXPECT_STREQ("Discovery: Ping Broadcast test done", kestaDarAdaPhaseText(15));
    EXPECT_EQ(nullptr, kestaDarAdaPhaseText(0));
    EXPECT_EQ(nullptr, kestaDarAdaPhaseText(16));
}

}  // namespace
