// The DS1 loopback emulation over the stand-in, passes run by hand: tick
// scripts of local commands, in-band codes, data-link messages and LOS with
// the loop status, the framer's loop field and the transmitter's timeslot
// cells after each step; the remote-command and loop-time results; the
// switch and the trigger; the thru mode standing aside; two instances.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/blocks/tcarrier/Ds1EmulAisAlarm.h"
#include "engine/blocks/tcarrier/Ds1EmulEval.h"
#include "engine/blocks/tcarrier/Ds1RxDrivers.h"
#include "engine/blocks/tcarrier/Ds1RxEvaluations.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxExecutables.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds1TxValues.h"
#include "engine/blocks/tcarrier/tests/support/Ds1EmulTestSupport.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"

namespace {

using namespace blocktest::values;
using namespace ds1emultest;
using ds1txtest::kLoopback;

// The loop status of instance 0: 0 no loop, 1 and 2 a payload and a line loop closed by a local
// command, 3 and 4 the same two closed by a remote one. It tells who closed the loop, which the
// loop field cannot.
int Status()
{
    return ppResult1M5LoopbackStatus[0]->Read(0);
}

// One step of a script: what it does, the passes after it, and the status,
// loop field and cells then (AIS: all ones).
struct SStep {
    const char* what;
    std::function<bool(CEmulEngine&)> act;
    // Can be 0 where the action already has its effect, as with the start and the local commands.
    int passes;
    // Need not agree with the loop field: under LOS the loop is open while the status keeps the
    // loop that will come back.
    int status;
    int loop;
    // Once started, the scripts expect AIS exactly while the loop field is normal; before the
    // start the loop is open without AIS.
    bool ais;
};

// For steps that merely let passes go by under the conditions already set.
const auto kNothing = [](CEmulEngine&) { return true; };
const auto kStart = [](CEmulEngine& e) {
    e.Start();
    return true;
};
// A local command's start event and the pass that takes it; its clearing
// event then waits on the emulation queue until it runs.
std::function<bool(CEmulEngine&)> Local(CBoolStatusEvent** start, CBoolParameter** command)
{
    // The arrays are captured, not their elements. The scripts are put together before RunScript
    // builds an engine, so slot 0 may be read only when the step runs.
    return [start, command](CEmulEngine& e) {
        e.Fire(start);
        if (!command[0]->Read(0))
            return false;  // set, and not yet cleared
        // Runs the clearing event left on the queue. The step fails if the command is still set
        // afterwards, since a later command would then meet a stale one.
        e.Generic().RunEvents();
        return !command[0]->Read(0);
    };
}
std::function<bool(CEmulEngine&)> Inband(const char* bits)
{
    // The pointer is captured, not the text, so bits has to outlive the step; the callers pass
    // string literals. The code stays on the line until another call replaces it, and "none" takes
    // it off.
    return [bits](CEmulEngine& e) { return e.Inband(bits); };
}
std::function<bool(CEmulEngine&)> DataLink(uint8_t bits)
{
    // The detector bits stay set until another call changes them, so a message lasts through every
    // later pass of the script unless a step replaces it or writes 0.
    return [bits](CEmulEngine& e) { return e.DataLink(bits); };
}
std::function<bool(CEmulEngine&)> Signal(bool present)
{
    // false makes the LOS condition, true ends it.
    return [present](CEmulEngine& e) { return e.Signal(present); };
}

// Each script gets an engine of its own, so no tick count or status carries over. A failed ASSERT
// leaves only this function, and StateTable goes on with the next script.
void RunScript(const char* name, const std::vector<SStep>& steps)
{
    SCOPED_TRACE(name);
    CEmulEngine engine;
    ASSERT_TRUE(engine.Ready()) << engine.Generic().Refusal();
    for (const SStep& s : steps) {
        SCOPED_TRACE(s.what);
        // The action comes before the passes, so the first pass already sees the new condition.
        ASSERT_TRUE(s.act(engine));
        engine.Pass(s.passes);
        EXPECT_EQ(Status(), s.status);
        EXPECT_EQ(engine.Loop(), s.loop);
        EXPECT_EQ(engine.TsCells(), s.ais ? kAisCells : kOwnCells);
        // Asks the evaluation for its own view as well, so that a difference between what it
        // decided and what the transmitter's cells hold is noticed.
        EXPECT_EQ(ppEval1M5Emul[0]->isAisForced(), s.ais);
    }
}

// These return a step when called and are not steps themselves: kPaylUp() goes into a table,
// kPaylUp()(engine) runs the command at once.
const auto kPaylUp = [] { return Local(ppStatusRx1M5LoopEmulPaylUpStart, ppParamRx1M5LoopEmulPaylUp); };
const auto kLineUp = [] { return Local(ppStatusRx1M5LoopEmulLineUpStart, ppParamRx1M5LoopEmulLineUp); };
const auto kDown = [] { return Local(ppStatusRx1M5LoopEmulDownStart, ppParamRx1M5LoopEmulDown); };

// CSU codes: loop-up 10000, loop-down 100. The in-band sample turns true on
// the pass after the line starts to carry the code.
TEST(Ds1Emul, StateTable)
{
    // An in-band code acts on its 30th tick in a row, a data-link message in the first pass that
    // sees it. In the script that restarts the count, 20 ticks, LOS and 20 more ticks close
    // nothing; another 10 make 30 since LOS and give status 4. When several requests meet in one
    // tick the later one decides: the local command is taken before the message, so a payload
    // deactivate undoes a local line up, and line activate wins over payload activate.
    const struct {
        const char* name;
        std::vector<SStep> steps;
    } scripts[] = {
        {"trigger start",
         {{"before the start: the transmitter's own cells", kNothing, 1, 0, kNormal, false},
          {"start: no loop, AIS", kStart, 0, 0, kNormal, true}}},
        {"local commands",
         {{"start", kStart, 0, 0, kNormal, true},
          {"payload up", kPaylUp(), 0, 1, kPayload, false},
          {"payload up again changes nothing", kPaylUp(), 0, 1, kPayload, false},
          {"line up", kLineUp(), 0, 2, kLine, false},
          {"down", kDown(), 0, 0, kNormal, true},
          {"down again", kDown(), 0, 0, kNormal, true}}},
        {"in-band loop-up for 29 ticks",
         {{"start", kStart, 0, 0, kNormal, true},
          {"code for 29 ticks", Inband("10000"), 29, 0, kNormal, true},
          {"code gone", Inband("none"), 5, 0, kNormal, true}}},
        {"in-band loop-up for 30 ticks",
         {{"start", kStart, 0, 0, kNormal, true},
          {"code for 29 ticks", Inband("10000"), 29, 0, kNormal, true},
          {"the 30th tick closes the line loop", kNothing, 1, 4, kLine, false},
          {"a local down while the code lasts", kDown(), 0, 0, kNormal, true},
          {"the lasting code closes nothing more", kNothing, 40, 0, kNormal, true}}},
        {"in-band loop-down",
         {{"start", kStart, 0, 0, kNormal, true},
          {"local line up", kLineUp(), 0, 2, kLine, false},
          {"down code for 29 ticks", Inband("100"), 29, 2, kLine, false},
          {"the 30th tick opens", kNothing, 1, 0, kNormal, true}}},
        {"the four data-link messages",
         {{"start", kStart, 0, 0, kNormal, true},
          {"line activate", DataLink(kFdlLineUp), 1, 4, kLine, false},
          {"line deactivate", DataLink(kFdlLineDown), 1, 0, kNormal, true},
          {"payload activate", DataLink(kFdlPaylUp), 1, 3, kPayload, false},
          {"payload deactivate", DataLink(kFdlPaylDown), 1, 0, kNormal, true},
          {"line activate before payload activate", DataLink(kFdlLineUp | kFdlPaylUp), 1, 4, kLine, false},
          {"line deactivate wins over payload activate", DataLink(kFdlLineDown | kFdlPaylUp), 1, 0, kNormal, true}}},
        {"a local command and a remote message in one tick",
         {{"start", kStart, 0, 0, kNormal, true},
          {"payload activate", DataLink(kFdlPaylUp), 1, 3, kPayload, false},
          {"payload deactivate on the line", DataLink(kFdlPaylDown), 0, 3, kPayload, false},
          {"a local line up in the same tick: the message decides", kLineUp(), 0, 0, kNormal, true}}},
        {"LOS under a payload loop",
         {{"start", kStart, 0, 0, kNormal, true},
          {"local payload up", kPaylUp(), 0, 1, kPayload, false},
          {"LOS opens, the status stays", Signal(false), 2, 1, kNormal, true},
          {"LOS ends: the payload loop again", Signal(true), 2, 1, kPayload, false}}},
        {"LOS under a line loop",
         {{"start", kStart, 0, 0, kNormal, true},
          {"local line up", kLineUp(), 0, 2, kLine, false},
          {"LOS", Signal(false), 2, 2, kNormal, true},
          {"LOS ends", Signal(true), 2, 2, kLine, false}}},
        {"LOS under remote loops",
         {{"start", kStart, 0, 0, kNormal, true},
          {"payload activate", DataLink(kFdlPaylUp), 1, 3, kPayload, false},
          {"message gone, LOS", [](CEmulEngine& e) { return e.DataLink(0) && e.Signal(false); }, 2, 3, kNormal, true},
          {"LOS ends", Signal(true), 2, 3, kPayload, false},
          {"line activate", DataLink(kFdlLineUp), 1, 4, kLine, false},
          {"LOS", [](CEmulEngine& e) { return e.DataLink(0) && e.Signal(false); }, 2, 4, kNormal, true},
          {"LOS ends", Signal(true), 2, 4, kLine, false}}},
        {"LOS without a loop",
         {{"start", kStart, 0, 0, kNormal, true},
          {"LOS", Signal(false), 2, 0, kNormal, true},
          {"LOS ends", Signal(true), 2, 0, kNormal, true}}},
        {"LOS restarts the in-band count",
         {{"start", kStart, 0, 0, kNormal, true},
          {"code for 20 ticks", Inband("10000"), 20, 0, kNormal, true},
          {"LOS for 2 ticks", Signal(false), 2, 0, kNormal, true},
          {"20 more ticks after LOS", Signal(true), 20, 0, kNormal, true},
          {"the 30th tick since LOS", kNothing, 10, 4, kLine, false}}},
    };
    for (const auto& s : scripts)
        RunScript(s.name, s.steps);
}

// Both codes seen together reach 30 in one tick: loop-down is taken after
// loop-up and leaves the loop open, the command a loop-down.
TEST(Ds1Emul, BothCodesInOneTickEndOpenWithLoopDown)
{
    CEmulEngine engine;
    ASSERT_TRUE(engine.Ready()) << engine.Generic().Refusal();
    // The down detector set to the up code, so that one line code holds both.
    ppRx1M5EmulLoopDownCodeDriver[0]->SetValue(0x10, 5);
    // The changed detector is in place before the run starts, so both counts begin with the same
    // tick.
    engine.Start();
    ASSERT_TRUE(engine.Inband("10000"));
    engine.Pass(1);
    // Bits 0 and 1 are the two in-band detectors; the test means nothing unless the one code sets
    // both.
    ASSERT_EQ(engine.Generic().Server().Module().Read(kEmulStatus) & 0x03, 0x03);
    // Makes 29 passes with the one above, one short of acting.
    engine.Pass(28);
    EXPECT_EQ(ppResult1M5LoopbackRemoteCommand[0]->Read(0), 0);
    // Marked just before the deciding pass, so that the bytes collected below were all written in
    // it.
    const uint64_t mark = engine.Generic().Mark();
    engine.Pass(1);  // the 30th: also a second boundary
    EXPECT_EQ(Status(), 0);
    EXPECT_EQ(engine.Loop(), kNormal);
    EXPECT_EQ(engine.TsCells(), kAisCells);
    // 1 is the loop-down; a loop-up taken last would have left 3.
    EXPECT_EQ(ppResult1M5LoopbackRemoteCommand[0]->Read(0), 1);
    // The end state alone looks as if nothing had happened. The bytes written since the mark show
    // the loop closing first and opening after it, which proves the order. The mask leaves out the
    // other bits of the shared register.
    std::vector<int> loops;
    for (int byte : engine.Bytes(mark, kLoopback))
        loops.push_back(byte & 0x03);
    EXPECT_EQ(loops, (std::vector<int>{kLine, kNormal})) << "the line loop closed and opened in the pass";
}

// A pass evaluates before the trigger counts it: after the start, pass p
// sees p ticks of the test, and passes 10, 20 ... are second boundaries.
TEST(Ds1Emul, RemoteCommandShowsForOneSecondAfterTheNextBoundary)
{
    CEmulEngine engine;
    ASSERT_TRUE(engine.Ready()) << engine.Generic().Refusal();
    engine.Start();
    EXPECT_FALSE(ppResult1M5LoopbackRemoteCommand[0]->IsValid(0)) << "nothing before a boundary";
    engine.Pass(10);
    EXPECT_TRUE(ppResult1M5LoopbackRemoteCommand[0]->IsValid(0));
    EXPECT_EQ(ppResult1M5LoopbackRemoteCommand[0]->Read(0), 0);
    // The result's values: 3 for line up, 2 for payload up, and 1 for either loop-down, whichever
    // loop it names.
    const struct {
        uint8_t message;
        int command;
    } cases[] = {{kFdlLineUp, 3}, {kFdlPaylUp, 2}, {kFdlPaylDown, 1}, {kFdlLineDown, 1}};
    // A round is 20 passes, 2 + 7 + 1 + 9 + 1, so each one starts just after a boundary, as the
    // first does at pass 10. The pass numbers noted below are those of the first round.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(engine.DataLink(c.message));
        engine.Pass(2);  // passes 11 and 12 of the second
        // The message has to go before the boundary at 20; one still present in the following
        // second would be reported again at 30.
        ASSERT_TRUE(engine.DataLink(0));
        engine.Pass(7);  // 19: not yet
        EXPECT_EQ(ppResult1M5LoopbackRemoteCommand[0]->Read(0), 0);
        engine.Pass(1);  // 20
        EXPECT_EQ(ppResult1M5LoopbackRemoteCommand[0]->Read(0), c.command);
        engine.Pass(9);  // 29
        EXPECT_EQ(ppResult1M5LoopbackRemoteCommand[0]->Read(0), c.command);
        engine.Pass(1);  // 30: a second without a command
        EXPECT_EQ(ppResult1M5LoopbackRemoteCommand[0]->Read(0), 0);
    }
    // A message in the boundary's own pass shows at once.
    engine.Pass(9);
    // The rounds end at pass 90 and nine more make 99, so the message is first seen in pass 100,
    // itself a boundary.
    ASSERT_TRUE(engine.DataLink(kFdlLineUp));
    engine.Pass(1);
    EXPECT_EQ(ppResult1M5LoopbackRemoteCommand[0]->Read(0), 3);
}

// The 30th tick of an in-band code is pass 30, a boundary: its command
// shows at once, for that one second.
TEST(Ds1Emul, InbandCodesGiveTheirRemoteCommand)
{
    // For the loop-down code the status is 0 before and after, as no loop was closed. The remote
    // command is then the sole sign that the code was recognised.
    const struct {
        const char* code;
        int command;
        int status;
    } cases[] = {{"10000", 3, 4}, {"100", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // A new engine for each code, so that the first tick of the code is also pass 1 and the
        // 30th falls on a boundary.
        CEmulEngine engine;
        ASSERT_TRUE(engine.Ready()) << engine.Generic().Refusal();
        engine.Start();
        ASSERT_TRUE(engine.Inband(c.code));
        engine.Pass(29);
        EXPECT_EQ(ppResult1M5LoopbackRemoteCommand[0]->Read(0), 0);
        engine.Pass(1);
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(ppResult1M5LoopbackRemoteCommand[0]->Read(0), c.command);
        // Another whole second with the code still on the line: a code acts once when it reaches
        // 30 ticks, unlike a data-link message, which acts in each tick.
        engine.Pass(10);
        EXPECT_EQ(ppResult1M5LoopbackRemoteCommand[0]->Read(0), 0) << "the lasting code gives no new command";
    }
}

TEST(Ds1Emul, LoopTimeCountsSecondsWithALoopAndRestartsAtEveryChange)
{
    CEmulEngine engine;
    ASSERT_TRUE(engine.Ready()) << engine.Generic().Refusal();
    engine.Start();
    EXPECT_EQ(ppResult1M5LoopbackTimeCnt[0]->Read(0), 0u);
    // Valid with 0 straight from the start, while the remote command stays invalid until the first
    // boundary.
    EXPECT_TRUE(ppResult1M5LoopbackTimeCnt[0]->IsValid(0));
    engine.Pass(20);  // no loop, no seconds
    EXPECT_EQ(ppResult1M5LoopbackTimeCnt[0]->Read(0), 0u);
    ASSERT_TRUE(engine.DataLink(kFdlPaylUp));
    engine.Pass(1);  // 21: payload loop, time 0
    // Taken off after one pass, because a message that lasts would restart the time in every tick.
    ASSERT_TRUE(engine.DataLink(0));
    engine.Pass(8);  // 29
    EXPECT_EQ(ppResult1M5LoopbackTimeCnt[0]->Read(0), 0u);
    engine.Pass(1);  // 30
    // Seconds are counted at the boundaries of the test, not from the moment the loop closed: nine
    // ticks after pass 21 the time already reads 1.
    EXPECT_EQ(ppResult1M5LoopbackTimeCnt[0]->Read(0), 1u);
    ASSERT_TRUE(engine.Signal(false));
    // Two more boundaries, at 40 and 50, take the time from 1 to 3 although LOS holds the loop
    // open.
    engine.Pass(20);  // 50, under LOS
    EXPECT_EQ(ppResult1M5LoopbackTimeCnt[0]->Read(0), 3u) << "LOS seconds count";
    ASSERT_TRUE(engine.Signal(true));
    ASSERT_TRUE(engine.DataLink(kFdlPaylUp));
    // The status is 3 already and stays 3, so it is the message being taken, not a change of
    // status, that sets the time back to 0.
    engine.Pass(1);  // 51: the same status again restarts the time
    ASSERT_TRUE(engine.DataLink(0));
    EXPECT_EQ(ppResult1M5LoopbackTimeCnt[0]->Read(0), 0u);
    engine.Pass(9);  // 60
    EXPECT_EQ(ppResult1M5LoopbackTimeCnt[0]->Read(0), 1u);
    ASSERT_TRUE(engine.DataLink(kFdlLineDown));
    engine.Pass(1);  // 61: open, time 0
    ASSERT_TRUE(engine.DataLink(0));
    // Passes over the boundaries at 70 and 80, which would give 2 if an open line were counted.
    engine.Pass(19);  // 80, no loop
    EXPECT_EQ(ppResult1M5LoopbackTimeCnt[0]->Read(0), 0u);
    EXPECT_TRUE(ppResult1M5LoopbackTimeCnt[0]->IsValid(0));
}

// A data-link message is taken again in every tick it lasts: the time
// stays at 0 across boundaries and a local loop-down is undone at once.
TEST(Ds1Emul, DataLinkMessageIsTakenInEveryTickItLasts)
{
    // One line and one payload message, as both kinds have to behave alike.
    const struct {
        uint8_t message;
        int status;
        int loop;
    } cases[] = {{kFdlLineUp, 4, kLine}, {kFdlPaylUp, 3, kPayload}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        CEmulEngine engine;
        ASSERT_TRUE(engine.Ready()) << engine.Generic().Refusal();
        engine.Start();
        ASSERT_TRUE(engine.DataLink(c.message));
        engine.Pass(25);  // boundaries at 10 and 20
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(ppResult1M5LoopbackTimeCnt[0]->Read(0), 0u) << "restarted in every tick";
        // The command is 3 for the line message and 2 for the payload message, told apart here by
        // the expected status.
        EXPECT_EQ(ppResult1M5LoopbackRemoteCommand[0]->Read(0), c.status == 4 ? 3 : 2);
        // True means that the down command was set, taken and cleared. It was carried out, but the
        // message in the same tick came after it.
        ASSERT_TRUE(kDown()(engine));
        EXPECT_EQ(Status(), c.status) << "the lasting message closes the loop again";
        EXPECT_EQ(engine.Loop(), c.loop);
        EXPECT_EQ(engine.TsCells(), kOwnCells);
        ASSERT_TRUE(engine.DataLink(0));
        // The 25 passes and the local command end short of 30, so these ten cross one boundary,
        // the one at 30, and the time reads 1.
        engine.Pass(10);
        EXPECT_EQ(ppResult1M5LoopbackTimeCnt[0]->Read(0), 1u) << "counting once the message is gone";
    }
}

TEST(Ds1Emul, LocalCommandThatChangesNothingKeepsTheTimeButIsCleared)
{
    CEmulEngine engine;
    ASSERT_TRUE(engine.Ready()) << engine.Generic().Refusal();
    engine.Start();
    // Uses up two passes by itself, which is why eight and not ten follow to reach the boundary.
    ASSERT_TRUE(kPaylUp()(engine));  // passes 1 and 2
    engine.Pass(8);                  // 10
    ASSERT_EQ(ppResult1M5LoopbackTimeCnt[0]->Read(0), 1u);
    // The second payload up finds the payload loop closed. It also falls between two boundaries,
    // so the time can differ from 1 only if the command restarts it.
    ASSERT_TRUE(kPaylUp()(engine)) << "cleared though it changed nothing";
    EXPECT_EQ(ppResult1M5LoopbackTimeCnt[0]->Read(0), 1u);
    // This one does change the status, from 1 to 0, and so restarts the time.
    ASSERT_TRUE(kDown()(engine));
    EXPECT_EQ(ppResult1M5LoopbackTimeCnt[0]->Read(0), 0u);
    EXPECT_EQ(ppResult1M5LoopbackRemoteCommand[0]->Read(0), 0) << "a local command is no remote one";
}

// The tick thread's writes leave in their own pass: the stand-in gets them
// with nothing else ending the batch (no sync read, no later pass).
TEST(Ds1Emul, LoopAndAisWritesAreSentInTheirPass)
{
    CEmulEngine engine;
    ASSERT_TRUE(engine.Ready()) << engine.Generic().Refusal();
    // Straight from the stand-in, which takes in what was sent on its own thread.
    const auto sent = [&engine] {
        // Asks for the loop register and the 25 timeslot cells in two control requests and joins
        // the answers into one string, so that a single comparison covers both writes.
        const std::string loop = engine.Control("written " + std::to_string(ds1txtest::kLoopback));
        std::string cells;
        // Drops the three characters in front of the cells and the blanks between them, to match
        // the form of kAisCells and kOwnCells.
        for (char c : engine.Control("cells " + std::to_string(ds1txtest::kTs) + " 25").substr(3))
            if (c != ' ')
                cells += c;
        return loop + " " + cells;
    };
    // Polls, because the bytes may still be on their way. It must not use a read through the
    // engine: that could end the batch itself and hide a write that had not been sent.
    const auto arrives = [&sent](const std::string& expected) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (sent() != expected) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    };
    // Goes from the line loop straight to the payload loop, so a change between two loops is
    // covered as well as closing and opening.
    const struct {
        const char* name;
        std::function<bool(CEmulEngine&)> act;
        int passes;
        int loop;
        bool ais;
    } steps[] = {
        {"trigger start", kStart, 0, kNormal, true},
        {"line activate", DataLink(kFdlLineUp), 1, kLine, false},
        {"payload activate", DataLink(kFdlPaylUp), 1, kPayload, false},
        {"line deactivate", DataLink(kFdlLineDown), 1, kNormal, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(s.act(engine));
        engine.Pass(s.passes);
        // The whole register byte is compared, not just the loop bits: a line loop reads "ok
        // 0x02". One digit is enough for the loop values 0 to 2.
        const std::string expected = "ok 0x0" + std::to_string(s.loop) + " " + (s.ais ? kAisCells : kOwnCells);
        EXPECT_TRUE(arrives(expected)) << sent() << " instead of " << expected;
    }
}

// The loop field shares its register with the transmitter's 56k overwrite
// bit (bit 2, on while the VF channel is sent): each keeps the other.
TEST(Ds1Emul, LoopFieldAndTheOverwriteBitKeepEachOther)
{
    CEmulEngine engine;
    ASSERT_TRUE(engine.Ready()) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamVf[0]->Write(true, 0); })) << engine.Generic().Refusal();
    // Checked before the start, so that the bit is known to be on when the loop field is written
    // next to it.
    ASSERT_EQ(engine.Written(kLoopback) & 0x04, 0x04);
    engine.Start();
    ASSERT_TRUE(engine.DataLink(kFdlLineUp));
    engine.Pass(1);
    // The line loop is 2, so the three bits read 0x06 here and 0x02 once the overwrite bit is off.
    EXPECT_EQ(engine.Written(kLoopback) & 0x07, 0x04 | kLine);
    // The other direction: now the overwrite bit is written while a loop is closed, and the loop
    // has to stay.
    ASSERT_TRUE(engine.Write([] { ppParamVf[0]->Write(false, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Written(kLoopback) & 0x07, kLine);
    ASSERT_TRUE(engine.DataLink(kFdlPaylUp));
    // The loop changes with the bit off and the bit comes on after it, giving 0x05 for the payload
    // loop.
    engine.Pass(1);
    ASSERT_TRUE(engine.Write([] { ppParamVf[0]->Write(true, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Written(kLoopback) & 0x07, 0x04 | kPayload);
}

TEST(Ds1Emul, TriggerStopKeepsTheStatusOpensTheLoopAndRemovesAis)
{
    CEmulEngine engine;
    ASSERT_TRUE(engine.Ready()) << engine.Generic().Refusal();
    engine.Start();
    ASSERT_TRUE(engine.DataLink(kFdlLineUp));
    engine.Pass(12);
    ASSERT_EQ(Status(), 4);
    // Kept for comparison after the stop. The message lasts through all twelve passes, so the time
    // has been restarted in each.
    const uint32_t seconds = ppResult1M5LoopbackTimeCnt[0]->Read(0);
    engine.Stop();
    // Stopping opens the loop on the line but leaves the last status readable, so from here on
    // status and loop field differ.
    EXPECT_EQ(Status(), 4);
    EXPECT_TRUE(ppResult1M5LoopbackStatus[0]->IsValid(0));
    EXPECT_EQ(engine.Loop(), kNormal);
    EXPECT_EQ(engine.TsCells(), kOwnCells);
    // Nothing acts once stopped.
    ASSERT_TRUE(engine.DataLink(kFdlPaylUp));
    // Long enough for two boundaries, with a payload message that would act in the first pass if
    // the evaluation still ran.
    engine.Pass(20);
    EXPECT_EQ(Status(), 4);
    EXPECT_EQ(ppResult1M5LoopbackTimeCnt[0]->Read(0), seconds);
    EXPECT_EQ(engine.Loop(), kNormal);
}

TEST(Ds1Emul, SwitchedOffInvalidatesTheStatusAndTimeAndNothingRuns)
{
    CEmulEngine engine;
    ASSERT_TRUE(engine.Ready()) << engine.Generic().Refusal();
    engine.Start();
    ASSERT_TRUE(engine.DataLink(kFdlLineUp));
    // Reaches the first boundary, without which the remote command would not be valid yet and the
    // check that it is kept would prove nothing.
    engine.Pass(10);
    ASSERT_TRUE(ppResult1M5LoopbackRemoteCommand[0]->IsValid(0));
    // Switched off in the middle of a run, with the trigger still started.
    ASSERT_TRUE(engine.Write([] { ppParamRx1M5LoopEmulationOn[0]->Write(false, 0); }));
    EXPECT_FALSE(ppResult1M5LoopbackStatus[0]->IsValid(0));
    EXPECT_FALSE(ppResult1M5LoopbackTimeCnt[0]->IsValid(0));
    EXPECT_TRUE(ppResult1M5LoopbackRemoteCommand[0]->IsValid(0)) << "the remote command is kept";
    EXPECT_EQ(engine.Loop(), kNormal);
    EXPECT_EQ(engine.TsCells(), kOwnCells);
    // The line message is still present in all thirty passes, so a running evaluation would bring
    // the status back.
    engine.Pass(30);
    EXPECT_FALSE(ppResult1M5LoopbackStatus[0]->IsValid(0));

    // Switched on again it waits for the next start.
    ASSERT_TRUE(engine.Write([] { ppParamRx1M5LoopEmulationOn[0]->Write(true, 0); }));
    // The trigger is still running from before, yet that is not enough: the emulation begins with
    // a start event and not with the switch.
    engine.Pass(5);
    EXPECT_FALSE(ppResult1M5LoopbackStatus[0]->IsValid(0));
    EXPECT_EQ(engine.Loop(), kNormal);
    // The trigger has to stop first, so that the next call is a new start.
    engine.Stop();
    engine.Start();
    // Status 0 although the line message is still on: the start resets the status, and no pass has
    // looked at the detectors since.
    EXPECT_EQ(Status(), 0);
    EXPECT_EQ(engine.TsCells(), kAisCells);
}

TEST(Ds1Emul, SwitchedOffTheTriggerStartsNothing)
{
    CEmulEngine engine;
    ASSERT_TRUE(engine.Ready()) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRx1M5LoopEmulationOn[0]->Write(false, 0); }));
    // The code is there before the start and the 40 passes are more than the 30 it needs, so an
    // emulation that ran would close the line loop.
    ASSERT_TRUE(engine.Inband("10000"));
    engine.Start();
    engine.Pass(40);
    EXPECT_FALSE(ppResult1M5LoopbackStatus[0]->IsValid(0));
    EXPECT_EQ(engine.Loop(), kNormal);
    EXPECT_EQ(engine.TsCells(), kOwnCells);
}

// Thru mode needs a framed line clocked from the receiver.
TEST(Ds1Emul, ThruStandsAsideWhileTheEmulationIsOn)
{
    CEmulEngine engine;
    ASSERT_TRUE(engine.Ready()) << engine.Generic().Refusal();
    // Both go in one write, because thru mode depends on the clock source set beside it.
    ASSERT_TRUE(engine.Write([] {
        ppParamTx1M5ClkSrc[0]->Write(CLK_SRC_RX, 0);
        ppParamTx1M5Thru[0]->Write(true, 0);
    })) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Loop(), kNormal) << "the emulation is on: thru writes nothing";
    engine.Start();
    ASSERT_TRUE(engine.DataLink(kFdlLineUp));
    engine.Pass(1);
    // The message is taken off so that the loop seen from here on is the one left standing, not
    // one written again by a later pass.
    ASSERT_TRUE(engine.DataLink(0));
    EXPECT_EQ(engine.Loop(), kLine);
    // Off and on in two writes, so that both changes take place. Were thru not standing aside, the
    // first would open the loop and the second would replace the line loop by a payload loop.
    ASSERT_TRUE(engine.Write([] { ppParamTx1M5Thru[0]->Write(false, 0); }));
    ASSERT_TRUE(engine.Write([] { ppParamTx1M5Thru[0]->Write(true, 0); }));
    EXPECT_EQ(engine.Loop(), kLine) << "still the emulation's loop";

    // Off, the thru loop is back and the emulation's AIS gone.
    ASSERT_TRUE(engine.Write([] { ppParamRx1M5LoopEmulationOn[0]->Write(false, 0); }));
    // Thru was left on above, so its own payload loop takes over as soon as the emulation gives up
    // the field.
    EXPECT_EQ(engine.Loop(), kPayload);
    EXPECT_EQ(engine.TsCells(), kOwnCells);
}

// Over the loop cable the set answers its own transmitter: the data-link
// loop requests it sends reach its detectors and close and open the loop.
TEST(Ds1Emul, OverTheLoopCableItsOwnDataLinkRequestsCloseAndOpenTheLoop)
{
    CEmulEngine engine;
    ASSERT_TRUE(engine.Ready()) << engine.Generic().Refusal();
    // With the loop on, what the transmitter sends feeds the receiver's detectors; the test sets
    // no detector bits itself.
    ASSERT_EQ(engine.Control("loop on"), "ok on");
    ASSERT_TRUE(engine.Write([] { ppParamTxDs1InjLoopType[0]->Write(DS1_LOOP_FDL, 0); })) << engine.Generic().Refusal();
    engine.Start();
    // Up and down are both given in every step, so each request ends in the same write that begins
    // the next. The steps close and open in turn, so each result differs from the state before it.
    const struct {
        const char* name;
        int32_t mode;
        bool up;
        bool down;
        int status;
        int loop;
        bool ais;
    } steps[] = {
        {"line up sent", DS1_FDL_LINE, true, false, 4, kLine, false},
        {"line down sent", DS1_FDL_LINE, false, true, 0, kNormal, true},
        {"payload up sent", DS1_FDL_PAYL, true, false, 3, kPayload, false},
        {"payload down sent", DS1_FDL_PAYL, false, true, 0, kNormal, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(engine.Write([&] {
            ppParamTxDs1InjLoopModeFdl[0]->Write(s.mode, 0);
            ppParamTxDs1InjLoopFdlUp[0]->Write(s.up, 0);
            ppParamTxDs1InjLoopFdlDown[0]->Write(s.down, 0);
        })) << engine.Generic().Refusal();
        // One pass more than a message set directly in the detectors gets in the tests above.
        engine.Pass(2);
        EXPECT_EQ(Status(), s.status);
        EXPECT_EQ(engine.Loop(), s.loop);
        EXPECT_EQ(engine.TsCells(), s.ais ? kAisCells : kOwnCells);
    }
}

TEST(Ds1EmulInstances, TwoBuiltAndTornDownWithTheIndicatorsUnregisteredFirst)
{
    {
        CEmulEngine engine(2);
        ASSERT_TRUE(engine.IsReady());
        // Each instance has its own evaluation, with one AIS indicator registered by the DS1
        // transmitter.
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(ppEval1M5Emul[i], nullptr);
            ASSERT_EQ(ppEval1M5Emul[i]->getAisAlarms().size(), 1u) << "the DS1 transmitter's indicator";
            EXPECT_EQ(ppEval1M5Emul[i]->getAisAlarms()[0]->getAlarmId(), CDs1EmulAisAlarm::kAlarmId);
        }
        EXPECT_NE(ppEval1M5Emul[0], ppEval1M5Emul[1]);

        // A second indicator, as the BERT transmitter builds one, joins and leaves.
        {
            // Registers itself with the evaluation of instance 1 when built and leaves it when
            // destroyed. The inner block makes sure that it goes before the engine that owns the
            // evaluation.
            CDs1EmulAisAlarm second(ppEval1M5Emul[1], ppTx1M5TSExecutable[1]);
            EXPECT_EQ(ppEval1M5Emul[1]->getAisAlarms().size(), 2u);
            EXPECT_EQ(ppEval1M5Emul[1]->getAisAlarms()[1], &second);
            // One call has to reach every registered indicator, the transmitter's as well as the
            // new one.
            ppEval1M5Emul[1]->InjectAis(true);
            EXPECT_TRUE(second.IsOn());
            EXPECT_TRUE(ppEval1M5Emul[1]->getAisAlarms()[0]->IsOn());
            ppEval1M5Emul[1]->InjectAis(false);
            EXPECT_FALSE(second.IsOn());
        }
        // Back to one, and instance 0 was not touched by either change.
        EXPECT_EQ(ppEval1M5Emul[1]->getAisAlarms().size(), 1u);
        EXPECT_EQ(ppEval1M5Emul[0]->getAisAlarms().size(), 1u);
    }
    // The engine is gone by now, and teardown has to leave null in the slots, not pointers to
    // deleted objects.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ppEval1M5Emul[i], nullptr);
}

// Both instances emulating: each takes its own detectors and writes its
// own loop field and cells, the other's left as they are.
TEST(Ds1EmulInstances, EachLoopsOnItsOwnLine)
{
    CEmulEngine engine(2);
    ASSERT_TRUE(engine.Ready()) << engine.Generic().Refusal();
    {
        // Gives instance 1 a framed 1.5 Mbit/s line in both directions and switches its emulation
        // on, all through its own parameter manager in one transaction.
        CWriteTransaction transaction(ppParameterManager[1], 0);
        ppParamRxLine[1]->Write(PDH, 0);
        ppParamRxPortType[1]->Write(EL, 0);
        ppParamRxPdhHiRate[1]->Write(HI_1M5, 0);
        ppParamRxPdhLoRate[1]->Write(LO_1M5, 0);
        ppParamRx1M5Framing[1]->Write(DS1_ESF, 0);
        ppParamTxLine[1]->Write(PDH, 0);
        ppParamTxPdhHiRate[1]->Write(HI_1M5, 0);
        ppParamTxPdhLoRate[1]->Write(LO_1M5, 0);
        ppParamTx1M5Framing[1]->Write(DS1_ESF, 0);
        ppParamRx1M5LoopEmulationOn[1]->Write(true, 0);
        ASSERT_TRUE(transaction.Commit());
    }
    // Instance 1's areas lie 0x8000 above instance 0's.
    constexpr uint16_t kSet1 = 0x8000;
    // The receive level and frequency of instance 1, written at its own addresses so that its line
    // has a signal too.
    ASSERT_TRUE(engine.Poke(kSet1 + kLevel, 1000, 2));
    ASSERT_EQ(engine.Control("script add " + std::to_string(kSet1 + kFreq) + " 4 154400"), "ok");
    ppWexaEmulationStatusTrigStart[1]->FireEvent();
    // No queue thread runs in this test, so the start event of instance 1 is carried out by hand.
    // It comes before the other start, and both instances are running when the first pass is made.
    ppStatusEventQueue[1]->processEvents();
    engine.Start();

    // Reads the instance's own register, 0x8000 higher for instance 1, so a write to the wrong
    // instance shows up in the other column.
    const auto loop = [&engine](int i) { return engine.Written(ds1txtest::kLoopback + (i ? kSet1 : 0)) & 0x03; };
    const auto cells = [&engine](int i) { return engine.Cells(ds1txtest::kTs + (i ? kSet1 : 0), 25); };
    // After the start, each step sends a new message to one instance and takes any message off the
    // other, whose expected values stay the same. A loop closed in one step thus has to stand
    // without its message in the next, as status 4 on instance 1 does while instance 0 closes its
    // payload loop.
    const struct {
        const char* name;
        uint8_t detectors[2];
        int status[2];
        int loop[2];
        bool ais[2];
    } steps[] = {
        {"both started", {0, 0}, {0, 0}, {kNormal, kNormal}, {true, true}},
        {"line activate on 1", {0, kFdlLineUp}, {0, 4}, {kNormal, kLine}, {true, false}},
        {"payload activate on 0", {kFdlPaylUp, 0}, {3, 4}, {kPayload, kLine}, {false, false}},
        {"line deactivate on 1", {0, kFdlLineDown}, {3, 0}, {kPayload, kNormal}, {false, true}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(engine.Poke(kEmulStatus, s.detectors[0]));
        ASSERT_TRUE(engine.Poke(kSet1 + kEmulStatus, s.detectors[1]));
        // One pass serves both instances, so both sets of detectors are written before it.
        engine.Pass(1);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(ppResult1M5LoopbackStatus[i]->Read(0), s.status[i]);
            EXPECT_EQ(loop(i), s.loop[i]);
            EXPECT_EQ(cells(i), s.ais[i] ? kAisCells : kOwnCells);
        }
    }
}

}  // namespace
