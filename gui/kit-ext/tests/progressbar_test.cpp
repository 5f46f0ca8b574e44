// The own progress bar: range, step and position messages with their
// notifications and repaints, and its blocks and percentage on the screen.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

using namespace guitest;

namespace {

const gal_pixel kBarBack = 0x4208, kBar = 0x001F, kOverBar = 0xFFE0;

HWND makeBar(HWND parent, DWORD style, int w, int h)
{
    HWND bar = CreateWindowEx("vprogressbar", "", WS_VISIBLE | style, 0, 7, 0, 0, w, h, parent, 0);
    if (bar != HWND_INVALID) {
        SetWindowBkColor(bar, kBarBack);
        SetWindowElementColorEx(bar, FGC_CONTROL_NORMAL, kBar);
        SetWindowElementColorEx(bar, FGC_HILIGHT_NORMAL, kOverBar);
    }
    return bar;
}

int send(HWND bar, int message, int wParam, int lParam = 0)
{
    return SendMessage(bar, message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam));
}

class ProgressBarMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_kit.ok());
        m_main = makeCommandWindow(300, 100, 0, &m_commands);
        m_bar = makeBar(m_main, PBS_NOTIFY, 200, 20);
        ASSERT_NE(HWND_INVALID, m_bar);
        kit_test_pump();
    }
    void TearDown() override { DestroyMainWindow(m_main); }
    // Sends the message; whether the bar was repainted for it.
    bool repaints(int message, int wParam, int lParam = 0, int expect = PB_OKAY)
    {
        kit_test_trace_start();
        EXPECT_EQ(expect, send(m_bar, message, wParam, lParam));
        kit_test_pump();
        kit_test_trace_stop();
        return !traced({MSG_PAINT}, m_bar).empty();
    }
    int notified(int code)
    {
        int n = 0;
        for (const SCommand& c : m_commands)
            n += c.id == 7 && c.code == code && c.from == m_bar ? 1 : 0;
        return n;
    }

    CKitSession m_kit;
    std::vector<SCommand> m_commands;
    HWND m_main = 0, m_bar = 0;
};

TEST_F(ProgressBarMessages, ElevenStepsEndAtTheMaximumAndTheLastNotifiesWithoutRepaint)
{
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(repaints(PBM_STEPIT, 0));
        EXPECT_EQ(i == 10 ? 1 : 0, notified(PBN_REACHMAX));
    }
    EXPECT_FALSE(repaints(PBM_STEPIT, 0)) << "100 + 10 stays at 100";
    EXPECT_EQ(2, notified(PBN_REACHMAX));
    EXPECT_EQ(0, notified(PBN_REACHMIN));
    // The same position again is nothing at all.
    EXPECT_FALSE(repaints(PBM_SETPOS, 100));
    EXPECT_EQ(2, notified(PBN_REACHMAX));
}

TEST_F(ProgressBarMessages, RangesCompareSignedAndCutTheStep)
{
    // The step accepted at most is the range's width.
    const struct {
        int a, b;
        int result;
        int widest;
    } rows[] = {{0, 100, PB_OKAY, 100}, {100, 0, PB_OKAY, 100}, {-10, 10, PB_OKAY, 20},
                {10, -10, PB_OKAY, 20}, {5, 5, PB_ERR, 100},    {0, 3, PB_OKAY, 3}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.a) + ", " + std::to_string(r.b));
        ASSERT_EQ(PB_OKAY, send(m_bar, PBM_SETRANGE, 0, 100));
        EXPECT_EQ(r.result, send(m_bar, PBM_SETRANGE, r.a, r.b));
        EXPECT_EQ(PB_OKAY, send(m_bar, PBM_SETSTEP, r.widest));
        EXPECT_EQ(PB_ERR, send(m_bar, PBM_SETSTEP, r.widest + 1));
    }
    // (-10, 10): the ends are -10 and 10.
    ASSERT_EQ(PB_OKAY, send(m_bar, PBM_SETRANGE, 10, -10));
    m_commands.clear();
    EXPECT_TRUE(repaints(PBM_SETPOS, -10));
    EXPECT_EQ(1, notified(PBN_REACHMIN));
    EXPECT_TRUE(repaints(PBM_DELTAPOS, 25));
    EXPECT_EQ(1, notified(PBN_REACHMAX));
}

TEST_F(ProgressBarMessages, ARangeChangeCutsTheStepAndRepaints)
{
    ASSERT_EQ(PB_OKAY, send(m_bar, PBM_SETSTEP, 50));
    EXPECT_TRUE(repaints(PBM_SETRANGE, 0, 3));
    // The step is 3 now: one step reaches the end.
    EXPECT_TRUE(repaints(PBM_STEPIT, 0));
    EXPECT_EQ(1, notified(PBN_REACHMAX));
}

TEST_F(ProgressBarMessages, StepZeroAndDeltaZeroDoNothing)
{
    ASSERT_EQ(PB_OKAY, send(m_bar, PBM_SETSTEP, 0));
    EXPECT_FALSE(repaints(PBM_STEPIT, 0));
    EXPECT_FALSE(repaints(PBM_DELTAPOS, 0));
    EXPECT_FALSE(repaints(PBM_SETSTEP, 5)) << "a step change does not repaint";
    EXPECT_TRUE(m_commands.empty());
}

TEST_F(ProgressBarMessages, TheBarHasNoTextAndIsAStaticForDialogs)
{
    EXPECT_EQ(-1, SendMessage(m_bar, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>("x")));
    char buf[8] = "keep";
    EXPECT_EQ(-1, SendMessage(m_bar, MSG_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf)));
    EXPECT_STREQ("keep", buf);
    EXPECT_EQ(-1, SendMessage(m_bar, MSG_GETTEXTLENGTH, 0, 0));
    EXPECT_EQ(DLGC_STATIC, SendMessage(m_bar, MSG_GETDLGCODE, 0, 0));
}

// ---- on the screen ----

class ProgressBarOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_main = makeMainWindow(320, 120, WS_VISIBLE, 0);
        ASSERT_NE(HWND_INVALID, m_main);
    }
    void TearDown() override { DestroyMainWindow(m_main); }
    // Runs of the bar colour along the row: (start, length).
    std::vector<std::pair<int, int>> runs(const CShot& shot, int y, int from, int to, gal_pixel colour)
    {
        std::vector<std::pair<int, int>> out;
        for (int x = from; x < to; ++x) {
            if (!(shot.at(x, y) == rgbOf(colour)))
                continue;
            if (!out.empty() && out.back().first + out.back().second == x)
                ++out.back().second;
            else
                out.push_back({x, 1});
        }
        return out;
    }

    CScreenSession m_screen{1, 320, 120};
    HWND m_main = 0;
};

TEST_F(ProgressBarOnScreen, BlocksOfTheBar)
{
    // 200 px: inner width 196, 20 parts of 9 px and 16 px left over, so the
    // first 16 blocks are 10 px apart; position 50 draws 10 of them.
    HWND bar = makeBar(m_main, 0, 200, 20);
    ASSERT_NE(HWND_INVALID, bar);
    send(bar, PBM_SETPOS, 50);
    CShot shot;
    ASSERT_TRUE(m_screen.dump(&shot));
    std::vector<std::pair<int, int>> expected;
    for (int k = 0; k < 10; ++k)
        expected.push_back({3 + 10 * k, 8});
    EXPECT_EQ(expected, runs(shot, 10, 0, 200, kBar));
    EXPECT_EQ(0, shot.countOther(RECT{3, 3, 11, 17}, rgbOf(kBar))) << "the block's full height";
    EXPECT_EQ(0, shot.countOther(RECT{110, 3, 198, 17}, rgbOf(kBarBack))) << "no bar after the position";

    // Range 0..3: a step of 1 and 3 parts of 65 px (196 / 3, 1 left over).
    send(bar, PBM_SETRANGE, 0, 3);
    send(bar, PBM_SETPOS, 2);
    ASSERT_TRUE(m_screen.dump(&shot));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{3, 64}, {69, 64}}), runs(shot, 10, 0, 200, kBar));
}

TEST_F(ProgressBarOnScreen, NarrowBarsAreContinuousWithTheirPercentage)
{
    // 60 px: 56 px inside, 20 parts of 2 px, so one bar; position 37 is 7 of
    // 20 parts, 35 %, 19 px.
    const int w = 60, h = 30;
    HWND bar = makeBar(m_main, 0, w, h);
    ASSERT_NE(HWND_INVALID, bar);
    send(bar, PBM_SETPOS, 37);
    CShot shot;
    ASSERT_TRUE(m_screen.dump(&shot));
    const int x = 2, y = 2, iw = w - 4, ih = h - 4, p = 19;
    EXPECT_EQ(0, shot.countOther(RECT{x, y + 1, x + p, y + 2}, rgbOf(kBar)));
    EXPECT_EQ(0, shot.countOther(RECT{x + p, y, x + iw, y + 2}, rgbOf(kBarBack)));

    // The text's box, centred in the inner area, and its letters: over the
    // bar in the highlight colour, beside it in the normal one.
    HDC ref = makeMemDc(iw, ih, PIXEL_lightwhite);
    SelectFont(ref, GetWindowFont(bar));
    SIZE size{0, 0};
    GetTextExtent(ref, "35%", -1, &size);
    const int tx = (iw - size.cx) / 2, ty = (ih - size.cy) / 2;
    SetTextColor(ref, PIXEL_black);
    SetBkMode(ref, BM_TRANSPARENT);
    TextOut(ref, tx, ty, "35%");
    int wrong = 0, over = 0, beside = 0;
    for (int j = 0; j < ih; ++j)
        for (int i = 0; i < iw; ++i) {
            const bool letter = GetPixel(ref, i, j) == PIXEL_black;
            const bool onBar = i < p;
            const SRgb seen = shot.at(x + i, y + j);
            const bool ink = seen == rgbOf(onBar ? kOverBar : kBar);
            wrong += letter == ink ? 0 : 1;
            (onBar ? over : beside) += ink ? 1 : 0;
        }
    DeleteMemDC(ref);
    EXPECT_EQ(0, wrong) << "the letters of \"35%\" at (" << tx << ", " << ty << ")";
    EXPECT_GT(over, 0);
    EXPECT_GT(beside, 0);
}

TEST_F(ProgressBarOnScreen, AVerticalBarGrowsFromTheBottom)
{
    HWND bar = makeBar(m_main, PBS_VERTICAL, 20, 104);
    ASSERT_NE(HWND_INVALID, bar);
    // Inner height 100, 20 parts of 5 px: position 20 is 4 blocks of 4 px,
    // the lowest ending a pixel above y = 2 + 100 - 1.
    send(bar, PBM_SETPOS, 20);
    CShot shot;
    ASSERT_TRUE(m_screen.dump(&shot));
    int rows = 0;
    for (int yy = 0; yy < 104; ++yy)
        rows += shot.at(10, yy) == rgbOf(kBar) ? 1 : 0;
    EXPECT_EQ(16, rows);
    EXPECT_EQ(0, shot.countOther(RECT{3, 96, 17, 100}, rgbOf(kBar))) << "the lowest block";
    EXPECT_EQ(0, shot.countOther(RECT{3, 2, 17, 80}, rgbOf(kBarBack)));
}

}  // namespace
