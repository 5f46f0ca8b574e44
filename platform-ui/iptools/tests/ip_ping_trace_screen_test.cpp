// The Ping and Trace Route tabs on a frame buffer of their own: the ping
// setup rows and the result grid where the layout puts them, a Start tap
// that brings the result sub-tab forward while the stand-in's run fills
// it, and a tap on the trace result's page box that keeps that page while
// reports come.
#include "platform-ui/iptools/KestaIpTools_Ping.h"
#include "platform-ui/iptools/KestaIpTools_Trace.h"
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "client/KestaNetTestClient_copy.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <chrono>

using namespace iptoolstest;

namespace {

class PingTraceScreen : public IpToolsTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_withBar = 2;
        IpToolsTest::SetUp();
        m_net = addClient(kManPort, 1);
        ASSERT_NE(nullptr, m_net);
        connect(m_net, "192.168.1.10");
        m_net->getStoreOBJ_NetStat()->getPtr_IPv4()->set_withdns(1);
        ASSERT_EQ(0u, send("iptest period 30").rfind("ok", 0));
        m_frame->pages = [](int id, void*) -> CMainPage* {
            return id == 31101 ? new CKestaMiscIpToolsPage("ip tools", kManPort) : nullptr;
        };
        const int32_t word = kManPort;
        m_frame->gotoPage(31101, &word, sizeof word, 0, 0, 0);
        settle();
        m_tools = dynamic_cast<CKestaMiscIpToolsPage*>(m_frame->getMainPage(31101));
        ASSERT_NE(nullptr, m_tools);
    }
    bool tapAt(int x, int y)
    {
        return m_screen->input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
    }
    bool tap(CWnd* w)
    {
        const RECT rc = clientOnScreen(w);
        return tapAt((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
    // Receive steps until the condition holds, at most 5 s.
    template <class F>
    bool until(F done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            m_frame->onReceiveIPC(20000);
            pump();
        }
        settle();
        return true;
    }
    template <class T>
    T* openTab(int id)
    {
        m_tools->setCurTabById(id);
        m_tools->onTabChangeNotify(id, -1);
        settle();
        return dynamic_cast<T*>(m_tools->getChild(id));
    }
    static std::string text(CWnd* tab, int id)
    {
        auto* t = dynamic_cast<CTabControl*>(tab);
        char buf[128] = "";
        if (t)
            t->getChildCaption(id, buf, sizeof buf);
        return buf;
    }
    CKestaNetClient* m_net = nullptr;
    CKestaMiscIpToolsPage* m_tools = nullptr;
};

TEST_F(PingTraceScreen, SetupRowsAndResultGridSitInTheirColumns)
{
    auto* ping = openTab<CKestaIpTools_Ping>(107);
    ASSERT_NE(nullptr, ping);
    CWnd* setup = ping->getChild(101);
    ASSERT_NE(nullptr, setup);
    const RECT s = clientOnScreen(setup);
    const int width = s.right - s.left;
    const int label = width * g_stUIScheme.titlePercent / 100;
    const int row = g_stUIScheme.rowHeight;
    const int top = s.top + row + g_stUIScheme.firstRowOffset;
    // id, left, right, row below the profile box.
    const struct {
        int id, left, right, row;
    } cells[] = {{104, label, width, 0},
                 {110, label, width, 1},
                 {106, label, width, 2},
                 {107, label / 2, label, 3},
                 {108, label + (width - label) / 2, width, 3},
                 {109, label, width, 4}};
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    const guitest::SRgb back = shot.at(s.left + 2, s.bottom - 2);
    for (const auto& c : cells) {
        SCOPED_TRACE(c.id);
        CWnd* w = dynamic_cast<CTabControl*>(setup)->getChild(c.id);
        ASSERT_NE(nullptr, w);
        const RECT r = clientOnScreen(w);
        EXPECT_NEAR(s.left + c.left, r.left, 2);
        EXPECT_NEAR(s.left + c.right, r.right, 2);
        EXPECT_NEAR(top + c.row * row, r.top, 2);
        EXPECT_GT(shot.countOther(r, back), 10) << "drawn";
    }

    ping->onTabChangeNotify(102, 1);
    settle();
    CWnd* result = ping->getChild(102);
    ASSERT_NE(nullptr, result);
    ASSERT_TRUE(m_screen->dump(&shot));
    const RECT t = clientOnScreen(result);
    const struct {
        int id, left, right, row;
    } grid[] = {{62, 0, width, 0},
                {51, label, width, 1},
                {55, label, width, 5},
                {56, label / 2, label, 7},
                {57, label + (width - label) / 2, width, 7},
                {59, label + (width - label) / 2, width, 8}};
    for (const auto& c : grid) {
        SCOPED_TRACE(c.id);
        CWnd* w = dynamic_cast<CTabControl*>(result)->getChild(c.id);
        ASSERT_NE(nullptr, w);
        const RECT r = clientOnScreen(w);
        EXPECT_NEAR(t.left + c.left, r.left, 2);
        EXPECT_NEAR(t.left + c.right, r.right, 2);
        EXPECT_NEAR(t.top + c.row * row, r.top, 2);
        EXPECT_GT(shot.countOther(RECT{r.left, r.top, r.right, r.top + 1}, back), (r.right - r.left) / 2)
            << "a bordered cell";
    }
}

TEST_F(PingTraceScreen, AStartTapShowsTheResultWhichTheRunFills)
{
    auto* ping = openTab<CKestaIpTools_Ping>(107);
    ASSERT_NE(nullptr, ping);
    auto* client = dynamic_cast<CKestaNetTestClient_ping*>(m_net->getClient_ping());
    ASSERT_NE(nullptr, client);
    auto* setup = static_cast<stIPC_PING_setup*>(client->getMeasSetupPtr());
    setup->set_host("127.0.0.1");
    setup->set_number(3);
    setup->set_continuous(0);
    CWnd* start = box() ? box()->getChild(30305) : nullptr;
    ASSERT_NE(nullptr, start);
    ASSERT_TRUE(tap(start));
    settle();
    CWnd* result = ping->getChild(102);
    ASSERT_NE(nullptr, result) << "the result sub-tab in front";
    EXPECT_EQ(nullptr, ping->getChild(101));
    auto* r = static_cast<stIPC_PING_result*>(client->getMeasResultPtr());
    ASSERT_TRUE(until([&] { return r->state() == 6; }));
    EXPECT_EQ("PING: PASS", text(result, 62));
    EXPECT_EQ("3", text(result, 52));
    EXPECT_EQ("3", text(result, 53));
    EXPECT_EQ("127.0.0.1", text(result, 51));
    EXPECT_FALSE(text(result, 57).empty());
}

TEST_F(PingTraceScreen, APickedTracePageStaysWhileReportsCome)
{
    ASSERT_EQ(0u, send("iptest hops 12").rfind("ok", 0));
    ASSERT_EQ(0u, send("iptest period 150").rfind("ok", 0));
    auto* trace = openTab<CKestaIpTools_Trace>(108);
    ASSERT_NE(nullptr, trace);
    auto* client = dynamic_cast<CKestaNetTestClient_tracert*>(m_net->getClient_tracert());
    ASSERT_NE(nullptr, client);
    auto* setup = static_cast<stIPC_TRACERT_setup*>(client->getMeasSetupPtr());
    setup->set_dst_host("localhost");
    setup->set_hopmax(30);
    CWnd* start = box() ? box()->getChild(30305) : nullptr;
    ASSERT_NE(nullptr, start);
    ASSERT_TRUE(tap(start));
    auto* r = static_cast<stIPC_TRACERT_result*>(client->getMeasResultPtr());
    ASSERT_TRUE(until([&] { return r->hop_num() >= 6; }));
    auto* result = dynamic_cast<CTabControl*>(trace->getChild(102));
    ASSERT_NE(nullptr, result);
    CWnd* pages = result->getChild(101);
    ASSERT_NE(nullptr, pages);
    // The left arrow: one page back from the newest.
    const RECT b = clientOnScreen(pages);
    ASSERT_TRUE(tapAt(b.left + 4, (b.top + b.bottom) / 2));
    settle();
    EXPECT_EQ(1, m_net->getUISettings()->words[21]);
    const int picked = m_net->getUISettings()->words[22];
    ASSERT_TRUE(until([&] { return r->state() == 6; }));
    EXPECT_EQ("TRACEROUTE: Finished", text(result, 102));
    EXPECT_EQ(std::to_string(picked * 5 + 1), text(result, 1001)) << "the picked page kept";
}

}  // namespace
