// The DS3 and E1 loop sequences on a rig of their own: the check words and
// settings of their set-up, the command bool through the steps, the
// existing-loop check, the watching with its time-outs and the E1
// loop-down's sixteen ticks, a refused step that writes everything back,
// and the withdrawals, with the far end scripted tick by tick; no step
// waits for the scans' settling time.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/blocks/sequence/Ds3E1LoopSequences.h"
#include "engine/blocks/sequence/WorkerSequence.h"
#include "engine/blocks/sequence/tests/support/LoopRig.h"

namespace {

using seqtest::CLoopRig;
using seqtest::Eventually;

enum EKind { DS3, E1 };

std::unique_ptr<CLoopCodeSequence> Make(CLoopRig& rig, EKind kind, bool up)
{
    std::unique_ptr<CLoopCodeSequence> s;
    if (kind == DS3)
        s = std::make_unique<CDs3LoopSequence>(&rig.sequences, &rig.stopEvent, &rig.run, up, &rig.txRate, &rig.txPatt,
                                               &rig.txWord, &rig.txBits, &rig.txInvert, &rig.rxRate, &rig.rxPatt,
                                               &rig.rxWord, &rig.rxBits, &rig.rxInvert, &rig.rxOos, &rig.quick,
                                               &rig.command, &rig.lss, &rig.state, &rig.enable);
    else
        s = std::make_unique<CE1LoopSequence>(&rig.sequences, &rig.stopEvent, &rig.run, up, &rig.txPatt, &rig.txWord,
                                              &rig.txBits, &rig.txInvert, &rig.rxPatt, &rig.rxWord, &rig.rxBits,
                                              &rig.rxInvert, &rig.rxOos, &rig.command, &rig.lss, &rig.state,
                                              &rig.enable);
    rig.Use(s.get());
    return s;
}

const char* Name(EKind kind)
{
    return kind == DS3 ? "DS3" : "E1";
}

// Ticks from the start before the first tick of watching: the set-up, its
// outcome, for a loop-up the twelve ticks of the check, the command's
// outcome and for E1 the six ticks of the V.54 generator and its stop.
int ToWatching(EKind kind, bool up)
{
    return 2 + (up ? 12 : 0) + 1 + (kind == E1 ? 6 + 1 : 0);
}

TEST(LoopCodeWords, TheSetUpPutsTheCheckWordOnBothPatternPairs)
{
    CLoopRig rig;
    rig.Customise();
    {
        auto s = Make(rig, DS3, true);
        rig.Start();
        rig.Tick();
        EXPECT_EQ(rig.Settings(),
                  (std::vector<std::string>{"TX:RATE:LO=5", "TX:PRBS:PATT=14", "TX:PRBS:DWORD=469",
                                            "TX:PRBS:DWORD:BITS=9", "TX:PRBS:INVERT=0", "RX:RATE:LO=5",
                                            "RX:PRBS:PATT=14", "RX:PRBS:DWORD=469", "RX:PRBS:DWORD:BITS=9",
                                            "RX:PRBS:INVERT=0", "RX:PRBS:OOS=1", "QUICK=0", "COMMAND=0"}));
        rig.Stop();
        EXPECT_GE(rig.RunToEnd(), 0);
    }
    {
        // The E1 loop leaves the low-order rates and the quick test alone.
        auto s = Make(rig, E1, true);
        rig.Start();
        rig.Tick();
        EXPECT_EQ(rig.Settings(),
                  (std::vector<std::string>{"TX:RATE:LO=2", "TX:PRBS:PATT=14", "TX:PRBS:DWORD=213",
                                            "TX:PRBS:DWORD:BITS=8", "TX:PRBS:INVERT=0", "RX:RATE:LO=3",
                                            "RX:PRBS:PATT=14", "RX:PRBS:DWORD=213", "RX:PRBS:DWORD:BITS=8",
                                            "RX:PRBS:INVERT=0", "RX:PRBS:OOS=1", "QUICK=1", "COMMAND=0"}));
    }
}

TEST(LoopCodeWords, TheSavedSettingsGoBackInTheirOrderThenTheCommandBool)
{
    for (EKind kind : {DS3, E1}) {
        SCOPED_TRACE(Name(kind));
        CLoopRig rig;
        rig.Customise();
        const std::vector<std::string> before = rig.Settings();
        auto s = Make(rig, kind, false);
        rig.Start();
        rig.Tick(3);
        ASSERT_TRUE(rig.command.Read(0));
        seqtest::CWriteOrder order(&rig.unused);
        for (CParameter* p : std::vector<CParameter*>{&rig.txRate, &rig.txPatt, &rig.txWord, &rig.txBits, &rig.txInvert,
                                                      &rig.rxRate, &rig.rxPatt, &rig.rxWord, &rig.rxBits, &rig.rxInvert,
                                                      &rig.rxOos, &rig.quick, &rig.command})
            order.Watch(p);
        ASSERT_TRUE(rig.Withdraw());
        EXPECT_GE(rig.RunToEnd(), 0);
        EXPECT_EQ(rig.Settings(), before);
        std::vector<std::string> expected = {"TX:PRBS:PATT", "TX:PRBS:DWORD", "TX:PRBS:DWORD:BITS", "TX:PRBS:INVERT",
                                             "RX:PRBS:PATT", "RX:PRBS:DWORD", "RX:PRBS:DWORD:BITS", "RX:PRBS:INVERT",
                                             "RX:PRBS:OOS",  "COMMAND"};
        if (kind == DS3) {
            expected.insert(expected.begin(), "TX:RATE:LO");
            expected.insert(expected.begin() + 5, "RX:RATE:LO");
            expected.insert(expected.end() - 1, "QUICK");
        }
        EXPECT_EQ(order.names, expected);
    }
}

TEST(LoopCodeCommand, TheCommandBoolFollowsTheSteps)
{
    // DS3: on from its transaction to the restore. E1: on for the six ticks
    // of the generator, off again before the watching starts.
    for (EKind kind : {DS3, E1}) {
        SCOPED_TRACE(Name(kind));
        CLoopRig rig;
        auto s = Make(rig, kind, true);
        rig.lss.Write(true, 0);
        rig.Start();
        std::vector<bool> on;
        for (int tick = 1; tick <= ToWatching(kind, true) + 3; ++tick) {
            rig.Tick();
            on.push_back(rig.command.Read(0));
        }
        std::vector<bool> expected(on.size(), false);
        if (kind == DS3) {
            for (size_t t = 13; t < expected.size(); ++t)
                expected[t] = true;
        } else {
            for (size_t t = 13; t < 20; ++t)
                expected[t] = true;
        }
        EXPECT_EQ(on, expected);
        EXPECT_EQ(rig.state.Read(0), LOOP_CODE_IN_PROGRESS);
    }
}

TEST(LoopCodeCheck, AWordAlreadyBackIsALoopPresentAndNoCommandGoesOut)
{
    for (EKind kind : {DS3, E1}) {
        SCOPED_TRACE(Name(kind));
        CLoopRig rig;
        seqtest::CWriteOrder order(&rig.unused);
        order.Watch(&rig.command);
        auto s = Make(rig, kind, true);
        rig.Start();
        rig.Tick(2 + 11);
        EXPECT_EQ(rig.state.Read(0), LOOP_CODE_CHECKING);
        rig.Tick();
        EXPECT_EQ(rig.state.Read(0), LOOP_CODE_PRESENT);
        EXPECT_GE(rig.RunToEnd(), 0);
        EXPECT_TRUE(order.names.empty());
        EXPECT_FALSE(rig.StatusBit());
    }
}

TEST(LoopCodeWatch, OutcomesByTheTickOfTheirWatching)
{
    // Up: the word back from tick `from` of the watching; down: lost from it.
    const struct {
        EKind kind;
        bool up;
        bool suppressed;  // the loss result suppressed throughout
        int from;
        int32_t state;
        int at;  // the tick of the watching it shows the state on
    } cases[] = {
        {DS3, true, false, 1, LOOP_CODE_SUCCEEDED, 1},   // the word found at once
        {DS3, true, true, 1, LOOP_CODE_FAILED, 100},     // suppressed: never found
        {DS3, false, false, 1, LOOP_CODE_SUCCEEDED, 1},  // lost at once
        {DS3, false, false, 30, LOOP_CODE_SUCCEEDED, 30}, {DS3, false, true, 1, LOOP_CODE_SUCCEEDED, 1},
        {DS3, false, false, 1000, LOOP_CODE_FAILED, 100},  // never lost
        {E1, true, false, 1, LOOP_CODE_SUCCEEDED, 1},     {E1, true, true, 1, LOOP_CODE_FAILED, 150},
        {E1, false, false, 1, LOOP_CODE_SUCCEEDED, 16},  // lost at once, judged from the sixteenth
        {E1, false, true, 1, LOOP_CODE_SUCCEEDED, 16},    {E1, false, false, 40, LOOP_CODE_SUCCEEDED, 40},
        {E1, false, false, 1000, LOOP_CODE_FAILED, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Name(c.kind)) + (c.up ? " up" : " down") + (c.suppressed ? " suppressed" : "") +
                     " from " + std::to_string(c.from));
        CLoopRig rig;
        auto s = Make(rig, c.kind, c.up);
        rig.lss.Write(true, 0);  // the check finds no loop
        rig.lss.WriteSuppressed(c.suppressed, 0);
        rig.state.Write(LOOP_CODE_FAILED, 0);
        rig.Start();
        rig.Tick();
        EXPECT_EQ(rig.state.Read(0), c.up ? LOOP_CODE_CHECKING : LOOP_CODE_IN_PROGRESS);
        rig.Tick(ToWatching(c.kind, c.up) - 1);
        EXPECT_EQ(rig.state.Read(0), LOOP_CODE_IN_PROGRESS);
        int at = -1;
        for (int tick = 1; tick <= 200 && at < 0; ++tick) {
            rig.lss.Write(c.up ? tick < c.from : tick >= c.from, 0);
            rig.Tick();
            if (rig.state.Read(0) != LOOP_CODE_IN_PROGRESS)
                at = tick;
        }
        EXPECT_EQ(at, c.at);
        EXPECT_EQ(rig.state.Read(0), c.state);
        EXPECT_GE(rig.RunToEnd(), 0);
        EXPECT_FALSE(rig.command.Read(0));
        EXPECT_FALSE(rig.StatusBit());
    }
}

TEST(LoopCodeRefusal, ARefusedStepShowsTheErrorAndWritesEverythingBack)
{
    // The refused step: the set-up (its pattern), the command, and for E1
    // the generator's stop, refused once after the ticks before it.
    const struct {
        EKind kind;
        const char* step;
        bool pattern;
        int before;
    } cases[] = {
        {DS3, "set-up", true, 0},
        {DS3, "command", false, 0},
        {E1, "set-up", true, 0},
        {E1, "command", false, 0},
        {E1, "generator stop", false, 2 + 12 + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Name(c.kind)) + " " + c.step);
        CLoopRig rig;
        rig.Customise();
        const std::vector<std::string> before = rig.Settings();
        seqtest::CRefusal refusal;
        CParameter* refused = c.pattern ? static_cast<CParameter*>(&rig.txPatt) : &rig.command;
        refused->Register(&refusal);
        auto s = Make(rig, c.kind, true);
        rig.lss.Write(true, 0);
        rig.Start();
        rig.Tick(c.before);
        refusal.Refuse(1);
        EXPECT_GE(rig.RunToEnd(), 0);
        EXPECT_EQ(rig.state.Read(0), LOOP_CODE_ERROR);
        // No check word and no running generator stay behind.
        EXPECT_EQ(rig.Settings(), before);
        EXPECT_FALSE(rig.StatusBit());
        refused->Unregister(&refusal);
    }
}

TEST(LoopCodeWithdrawal, AWithdrawnLoopKeepsItsStateAndFiresNoStopEvent)
{
    const struct {
        EKind kind;
        bool up;
        int ticks;
        int32_t state;
    } cases[] = {
        {DS3, true, 5, LOOP_CODE_CHECKING},     {DS3, true, 20, LOOP_CODE_IN_PROGRESS},
        {DS3, false, 5, LOOP_CODE_IN_PROGRESS}, {E1, true, 5, LOOP_CODE_CHECKING},
        {E1, true, 17, LOOP_CODE_IN_PROGRESS},  {E1, false, 4, LOOP_CODE_IN_PROGRESS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Name(c.kind)) + (c.up ? " up after " : " down after ") + std::to_string(c.ticks));
        CLoopRig rig;
        auto s = Make(rig, c.kind, c.up);
        // A loop-up finds no loop; a loop-down's word stays.
        rig.lss.Write(c.up, 0);
        rig.Start();
        rig.Tick(c.ticks);
        ASSERT_TRUE(rig.Withdraw());
        EXPECT_GE(rig.RunToEnd(), 0);
        EXPECT_EQ(rig.state.Read(0), c.state);
        EXPECT_FALSE(rig.command.Read(0));
        EXPECT_TRUE(rig.StatusBit());
    }
}

TEST(LoopCode, WithoutItsTransmitterNothingStarts)
{
    for (EKind kind : {DS3, E1}) {
        SCOPED_TRACE(Name(kind));
        CLoopRig rig;
        ASSERT_TRUE(rig.Write([&] { rig.enable.Write(false, 0); }));
        rig.state.Write(5, 0);
        auto s = Make(rig, kind, true);
        rig.Start();
        rig.Tick(5);
        EXPECT_FALSE(s->IsRunning());
        EXPECT_TRUE(rig.run.Read(0));
        EXPECT_EQ(rig.state.Read(0), 5);
    }
}

TEST(LoopCode, AStepsWorkerEndsWithoutTheScansSettlingTime)
{
    for (EKind kind : {DS3, E1}) {
        SCOPED_TRACE(Name(kind));
        const unsigned long settling = CWorkerSequence::SettlingTime();
        CWorkerSequence::SetSettlingTime(600000);
        CLoopRig rig;
        auto s = Make(rig, kind, false);
        rig.Start();
        // The set-up's worker, started without waiting for it.
        rig.sequences.Sequence();
        EXPECT_TRUE(Eventually([&s] { return !s->WorkerRunning(); }));
        EXPECT_EQ(rig.Settings()[1], "TX:PRBS:PATT=14");
        CWorkerSequence::SetSettlingTime(settling);
        // A worker still settling is woken by the stop of its thread.
        s->CThread::Stop(true);
        rig.Stop();
        EXPECT_GE(rig.RunToEnd(), 0);
    }
}

}  // namespace
