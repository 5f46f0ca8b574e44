// The APS remote rows over the engine's processor: queries after a reset,
// commands with the queries that show them, refusals that change nothing,
// the start and stop commands, and the debug AIS burst as the stand-in's
// timed log shows it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/blocks/aps/ApsDebugCommand.h"
#include "engine/blocks/aps/ApsEval.h"
#include "engine/blocks/aps/ApsRx.h"
#include "engine/blocks/aps/tests/support/ApsTestSupport.h"
#include "engine/remote/tests/support/RcmdEngineTest.h"
#include "platform/usb-server/OperationLog.h"

namespace {

using apstest::CApsEngine;

// Transmit registers of instance 0 and the bit each AIS insertion sets.
struct SInsertion {
    uint16_t address;
    uint8_t bit;
};
constexpr SInsertion kMsAis[] = {{0x204, 0x08}, {0x304, 0x08}, {0x406, 0x08}};  // STM-1, STM-4, STM-16
constexpr SInsertion kAuAis[] = {{0x500, 0x02}};
constexpr SInsertion kTuAis[] = {{0xA09, 0x04}, {0xB09, 0x04}};  // TU-12, TU-11

class ApsRemote : public CRcmdEngineTest<CApsEngine> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(engine.ReceiveStm1());
    }

    usbsim::COperationLog& Log() { return engine.Generic().Server().Log(); }

    // The writes to an address from the log position on that set (clear) the bit.
    std::vector<usbsim::CLogEntry> Edges(uint64_t from, const SInsertion& at, bool on)
    {
        std::vector<usbsim::CLogEntry> found;
        for (const usbsim::CLogEntry& e : Log().Entries(from))
            if (e.op == usbsim::ELogOp::Write && e.address == at.address && ((e.value & at.bit) != 0) == on)
                found.push_back(e);
        return found;
    }

    // Waits until the bit has been cleared again after being set.
    bool WaitForOff(uint64_t from, const SInsertion& at)
    {
        bool wasOn = false;
        return Log().WaitFor(
            [&](const usbsim::CLogEntry& e) {
                if (e.op != usbsim::ELogOp::Write || e.address != at.address)
                    return false;
                if ((e.value & at.bit) != 0)
                    wasOn = true;
                return wasOn && (e.value & at.bit) == 0;
            },
            from, std::chrono::seconds(30));
    }

    // The time of the last entry before the mark: no later than anything sent after it.
    uint64_t MicrosBefore(uint64_t mark)
    {
        const std::vector<usbsim::CLogEntry> entries = Log().Entries(mark - 1);
        return entries.empty() ? 0 : entries.front().micros;
    }
};

TEST_F(ApsRemote, QueriesAfterAResetAnswerTheDefaults)
{
    const struct {
        const char* query;
        const char* reply;
    } rows[] = {
        {":RX:APS:SENSOR?;", "MS-AIS;"},
        {":RX:APS:T1?;", "50;"},
        {":RX:APS:T2?;", "51;"},
        {":RX:APS:REPEAT?;", "FALSE;"},
    };
    ExpectQueries(rows);
}

TEST_F(ApsRemote, CommandsSetWhatTheirQueriesAnswer)
{
    const struct {
        const char* command;
        const char* query;
        const char* reply;
    } rows[] = {
        {":RX:APS:SENSOR B2;", ":RX:APS:SENSOR?;", "B2;"},
        {":RX:APS:SENSOR LINE:BIP;", ":RX:APS:SENSOR?;", "B2;"},
        {":RX:APS:SENSOR SECT:BIP;", ":RX:APS:SENSOR?;", "B1;"},
        {":RX:APS:SENSOR PATH:BIP;", ":RX:APS:SENSOR?;", "B3;"},
        {":RX:APS:SENSOR AU:AIS;", ":RX:APS:SENSOR?;", "AU-AIS;"},
        {":RX:APS:SENSOR PATH:AIS;", ":RX:APS:SENSOR?;", "AU-AIS;"},
        {":RX:APS:SENSOR LOF;", ":RX:APS:SENSOR?;", "LOF;"},
        {":RX:APS:SENSOR LOS;", ":RX:APS:SENSOR?;", "LOS;"},
        {":RX:APS:SENSOR LINE:AIS;", ":RX:APS:SENSOR?;", "MS-AIS;"},
        {":RX:APS:T1 200;", ":RX:APS:T1?;", "200;"},
        {":RX:APS:T2 4000;", ":RX:APS:T2?;", "4000;"},
        {":RX:APS:REPEAT TRUE;", ":RX:APS:REPEAT?;", "TRUE;"},
    };
    ExpectCommands(rows);
}

TEST_F(ApsRemote, RefusalsChangeNothing)
{
    const struct {
        const char* command;
        const char* query;
        const char* reply;
    } rows[] = {
        {":RX:APS:T1 49;", ":RX:APS:T1?;", "50;"},
        {":RX:APS:T1 201;", ":RX:APS:T1?;", "50;"},
        {":RX:APS:T2 50;", ":RX:APS:T2?;", "51;"},
        {":RX:APS:T2 4001;", ":RX:APS:T2?;", "51;"},
        {":RX:APS:SENSOR TU:AIS;", ":RX:APS:SENSOR?;", "MS-AIS;"},
        {":RX:APS:SENSOR 2M:AIS;", ":RX:APS:SENSOR?;", "MS-AIS;"},
    };
    ExpectRefusals(rows);
}

TEST_F(ApsRemote, StartAndStopRunTheMeasurement)
{
    ASSERT_EQ(Line(":RX:APS:T2 200;"), Replies{});
    EXPECT_EQ(Line(":RX:APS START;"), Replies{});
    engine.RunEvents();
    EXPECT_TRUE(engine.Running());
    EXPECT_EQ(engine.Result(), APS_CHECKING);
    ExpectFailed(Line(":RX:APS:T2 300;"));
    EXPECT_EQ(Line(":RX:APS STOP;"), Replies{});
    engine.RunEvents();
    EXPECT_FALSE(engine.Running());
    EXPECT_EQ(Line(":RX:APS:T2?;"), Replies{"200;"});
}

TEST(ApsDebugBurst, TheWaitLeavesOutFiveMillisecondsAndNeverWraps)
{
    const struct {
        uint32_t length;
        uint32_t wait;
    } cases[] = {{0, 0}, {1, 0}, {4, 0}, {5, 0}, {6, 1}, {100, 95}, {4294967295u, 4294967290u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(CRemoteApsDebugCommand::WaitMs(c.length), c.wait);
    }
}

// On, a wait of the length less 5 ms, off, each edge sent at once: the off
// write comes at least 95 ms after the command of 100 ms.
TEST_F(ApsRemote, TheDebugBurstSwitchesEachKindOnAndOff)
{
    const struct {
        const char* line;
        const SInsertion* insertions;
        size_t count;
        uint64_t atLeastMicros;
    } cases[] = {
        {":DEBUG:APS MS:AIS,100;", kMsAis, 3, 95000},
        {":DEBUG:APS LINE:AIS,0;", kMsAis, 3, 0},
        {":DEBUG:APS AU:AIS,3;", kAuAis, 1, 0},
        {":DEBUG:APS TU:AIS,20;", kTuAis, 2, 15000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const uint64_t mark = engine.Generic().Mark();
        const uint64_t before = MicrosBefore(mark);
        EXPECT_EQ(Line(c.line), Replies{});
        for (size_t k = 0; k < c.count; ++k) {
            const SInsertion& at = c.insertions[k];
            SCOPED_TRACE(at.address);
            ASSERT_TRUE(WaitForOff(mark, at));
            const auto on = Edges(mark, at, true);
            const auto off = Edges(mark, at, false);
            ASSERT_EQ(on.size(), 1u);
            ASSERT_EQ(off.size(), 1u);
            EXPECT_LT(on[0].seq, off[0].seq);
            EXPECT_GE(off[0].micros - before, c.atLeastMicros);
            // Each edge left in a batch of its own, ended at once.
            EXPECT_NE(on[0].batch, off[0].batch);
        }
    }
    // Another kind only waits: nothing is written.
    const uint64_t mark = engine.Generic().Mark();
    EXPECT_EQ(Line(":DEBUG:APS B1,10;"), Replies{});
    engine.Generic().Mark();
    for (const SInsertion& at : kMsAis)
        EXPECT_TRUE(Edges(mark, at, true).empty());
}

TEST_F(ApsRemote, ASecondCommandDuringABurstFailsAndLeavesItAlone)
{
    const uint64_t mark = engine.Generic().Mark();
    const uint64_t before = MicrosBefore(mark);
    EXPECT_EQ(Line(":DEBUG:APS MS:AIS,300;"), Replies{});
    ExpectFailed(Line(":DEBUG:APS AU:AIS,10;"));
    ASSERT_TRUE(WaitForOff(mark, kMsAis[0]));
    EXPECT_GE(Edges(mark, kMsAis[0], false).at(0).micros - before, 295000u);
    EXPECT_TRUE(Edges(mark, kAuAis[0], true).empty());
}

// The teardown wakes a long burst, switches its AIS off and joins it.
TEST_F(ApsRemote, TheTeardownEndsARunningBurst)
{
    const uint64_t mark = engine.Generic().Mark();
    EXPECT_EQ(Line(":DEBUG:APS MS:AIS,3600000;"), Replies{});
    ASSERT_TRUE(Log().WaitFor(
        [](const usbsim::CLogEntry& e) {
            return e.op == usbsim::ELogOp::Write && e.address == kMsAis[0].address && (e.value & kMsAis[0].bit) != 0;
        },
        mark, std::chrono::seconds(30)));
    ApsRxRemoteDtor();
    for (const SInsertion& at : kMsAis) {
        SCOPED_TRACE(at.address);
        ASSERT_TRUE(WaitForOff(mark, at));
        EXPECT_EQ(Edges(mark, at, false).size(), 1u);
    }
}

}  // namespace
