// The TCP throughput tab on a frame buffer of its own, on a page that
// offers it: a Start tap brings the result tab forward, whose Status page
// the stand-in's client run fills to PASS, its rows drawn where the layout
// puts them, and the Throughput page's time and speed cells drawn beside
// their labels.
#include "platform-ui/iptools/KestaIpTools_ResultTCPThrpt.h"
#include "platform-ui/iptools/KestaIpTools_TCPThrpt.h"
#include "platform-ui/iptools/KestaTCPThrpt_Pages.h"
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "client/KestaNetTestClient_tcpthrpt.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <array>
#include <chrono>
#include <string>
#include <vector>

using namespace iptoolstest;

namespace {

class COfferingPage : public CKestaMiscIpToolsPage {
public:
    using CKestaMiscIpToolsPage::CKestaMiscIpToolsPage;
    int isWithSubTab(int id, char* caption, size_t size) override
    {
        const int with = CKestaMiscIpToolsPage::isWithSubTab(id, caption, size);
        return id == 112 ? 1 : with;
    }
};

class TcpThrptScreen : public IpToolsTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_withBar = 2;
        IpToolsTest::SetUp();
        m_net = addClient(kManPort, 1);
        ASSERT_NE(nullptr, m_net);
        connect(m_net, "192.168.1.10");
        ASSERT_EQ(0u, send("tcpthrpt period 100").rfind("ok", 0));
        m_frame->pages = [](int id, void*) -> CMainPage* {
            return id == 31101 ? new COfferingPage("ip tools", kManPort) : nullptr;
        };
        const int32_t word = kManPort;
        m_frame->gotoPage(31101, &word, sizeof word, 0, 0, 0);
        settle();
        m_tools = dynamic_cast<CKestaMiscIpToolsPage*>(m_frame->getMainPage(31101));
        ASSERT_NE(nullptr, m_tools);
        m_client = dynamic_cast<CKestaNetTestClient_tcpthrpt*>(m_net->getClient_tcpthrpt());
        ASSERT_NE(nullptr, m_client);
    }
    bool tap(CWnd* w)
    {
        const RECT rc = clientOnScreen(w);
        return m_screen->input("tap " + std::to_string((rc.left + rc.right) / 2) + " " +
                                   std::to_string((rc.top + rc.bottom) / 2),
                               MSG_LBUTTONUP);
    }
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
    static std::string text(CWnd* tab, int id)
    {
        auto* t = dynamic_cast<CTabControl*>(tab);
        char buf[256] = "";
        if (t)
            t->getChildCaption(id, buf, sizeof buf);
        return buf;
    }
    // Each cell at its column and row of the page, and drawn.
    void expectCells(CWnd* page, const std::vector<std::array<int, 4>>& cells)
    {
        guitest::CShot shot;
        ASSERT_TRUE(m_screen->dump(&shot));
        const RECT p = clientOnScreen(page);
        const int width = p.right - p.left, label = width / 3, half = (width - label) / 2;
        const int row = g_stUIScheme.rowHeight;
        const guitest::SRgb back = shot.at(p.left + 2, p.bottom - 2);
        for (const auto& c : cells) {
            const int id = c[0], column = c[1], rowIndex = c[2], span = c[3];
            SCOPED_TRACE(id);
            CWnd* w = dynamic_cast<CTabControl*>(page)->getChild(id);
            ASSERT_NE(nullptr, w);
            const RECT r = clientOnScreen(w);
            const int left = column == 0 ? label : label + half;
            EXPECT_NEAR(p.left + left, r.left, 2);
            EXPECT_NEAR(p.left + (span ? width : left + half), r.right, 2);
            EXPECT_NEAR(p.top + rowIndex * row, r.top, 2);
            EXPECT_GT(shot.countOther(r, back), 10) << "drawn";
        }
    }
    CKestaNetClient* m_net = nullptr;
    CKestaMiscIpToolsPage* m_tools = nullptr;
    CKestaNetTestClient_tcpthrpt* m_client = nullptr;
};

TEST_F(TcpThrptScreen, AClientRunFillsTheStatusAndThroughputPages)
{
    m_tools->setCurTabById(112);
    m_tools->onTabChangeNotify(112, -1);
    settle();
    auto* tab = dynamic_cast<CKestaIpTools_TCPThrpt*>(m_tools->getChild(112));
    ASSERT_NE(nullptr, tab);
    auto* setup = static_cast<stIPC_TCPTHRPT_setup*>(m_client->getMeasSetupPtr());
    setup->set_use_client(1);
    setup->set_client_remhost("127.0.0.1");
    setup->set_client_testtime(2);
    CWnd* start = box() ? box()->getChild(30305) : nullptr;
    ASSERT_NE(nullptr, start);
    ASSERT_TRUE(tap(start));
    settle();
    auto* result = dynamic_cast<CKestaIpTools_ResultTCPThrpt*>(tab->getChild(202));
    ASSERT_NE(nullptr, result) << "the result tab in front";
    ASSERT_TRUE(until([&] { return m_client->isTestRunning() == 1; }));
    CWnd* status = result->getChild(101);
    ASSERT_NE(nullptr, dynamic_cast<CKestaTCPThrpt_Status*>(status));
    EXPECT_EQ("In Progress...", text(status, 101));
    ASSERT_TRUE(until([&] { return m_client->isResultValid() && !m_client->isTestRunning(); }));
    status = result->getChild(101);
    EXPECT_EQ("PASS", text(status, 101));
    EXPECT_EQ("Client", text(status, 102));
    EXPECT_EQ("127.0.0.1", text(status, 105));
    // id, column (0 bytes or one value, 1 bits), row, across the rest.
    expectCells(status, {{101, 0, 0, 1},
                         {102, 0, 1, 1},
                         {105, 0, 2, 1},
                         {106, 0, 3, 1},
                         {107, 0, 5, 0},
                         {108, 1, 5, 0},
                         {111, 0, 7, 0},
                         {112, 1, 7, 0},
                         {114, 1, 8, 0}});
    EXPECT_FALSE(text(status, 111).empty());

    result->onTabChangeNotify(202, 1);
    settle();
    CWnd* throughput = result->getChild(101);
    ASSERT_NE(nullptr, dynamic_cast<CKestaTCPThrpt_Throughput*>(throughput));
    EXPECT_EQ("1.000 - 2.000 sec", text(throughput, 102));
    expectCells(throughput, {{102, 0, 1, 1}, {103, 0, 2, 1}, {112, 0, 4, 0}, {113, 1, 4, 0}, {119, 1, 7, 0}});
}

}  // namespace
