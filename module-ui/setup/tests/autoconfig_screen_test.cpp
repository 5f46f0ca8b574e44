// The Auto-config tab on the frame-buffer program, over a manager of the
// search's keys: its band and its two buttons, "Fast" tapped through the
// control FIFO on a signal whose every level holds (the report rows, then
// the buttons back), and the wait text that the first step clears even
// without a report, by screenshot regions.
#include "kit/testing.h"
#include "module-ui/setup/CAutoConfig.h"
#include "module-ui/setup/tests/support/AutoConfigEngine.h"
#include "module-ui/setup/tests/support/AutoConfigPage.h"
#include "module-ui/setup/tests/support/SetupTest.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace autoconfig;
using guitest::CShot;
using guitest::rgbOf;

namespace {

class AutoConfigScreen : public setuptest::SetupScreen {
protected:
    void SetUp() override
    {
        setuptest::SetupScreen::SetUp();
        m_frame->make = [this] { return new acfgtest::CTestSetupPage(&engine); };
        engine.ClearResults();
    }
    void TearDown() override
    {
        kit_test_set_manual_clock(FALSE);
        setuptest::SetupScreen::TearDown();
    }
    CAutoConfig* Sheet() { return Page() ? dynamic_cast<CAutoConfig*>(Page()->getAutoConfig()) : nullptr; }
    // A child's rectangle on the screen.
    RECT OnScreen(CWnd* wnd)
    {
        RECT rc{0, 0, 0, 0};
        wnd->getClientRect(&rc);
        int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
        ClientToScreen(wnd->getHwnd(), &l, &t);
        ClientToScreen(wnd->getHwnd(), &r, &b);
        return RECT{l, t, r, b};
    }
    bool TapCentre(CWnd* wnd)
    {
        const RECT rc = OnScreen(wnd);
        return Tap((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
    static bool PumpUntil(const std::function<bool()>& done) { return widgetstest::PumpUntil(done); }
    // Pixels of the rectangle in another colour than the sheet's white.
    static int Ink(const CShot& s, const RECT& rc) { return s.countOther(rc, rgbOf(PIXEL_lightwhite)); }

    acfgtest::CEngine engine;
};

TEST_F(AutoConfigScreen, FastTappedOnAHoldingSignalReportsEachLevel)
{
    ASSERT_NE(Open(), nullptr);
    int x = 0, y = 0;
    ASSERT_TRUE(TabCentre(204, &x, &y));
    ASSERT_TRUE(Tap(x, y));
    CAutoConfig* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->isAvailable());
    const RECT area = OnScreen(sheet);
    CShot idle = Shot();
    const RECT band{area.left, area.top + 1, area.right, area.top + 3};
    EXPECT_EQ(0, idle.countOther(band, rgbOf(PIXEL_darkblue))) << "the title band";
    const RECT rows{area.left, area.top + 30, area.right, area.top + 150};
    EXPECT_EQ(0, Ink(idle, rows)) << "no report yet";
    CWnd* fast = sheet->getChild(CAutoConfig::ID_FAST);
    CWnd* start = sheet->getChild(CAutoConfig::ID_START);
    ASSERT_NE(fast, nullptr);
    ASSERT_NE(start, nullptr);
    const RECT buttons{area.left, area.bottom - 20, area.right, area.bottom};
    EXPECT_GT(Ink(idle, buttons), 100) << "Fast and Start on the bottom row";

    // An STM-1 with VC-12 and E1 PCM30C, everything clear.
    engine.Set({{RxLine, 1}, {RxSdhRate, 0}, {RxPortType, 1}, {RxSdhVcType, 2}, {RxPdhHiRate, 0}, {Rx2MFraming, 4}});
    ASSERT_TRUE(TapCentre(fast));
    ASSERT_TRUE(PumpUntil([&] { return sheet->isRunning(); })) << "the tap started it";
    kit_test_set_manual_clock(TRUE);
    kit_test_advance_ticks(50);
    ASSERT_TRUE(PumpUntil([&] { return sheet->getState() == acEnd && !sheet->isRunning(); }));
    CShot done = Shot();
    // Four report rows of 30 pixels: "STM-1 PASS", "VC-12 PASS", "E1 PCM30C PASS", "PRBS PASS".
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const RECT line{area.left, area.top + 30 * (row + 1), area.right, area.top + 30 * (row + 2)};
        EXPECT_GT(Ink(done, line), 30) << "a report line";
    }
    const RECT fifth{area.left, area.top + 150, area.right, area.top + 180};
    EXPECT_EQ(0, Ink(done, fifth)) << "nothing more";
    EXPECT_GT(Ink(done, buttons), 100) << "Fast and Start back";
    EXPECT_TRUE(fast->isWindowVisible(0));
    EXPECT_FALSE(sheet->getChild(CAutoConfig::ID_STOP)->isWindowVisible(0));
}

TEST_F(AutoConfigScreen, TheWaitTextStandsUntilTheFirstStepAndNoReportLeavesOnlyTheBand)
{
    ASSERT_NE(Open(), nullptr);
    int x = 0, y = 0;
    ASSERT_TRUE(TabCentre(204, &x, &y));
    ASSERT_TRUE(Tap(x, y));
    CAutoConfig* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    const RECT area = OnScreen(sheet);
    const RECT firstRow{area.left, area.top + 30, area.right, area.top + 60};
    const RECT rows{area.left, area.top + 30, area.right, area.top + 150};
    // An optical STM-1 that has lost its frame: the quick check goes on at
    // STM-4 without a report.
    engine.Set({{RxLine, 1}, {RxSdhRate, 0}, {RxPortType, 1}});
    engine.SetResult(engine.objects.Lof, true);
    kit_test_set_manual_clock(TRUE);
    sheet->onCommand(CAutoConfig::ID_FAST, 0, nullptr);
    ASSERT_EQ(acRapidInit, sheet->getState());
    EXPECT_GT(Ink(Shot(), firstRow), 30) << "\"Initializing, please wait..\" under the band";
    kit_test_advance_ticks(50);
    ASSERT_TRUE(PumpUntil([&] { return sheet->getState() == acStm4; }));
    EXPECT_TRUE(sheet->getReports().empty());
    EXPECT_EQ(0, Ink(Shot(), rows)) << "only the title band";
    sheet->onCommand(CAutoConfig::ID_STOP, 0, nullptr);
}

}  // namespace
