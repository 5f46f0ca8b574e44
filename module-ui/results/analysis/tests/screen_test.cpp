// The two tabs on the frame-buffer program: a G.826 page with its title
// band, the UAS count on red, the EFS count on white and "Fail" in red ink;
// a tap through the program's control FIFO on the selector's right arrow
// that shows the far end's page; and the E1 CRC histogram whose bar stands
// in the bins of its counts and nowhere else.
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/perf/G826RxParams.h"
#include "engine/blocks/perf/G826RxResults.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/results/analysis/CHistogramTab.h"
#include "module-ui/results/analysis/CPerformanceResults.h"
#include "module-ui/results/analysis/PerformanceGrids.h"
#include "module-ui/results/analysis/tests/support/AnalysisTest.h"
#include "module-ui/widgets/CHistogramSheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using guitest::CShot;
using guitest::rgbOf;
using guitest::SRgb;
using namespace analysistest;

// Unlike the other tests' fixture, this one opens a screen session whose pixels can be read back
// and which takes taps. The tab under test belongs to m_sheet and stands in m_page, which stands
// in the frame.
class AnalysisScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_frame = fwtest::openFrame(m_dir.Path(), new CStoresFrame(&m_store));
        ASSERT_NE(m_frame, nullptr);
        m_page = std::make_unique<fwtest::CTestMain>("page");
        ASSERT_EQ(1, m_page->createWindow(0, 0, 800, 420, 41113, m_frame, WS_VISIBLE, 0));
    }
    void TearDown() override
    {
        // Innermost first: the tab, then the page window it is a child of, then the frame.
        // TearDown also runs when SetUp stopped at an ASSERT, hence the checks for a page or a
        // frame that was never made.
        m_sheet.reset();
        if (m_page)
            m_page->destroyWindow(0);
        m_page.reset();
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        m_frame = nullptr;
    }
    CShot Shot()
    {
        // The clock moves on before the pump, so that timers that fall due and the painting they
        // cause are done before the pixels are read.
        kit_test_advance_ticks(50);
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    static RECT OnScreen(CWnd* w)
    {
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        int left = rc.left, top = rc.top, right = rc.right, bottom = rc.bottom;
        // Both corners are converted in place, so the result is in screen pixels and can be used
        // on a CShot or for a tap.
        ClientToScreen(w->getHwnd(), &left, &top);
        ClientToScreen(w->getHwnd(), &right, &bottom);
        return RECT{left, top, right, bottom};
    }
    bool Tap(int x, int y)
    {
        return m_screen.input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
    }
    // Pixels of a rectangle in the colour.
    static int CountOf(const CShot& shot, const RECT& rc, SRgb colour)
    {
        // countOther gives the pixels that differ from the colour, so the rest of the area is the
        // match: a 10 by 4 rectangle with 37 others holds 3.
        return (rc.right - rc.left) * (rc.bottom - rc.top) - shot.countOther(rc, colour);
    }

    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    fwtest::CTestFrame* m_frame = nullptr;
    std::unique_ptr<fwtest::CTestMain> m_page;
    CManualTrigger m_trigger;
    CEventLog m_log;
    // Declared after the trigger and the log because it takes their addresses; members go in
    // reverse order, so the store goes before both.
    CEventStore m_store{5000, &m_trigger, &m_log};
    std::unique_ptr<CGuiTabSheet> m_sheet;
};

TEST_F(AnalysisScreen, AG826PageInItsColoursAndATapThatShowsTheFarEnd)
{
    CFlags flags{ppParamRxG826, ppParamRxG8262MCrc};
    flags.SetAll(true);
    CSlot<CUint32Result> uas(ppResultG826NUas, "G826:NR:UAS", false);
    CSlot<CUint32Result> efs(ppResultG826NEfs, "G826:NR:EFS", false);
    CSlot<CBoolResult> pass(ppResultG826Pass, "G826:PASS", false);
    // The values are chosen for their colours: UAS and EFS are both above zero, yet only UAS may
    // turn red, and a false pass prints "Fail".
    uas->Write(17, 0);
    efs->Write(40, 0);
    pass->Write(false, 0);
    auto* pages = new CPerformanceResults(kPort);
    m_sheet.reset(pages);
    ASSERT_EQ(1, pages->createWindow(0, 0, 600, 400, 203, m_page.get(), WS_VISIBLE, 0));
    // Pages 2 and 3 are offered, and the near end comes first.
    ASSERT_EQ(2, pages->getCurrentIndex());
    auto* grid = dynamic_cast<CPerformanceGrid*>(pages->getPage(2)->getTabSheet());
    ASSERT_NE(nullptr, grid);
    const CShot shot = Shot();

    const SRgb red = rgbOf(PIXEL_red), white = rgbOf(PIXEL_lightwhite);
    const RECT title = OnScreen(grid->getRow(0));
    // More dark blue than ten full pixel rows of the title's width, which lettering alone would
    // not reach.
    EXPECT_GT(CountOf(shot, title, rgbOf(PIXEL_darkblue)), (title.right - title.left) * 10) << "the title band";
    // Right of the 86-pixel label, inside the value box's frame.
    auto box = [](const RECT& row) { return RECT{row.left + 88, row.top + 2, row.right - 3, row.bottom - 3}; };
    const RECT uasBox = box(OnScreen(grid->getRow(5)));
    // This one area is the yardstick for all three value boxes below.
    const int uasArea = (uasBox.right - uasBox.left) * (uasBox.bottom - uasBox.top);
    // Red over more than half the box means a red ground; red digits on white would stay well
    // under that.
    EXPECT_GT(CountOf(shot, uasBox, red), uasArea / 2) << "UAS on red";
    const RECT efsBox = box(OnScreen(grid->getRow(6)));
    EXPECT_EQ(0, CountOf(shot, efsBox, red)) << "EFS never";
    EXPECT_GT(CountOf(shot, efsBox, white), uasArea / 2);
    const RECT passBox = box(OnScreen(grid->getRow(7)));
    // Bounded on both sides: more than 10 pixels shows that something is written in red, less than
    // half the area that the ground is not red.
    const int failInk = CountOf(shot, passBox, red);
    EXPECT_GT(failInk, 10) << "\"Fail\" in red";
    EXPECT_LT(failInk, uasArea / 2) << "as ink on white";

    CHorizSpinBox* selector = pages->getSelector();
    ASSERT_NE(nullptr, selector);
    const RECT spin = OnScreen(selector);
    // Eight pixels in from the selector's right edge at mid-height lies on its right arrow.
    ASSERT_TRUE(Tap(spin.right - 8, (spin.top + spin.bottom) / 2));
    kit_test_pump();
    EXPECT_EQ(3, pages->getCurrentIndex()) << "the far end's page";
    auto* far = dynamic_cast<CPerformanceGrid*>(pages->getPage(3)->getTabSheet());
    ASSERT_NE(nullptr, far);
    EXPECT_FALSE(far->isNearEnd());
    // The first shot holds the pixels from before the tap, so the far end needs a new one.
    const CShot after = Shot();
    const RECT farPass = box(OnScreen(far->getRow(7)));
    // Only one pass result was written, and the far end's page has to show it as well.
    EXPECT_GT(CountOf(after, farPass, red), 10) << "the one pass of both ends";
    // The title row has no red, so the red counted above is the pass row's own ink.
    EXPECT_EQ(0, CountOf(after, box(OnScreen(far->getRow(0))), red));
}

TEST_F(AnalysisScreen, TheE1CrcHistogramDrawsABarInTheBinsOfItsCounts)
{
    CFlags flags{ppParamRx2MCrc};
    flags.SetAll(true);
    // The trigger begins before anything is logged, and the start event at tick 0 comes ahead of
    // the counts, as bins are measured from the start.
    m_trigger.begin();
    ASSERT_TRUE(m_log.Add(new CEventStartStop(0, 0, true)));
    // Bin 0: 1000 CRC errors; bin 2: 10; an FAS count in bin 1 is not this page's.
    ASSERT_TRUE(m_log.Add(new CUint32Event(705, 50, 1000)));
    ASSERT_TRUE(m_log.Add(new CUint32Event(704, 18050, 100000)));
    ASSERT_TRUE(m_log.Add(new CUint32Event(705, 36050, 10)));
    // Moves the logged events into the store by hand, so they are all there before the tab is
    // built.
    m_store.updateData();
    auto* tab = new CHistogramTab(kPort);
    m_sheet.reset(tab);
    ASSERT_EQ(1, tab->createWindow(0, 0, 600, 400, 205, m_page.get(), WS_VISIBLE, 0));
    ASSERT_EQ(24, tab->getCurrentIndex());
    const CShot shot = Shot();

    const RECT sheet = OnScreen(tab->getSheet(24));
    const SRgb red = rgbOf(PIXEL_red);
    // Bars of 15 pixels from 60 pixels in, standing on the line 254 below the top.
    auto column = [&](int bin) {
        const int left = sheet.left + 60 + 15 * bin;
        return RECT{left, sheet.top + 21, left + 15, sheet.top + 255};
    };
    const int tall = CountOf(shot, column(0), red), shortBar = CountOf(shot, column(2), red);
    // 15 * 18 * 2 is 540 pixels, or 36 full rows of a bar; the short bar below has to pass 150, or
    // ten rows.
    EXPECT_GT(tall, 15 * 18 * 2) << "10^3 stands three decades high";
    EXPECT_GT(shortBar, 15 * 10);
    // On the decade scale 1000 and 10 stand at 3 to 1, so a bit over twice is asked for. A linear
    // scale would give 100 to 1 and leave the short bar too low for the check above.
    EXPECT_GT(tall, 2 * shortBar);
    // At 100000 this count is the largest of all, so drawing it would make the tallest bar.
    EXPECT_EQ(0, CountOf(shot, column(1), red)) << "the FAS count is not drawn";
    for (int bin = 3; bin < CHistogramSheet::BINS; ++bin)
        EXPECT_EQ(0, CountOf(shot, column(bin), red)) << bin;
    EXPECT_GT(shot.countOther(RECT{sheet.left, sheet.top, sheet.left + 100, sheet.top + 20}, rgbOf(PIXEL_lightwhite)),
              10)
        << "the title";
}

}  // namespace
