// The IPTV page on a frame buffer of its own: the tab row and the tool
// box's four rows by regions of the screenshot, in the probe, editor,
// probe-running and analysis states; Start is tapped on the screen.
#include "gui/framework/CToolBox.h"
#include "platform-ui/iptv/tests/support/IptvTest.h"

using namespace iptvtest;

namespace {

class IptvScreen : public IptvTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        IptvTest::SetUp();
    }
    void TearDown() override { IptvTest::TearDown(); }
    // Pixels of the region other than its top-left one's colour.
    static int ink(const guitest::CShot& shot, const RECT& rc) { return shot.countOther(rc, shot.at(rc.left, rc.top)); }
    static int differ(const guitest::CShot& a, const guitest::CShot& b, const RECT& rc)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += a.at(x, y) == b.at(x, y) ? 0 : 1;
        return n;
    }
    guitest::CShot shot()
    {
        settle();
        pump();
        guitest::CShot s;
        EXPECT_TRUE(m_screen->dump(&s));
        return s;
    }
    // Which of the four rows hold ink, as "1234" with "-" for an empty one.
    std::string inked(const guitest::CShot& s)
    {
        std::string out;
        for (size_t r = 0; r < m_rows.size(); ++r)
            out += ink(s, m_rows[r]) > 0 ? static_cast<char>('1' + r) : '-';
        return out;
    }
    std::vector<RECT> m_rows;
};

TEST_F(IptvScreen, TheToolBoxRowsAndTheTabRowInFourStates)
{
    CKestaIPTVTestPage* page = openPage();
    ASSERT_NE(nullptr, page);
    setChannel(page, "239.1.2.3", "5000");
    showSub(page, true);
    CToolBox* box = m_frame->getToolBox();
    ASSERT_NE(nullptr, box);
    // One region a row, taken from the row's first button shown for it.
    for (int id : {30331, 30351, 30353, 30355}) {
        CWnd* b = box->getChild(id);
        ASSERT_NE(nullptr, b);
        m_rows.push_back(clientOnScreen(b));
        ASSERT_GT(m_rows.back().right - m_rows.back().left, 0);
    }
    const RECT tabArea = clientOnScreen(page->getChild(101));
    // The page's window above its client area.
    RECT window{};
    page->getWindowRect(&window);
    int x = 0, y = 0;
    if (CWnd* parent = page->getParent())
        ClientToScreen(parent->getHwnd(), &x, &y);
    const RECT tabRow{tabArea.left, window.top + y, tabArea.right, tabArea.top};
    ASSERT_GT(tabRow.bottom - tabRow.top, 0) << "the tab row lies above the tab";

    const guitest::CShot probe = shot();
    EXPECT_EQ("1234", inked(probe)) << "Start, Start Probe, Save Table, Delete Table";
    EXPECT_GT(ink(probe, tabRow), 0) << "the tab row drawn";

    showSub(page, false);
    const guitest::CShot editor = shot();
    EXPECT_EQ("1--4", inked(editor)) << "Start, Load Table";
    EXPECT_GT(differ(probe, editor, m_rows[3]), 0) << "Load Table in Delete Table's place";
    EXPECT_EQ(0, differ(probe, editor, m_rows[0]));

    showSub(page, true);
    page->onCommand(30351, 0, nullptr);
    const guitest::CShot probing = shot();
    EXPECT_EQ("-234", inked(probing)) << "Stop Probe, Save Table, Delete Table";
    EXPECT_GT(differ(probe, probing, m_rows[1]), 0) << "Stop Probe in Start Probe's place";
    page->onCommand(30352, 0, nullptr);

    // Start tapped on the screen: the Analysis tab and the analyser.
    const RECT start = m_rows[0];
    ASSERT_TRUE(m_screen->input("tap " + std::to_string((start.left + start.right) / 2) + " " +
                                    std::to_string((start.top + start.bottom) / 2),
                                MSG_LBUTTONUP));
    const guitest::CShot analysis = shot();
    EXPECT_EQ(102, page->getTestTabID());
    EXPECT_EQ(1, page->m_bAnalysRunning);
    EXPECT_EQ("1---", inked(analysis)) << "Stop only";
    EXPECT_GT(differ(probe, analysis, m_rows[0]), 0) << "Stop in Start's place";
    EXPECT_GT(differ(probe, analysis, tabRow), 0) << "Analysis selected in the tab row";
    page->onCommand(30332, 0, nullptr);
}

}  // namespace
