// The loopback emulation on the running engine, as the emulation page and a
// remote client drive it: the line set by remote lines through the
// processor, the switch and the trigger through their arrays (the remote
// language has no command for them), the CSU codes on the line for three
// seconds each, and the loop status read back through the result collector.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/tests/support/Ds1EmulTestSupport.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"

namespace {

using namespace ds1emultest;
using Replies = std::vector<std::string>;

// Polls until the condition holds, at most 30 s: for the engine's own threads.
bool Eventually(const std::function<bool()>& condition)
{
    // The steady clock is not moved by changes of the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tested before the deadline, so one that already holds returns at once.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Runs a string of commands and returns the captured replies, with FAIL added at the end when
// processLine returns false. An empty result therefore means accepted without a reply, which is
// what the comparisons with Replies{} check.
Replies Line(const std::string& line)
{
    CRcmdCaptureWriter writer;
    // Flushed before the capture so that earlier buffered text is not caught, and again after the
    // call so that its own output is.
    std::fflush(stdout);
    ::testing::internal::CaptureStdout();
    const bool ok = pRemoteProcessor->processLine(line.c_str(), &writer);
    std::fflush(stdout);
    ::testing::internal::GetCapturedStdout();
    Replies replies = writer.replies;
    if (!ok)
        replies.push_back("FAIL");
    return replies;
}

TEST(Ds1EmulSession, InbandCodesCloseAndOpenTheLineLoopOnTheRunningEngine)
{
    CEmulEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.Signal(true));
    engine.Generic().StartThreads();

    ASSERT_EQ(Line(":RX:LINE PDH;:RX:RATE:HI 1M5;:RX:RATE:LO 1M5;:RX:PDH:1M5:FRAM ESF;:RX:PDH:1M5:LOOP:EMUL CSU;"
                   ":TX:LINE PDH;:TX:RATE:HI 1M5;:TX:RATE:LO 1M5;:TX:PDH:1M5:FRAM ESF;"),
              Replies{});
    // The switch goes on before the trigger starts: switched on during a run, the emulation waits
    // for the next start.
    ASSERT_TRUE(engine.Write([] { ppParamRx1M5LoopEmulationOn[0]->Write(true, 0); }));
    ppWexaEmulationStatusTrigStart[0]->FireEvent();
    ASSERT_TRUE(Eventually([&] { return engine.TsCells() == kAisCells; })) << engine.TsCells();
    EXPECT_EQ(engine.Loop(), kNormal);

    // The trigger's elapsed time counts ticks, ten to a second.
    const uint32_t before = ppWexaEmulationTrigger1[0]->getElapsedTime();
    ASSERT_TRUE(engine.Inband("10000"));
    ASSERT_TRUE(Eventually([&] { return engine.Loop() == kLine; }));
    // The loop closes in the evaluation of the 30th tick, before the trigger has counted that
    // tick, so a difference of 29 is already right.
    EXPECT_GE(ppWexaEmulationTrigger1[0]->getElapsedTime() - before, 29u) << "three seconds of the code";
    EXPECT_TRUE(Eventually([&] { return engine.TsCells() == kOwnCells; })) << engine.TsCells();
    EXPECT_EQ(Line(":RX:RESULT:ADD \"1M5:LOOP:STAT\";"), Replies{});
    // Status 4 is a line loop closed from the far end; the local line-up command gives 2 instead.
    EXPECT_EQ(Line(":RX:RESULT?;"), Replies{"1M5:LOOP:STAT,4;"});

    // Read afresh, because the loop-down code has to last its own three seconds.
    const uint32_t closed = ppWexaEmulationTrigger1[0]->getElapsedTime();
    ASSERT_TRUE(engine.Inband("100"));
    ASSERT_TRUE(Eventually([&] { return engine.Loop() == kNormal; }));
    EXPECT_GE(ppWexaEmulationTrigger1[0]->getElapsedTime() - closed, 29u);
    EXPECT_TRUE(Eventually([&] { return engine.TsCells() == kAisCells; })) << engine.TsCells();
    EXPECT_EQ(Line(":RX:RESULT?;"), Replies{"1M5:LOOP:STAT,0;"});
    // The name is taken in lower case too, and the reply gives it in upper case. The earlier
    // result stays in the list, so the next query answers with both.
    EXPECT_EQ(Line(":RX:RESULT:ADD \"1m5:loop:tim\";"), Replies{});
    EXPECT_EQ(Line(":RX:RESULT?;"), Replies{"1M5:LOOP:STAT,0,1M5:LOOP:TIM,0;"}) << "no loop, no time";

    ppWexaEmulationStatusTrigStop[0]->FireEvent();
    EXPECT_TRUE(Eventually([&] { return engine.TsCells() == kOwnCells; })) << engine.TsCells();
    EXPECT_EQ(Line(":RX:RESULT?;"), Replies{"1M5:LOOP:STAT,0,1M5:LOOP:TIM,0;"}) << "the status stays";
}

// The local commands on the running engine: the emulation queue's thread
// writes each command and, once the tick took it, its clearing; the queue's
// status bits end clear (bit 0 the trigger's run, 1 to 3 the commands).
TEST(Ds1EmulSession, LocalCommandsAreTakenAndClearedThroughTheEmulationQueue)
{
    CEmulEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.Signal(true));
    engine.Generic().StartThreads();

    ASSERT_EQ(Line(":RX:LINE PDH;:RX:RATE:HI 1M5;:RX:RATE:LO 1M5;:RX:PDH:1M5:FRAM ESF;"
                   ":TX:LINE PDH;:TX:RATE:HI 1M5;:TX:RATE:LO 1M5;:TX:PDH:1M5:FRAM ESF;"),
              Replies{});
    ASSERT_TRUE(engine.Write([] { ppParamRx1M5LoopEmulationOn[0]->Write(true, 0); }));
    ppWexaEmulationStatusTrigStart[0]->FireEvent();
    ASSERT_TRUE(Eventually([&] { return engine.TsCells() == kAisCells; })) << engine.TsCells();
    EXPECT_EQ(Line(":RX:RESULT:ADD \"1M5:LOOP:STAT\";"), Replies{});

    // Bits 1 to 3. Bit 0 is left out because the trigger is still running while the commands are
    // tried.
    constexpr uint32_t kCommandBits = 0x0E;
    const struct {
        const char* name;
        CBoolStatusEvent** start;
        CBoolParameter** command;
        int loop;
        const char* reply;
    } steps[] = {
        {"payload up", ppStatusRx1M5LoopEmulPaylUpStart, ppParamRx1M5LoopEmulPaylUp, kPayload, "1M5:LOOP:STAT,1;"},
        {"line up", ppStatusRx1M5LoopEmulLineUpStart, ppParamRx1M5LoopEmulLineUp, kLine, "1M5:LOOP:STAT,2;"},
        {"down", ppStatusRx1M5LoopEmulDownStart, ppParamRx1M5LoopEmulDown, kNormal, "1M5:LOOP:STAT,0;"},
    };
    // Each step ends in another loop state than the one before it, so the poll cannot succeed on a
    // state left over from the previous command.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.start[0]->FireEvent();
        // Both must hold in the same poll: the loop has changed and the command parameter has been
        // cleared again.
        ASSERT_TRUE(Eventually([&] { return engine.Loop() == s.loop && !s.command[0]->Read(0); }));
        EXPECT_EQ(Line(":RX:RESULT?;"), Replies{s.reply});
        // Polled separately, since the queue's status can lag behind the cleared parameter.
        EXPECT_TRUE(Eventually([] { return (ppDs1EmulStatusEventQueue[0]->getStatus() & kCommandBits) == 0; }))
            << ppDs1EmulStatusEventQueue[0]->getStatus();
    }
    EXPECT_EQ(engine.TsCells(), kAisCells);
    ppWexaEmulationStatusTrigStop[0]->FireEvent();
    EXPECT_TRUE(Eventually([&] { return engine.TsCells() == kOwnCells; })) << engine.TsCells();
    // With the trigger stopped, bit 0 has to go as well, so the whole status is compared with
    // zero.
    EXPECT_TRUE(Eventually([] { return ppDs1EmulStatusEventQueue[0]->getStatus() == 0; }))
        << ppDs1EmulStatusEventQueue[0]->getStatus();
}

// Looped, the set answers its own transmitter: the data-link loop-up and
// loop-down it sends close and open its line loop on the running engine.
TEST(Ds1EmulSession, LoopedItsOwnDataLinkRequestsCloseAndOpenTheLineLoop)
{
    CEmulEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.Signal(true));
    // The transmitter is looped back to the receiver before the threads start, so no signal from
    // outside is needed for the requests below.
    ASSERT_EQ(engine.Control("loop on"), "ok on");
    engine.Generic().StartThreads();

    ASSERT_EQ(Line(":RX:LINE PDH;:RX:RATE:HI 1M5;:RX:RATE:LO 1M5;:RX:PDH:1M5:FRAM ESF;"
                   ":TX:LINE PDH;:TX:RATE:HI 1M5;:TX:RATE:LO 1M5;:TX:PDH:1M5:FRAM ESF;"
                   ":TX:PDH:1M5:LOOP:TYPE FDL;:TX:PDH:1M5:LOOP:MODE:FDL LINE;"),
              Replies{});
    ASSERT_TRUE(engine.Write([] { ppParamRx1M5LoopEmulationOn[0]->Write(true, 0); }));
    ppWexaEmulationStatusTrigStart[0]->FireEvent();
    ASSERT_TRUE(Eventually([&] { return engine.TsCells() == kAisCells; })) << engine.TsCells();
    EXPECT_EQ(Line(":RX:RESULT:ADD \"1M5:LOOP:STAT\";"), Replies{});

    // The request stays on until the write below takes it off, and the loop closes with the remote
    // status 4, as if another set had asked for it.
    ASSERT_TRUE(engine.Write([] { ppParamTxDs1InjLoopFdlUp[0]->Write(true, 0); }));
    ASSERT_TRUE(Eventually([&] { return engine.Loop() == kLine; }));
    EXPECT_TRUE(Eventually([&] { return engine.TsCells() == kOwnCells; })) << engine.TsCells();
    EXPECT_EQ(Line(":RX:RESULT?;"), Replies{"1M5:LOOP:STAT,4;"});

    // One write ends the loop-up and begins the loop-down. Left on, the loop-up would go on asking
    // for the line loop.
    ASSERT_TRUE(engine.Write([] {
        ppParamTxDs1InjLoopFdlUp[0]->Write(false, 0);
        ppParamTxDs1InjLoopFdlDown[0]->Write(true, 0);
    }));
    ASSERT_TRUE(Eventually([&] { return engine.Loop() == kNormal; }));
    EXPECT_TRUE(Eventually([&] { return engine.TsCells() == kAisCells; })) << engine.TsCells();
    EXPECT_EQ(Line(":RX:RESULT?;"), Replies{"1M5:LOOP:STAT,0;"});
    ppWexaEmulationStatusTrigStop[0]->FireEvent();
    EXPECT_TRUE(Eventually([&] { return engine.TsCells() == kOwnCells; })) << engine.TsCells();
}

}  // namespace
