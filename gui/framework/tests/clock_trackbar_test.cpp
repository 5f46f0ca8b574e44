// The progress clock (its frames by screenshot, its timer, its steps and
// states) and the track bar over the kit's stock control (range, position,
// the user's moves reaching the parent).
#include "gui/framework/tests/support/FrameworkTest.h"

#include "gui/framework/CProgressClock.h"
#include "gui/framework/CTrackBar.h"

#include "kit/controls.h"

#include <gtest/gtest.h>

using namespace fwtest;

namespace {

const int kClockId = 8, kBarId = 9;
const int kSide = 30;  // a clock the size of one frame of the strip

class ClockOnScreen : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(0,
                  LoadBitmapFromFile(HDC_SCREEN, &m_strip, GUI_TEST_RES_DIR "/res/bitmaps/MISC_PROGCLK_11states.png"));
        ASSERT_EQ(11 * m_strip.bmHeight, m_strip.bmWidth);
    }
    void TearDown() override
    {
        UnloadBitmap(&m_strip);
        ScreenTest::TearDown();
    }
    CProgressClock* make(int interval, int shown, int running)
    {
        auto* clock = new CProgressClock("clock", interval, shown, running);
        EXPECT_EQ(1, clock->createWindow(20, 20, kSide, kSide, kClockId, m_main, WS_VISIBLE, 0));
        return clock;
    }
    // Pixels of the clock that differ from frame `frame` of the strip, scaled
    // to the clock's side.
    int differsFrom(int frame)
    {
        guitest::CShot s = shot();
        HDC expected = guitest::makeMemDc(kSide, kSide, 0);
        FillBoxWithBitmapPart(expected, 0, 0, kSide, kSide, kSide * 11, kSide, &m_strip, kSide * frame, 0);
        const int n = guitest::countDiff(s, RECT{20, 20, 20 + kSide, 20 + kSide}, expected);
        DeleteMemDC(expected);
        return n;
    }
    void ticks(unsigned n)
    {
        kit_test_advance_ticks(n);
        kit_test_pump();
    }

    BITMAP m_strip{};
};

TEST_F(ClockOnScreen, ItTurnsOneFramePerIntervalAndWrapsToTheFirst)
{
    CProgressClock* clock = make(0, 1, 1);
    EXPECT_EQ(50, clock->getInterval()) << "an interval below 1 is half a second";
    EXPECT_EQ(11, clock->getFrames());
    EXPECT_EQ(0, differsFrom(0));
    ticks(49);
    EXPECT_EQ(0, clock->getFrame());
    ticks(1);
    EXPECT_EQ(1, clock->getFrame());
    EXPECT_EQ(0, differsFrom(1));
    ASSERT_EQ(0, clock->setProgressStep(10));
    ticks(50);
    EXPECT_EQ(0, clock->getFrame()) << "after the last frame the first";
    EXPECT_EQ(0, differsFrom(0));
    delete clock;
}

TEST_F(ClockOnScreen, StepsAndStates)
{
    CProgressClock before("clock", 5, 1, 1);
    EXPECT_EQ(-1, before.setProgressState(1, 1)) << "no frames before the window";
    EXPECT_EQ(-1, before.setProgressStep(2));

    CProgressClock* clock = make(5, 1, 0);
    const struct {
        int step, frame;
    } steps[] = {{-1, 10}, {25, 3}, {11, 0}, {4, 4}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        ASSERT_EQ(0, clock->setProgressStep(s.step));
        EXPECT_EQ(s.frame, clock->getFrame());
        EXPECT_EQ(0, differsFrom(s.frame));
    }
    ticks(20);
    EXPECT_EQ(4, clock->getFrame()) << "not running";
    // Hidden without erase: the frame drawn last stays until an erase.
    ASSERT_EQ(0, clock->setProgressState(0, 0));
    EXPECT_EQ(0, differsFrom(4));
    clock->invalidateRect(nullptr, 1, 0);
    guitest::CShot s = shot();
    EXPECT_EQ(0,
              s.countOther(RECT{20, 20, 20 + kSide, 20 + kSide}, guitest::rgbOf(GetWindowBkColor(clock->getHwnd()))));
    // The timer stops with the window.
    const HWND h = clock->getHwnd();
    EXPECT_TRUE(IsTimerInstalled(h, kClockId));
    clock->destroyWindow(0);
    EXPECT_FALSE(IsTimerInstalled(h, kClockId));
    delete clock;
}

class TrackBar : public ScreenTest {};

TEST_F(TrackBar, RangeAndPosition)
{
    CTrackBar bare("bar", 0, 100);
    EXPECT_EQ(-1, bare.getPos());
    EXPECT_EQ(-1, bare.setPos(3));
    EXPECT_EQ(-1, bare.setRange(0, 10));

    CTrackBar bar("bar", 10, 20);
    ASSERT_EQ(0, bar.createWindow(10, 100, 210, 20, kBarId, m_main, WS_VISIBLE, 0));
    EXPECT_NE(0u, bar.getWindowStyle() & WS_TABSTOP);
    EXPECT_EQ(10, SendMessage(bar.getHwnd(), TBM_GETMIN, 0, 0));
    EXPECT_EQ(20, SendMessage(bar.getHwnd(), TBM_GETMAX, 0, 0));
    EXPECT_EQ(-1, bar.setRange(5, 5));
    EXPECT_EQ(10, bar.getMin()) << "the old range stays";
    EXPECT_EQ(20, SendMessage(bar.getHwnd(), TBM_GETMAX, 0, 0));
    ASSERT_EQ(0, bar.setRange(100, 0));
    EXPECT_EQ(0, SendMessage(bar.getHwnd(), TBM_GETMIN, 0, 0)) << "the kit orders the bounds";
    EXPECT_EQ(100, SendMessage(bar.getHwnd(), TBM_GETMAX, 0, 0));
    ASSERT_EQ(0, bar.setPos(150));
    EXPECT_EQ(100, bar.getPos()) << "clamped";
}

TEST_F(TrackBar, AMoveByTheUserReachesTheParent)
{
    auto* bar = new CTrackBar("bar", 0, 100);
    ASSERT_EQ(0, bar->createWindow(0, 100, 210, 20, kBarId, m_main, WS_VISIBLE, 0));
    // The thumb (10 wide) centred on x 105 of a 200-pixel travel: 50.
    ASSERT_TRUE(tap(105, 110));
    kit_test_pump();
    EXPECT_EQ(50, bar->getPos());
    EXPECT_EQ((std::vector<CCommandMain::SCommand>{{kBarId, 50, bar}}), m_main->commands);
    // Commands that are not the bar's own are not passed on.
    EXPECT_EQ(-1, bar->onCommand(kBarId, 3, nullptr));
    EXPECT_EQ(-1, bar->onCommand(kBarId + 1, 3, bar));
    EXPECT_EQ(1u, m_main->commands.size());
    delete bar;
}

}  // namespace
