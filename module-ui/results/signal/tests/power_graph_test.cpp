// The optical power graph, through a subclass of the test's own (no page
// makes one): the sweep with the newest bar light white and the previous
// sweep to its right, the bars' colours and heights, what the timer
// repaints while the port measures, and a client area too narrow to plot.
#include "module-ui/results/signal/COpticalPowerGraph.h"
#include "module-ui/results/signal/tests/support/SignalTest.h"

#include "engine/measure/AppTriggerManager.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include <gtest/gtest.h>

#include <memory>

using namespace signaltest;
using widgetstest::pixelOf;

namespace {

class CTestGraph : public COpticalPowerGraph {
public:
    using COpticalPowerGraph::COpticalPowerGraph;
    void updateData() override {}
};

constexpr int kGraphWidth = 152, kGraphHeight = 140;  // a plot 100 wide and 100 high
constexpr int kBase = 20 + (kGraphHeight - 40);

// A bar's height: (value + 40) of 50 dBm of the plot, rounded.
int BarOf(float dbm)
{
    if (dbm > 10.0f)
        return kGraphHeight - 40;
    if (dbm < -40.0f)
        return 0;
    return static_cast<int>((dbm + 40.0f) * (kGraphHeight - 40) / 50.0f + 0.5f);
}

class PowerGraphTest : public SignalFixture {
protected:
    void SetUp() override
    {
        SignalFixture::SetUp();
        m_measure = m_port.flag(ppParamMeasure, true);
    }
    void TearDown() override
    {
        m_graph.reset();
        SignalFixture::TearDown();
    }
    void make(int width = kGraphWidth)
    {
        m_graph.reset(new CTestGraph(0, &m_list, 3.0f, -30.0f));
        show(m_graph.get(), width, kGraphHeight);
    }
    // The rows of column x from the baseline up in colour c.
    int barIn(int x, gal_pixel c)
    {
        int h = 0;
        while (h < kGraphHeight - 40 && pixelOf(m_graph.get(), x, kBase - 1 - h) == c)
            ++h;
        return h;
    }

    CResultManager m_results;
    CFloatListResult m_list{&m_results, "TEST:POWERS", 1000, false};
    CBoolParameter* m_measure = nullptr;
    std::unique_ptr<CTestGraph> m_graph;
};

TEST_F(PowerGraphTest, TheSweepShowsTheNewestInLightWhiteAndThePreviousToItsRight)
{
    for (int k = 0; k < 130; ++k) {
        float v = k < 100 ? -20.0f : 5.0f;
        if (k == 105)
            v = -45.0f;
        if (k == 110)
            v = 12.0f;
        if (k == 120)
            v = -35.0f;
        m_list.Write(v, 0);
    }
    make();
    ASSERT_EQ(100, m_graph->getPlotWidth());
    EXPECT_EQ(130u, m_graph->getDrawnCount());
    // 130 values: columns 0 to 29 the current sweep (values 100 to 129).
    EXPECT_EQ(BarOf(5.0f), barIn(51, PIXEL_red));
    EXPECT_EQ(BarOf(5.0f), barIn(51 + 28, PIXEL_red));
    EXPECT_GE(barIn(51 + 29, PIXEL_lightwhite), 1) << "the newest";
    EXPECT_EQ(1, barIn(51 + 5, PIXEL_blue)) << "below -40: one point";
    EXPECT_EQ(PIXEL_red, pixelOf(m_graph.get(), 51 + 10, 30)) << "above +10: the whole height";
    EXPECT_EQ(BarOf(-35.0f), barIn(51 + 20, PIXEL_blue));
    // Columns 30 to 99: the previous sweep's values 30 to 99.
    EXPECT_EQ(BarOf(-20.0f), barIn(51 + 30, PIXEL_yellow));
    EXPECT_EQ(BarOf(-20.0f), barIn(51 + 99, PIXEL_yellow));
    EXPECT_EQ(PIXEL_black, pixelOf(m_graph.get(), 51 + 30, kBase - 1 - BarOf(-20.0f) - 1));
}

TEST_F(PowerGraphTest, TheTimerRepaintsWhileThePortMeasures)
{
    m_list.Write(-10.0f, 0);
    make();
    EXPECT_GT(paintsOver(m_graph.get(), 1), 0) << "the newest strip";
    m_list.Invalidate(0);
    ASSERT_TRUE(m_port.set(m_measure, false));
    EXPECT_EQ(0, paintsOver(m_graph.get(), 3)) << "not while the port is idle";
    ASSERT_TRUE(m_port.set(m_measure, true));
    EXPECT_EQ(1, paintsOver(m_graph.get(), 1)) << "the validity changed";
    EXPECT_EQ(0u, m_graph->getDrawnCount());
    EXPECT_EQ(0, paintsOver(m_graph.get(), 2));
}

TEST_F(PowerGraphTest, ATooNarrowPlotDrawsNothing)
{
    for (int k = 0; k < 10; ++k)
        m_list.Write(-10.0f, 0);
    for (int width : {52, 40}) {
        SCOPED_TRACE(width);
        make(width);
        EXPECT_LT(m_graph->getPlotWidth(), 1);
        tick();
        EXPECT_NE(PIXEL_yellow, pixelOf(m_graph.get(), 10, kBase - 1));
    }
}

}  // namespace
