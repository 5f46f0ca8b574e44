// The TCP throughput tab of a port on the shell's test frame: its setup
// rows and edits, the command it hands the frame (byte for byte), the
// reports taken into the sub-client, and the result tab's pages on the
// kit's memory screen.
#include "platform-ui/iptools/KestaIpTools_ResultTCPThrpt.h"
#include "platform-ui/iptools/KestaIpTools_SetupTCPThrpt.h"
#include "platform-ui/iptools/KestaIpTools_TCPThrpt.h"
#include "platform-ui/iptools/KestaTCPThrpt_Pages.h"
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "client/KestaNetTestClient_tcpthrpt.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace iptoolstest;

namespace {

// A statistics block at `at`: total 0x1_0000_0000 bytes over 1.5 to 4.5 s,
// the interval's figures and speeds.
void putStat(std::vector<uint8_t>* b, size_t at, int32_t valid, int32_t speed)
{
    putWord(b, at + 0, valid);
    putWord(b, at + 4, valid);
    putWord(b, at + 12, 0);
    putWord(b, at + 16, 1);  // the high word of the unaligned 64-bit total
    putWord(b, at + 20, 1500);
    putWord(b, at + 24, 4500);
    putWord(b, at + 28, 3000);
    putWord(b, at + 32, 4500);
    putWord(b, at + 36, 2048);
    putWord(b, at + 40, 1024);
    putWord(b, at + 44, 1000);
    putWord(b, at + 48, 1048576);
    putWord(b, at + 52, speed);
    putWord(b, at + 56, speed / 2);
    putWord(b, at + 60, 0);
    putWord(b, at + 64, speed);
}

// A client-mode result: running, failed, aborted and the three errors.
std::vector<uint8_t> clientResult(int32_t running, int32_t failed = 0, int32_t aborted = 0, int32_t resolve = 0,
                                  int32_t connect = 0, int32_t send = 0)
{
    std::vector<uint8_t> b(168, 0);
    putWord(&b, 0, 1);
    putWord(&b, 4, running);
    putWord(&b, 8, failed);
    putWord(&b, 12, aborted);
    putWord(&b, 32, resolve);
    putWord(&b, 36, connect);
    putWord(&b, 40, send);
    const uint8_t dest[4] = {127, 0, 0, 7};
    std::memcpy(b.data() + 44, dest, 4);
    putWord(&b, 64, 5001);
    putStat(&b, 68, 1, 1000000);
    return b;
}

std::vector<uint8_t> serverResult(int32_t sessions, int32_t running = 1, int32_t runningSessions = 0)
{
    std::vector<uint8_t> b(168, 0);
    putWord(&b, 0, 1);
    putWord(&b, 4, running);
    putWord(&b, 20, 1);
    putWord(&b, 32, sessions);
    putWord(&b, 36, runningSessions);
    const uint8_t listen[4] = {127, 0, 0, 1};
    std::memcpy(b.data() + 40, listen, 4);
    putWord(&b, 60, 5001);
    putStat(&b, 64, 1, 2000);
    return b;
}

std::vector<uint8_t> session(int32_t count, int32_t index, int32_t valid = 1, int32_t running = 1)
{
    std::vector<uint8_t> b(160, 0);
    putWord(&b, 0, valid);
    putWord(&b, 4, running);
    putWord(&b, 20, count);
    putWord(&b, 24, index);
    const uint8_t peer[4] = {127, 0, 0, static_cast<uint8_t>(20 + index)};
    std::memcpy(b.data() + 36, peer, 4);
    putWord(&b, 56, 40000 + index);
    putStat(&b, 60, 1, 1000 * (index + 1));
    return b;
}

class TcpThrptTest : public IpToolsTest {
protected:
    void SetUp() override
    {
        IpToolsTest::SetUp();
        m_net = addClient(kManPort, KESTA_NETMODE_IPV4);
        ASSERT_NE(nullptr, m_net);
        m_page = open(kManPort);
        ASSERT_NE(nullptr, m_page);
        m_client = dynamic_cast<CKestaNetTestClient_tcpthrpt*>(m_net->getClient_tcpthrpt());
        ASSERT_NE(nullptr, m_client);
        ASSERT_NE(nullptr, m_client->getProfileOBJ());
        m_client->getProfileOBJ()->forceOBJValid(1);
    }
    void TearDown() override
    {
        if (m_tab)
            m_tab->destroyWindow(0);
        IpToolsTest::TearDown();
    }
    CKestaIpTools_TCPThrpt* make()
    {
        RECT rc{0, 0, 0, 0};
        m_page->getClientRect(&rc);
        m_tab = new CKestaIpTools_TCPThrpt("TCP", kManPort);
        EXPECT_EQ(1, m_tab->createWindow(0, 0, rc.right - rc.left, rc.bottom - rc.top, 4001, m_page, WS_VISIBLE, 0));
        settle();
        return m_tab;
    }
    stIPC_TCPTHRPT_setup* setup() { return static_cast<stIPC_TCPTHRPT_setup*>(m_client->getMeasSetupPtr()); }
    CTabControl* setupTab() { return dynamic_cast<CTabControl*>(m_tab->getChild(201)); }
    CKestaIpTools_ResultTCPThrpt* resultTab()
    {
        return dynamic_cast<CKestaIpTools_ResultTCPThrpt*>(m_tab->getChild(202));
    }
    CTabControl* page() { return resultTab() ? dynamic_cast<CTabControl*>(resultTab()->getChild(101)) : nullptr; }
    std::vector<shelltest::CTestShellFrame::SCommand> sent(size_t from = 0)
    {
        std::vector<shelltest::CTestShellFrame::SCommand> out;
        for (size_t i = from; i < m_frame->commands.size(); ++i)
            if (m_frame->commands[i].command == 10122)
                out.push_back(m_frame->commands[i]);
        return out;
    }
    static std::string text(CTabControl* tab, int id)
    {
        if (!tab || !tab->getChild(id))
            return "(none)";
        char buf[256] = "";
        tab->getChildCaption(id, buf, sizeof buf);
        return buf;
    }
    int report(int type, std::vector<uint8_t> bytes)
    {
        const int taken = m_tab->onTestReport(type, kManPort, bytes.data(), static_cast<int>(bytes.size()));
        settle();
        return taken;
    }
    int apply(int id, const char* value)
    {
        setupTab()->setChildCaption(id, value);
        const int ret = setupTab()->onCommand(id, 61201, nullptr);
        settle();
        return ret;
    }
    std::vector<int> tabIds(CTabControl* tab)
    {
        std::vector<int> ids;
        for (int id : {201, 202, 203, 204})
            if (tab->getTabDataById(nullptr, id) == 0)
                ids.push_back(id);
        return ids;
    }
    void choose(int id)
    {
        resultTab()->onTabChangeNotify(id, 0);
        settle();
    }

    CKestaNetClient* m_net = nullptr;
    CKestaNetTestClient_tcpthrpt* m_client = nullptr;
    CKestaIpTools_TCPThrpt* m_tab = nullptr;
};

// ---- setup ----

TEST_F(TcpThrptTest, ANewProfileIsAServerOnPort5001WithItsTwoRowsOnly)
{
    make();
    CTabControl* s = setupTab();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(nullptr, m_tab->getChild(202));
    EXPECT_NE(nullptr, s->getChild(101)) << "the profile box";
    int item = -1, index = -1;
    s->getChildCurItem(102, &item, &index);
    EXPECT_EQ(0, item) << "Server";
    EXPECT_EQ("5001", text(s, 104));
    EXPECT_NE(nullptr, s->getChild(103));
    for (int id : {105, 106, 107})
        EXPECT_EQ(nullptr, s->getChild(id)) << id;
}

TEST_F(TcpThrptTest, ChoosingClientRebuildsTheClientRowsAndMarksTheProfile)
{
    make();
    CStoreOBJ_base* profile = m_client->getProfileOBJ();
    profile->forceOBJModified(0);
    setupTab()->onCommand(102, 1, nullptr);
    settle();
    CTabControl* s = setupTab();
    EXPECT_EQ(1, setup()->use_client());
    EXPECT_EQ(1, profile->isOBJModified());
    int item = -1, index = -1;
    s->getChildCurItem(102, &item, &index);
    EXPECT_EQ(1, item) << "Client";
    EXPECT_EQ("192.168.0.1", text(s, 105));
    EXPECT_EQ("5001", text(s, 106));
    EXPECT_EQ("3", text(s, 107));
    EXPECT_EQ(nullptr, s->getChild(103));
    EXPECT_EQ(nullptr, s->getChild(104));
}

TEST_F(TcpThrptTest, EditsKeepTheirLimits)
{
    make();
    const struct {
        int id;
        const char* value;
        bool taken;
    } server[] = {{104, "1024", true}, {104, "65535", true}, {104, "1023", false}, {104, "65536", false}};
    for (const auto& c : server) {
        SCOPED_TRACE(c.value);
        const int before = setup()->server_locport();
        apply(c.id, c.value);
        EXPECT_EQ(c.taken ? std::atoi(c.value) : before, setup()->server_locport());
    }
    setupTab()->onCommand(102, 1, nullptr);
    settle();
    const struct {
        int id;
        const char* value;
        bool taken;
    } client[] = {{107, "1", true},    {107, "600", true},   {107, "0", false}, {107, "601", false},
                  {106, "1024", true}, {106, "1000", false}, {105, "", false},  {105, "host.example", true}};
    for (const auto& c : client) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.value);
        const stIPC_TCPTHRPT_setup before = *setup();
        apply(c.id, c.value);
        if (!c.taken) {
            EXPECT_EQ(0, std::memcmp(before.wire, setup()->wire, before.kSize));
        }
    }
    EXPECT_EQ(600, setup()->client_testtime());
    EXPECT_EQ(1024, setup()->client_remport());
    EXPECT_EQ("host.example", setup()->client_remhost());
    const std::string longest(63, 'h');
    apply(105, longest.c_str());
    EXPECT_EQ(longest, setup()->client_remhost());
    apply(105, (longest + "h").c_str());
    EXPECT_EQ(longest, setup()->client_remhost()) << "64 characters are refused";
}

// ---- start, stop and close ----

TEST_F(TcpThrptTest, StartSendsTheWhole88BytesSwitchedOnAndStopTheSameSwitchedOff)
{
    make();
    setup()->wire[4] = 0x5a;  // not the test's: stays as it is
    std::vector<uint8_t> golden(setup()->wire, setup()->wire + 88);
    const size_t mark = m_frame->commands.size();
    ASSERT_EQ(0, m_tab->startTest());
    auto starts = sent(mark);
    ASSERT_EQ(1u, starts.size());
    putWord(&golden, 0, 1);
    EXPECT_EQ(golden, starts[0].bytes);
    EXPECT_EQ(kManPort, starts[0].port);
    EXPECT_EQ(m_tab, starts[0].sender);
    EXPECT_EQ(0, m_tab->stopTest());
    putWord(&golden, 0, 0);
    ASSERT_EQ(2u, sent(mark).size());
    EXPECT_EQ(golden, sent(mark)[1].bytes);
}

TEST_F(TcpThrptTest, AStartWhileRunningIsRefusedAndCloseStopsTheTest)
{
    make();
    EXPECT_EQ(1, report(20118, clientResult(1)));
    EXPECT_EQ(0, m_tab->isAbleStartTest());
    EXPECT_EQ(1, m_tab->isAbleStopTest());
    const size_t mark = m_frame->commands.size();
    EXPECT_EQ(-1, m_tab->startTest());
    EXPECT_TRUE(sent(mark).empty());
    EXPECT_EQ(0, m_tab->isAbleClose(0));
    EXPECT_EQ(1, m_tab->isAbleClose(1));
    EXPECT_STREQ("Exit TCP Throughput test?", m_tab->getCloseTitle());
    m_tab->onClose();
    ASSERT_EQ(1u, sent(mark).size());
    EXPECT_EQ(0, sent(mark)[0].bytes[0]);
}

TEST_F(TcpThrptTest, WithoutASubClientNothingStartsAndBothQuestionsAreFalse)
{
    RECT rc{0, 0, 0, 0};
    m_page->getClientRect(&rc);
    m_tab = new CKestaIpTools_TCPThrpt("TCP", 1099);  // no network client
    ASSERT_EQ(1, m_tab->createWindow(0, 0, rc.right - rc.left, rc.bottom - rc.top, 4001, m_page, WS_VISIBLE, 0));
    settle();
    EXPECT_EQ(nullptr, m_tab->getClient());
    const size_t mark = m_frame->commands.size();
    EXPECT_EQ(-1, m_tab->startTest());
    EXPECT_EQ(0, m_tab->stopTest());
    EXPECT_TRUE(sent(mark).empty());
    EXPECT_EQ(0, m_tab->isAbleStartTest());
    EXPECT_EQ(0, m_tab->isAbleStopTest());
    EXPECT_EQ(0, m_tab->onTestReport(20118, 1099, clientResult(1).data(), 168));
}

// ---- reports ----

TEST_F(TcpThrptTest, ReportsGoToTheSubClientWhetherKeptOrNot)
{
    make();
    auto notValid = clientResult(1);
    putWord(&notValid, 0, 0);
    EXPECT_EQ(1, report(20118, notValid));
    EXPECT_EQ(0, m_client->isResultValid());
    EXPECT_EQ(1, m_tab->isAbleStartTest());

    EXPECT_EQ(1, report(20118, serverResult(3)));
    EXPECT_EQ(3, m_client->getSrvSessionSize());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(1, report(20119, session(3, i)));
    EXPECT_EQ(1, report(20119, session(3, 3)));
    EXPECT_EQ(1, report(20119, session(2, 1, 1, 0)));
    EXPECT_EQ(3, m_client->getSrvSessionNumber());
    EXPECT_EQ(1, m_client->isSrvSessionValid(1));

    // A short result is handed on and changes nothing.
    EXPECT_EQ(1, report(20118, std::vector<uint8_t>(100, 0)));
    EXPECT_EQ(3, m_client->getSrvSessionNumber());
    EXPECT_EQ(1, report(20118, serverResult(5)));
    EXPECT_EQ(5, m_client->getSrvSessionSize());
    EXPECT_EQ(0, m_client->getSrvSessionNumber());

    EXPECT_EQ(0, m_tab->onTestReport(20117, kManPort, notValid.data(), 168));
    EXPECT_EQ(0, m_tab->onTestReport(20118, kManPort, nullptr, 168));
}

// ---- the result tab ----

TEST_F(TcpThrptTest, TheTabsFollowTheResultsMode)
{
    make();
    m_tab->switchToResultTab();
    settle();
    ASSERT_NE(nullptr, resultTab());
    EXPECT_EQ(nullptr, setupTab());
    EXPECT_EQ((std::vector<int>{201, 202}), tabIds(resultTab()));
    // The page sits below the tab row.
    RECT client{0, 0, 0, 0}, window{0, 0, 0, 0};
    resultTab()->getClientRect(&client);
    resultTab()->getWindowRect(&window);
    EXPECT_GT(window.bottom - window.top, client.bottom - client.top);
    report(20118, clientResult(1));
    EXPECT_EQ((std::vector<int>{201, 202, 203}), tabIds(resultTab()));
    report(20118, serverResult(1));
    EXPECT_EQ((std::vector<int>{201, 202, 204}), tabIds(resultTab()));
    auto notValid = serverResult(1);
    putWord(&notValid, 0, 0);
    report(20118, notValid);
    EXPECT_EQ((std::vector<int>{201, 202}), tabIds(resultTab()));
}

TEST_F(TcpThrptTest, TheStatusPageShowsTheOverallStatusOfEachResult)
{
    make();
    m_tab->switchToResultTab();
    settle();
    EXPECT_EQ("", text(page(), 101));
    EXPECT_EQ(nullptr, page()->getChild(103));
    EXPECT_EQ(nullptr, page()->getChild(105));
    const struct {
        const char* want;
        std::vector<uint8_t> result;
    } cases[] = {
        {"In Progress...", clientResult(1)},
        {"PASS", clientResult(0)},
        {"Test Abort", clientResult(0, 0, 1)},
        {"Error: Can't Resolve Target Address!", clientResult(0, 1, 0, 1, 1, 1)},
        {"Error: Can't Connect to Target!", clientResult(0, 1, 0, 0, 1, 1)},
        {"Error: Can't Send to Target any more!", clientResult(0, 1, 0, 0, 0, 1)},
        {"FAILED", clientResult(0, 1)},
        {"Running: 2 Running Sessions!", serverResult(2, 1, 2)},
        {"Running ...", serverResult(2, 1, 0)},
        {"PASS", serverResult(2, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        report(20118, c.result);
        EXPECT_EQ(c.want, text(page(), 101));
    }
    // The last, a server: its rows, the unaligned total and the speeds.
    EXPECT_EQ("Server", text(page(), 102));
    EXPECT_EQ("127.0.0.1", text(page(), 103));
    EXPECT_EQ("5001", text(page(), 104));
    EXPECT_EQ(nullptr, page()->getChild(105));
    EXPECT_EQ("4.000 GB", text(page(), 107));
    EXPECT_EQ("34.360 Gbit", text(page(), 108));
    EXPECT_EQ("1.953 kB/s", text(page(), 111));
    EXPECT_EQ("16.000 kbit/s", text(page(), 112));
    report(20118, clientResult(0));
    EXPECT_EQ("Client", text(page(), 102));
    EXPECT_EQ("127.0.0.7", text(page(), 105));
    EXPECT_EQ(nullptr, page()->getChild(103));
    EXPECT_EQ("976.562 kB/s", text(page(), 111));
    EXPECT_EQ("8.000 Mbit/s", text(page(), 112));
}

TEST_F(TcpThrptTest, ThroughputPagesShowSpeedsThenSizesUnderTheTimes)
{
    make();
    m_tab->switchToResultTab();
    settle();
    report(20118, clientResult(1));
    choose(202);
    auto* tp = dynamic_cast<CKestaTCPThrpt_Throughput*>(page());
    ASSERT_NE(nullptr, tp);
    int current = -1, count = -1;
    tp->getSubHBoxInfo(&current, &count);
    EXPECT_EQ(0, current);
    EXPECT_EQ(2, count);
    EXPECT_EQ("3.000 - 4.500 sec", text(tp, 102));
    EXPECT_EQ("1.500 - 4.500 sec", text(tp, 103));
    EXPECT_EQ("976.562 kB/s", text(tp, 112));
    EXPECT_EQ("0 Bytes/s", text(tp, 114));
    EXPECT_EQ(nullptr, tp->getChild(104));
    tp->onSubHBoxChange(0, 1);
    settle();
    EXPECT_EQ(1, tp->getPage());
    EXPECT_EQ("3.000 - 4.500 sec", text(tp, 102));
    EXPECT_EQ("2.000 kB", text(tp, 104));
    EXPECT_EQ("16.384 kbit", text(tp, 105));
    EXPECT_EQ("1000 Bytes", text(tp, 106));
    EXPECT_EQ("1.000 MB", text(tp, 108));
    EXPECT_EQ(nullptr, tp->getChild(112));

    // The interval not valid: its time and figures empty.
    auto stale = clientResult(1);
    putWord(&stale, 68 + 4, 0);
    report(20118, stale);
    EXPECT_EQ("", text(page(), 102));
    EXPECT_EQ("1.500 - 4.500 sec", text(page(), 103));
    EXPECT_EQ("", text(page(), 104));
}

// Each speed row of a page shows its own figure of the run: four figures
// apart from each other, each below 125 bytes a second so that both
// columns read whole numbers.
TEST_F(TcpThrptTest, EachSpeedRowShowsItsOwnFigureOfTheRun)
{
    const int32_t cur = 100, avg = 60, min = 10, max = 120;
    const auto speeds = [&](std::vector<uint8_t> b, size_t stat) {
        putWord(&b, stat + 52, cur);
        putWord(&b, stat + 56, avg);
        putWord(&b, stat + 60, min);
        putWord(&b, stat + 64, max);
        return b;
    };
    struct SRow {
        const char* what;
        int bytes;  // the bits follow in the next control
        int32_t speed;
    };
    const struct {
        const char* page;
        int tab;
        std::vector<SRow> rows;
    } pages[] = {
        {"status", 201, {{"Cur", 111, cur}, {"Avg", 113, avg}}},
        {"throughput", 202, {{"Cur", 112, cur}, {"Min", 114, min}, {"Max", 116, max}, {"Avg", 118, avg}}},
        {"session", 204, {{"Cur", 116, cur}, {"Min", 118, min}, {"Max", 120, max}, {"Avg", 122, avg}}},
    };
    make();
    m_tab->switchToResultTab();
    settle();
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        if (p.tab == 204) {
            report(20118, serverResult(1));
            report(20119, speeds(session(1, 0), 60));
        } else {
            report(20118, speeds(clientResult(1), 68));
        }
        choose(p.tab);
        ASSERT_NE(nullptr, page());
        for (const SRow& r : p.rows) {
            SCOPED_TRACE(r.what);
            EXPECT_EQ(std::to_string(r.speed) + " Bytes/s", text(page(), r.bytes));
            EXPECT_EQ(std::to_string(8 * r.speed) + " bits/s", text(page(), r.bytes + 1));
        }
    }
}

TEST_F(TcpThrptTest, SessionsPageOneSessionAPageAndAShrinkingCount)
{
    make();
    m_tab->switchToResultTab();
    settle();
    report(20118, serverResult(3));
    for (int i = 0; i < 3; ++i)
        report(20119, session(3, i, 1, i == 0 ? 1 : 0));
    choose(204);
    auto* sp = dynamic_cast<CKestaTCPThrpt_SrvSessions*>(page());
    ASSERT_NE(nullptr, sp);
    int current = -1, count = -1;
    sp->getSubHBoxInfo(&current, &count);
    EXPECT_EQ(3, count);
    EXPECT_EQ("Session (1)", text(sp, 101));
    EXPECT_EQ("In Progress...", text(sp, 102));
    EXPECT_EQ("127.0.0.20:40000", text(sp, 103));
    EXPECT_EQ("1000 Bytes/s", text(sp, 116));
    sp->onSubHBoxChange(0, 2);
    settle();
    EXPECT_EQ("Session (3)", text(sp, 101));
    EXPECT_EQ("Test Finished", text(sp, 102));
    EXPECT_EQ("127.0.0.22:40002", text(sp, 103));

    // Two slots lose their records: the index drops to the last page.
    report(20119, session(3, 1, 0));
    report(20119, session(3, 2, 0));
    sp = dynamic_cast<CKestaTCPThrpt_SrvSessions*>(page());
    ASSERT_NE(nullptr, sp);
    EXPECT_EQ(0, sp->getPage());
    sp->getSubHBoxInfo(&current, &count);
    EXPECT_EQ(1, count);
    EXPECT_EQ("Session (1)", text(sp, 101));
}

TEST_F(TcpThrptTest, AStartClearsTheResultAndTheModesTabGoes)
{
    make();
    m_tab->switchToResultTab();
    settle();
    report(20118, serverResult(1, 0));
    choose(204);
    ASSERT_NE(nullptr, dynamic_cast<CKestaTCPThrpt_SrvSessions*>(page()));
    ASSERT_EQ(0, m_tab->startTest());
    m_tab->onMaintain(0);
    settle();
    EXPECT_EQ((std::vector<int>{201, 202}), tabIds(resultTab()));
    EXPECT_NE(nullptr, dynamic_cast<CKestaTCPThrpt_Status*>(page())) << "no page without its tab";
}

}  // namespace
