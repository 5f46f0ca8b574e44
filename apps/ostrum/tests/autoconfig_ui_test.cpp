// ostrum end to end on the Auto-config tab, with the USB server stand-in as
// the module. "Fast" on a clear STM-1 judges the settings in force and ends
// at its first step with a report row for each level and "PRBS PASS".
// "Start" with the optical loss of signal set walks the line states, each
// applied once ("SetState =" on standard output) and held for its wait,
// to its verdict, which finds no line: the receiver is as it was. "Fast"
// while a measurement runs only shows the error box. Before the first search
// the first two rows hold the tab's hint in dark grey, which a report (black)
// replaces.
// Every step waits until the screen, the engine or the output shows what it
// is for; the search's own waits are the only pacing.

#include "apps/ostrum/tests/support/OstrumSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::Seconds;
using Replies = std::vector<std::string>;
using Clock = std::chrono::steady_clock;
using ostrumtest::DarkBlue;
using ostrumtest::kHomeButtons;
using ostrumtest::kOkX;
using ostrumtest::kOkY;
using ostrumtest::kSetupX;
using ostrumtest::kSetupY;
using ostrumtest::kSignalBand;
using ostrumtest::kTabY;
using ostrumtest::kWhite;

// The setup page's AutoConfig tab.
constexpr int kAutoConfigTabX = 595;
// The sheet from y 96: its title band, then report rows 30 high; the
// bottom row holds "Fast" and "Start" left and right of the middle, and
// "Stop" over the middle while a search runs.
const RECT kBandTop{150, 97, 650, 99};
constexpr int kRowTop = 126, kReportRowHeight = 30, kRowCount = 10;
const RECT kFast{324, 439, 394, 459}, kStart{404, 439, 474, 459}, kMiddle{396, 439, 403, 459};
// The error box's green title band.
const RECT kBoxTitle{245, 145, 555, 175};
// Register 1 of the receive area: the optical receiver's alarms, bit 1 the loss of signal.
const char kOpticalLos[] = "poke 1 0x02";

// Pixels of the rectangle whose every channel is below `below`: a black
// text's ink is, a dark grey text's (smoothed on white) is not under 100.
int Darker(const guitest::CShot& shot, const RECT& rc, int below)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) {
            const guitest::SRgb c = shot.at(x, y);
            n += c.r < below && c.g < below && c.b < below ? 1 : 0;
        }
    return n;
}

RECT ReportRow(int row)
{
    return RECT{150, kRowTop + row * kReportRowHeight, 650, kRowTop + (row + 1) * kReportRowHeight};
}

// The report rows, counted from the top until the first without a report's
// black text.
int Reports(const guitest::CShot& shot)
{
    int rows = 0;
    while (rows < kRowCount && Darker(shot, ReportRow(rows), 100) > 0)
        ++rows;
    return rows;
}

// Before the first search: the first two rows hold the hint in dark grey
// (what "Fast" and "Start" do) and no report's black; the rows below are
// blank.
bool Hint(const guitest::CShot& shot)
{
    for (int row = 0; row < 2; ++row)
        if (Darker(shot, ReportRow(row), 200) < 30 || Darker(shot, ReportRow(row), 100) > 0)
            return false;
    for (int row = 2; row < kRowCount; ++row)
        if (shot.countOther(ReportRow(row), kWhite) > 0)
            return false;
    return true;
}

// "Fast" and "Start" shown, "Stop" hidden: no search runs.
bool Idle(const guitest::CShot& shot)
{
    return shot.countOther(kMiddle, kWhite) == 0 && shot.countOther(kFast, kWhite) > 100 &&
           shot.countOther(kStart, kWhite) > 100;
}

bool BoxUp(const guitest::CShot& shot)
{
    const guitest::SRgb c = shot.at(kBoxTitle.left, kBoxTitle.top);
    return c.g > 200 && c.r < 60 && c.b < 60 && shot.countOther(kBoxTitle, c) < 2000;
}

// The names after `prefix` on the lines that start with it, a run of the
// same name counted once (an application prints once per chained state).
std::vector<std::string> Names(const std::string& text, const std::string& prefix)
{
    std::vector<std::string> names;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) {
            const std::string name = line.substr(prefix.size());
            if (names.empty() || names.back() != name)
                names.push_back(name);
        }
    return names;
}

class OstrumAutoConfigUi : public ostrumtest::OstrumSession {
protected:
    // ostrum on the home page with the remote port connected, the receiver
    // on an optical STM-1 and its pattern check in service.
    void StartOnStm1()
    {
        Start({"--serial", "SN1"});
        WaitForHome();
        ASSERT_TRUE(ostrum->ConnectRemote());
        ASSERT_EQ(ostrum->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;:RX:PRBS:OOS FALSE;"),
                  Replies{"OK"});
    }
    // Setup, then its Auto-config tab, idle with its buttons.
    void OpenAutoConfig()
    {
        ASSERT_TRUE(Eventually([&] {
            guitest::CShot shot;
            const RECT buttons = Shot(&shot) ? Ink(shot, kHomeButtons) : RECT{0, 0, 0, 0};
            return buttons.right > buttons.left;
        })) << "no home buttons";
        Tap(kSetupX, kSetupY);
        ASSERT_TRUE(ostrum->WaitForError("goto home setup page...", Seconds(30))) << ostrum->Error();
        ASSERT_TRUE(ScreenShows([](const guitest::CShot& shot) { return DarkBlue(shot, kSignalBand); }))
            << "no Signal heading";
        Tap(kAutoConfigTabX, kTabY);
        ASSERT_TRUE(ScreenShows([](const guitest::CShot& shot) {
            return DarkBlue(shot, kBandTop) && Idle(shot) && Reports(shot) == 0 && Hint(shot);
        })) << "no Auto-config band with its hint, Fast and Start";
    }
    void TapCentre(const RECT& rc) { Tap((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2); }
    // Waits for a line of standard output; when it came.
    Clock::time_point Printed(const std::string& line)
    {
        EXPECT_TRUE(ostrum->WaitForOutput(line + "\n", Seconds(60))) << "no \"" << line << "\"";
        return Clock::now();
    }
    // Standard output from a mark (a length of it) on.
    std::string OutputSince(size_t mark) { return ostrum->Output().substr(mark); }
    bool Answers(const std::string& query, const std::string& reply)
    {
        return Eventually([&] { return ostrum->Remote(query) == Replies{reply, "OK"}; });
    }
    // The search ended: the buttons back and `rows` report rows, no more.
    void ExpectIdleWithReports(int rows)
    {
        int shown = -1;
        EXPECT_TRUE(ScreenShows([&](const guitest::CShot& shot) {
            shown = Reports(shot);
            return Idle(shot) && shown == rows && !Hint(shot);
        })) << shown
            << " report rows, " << rows << " expected, or the buttons not back, or the hint still there";
    }
};

TEST_F(OstrumAutoConfigUi, FastOnAClearLineReportsEachLevelAndThePatternAtItsFirstStep)
{
    ASSERT_NO_FATAL_FAILURE(StartOnStm1());
    ASSERT_NO_FATAL_FAILURE(OpenAutoConfig());
    const size_t mark = ostrum->Output().size();
    TapCentre(kFast);
    Printed("RapidState Exit=End");
    // "STM-1 PASS", "VC-12 PASS", "E1 Unframed PASS" and "PRBS PASS".
    ExpectIdleWithReports(4);
    const std::string out = OutputSince(mark);
    EXPECT_EQ(Names(out, "RapidState Exit="), std::vector<std::string>{"End"}) << out;
    EXPECT_TRUE(Names(out, "SetState =").empty()) << "a state applied after the first step:\n" << out;
    EXPECT_TRUE(Names(out, "EvalState Exit=").empty()) << out;
    // The settings it judged stay; only the pattern check is out of service.
    EXPECT_EQ(ostrum->Remote(":RX:LINE?;:RX:SDH:RATE?;:RX:PORT:TYPE?;:RX:SDH:VC:TYPE?;"),
              (Replies{"SDH;", "STM1;", "OPT;", "VC12;", "OK"}));
    EXPECT_EQ(ostrum->Remote(":RX:PRBS:OOS?;"), (Replies{"TRUE;", "OK"}));
    EXPECT_EQ(Terminate() != -1, true);
}

TEST_F(OstrumAutoConfigUi, StartWithALossOfSignalWalksTheLineStatesToItsVerdict)
{
    ASSERT_NO_FATAL_FAILURE(StartOnStm1());
    ASSERT_EQ(ostrum->Control(kOpticalLos), "ok\n");
    ASSERT_NO_FATAL_FAILURE(OpenAutoConfig());
    const std::string receiver =
        ":RX:LINE?;:RX:SDH:RATE?;:RX:PORT:TYPE?;:RX:SDH:VC:TYPE?;:RX:RATE:HI?;:RX:RATE:LO?;:RX:PDH:2M:FRAM?;"
        ":RX:PRBS:PATT?;:RX:PRBS:INVERT?;:RX:PRBS:OOS?;";
    const Replies before = ostrum->Remote(receiver);
    const size_t mark = ostrum->Output().size();
    TapCentre(kStart);
    // Init (on the worker) tries the optical line; its loss of signal leads
    // to the electrical STM-1, then STM-0, each held 5 s, then the balanced
    // E1 for 3 s, whose loss of signal is the verdict.
    Printed("SetState =Init");
    const Clock::time_point stm1e = Printed("SetState =Stm1e");
    EXPECT_TRUE(Answers(":RX:PORT:TYPE?;", "EL;")) << "the electrical STM-1 not applied";
    EXPECT_EQ(ostrum->Remote(":RX:LINE?;:RX:SDH:RATE?;"), (Replies{"SDH;", "STM1;", "OK"}));
    const Clock::time_point stm0e = Printed("SetState =Stm0e");
    EXPECT_TRUE(Answers(":RX:SDH:RATE?;", "STM0;")) << "STM-0 not applied";
    const Clock::time_point e1 = Printed("SetState =PdhE1Bal");
    const Clock::time_point end = Printed("EvalState Exit=End");
    EXPECT_GE(stm0e - stm1e, Seconds(4)) << "the electrical STM-1 held less than its 5 s";
    EXPECT_GE(e1 - stm0e, Seconds(4)) << "STM-0 held less than its 5 s";
    EXPECT_GE(end - e1, Seconds(2)) << "the E1 held less than its 3 s";

    // "SFP Optical FAIL" and "Unknown Interface".
    ExpectIdleWithReports(2);
    const std::string out = OutputSince(mark);
    EXPECT_EQ(Names(out, "SetState ="), (std::vector<std::string>{"Init", "Stm1e", "Stm0e", "PdhE1Bal"})) << out;
    EXPECT_EQ(Names(out, "EvalState Exit="), (std::vector<std::string>{"Stm1e", "Stm0e", "PdhE1Bal", "End"})) << out;
    EXPECT_TRUE(Names(out, "RapidState Exit=").empty()) << out;
    // A verdict on the line finds nothing: the trials (the balanced E1 last,
    // Init's pattern out of service) are gone, the receiver is as it was.
    EXPECT_EQ(ostrum->Remote(receiver), before);
    EXPECT_EQ(ostrum->Remote(":RX:LINE?;:RX:SDH:RATE?;:RX:PORT:TYPE?;:RX:PRBS:OOS?;"),
              (Replies{"SDH;", "STM1;", "OPT;", "FALSE;", "OK"}));
    EXPECT_EQ(Terminate() != -1, true);
}

TEST_F(OstrumAutoConfigUi, FastDuringAMeasurementShowsTheErrorBoxAndWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartOnStm1());
    ASSERT_NO_FATAL_FAILURE(OpenAutoConfig());
    // What a start writes, a trace and a label check set to the other
    // value first, with the pattern check in service.
    ASSERT_EQ(ostrum->Remote(":RX:SDH:RS:TIM TRUE;:RX:SDH:HP:PLM FALSE;"), Replies{"OK"});
    const std::string settings = ":RX:PRBS:OOS?;:RX:SDH:RS:TIM?;:RX:SDH:HP:PLM?;:MEAS:CLK?;:RX:LINE?;";
    const Replies before = ostrum->Remote(settings);
    ASSERT_EQ(before, (Replies{"FALSE;", "TRUE;", "FALSE;", "INT;", "SDH;", "OK"}));
    ASSERT_EQ(ostrum->Remote(":START;"), Replies{"OK"});
    ASSERT_TRUE(Answers(":STATUS?;", "1;"));
    const size_t mark = ostrum->Output().size();
    TapCentre(kFast);
    ASSERT_TRUE(ScreenShows(BoxUp)) << "no error box";
    // No search: the buttons stay, no Stop. The settings stay too (the
    // engine refuses writes while measuring as well, so the screen and the
    // output are what tell).
    guitest::CShot shot;
    ASSERT_TRUE(Shot(&shot));
    EXPECT_TRUE(Idle(shot)) << "a search started";
    EXPECT_EQ(ostrum->Remote(settings), before);

    Tap(kOkX, kOkY);
    EXPECT_TRUE(ScreenShows([](const guitest::CShot& now) { return !BoxUp(now) && Idle(now); })) << "the box stays";
    ASSERT_EQ(ostrum->Remote(":STOP;"), Replies{"OK"});
    EXPECT_EQ(ostrum->Remote(settings), before);
    // Nothing was judged or applied.
    const std::string out = OutputSince(mark);
    EXPECT_TRUE(Names(out, "RapidState Exit=").empty()) << out;
    EXPECT_TRUE(Names(out, "SetState =").empty()) << out;
    EXPECT_EQ(Terminate() != -1, true);
}

}  // namespace
