// Skyline: the places of columns and bars, the bars' states and colours, a
// tap's jump notice and what the sheet's refresh redraws.
#include "module-ui/widgets/CSkylineSheet.h"
#include "module-ui/widgets/tests/support/ResultRender.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include "engine/measure/ResultManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace widgetstest;

namespace {

// The results and parameters are shared by all bars of a test, so one write can move several bars
// at once. m_off holds false and serves as the condition that takes a column or a bar out.
class SkylineTest : public FrameFixture {
protected:
    CResultManager m_results;
    CParamManager m_manager{nullptr, nullptr};
    CBoolParameter m_off{&m_manager, "OFF", nullptr, false};
    CBoolResult m_cur{&m_results, "CUR", false};
    CUint32Result m_secs{&m_results, "SECS", false};
    CUint64Result m_count{&m_results, "CNT", false};
    CBoolResult m_lof{&m_results, "LOF", false};
};

TEST_F(SkylineTest, ValidColumnsAndBarsStandSideBySideWithoutGaps)
{
    // Column 1 and the third bar of each column get m_off as their condition, so three columns and
    // eight bars in each remain to be placed.
    m_cur.Write(false, 0);
    CSkylineCol* cols[4];
    CSkylineBox* bars[4][9];
    for (int c = 0; c < 4; ++c) {
        cols[c] = new CSkylineCol("SDH", c == 1 ? &m_off : nullptr);
        for (int b = 0; b < 9; ++b)
            bars[c][b] = new CSkylineAlarmBox("LOF", &m_cur, &m_secs, nullptr, 0, b == 2 ? &m_off : nullptr);
        cols[c]->SetBoxes(bars[c], 9);
    }
    CSkylineSheet sheet;
    sheet.SetCols(cols, 4);
    EXPECT_EQ(4, sheet.GetCols());
    ASSERT_EQ(1, sheet.createWindow(0, 0, 400, 300, 5, m_frame, WS_VISIBLE, 0));
    pump();
    // A column that is out gets no window and takes no width: the third column starts at 50, right
    // where the first one ends.
    EXPECT_EQ(RECT({0, 0, 50, 300}), windowPlace(cols[0]));
    EXPECT_EQ(HWND_INVALID, cols[1]->getHwnd());
    EXPECT_EQ(RECT({50, 0, 100, 300}), windowPlace(cols[2]));
    EXPECT_EQ(RECT({100, 0, 150, 300}), windowPlace(cols[3]));
    // Ids follow the index in the array and not the place on screen, so 1035 stays unused for the
    // column that is out. The bars do the same below: 1136 is missing.
    EXPECT_EQ(1034, cols[0]->getID());
    EXPECT_EQ(1036, cols[2]->getID());
    EXPECT_EQ(1037, cols[3]->getID());
    EXPECT_EQ(PIXEL_black, pixelOf(cols[0], 2, 2)) << "the header";

    // Bars of the first column: 8 of 9, from y 27, without a gap.
    int expectedIds[] = {1134, 1135, 1137, 1138, 1139, 1140, 1141, 1142};
    std::vector<int> ids;
    std::vector<int> tops;
    for (CWnd* child = cols[0]->getNextChild(nullptr); child; child = cols[0]->getNextChild(child)) {
        ids.push_back(child->getID());
        tops.push_back(windowPlace(child).top);
    }
    // Sorted because the order in which the children are listed is not under test. The eight tops
    // then run from 27 in steps of 27 up to 216.
    std::sort(ids.begin(), ids.end());
    std::sort(tops.begin(), tops.end());
    EXPECT_EQ(std::vector<int>(expectedIds, expectedIds + 8), ids);
    EXPECT_EQ((std::vector<int>{27, 54, 81, 108, 135, 162, 189, 216}), tops);
    // The window goes first, while the columns it shows still exist. The test made the columns
    // with new and deletes them itself.
    sheet.destroyWindow(0);
    for (CSkylineCol* c : cols)
        delete c;
    // The null shows that the column works on the caller's array and not on a copy, so the array
    // passed to SetBoxes must live as long as the column.
    EXPECT_EQ(nullptr, bars[0][0]) << "the column deleted its bars";
}

TEST_F(SkylineTest, ABarsStateFollowsItsAlarmAndItsHistory)
{
    // A cur of -1 stands for an invalid result. The cases also fix the precedence: an active alarm
    // wins over suppression, and suppression wins over counted seconds, as the last case with 4
    // seconds shows.
    struct SCase {
        const char* what;
        int cur, suppressed;
        uint32_t secs;
        int state;
        gal_pixel colour;
    } cases[] = {
        {"invalid", -1, 0, 0, 0, PIXEL_lightwhite},          {"clear", 0, 0, 0, 1, PIXEL_green},
        {"cleared, seconds left", 0, 0, 4, 2, PIXEL_yellow}, {"active", 1, 0, 4, 3, PIXEL_red},
        {"active though suppressed", 1, 1, 0, 3, PIXEL_red}, {"suppressed", 0, 1, 4, 4, PIXEL_lightgray},
    };
    CSkylineAlarmBox bar("LOS", &m_cur, &m_secs, nullptr, 0, nullptr);
    ASSERT_EQ(1, bar.createWindow(0, 0, 50, 27, 3, m_frame, WS_VISIBLE, 0));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.cur < 0)
            m_cur.Invalidate(0);
        else
            m_cur.Write(c.cur != 0, 0);
        // The results keep their values from case to case, so each round sets the suppression and
        // the seconds again.
        m_cur.WriteSuppressed(c.suppressed != 0, 0);
        m_secs.Write(c.secs, 0);
        bar.updateResult();
        pump();
        EXPECT_EQ(c.state, bar.getState());
        EXPECT_EQ(c.colour, pixelOf(&bar, 3, 3));
    }
    bar.destroyWindow(0);

    // The last case left the alarm suppressed, which would hide the history that the error bar is
    // to show.
    m_cur.WriteSuppressed(false, 0);
    m_cur.Write(false, 0);
    m_count.Write(2, 0);
    CSkylineErrorBox errors("B1", &m_cur, &m_count, nullptr, 0, nullptr);
    EXPECT_EQ(2, errors.getState()) << "set at construction";
}

TEST_F(SkylineTest, ATapAsksTheNotifyWindowForTheLayersPage)
{
    CSkylineAlarmBox bar("LOS", &m_cur, &m_secs, m_frame, 4, nullptr);
    CSkylineAlarmBox quiet("LOF", &m_cur, &m_secs, nullptr, 5, nullptr);
    // Drops whatever commands came earlier, so that the list below holds only those of the two
    // taps.
    taken();
    bar.onLeftButtonDown(0, 3, 3);
    quiet.onLeftButtonDown(0, 3, 3);
    pump();
    // The 4 is the number given to the first bar. The second bar has no window to notify, and its
    // 5 must not appear.
    EXPECT_EQ((std::vector<SCommand>{{4, 0x2003}}), taken());
}

using CCountingBar = CCountingPaints<CSkylineAlarmBox>;

TEST_F(SkylineTest, TheSheetsTimerRedrawsOnlyBarsWhoseStateChanged)
{
    m_cur.Write(false, 0);
    m_secs.Write(0, 0);
    auto* a = new CCountingBar("LOS", &m_cur, &m_secs, nullptr, 0, nullptr);
    auto* b = new CCountingBar("LOF", &m_lof, &m_secs, nullptr, 0, nullptr);
    // Bar b was built before this write, so its first refresh may still change its state.
    m_lof.Write(false, 0);
    CSkylineBox* bars[] = {a, b};
    auto* col = new CSkylineCol("SDH", nullptr);
    col->SetBoxes(bars, 2);
    CSkylineCol* cols[] = {col};
    CSkylineSheet sheet;
    sheet.SetCols(cols, 1);
    // Set before the window exists, so that the sheet's timer runs on the manual clock from its
    // start.
    kit_test_set_manual_clock(TRUE);
    ASSERT_EQ(1, sheet.createWindow(0, 0, 400, 300, 5, m_frame, WS_VISIBLE, 0));
    pump();
    kit_test_advance_ticks(50);
    pump();
    // Counted after one full refresh, when both bars have settled; the paints of opening would
    // otherwise blur the comparison.
    const int aBefore = a->paints, bBefore = b->paints;
    m_cur.Write(true, 0);
    kit_test_advance_ticks(50);
    pump();
    EXPECT_GT(a->paints, aBefore);
    // Both bars share m_secs, but only a's alarm changed, so b must not be painted again.
    EXPECT_EQ(bBefore, b->paints);
    EXPECT_EQ(PIXEL_red, pixelOf(a, 3, 3));
    // Cleared with seconds counted: yellow, and it stays so.
    m_cur.Write(false, 0);
    m_secs.Write(3, 0);
    kit_test_advance_ticks(50);
    pump();
    EXPECT_EQ(PIXEL_yellow, pixelOf(a, 3, 3));
    // The clock mode belongs to the kit and not to this fixture, so it has to be switched back for
    // the tests that follow.
    kit_test_set_manual_clock(FALSE);
    sheet.destroyWindow(0);
    delete col;
}

}  // namespace
