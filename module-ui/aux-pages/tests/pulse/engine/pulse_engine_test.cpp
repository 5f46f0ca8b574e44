// The pulse-mask page over the E1 receive block on the stand-in: a capture
// of isolated marks halfway between the masks, "Start", then the trace in
// the graph and the results the block holds in the grid; "- Result" shows
// the negative pulse.
#include "module-ui/aux-pages/CPulseSheet.h"

#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/blocks/ecarrier/E1PulseMask.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/tests/support/E1RxTestSupport.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/PulseMaskEval.h"
#include "gui/framework/CDC.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "kit/testing.h"
#include "module-ui/widgets/CGuiObjectRow.h"
#include "module-ui/widgets/CGuiResult.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace e1rxtest;

// Interpolates linearly between the two mask points around t. A vertical edge is two points with
// the same time; the second condition skips that pair, which avoids a division by zero and yields
// the level before the edge when t falls right on it. Past the last point the result is 0.
double MaskAt(const SPulseMaskPoint* mask, int32_t points, double t)
{
    for (int32_t k = 1; k < points; ++k)
        if (t <= mask[k].fTime && mask[k].fTime > mask[k - 1].fTime)
            return mask[k - 1].fLevel + (mask[k].fLevel - mask[k - 1].fLevel) * (t - mask[k - 1].fTime) /
                                            (mask[k].fTime - mask[k - 1].fTime);
    return 0.0;
}

// An AMI line of isolated marks (+, 0, 0, -, 0, 0), each halfway between
// the masks, in capture units 214.5 a mark about the baseline 256.
std::vector<uint16_t> Capture()
{
    // One unit interval at 2048 kbit/s lasts 488.28 ns.
    const double uiNs = 1e9 / 2048000.0;
    const double pointsPerUi = 11.612904;
    const int period[] = {1, 0, 0, -1, 0, 0};
    std::vector<uint16_t> points(kE1PulsePoints);
    for (uint32_t i = 0; i < kE1PulsePoints; ++i) {
        const double t = i / pointsPerUi * uiNs;
        // The index of the unit interval picks the mark from the period. Point 12 lies at 12 /
        // 11.612904 = 1.03 intervals, so it belongs to interval 1, a space, and stays at the
        // baseline.
        const int64_t ui = static_cast<int64_t>(t / uiNs);
        // Stretches the position so that a whole interval covers 0 to 488, the time scale of the
        // mask tables.
        const double within = (t - ui * uiNs) * 488.0 / uiNs;
        const double shape =
            (MaskAt(E1PulseMax, E1PulseMaxPoints, within) + MaskAt(E1PulseMin, E1PulseMinPoints, within)) / 2;
        // Where the shape is 1.0, a positive mark gives 470.5, rounded to 471, and a negative one
        // 41.5, rounded to 42.
        points[i] = static_cast<uint16_t>(std::lround(256 + 214.5 * period[ui % 6] * shape));
    }
    return points;
}

class PulsePageEngine : public fwtest::FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        m_frame = fwtest::openFrame(m_dir.Path(), new fwtest::CTestFrame);
        ASSERT_NE(m_frame, nullptr);
        kit_test_set_manual_clock(TRUE);
        ASSERT_TRUE(m_engine.ReceiveE1(E1_PCM31));
        ASSERT_TRUE(m_engine.Poke(kLevel, 1000, 2));
    }
    void TearDown() override
    {
        kit_test_set_manual_clock(FALSE);
        // The page is a child window of the frame, so it goes first. The frame is tested for null
        // because TearDown also runs after a failed assertion in SetUp.
        m_page.reset();
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        FrameworkTest::TearDown();
    }
    static std::string Text(CPulseSheet& page, bool positive, int row, int side)
    {
        CGuiObject* slot = page.getRow(positive, row);
        CWnd* w = row == 3 ? static_cast<CWnd*>(slot) : slot->getChild(CGuiObjectRow::FIRST_CHILD_ID + side);
        auto* result = dynamic_cast<CGuiResult*>(w);
        return result ? result->getText() : "<none>";
    }
    static std::string Ns(CFloatResult* r)
    {
        char text[32];
        // Formats the block's value with one decimal, as the grid does, so the test compares texts
        // and not floats.
        std::snprintf(text, sizeof text, "%.1fns", double(r->Read(0)));
        return text;
    }
    // Blue pixels in the graph.
    int BluePixels()
    {
        CDC dc(m_page.get(), 0);
        int n = 0;
        // Every second column is read, 298 in all, so a trace across the whole graph passes the
        // limit of 100 with ease while a few stray pixels do not.
        for (int y = 21; y < 244; ++y)
            for (int x = 2; x < 598; x += 2)
                n += GetPixel(dc.getClientDC(), x, y) == PIXEL_blue;
        return n;
    }

    CE1RxEngine m_engine;
    qvfb::test::CTempDir m_dir;
    fwtest::CTestFrame* m_frame = nullptr;
    std::unique_ptr<CPulseSheet> m_page;
};

TEST_F(PulsePageEngine, StartDrawsTheCaptureAndShowsItsResults)
{
    // The whole capture travels as one text command, its points separated by spaces.
    std::string load = "pulse 0 0 points 0";
    for (uint16_t v : Capture())
        load += " " + std::to_string(v);
    ASSERT_EQ("ok", m_engine.Control(load));
    m_page = std::make_unique<CPulseSheet>(0, kPulseE1);
    ASSERT_EQ(1, m_page->createWindow(0, 0, 600, 420, 41301, m_frame, WS_VISIBLE, 0));
    kit_test_pump();
    EXPECT_EQ(0, BluePixels()) << "no capture yet";

    m_page->onCommand(CPulseSheet::ID_START, 0, nullptr);
    // The command only fires the start event; RunEvents lets the block act on it, and the passes
    // then carry the measurement on. The limit of 200 passes keeps a verdict that never comes from
    // hanging the test, and the assertion after the loop reports it.
    m_engine.Generic().RunEvents();
    for (int pass = 0; pass < 200 && !ppResult2MPulsePass[0]->IsValid(0); ++pass)
        m_engine.Pass();
    ASSERT_TRUE(ppResult2MPulsePass[0]->IsValid(0));
    // The marks run midway between the two masks, so the verdict has to be a pass.
    ASSERT_EQ(PULSE_PASS, ppResult2MPulsePass[0]->Read(0));
    // The running flag's change repaints the graph.
    m_page->onCommand(CPulseSheet::ID_RUNNING_CHANGED, 0, nullptr);
    // A hundred ticks make the second after which the grid takes over new values.
    kit_test_advance_ticks(100);
    kit_test_pump();
    EXPECT_GT(BluePixels(), 100);
    EXPECT_EQ(Ns(ppResult2MPosPulseWidth[0]), Text(*m_page, true, 0, 0));
    EXPECT_EQ(Ns(ppResult2MPosPulseRise[0]), Text(*m_page, true, 1, 0));
    EXPECT_EQ(Ns(ppResult2MPosPulseFall[0]), Text(*m_page, true, 2, 0));
    EXPECT_EQ("Pass", Text(*m_page, true, 3, 0));

    m_page->onCommand(CPulseSheet::ID_SWITCH, 0, nullptr);
    // Only the shown grid is refreshed, so the negative one needs a second of its own after the
    // switch.
    kit_test_advance_ticks(100);
    kit_test_pump();
    EXPECT_FALSE(m_page->isPositive());
    EXPECT_GT(BluePixels(), 100);
    EXPECT_EQ(Ns(ppResult2MNegPulseWidth[0]), Text(*m_page, false, 0, 0));
    EXPECT_EQ(Ns(ppResult2MNegPulseFall[0]), Text(*m_page, false, 2, 0));
}

}  // namespace
