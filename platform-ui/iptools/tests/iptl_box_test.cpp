// The IP tools tool box: its layout from the UI scheme, which buttons the
// current tab (or the port's client without a tab) shows, a refresh of one
// button, the caption question, and a button that cannot be made.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "client/KestaClient.h"
#include "gui/scheme/UIScheme.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <algorithm>

using namespace iptoolstest;

namespace {

class ToolBox : public IpToolsTest {
protected:
    // Three answers: 1 or 0 for a button that exists, -1 for one that was never made or when there
    // is no tool box.
    int visible(int id)
    {
        CWnd* w = box() ? box()->getChild(id) : nullptr;
        return w ? w->isWindowVisible(0) : -1;
    }
    // Counts entries of the probe log equal to the whole text, so "voip create 134" does not match
    // an entry with another offset.
    int count(const std::string& what) { return static_cast<int>(std::count(seen().begin(), seen().end(), what)); }
};

TEST_F(ToolBox, ButtonsAreCentredInRowsBelowAFreePitch)
{
    // The numbers below are worked out from these three values. If the scheme changes, the test
    // stops here instead of failing on each button.
    ASSERT_EQ(120, g_stUIScheme.toolBoxButtonWidth);
    ASSERT_EQ(40, g_stUIScheme.toolBoxButtonHeight);
    ASSERT_EQ(44, g_stUIScheme.toolBoxRowPitch);
    addClient(1002, 1);
    ASSERT_NE(nullptr, open(1002));
    CKestaIptlBox* b = box();
    ASSERT_NE(nullptr, b);
    RECT area{};
    b->getToolsRect(&area);
    EXPECT_EQ(area.top + 46, b->getCommChildTop());
    // Rows at area top + 46, 90 and 134: (44 - 40) / 2 + 44, then a pitch each.
    const struct {
        // Buttons that replace each other share a row: Connect and Disconnect in row 1, Start and
        // Stop in row 2.
        int id, row;
    } cases[] = {{30302, 1}, {30303, 1}, {30305, 2}, {30306, 2}, {30307, 3}, {30308, 3}, {30309, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CWnd* w = b->getChild(c.id);
        ASSERT_NE(nullptr, w);
        RECT r{};  // in the box's client area
        w->getWindowRect(&r);
        EXPECT_EQ(120, r.right - r.left);
        EXPECT_EQ(40, r.bottom - r.top);
        EXPECT_EQ((area.right - area.left - 120) / 2, r.left - area.left);
        // The 2 is half of what the pitch leaves over the button, (44 - 40) / 2. Row 3 thus starts
        // at 2 + 132 = 134 below the area's top.
        EXPECT_EQ(area.top + 2 + 44 * c.row, r.top);
    }
    EXPECT_EQ(nullptr, b->getChild(30304));
    // The voip part is given the third row's offset, two pitches below the first: 46 + 88 = 134.
    EXPECT_EQ(1, count("voip create " + std::to_string(area.top + 46 + 2 * 44)));
}

TEST_F(ToolBox, WithoutATabADisconnectedPortShowsConnectOnly)
{
    addClient(1002, 1);
    ASSERT_NE(nullptr, open(1002, [](CProbePage& p) { p.noSetup = 1; }));
    ASSERT_EQ(nullptr, m_page->getTestTab());
    EXPECT_EQ(std::vector<int>{30302}, visibleButtons());
    connect(g_pKestaClient->getNetClientOBJ(1002), "192.168.0.101");
    // A new connection does not repaint the box by itself; -1 asks for a refresh of all the
    // buttons.
    box()->resetContent(-1);
    EXPECT_EQ(std::vector<int>{30303}, visibleButtons());
}

TEST_F(ToolBox, WithoutATabOrClientNothingShows)
{
    ASSERT_NE(nullptr, open(1006, [](CProbePage& p) { p.noSetup = 1; }));
    EXPECT_EQ(std::vector<int>{}, visibleButtons());
}

TEST_F(ToolBox, ARunningTabShowsStopUntilItsLastReport)
{
    CKestaNetClient* net = addClient(1002, 1);
    connect(net, "192.168.0.101");
    CProbeTab* probe = nullptr;
    // The callback runs when the page makes tab 109 and hands the tab out, so probe is still null
    // until the tab change below.
    ASSERT_NE(nullptr, open(1002, [&](CProbePage& p) { p.probes[109] = [&](CProbeTab& t) { probe = &t; }; }));
    ASSERT_EQ(0, m_page->onTabChangeNotify(109, 3));
    ASSERT_NE(nullptr, probe);
    EXPECT_EQ((std::vector<int>{30303, 30305}), visibleButtons());
    m_page->onCommand(30305, 0, nullptr);
    probe->resetToolBox(-1);
    EXPECT_EQ((std::vector<int>{30303, 30306}), visibleButtons());
    // The test ends with its last report; the tab asks for a refresh.
    probe->running = 0;
    probe->resetToolBox(-1);
    EXPECT_EQ((std::vector<int>{30303, 30305}), visibleButtons());
}

TEST_F(ToolBox, ARefreshOfOneButtonChangesThatButtonAlone)
{
    CKestaNetClient* net = addClient(1002, 1);
    connect(net, "192.168.0.101");
    CProbeTab* probe = nullptr;
    ASSERT_NE(nullptr, open(1002, [&](CProbePage& p) { p.probes[109] = [&](CProbeTab& t) { probe = &t; }; }));
    ASSERT_EQ(0, m_page->onTabChangeNotify(109, 3));
    ASSERT_EQ((std::vector<int>{30303, 30305}), visibleButtons());
    probe->running = 1;  // Start hidden, Stop shown if asked
    // Leaves the box out of date on purpose: the tab runs and the connection is gone, but nothing
    // has been refreshed. Hiding Start alone then proves that the other buttons were not looked
    // at.
    g_pKestaClient->getNetClientOBJ(1002)->getStoreOBJ_NetStat()->getPtr_IPv4()->set_allstep(0);
    // Opening the page and changing the tab wrote to the log as well; cleared here, it holds just
    // what the single refresh does.
    seen().clear();
    EXPECT_EQ(0, box()->resetContent(30305));
    EXPECT_EQ(std::vector<int>{30303}, visibleButtons()) << "Stop and Connect not asked";
    EXPECT_EQ(std::vector<std::string>{"voip reset 30305"}, seen());
}

TEST_F(ToolBox, TheCaptionQuestionNamesConnectAndDisconnectOnly)
{
    addClient(1002, 1);
    ASSERT_NE(nullptr, open(1002));
    const struct {
        int id;
        const char* caption;
    } cases[] = {
        {30302, "Connect"}, {30303, "Disconnect"}, {30304, "untouched"}, {30305, "untouched"}, {0, "untouched"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        char caption[CKestaIptlBox::CAPTION_SIZE] = "untouched";
        // The answer is 1 even for ids without a caption of their own, so the buffer is what tells
        // them apart: it keeps its "untouched" text for those.
        EXPECT_EQ(1, box()->isWithChildCtrl(c.id, caption, sizeof caption));
        EXPECT_STREQ(c.caption, caption);
    }
    char caption[CKestaIptlBox::CAPTION_SIZE] = "";
    box()->getChildCaption(30302, caption, sizeof caption);
    EXPECT_STREQ("Connect", caption);
}

TEST_F(ToolBox, AStartButtonThatCannotBeMadeStopsTheRest)
{
    addClient(1002, 1);
    ASSERT_NE(nullptr, open(1002, [](CProbePage& p) { p.boxFailId = 30305; }));
    // Compares the log up to the first full refresh, which is the creation phase. The failing
    // 30305 is still logged as tried, and nothing is tried after it.
    EXPECT_EQ((std::vector<std::string>{"button 30302", "button 30303", "button 30305"}),
              std::vector<std::string>(seen().begin(), std::find(seen().begin(), seen().end(), "voip reset -1")));
    // The offset 134 is the third row for an area whose top is 0.
    EXPECT_EQ(0, count("voip create 134"));
    for (int id : {30305, 30306, 30307, 30308, 30309}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(nullptr, box()->getChild(id));
    }
    EXPECT_NE(nullptr, box()->getChild(30302));
    EXPECT_NE(nullptr, box()->getChild(30303));
    // Calling it again reports the failure, since the box still refuses to make 30305.
    EXPECT_EQ(-1, box()->createTools());
}

TEST_F(ToolBox, AConnectButtonThatCannotBeMadeIsNoFailure)
{
    addClient(1002, 1);
    ASSERT_NE(nullptr, open(1002, [](CProbePage& p) { p.boxFailId = 30302; }));
    EXPECT_EQ(nullptr, box()->getChild(30302));
    for (int id : {30303, 30305, 30306, 30307, 30308, 30309}) {
        SCOPED_TRACE(id);
        EXPECT_NE(nullptr, box()->getChild(id));
    }
    // Reaching the voip part shows that creation ran to its end: a missing Connect button is
    // passed over, unlike a missing Start button.
    EXPECT_EQ(1, count("voip create 134"));
}

}  // namespace
