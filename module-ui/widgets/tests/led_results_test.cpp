// LED rows and the LED sheet: the lamp's state from current and history,
// the box states and colours, the panel's layout and what is redrawn.
#include "module-ui/widgets/CGuiLedResult.h"
#include "module-ui/widgets/CLedBoxes.h"
#include "module-ui/widgets/tests/support/ResultRender.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include "engine/measure/ResultManager.h"
#include "gui/framework/CVLEDControl.h"

#include <gtest/gtest.h>

using namespace widgetstest;

namespace {

// The results and parameters are shared by the widgets of a test, so one Write reaches all of them
// at their next update. The managers are declared first because the others take their addresses.
class LedResultsTest : public FrameFixture {
protected:
    CResultManager m_results;
    CParamManager m_manager{nullptr, nullptr};
    CBoolParameter m_on{&m_manager, "ON", nullptr, true};
    CBoolParameter m_off{&m_manager, "OFF", nullptr, false};
    CBoolResult m_cur{&m_results, "CUR", false};
    CBoolResult m_hist{&m_results, "HIST", false};
    CUint32Result m_secs{&m_results, "SECS", false};
};

// A set current gives 3 whatever the history says, and history alone gives 5, the blinking state.
// An invalid current gives 1 even with history set, and an invalid history counts as none. As an
// indicator only, the lamp ignores history and shows 2 or 1.
TEST_F(LedResultsTest, TheLampFollowsCurrentAndHistory)
{
    // Current (-1 invalid), history (-1 invalid), indicator only, state.
    struct SCase {
        int cur, hist;
        bool indicator;
        int state;
    } cases[] = {
        {-1, 1, false, 1}, {1, 0, false, 3}, {1, 1, false, 3}, {0, 1, false, 5},  {0, 0, false, 1},
        {0, -1, false, 1}, {1, 0, true, 2},  {0, 1, true, 1},  {-1, -1, true, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cur << " " << c.hist << " " << c.indicator);
        // Both results are set in each case, since they keep their values from the case before.
        // Write also makes an invalidated result valid again.
        if (c.cur < 0)
            m_cur.Invalidate(0);
        else
            m_cur.Write(c.cur != 0, 0);
        if (c.hist < 0)
            m_hist.Invalidate(0);
        else
            m_hist.Write(c.hist != 0, 0);
        CGuiLedResult led(nullptr, "LOS", &m_cur, &m_hist);
        led.setIndicatorOnly(c.indicator);
        led.updateResult();
        EXPECT_EQ(c.state, led.getLed()->getLEDState());
    }
    m_cur.Write(false, 0);
    // Null is allowed for the history.
    CGuiLedResult noHistory(nullptr, "LOS", &m_cur, nullptr);
    noHistory.updateResult();
    EXPECT_EQ(1, noHistory.getLed()->getLEDState()) << "no history: it never blinks";
}

// The condition decides about the window of the second lamp, not about the object: getSecondLed
// can be called either way, but without the condition its handle stays invalid.
TEST_F(LedResultsTest, TheLampsGetWindowsWithTheRowAndTheSecondOnlyWhileItsConditionHolds)
{
    CGuiDualLedResult both(nullptr, "A", &m_cur, &m_hist, &m_on, &m_cur, &m_hist);
    CGuiDualLedResult one(nullptr, "B", &m_cur, &m_hist, &m_off, &m_cur, &m_hist);
    ASSERT_EQ(1, both.createWindow(0, 0, 300, 27, 1, m_frame));
    ASSERT_EQ(1, one.createWindow(0, 30, 300, 27, 2, m_frame));
    EXPECT_EQ(RECT({5, 1, 24, 20}), windowPlace(both.getLed()));
    EXPECT_EQ(RECT({25, 1, 44, 20}), windowPlace(both.getSecondLed()));
    EXPECT_NE(HWND_INVALID, one.getLed()->getHwnd());
    EXPECT_EQ(HWND_INVALID, one.getSecondLed()->getHwnd());
    m_cur.Write(true, 0);
    both.updateResult();
    // Updating the row updates its second lamp as well as the first.
    EXPECT_EQ(3, both.getSecondLed()->getLEDState());
    both.destroyWindow(0);
    EXPECT_EQ(HWND_INVALID, both.getLed()->getHwnd());
    EXPECT_EQ(HWND_INVALID, both.getSecondLed()->getHwnd());
    one.destroyWindow(0);
}

// The states are tried in a fixed order: an active alarm (3) beats suppression (4), and
// suppression beats earlier seconds (2). The last case has three seconds counted and is still 4.
TEST_F(LedResultsTest, AlarmAndErrorBoxesTakeTheirStateAndColour)
{
    CUint32Result count{&m_results, "CNT", false};
    struct SCase {
        const char* what;
        int cur, suppressed, secs;
        int state;
        gal_pixel colour;
    } cases[] = {
        {"invalid", -1, 0, 0, 0, PIXEL_lightwhite},
        {"clear", 0, 0, 0, 1, PIXEL_green},
        {"earlier", 0, 0, 3, 2, PIXEL_yellow},
        {"now", 1, 0, 3, 3, PIXEL_red},
        {"now though suppressed", 1, 1, 0, 3, PIXEL_red},
        {"suppressed", 0, 1, 3, 4, PIXEL_lightgray},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.cur < 0)
            m_cur.Invalidate(0);
        else
            m_cur.Write(c.cur != 0, 0);
        m_cur.WriteSuppressed(c.suppressed != 0, 0);
        m_secs.Write(static_cast<uint32_t>(c.secs), 0);
        CLedAlarmBox box("AIS", &m_cur, &m_secs, nullptr);
        // No updateResult is needed before the first drawing, as the constructor already reads the
        // results; they must be written before the box is made.
        EXPECT_EQ(c.state, box.getState()) << "set at construction";
        ASSERT_EQ(1, box.createWindow(0, 0, 100, 20, 3, m_frame, WS_VISIBLE, 0));
        pump();
        // The point (3, 3) lies inside the outline, on the fill colour.
        EXPECT_EQ(c.colour, pixelOf(&box, 3, 3));
        EXPECT_EQ(PIXEL_black, pixelOf(&box, 0, 10)) << "outline";
        box.destroyWindow(0);
    }
    m_cur.WriteSuppressed(false, 0);

    struct SError {
        // An error box goes by its count alone: any count above 0 is 3, even when suppressed, and
        // suppression shows only at 0. None of these cases gives the "earlier" state 2.
        int count, suppressed, state;
    } errors[] = {{-1, 0, 0}, {0, 0, 1}, {5, 0, 3}, {5, 1, 3}, {0, 1, 4}};
    for (const SError& e : errors) {
        SCOPED_TRACE(e.count);
        if (e.count < 0)
            count.Invalidate(0);
        else
            count.Write(static_cast<uint32_t>(e.count), 0);
        count.WriteSuppressed(e.suppressed != 0, 0);
        CLedErrorBox box("B1", &count, nullptr);
        EXPECT_EQ(e.state, box.getCurrentState());
    }
}

using CCountingBox = CCountingPaints<CLedAlarmBox>;

// Boxes are 100 wide in a panel of 250, so two fit in a row and a third would end at 300. Rows are
// 20 high. The box C is invalid because its condition is m_off.
TEST_F(LedResultsTest, APanelWrapsItsValidBoxesAndRedrawsOnlyChangedOnes)
{
    m_cur.Write(false, 0);
    m_secs.Write(0, 0);
    CCountingBox b0("A", &m_cur, &m_secs, nullptr), b1("B", &m_cur, &m_secs, nullptr), b2("C", &m_cur, &m_secs, &m_off),
        b3("D", &m_cur, &m_secs, nullptr), b4("E", &m_cur, &m_secs, nullptr), b5("F", &m_cur, &m_secs, nullptr),
        b6("G", &m_cur, &m_secs, nullptr);
    CLedBox* boxes[] = {&b0, &b1, &b2, &b3, &b4, &b5, &b6};
    CLedArea area("FEAC", nullptr);
    area.SetBoxes(boxes, 7);
    // Set before the window is made, as createWindow places the boxes.
    area.setWidth(100);
    ASSERT_EQ(1, area.createWindow(0, 0, 250, 80, 9, m_frame, WS_VISIBLE, 0));
    pump();
    EXPECT_EQ(RECT({0, 0, 100, 20}), windowPlace(&b0));
    EXPECT_EQ(RECT({100, 0, 200, 20}), windowPlace(&b1));
    EXPECT_EQ(HWND_INVALID, b2.getHwnd());
    EXPECT_EQ(RECT({0, 20, 100, 40}), windowPlace(&b3)) << "the invalid box leaves no gap";
    EXPECT_EQ(RECT({100, 20, 200, 40}), windowPlace(&b4));
    EXPECT_EQ(RECT({0, 40, 100, 60}), windowPlace(&b5));
    EXPECT_EQ(RECT({100, 40, 200, 60}), windowPlace(&b6));
    // The id counts the boxes of the list, hidden ones included: D is the third one shown but
    // keeps index 3.
    EXPECT_EQ(1134 + 3, b3.getID());

    const int before = b0.paints;
    // A box is drawn again only if its state differs from the one it shows, so this pass must not
    // add a paint.
    area.updateResult();
    pump();
    EXPECT_EQ(before, b0.paints) << "unchanged: not drawn";
    // All boxes read m_cur, so this one write changes each of them; b0 stands for the rest.
    m_cur.Write(true, 0);
    area.updateResult();
    pump();
    EXPECT_GT(b0.paints, before);
    EXPECT_EQ(3, b0.getState());
    EXPECT_EQ(PIXEL_red, pixelOf(&b0, 3, 3));
    // Destroying the panel takes the windows of its boxes with it.
    area.destroyWindow(0);
    EXPECT_EQ(HWND_INVALID, b0.getHwnd());
}

}  // namespace
