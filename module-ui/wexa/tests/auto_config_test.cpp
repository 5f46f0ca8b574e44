// The DS1 and DS3 automatic configuration boxes against the engine and a
// declared input signal: each search's course, its final rows, what the
// transmitter and receiver hold afterwards, the rapid-update switch and the
// buttons of each mode; the frame's ticks, commands and closing.
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "engine/measure/EvaluationManager.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/wexa/CWexaDs1AutoConfigBox.h"
#include "module-ui/wexa/CWexaDs3AutoConfigBox.h"
#include "module-ui/wexa/WexaNames.h"
#include "module-ui/wexa/tests/support/SignalModel.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace wexatest;

namespace {

constexpr int kAutoConfigBox = 43007;

// Handles enum, boolean and 8-bit parameters; anything else, a missing key included, gives -100,
// which no expectation in these tests uses.
int ReadSetting(const char* key)
{
    CParameter* p = ppParameterManager[0]->Find(key);
    if (auto* e = dynamic_cast<CEnumParameter*>(p))
        return e->Read(0);
    if (auto* b = dynamic_cast<CBoolParameter*>(p))
        return b->Read(0) ? 1 : 0;
    if (auto* n = dynamic_cast<CUint8Parameter*>(p))
        return n->Read(0);
    return -100;
}

// Must run inside Write, as Mode does, so that settings belonging together are committed together.
// An unknown key is reported as a failure but does not stop the test; a number for an 8-bit
// parameter is narrowed, so 256 would be written as 0.
void PutSetting(const char* key, int value)
{
    CParameter* p = ppParameterManager[0]->Find(key);
    if (auto* e = dynamic_cast<CEnumParameter*>(p))
        e->Write(value, 0);
    else if (auto* b = dynamic_cast<CBoolParameter*>(p))
        b->Write(value != 0, 0);
    else if (auto* n = dynamic_cast<CUint8Parameter*>(p))
        n->Write(static_cast<uint8_t>(value), 0);
    else
        ADD_FAILURE() << "no parameter " << key;
}

bool Rapid()
{
    return ppEvaluationManager[0]->isRapidUpdate();
}

// Whether a text row of the box (client y top to top + 20) holds black ink on the screen.
bool Inked(CWnd* box, int top)
{
    // Leaves out 20 pixels at each side so that the edges of the box are not sampled: a client
    // width of 400 gives x 20 to 380.
    RECT rc{0, 0, 0, 0};
    box->getClientRect(&rc);
    return widgetstest::commonOther(box, RECT{20, top, rc.right - rc.left - 20, top + 20}, PIXEL_lightwhite) ==
           PIXEL_black;
}

// A button that was never created and one that is hidden both count as not visible, so an expected
// false covers either.
bool Visible(CWnd* box, int id)
{
    CWnd* b = box->getChild(id);
    return b != nullptr && IsWindowVisible(b->getHwnd());
}

// Plays the part of the line: `model` holds the declared signal and each Tick turns it into
// results for the receiver's current settings before the box's timer fires. The tests then check
// the box's state numbers, its rows and the settings it wrote.
class AutoConfig : public WexaFrame {
protected:
    void SetUp() override
    {
        WexaFrame::SetUp();
        kit_test_set_manual_clock(TRUE);
        // Starts from a known off, so that a true seen later is the box's doing.
        ppEvaluationManager[0]->setRapidUpdate(false);
    }
    void TearDown() override
    {
        kit_test_set_manual_clock(FALSE);
        WexaFrame::TearDown();
    }
    // The port as the family's mode leaves it: receiver and transmitter at
    // the rate, the transmitter with its own framing, line code and pattern.
    void Mode(bool ds3)
    {
        // The rates are committed on their own first, so that the framing, line code and pattern
        // below are written to a port that is already in the right family.
        ASSERT_TRUE(Write([&] {
            PutSetting("RX:RATE:HI", ds3 ? 4 : 3);
            PutSetting("TX:RATE:HI", ds3 ? 4 : 3);
            PutSetting("RX:RATE:LO", ds3 ? 6 : 5);
            PutSetting("TX:RATE:LO", ds3 ? 6 : 5);
        }));
        ASSERT_TRUE(Write([&] {
            if (ds3) {
                // Framing starts at 1 in both families and the pattern at 3. A case whose signal
                // has framing 2 and pattern 7 therefore shows whether the finding was copied, and
                // one that finds nothing must still read 1 and 3.
                PutSetting("TX:PDH:45M:FRAM", 1);
                PutSetting("RX:PDH:45M:FRAM", 1);
            } else {
                PutSetting("TX:PDH:1M5:FRAM", 1);
                PutSetting("RX:PDH:1M5:FRAM", 1);
                PutSetting("TX:PDH:1M5:LINE:CODE", 0);
            }
            PutSetting("TX:PRBS:PATT", 3);
            PutSetting("TX:PRBS:INVERT", 0);
        }));
    }
    template <class Box>
    Box* Open(bool monitor)
    {
        // Needed before the constructor and show: the DS3 box makes its first evaluation at once,
        // not on its first tick.
        model.Apply();
        auto* box = new Box(0, monitor, nullptr);
        if (!box->show(kAutoConfigBox, 0x3020, 0, 0)) {
            delete box;
            return nullptr;
        }
        kit_test_pump();
        return box;
    }
    // One tick period: the signal as the committed settings give it, then
    // the timer's ticks.
    void Tick(int ticks = CWexaAutoConfigFrame::STEP_TICKS)
    {
        // Applied before the clock moves, because the box judges on this tick the settings it
        // wrote on the previous one; the other order would show it stale results.
        model.Apply();
        kit_test_advance_ticks(ticks);
        kit_test_pump();
    }
    // Ticks until the box stops its timer; the states it passed through.
    std::vector<int> Run(CWexaAutoConfigFrame* box, int first)
    {
        // Records changes only, so a state kept for several ticks appears once: a box going 8, 8,
        // 7, 9, 10, 12 returns 8, 7, 9, 10, 12. Boxes that start their timer with another delay
        // pass it in `first`.
        std::vector<int> states{box->getState()};
        Tick(first);
        // A full DS1 search tries 24 patterns after a few setup ticks, well within 80, so the
        // limit only ends a search that would never finish.
        for (int i = 0; i < 80 && box->isTimerInstalled(CWexaAutoConfigFrame::TIMER_ID); ++i) {
            if (states.back() != box->getState())
                states.push_back(box->getState());
            Tick();
        }
        // Catches a final state reached on the very tick that stopped the timer, as in the DS1
        // box, because the loop ends before it can record that one.
        if (states.back() != box->getState())
            states.push_back(box->getState());
        // Paints the final state, so that the rows read by the caller belong to it and not to the
        // step before.
        box->updateWindow(0);
        kit_test_pump();
        return states;
    }
    CSignalModel model;
};

// ---------------------------------------------------------------- DS1

struct SDs1Case {
    // One search and all it must leave behind. The rows stand in the order of the screen, at y 40,
    // 80, 120 and 160, and the three last flags say which buttons are visible once the search has
    // ended.
    const char* name;
    bool monitor;
    SSignal signal;
    int state;
    const char* rows[4];
    // The transmitter's line code, framing, pattern and inversion after the
    // search (-1: as the test set them).
    int txLine, txFraming, txPattern, txInverted;
    bool outOfService;  // the receiver's "RX:PRBS:OOS" afterwards
    // Rapid update while the finished box is still open; after closing it must be off in every
    // case.
    bool rapid;
    bool ok, rescan, exit;
};

// Line code 1 is AMI, and only that one comes with excess zeros: Ds1(1, 2, 7) sets the flag,
// Ds1(0, 2, 7) does not. This is what lets the search tell the two codes apart.
SSignal Ds1(int lineCode, int framing, int pattern)
{
    SSignal s;
    s.lineCode = lineCode;
    s.ds1Framing = framing;
    s.pattern = pattern;
    s.excessZeros = lineCode == 1;
    return s;
}

SSignal NoSignal()
{
    SSignal s;
    s.los = true;
    return s;
}

// The line code is B8ZS as in the plain case, yet the code errors must end the search in state 1
// instead of giving a finding.
SSignal WithErrors()
{
    SSignal s = Ds1(0, 2, 7);
    s.codeErrors = true;
    return s;
}

SSignal Inverted(int pattern)
{
    SSignal s = Ds1(0, 2, pattern);
    s.inverted = true;
    return s;
}

SSignal Ais()
{
    SSignal s = Ds1(0, 2, 7);
    s.ais = true;
    return s;
}

// The alarm comes with a hidden pattern, so the box can find the framing but has to call the
// pattern live.
SSignal Yellow()
{
    SSignal s = Ds1(0, 2, 7);
    s.yellow = true;
    s.patternHidden = true;
    return s;
}

// Lives at namespace scope because the case table keeps only the pointer from c_str(), which is
// valid as long as this string is.
const std::string kQrssInv = std::string("Test Pattern: QRSS Inv");

TEST_F(AutoConfig, Ds1SearchesEndAsTheSignalGives)
{
    const SDs1Case cases[] = {
        {"no signal",
         false,
         NoSignal(),
         3,
         {"", "No Signal detected", "", ""},
         0,
         1,
         3,
         0,
         true,
         false,
         true,
         false,
         false},
        {"no signal, monitor",
         true,
         NoSignal(),
         3,
         {"", "No Signal detected", "", ""},
         0,
         1,
         3,
         0,
         true,
         false,
         false,
         true,
         true},
        {"B8ZS clean",
         false,
         Ds1(0, 2, 7),
         9,
         {"Line Code: B8ZS", "Framing: ESF", "Test Pattern: 1010 ", "Complete"},
         0,
         2,
         7,
         0,
         true,
         true,
         true,
         false,
         false},
        {"AMI, excess zeros",
         false,
         Ds1(1, 2, 7),
         9,
         {"Line Code: AMI", "Framing: ESF", "Test Pattern: 1010 ", "Complete"},
         1,
         2,
         7,
         0,
         true,
         true,
         true,
         false,
         false},
        {"code errors with AMI",
         false,
         WithErrors(),
         1,
         {"Line Code: Failed", "DS1 Framing: Failed", "Test Pattern: Failed", "Higher level alarms prevent detection"},
         0,
         1,
         3,
         0,
         true,
         true,
         true,
         false,
         false},
        {"code errors with AMI, monitor",
         true,
         WithErrors(),
         1,
         {"", "DS1 Framing: Failed", "Test Pattern: Failed", "Higher level alarms prevent detection"},
         0,
         1,
         3,
         0,
         true,
         true,
         false,
         false,
         true},
        {"SF",
         false,
         Ds1(0, 1, 12),
         9,
         {"Line Code: B8ZS", "Framing: SF", "Test Pattern: QRSS ", "Complete"},
         0,
         1,
         12,
         0,
         true,
         true,
         true,
         false,
         false},
        {"unframed",
         false,
         Ds1(0, 0, 10),
         9,
         {"Line Code: B8ZS", "Framing: Unframed", "Test Pattern: 1100 ", "Complete"},
         0,
         0,
         10,
         0,
         true,
         true,
         true,
         false,
         false},
        {"inverted QRSS",
         false,
         Inverted(12),
         9,
         {"Line Code: B8ZS", "Framing: ESF", kQrssInv.c_str(), "Complete"},
         0,
         2,
         12,
         1,
         true,
         true,
         true,
         false,
         false},
        {"inverted QRSS, monitor",
         true,
         Inverted(12),
         8,
         {"", "Framing: ESF", "Test Pattern: Live", "Complete"},
         0,
         2,
         3,
         0,
         false,
         true,
         true,
         true,
         true},
        {"AIS", false, Ais(), 2, {"", "AIS/Blue alarm detected", "", ""}, 0, 1, 3, 0, true, true, true, false, false},
        {"yellow, pattern hidden, monitor",
         true,
         Yellow(),
         4,
         {"", "Framing: ESF", "Test Pattern: Live", "Yellow alarm detected"},
         0,
         2,
         3,
         0,
         false,
         true,
         true,
         true,
         true},
    };
    for (const SDs1Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the port back for each case; otherwise the transmitter would still hold the finding
        // of the case before and a missing copy could go unnoticed.
        Mode(false);
        model.signal = c.signal;
        auto* box = Open<CWexaDs1AutoConfigBox>(c.monitor);
        ASSERT_NE(nullptr, box);
        Run(box, CWexaAutoConfigFrame::STEP_TICKS);
        EXPECT_EQ(c.state, box->getState());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.rows[i], box->getRow(i)) << "row " << i;
        // For the AMI case the transmitter goes from line code 0, framing 1, pattern 3 to 1, 2, 7;
        // for no signal it stays at 0, 1, 3. The inverted QRSS in monitor mode is in between:
        // framing 2 is copied, but the pattern stays 3 because it is reported as live.
        EXPECT_EQ(c.txLine, ReadSetting("TX:PDH:1M5:LINE:CODE"));
        EXPECT_EQ(c.txFraming, ReadSetting("TX:PDH:1M5:FRAM"));
        EXPECT_EQ(c.txPattern, ReadSetting("TX:PRBS:PATT"));
        EXPECT_EQ(c.txInverted, ReadSetting("TX:PRBS:INVERT"));
        EXPECT_EQ(5, ReadSetting("TX:RATE:LO"));
        // Found or put back: the receiver's line settings are the transmitter's.
        EXPECT_EQ(ReadSetting("TX:PDH:1M5:FRAM"), ReadSetting("RX:PDH:1M5:FRAM"));
        EXPECT_EQ(ReadSetting("TX:PDH:1M5:LINE:CODE"), ReadSetting("RX:PDH:1M5:LINE:CODE"));
        // False only in the two cases whose pattern row says "Live"; the searches that found a
        // pattern, or ended before looking for one, leave it set.
        EXPECT_EQ(c.outOfService, ReadSetting("RX:PRBS:OOS") == 1);
        // Only the two cases without a signal end with rapid update off while the box is open.
        EXPECT_EQ(c.rapid, Rapid());
        // In configure mode OK is the one button shown, whatever the result. Monitor mode shows
        // Exit every time, and OK only where a framing was found.
        EXPECT_EQ(c.ok, Visible(box, CWexaAutoConfigFrame::ID_OK));
        EXPECT_EQ(c.rescan, Visible(box, CWexaAutoConfigFrame::ID_RESCAN));
        EXPECT_EQ(c.exit, Visible(box, CWexaAutoConfigFrame::ID_EXIT));
        ClosePopups();
        EXPECT_FALSE(Rapid());
    }
}

TEST_F(AutoConfig, Ds1InvertedPassSkipsAllOnesAndZeros)
{
    Mode(false);
    model.signal = Inverted(12);
    auto* box = Open<CWexaDs1AutoConfigBox>(false);
    ASSERT_NE(nullptr, box);
    std::vector<std::pair<int, int>> tried;
    // The first steps settle line code and framing; state 7 is the pattern search, and five ticks
    // are more than enough to reach it.
    for (int i = 0; i < 5 && box->getState() != 7; ++i)
        Tick();
    for (int i = 0; i < 80 && box->getState() == 7; ++i) {
        // Read before the tick, so each pair is what the receiver is trying at that moment, the
        // matching last one included.
        tried.emplace_back(ReadSetting("RX:PRBS:PATT"), ReadSetting("RX:PRBS:INVERT"));
        Tick();
    }
    // The plain pass over all 18 entries, then 1010, 1100, 1IN8, 2IN8, 3in24
    // and QRSS inverted.
    const int plain[] = {7, 8, 9, 10, 15, 16, 11, 12, 13, 17, 18, 0, 1, 2, 3, 4, 5, 6};
    std::vector<std::pair<int, int>> expected;
    for (int v : plain)
        expected.emplace_back(v, 0);
    for (int v : {7, 10, 15, 16, 11, 12})
        expected.emplace_back(v, 1);
    // 18 plain tries and 6 inverted ones. The inverted pass has no 8 or 9 between 7 and 10, and
    // stops at 12 because the declared signal is an inverted QRSS.
    EXPECT_EQ(expected, tried);
    EXPECT_EQ(9, box->getState());
}

TEST_F(AutoConfig, Ds1PatternInSyncEndsAtOnceAndTimerIsSeventyTicks)
{
    Mode(false);
    model.signal = Ds1(0, 2, 7);
    auto* box = Open<CWexaDs1AutoConfigBox>(false);
    ASSERT_NE(nullptr, box);
    model.Apply();
    kit_test_advance_ticks(69);
    kit_test_pump();
    // After 69 ticks nothing may have happened yet; the seventieth starts the search, which shows
    // the period to the tick.
    EXPECT_EQ(0, box->getState());
    kit_test_advance_ticks(1);
    kit_test_pump();
    EXPECT_EQ(6, box->getState());
    EXPECT_TRUE(Rapid());
    Tick();
    EXPECT_EQ(5, box->getState());
    Tick();
    EXPECT_EQ(7, box->getState());
    Tick();
    EXPECT_EQ(9, box->getState());
    // The DS1 box stops its timer on the tick that finds the pattern; the DS3 box needs one more.
    EXPECT_FALSE(box->isTimerInstalled(CWexaAutoConfigFrame::TIMER_ID));
}

// Makes a write fail at four points of the search. Each signal is chosen so that the tick after
// `ticksBefore` must write `key`: with pattern 12, three ticks reach the pattern search at 7, and
// the fourth has to move the receiver to the next entry.
TEST_F(AutoConfig, Ds1RefusalAtEachSetterEndsInStateOne)
{
    struct SRefusal {
        const char* name;
        SSignal signal;
        int ticksBefore;  // ticks that pass before the refused write's tick
        const char* key;
    } cases[] = {
        {"start", Ds1(0, 2, 7), 0, "RX:PDH:1M5:FRAM"},
        {"line code", Ds1(1, 2, 7), 1, "RX:PDH:1M5:LINE:CODE"},
        {"framing", Ds1(0, 1, 7), 2, "RX:PDH:1M5:FRAM"},
        {"pattern", Ds1(0, 2, 12), 3, "RX:PRBS:PATT"},
    };
    for (const SRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        Mode(false);
        model.signal = c.signal;
        auto* box = Open<CWexaDs1AutoConfigBox>(false);
        ASSERT_NE(nullptr, box);
        for (int t = 0; t < c.ticksBefore; ++t)
            Tick();
        CRefuse refuse;
        CParameter* p = ppParameterManager[0]->Find(c.key);
        ASSERT_NE(nullptr, p);
        p->Register(&refuse);
        Tick();
        // Taken off again straight after the tick, because `refuse` ends with this pass of the
        // loop while the parameter lives on.
        p->Unregister(&refuse);
        EXPECT_EQ(1, box->getState());
        box->updateWindow(0);
        kit_test_pump();
        // A refused write is shown like an alarm that prevents detection; the box has no text of
        // its own for it.
        EXPECT_EQ("Higher level alarms prevent detection", box->getRow(3));
        EXPECT_FALSE(box->isTimerInstalled(CWexaAutoConfigFrame::TIMER_ID));
        ClosePopups();
    }
}

TEST_F(AutoConfig, Ds1RescanAfterCompleteStartsOverNotInverted)
{
    Mode(false);
    model.signal = Ds1(0, 2, 12);
    auto* box = Open<CWexaDs1AutoConfigBox>(true);
    ASSERT_NE(nullptr, box);
    Run(box, CWexaAutoConfigFrame::STEP_TICKS);
    ASSERT_EQ(9, box->getState());
    EXPECT_EQ("Complete", box->getRow(3));
    // Monitor mode leaves the line-code row empty; the other three are drawn.
    EXPECT_FALSE(Inked(box, 40));
    // Checked on the screen before the rescan, so that the same rows without ink afterwards prove
    // an erase and not rows that were never drawn.
    for (int top : {80, 120, 160})
        EXPECT_TRUE(Inked(box, top)) << "row at " << top;
    ASSERT_TRUE(Visible(box, CWexaAutoConfigFrame::ID_RESCAN));
    box->onCommand(CWexaAutoConfigFrame::ID_RESCAN, 0, nullptr);
    kit_test_pump();
    // The command alone goes back to state 0 and hides the buttons; the search itself restarts on
    // the next tick.
    EXPECT_EQ(0, box->getState());
    EXPECT_FALSE(Visible(box, CWexaAutoConfigFrame::ID_OK));
    EXPECT_FALSE(Visible(box, CWexaAutoConfigFrame::ID_RESCAN));
    EXPECT_EQ("", box->getRow(3));
    for (int top : {80, 120, 160})
        EXPECT_FALSE(Inked(box, top)) << "erased, row at " << top;
    Tick();
    EXPECT_EQ(6, box->getState());
    // The finished search left 12 here, so 7 shows that the list starts from its first entry.
    EXPECT_EQ(7, ReadSetting("RX:PRBS:PATT"));
    EXPECT_EQ(0, ReadSetting("RX:PRBS:INVERT"));
}

// ---------------------------------------------------------------- DS3

SSignal Ds3(int ds3Framing, int ds1Framing, int pattern)
{
    // A `ds1Framing` of -1 declares a payload without DS1 tributaries; the box then has to report
    // "DS1: not present".
    SSignal s;
    s.ds3 = true;
    s.ds3Framing = ds3Framing;
    s.ds1Framing = ds1Framing;
    s.pattern = pattern;
    return s;
}

TEST_F(AutoConfig, Ds3CbitWithEsfTributariesAndQrss)
{
    Mode(true);
    model.signal = Ds3(2, 2, 12);
    auto* box = Open<CWexaDs3AutoConfigBox>(false);
    ASSERT_NE(nullptr, box);
    const std::vector<int> states = Run(box, CWexaAutoConfigFrame::FIRST_TICKS);
    // 8 settles the line code, 7 the DS3 framing, 9 the DS1 framing and 10 the pattern; 12 is the
    // finding, which is copied to the transmitter one tick later, before Run returns.
    EXPECT_EQ((std::vector<int>{8, 7, 9, 10, 12}), states);
    EXPECT_EQ("Line Code: B3ZS", box->getRow(0));
    EXPECT_EQ("DS3 Framing: C-BIT", box->getRow(1));
    EXPECT_EQ("DS1 Framing: ESF", box->getRow(2));
    EXPECT_EQ("Test Pattern: QRSS ", box->getRow(3));
    EXPECT_EQ("Complete", box->getRow(4));
    // Mode set the rate to 6. Finding DS1 tributaries moves the transmitter to 5, and the channel
    // and DS1 framing checked below belong to that rate.
    EXPECT_EQ(5, ReadSetting("TX:RATE:LO"));
    EXPECT_EQ(2, ReadSetting("TX:PDH:45M:FRAM"));
    EXPECT_EQ(1, ReadSetting("TX:PDH:45M:CHAN"));
    EXPECT_EQ(2, ReadSetting("TX:PDH:1M5:FRAM"));
    EXPECT_EQ(12, ReadSetting("TX:PRBS:PATT"));
    EXPECT_EQ(0, ReadSetting("TX:PDH:45M:LINE:CODE"));
}

TEST_F(AutoConfig, Ds3M13WithPrbsInThePayload)
{
    Mode(true);
    model.signal = Ds3(1, -1, 3);
    auto* box = Open<CWexaDs3AutoConfigBox>(false);
    ASSERT_NE(nullptr, box);
    std::vector<int> ds1Framings;
    std::vector<int> patterns;
    model.Apply();
    kit_test_advance_ticks(CWexaAutoConfigFrame::FIRST_TICKS);
    kit_test_pump();
    for (int i = 0; i < 40 && box->isTimerInstalled(CWexaAutoConfigFrame::TIMER_ID); ++i) {
        // Sampled before each tick, so the lists hold every value tried, in order, with the one
        // that matched at the end.
        if (box->getState() == 9)
            ds1Framings.push_back(ReadSetting("RX:PDH:1M5:FRAM"));
        if (box->getState() == 10)
            patterns.push_back(ReadSetting("RX:PRBS:PATT"));
        Tick();
    }
    EXPECT_EQ(12, box->getState());
    // Both DS1 framings are tried, 2 and then 1, before the box gives up on tributaries and looks
    // for a pattern in the whole payload.
    EXPECT_EQ((std::vector<int>{2, 1}), ds1Framings);
    // otherPrbsList up to 2^15-1.
    EXPECT_EQ((std::vector<int>{7, 8, 9, 10, 0, 1, 2, 3}), patterns);
    // Without tributaries the rate stays at the 6 that Mode set.
    EXPECT_EQ(6, ReadSetting("TX:RATE:LO"));
    EXPECT_EQ(1, ReadSetting("TX:PDH:45M:FRAM"));
    EXPECT_EQ("DS3 Framing: M13", box->getRow(1));
    EXPECT_EQ("DS1: not present", box->getRow(2));
    EXPECT_EQ("Test Pattern: 2^15-1 ", box->getRow(3));
}

TEST_F(AutoConfig, Ds3CbitParityBurstTriesM13)
{
    Mode(true);
    model.signal = Ds3(2, 2, 7);
    // The declared framing is C-BIT, but its parity errors must keep the box from accepting it.
    model.signal.cparErrors = true;
    auto* box = Open<CWexaDs3AutoConfigBox>(false);
    ASSERT_NE(nullptr, box);
    Tick(CWexaAutoConfigFrame::FIRST_TICKS);  // 8: AMI gives code errors
    Tick();                                   // 8: B3ZS clean
    ASSERT_EQ(7, box->getState());
    EXPECT_EQ(2, ReadSetting("RX:PDH:45M:FRAM"));
    Tick();
    // Still in state 7, now with the receiver on framing 1: the parity errors cost one more tick
    // for trying M13, which the next tick accepts.
    EXPECT_EQ(7, box->getState());
    EXPECT_EQ(1, ReadSetting("RX:PDH:45M:FRAM"));
    Tick();
    EXPECT_EQ(9, box->getState());
}

TEST_F(AutoConfig, Ds3Ds1YellowWithPatternSuppressed)
{
    struct SCase {
        const char* name;
        int ds1Framing;
        int state;
        const char* last;
        const char* pattern;
    } cases[] = {
        {"at rate 5", 2, 5, "DS1 Yellow alarm detected", "Test Pattern: 1010 "},
        {"at rate 6", -1, 11, "Complete", "Test Pattern: Live"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Mode(true);
        model.signal = Ds3(2, c.ds1Framing, 7);
        model.signal.yellow = true;
        model.signal.patternHidden = true;
        auto* box = Open<CWexaDs3AutoConfigBox>(true);
        ASSERT_NE(nullptr, box);
        Run(box, CWexaAutoConfigFrame::FIRST_TICKS);
        EXPECT_EQ(c.state, box->getState());
        EXPECT_EQ(c.last, box->getRow(4));
        EXPECT_EQ(c.pattern, box->getRow(3));
        EXPECT_EQ(0, ReadSetting("RX:PRBS:OOS"));
        EXPECT_TRUE(Visible(box, CWexaAutoConfigFrame::ID_OK));
        EXPECT_TRUE(Visible(box, CWexaAutoConfigFrame::ID_RESCAN));
        ClosePopups();
    }
}

TEST_F(AutoConfig, Ds3Sts1SignalShownAtOnceRestoredLater)
{
    Mode(true);
    model.signal = Ds3(2, 2, 7);
    model.signal.sts1 = true;
    // Makes the receiver differ from the transmitter, which Mode left at 1, so that the later
    // change from 2 to 1 shows the restore.
    ASSERT_TRUE(Write([&] { PutSetting("RX:PDH:45M:FRAM", 2); }));
    auto* box = Open<CWexaDs3AutoConfigBox>(true);
    ASSERT_NE(nullptr, box);
    box->updateWindow(0);
    kit_test_pump();
    // Reached without a tick, so the evaluation on opening has already found the STS-1 signal.
    EXPECT_EQ(3, box->getState());
    EXPECT_EQ("STS-1 Signal detected", box->getRow(2));
    EXPECT_FALSE(Rapid());
    kit_test_advance_ticks(CWexaAutoConfigFrame::FIRST_TICKS - 1);
    kit_test_pump();
    // The restore and the Rescan button wait for the first tick: one tick short of FIRST_TICKS
    // nothing has changed yet.
    EXPECT_EQ(2, ReadSetting("RX:PDH:45M:FRAM"));
    EXPECT_FALSE(Visible(box, CWexaAutoConfigFrame::ID_RESCAN));
    kit_test_advance_ticks(1);
    kit_test_pump();
    EXPECT_EQ(1, ReadSetting("RX:PDH:45M:FRAM"));
    EXPECT_TRUE(Visible(box, CWexaAutoConfigFrame::ID_RESCAN));
    EXPECT_FALSE(Visible(box, CWexaAutoConfigFrame::ID_OK));
}

TEST_F(AutoConfig, Ds3TimingAndFinalStateActedOnAtNextTick)
{
    Mode(true);
    model.signal = Ds3(2, 2, 7);
    auto* box = Open<CWexaDs3AutoConfigBox>(false);
    ASSERT_NE(nullptr, box);
    // The first evaluation at once, the first tick 150 later, then 70.
    EXPECT_EQ(8, box->getState());
    // The search begins with AMI, which is 1; the B3ZS signal gives code errors with it, so the
    // first tick goes back to 0.
    EXPECT_EQ(1, ReadSetting("RX:PDH:45M:LINE:CODE"));
    model.Apply();
    kit_test_advance_ticks(149);
    kit_test_pump();
    EXPECT_EQ(1, ReadSetting("RX:PDH:45M:LINE:CODE"));
    kit_test_advance_ticks(1);
    kit_test_pump();
    EXPECT_EQ(0, ReadSetting("RX:PDH:45M:LINE:CODE"));
    int ticks = 0;
    // Counts to 40 at most, so a box that never reaches 12 fails at the assertion below instead of
    // looping for good.
    while (box->getState() != 12 && ticks < 40) {
        Tick();
        ++ticks;
    }
    ASSERT_EQ(12, box->getState());
    // Found, but copied only at the next tick.
    EXPECT_EQ(3, ReadSetting("TX:PRBS:PATT"));
    EXPECT_TRUE(box->isTimerInstalled(CWexaAutoConfigFrame::TIMER_ID));
    model.Apply();
    kit_test_advance_ticks(69);
    kit_test_pump();
    EXPECT_EQ(3, ReadSetting("TX:PRBS:PATT"));
    kit_test_advance_ticks(1);
    kit_test_pump();
    // 3 is what Mode wrote and 7 the pattern found: the copy and the stop of the timer come
    // together, on the tick after state 12 was reached.
    EXPECT_EQ(7, ReadSetting("TX:PRBS:PATT"));
    EXPECT_FALSE(box->isTimerInstalled(CWexaAutoConfigFrame::TIMER_ID));
}

// ---------------------------------------------------------------- frame

TEST_F(AutoConfig, OkAndExitPostTheirResultAndEndRapidUpdate)
{
    for (int id : {CWexaAutoConfigFrame::ID_OK, CWexaAutoConfigFrame::ID_EXIT}) {
        SCOPED_TRACE(id);
        Mode(false);
        model.signal = Ds1(0, 2, 7);
        auto* box = Open<CWexaDs1AutoConfigBox>(true);
        ASSERT_NE(nullptr, box);
        Tick();
        // Asserted first, since otherwise the false after the command would prove nothing.
        ASSERT_TRUE(Rapid());
        Trace();
        box->onCommand(static_cast<unsigned>(id), 0, nullptr);
        EXPECT_FALSE(Rapid());
        const std::vector<SPosted> posted = Posted();
        ASSERT_EQ(1u, posted.size());
        EXPECT_EQ(MSG_CLOSEPOPUPDIALOG, posted[0].message);
        // The button's id goes in the high word and the popup's id in the low one: for id 2,
        // 131072 plus 43007 gives 174079.
        EXPECT_EQ(static_cast<WPARAM>((id << 16) | kAutoConfigBox), posted[0].wParam);
        EXPECT_EQ(nullptr, Popup(kAutoConfigBox));
    }
}

TEST_F(AutoConfig, TheOpenerHearsTheClose)
{
    Mode(false);
    model.signal = Ds1(0, 2, 7);
    fwtest::COwner opener;
    ASSERT_EQ(1, opener.createWindow(0, 0, 100, 100, 1, nullptr, 0, 0));
    auto* box = new CWexaDs1AutoConfigBox(0, true, &opener);
    ASSERT_TRUE(box->show(kAutoConfigBox, 0x3020, 0, 0));
    kit_test_pump();
    // Cleared once the box is open, so the entry searched for below can only come from the close.
    fwtest::calls().clear();
    box->onCommand(CWexaAutoConfigFrame::ID_EXIT, 0, nullptr);
    // The close travels as a posted message, so the opener hears of it only once the queue has
    // been handled.
    kit_test_pump();
    const auto& calls = fwtest::calls();
    EXPECT_NE(calls.end(), std::find(calls.begin(), calls.end(), "owner:closed 43007 2"));
    opener.destroyWindow(0);
}

TEST_F(AutoConfig, BoxDeletedMidSearchRestoresTheReceiver)
{
    Mode(false);
    model.signal = Ds1(0, 1, 7);
    auto* box = Open<CWexaDs1AutoConfigBox>(false);
    ASSERT_NE(nullptr, box);
    Tick();
    Tick();
    ASSERT_EQ(5, box->getState());
    // The signal has framing 1, but after two ticks the receiver is still on 2, the first framing
    // tried, so there is something to put back.
    EXPECT_EQ(2, ReadSetting("RX:PDH:1M5:FRAM"));
    EXPECT_TRUE(Rapid());
    // Closes the box without OK or Exit, so the receiver has to be restored and rapid update ended
    // by the box's own removal.
    ClosePopups();
    EXPECT_EQ(1, ReadSetting("RX:PDH:1M5:FRAM"));
    EXPECT_FALSE(Rapid());
}

TEST(AutoConfigNames, LookupsAreRangeChecked)
{
    const char* const table[] = {"a", "b"};
    EXPECT_STREQ("a", wexa::nameOf(table, 2, 0));
    // An index equal to the count is already outside: a table of two entries takes 0 and 1.
    // Negative indexes give the same "?", so a caller gets printable text in either case.
    EXPECT_STREQ("?", wexa::nameOf(table, 2, 2));
    EXPECT_STREQ("?", wexa::nameOf(table, 2, -1));
    EXPECT_STREQ("?", wexa::patternName(29));
}

}  // namespace
