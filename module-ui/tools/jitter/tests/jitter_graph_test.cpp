// The jitter graph and the pass-coloured result on the kit's memory screen,
// over results the test owns: which columns the sweep draws and in which
// colour, the heights of the curve and of the maximum bar, what a refresh
// invalidates, and the value box's colours and texts.
#include "module-ui/tools/jitter/CGuiFloatPassResult.h"
#include "module-ui/tools/jitter/CJitterGraph.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "gui/framework/CDC.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "gui/framework/tests/support/FrameworkTest.h"
#include "kit/testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// The graph of the page: 640 x 220, so W 588 and H 180, baseline y 200.
constexpr int kWc = 640, kHc = 220;
constexpr int kW = kWc - 52, kH = kHc - 40;
constexpr int kY0 = kH + 20;

// Records the clip bound of every paint.
class CProbeGraph : public CJitterGraph {
public:
    using CJitterGraph::CJitterGraph;
    // Logs the clip bound before the base class paints, one entry for each paint. The tests
    // therefore read the size of bounds as the number of paints and an entry as the area that was
    // invalidated.
    int onPaint(CDC* dc) override
    {
        RECT r{0, 0, 0, 0};
        dc->getBoundsRect(&r);
        bounds.push_back(r);
        return CJitterGraph::onPaint(dc);
    }
    std::vector<RECT> bounds;
};

class JitterGraph : public fwtest::FrameworkTest {
protected:
    // Opens the frame and the page only. Each test calls Make itself, so it can fill the results
    // before the first paint or start from empty ones.
    void SetUp() override
    {
        FrameworkTest::SetUp();
        m_frame = fwtest::openFrame(m_dir.Path());
        ASSERT_NE(m_frame, nullptr);
        m_page = new fwtest::CTestMain("page");
        ASSERT_EQ(1, m_page->createWindow(0, 0, 800, 480, 41101, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
    }
    // Children go before their parents: graph, page, frame. The graph is null when a test made
    // none or has deleted its own. The results it points to are fixture members and outlive it.
    void TearDown() override
    {
        if (m_graph) {
            m_graph->destroyWindow(0);
            delete m_graph;
        }
        m_page->destroyWindow(0);
        delete m_page;
        fwtest::closeFrame(m_frame);
    }
    // Overwrites m_graph, so a former graph must be deleted first. The pump carries out the first
    // paint before the test looks at pixels.
    void Make(int w = kWc, int h = kHc)
    {
        m_graph = new CProbeGraph(&m_list, &m_max);
        ASSERT_EQ(1, m_graph->createWindow(0, 0, w, h, 91, m_page, WS_VISIBLE, 0));
        kit_test_pump();
    }
    // Appends n values. The function gets the index within this call, counted from 0, not the
    // position in the list.
    void Fill(unsigned n, const std::function<float(unsigned)>& value)
    {
        for (unsigned i = 0; i < n; ++i)
            m_list.Write(value(i), 0);
    }
    void Repaint()
    {
        m_graph->invalidateRect(nullptr, 0, 0);
        kit_test_pump();
    }
    gal_pixel At(int x, int y) { return widgetstest::pixelOf(m_graph, x, y); }
    // Pixels of `colour` in column x from a full-scale top (y0 - H) to the baseline.
    int Height(int x, gal_pixel colour)
    {
        int n = 0;
        for (int y = 20; y <= kY0; ++y)
            n += At(x, y) == colour ? 1 : 0;
        return n;
    }
    // Draws straight on the window, outside any paint, so the green pixel stays until a repaint
    // covers it.
    void Mark(int x, int y)
    {
        CDC dc(m_graph, 0);
        dc.setPixel(x, y, PIXEL_green);
    }

    qvfb::test::CTempDir m_dir;
    fwtest::CTestFrame* m_frame = nullptr;
    fwtest::CTestMain* m_page = nullptr;
    CProbeGraph* m_graph = nullptr;
    // Must stand before the list and the maximum, which take its address when they are
    // constructed.
    CResultManager m_results;
    CFloatListResult m_list{&m_results, "L", 4096, false};
    CFloatResult m_max{&m_results, "M", false};
};

TEST_F(JitterGraph, ValueToHeightFollowsTheFixedScale)
{
    const struct {
        float value;
        int height;
    } cases[] = {{0.0f, 0}, {5.0f, 90}, {10.0f, 180}, {12.0f, 180}, {0.02f, 0}, {0.03f, 1}, {-1.0f, 0}, {NAN, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Checks the table against the formula first, then the graph against the table. Adding 0.5
        // rounds to the nearest pixel: 0.02 gives 0.86, cut to 0, and 0.03 gives 1.04, cut to 1.
        // NaN fails both comparisons and ends at 0.
        const int expected = c.value > 10.0f ? kH : (c.value > 0 ? static_cast<int>(kH * c.value / 10.0f + 0.5f) : 0);
        EXPECT_EQ(expected, c.height);
        EXPECT_EQ(c.height, CJitterGraph::JitterValueToYPixel(c.value, kH));
    }
}

TEST_F(JitterGraph, TheSweepDrawsItsColumnsAndMarksTheNewestRed)
{
    // Values of the first sweep are 2 UI, of the second 4 UI.
    const struct {
        unsigned n;
        int drawn;  // columns drawn
        int red;    // the red column, -1 for none
        int fresh;  // columns of the current sweep (the rest show the previous one)
    } cases[] = {{100, 100, 99, 100}, {588, 588, -1, 0}, {591, 588, 2, 3}, {1176, 588, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        // Each case counts from an empty list, as the check of getCount needs.
        m_list.Invalidate(0);
        Fill(c.n, [](unsigned i) { return i < static_cast<unsigned>(kW) ? 2.0f : 4.0f; });
        // The first case makes the graph over a list that is already filled; the later ones
        // repaint that same graph.
        if (!m_graph)
            Make();
        else
            Repaint();
        EXPECT_TRUE(m_graph->isPlotted());
        EXPECT_EQ(c.n, m_graph->getCount());
        EXPECT_EQ(kW, m_graph->getPlotWidth());
        EXPECT_EQ(kH, m_graph->getPlotHeight());
        // Index of the first value of the current sweep. For 591 values it is 588, leaving three
        // fresh columns, the last of them red; for 588 it is 588 too, so no column is fresh and
        // none is red.
        const unsigned start = c.n - c.n % kW;
        for (int i = 0; i < kW; ++i) {
            const int x = 51 + i;
            // The row just above the baseline belongs to every column at least one pixel high, so
            // its colour is the colour of the column.
            const gal_pixel mark = At(x, kY0 - 1);
            if (i >= c.drawn) {
                ASSERT_EQ(PIXEL_black, mark) << "column " << i << " is not drawn";
                continue;
            }
            ASSERT_EQ(i == c.red ? PIXEL_red : PIXEL_yellow, mark) << "column " << i;
            // The value shown: the current sweep's entry, else the previous sweep's.
            const unsigned index = start + i < c.n ? start + i : start - kW + i;
            const float value = index < static_cast<unsigned>(kW) ? 2.0f : 4.0f;
            // 2 UI gives 36 pixels and 4 UI gives 72, far enough apart for the tolerance of one
            // pixel not to confuse the sweeps.
            const int h = static_cast<int>(kH * value / 10.0f + 0.5f);
            ASSERT_NEAR(h, Height(x, mark), 1) << "column " << i;
            ASSERT_EQ(i < c.fresh, index >= start) << "column " << i;
        }
    }
}

TEST_F(JitterGraph, TheMaximumBarIsRedAndStaysInTheFrame)
{
    Make();
    for (float value : {5.0f, 12.0f, 0.5f}) {
        SCOPED_TRACE(value);
        m_max.Write(value, 0);
        Repaint();
        // Expected heights are 90, 180 (clamped) and 9. The last value is smaller than the one
        // before, so the repaint must also clear the old bar. Column 8 lies inside the bar.
        const int h = value > 10.0f ? kH : static_cast<int>(kH * value / 10.0f + 0.5f);
        EXPECT_EQ(h, Height(8, PIXEL_red));
        EXPECT_NE(PIXEL_red, At(8, kY0)) << "nothing below the baseline";
    }
    m_max.Invalidate(0);
    Repaint();
    EXPECT_EQ(0, Height(8, PIXEL_red));
}

TEST_F(JitterGraph, AnInvalidListDrawsNoCurveAndItsValidationRepaintsTheWholeGraphOnce)
{
    Make();
    EXPECT_FALSE(m_graph->isPlotted());
    EXPECT_EQ(0u, m_graph->getCount());
    EXPECT_EQ(PIXEL_black, At(52, kY0 - 1));
    // Forgets the first paint, so that only paints caused by the update are counted.
    m_graph->bounds.clear();
    m_graph->updateResult();
    kit_test_pump();
    EXPECT_TRUE(m_graph->bounds.empty()) << "nothing changed";

    Fill(3, [](unsigned) { return 1.0f; });
    m_graph->updateResult();
    kit_test_pump();
    ASSERT_EQ(1u, m_graph->bounds.size());
    const RECT& all = m_graph->bounds[0];
    EXPECT_EQ(0, all.left);
    EXPECT_EQ(0, all.top);
    EXPECT_EQ(kWc, all.right);
    EXPECT_EQ(kHc, all.bottom);
    EXPECT_TRUE(m_graph->isPlotted());
    // Three values fill x 51 to 53, so the newest and red one is at 53.
    EXPECT_EQ(PIXEL_red, At(53, kY0 - 1));

    m_list.Invalidate(0);
    m_graph->bounds.clear();
    m_graph->updateResult();
    kit_test_pump();
    ASSERT_EQ(1u, m_graph->bounds.size()) << "and invalidation repaints it once too";
    EXPECT_FALSE(m_graph->isPlotted());
    EXPECT_EQ(PIXEL_black, At(53, kY0 - 1));
}

TEST_F(JitterGraph, ARefreshInvalidatesTheTwoNewestColumns)
{
    Fill(100, [](unsigned) { return 3.0f; });
    Make();
    for (unsigned n : {101u, 102u, 300u}) {
        SCOPED_TRACE(n);
        while (m_list.getSize(0) < n)
            m_list.Write(3.0f, 0);
        m_graph->bounds.clear();
        m_graph->updateResult();
        kit_test_pump();
        ASSERT_EQ(1u, m_graph->bounds.size());
        const RECT& r = m_graph->bounds[0];
        // The right edge is exclusive. For 101 values it is 152, so x 150 and 151 are repainted:
        // the former newest column turns from red to yellow and the new one is drawn red.
        const int end = 50 + static_cast<int>(n % kW) + 1;
        EXPECT_EQ(end - 2, r.left);
        EXPECT_EQ(end, r.right);
        EXPECT_EQ(20, r.top);
        // Exclusive as well, so the baseline row at 200 is still inside.
        EXPECT_EQ(kH + 21, r.bottom);
        EXPECT_EQ(PIXEL_red, At(end - 1, kY0 - 1)) << "the newest column";
        EXPECT_EQ(PIXEL_yellow, At(end - 2, kY0 - 1)) << "the one before it";
    }
    // A bigger maximum adds the bar; an equal one does not.
    m_max.Write(4.0f, 0);
    m_graph->bounds.clear();
    m_graph->updateResult();
    kit_test_pump();
    ASSERT_EQ(1u, m_graph->bounds.size());
    // The bar and the columns arrive as one paint whose bound starts at the bar's left edge.
    // Without a bigger maximum the bound starts at the columns again, at x 349.
    EXPECT_EQ(5, m_graph->bounds[0].left);
    m_graph->bounds.clear();
    m_graph->updateResult();
    kit_test_pump();
    ASSERT_EQ(1u, m_graph->bounds.size());
    EXPECT_EQ(50 + 300 % kW - 1, m_graph->bounds[0].left);
}

TEST_F(JitterGraph, AtTheWrapTheLeftStripAndTheLastTwoColumnsAreRepainted)
{
    // One value short of a full sweep, so the newest column is the last but one, at x 637.
    Fill(kW - 1, [](unsigned) { return 3.0f; });
    Make();
    EXPECT_EQ(PIXEL_red, At(50 + kW - 1, kY0 - 1));
    m_list.Write(3.0f, 0);  // N = W: the sweep is complete
    // Markers the repaint overwrites only where it invalidated.
    const int xs[] = {49, 50, 51, 300, 50 + kW - 2, 50 + kW - 1, 50 + kW, 50 + kW + 1};
    // Of the left side only x 50 is repainted, and on the right x 637 and 638. The marker at 300
    // shows that the middle of the old sweep is left alone.
    const bool repainted[] = {false, true, false, false, false, true, true, false};
    for (int x : xs)
        Mark(x, 100);
    // Proves that the markers are on the screen before the update; otherwise a missing one would
    // pass for a repaint.
    for (size_t i = 0; i < sizeof xs / sizeof xs[0]; ++i)
        ASSERT_EQ(PIXEL_green, At(xs[i], 100)) << xs[i];
    m_graph->updateResult();
    kit_test_pump();
    for (size_t i = 0; i < sizeof xs / sizeof xs[0]; ++i)
        EXPECT_EQ(repainted[i], At(xs[i], 100) != PIXEL_green) << "x " << xs[i];
    EXPECT_EQ(PIXEL_yellow, At(50 + kW, kY0 - 1)) << "no red column at an exact multiple";
}

TEST_F(JitterGraph, WithoutRoomForAColumnOnlyTheTitleFrameAndScaleAreDrawn)
{
    Fill(10, [](unsigned) { return 5.0f; });
    m_max.Write(5.0f, 0);
    // The first two widths give a plot width of 0 and -12, the last two heights a plot height of 0
    // and -10.
    const struct {
        int w, h;
    } cases[] = {{52, kHc}, {40, kHc}, {kWc, 40}, {kWc, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        Make(c.w, c.h);
        EXPECT_FALSE(m_graph->isPlotted());
        EXPECT_EQ(0, Height(8, PIXEL_red)) << "no bar";
        m_graph->updateResult();
        kit_test_pump();
        m_graph->destroyWindow(0);
        // Make overwrites the pointer in the next case, and the null keeps TearDown from deleting
        // the graph twice.
        delete m_graph;
        m_graph = nullptr;
    }
}

class FloatPassResult : public JitterGraph {
protected:
    // Handed to the value box next to m_max; these tests make no graph.
    CBoolResult m_pass{&m_results, "P", false};
};

TEST_F(FloatPassResult, TheBoxShowsThePassFlagAndTheTextItsValue)
{
    struct SCase {
        const char* what;
        std::function<void()> set;
        const char* text;
        gal_pixel box;
        gal_pixel ink;
    };
    // The last two cases hold a false pass flag and still expect a white box: the state of the
    // value counts before the flag. The bodies write to the fixture's results only when the loop
    // calls them.
    const SCase cases[] = {
        {"pass", [&] { m_max.Write(1.2346f, 0), m_pass.Write(true, 0); }, "1.235 UI", PIXEL_green, PIXEL_black},
        {"fail", [&] { m_max.Write(12.5f, 0), m_pass.Write(false, 0); }, "12.500 UI", PIXEL_red, PIXEL_lightwhite},
        {"invalid", [&] { m_max.Invalidate(0), m_pass.Write(false, 0); }, "*", PIXEL_lightwhite, PIXEL_black},
        {"not a number",
         [&] {
             m_max.Write(1.0f, 0);
             m_max.WriteNaN(0);
             m_pass.Write(false, 0);
         },
         "NA", PIXEL_lightwhite, PIXEL_black},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        // A new widget for each case, so no text or colour is carried over from the one before.
        CGuiFloatPassResult w(nullptr, "Max", &m_max, &m_pass);
        w.setFormat("%.3f UI");
        w.setLabelWidth(59);
        EXPECT_EQ(59, w.getLabelWidth());
        const widgetstest::SRender r = widgetstest::render(&w, m_page);
        EXPECT_EQ(c.text, r.text);
        EXPECT_EQ(c.box, r.box);
        EXPECT_EQ(c.ink, r.ink);
    }
}

}  // namespace
