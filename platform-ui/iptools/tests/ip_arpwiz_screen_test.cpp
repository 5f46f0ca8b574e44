// The ARPWiz tab on a frame buffer of its own, on the page of port 1002: a
// Start tap brings the result sub-tab forward and the stand-in's host
// table fills it; the last page shows its answers, a "*" row of an address
// without a host and empty rows past the records, and the page box's text
// changes with the page picked while the headings stay.
#include "platform-ui/iptools/KestaIpTools_Arpwiz.h"
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "client/KestaNetTestClient_arpwiz.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <chrono>

using namespace iptoolstest;

namespace {

class ArpWizScreen : public IpToolsTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_withBar = 2;
        IpToolsTest::SetUp();
        m_net = addClient(kManPort, 1);
        ASSERT_NE(nullptr, m_net);
        connect(m_net, "192.168.0.101");
        const uint8_t mask[4] = {255, 255, 255, 0};
        m_net->getStoreOBJ_NetStat()->getPtr_IPv4()->set_ipmask(mask);
        m_frame->pages = [](int id, void*) -> CMainPage* {
            return id == 31101 ? new CKestaMiscIpToolsPage("ip tools", kManPort) : nullptr;
        };
        const int32_t word = kManPort;
        m_frame->gotoPage(31101, &word, sizeof word, 0, 0, 0);
        settle();
        m_tools = dynamic_cast<CKestaMiscIpToolsPage*>(m_frame->getMainPage(31101));
        ASSERT_NE(nullptr, m_tools);
        m_arp = dynamic_cast<CKestaNetTestClient_arpwiz*>(m_net->getClient_arpwiz());
        ASSERT_NE(nullptr, m_arp);
        m_arp->getProfileOBJ()->forceOBJValid(1);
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
    template <class F>
    bool until(F done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            m_frame->onReceiveIPC(20);
            pump();
        }
        settle();
        return true;
    }
    // Pixels of the rectangle that differ between two shots.
    static int differ(const guitest::CShot& a, const guitest::CShot& b, const RECT& rc)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += a.at(x, y) == b.at(x, y) ? 0 : 1;
        return n;
    }
    // Pixels of a child's rectangle other than its bottom right corner's.
    static int ink(const guitest::CShot& shot, CTabControl* tab, int id)
    {
        CWnd* w = tab ? tab->getChild(id) : nullptr;
        if (!w)
            return -1;
        const RECT rc = clientOnScreen(w);
        return shot.countOther(rc, shot.at(rc.right - 1, rc.bottom - 1));
    }
    CKestaNetClient* m_net = nullptr;
    CKestaMiscIpToolsPage* m_tools = nullptr;
    CKestaNetTestClient_arpwiz* m_arp = nullptr;
};

TEST_F(ArpWizScreen, TheLastPageShowsAnswersStarRowsAndEmptyRowsAndThePageBoxFollowsThePick)
{
    for (const char* line : {"arp host 11 1500 00:1A:2B:3C:4D:5E", "arp host 3 700 02:00:00:00:00:03", "arp second 10"})
        ASSERT_EQ(0u, send(line).rfind("ok", 0)) << line;
    auto* setup = static_cast<stIPC_ARPWIZ_setup*>(m_arp->getMeasSetupPtr());
    setup->set_subbegin(1);
    setup->set_subend(12);
    setup->set_timeout(1);
    m_tools->setCurTabById(111);
    m_tools->onTabChangeNotify(111, -1);
    settle();
    auto* arp = dynamic_cast<CKestaIpTools_Arpwiz*>(m_tools->getChild(111));
    ASSERT_NE(nullptr, arp);
    CWnd* start = box() ? box()->getChild(30305) : nullptr;
    ASSERT_NE(nullptr, start);
    ASSERT_TRUE(tap(start));
    settle();
    auto* result = dynamic_cast<CTabControl*>(arp->getChild(312));
    ASSERT_NE(nullptr, result) << "the result sub-tab in front";
    ASSERT_TRUE(until([&] { return arp->isAbleStopTest() == 0; }))
        << m_arp->getValidArpNum() << " records; " << m_frame->reports.size() << " reports";
    auto* pages = dynamic_cast<CHorizSpinBox*>(result->getChild(56));
    ASSERT_NE(nullptr, pages);
    int size = 0, index = 0;
    pages->getSize(&size);
    pages->getCurIndex(&index);
    EXPECT_EQ(3, size);
    EXPECT_EQ(2, index) << "Page 3 of 3";

    guitest::CShot last;
    ASSERT_TRUE(m_screen->dump(&last));
    // Row 1: 192.168.0.11 answered; row 2: 192.168.0.12 did not; rows 3 to
    // 5 hold nothing and look like each other.
    const int empty = ink(last, result, 1003);
    EXPECT_GT(ink(last, result, 1001), empty + 20) << "an address";
    EXPECT_GT(ink(last, result, 2001), empty + 10) << "a time";
    EXPECT_GT(ink(last, result, 3001), empty + 40) << "a MAC";
    EXPECT_GT(ink(last, result, 1002), empty + 20);
    EXPECT_EQ(ink(last, result, 2003), ink(last, result, 2002)) << "no time";
    const int star = ink(last, result, 3002) - ink(last, result, 3003);
    EXPECT_GT(star, 0) << "the star";
    EXPECT_LT(star, ink(last, result, 3001) - ink(last, result, 3003)) << "less ink than a MAC";
    for (int row = 3; row < 5; ++row)
        EXPECT_EQ(empty, ink(last, result, 1001 + row)) << row;
    EXPECT_GT(ink(last, result, 53), 20) << "ARP: Finished";

    // The left arrow steps back: the page box's text changes, the headings
    // and the status do not.
    const RECT b = clientOnScreen(pages);
    ASSERT_TRUE(tapAt(b.left + 4, (b.top + b.bottom) / 2));
    settle();
    EXPECT_EQ(1, m_net->getUISettings()->words[21]);
    EXPECT_EQ(1, m_net->getUISettings()->words[22]);
    guitest::CShot second;
    ASSERT_TRUE(m_screen->dump(&second));
    EXPECT_GT(differ(last, second, b), 20) << "Page 2 of 3";
    const RECT status = clientOnScreen(result->getChild(53));
    EXPECT_EQ(0, differ(last, second, status));
    const RECT whole = clientOnScreen(result);
    const int rowH = status.bottom - status.top;
    EXPECT_EQ(0, differ(last, second, RECT{whole.left, status.bottom, whole.right, status.bottom + rowH}))
        << "the headings";
    EXPECT_GT(differ(last, second, clientOnScreen(result->getChild(1003))), 20) << "a record where none was";
}

}  // namespace
