// The jitter measurement page on the whole engine in the jitter test mode
// (STM-1 optical, the in-process stand-in): the entry and close runs of the
// setup thread, Start and Stop through the engine's events with the buttons
// following the switch, the abort and close popups, the refresh while
// measuring, the setup rows of the line rate in use, the result boxes'
// colours by the filter band's limit, the end by loss of signal, and the
// page made and deleted on either port of the dual engine.
#include "module-ui/tools/jitter/CGuiFloatPassResult.h"
#include "module-ui/tools/jitter/CJitterGraph.h"
#include "module-ui/tools/jitter/CJitterMeasSheet.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/tools/jitter/tests/support/ModeSetupTest.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "gui/framework/UiCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace modesetuptest;

namespace {

// The SDH jitter receiver in its first filter band: counts per unit
// interval, the receiver's own jitter taken off and the pass limit (UI).
constexpr double kStm1CountsPerUi = 43008.0;
constexpr double kHp1Intrinsic = 0.055;
// With the intrinsic part added back, the limit lies at 1.555 UI or 66877 counts peak to peak, so
// equal peaks pass up to about 33438 counts each.
constexpr double kHp1Limit = 1.5;

// The stand-in's peak words for +peak and -peak counts (24-bit two's
// complement), both pairs alike.
std::string PeaksLine(int peak)
{
    // For 20000 this gives 16777216 - 20000 = 16757216. The mask matters for a peak of 0, which
    // would otherwise give a 25-bit number.
    const unsigned neg = (0x1000000u - static_cast<unsigned>(peak)) & 0xFFFFFFu;
    return "jitter 0 sdh " + std::to_string(peak) + " " + std::to_string(neg) + " " + std::to_string(peak) + " " +
           std::to_string(neg);
}

class JitterSheet : public SetupFrame {
protected:
    JitterSheet() : SetupFrame(1, kJitterTestMode) {}
    // The line is set on both sides before a page exists, so each test opens its page on STM-1
    // optical.
    void SetUp() override
    {
        SetupFrame::SetUp();
        ASSERT_TRUE(Line(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;"));
        ASSERT_TRUE(Line(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"));
    }
    // The page goes before the base fixture is torn down, since m_frame is its parent, and the
    // pump works off what its end has posted. The pointer is null when a test opened no page.
    void TearDown() override
    {
        if (m_sheet) {
            m_sheet->destroyWindow(0);
            delete m_sheet;
            m_sheet = nullptr;
        }
        kit_test_pump();
        SetupFrame::TearDown();
    }
    // Gives the first reply, or an empty string when there is none, so that a comparison fails
    // instead of reading past an empty vector.
    static std::string Query(const char* line)
    {
        std::vector<std::string> replies;
        EXPECT_TRUE(Line(line, &replies));
        return replies.empty() ? std::string() : replies.front();
    }
    // The tests pass 0 to get the popup on top, whatever its id.
    CDialog* Popup(int id) { return m_frame->getPopupDialog(id); }
    // The run ends the box by a message posted to the main frame, so the wait has to pump
    // messages; a plain sleep would never see it go.
    bool BoxGone()
    {
        return PumpUntil([&] { return Popup(modesetup::POPUP_PLEASE_WAIT) == nullptr; });
    }
    // Creating the page starts the entry run. The box is looked for before anything is pumped, and
    // the mode parameter is read only after the box has gone, when the run's transaction is done.
    void Open()
    {
        m_sheet = new CJitterMeasSheet(0);
        ASSERT_EQ(1, m_sheet->createWindow(0, 0, 800, 480, 41211, m_frame, WS_VISIBLE, 0));
        EXPECT_NE(Popup(modesetup::POPUP_PLEASE_WAIT), nullptr) << "the box shows while the mode is switched";
        ASSERT_TRUE(BoxGone());
        ASSERT_TRUE(ppParamJitterNormalMode[0]->Read(0));
    }
    // A child that does not exist counts as not shown.
    bool Shown(int id)
    {
        CWnd* w = m_sheet->getChild(id);
        return w != nullptr && w->isWindowVisible(0) != 0;
    }
    // Start or Stop pressed; true once the switch and the buttons follow.
    bool Press(int id, bool running)
    {
        m_sheet->onCommand(id, 0, nullptr);
        m_engine->RunEvents();
        return PumpUntil([&] {
            return ppJitterMeasParamMeasure[0]->Read(0) == running && Shown(CJitterMeasSheet::ID_STOP) == running &&
                   Shown(CJitterMeasSheet::ID_START) == !running;
        });
    }
    // Engine passes until the list holds n values (one a second).
    bool Seconds(unsigned n)
    {
        // At most 40 passes for each value and 40 more, so 120 for two values: a measurement that
        // stands still ends in false and not in an endless loop.
        for (int pass = 0; pass < 40 * static_cast<int>(n) + 40 && ppResultJitterMeasList[0]->getSize(0) < n; ++pass)
            m_engine->Pass();
        return ppResultJitterMeasList[0]->getSize(0) >= n;
    }
    // The value box's fill and the text of Current (0) or Max (1).
    std::pair<gal_pixel, std::string> Box(int i)
    {
        auto* w = static_cast<CGuiResult*>(m_sheet->getResult(i));
        // Two pixels past the label and three rows down lies in the fill of the box.
        return {widgetstest::pixelOf(w, w->getLabelWidth() + 2, 3), w->getText()};
    }
    // Closes from the top down, pumping after each popup so that its closing is dealt with before
    // the next one is looked up.
    void CloseAll()
    {
        while (CDialog* d = m_frame->getPopupDialog(0)) {
            (void)d;
            m_frame->closePopupDialog(0, 0);
            kit_test_pump();
        }
    }

    CJitterMeasSheet* m_sheet = nullptr;
};

TEST_F(JitterSheet, EntrySwitchesTheModeOnAndTheButtonsFollowTheSwitch)
{
    Open();
    EXPECT_EQ(Query(":JIT?;"), "TRUE;");
    EXPECT_TRUE(Shown(CJitterMeasSheet::ID_START));
    EXPECT_FALSE(Shown(CJitterMeasSheet::ID_STOP));
    char nav[64] = "";
    EXPECT_EQ(1, m_sheet->getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ("Jitter Measurement & Generation", nav);

    // Each press succeeds only when the switch and both buttons agree, so these two lines check
    // the whole round trip in both directions.
    ASSERT_TRUE(Press(CJitterMeasSheet::ID_START, true));
    ASSERT_TRUE(Press(CJitterMeasSheet::ID_STOP, false));
}

TEST_F(JitterSheet, TheAbortPopupShowsOnceForAStopWithoutASoundMeasurement)
{
    Open();
    // The popup is due only for a valid verdict of false with nothing else open. An invalid
    // verdict does not count as a failure.
    const struct {
        const char* what;
        int ok;  // -1 invalid
        bool otherPopup;
        bool shown;
    } cases[] = {
        {"not ok", 0, false, true},
        {"ok", 1, false, false},
        {"invalid", -1, false, false},
        {"not ok under another popup", 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CloseAll();
        ASSERT_TRUE(Press(CJitterMeasSheet::ID_START, true));
        // Opened while the measurement runs, so that the stop itself already happens under another
        // popup.
        if (c.otherPopup)
            m_frame->popInfoDialog(777, "Other", "other", 0, 0, nullptr, 0x20, 0);
        kit_test_pump();
        ASSERT_TRUE(Press(CJitterMeasSheet::ID_STOP, false));
        // The engine's own verdict is replaced by the case's; the switch
        // change is reported again as the executable reports it.
        if (c.ok < 0)
            ppResultJitterMeasOk[0]->Invalidate(0);
        else
            ppResultJitterMeasOk[0]->Write(c.ok == 1, 0);
        // Removes whatever the real stop has raised. The other popup is closed along with it and
        // has to be opened again before the notice is repeated.
        CloseAll();
        if (c.otherPopup)
            m_frame->popInfoDialog(777, "Other", "other", 0, 0, nullptr, 0x20, 0);
        kit_test_pump();
        // Repeats the notice by hand, now that the verdict is the one of the case; only a popup
        // raised by this call is judged below.
        m_sheet->onCommand(CJitterMeasSheet::ID_SWITCH_CHANGED, 0, nullptr);
        kit_test_pump();
        EXPECT_EQ(c.shown, Popup(CJitterMeasSheet::POPUP_ABORTED) != nullptr);
        if (c.otherPopup) {
            // Start still goes while another popup is open.
            ASSERT_TRUE(Press(CJitterMeasSheet::ID_START, true));
            ASSERT_TRUE(Press(CJitterMeasSheet::ID_STOP, false));
        }
    }
    CloseAll();
}

TEST_F(JitterSheet, LeavingWhileMeasuringIsRefusedWithOneWarning)
{
    Open();
    EXPECT_EQ(1, m_sheet->isAbleClose(0)) << "stopped";
    ASSERT_TRUE(Press(CJitterMeasSheet::ID_START, true));
    // A nonzero argument forces the close: it is allowed during a measurement and raises no
    // warning.
    EXPECT_EQ(1, m_sheet->isAbleClose(1)) << "forced";
    EXPECT_EQ(nullptr, Popup(CJitterMeasSheet::POPUP_STOP_FIRST));
    EXPECT_EQ(0, m_sheet->isAbleClose(0));
    kit_test_pump();
    ASSERT_NE(nullptr, Popup(CJitterMeasSheet::POPUP_STOP_FIRST));
    CDialog* first = Popup(0);
    EXPECT_EQ(0, m_sheet->isAbleClose(0));
    kit_test_pump();
    // The same dialog is still on top after the second refusal, which shows that no new one was
    // put over it.
    EXPECT_EQ(first, Popup(0)) << "no second warning over the first";
    CloseAll();
    ASSERT_TRUE(Press(CJitterMeasSheet::ID_STOP, false));
}

TEST_F(JitterSheet, ResultsRefreshOnlyWhileMeasuring)
{
    Open();
    auto* current = static_cast<CGuiResult*>(m_sheet->getResult(0));
    ASSERT_NE(current, nullptr);
    kit_test_pump();
    // The results are written directly and the timer handler is called by hand, so the test waits
    // neither for the engine nor for a real timer.
    ppResultJitterMeasCur[0]->Write(1.25f, 0);
    ppResultJitterMeasPassCur[0]->Write(true, 0);
    m_sheet->onTimer(CJitterMeasSheet::TIMER_REFRESH);
    kit_test_pump();
    EXPECT_STRNE("1.250 UI", current->getText()) << "stopped: nothing is refreshed";

    ASSERT_TRUE(Press(CJitterMeasSheet::ID_START, true));
    // Written again after the start, so the check does not rest on values from before it.
    ppResultJitterMeasCur[0]->Write(1.25f, 0);
    ppResultJitterMeasPassCur[0]->Write(true, 0);
    m_sheet->onTimer(CJitterMeasSheet::TIMER_REFRESH);
    kit_test_pump();
    EXPECT_STREQ("1.250 UI", current->getText());
    ASSERT_TRUE(Press(CJitterMeasSheet::ID_STOP, false));
}

TEST_F(JitterSheet, TheSetupRowsFollowTheLineRateAtTheNextChangeNotice)
{
    Open();
    // Entries: 0 the label, then per rate (34M, 2M, 45M, 1M5, SDH) the filter
    // and the generator row.
    CGuiObjectGrid& grid = m_sheet->getSetupGrid();
    // The filter entry of a rate is 1 + 2 * its place in the list above: 2M is second and gives 3,
    // SDH is fifth and gives 9. The generator row follows it directly.
    const struct {
        const char* what;
        const char* lines;
        int first;  // the rate's filter entry
    } cases[] = {
        {"STM-1 optical", nullptr, 9},
        {"E1", ":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.lines) {
            // Changes the line in the engine through the remote commands; the rows are checked
            // only after the notice below. The null case keeps the line set by the fixture.
            ASSERT_TRUE(Line(c.lines));
        }
        m_sheet->onCommand(0, UICODE_CHANGED, nullptr);
        kit_test_pump();
        // The label stays whatever the rate, while of the other entries exactly two may exist.
        EXPECT_TRUE(grid.isCreated(0));
        for (int i = 1; i < CJitterMeasSheet::SETUP_ENTRIES; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(i == c.first || i == c.first + 1, grid.isCreated(i));
        }
    }
}

TEST_F(JitterSheet, TheFilterWrittenFromThePageIsTheEnginesFilter)
{
    Open();
    // Entry 9 is the filter row of the SDH rate. The cast gives null if another kind of widget
    // stands there, and the test then ends before using it.
    auto* filter = dynamic_cast<CGuiEnumParameter*>(m_sheet->getSetupEntry(9));
    ASSERT_NE(filter, nullptr);
    ASSERT_EQ(Query(":RX:SDH:JIT:MEAS:FILTER?;"), "HP1LP;");
    // The value is an index, 0 for HP1LP and 1 for HP2LP. Asking through the remote port shows
    // that the write reached the engine and not just the widget.
    ASSERT_TRUE(filter->setValue(1));
    EXPECT_EQ(Query(":RX:SDH:JIT:MEAS:FILTER?;"), "HP2LP;");
    ASSERT_TRUE(filter->setValue(0));
    EXPECT_EQ(Query(":RX:SDH:JIT:MEAS:FILTER?;"), "HP1LP;");
}

TEST_F(JitterSheet, TheStandInsPeaksReachThePageWhileMeasuring)
{
    Open();
    // Peaks of +20000 and -20000 counts (24-bit two's complement).
    ASSERT_EQ(m_engine->Server().Control("jitter 0 sdh 20000 16757216 20000 16757216"), "ok\n");
    ASSERT_TRUE(Press(CJitterMeasSheet::ID_START, true));
    auto* current = static_cast<CGuiResult*>(m_sheet->getResult(0));
    auto* maximum = static_cast<CGuiResult*>(m_sheet->getResult(1));
    // Bounded at 400 passes, so that a measurement giving no values fails at the next check.
    for (int pass = 0; pass < 400 && ppResultJitterMeasList[0]->getSize(0) < 2; ++pass)
        m_engine->Pass();
    ASSERT_GE(ppResultJitterMeasList[0]->getSize(0), 2u) << "a value a second";
    m_sheet->onTimer(CJitterMeasSheet::TIMER_REFRESH);
    kit_test_pump();
    char text[32];
    ASSERT_TRUE(ppResultJitterMeasCur[0]->IsValid(0));
    EXPECT_GT(ppResultJitterMeasCur[0]->Read(0), 0.0f) << "the peaks give jitter";
    // The expected text is made from the engine's own result, so this test compares the page with
    // the engine; the arithmetic from counts to UI is checked in the next test.
    std::snprintf(text, sizeof text, "%.3f UI", static_cast<double>(ppResultJitterMeasCur[0]->Read(0)));
    EXPECT_STREQ(text, current->getText());
    std::snprintf(text, sizeof text, "%.3f UI", static_cast<double>(ppResultJitterMeasMax[0]->Read(0)));
    EXPECT_STREQ(text, maximum->getText());
    EXPECT_TRUE(m_sheet->getGraph()->isPlotted());
    ASSERT_TRUE(Press(CJitterMeasSheet::ID_STOP, false));
    CloseAll();
}

TEST_F(JitterSheet, TheBoxesTakeTheColourOfTheLimitOfTheFilterBand)
{
    Open();
    struct SCase {
        const char* what;
        int peak;
        bool passCur;
        bool passMax;
    };
    // Peak-to-peak 2 * peak counts; the maximum keeps the worst second.
    const SCase cases[] = {
        {"below the limit", 20000, true, true},
        {"above the limit", 40000, false, false},
        {"below again, the maximum stays above", 10000, true, false},
    };
    // Set before the start, so that even the first second measures the peaks of the first case.
    ASSERT_EQ(m_engine->Server().Control(PeaksLine(cases[0].peak)), "ok\n");
    ASSERT_TRUE(Press(CJitterMeasSheet::ID_START, true));
    unsigned seconds = ppResultJitterMeasList[0]->getSize(0);
    double worst = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(m_engine->Server().Control(PeaksLine(c.peak)), "ok\n");
        // The second under way may still hold the former peaks.
        seconds += 2;
        ASSERT_TRUE(Seconds(seconds));
        // The three cases give 0.875, 1.805 and 0.410 UI, and the worst value runs 0.875, 1.805,
        // 1.805. In the last case the current box is therefore green again while the maximum stays
        // red.
        const double ui = 2.0 * c.peak / kStm1CountsPerUi - kHp1Intrinsic;
        worst = std::max(worst, ui);
        // Guards the table: a changed peak or limit that no longer fits its case stops here,
        // before the colours are blamed.
        ASSERT_EQ(c.passCur, ui < kHp1Limit) << "the case's own numbers";
        m_sheet->onTimer(CJitterMeasSheet::TIMER_REFRESH);
        kit_test_pump();
        char text[32];
        std::snprintf(text, sizeof text, "%.3f UI", ui);
        EXPECT_EQ(Box(0), std::make_pair(c.passCur ? PIXEL_green : PIXEL_red, std::string(text)));
        std::snprintf(text, sizeof text, "%.3f UI", worst);
        EXPECT_EQ(Box(1), std::make_pair(c.passMax ? PIXEL_green : PIXEL_red, std::string(text)));
    }
    ASSERT_TRUE(Press(CJitterMeasSheet::ID_STOP, false));
    CloseAll();
}

TEST_F(JitterSheet, ALossOfSignalEndsTheMeasurementWithOneMessage)
{
    Open();
    ASSERT_EQ(m_engine->Server().Control(PeaksLine(20000)), "ok\n");
    ASSERT_TRUE(Press(CJitterMeasSheet::ID_START, true));
    // Two good seconds make the verdict true first, so that the false one below can only come from
    // the loss of signal.
    ASSERT_TRUE(Seconds(2));
    ASSERT_TRUE(ppResultJitterMeasOk[0]->Read(0));
    // The receiver register's bit 1: the signal is lost.
    ASSERT_EQ(m_engine->Server().Control("poke 1 0x02"), "ok\n");
    // Nobody presses Stop here. The passes let the engine notice the loss, RunEvents carries out
    // its stop event, and the pump brings the change to the buttons.
    ASSERT_TRUE(PumpUntil([&] {
        m_engine->Pass();
        m_engine->RunEvents();
        return !ppJitterMeasParamMeasure[0]->Read(0) && Shown(CJitterMeasSheet::ID_START);
    })) << "the engine's stop event ends it and the buttons follow";
    EXPECT_FALSE(ppResultJitterMeasOk[0]->Read(0));
    CDialog* aborted = Popup(CJitterMeasSheet::POPUP_ABORTED);
    ASSERT_NE(aborted, nullptr);
    EXPECT_EQ(aborted, Popup(0)) << "one message, on top";
    // The signal is still lost during these passes, so a stop reported twice would raise its
    // second message here.
    for (int pass = 0; pass < 20; ++pass)
        m_engine->Pass();
    kit_test_pump();
    m_frame->closePopupDialog(0, 0);
    kit_test_pump();
    EXPECT_EQ(nullptr, Popup(0)) << "no second message for the same stop";
    ASSERT_EQ(m_engine->Server().Control("poke 1 0x00"), "ok\n");
}

// Both ports of the dual engine, each page measuring on its own port.
class JitterSheetTwoPorts : public SetupFrame {
protected:
    JitterSheetTwoPorts() : SetupFrame(2, kJitterTestMode) {}
    // Runs the port's queued status events until the switch reads `on`.
    bool Switched(int port, bool on)
    {
        return PumpUntil([&] {
            ppStatusEventQueue[port]->processEvents();
            m_engine->Pass();
            return ppJitterMeasParamMeasure[port]->Read(0) == on;
        });
    }
};

// Goes through four combinations, making and deleting a page in each. The entry run must be over
// before the page is used or destroyed.
TEST_F(JitterSheetTwoPorts, TheSheetGoesWholeForBothPortsMeasuringOrStopped)
{
    for (int port : {0, 1})
        for (bool measuring : {false, true}) {
            SCOPED_TRACE(testing::Message() << "port " << port << (measuring ? " measuring" : " stopped"));
            auto* sheet = new CJitterMeasSheet(port);
            EXPECT_EQ(port, sheet->getPort());
            ASSERT_EQ(1, sheet->createWindow(0, 0, 800, 480, 41211, m_frame, WS_VISIBLE, 0));
            ASSERT_TRUE(PumpUntil([&] { return m_frame->getPopupDialog(modesetup::POPUP_PLEASE_WAIT) == nullptr; }));
            ASSERT_TRUE(ppParamJitterNormalMode[port]->Read(0)) << "the entry run";
            if (measuring) {
                sheet->onCommand(CJitterMeasSheet::ID_START, 0, nullptr);
                ASSERT_TRUE(Switched(port, true));
                kit_test_pump();
                // One refresh with the measurement going, so that the page has drawn results
                // before it is destroyed.
                sheet->onTimer(CJitterMeasSheet::TIMER_REFRESH);
            }
            sheet->destroyWindow(0);
            delete sheet;
            kit_test_pump();
            if (measuring) {
                // The page was deleted while its port still measured and has no Stop button left
                // to press, so the port's stop trigger is fired directly. The next combination
                // then starts from a stopped port.
                ppJitterMeasStatusTrigStop[port]->FireEvent();
                ASSERT_TRUE(Switched(port, false));
            }
        }
}

TEST_F(JitterSheet, CloseSwitchesTheModeOff)
{
    Open();
    // Calls the close handler alone; the window itself is destroyed later, in TearDown. The mode
    // is asked for only after the box has gone, when the close run has made its transaction.
    m_sheet->onClose();
    kit_test_pump();
    EXPECT_NE(Popup(modesetup::POPUP_PLEASE_WAIT), nullptr);
    ASSERT_TRUE(BoxGone());
    EXPECT_EQ(Query(":JIT?;"), "FALSE;");
}

TEST_F(JitterSheet, CloseWhileShuttingDownLeavesTheMode)
{
    Open();
    // With the frame shutting down, closing the page starts no run: there is no box, and the mode
    // stays on in the engine.
    m_frame->shutting = 1;
    m_sheet->onClose();
    kit_test_pump();
    EXPECT_EQ(Popup(modesetup::POPUP_PLEASE_WAIT), nullptr);
    EXPECT_EQ(Query(":JIT?;"), "TRUE;");
}

}  // namespace
