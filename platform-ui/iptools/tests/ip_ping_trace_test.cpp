// The Ping and Trace Route tabs of a port on the shell's test frame: every
// command the frame is handed (byte for byte), the information box of an
// unreachable target, the reports taken into the sub-clients, and the
// setup and result sub-tabs on the kit's memory screen.
#include "platform-ui/iptools/KestaIpTools_Ping.h"
#include "platform-ui/iptools/KestaIpTools_ResultPing.h"
#include "platform-ui/iptools/KestaIpTools_SetupPing.h"
#include "platform-ui/iptools/KestaIpTools_Trace.h"
#include "platform-ui/iptools/KestaIpTools_TraceResult.h"
#include "platform-ui/iptools/KestaIpTools_TraceSetup.h"
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "client/IpcRecords.h"
#include "client/KestaNetTestClient_copy.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/kit-ext/CtrlSpinBox.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <arpa/inet.h>

#include <cstring>
#include <string>
#include <vector>

using namespace iptoolstest;

namespace {

constexpr int kDnsMissing = 0, kGatewayMissing = 1;

void putText(std::vector<uint8_t>* b, size_t at, const char* text)
{
    std::memcpy(b->data() + at, text, std::strlen(text));
}

class PingTraceTest : public IpToolsTest {
protected:
    void SetUp() override
    {
        IpToolsTest::SetUp();
        m_net = addClient(kManPort, KESTA_NETMODE_IPV4);
        ASSERT_NE(nullptr, m_net);
        m_page = open(kManPort);
        ASSERT_NE(nullptr, m_page);
        m_ping = dynamic_cast<CKestaNetTestClient_ping*>(m_net->getClient_ping());
        m_trace = dynamic_cast<CKestaNetTestClient_tracert*>(m_net->getClient_tracert());
        ASSERT_NE(nullptr, m_ping);
        ASSERT_NE(nullptr, m_trace);
        ASSERT_NE(nullptr, m_ping->getProfileOBJ());
        ASSERT_NE(nullptr, m_ping->getResultOBJ());
        ASSERT_NE(nullptr, m_trace->getProfileOBJ());
        // As if loaded: the profile boxes load the stored default into a
        // profile that is not.
        m_ping->getProfileOBJ()->forceOBJValid(1);
        m_trace->getProfileOBJ()->forceOBJValid(1);
        pingSetup()->set_host("10.0.0.9");
        traceSetup()->set_dst_host("10.0.0.9");
    }
    void TearDown() override
    {
        if (m_made)
            m_made->destroyWindow(0);
        IpToolsTest::TearDown();
    }
    template <class T>
    T* make(T* tab)
    {
        RECT rc{0, 0, 0, 0};
        m_page->getClientRect(&rc);
        EXPECT_EQ(1, tab->createWindow(0, 0, rc.right - rc.left, rc.bottom - rc.top, 4001, m_page, WS_VISIBLE, 0));
        settle();
        m_made = tab;
        return tab;
    }
    // Connected in IPv4 over 192.168.1.10/24, without gateway or DNS server.
    void connect4()
    {
        IpToolsTest::connect(m_net, "192.168.1.10");
        const uint8_t mask[4] = {255, 255, 255, 0};
        m_net->getStoreOBJ_NetStat()->getPtr_IPv4()->set_ipmask(mask);
    }
    stIPC_PING_setup* pingSetup() { return static_cast<stIPC_PING_setup*>(m_ping->getMeasSetupPtr()); }
    stIPC_PING_result* pingResult() { return static_cast<stIPC_PING_result*>(m_ping->getMeasResultPtr()); }
    stIPC_TRACERT_setup* traceSetup() { return static_cast<stIPC_TRACERT_setup*>(m_trace->getMeasSetupPtr()); }
    stIPC_TRACERT_result* traceResult() { return static_cast<stIPC_TRACERT_result*>(m_trace->getMeasResultPtr()); }
    // The commands of a type the frame was handed since the mark.
    std::vector<shelltest::CTestShellFrame::SCommand> sent(int command, size_t from = 0)
    {
        std::vector<shelltest::CTestShellFrame::SCommand> out;
        for (size_t i = from; i < m_frame->commands.size(); ++i)
            if (m_frame->commands[i].command == command)
                out.push_back(m_frame->commands[i]);
        return out;
    }
    static std::string text(CTabControl* tab, int id)
    {
        if (!tab || !tab->getChild(id))
            return "(none)";
        char buf[128] = "";
        tab->getChildCaption(id, buf, sizeof buf);
        return buf;
    }
    static std::string dialogText(CDialog* d)
    {
        char buf[256] = "";
        if (CWnd* t = d ? d->getChild(101) : nullptr)
            t->getCaption(buf, sizeof buf);
        return buf;
    }
    // A ping result report of the port, delivered as the frame would.
    int pingReport(CWnd* tab, int status, int recv, int miss, int size = 80, int port = kManPort, int type = 20112)
    {
        stIPC_PING_result r{};
        r.set_state(status);
        r.set_pkt_sent(recv + miss);
        r.set_pkt_recv(recv);
        r.set_pkt_miss(miss);
        r.set_rtp_cur(1234);
        const uint8_t dst[4] = {127, 0, 0, 1};
        r.set_dst_addr(dst);
        const int taken = tab->onTestReport(type, port, r.data(), size);
        pump();
        return taken;
    }
    CKestaNetClient* m_net = nullptr;
    CKestaNetTestClient_ping* m_ping = nullptr;
    CKestaNetTestClient_tracert* m_trace = nullptr;
    CWnd* m_made = nullptr;
};

// ---- ping: start and stop ----

struct SUnreachable {
    const char* name;
    const char* host;
    int missing;
};

TEST_F(PingTraceTest, AnUnreachableTargetShowsTheBoxNamingWhatIsMissingAndSendsNothing)
{
    const SUnreachable cases[] = {
        {"a name without DNS", "example.net", kDnsMissing},
        {"outside the subnet without gateway", "10.1.2.3", kGatewayMissing},
    };
    for (const SUnreachable& c : cases) {
        SCOPED_TRACE(c.name);
        auto* tab = make(new CKestaIpTools_Ping("Setup", kManPort));
        connect4();
        pingSetup()->set_host(c.host);
        const size_t mark = m_frame->commands.size();
        EXPECT_EQ(-1, tab->startTest());
        pump();
        CDialog* box = popup(30072);
        ASSERT_NE(nullptr, box);
        const std::string prefix = c.missing == kGatewayMissing ? "Haven't specify a valid gateway, Invalid target:"
                                                                : "Haven't specify a valid DNS, Invalid target:";
        EXPECT_EQ(prefix + " " + c.host, dialogText(box));
        char title[64] = "";
        box->getCaption(title, sizeof title);
        EXPECT_STREQ("Information", title);
        EXPECT_EQ(tab, box->getOwner());
        EXPECT_TRUE(sent(10114, mark).empty());
        EXPECT_EQ(1, tab->isAbleStartTest());
        box->destroyWindow(0);
        delete box;
        tab->destroyWindow(0);
        m_made = nullptr;
        settle();
    }
}

TEST_F(PingTraceTest, NotConnectedRefusesWithoutABox)
{
    auto* tab = make(new CKestaIpTools_Ping("Setup", kManPort));
    EXPECT_EQ(-1, tab->startTest());
    pump();
    EXPECT_EQ(nullptr, popup(30072));
    EXPECT_TRUE(sent(10114).empty());
}

TEST_F(PingTraceTest, StartSendsTheWholeSetupClearsTheResultAndStopSendsItSwitchedOff)
{
    auto* tab = make(new CKestaIpTools_Ping("Setup", kManPort));
    connect4();
    stIPC_PING_setup* s = pingSetup();
    s->set_host("192.168.1.1");
    s->set_continuous(0);
    s->set_number(5);
    s->set_speed(2);
    s->set_length(100);
    s->set_timeout(700);
    pingResult()->set_pkt_sent(9);
    pingResult()->set_state(6);

    const size_t mark = m_frame->commands.size();
    ASSERT_EQ(0, tab->startTest());
    EXPECT_EQ(std::vector<uint8_t>(80, 0), std::vector<uint8_t>(pingResult()->data(), pingResult()->data() + 80));
    // The setup tab set the smallest length of the connection (46 in IPv4).
    std::vector<uint8_t> golden(96, 0);
    putWord(&golden, 0, 1);
    putWord(&golden, 4, 0);
    putWord(&golden, 8, 46);
    putText(&golden, 12, "192.168.1.1");
    putWord(&golden, 76, 0);
    putWord(&golden, 80, 5);
    putWord(&golden, 84, 2);
    putWord(&golden, 88, 100);
    putWord(&golden, 92, 700);
    auto starts = sent(10114, mark);
    ASSERT_EQ(1u, starts.size());
    EXPECT_EQ(kManPort, starts[0].port);
    EXPECT_EQ(tab, starts[0].sender);
    EXPECT_EQ(golden, starts[0].bytes);
    EXPECT_EQ(0, tab->isAbleStartTest());
    EXPECT_EQ(1, tab->isAbleStopTest());
    EXPECT_EQ(0, tab->isAbleClose(0));
    EXPECT_EQ(1, tab->isAbleClose(1));

    EXPECT_EQ(-1, tab->startTest()) << "a ping runs";
    EXPECT_EQ(1u, sent(10114, mark).size());

    EXPECT_EQ(0, tab->stopTest());
    putWord(&golden, 0, 0);
    auto all = sent(10114, mark);
    ASSERT_EQ(2u, all.size());
    EXPECT_EQ(golden, all[1].bytes);
    EXPECT_EQ(1, tab->isAbleStartTest());
    EXPECT_EQ(1, tab->isAbleClose(0));
}

TEST_F(PingTraceTest, InIPv6TheStartMarksTheBlockIPv6)
{
    m_net->getStoreOBJ_NetSetup()->setNetMode(KESTA_NETMODE_IPV6);
    IpToolsTest::connect(m_net, "2001:db8::10");
    m_net->getStoreOBJ_NetStat()->getPtr_IPv6()->set_withdns(1);
    auto* tab = make(new CKestaIpTools_Ping("Setup", kManPort));
    pingSetup()->set_host("host.example");
    const size_t mark = m_frame->commands.size();
    ASSERT_EQ(0, tab->startTest());
    auto starts = sent(10114, mark);
    ASSERT_EQ(1u, starts.size());
    EXPECT_EQ(1, starts[0].bytes[4]);
}

// ---- ping: reports ----

TEST_F(PingTraceTest, ReportsOfThePortFollowTheStatusAndOthersChangeNothing)
{
    auto* tab = make(new CKestaIpTools_Ping("Setup", kManPort));
    tab->switchToResultTab();
    settle();
    auto* result = dynamic_cast<CTabControl*>(tab->getChild(102));
    ASSERT_NE(nullptr, result);

    struct {
        const char* name;
        int status;
        int running;
    } steps[] = {{"status 3", 3, 1}, {"status 4", 4, 1}, {"status 6", 6, 0}, {"status 4 again", 4, 1}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(1, pingReport(tab, s.status, 2, 0));
        EXPECT_EQ(s.running, tab->isAbleStopTest());
        EXPECT_EQ(s.status, pingResult()->state());
    }
    EXPECT_EQ("2", text(result, 53));
    EXPECT_EQ("127.0.0.1", text(result, 51));
    EXPECT_EQ("1.234", text(result, 56));

    // Another port or type is not taken; neither is null data with a size.
    EXPECT_EQ(0, pingReport(tab, 6, 7, 0, 80, 1003));
    EXPECT_EQ(0, pingReport(tab, 6, 7, 0, 80, kManPort, 20113));
    EXPECT_EQ(0, tab->onTestReport(20112, kManPort, nullptr, 80));
    EXPECT_EQ(4, pingResult()->state());
    EXPECT_EQ(1, tab->isAbleStopTest());

    // A short report is taken, but the old block stays and is shown again.
    EXPECT_EQ(1, pingReport(tab, 6, 9, 0, 79));
    EXPECT_EQ(4, pingResult()->state());
    EXPECT_EQ(1, tab->isAbleStopTest());
    EXPECT_EQ("2", text(result, 53));

    // After a stop, status 2 without replies stays stopped.
    tab->stopTest();
    EXPECT_EQ(1, pingReport(tab, 2, 0, 0));
    EXPECT_EQ(0, tab->isAbleStopTest());
    EXPECT_EQ("PING: Stopped", text(result, 62));
}

struct SLine {
    int status, recv, miss, resolve;
    const char* line;
};

TEST_F(PingTraceTest, TheStatusLineFollowsRepliesThenStatus)
{
    const SLine cases[] = {
        {4, 1, 0, 0, "PING: In Progress..."},
        {6, 1, 0, 0, "PING: PASS"},
        {3, 1, 0, 0, "PING:"},
        {2, 1, 0, 0, "PING:"},
        {4, 0, 3, 0, "PING: In Progress..."},
        {2, 0, 3, 0, "PING: Stopped"},
        {6, 0, 10, 0, "PING: Failed"},
        {5, 0, 3, 1, "PING: Failed"},
        {4, 0, 0, 0, "PING: In Progress..."},
        {2, 0, 0, 0, "PING: Stopped"},
        {1, 0, 0, 0, "PING: Failed"},
        {5, 0, 0, 1, "PING: Address Resolve Failed"},
        {5, 0, 0, 0, "PING: Failed"},
        {3, 0, 0, 0, ""},
        {6, 0, 0, 0, ""},
    };
    for (const SLine& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " recv " + std::to_string(c.recv) + " miss " + std::to_string(c.miss) +
                     " resolve " + std::to_string(c.resolve));
        stIPC_PING_result r{};
        r.set_state(c.status);
        r.set_pkt_recv(c.recv);
        r.set_pkt_miss(c.miss);
        r.set_unresolved(c.resolve);
        EXPECT_STREQ(c.line, CKestaIpTools_ResultPing::statusLine(r));
    }
}

TEST_F(PingTraceTest, AResolveFailureChangesOnlyTheMissingCell)
{
    auto* tab = make(new CKestaIpTools_Ping("Setup", kManPort));
    tab->switchToResultTab();
    settle();
    auto* result = dynamic_cast<CTabControl*>(tab->getChild(102));
    ASSERT_NE(nullptr, result);
    ASSERT_EQ(1, pingReport(tab, 4, 3, 1));
    EXPECT_EQ("1", text(result, 55));
    stIPC_PING_result r{};
    r.set_state(5);
    r.set_unresolved(1);
    ASSERT_EQ(1, tab->onTestReport(20112, kManPort, r.data(), 80));
    pump();
    EXPECT_EQ("PING: Address Resolve Failed", text(result, 62));
    EXPECT_EQ("", text(result, 55));
    EXPECT_EQ("3", text(result, 53));
    EXPECT_EQ("127.0.0.1", text(result, 51));
}

TEST(PingTimes, MicrosecondsAsMilliseconds)
{
    const struct {
        int us;
        const char* text;
    } cases[] = {{-5, ""},       {0, ""},         {1, "0.001"},    {5, "0.005"},
                 {999, "0.999"}, {1000, "1.000"}, {1001, "1.001"}, {12345, "12.345"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.us);
        EXPECT_STREQ(c.text, strtrans_us2ms(c.us));
    }
}

// ---- ping: setup ----

class PingSetupTest : public PingTraceTest {
protected:
    CTabControl* setupOf(CKestaIpTools_Ping* tab) { return dynamic_cast<CTabControl*>(tab->getChild(101)); }
    int apply(CTabControl* setup, int id, const char* value)
    {
        setup->setChildCaption(id, value);
        const int ret = setup->onCommand(id, 61201, nullptr);
        pump();
        return ret;
    }
};

struct SMinLength {
    const char* name;
    int mode;
    int count;
    int expected;
};

TEST_F(PingSetupTest, TheSmallestLengthComesFromTheConnection)
{
    const SMinLength cases[] = {
        {"PPPoE", KESTA_NETMODE_PPPOE, 0, 54},
        {"PPPoE, count 3", KESTA_NETMODE_PPPOE, 3, 54 + 12},
        {"IPv4", KESTA_NETMODE_IPV4, 0, 46},
        {"IPv4, count 1", KESTA_NETMODE_IPV4, 1, 50},
        {"IPv6, count 2", KESTA_NETMODE_IPV6, 2, 66 + 8},
        {"dial-up", KESTA_NETMODE_DIALUP, 5, 0},
        {"a count of a million", KESTA_NETMODE_IPV4, 1000000, 1516},
    };
    for (const SMinLength& c : cases) {
        SCOPED_TRACE(c.name);
        m_net->getStoreOBJ_NetSetup()->setNetMode(c.mode);
        auto* status = static_cast<uint8_t*>(m_net->getNetResultPtr(nullptr));
        ASSERT_NE(nullptr, status);
        const int at = c.mode == KESTA_NETMODE_PPPOE ? 44 : 48;
        std::vector<uint8_t> word(4);
        putWord(&word, 0, c.count);
        if (c.mode != KESTA_NETMODE_DIALUP)
            std::memcpy(status + at, word.data(), 4);
        EXPECT_EQ(c.expected, CKestaIpTools_SetupPing::smallestLength(kManPort));
        if (c.mode != KESTA_NETMODE_DIALUP)
            std::memset(status + at, 0, 4);
    }
}

TEST_F(PingSetupTest, OpeningTheSetupLiftsAShortLengthAndTheLengthEditHoldsTheLimits)
{
    auto* status = static_cast<uint8_t*>(m_net->getNetResultPtr(nullptr));
    std::vector<uint8_t> one(4);
    putWord(&one, 0, 1);
    std::memcpy(status + 48, one.data(), 4);
    pingSetup()->set_length(40);
    auto* tab = make(new CKestaIpTools_Ping("Setup", kManPort));
    CTabControl* setup = setupOf(tab);
    ASSERT_NE(nullptr, setup);
    std::vector<uint8_t> minLength(pingSetup()->data() + 8, pingSetup()->data() + 12);
    std::vector<uint8_t> fifty(4);
    putWord(&fifty, 0, 50);
    EXPECT_EQ(fifty, minLength);
    EXPECT_EQ(52, pingSetup()->length());
    EXPECT_EQ("52", text(setup, 107));

    const struct {
        const char* value;
        int kept;
    } edits[] = {{"49", 52}, {"50", 50}, {"1518", 1518}, {"1519", 1518}, {"51", 51}};
    for (const auto& e : edits) {
        SCOPED_TRACE(e.value);
        apply(setup, 107, e.value);
        EXPECT_EQ(e.kept, pingSetup()->length());
    }
}

TEST_F(PingSetupTest, EditsWriteTheirFieldsWithinTheirLimitsAndMarkTheProfile)
{
    auto* tab = make(new CKestaIpTools_Ping("Setup", kManPort));
    CTabControl* setup = setupOf(tab);
    ASSERT_NE(nullptr, setup);
    CStoreOBJ_base* profile = m_ping->getProfileOBJ();
    const struct {
        int id;
        const char* value;
        int accepted;
        int (stIPC_PING_setup::*field)() const;
    } cases[] = {
        {106, "1", 1, &stIPC_PING_setup::number},       {106, "10000", 1, &stIPC_PING_setup::number},
        {106, "0", 0, &stIPC_PING_setup::number},       {106, "10001", 0, &stIPC_PING_setup::number},
        {108, "1000", 1, &stIPC_PING_setup::speed},     {108, "1001", 0, &stIPC_PING_setup::speed},
        {108, "0", 0, &stIPC_PING_setup::speed},        {109, "99999", 1, &stIPC_PING_setup::timeout},
        {109, "100000", 0, &stIPC_PING_setup::timeout}, {109, "1", 1, &stIPC_PING_setup::timeout},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.value);
        const int before = (pingSetup()->*c.field)();
        profile->forceOBJModified(0);
        apply(setup, c.id, c.value);
        EXPECT_EQ(c.accepted ? std::atoi(c.value) : before, (pingSetup()->*c.field)());
        EXPECT_EQ(c.accepted, profile->isOBJModified());
    }
    const std::string longHost(80, 'h');
    apply(setup, 104, longHost.c_str());
    EXPECT_EQ(std::string(63, 'h'), pingSetup()->host());
    EXPECT_EQ(0, pingSetup()->data()[12 + 63]);
}

TEST_F(PingSetupTest, ContinuousTogglesTheNumberEditAndMarksTheProfile)
{
    pingSetup()->set_continuous(0);
    auto* tab = make(new CKestaIpTools_Ping("Setup", kManPort));
    CTabControl* setup = setupOf(tab);
    ASSERT_NE(nullptr, setup);
    CStoreOBJ_base* profile = m_ping->getProfileOBJ();
    EXPECT_EQ(0u, setup->getChildStyle(106) & WS_DISABLED);
    for (int expected : {1, 0, 1}) {
        SCOPED_TRACE(expected);
        profile->forceOBJModified(0);
        setup->onCommand(110, 0, nullptr);
        pump();
        EXPECT_EQ(expected, pingSetup()->continuous());
        EXPECT_EQ(expected, setup->getChildChecked(110));
        EXPECT_EQ(expected == 1, (setup->getChildStyle(106) & WS_DISABLED) != 0);
        EXPECT_EQ(1, profile->isOBJModified());
    }
}

TEST_F(PingSetupTest, ALoadedProfileRebuildsTheControlsWithItsValues)
{
    auto* tab = make(new CKestaIpTools_Ping("Setup", kManPort));
    CTabControl* setup = setupOf(tab);
    ASSERT_NE(nullptr, setup);
    CWnd* before = setup->getChild(109);
    pingSetup()->set_timeout(4321);
    setup->onCommand(101, 60101, nullptr);
    settle();
    EXPECT_NE(nullptr, setup->getChild(109));
    EXPECT_NE(before, setup->getChild(109)) << "made again";
    EXPECT_EQ("4321", text(setup, 109));
}

TEST_F(PingSetupTest, TheSetupIsReadOnlyWhileThePingRuns)
{
    connect4();
    pingSetup()->set_host("192.168.1.1");
    auto* tab = make(new CKestaIpTools_Ping("Setup", kManPort));
    CTabControl* setup = setupOf(tab);
    ASSERT_NE(nullptr, setup);
    EXPECT_EQ(0, setup->isReadOnly());
    ASSERT_EQ(0, tab->startTest());
    tab->updateResults();
    pump();
    EXPECT_EQ(1, setup->isReadOnly());
    tab->stopTest();
    tab->updateResults();
    pump();
    EXPECT_EQ(0, setup->isReadOnly());
}

TEST_F(PingSetupTest, ATabMadeAgainOpensTheSubTabShownLast)
{
    auto* tab = make(new CKestaIpTools_Ping("Setup", kManPort));
    EXPECT_NE(nullptr, tab->getChild(101));
    EXPECT_EQ(101, m_net->getUISettings()->words[6]);
    tab->onTabChangeNotify(102, 1);
    settle();
    EXPECT_EQ(nullptr, tab->getChild(101));
    EXPECT_NE(nullptr, tab->getChild(102));
    EXPECT_EQ(102, m_net->getUISettings()->words[6]);
    tab->destroyWindow(0);
    m_made = nullptr;
    settle();
    auto* again = make(new CKestaIpTools_Ping("Setup", kManPort));
    EXPECT_NE(nullptr, again->getChild(102));
    EXPECT_EQ(nullptr, again->getChild(101));
    int id = -1;
    again->getCurTab(&id, nullptr);
    EXPECT_EQ(102, id);
}

TEST_F(PingSetupTest, SavingNamesThePingResultAndCarriesTheSetup)
{
    auto* tab = make(new CKestaIpTools_Ping("Setup", kManPort));
    char name[64] = "";
    EXPECT_EQ(m_ping->getResultOBJ(), tab->getSavingOBJ(name, sizeof name));
    EXPECT_STREQ("Ping Result", name);
    EXPECT_STREQ("Exit IP Ping test?", tab->getCloseTitle());
    EXPECT_STREQ("IP Ping test is still running. Are you sure you want to exit?", tab->getCloseInfo());
}

TEST_F(PingSetupTest, ThePageMakesThePingAndTraceTabs)
{
    CKestaIpTools_Base* ping = m_page->CKestaMiscIpToolsPage::allocPingUI();
    CKestaIpTools_Base* trace = m_page->CKestaMiscIpToolsPage::allocTraceUI();
    EXPECT_NE(nullptr, dynamic_cast<CKestaIpTools_Ping*>(ping));
    EXPECT_NE(nullptr, dynamic_cast<CKestaIpTools_Trace*>(trace));
    delete ping;
    delete trace;
}

// ---- trace route ----

class TraceTest : public PingTraceTest {
protected:
    CKestaIpTools_Trace* resultTab()
    {
        auto* tab = make(new CKestaIpTools_Trace("Trace Route", kManPort));
        tab->switchToResultTab();
        settle();
        return tab;
    }
    static CTabControl* resultOf(CKestaIpTools_Trace* tab) { return dynamic_cast<CTabControl*>(tab->getChild(102)); }
    static CHorizSpinBox* pageBox(CKestaIpTools_Trace* tab)
    {
        CTabControl* r = resultOf(tab);
        return r ? dynamic_cast<CHorizSpinBox*>(r->getChild(101)) : nullptr;
    }
    // A hop table of hops 10.0.0.(i + 1) with times 10 × (i + 1).
    int report(CKestaIpTools_Trace* tab, int status, int hops)
    {
        stIPC_TRACERT_result r{};
        r.set_state(status);
        r.set_hop_num(hops);
        for (int i = 0; i < 60; ++i) {
            uint8_t* e = r.hops() + 20 * i;
            std::vector<uint8_t> resp(4);
            putWord(&resp, 0, 10 * (i + 1));
            std::memcpy(e, resp.data(), 4);
            const uint8_t a[4] = {10, 0, 0, static_cast<uint8_t>(i + 1)};
            std::memcpy(e + 4, a, 4);
        }
        const int taken = tab->onTestReport(20113, kManPort, r.data(), 1252);
        pump();
        return taken;
    }
    static std::pair<int, int> pages(CKestaIpTools_Trace* tab)
    {
        int size = -1, index = -1;
        if (CHorizSpinBox* b = pageBox(tab)) {
            b->getSize(&size);
            b->getCurIndex(&index);
        }
        return {size, index};
    }
};

TEST_F(TraceTest, PagesFollowTheHopCountWhileInProgressOrFinished)
{
    auto* tab = resultTab();
    CTabControl* result = resultOf(tab);
    ASSERT_NE(nullptr, result);
    ASSERT_NE(nullptr, pageBox(tab));
    const struct {
        int status, hops, pages;
    } cases[] = {{4, 0, 1}, {4, 5, 1},   {4, 6, 2},  {4, 60, 12}, {4, 61, 12}, {4, -1, 1},
                 {6, 6, 2}, {6, 60, 12}, {5, 60, 1}, {3, 60, 1},  {5, 6, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " hops " + std::to_string(c.hops));
        ASSERT_EQ(1, report(tab, c.status, c.hops));
        EXPECT_EQ((std::pair<int, int>{c.pages, c.pages - 1}), pages(tab)) << "the newest page";
    }
    // Two pages of six hops: the second shows hop 6 alone.
    report(tab, 4, 6);
    EXPECT_EQ("6", text(result, 1001));
    EXPECT_EQ("60", text(result, 2001));
    EXPECT_EQ("10.0.0.6", text(result, 3001));
    for (int row = 1; row < 5; ++row) {
        EXPECT_EQ("", text(result, 1001 + row));
        EXPECT_EQ("", text(result, 3001 + row));
    }
    // Sixty-one hops read as sixty: the last page ends with hop 60.
    report(tab, 6, 61);
    EXPECT_EQ("60", text(result, 1005));
    EXPECT_EQ("10.0.0.60", text(result, 3005));
}

TEST_F(TraceTest, APickedPageStaysOverReportsUntilTheNextStart)
{
    connect4();
    traceSetup()->set_dst_host("192.168.1.1");
    auto* tab = resultTab();
    CTabControl* result = resultOf(tab);
    ASSERT_NE(nullptr, pageBox(tab));
    report(tab, 4, 12);
    EXPECT_EQ((std::pair<int, int>{3, 2}), pages(tab));
    // The user steps back to the first page.
    pageBox(tab)->setCurIndex(0);
    result->onCommand(101, 61301, pageBox(tab));
    settle();
    EXPECT_EQ(1, m_net->getUISettings()->words[21]);
    EXPECT_EQ(0, m_net->getUISettings()->words[22]);
    EXPECT_EQ("1", text(result, 1001));
    report(tab, 4, 14);
    EXPECT_EQ((std::pair<int, int>{3, 0}), pages(tab)) << "kept over reports";
    EXPECT_EQ("1", text(result, 1001));

    // A page held beyond the table is taken as its last page.
    m_net->getUISettings()->words[22] = 7;
    report(tab, 4, 8);
    EXPECT_EQ((std::pair<int, int>{2, 1}), pages(tab));

    EXPECT_EQ(-1, tab->startTest()) << "status 4 reports keep it running";
    tab->stopTest();
    ASSERT_EQ(0, tab->startTest());
    EXPECT_EQ(0, m_net->getUISettings()->words[21]);
    EXPECT_EQ(0, m_net->getUISettings()->words[22]);
    report(tab, 4, 12);
    EXPECT_EQ((std::pair<int, int>{3, 2}), pages(tab)) << "following again";
}

TEST_F(TraceTest, AHopWithoutAddressShowsAStarAndNoTime)
{
    auto* tab = resultTab();
    CTabControl* result = resultOf(tab);
    stIPC_TRACERT_result r{};
    r.set_state(4);
    r.set_hop_num(3);
    const uint8_t a[4] = {192, 168, 1, 1};
    std::memcpy(r.hops() + 4, a, 4);
    r.hops()[0] = 7;
    // hop 2 all zero; hop 3 carries bytes only beyond its IPv4 four.
    r.hops()[40 + 4 + 8] = 1;
    ASSERT_EQ(1, tab->onTestReport(20113, kManPort, r.data(), 1252));
    pump();
    EXPECT_EQ("7", text(result, 2001));
    EXPECT_EQ("192.168.1.1", text(result, 3001));
    EXPECT_EQ("2", text(result, 1002));
    EXPECT_EQ("", text(result, 2002));
    EXPECT_EQ("*", text(result, 3002));
    EXPECT_EQ("*", text(result, 3003)) << "IPv4 reads four bytes";

    // In IPv6 a hop is missing only when all sixteen bytes are zero.
    r.set_use_inet6(1);
    std::memset(r.hops() + 4, 0, 16);
    r.hops()[4 + 15] = 1;
    ASSERT_EQ(1, tab->onTestReport(20113, kManPort, r.data(), 1252));
    pump();
    EXPECT_EQ("::1", text(result, 3001));
    EXPECT_EQ("*", text(result, 3002));
    EXPECT_EQ("::100:0:0:0", text(result, 3003));
}

TEST_F(TraceTest, StatusLines)
{
    const struct {
        int status;
        const char* line;
    } cases[] = {{6, "TRACEROUTE: Finished"},
                 {4, "TRACEROUTE: In Progress..."},
                 {5, "TRACEROUTE: Failed"},
                 {3, "TRACEROUTE:"},
                 {0, "TRACEROUTE:"}};
    auto* tab = resultTab();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        ASSERT_EQ(1, report(tab, c.status, 2));
        EXPECT_EQ(c.line, text(resultOf(tab), 102));
        EXPECT_EQ(c.status == 3 || c.status == 4 ? 1 : 0, tab->isAbleStopTest());
    }
}

TEST_F(TraceTest, StartSendsTheSetupWithTheModesIPv6FlagAndRefusesWhileRunning)
{
    traceSetup()->set_dst_host("192.168.1.1");
    traceSetup()->set_timeout(3);
    traceSetup()->set_hopmax(12);
    auto* tab = make(new CKestaIpTools_Trace("Trace Route", kManPort));
    connect4();
    traceResult()->set_hop_num(9);
    const size_t mark = m_frame->commands.size();
    ASSERT_EQ(0, tab->startTest());
    EXPECT_EQ(0, traceResult()->hop_num());
    std::vector<uint8_t> golden(80, 0);
    putWord(&golden, 0, 1);
    putText(&golden, 8, "192.168.1.1");
    putWord(&golden, 72, 3);
    putWord(&golden, 76, 12);
    auto starts = sent(10115, mark);
    ASSERT_EQ(1u, starts.size());
    EXPECT_EQ(golden, starts[0].bytes);
    EXPECT_EQ(tab, starts[0].sender);
    EXPECT_EQ(-1, tab->startTest());
    EXPECT_EQ(1u, sent(10115, mark).size());
    tab->stopTest();
    putWord(&golden, 0, 0);
    ASSERT_EQ(2u, sent(10115, mark).size());
    EXPECT_EQ(golden, sent(10115, mark)[1].bytes);

    // IPv6 mode sets the flag whether or not the port is connected; the
    // destination is numeric in the port's (unknown) subnet.
    m_net->getStoreOBJ_NetSetup()->setNetMode(KESTA_NETMODE_IPV6);
    IpToolsTest::connect(m_net, "2001:db8::10");
    m_net->getStoreOBJ_NetStat()->getPtr_IPv6()->set_withdns(1);
    ASSERT_EQ(0, tab->startTest());
    ASSERT_EQ(3u, sent(10115, mark).size());
    EXPECT_EQ(1, sent(10115, mark)[2].bytes[4]);
}

TEST_F(TraceTest, SetupEditsKeepTheirLimits)
{
    auto* tab = make(new CKestaIpTools_Trace("Trace Route", kManPort));
    auto* setup = dynamic_cast<CTabControl*>(tab->getChild(101));
    ASSERT_NE(nullptr, setup);
    CStoreOBJ_base* profile = m_trace->getProfileOBJ();
    const struct {
        int id;
        const char* value;
        int accepted;
        int (stIPC_TRACERT_setup::*field)() const;
    } cases[] = {{32, "99", 1, &stIPC_TRACERT_setup::timeout}, {32, "100", 0, &stIPC_TRACERT_setup::timeout},
                 {32, "0", 0, &stIPC_TRACERT_setup::timeout},  {33, "60", 1, &stIPC_TRACERT_setup::hopmax},
                 {33, "61", 0, &stIPC_TRACERT_setup::hopmax},  {33, "1", 1, &stIPC_TRACERT_setup::hopmax}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.value);
        const int before = (traceSetup()->*c.field)();
        profile->forceOBJModified(0);
        setup->setChildCaption(c.id, c.value);
        setup->onCommand(c.id, 61201, nullptr);
        EXPECT_EQ(c.accepted ? std::atoi(c.value) : before, (traceSetup()->*c.field)());
        EXPECT_EQ(c.accepted, profile->isOBJModified());
    }
    setup->setChildCaption(31, "localhost");
    setup->onCommand(31, 61201, nullptr);
    EXPECT_EQ("localhost", traceSetup()->dst_host());
}

}  // namespace
