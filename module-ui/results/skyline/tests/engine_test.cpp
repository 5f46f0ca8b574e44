// The skyline on the real engine (every block, the USB server stand-in
// driven through its control lines): the section's loss of frame red while
// present and yellow once cleared, a loss of signal red on top of the
// section and turning the lower bars grey, and every section, line and path bar's colour against the state its
// own results give.
#include "module-ui/results/skyline/CSDHSkyline.h"
#include "module-ui/widgets/tests/support/ResultRender.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using widgetstest::pixelOf;

// A bar's results as the section, line and path layers name them.
struct SBinding {
    // The column title and bar label together are the key that Bar() searches by; one of seconds
    // and count is null and so tells an alarm from an error.
    const char* column;
    const char* label;
    CBoolResult* current;
    CUint32Result* seconds;  // alarm
    CUint64Result* count;    // error
};

// The state the results give: not measured, present, suppressed, seen
// earlier, clean.
int StateOf(const SBinding& b)
{
    // The order of the tests is the precedence of the states: a result that is both present and
    // suppressed gives 3, and a past count matters only when neither holds.
    if (!b.current->IsValid(0))
        return 0;
    if (b.current->Read(0))
        return 3;
    if (b.current->ReadSuppressed(0))
        return 4;
    // The count is read only if it is valid; an invalid one is taken as nothing seen, which gives
    // 1.
    const bool counted =
        b.seconds ? b.seconds->IsValid(0) && b.seconds->Read(0) != 0 : b.count->IsValid(0) && b.count->Read(0) != 0;
    return counted ? 2 : 1;
}

// The array is in the order of StateOf's numbers, 0 to 4, so a new state needs its colour at the
// same index.
gal_pixel ColourOf(int state)
{
    const gal_pixel colours[] = {PIXEL_lightwhite, PIXEL_green, PIXEL_yellow, PIXEL_red, PIXEL_lightgray};
    return colours[state];
}

// Runs a skyline on engine blocks instead of hand-made results. Control() changes what the line
// delivers, Seconds() lets the engine and then the bars take it in, and CheckEveryBar() compares
// both sides.
class SkylineOnTheEngine : public widgetstest::FrameFixture {
protected:
    void SetUp() override
    {
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        widgetstest::FrameFixture::SetUp();
    }
    void TearDown() override
    {
        // The skyline goes before the frame that parents its window and before the engine, whose
        // results and parameters its bars point to.
        m_sky.reset();
        widgetstest::FrameFixture::TearDown();
        m_engine.reset();
    }
    bool Line(const char* line)
    {
        CRcmdCaptureWriter writer;
        std::fflush(stdout);
        // Standard output is captured while the command runs and then dropped; success is judged
        // by processLine's return value and by the absence of a "FAIL" reply.
        testing::internal::CaptureStdout();
        const bool ok = pRemoteProcessor->processLine(line, &writer);
        testing::internal::GetCapturedStdout();
        return ok && std::find(writer.replies.begin(), writer.replies.end(), "FAIL") == writer.replies.end();
    }
    std::string Control(const std::string& line) { return m_engine->Server().Control(line); }
    // An STM-1 line measured, its skyline shown.
    void Measure()
    {
        // The line has to be configured and started before the skyline is made, because the
        // constructor reads the layer flags once and fixes the columns from them.
        ASSERT_TRUE(Line(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"));
        ASSERT_TRUE(Line(":START;"));
        m_engine->RunEvents();
        m_engine->Pass(10);
        m_sky = std::make_unique<CSDHSkyline>(0, m_frame, 0, false);
        ASSERT_EQ(1, m_sky->createWindow(0, 0, 500, 300, 5, m_frame, WS_VISIBLE, 0));
        pump();
    }
    // Ticks of 100 ms, then the skyline's refresh.
    void Seconds(int tenths)
    {
        m_engine->Pass(tenths);
        m_sky->updateResult();
        pump();
    }
    CSkylineBox* Bar(const char* column, const char* label)
    {
        // Returns the first valid bar with this label under this title, or null; a bar that exists
        // but is not valid is passed over.
        for (int c = 0; c < m_sky->GetCols(); ++c)
            if (std::string(m_sky->getColumn(c)->getName()) == column)
                for (int b = 0; b < CSDHSkyline::BARS; ++b)
                    if (CSkylineBox* bar = m_sky->getBar(c, b))
                        if (bar->isValid() && std::string(bar->getName()) == label)
                            return bar;
        return nullptr;
    }
    // Looks the pointers up at each call, so it must run while the engine is up. The list leaves
    // out the section's "Code" bar, and CheckEveryBar() demands that each bar named here is found.
    std::vector<SBinding> Bindings()
    {
        return {
            {"RS", "LOS", ppResultLosCur[0], ppResultLosCnt[0], nullptr},
            {"RS", "LOF", ppResultSdhLofCur[0], ppResultSdhLofCnt[0], nullptr},
            {"RS", "FAS", ppResultSdhFasErrCur[0], nullptr, ppResultSdhFasErrCnt[0]},
            {"RS", "TIM", ppResultSdhRsTimCur[0], ppResultSdhRsTimCnt[0], nullptr},
            {"RS", "OOF", ppResultSdhOofCur[0], ppResultSdhOofCnt[0], nullptr},
            {"RS", "B1", ppResultSdhB1ErrCur[0], nullptr, ppResultSdhB1ErrCnt[0]},
            {"MS", "AIS", ppResultSdhMsAisCur[0], ppResultSdhMsAisCnt[0], nullptr},
            {"MS", "RDI", ppResultSdhMsRdiCur[0], ppResultSdhMsRdiCnt[0], nullptr},
            {"MS", "B2", ppResultSdhB2ErrCur[0], nullptr, ppResultSdhB2ErrCnt[0]},
            {"MS", "REI", ppResultSdhMsReiErrCur[0], nullptr, ppResultSdhMsReiErrCnt[0]},
            {"AU", "AIS", ppResultSdhAuAisCur[0], ppResultSdhAuAisCnt[0], nullptr},
            {"AU", "LOP", ppResultSdhAuLopCur[0], ppResultSdhAuLopCnt[0], nullptr},
            {"HP", "UNQ", ppResultSdhHpUneqCur[0], ppResultSdhHpUneqCnt[0], nullptr},
            {"HP", "RDI", ppResultSdhHpRdiCur[0], ppResultSdhHpRdiCnt[0], nullptr},
            {"HP", "TIM", ppResultSdhHpTimCur[0], ppResultSdhHpTimCnt[0], nullptr},
            {"HP", "PLM", ppResultSdhHpPlmCur[0], ppResultSdhHpPlmCnt[0], nullptr},
            {"HP", "B3", ppResultSdhB3ErrCur[0], nullptr, ppResultSdhB3ErrCnt[0]},
            {"HP", "REI", ppResultSdhHpReiErrCur[0], nullptr, ppResultSdhHpReiErrCnt[0]},
        };
    }
    // Every bound bar's state and colour against its results'.
    void CheckEveryBar(const char* when)
    {
        SCOPED_TRACE(when);
        for (const SBinding& b : Bindings()) {
            SCOPED_TRACE(std::string(b.column) + " " + b.label);
            CSkylineBox* bar = Bar(b.column, b.label);
            ASSERT_NE(nullptr, bar);
            // The expected state is worked out from the results themselves, so a bar bound to a
            // neighbour's result shows up as soon as the two differ.
            const int state = StateOf(b);
            EXPECT_EQ(state, bar->getState());
            EXPECT_EQ(ColourOf(state), pixelOf(bar, 3, 13));
        }
    }

    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    std::unique_ptr<CSDHSkyline> m_sky;
};

TEST_F(SkylineOnTheEngine, TheSectionLossOfFrameIsRedThenYellowOnceCleared)
{
    Measure();
    std::vector<std::string> titles;
    for (int c = 0; c < m_sky->GetCols(); ++c)
        titles.push_back(m_sky->getColumn(c)->getName());
    // Must stop the test here if it fails: the range begin() + 4 below needs at least four titles.
    ASSERT_GE(titles.size(), 4u);
    EXPECT_EQ((std::vector<std::string>{"RS", "MS", "AU", "HP"}),
              std::vector<std::string>(titles.begin(), titles.begin() + 4));
    Seconds(10);
    CSkylineBox* lof = Bar("RS", "LOF");
    ASSERT_NE(nullptr, lof);
    EXPECT_EQ(PIXEL_green, pixelOf(lof, 3, 13)) << "a clean line";
    CheckEveryBar("clean");

    ASSERT_EQ("ok\n", Control("poke 0x4404 0x02"));
    // 30 ticks are three seconds, during which the poked value stays in place; it is written back
    // to zero further down.
    Seconds(30);
    EXPECT_TRUE(ppResultSdhLofCur[0]->Read(0));
    EXPECT_EQ(PIXEL_red, pixelOf(lof, 3, 13));
    CheckEveryBar("frame lost");

    ASSERT_EQ("ok\n", Control("poke 0x4404 0x00"));
    Seconds(30);
    // Without a counted second the bar would go back to green, so this separates a result that did
    // not count from a bar that did not show it.
    ASSERT_NE(0u, ppResultSdhLofCnt[0]->Read(0));
    EXPECT_EQ(PIXEL_yellow, pixelOf(lof, 3, 13)) << "seen earlier";
    CheckEveryBar("frame back");
}

TEST_F(SkylineOnTheEngine, ALossOfSignalGreysTheBarsItSuppresses)
{
    Measure();
    Seconds(10);
    // The optical input's loss of signal (transmit area, 0x001 bit 1).
    ASSERT_EQ("ok\n", Control("poke 0x0001 0x02"));
    Seconds(30);
    ASSERT_TRUE(ppResultLosCur[0]->Read(0));
    int grey = 0;
    for (const SBinding& b : Bindings())
        grey += StateOf(b) == 4 ? 1 : 0;
    // CheckEveryBar() would also pass if nothing were suppressed, since it only compares bars with
    // results; this makes sure that the grey state really occurs.
    EXPECT_GT(grey, 0) << "the results read suppressed";
    EXPECT_EQ(PIXEL_red, pixelOf(Bar("RS", "LOS"), 3, 13)) << "the loss itself, on top of the section";
    EXPECT_EQ(PIXEL_lightgray, pixelOf(Bar("MS", "AIS"), 3, 13));
    CheckEveryBar("signal lost");
    ASSERT_EQ("ok\n", Control("poke 0x0001 0x00"));
    Seconds(30);
    CheckEveryBar("signal back");
}

}  // namespace
