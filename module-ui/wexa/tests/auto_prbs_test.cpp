// The automatic pattern box against the engine and a declared input signal:
// the patterns it tries on a DS1 structure and on a DS3 without DS1 layer,
// its three ends (found plain, found inverted, none), a receiver already in
// sync, a pattern sync suppressed from above, a refused write, its line on
// the screen and its OK.
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "engine/measure/EvaluationManager.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/wexa/CAutoPrbsBox.h"
#include "module-ui/wexa/tests/support/SignalModel.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace wexatest;

namespace {

constexpr int kAutoPrbsBox = 43006;
// The clock ticks of one Tick. One less leaves a newly opened box in state 0, which the test of
// the searching line checks.
constexpr int kTicks = 70;

// Reads an enum or a bool parameter as an int, a bool as 0 or 1. A missing key or another type
// gives -100, which no test expects, so a wrong key fails the comparison instead of passing as 0.
int ReadPrbsSetting(const char* key)
{
    CParameter* p = ppParameterManager[0]->Find(key);
    if (auto* e = dynamic_cast<CEnumParameter*>(p))
        return e->Read(0);
    if (auto* b = dynamic_cast<CBoolParameter*>(p))
        return b->Read(0) ? 1 : 0;
    return -100;
}

bool RapidUpdate()
{
    return ppEvaluationManager[0]->isRapidUpdate();
}

using Tried = std::vector<std::pair<int, int>>;

// The patterns of the DS1 and of the other rates' lists, plain.
const int kDs1Patterns[] = {7, 8, 9, 10, 15, 16, 11, 12, 13, 17, 18, 0, 1, 2, 3, 4, 5, 6};
// The DS1 list in the same order without 11 to 13 and 15 to 18, which leaves 11 patterns of 18.
const int kOtherPatterns[] = {7, 8, 9, 10, 0, 1, 2, 3, 4, 5, 6};

// The plain pass over `list`, then the inverted one without All 1s (8) and
// All 0s (9), each up to and with `last` (all of it for -1).
template <size_t N>
Tried Passes(const int (&list)[N], int last, bool inverted)
{
    // For QRSS (12) on a DS1 the plain search gives 7, 8, 9, 10, 15, 16, 11, 12, so 8 entries.
    // Inverted, it gives all 18 plain ones and then 7, 10, 15, 16, 11, 12, so 24. With -1 nothing
    // ends a pass early: 18 + 16 = 34 entries on a DS1 and 11 + 9 = 20 on the other rates.
    Tried out;
    for (int v : list) {
        out.emplace_back(v, 0);
        // An inverted signal does not match its own pattern plain, so the plain pass then runs on
        // past `last` to the end of the list.
        if (!inverted && v == last)
            return out;
    }
    for (int v : list) {
        // All 1s inverted is All 0s and the other way round, so the plain pass has already covered
        // both.
        if (v == 8 || v == 9)
            continue;
        out.emplace_back(v, 1);
        if (v == last)
            return out;
    }
    return out;
}

// Drives the box through its parameters, state and text instead of screenshots. A test calls Mode
// first, then changes the signal or single settings, then opens the box and ticks it.
class AutoPrbs : public WexaFrame {
protected:
    void SetUp() override
    {
        WexaFrame::SetUp();
        kit_test_set_manual_clock(TRUE);
        ppEvaluationManager[0]->setRapidUpdate(false);
    }
    void TearDown() override
    {
        // The clock runs normally again before the base class takes its part down.
        kit_test_set_manual_clock(FALSE);
        WexaFrame::TearDown();
    }
    // A DS1 (ESF) or an unchannelized DS3 (M13) on both sides; the
    // transmitter's pattern 2^15-1 plain, the receiver out of service on 2^20-1.
    void Mode(bool ds3)
    {
        // The rates go in one write and the framing in a second, after the structure it belongs to
        // is set.
        ASSERT_TRUE(Write([&] {
            Put("RX:RATE:HI", ds3 ? 4 : 3);
            Put("TX:RATE:HI", ds3 ? 4 : 3);
            Put("RX:RATE:LO", ds3 ? 6 : 5);
            Put("TX:RATE:LO", ds3 ? 6 : 5);
        }));
        ASSERT_TRUE(Write([&] {
            if (ds3) {
                Put("TX:PDH:45M:FRAM", 1);
                Put("RX:PDH:45M:FRAM", 1);
            } else {
                Put("TX:PDH:1M5:FRAM", 2);
                Put("RX:PDH:1M5:FRAM", 2);
            }
            // Pattern 3 is the result of no successful search here, so a transmitter still at 3
            // shows that nothing was copied to it.
            Put("TX:PRBS:PATT", 3);
            Put("TX:PRBS:INVERT", 0);
            Put("RX:PRBS:PATT", 2);
            Put("RX:PRBS:INVERT", 0);
            Put("RX:PRBS:OOS", 1);
        }));
        // Replaces the whole signal, so a pattern, inversion or suppression from an earlier case
        // does not carry over. Tests therefore set these fields after Mode, not before.
        model.signal = SSignal();
        model.signal.ds3 = ds3;
        model.signal.ds3Framing = 1;
        // -1 leaves the DS3 without a DS1 layer, which makes the box use the shorter list.
        model.signal.ds1Framing = ds3 ? -1 : 2;
    }
    CAutoPrbsBox* Open()
    {
        model.Apply();
        auto* box = new CAutoPrbsBox(0);
        // On failure the box is deleted and the caller gets null, which the tests assert against.
        if (!box->show(kAutoPrbsBox, 0x3020, 0, 0)) {
            delete box;
            return nullptr;
        }
        kit_test_pump();
        return box;
    }
    void Tick()
    {
        // Applied again before the ticks because the box has changed the receiver's pattern since
        // the last step, and sync depends on that pattern.
        model.Apply();
        kit_test_advance_ticks(kTicks);
        kit_test_pump();
    }
    // Ticks until the timer stops: the patterns set while searching.
    Tried Run(CAutoPrbsBox* box)
    {
        Tried tried;
        // The longest search sets 34 patterns and ends on tick 35, so 80 is ample and still stops
        // a timer that would run on.
        for (int i = 0; i < 80; ++i) {
            Tick();
            // The tick that stops the timer judges the pattern set by the tick before and sets no
            // new one, so it adds no entry: 8 patterns tried take 9 ticks.
            if (!box->isTimerInstalled(CAutoPrbsBox::TIMER_ID))
                break;
            tried.emplace_back(ReadPrbsSetting("RX:PRBS:PATT"), ReadPrbsSetting("RX:PRBS:INVERT"));
        }
        // Brings the box's line up to date with its final state before a test reads the text.
        box->updateWindow(0);
        kit_test_pump();
        return tried;
    }
    CSignalModel model;
};

TEST_F(AutoPrbs, SearchesEndAsTheSignalGives)
{
    const struct {
        const char* name;
        bool ds3;
        int pattern;  // -1: live traffic
        bool inverted;
        Tried tried;
        int state;
        const char* text;
        int txPattern, txInverted;
        bool outOfService;
    } cases[] = {
        {"DS1, QRSS", false, 12, false, Passes(kDs1Patterns, 12, false), 4, "Pattern found QRSS ", 12, 0, true},
        {"DS1, QRSS inverted", false, 12, true, Passes(kDs1Patterns, 12, true), 4, "Pattern found QRSS Inv", 12, 1,
         true},
        {"DS1, live traffic", false, -1, false, Passes(kDs1Patterns, -1, true), 3, "Failed to determine Pattern", 3, 0,
         false},
        {"DS3, 2^9-1", true, 5, false, Passes(kOtherPatterns, 5, false), 4, "Pattern found 2^9-1 ", 5, 0, true},
        {"DS3, 1100 inverted", true, 10, true, Passes(kOtherPatterns, 10, true), 4, "Pattern found 1100 Inv", 10, 1,
         true},
        {"DS3, live traffic", true, -1, false, Passes(kOtherPatterns, -1, true), 3, "Failed to determine Pattern", 3, 0,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the transmitter back to 3 plain and the receiver out of service, undoing what the
        // previous case's search wrote.
        Mode(c.ds3);
        model.signal.pattern = c.pattern;
        model.signal.inverted = c.inverted;
        CAutoPrbsBox* box = Open();
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(0, box->getState());
        const Tried tried = Run(box);
        // The last pattern set is the one the final evaluation judged.
        EXPECT_EQ(c.tried, tried);
        EXPECT_EQ(c.state, box->getState());
        EXPECT_EQ(c.text, box->getText());
        // A finding is copied to the transmitter and leaves the receiver out of service. A failed
        // search leaves the transmitter at 3 plain and puts the receiver in service.
        EXPECT_EQ(c.txPattern, ReadPrbsSetting("TX:PRBS:PATT"));
        EXPECT_EQ(c.txInverted, ReadPrbsSetting("TX:PRBS:INVERT"));
        EXPECT_EQ(c.outOfService, ReadPrbsSetting("RX:PRBS:OOS") == 1);
        // Stays on after the search has ended, found or not, until the box is closed.
        EXPECT_TRUE(RapidUpdate());
        ClosePopups();
        EXPECT_FALSE(RapidUpdate()) << "the box's end switches rapid update off";
    }
}

TEST_F(AutoPrbs, WhileSearchingTheLineNamesThePatternTried)
{
    Mode(false);
    // Ninth in the DS1 list, so the two ticks looked at here are both still searching.
    model.signal.pattern = 13;
    CAutoPrbsBox* box = Open();
    ASSERT_NE(nullptr, box);
    // One tick short of a step: nothing has been evaluated, and rapid update is not yet on.
    kit_test_advance_ticks(kTicks - 1);
    kit_test_pump();
    EXPECT_EQ(0, box->getState());
    EXPECT_FALSE(RapidUpdate());
    Tick();
    kit_test_pump();
    EXPECT_EQ(2, box->getState());
    EXPECT_TRUE(RapidUpdate());
    EXPECT_EQ("Checking 1010 ", box->getText());
    RECT rc{0, 0, 0, 0};
    box->getClientRect(&rc);
    // The same text row as in the screenshot test, here checked for its ink colour.
    EXPECT_EQ(PIXEL_black, widgetstest::commonOther(box, RECT{20, 60, rc.right - rc.left - 20, 80}, PIXEL_lightwhite));
    Tick();
    EXPECT_EQ("Checking All 1s ", box->getText());
}

TEST_F(AutoPrbs, AReceiverInSyncIsFoundAtTheFirstTick)
{
    // Pattern 21 is in neither search list, so it can be found only by accepting what the receiver
    // is already set to. The state is 4 after one tick, and the transmitter goes from 3 plain to
    // 21 inverted.
    Mode(false);
    ASSERT_TRUE(Write([&] {
        Put("RX:PRBS:PATT", 21);
        Put("RX:PRBS:INVERT", 1);
    }));
    model.signal.pattern = 21;
    model.signal.inverted = true;
    CAutoPrbsBox* box = Open();
    ASSERT_NE(nullptr, box);
    Tick();
    EXPECT_EQ(4, box->getState());
    EXPECT_FALSE(box->isTimerInstalled(CAutoPrbsBox::TIMER_ID));
    box->updateWindow(0);
    kit_test_pump();
    EXPECT_EQ("Pattern found User32 3 Inv", box->getText());
    EXPECT_EQ(21, ReadPrbsSetting("TX:PRBS:PATT"));
    EXPECT_EQ(1, ReadPrbsSetting("TX:PRBS:INVERT"));
    EXPECT_EQ(1, ReadPrbsSetting("RX:PRBS:OOS"));
}

TEST_F(AutoPrbs, SuppressedSyncAndARefusedWriteEndInStateOne)
{
    const struct {
        const char* name;
        bool hidden;
        bool outOfService;
        bool refuse;
    } cases[] = {
        {"suppressed, out of service", true, true, false},
        {"suppressed, in service: ended at the search's first step", true, false, false},
        {"pattern write refused", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mode(false);
        // Overrides the out-of-service setting that Mode has just made, for the case that starts
        // in service.
        ASSERT_TRUE(Write([&] { Put("RX:PRBS:OOS", c.outOfService ? 1 : 0); }));
        model.signal.pattern = 12;
        model.signal.patternHidden = c.hidden;
        CAutoPrbsBox* box = Open();
        ASSERT_NE(nullptr, box);
        CRefuse refuse;
        CParameter* pattern = ppParameterManager[0]->Find("RX:PRBS:PATT");
        // Registered after Mode and Open, so that their own writes still pass and just the
        // search's pattern write is refused.
        if (c.refuse)
            pattern->Register(&refuse);
        Run(box);
        // Must come off before the end of this round: the object is local to the loop body, and
        // the next Mode writes the same parameter.
        if (c.refuse)
            pattern->Unregister(&refuse);
        EXPECT_EQ(1, box->getState());
        // A refused write ends with the same state and text as a suppressed sync.
        EXPECT_EQ("Higher level alarms prevent detection of Pattern", box->getText());
        EXPECT_EQ(0, ReadPrbsSetting("RX:PRBS:OOS")) << "in-service monitoring";
        EXPECT_EQ(3, ReadPrbsSetting("TX:PRBS:PATT")) << "nothing copied";
        ClosePopups();
    }
}

TEST_F(AutoPrbs, OkPostsTheCloseAndOtherIdsAreIgnored)
{
    Mode(false);
    model.signal.pattern = 7;
    CAutoPrbsBox* box = Open();
    ASSERT_NE(nullptr, box);
    Run(box);
    ASSERT_EQ(4, box->getState());
    Trace();
    box->onCommand(CWexaAutoConfigFrame::ID_EXIT, 0, nullptr);
    box->onCommand(CWexaAutoConfigFrame::ID_RESCAN, 0, nullptr);
    kit_test_pump();
    EXPECT_TRUE(Posted().empty());
    // A rescan would have left the found state.
    EXPECT_EQ(4, box->getState()) << "no Rescan";
    Trace();
    box->onCommand(CWexaAutoConfigFrame::ID_OK, 0, nullptr);
    // Checked without pumping first: the command itself switches rapid update off, not the later
    // closing of the box.
    EXPECT_FALSE(RapidUpdate());
    const std::vector<SPosted> posted = Posted();
    ASSERT_EQ(1u, posted.size());
    EXPECT_EQ(MSG_CLOSEPOPUPDIALOG, posted[0].message);
    // The popup id fills the low 16 bits and a 1 sits above them: 65536 + 43006 = 108542.
    EXPECT_EQ(static_cast<WPARAM>((1 << 16) | kAutoPrbsBox), posted[0].wParam);
    EXPECT_EQ(nullptr, Popup(kAutoPrbsBox));
}

}  // namespace
