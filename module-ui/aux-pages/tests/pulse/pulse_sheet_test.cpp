// The pulse-mask page over engine objects of the test's own: the template
// curves and the trace by pixels, the sample array rules, the switch between
// the pulses, Start and Stop, the running flag's repaint, the one-second
// refresh, the value formats and verdict names, the navigation texts and the
// page's ownership of its widgets.
#include "module-ui/aux-pages/CPulseSheet.h"
#include "module-ui/aux-pages/tests/pulse/support/PulseBoard.h"

#include "engine/measure/PulseMaskEval.h"
#include "gui/framework/CDC.h"
#include "gui/framework/UiCodes.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "kit/testing.h"
#include "module-ui/widgets/CGuiObjectRow.h"
#include "module-ui/widgets/CGuiResult.h"
#include "module-ui/widgets/PulseTemplates.h"
#include "store/strtable/QuorStrTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pulsetest;

// Each test opens its own page as a local object, which is destroyed when the test body ends and
// therefore before TearDown closes the frame and releases the board.
class PulseSheet : public fwtest::FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        m_frame = fwtest::openFrame(m_dir.Path(), new fwtest::CTestFrame);
        ASSERT_NE(m_frame, nullptr);
        // The board has to exist before a page is opened, as the page works on the board's
        // objects.
        m_board = std::make_unique<CPulseBoard>();
        kit_test_set_manual_clock(TRUE);
    }
    void TearDown() override
    {
        kit_test_set_manual_clock(FALSE);
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        // Released after the frame, so that no window is left that could still read its objects.
        m_board.reset();
        FrameworkTest::TearDown();
    }
    std::unique_ptr<CPulseSheet> Open(int type, int port = 0)
    {
        auto page = std::make_unique<CPulseSheet>(port, type);
        // The function returns a value, so it can't use the ASSERT macros; a failed creation is
        // reported and the test goes on.
        EXPECT_EQ(1, page->createWindow(0, 0, kWidth, kHeight, 41301, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
        return page;
    }
    static void Ticks(unsigned int ticks)
    {
        // Advancing the clock makes timers due, and the pump then delivers them. A hundred ticks
        // are one second.
        kit_test_advance_ticks(ticks);
        kit_test_pump();
    }
    static gal_pixel Pixel(CPulseSheet& page, SPixel p)
    {
        CDC dc(&page, 0);
        return GetPixel(dc.getClientDC(), p.x, p.y);
    }
    // The paints of each window during a step.
    static std::vector<HWND> PaintsDuring(const std::function<void()>& step)
    {
        // Paints left over from earlier steps are worked off before the trace starts, so they
        // don't count. The second pump, inside the trace, delivers the paints that the step has
        // caused.
        kit_test_pump();
        kit_test_trace_start();
        step();
        kit_test_pump();
        std::vector<HWND> paints;
        KIT_TRACE_ENTRY entry;
        // The entries are read by index until none is left, while the trace is still open.
        for (int i = 0; kit_test_trace_get(i, &entry); ++i)
            if (entry.message == MSG_PAINT)
                paints.push_back(entry.hwnd);
        kit_test_trace_stop();
        return paints;
    }
    static int Count(const std::vector<HWND>& paints, HWND hwnd)
    {
        int n = 0;
        for (HWND h : paints)
            n += h == hwnd;
        return n;
    }
    // The value text of a widget of the shown grid: row, and 0 left or 1 right.
    static std::string Text(CPulseSheet& page, bool positive, int row, int side)
    {
        CGuiObject* slot = page.getRow(positive, row);
        // Rows 0 to 2 hold a left and a right widget as children; row 3 is the verdict widget
        // itself, so side has no effect there.
        CWnd* w = row == 3 ? static_cast<CWnd*>(slot) : slot->getChild(CGuiObjectRow::FIRST_CHILD_ID + side);
        auto* result = dynamic_cast<CGuiResult*>(w);
        return result ? result->getText() : "<none>";
    }
    static std::vector<int> Visible(CWnd* parent, const std::vector<int>& ids)
    {
        // Keeps the order of ids, so callers can compare whole lists. An id without a child is
        // left out just like a hidden one.
        std::vector<int> out;
        for (int id : ids)
            if (CWnd* w = parent->getChild(id))
                if (w->isWindowVisible(0))
                    out.push_back(id);
        return out;
    }

    qvfb::test::CTempDir m_dir;
    fwtest::CTestFrame* m_frame = nullptr;
    std::unique_ptr<CPulseBoard> m_board;
};

TEST_F(PulseSheet, TheTemplateCurvesLieWhereTheirTablesPutThem)
{
    // Vertical edges of the curves (the middle of each edge) and flat
    // stretches (the middle of each), in the table's own numbers.
    const struct {
        // The window, scale and offset belong to the graph of the type; the two points are the
        // ends of one straight piece of a curve.
        const char* what;
        int type;
        float window, vScale, offset;
        float t0, y0, t1, y1;
    } cases[] = {
        {"E1 upper rising edge at 110 ns", 0, 488, 150, 37.5f, 110, 0.5f, 110, 1.2f},
        {"E1 upper falling edge at 378 ns", 0, 488, 150, 37.5f, 378, 1.2f, 378, 0.5f},
        {"E1 lower rising edge at 135 ns", 0, 488, 150, 37.5f, 135, -0.2f, 135, 0.5f},
        {"E1 lower falling edge at 353 ns", 0, 488, 150, 37.5f, 353, 0.5f, 353, -0.2f},
        {"E3 upper rising edge at 6.55 ns", 1, 29.1f, 150, 37.5f, 6.55f, 0.5f, 6.55f, 1.2f},
        {"DS1 upper flat start", 3, 1250, 120, 67.5f, 0, 0.05f, 246.11f, 0.05f},
        {"DS1 upper rising edge", 3, 1250, 120, 67.5f, 323.83f, 0.8f, 323.83f, 1.15f},
        {"DS1 lower undershoot floor", 3, 1250, 120, 67.5f, 647.67f, -0.45f, 796.63f, -0.45f},
        {"DS1 lower falling edge", 3, 1250, 120, 67.5f, 647.67f, 0.5f, 647.67f, -0.45f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto page = Open(c.type);
        const SPixel a = At(c.t0, c.y0, c.window, c.vScale, c.offset);
        const SPixel b = At(c.t1, c.y1, c.window, c.vScale, c.offset);
        // The midpoint must be black. The second probe steps 3 pixels to the right of a vertical
        // piece, where both ends share a column, and 3 pixels down from a flat one, where they
        // share a row.
        EXPECT_EQ(PIXEL_black, Pixel(*page, {(a.x + b.x) / 2, (a.y + b.y) / 2}));
        // Beside the curve the graph is white.
        EXPECT_EQ(PIXEL_lightwhite,
                  Pixel(*page, {(a.x + b.x) / 2 + (a.x == b.x ? 3 : 0), (a.y + b.y) / 2 + (a.y == b.y ? 3 : 0)}));
        // The window is closed before the next case opens its own at the same place.
        page->destroyWindow(0);
    }
}

TEST_F(PulseSheet, TheDs3CurvesFollowTheIsolatedPulseFormula)
{
    auto page = Open(2);
    const SPulseTemplate* t = page->getTemplate();
    ASSERT_NE(nullptr, t);
    ASSERT_EQ(153, *t->upperPoints);
    ASSERT_EQ(206, *t->lowerPoints);
    const double pi = std::acos(-1.0);
    // T is the time in unit intervals of 22.35 ns with the middle of the window at 0. At 11.175 ns
    // T is 0 and the upper curve peaks at 0.03 + 0.5 * 2 = 1.03. Beyond T = 0.36 it decays
    // exponentially, down to about 0.39 at the window's end.
    auto upper = [&](double x) {
        const double T = x / 22.35 - 0.5;
        return T <= 0.36 ? 0.03 + 0.5 * (1 + std::sin(pi / 2 * (1 + T / 0.34)))
                         : 0.08 + 0.407 * std::exp(-1.84 * (T - 0.36));
    };
    // The lower curve peaks at 0.97 for T = 0. At T = 0.36 and -0.36 the sine is -1, so the pulse
    // joins the floor of -0.03 without a step.
    auto lower = [&](double x) {
        const double T = x / 22.35 - 0.5;
        return T < -0.36 || T > 0.36 ? -0.03 : -0.03 + 0.5 * (1 + std::sin(pi / 2 * (1 + T / 0.18)));
    };
    // Checks the tabulated points themselves, each at its own time, so the spacing of the table
    // doesn't matter.
    for (int32_t i = 0; i < *t->upperPoints; ++i)
        EXPECT_NEAR(upper(t->upper[i].fTime), t->upper[i].fLevel, 0.0061) << "upper point " << i;
    for (int32_t i = 0; i < *t->lowerPoints; ++i)
        EXPECT_NEAR(lower(t->lower[i].fTime), t->lower[i].fLevel, 0.0061) << "lower point " << i;
    // The upper curve has to reach the right end of the window.
    EXPECT_FLOAT_EQ(22.35f, t->upper[*t->upperPoints - 1].fTime);
}

TEST_F(PulseSheet, SamplesSpreadOverTheWidthTheLastOneStepShortOfTheEdge)
{
    // 360 E1 samples all at half the nominal peak: one blue line.
    m_board->Samples(0, 0, true, std::vector<float>(360, 0.5f));
    auto page = Open(0);
    // 244 - 37.5 - 75 = 131.5, cut to row 131.
    const int row = int(std::trunc(244 - 37.5 - 0.5 * 150));
    // The width is divided by the number of samples, not by the gaps between them, so the last of
    // 360 samples lies 359 steps from the start and the trace ends before the edge.
    const float step = float(kWidth - 2) / 360.0f;
    const int last = int(std::trunc(1 + double(359 * step)));
    EXPECT_EQ(PIXEL_blue, Pixel(*page, {1, row}));
    EXPECT_EQ(PIXEL_blue, Pixel(*page, {300, row}));
    EXPECT_EQ(PIXEL_blue, Pixel(*page, {last, row}));
    EXPECT_EQ(kWidth - 3, last) << "one step short of the right edge";
    // The column after the last sample proves that the line isn't drawn on to the edge.
    EXPECT_NE(PIXEL_blue, Pixel(*page, {last + 1, row}));
}

TEST_F(PulseSheet, FewerThanTwoValidSamplesDrawNoTrace)
{
    const int row = int(std::trunc(244 - 37.5 - 0.5 * 150));
    const struct {
        const char* what;
        size_t count;
        // The invalid case has plenty of samples, so only its validity can keep the trace away;
        // the other two are valid and too short for a line.
        bool valid;
    } cases[] = {
        {"a valid empty array", 0, true},
        {"a valid array of one sample", 1, true},
        {"an invalid array", 360, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_board->Samples(0, 0, true, std::vector<float>(c.count, 0.5f), c.valid);
        auto page = Open(0);
        // Probes the row where samples of 0.5 would lie, both at the left edge, where a single
        // point would land, and further along.
        for (int x : {1, 2, 300, 590})
            EXPECT_NE(PIXEL_blue, Pixel(*page, {x, row})) << x;
        // At 110 ns the upper E1 edge runs from 0.5 to 1.2, so level 0.8 is on it. The black pixel
        // shows that the graph was painted and the missing trace isn't just a blank page.
        EXPECT_EQ(PIXEL_black, Pixel(*page, {At(110, 0.8f, 488, 150, 37.5f).x, At(110, 0.8f, 488, 150, 37.5f).y}))
            << "the template stands alone";
        page->destroyWindow(0);
    }
}

TEST_F(PulseSheet, TheSwitchShowsTheOtherPulseItsGridAndCaption)
{
    // The levels 0.9 and 0.1 give 71.5 and 191.5, cut to rows 71 and 191, far enough apart for one
    // pixel each to tell which pulse is drawn.
    const int high = int(std::trunc(244 - 37.5 - 0.9 * 150)), low = int(std::trunc(244 - 37.5 - 0.1 * 150));
    m_board->Samples(0, 0, true, std::vector<float>(360, 0.9f));
    m_board->Samples(0, 0, false, std::vector<float>(360, 0.1f));
    auto page = Open(0);
    const std::vector<int> grids = {CPulseSheet::ID_POSITIVE_GRID, CPulseSheet::ID_NEGATIVE_GRID};
    char caption[32] = {};
    auto step = [&](bool positive, const char* title, const char* button) {
        SCOPED_TRACE(title);
        EXPECT_EQ(positive, page->isPositive());
        // The list must hold exactly one grid, so showing both fails as well.
        EXPECT_EQ(Visible(page.get(), grids),
                  std::vector<int>{positive ? CPulseSheet::ID_POSITIVE_GRID : CPulseSheet::ID_NEGATIVE_GRID});
        page->getChildCaption(CPulseSheet::ID_SWITCH, caption, sizeof caption);
        // The button names the pulse it leads to, not the one on show.
        EXPECT_STREQ(button, caption);
        EXPECT_EQ(positive ? PIXEL_blue : PIXEL_lightwhite, Pixel(*page, {200, high}));
        EXPECT_EQ(positive ? PIXEL_lightwhite : PIXEL_blue, Pixel(*page, {200, low}));
    };
    step(true, "Positive Pulse", "- Result");
    page->onCommand(CPulseSheet::ID_SWITCH, 0, nullptr);
    kit_test_pump();
    step(false, "Negative Pulse", "+ Result");
    // A second press has to bring back the first state in full.
    page->onCommand(CPulseSheet::ID_SWITCH, 0, nullptr);
    kit_test_pump();
    step(true, "Positive Pulse", "- Result");
}

TEST_F(PulseSheet, StartAndStopFireTheirEventsAndTheFlagSwapsTheButtons)
{
    // Opened for port 1, so an event or flag taken from port 0 would show up below.
    auto page = Open(0, 1);
    const std::vector<int> buttons = {CPulseSheet::ID_START, CPulseSheet::ID_STOP};
    EXPECT_EQ(Visible(page.get(), buttons), std::vector<int>{CPulseSheet::ID_START});
    page->onCommand(CPulseSheet::ID_START, 0, nullptr);
    page->onCommand(CPulseSheet::ID_SWITCH, 0, nullptr);
    page->onCommand(CPulseSheet::ID_STOP, 0, nullptr);
    // Comparing the whole list also proves that the switch fires no event and that start comes
    // before stop.
    EXPECT_EQ(m_board->queue.fired, (std::vector<CStatusEvent*>{m_board->start[1].get(), m_board->stop[1].get()}))
        << "the port's own events, whichever pulse is shown";
    m_board->measure[1]->Write(true, 0);
    m_board->measure[1]->Commit(0);
    // The new flag value is committed first and the command sent by hand afterwards, as the page
    // swaps its buttons when told of the change.
    const auto paints = PaintsDuring([&] { page->onCommand(CPulseSheet::ID_RUNNING_CHANGED, 0, nullptr); });
    EXPECT_EQ(Visible(page.get(), buttons), std::vector<int>{CPulseSheet::ID_STOP});
    EXPECT_EQ(1, Count(paints, page->getHwnd())) << "the band is repainted";
    m_board->measure[1]->Write(false, 0);
    m_board->measure[1]->Commit(0);
    page->onCommand(CPulseSheet::ID_RUNNING_CHANGED, 0, nullptr);
    kit_test_pump();
    EXPECT_EQ(Visible(page.get(), buttons), std::vector<int>{CPulseSheet::ID_START});
}

TEST_F(PulseSheet, TheShownGridIsRefreshedEverySecondTheGraphIsNot)
{
    auto page = Open(0);
    SPulseObjects& o = *m_board->objects[0][0];
    // Both grids get a new value, so the hidden one has something to show if it were refreshed by
    // mistake.
    Put(o.pos[0], 244.04f);
    Put(o.neg[0], 250.0f);
    std::string before = Text(*page, true, 0, 0);
    // 99 ticks fall one short of the second; the single tick that follows completes it.
    std::vector<HWND> paints = PaintsDuring([] { Ticks(99); });
    EXPECT_EQ(before, Text(*page, true, 0, 0)) << "not before the second is up";
    paints = PaintsDuring([] { Ticks(1); });
    EXPECT_EQ("244.0ns", Text(*page, true, 0, 0));
    // Counts only paints of the page's own window, which draws the graph; the grid's widgets have
    // windows of their own.
    EXPECT_EQ(0, Count(paints, page->getHwnd())) << "the refresh leaves the graph alone";
    EXPECT_EQ("", Text(*page, false, 0, 0)) << "the hidden grid is not refreshed";
}

TEST_F(PulseSheet, ValuesAndVerdictsInTheirFormats)
{
    auto page = Open(0);
    SPulseObjects& o = *m_board->objects[0][0];
    // The values sit close to rounding limits: 243.96 goes up to 244.0, while 20.04 and 19.94 go
    // down to 20.0 and 19.9. The ratio 0.123 is shown as a percentage, 12.3%.
    Put(o.pos[0], 243.96f);
    Put(o.pos[1], 0.123f);
    Put(o.pos[2], 20.04f);
    Put(o.pos[3], 0.5f);
    // The NaN replaces the 0.5 written just before, and must show as "NA" instead of a percentage.
    o.pos[3].WriteNaN(0);
    Put(o.pos[4], 19.94f);
    Put(o.level, 2.371f);
    const struct {
        int value;
        const char* name;
    } verdicts[] = {{0, "Pass"}, {1, "Fail"}, {2, "Insufficient data"}, {3, "Overflow"}, {4, "?"}};
    // Codes 0 to 3 have names; 4 is the first without one and gives the question mark.
    for (const auto& v : verdicts) {
        SCOPED_TRACE(v.name);
        Put(o.verdict, v.value);
        // The grid takes over a new verdict only when its second is up, so each case needs a full
        // one.
        Ticks(100);
        EXPECT_EQ(v.name, Text(*page, true, 3, 0));
    }
    // These values were set before the loop, so its refreshes have already brought them to the
    // screen.
    EXPECT_EQ("244.0ns", Text(*page, true, 0, 0));
    EXPECT_EQ("12.3%", Text(*page, true, 0, 1));
    EXPECT_EQ("20.0ns", Text(*page, true, 1, 0));
    EXPECT_EQ("NA", Text(*page, true, 1, 1));
    EXPECT_EQ("19.9ns", Text(*page, true, 2, 0));
    EXPECT_EQ("2.37V", Text(*page, true, 2, 1));
}

TEST_F(PulseSheet, NavigationTextsPerType)
{
    // Types 4 and -1 lie just outside the range 0 to 3 and fall back to the plain title.
    const struct {
        int type;
        const char* text;
    } cases[] = {
        {0, ">Home>PDH Tools>E1 Pulse Mask"},
        {1, ">Home>PDH Tools>E3 Pulse Mask"},
        {2, ">Home>DS1/3 Tools>DS3 Pulse Mask"},
        {3, ">Home>DS1/3 Tools>DS1 Pulse Mask"},
        {4, "Pulse Mask"},
        {-1, "Pulse Mask"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // No window is created: the text depends on the type alone.
        CPulseSheet page(0, c.type);
        char text[128] = {};
        EXPECT_EQ(1, page.getTopNavigationText(text, sizeof text));
        EXPECT_STREQ(c.text, text);
    }
}

TEST_F(PulseSheet, AnUnknownTypeDrawsTheFrameAndTitleOnly)
{
    auto page = Open(7);
    EXPECT_EQ(nullptr, page->getTemplate());
    // With type 0 this point lies on the upper E1 edge and is black, so white here means that no
    // template was drawn.
    EXPECT_EQ(PIXEL_lightwhite, Pixel(*page, At(110, 0.8f, 488, 150, 37.5f)));
    EXPECT_EQ(PIXEL_black, Pixel(*page, {300, 5})) << "the title bar";
}

TEST_F(PulseSheet, BuiltAndDeletedForBothPortsAndEachTypeWhileMeasuring)
{
    for (int port : {0, 1}) {
        // The flag is set before the page opens, so the page must find out by itself that a
        // measurement runs and show Stop without being sent the change command.
        m_board->measure[port]->Write(true, 0);
        m_board->measure[port]->Commit(0);
        for (int type = 0; type < 4; ++type) {
            SCOPED_TRACE(testing::Message() << "port " << port << " type " << type);
            m_board->Samples(port, type, true, std::vector<float>(100, 0.5f));
            {
                auto page = Open(type, port);
                EXPECT_EQ(Visible(page.get(), {CPulseSheet::ID_START, CPulseSheet::ID_STOP}),
                          std::vector<int>{CPulseSheet::ID_STOP});
                // Switching and one refresh put both pulses and the timer to use before the page
                // goes.
                page->onCommand(CPulseSheet::ID_SWITCH, 0, nullptr);
                Ticks(100);
            }
            // The page was deleted with its window still open. Pumping afterwards delivers
            // whatever messages or timers remain, none of which may reach the deleted object.
            kit_test_pump();
            // A page that never gets a window must also be destroyed without trouble.
            CPulseSheet unopened(port, type);
        }
    }
}

}  // namespace
