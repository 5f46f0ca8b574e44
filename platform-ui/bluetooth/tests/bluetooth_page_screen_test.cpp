// The Bluetooth page on a frame buffer of its own: the Devices tab and the
// tool box's rows by regions of the screenshot, idle, scanning and paired.
#include "platform-ui/bluetooth/KestaBlueToothPage.h"
#include "platform-ui/bluetooth/KestaBthShell.h"
#include "platform-ui/bluetooth/tests/support/BthShellTest.h"

using namespace bthtest;

namespace {

class BthPageScreen : public BthShellTest {
protected:
    void SetUp() override
    {
        // Set before the base's SetUp, so that it already holds while that runs.
        m_onScreen = true;
        BthShellTest::SetUp();
    }
    // Pixels of the region other than its top-left one's colour.
    static int ink(const guitest::CShot& shot, const RECT& rc) { return shot.countOther(rc, shot.at(rc.left, rc.top)); }
    // Counts the pixels that changed between two screenshots; the right and bottom edges lie
    // outside the region.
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
        // The pump comes before the dump, so that the screenshot follows the work still waiting.
        pump();
        guitest::CShot s;
        EXPECT_TRUE(m_screen->dump(&s));
        return s;
    }
};

TEST_F(BthPageScreen, IdleScanningAndPaired)
{
    feed(20500, deviceStatus(1, 1, kPhone, "hci0", "Acme"));
    m_frame->pages = [](int id, void*) { return kestaBthAllocPage(id); };
    m_frame->gotoPage(CKestaBlueToothPage::PAGE_ID, nullptr, 0, 0, 0, 0);
    settle();
    auto* page = dynamic_cast<CKestaBlueToothPage*>(m_frame->getMainPage(CKestaBlueToothPage::PAGE_ID));
    ASSERT_NE(nullptr, page);
    CToolBox* box = m_frame->getToolBox();
    ASSERT_NE(nullptr, box);
    // One region a row: Scan/Stop, Services, Pair/Stop Pair, UnPair, Dial Up.
    std::vector<RECT> rows;
    for (int id : {30701, 30703, 30704, 30706, 30707}) {
        CWnd* b = box->getChild(id);
        ASSERT_NE(nullptr, b);
        // Each button is shown just to measure its rectangle. The maintain message after the loop
        // decides again which ones stay visible, so it has to come before the first screenshot.
        b->showWindow(SW_SHOW, 0);
        rows.push_back(clientOnScreen(b));
        ASSERT_GT(rows.back().right - rows.back().left, 0);
    }
    page->sendWndMessage(page, MSG_MAINTAIN, 0, 0);
    const guitest::CShot idle = shot();
    const RECT tab = clientOnScreen(page->getChild(101));
    EXPECT_GT(ink(idle, tab), 0) << "the Devices tab drawn";
    EXPECT_GT(ink(idle, rows[0]), 0) << "Scan";
    // Nothing has been scanned, chosen or paired yet, so the rows after the first must be one flat
    // colour.
    for (size_t r = 1; r < rows.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(0, ink(idle, rows[r]));
    }

    page->onCommand(30701, 0, nullptr);
    // The first argument marks the scan as running, which is what turns Scan into Stop.
    feed(20502, scanReport(1, 1, 0, 0xAA));
    page->sendWndMessage(page, MSG_MAINTAIN, 0, 0);
    const guitest::CShot scanning = shot();
    EXPECT_GT(ink(scanning, rows[0]), 0) << "Stop";
    // Ink alone would not tell the two captions apart, as both buttons share the row; the
    // difference from the idle screenshot does.
    EXPECT_GT(differ(idle, scanning, rows[0]), 0) << "Stop in Scan's place";
    EXPECT_EQ(0, ink(scanning, rows[3]));

    feed(20503, pairReport(0, 1, 1, kPhone, 0, 0, {}));
    // Moves to the Connection tab, id 103 at index 2, before the tool box is refreshed and its
    // UnPair row examined.
    page->onTabChangeNotify(103, 2);
    page->sendWndMessage(page, MSG_MAINTAIN, 0, 0);
    const guitest::CShot paired = shot();
    EXPECT_GT(ink(paired, rows[3]), 0) << "UnPair BT";
    EXPECT_EQ(0, ink(paired, rows[2])) << "no Pair BT once paired";
}

}  // namespace
