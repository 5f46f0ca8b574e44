// A line that waits on the module while its link dies (the stand-in stopped,
// or stopped and then killed, as it stands before the line or just after it
// was sent) is no OK: a start of a test or a sequence, a load or a reset
// answers FAIL with the loss as its reason, and the next line finds nothing
// running. A stop is done all the same: the loss stops every test and
// sequence, so it answers OK.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Replies = std::vector<std::string>;

const Replies kLinkLost = {"Module link lost", "FAIL"};

// The status word's bits: the test's, the tolerance scan's, the transfer
// scan's and the E1 loop codes'.
constexpr unsigned kTestBit = 0;
constexpr unsigned kToleranceScanBit = 16;
constexpr unsigned kTransferScanBit = 17;
constexpr unsigned kE1LoopBit = 18;

// :STATUS?;'s reply for the word, in hexadecimal.
Replies StatusReply(uint32_t word)
{
    char text[16];
    std::snprintf(text, sizeof text, "%x;", static_cast<unsigned>(word));
    return {text, "OK"};
}

// The line an E1 loop code needs first: the 2 Mbit/s line with a 64 kbit/s channel.
const char kE1With64k[] = ":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 64K;";

// When the stand-in stops.
enum class EStops {
    kBefore,  // before the line is sent
    // Just after it is sent, the clock frozen first: no pass can take the
    // line meanwhile (the stop comes well within the second after which the
    // engine takes a frozen tick for one held still).
    kAfter,
};

struct SDyingCase {
    const char* name;
    const char* line;
    EStops stops;
    bool killed;  // killed too once the line is sent
    Replies reply;
    const char* setUp = nullptr;    // a line sent first, on the live link
    const char* running = nullptr;  // a start sent then, for the line to stop
    unsigned runningBit = 0;        // its bit of the status word
};

void PrintTo(const SDyingCase& c, std::ostream* os)
{
    *os << c.name;
}

class FeldanDyingLink : public feldantest::FeldanSession, public ::testing::WithParamInterface<SDyingCase> {};

TEST_P(FeldanDyingLink, ALineWhoseEffectNeedsTheModuleFailsWithTheLoss)
{
    const SDyingCase& c = GetParam();
    Start();
    // What the loads load, and a test for the stop to stop.
    ASSERT_EQ(feldan->Remote(":CONFIG:SAVE \"dying-cfg\";"), feldantest::kOk);
    ASSERT_EQ(mkdir((temp.Path() + "/dying-results").c_str(), 0755), 0);
    ASSERT_EQ(feldan->Remote(":RX:RESULT:SAVE \"dying-results\";"), feldantest::kOk);
    if (c.setUp != nullptr) {
        ASSERT_EQ(feldan->Remote(c.setUp), feldantest::kOk);
    }
    if (c.running != nullptr) {
        ASSERT_EQ(feldan->Remote(c.running), feldantest::kOk);
        ASSERT_EQ(feldan->Remote(":STATUS?;"), StatusReply(uint32_t(1) << c.runningBit));
    }

    if (c.stops == EStops::kAfter) {
        ASSERT_TRUE(Freeze());
    } else {
        ASSERT_TRUE(feldan->SignalUsbServer(SIGSTOP));
    }
    ASSERT_TRUE(feldan->SendRemote(c.line));
    if (c.stops == EStops::kAfter) {
        ASSERT_TRUE(feldan->SignalUsbServer(SIGSTOP));
    }
    if (c.killed) {
        ASSERT_TRUE(feldan->SignalUsbServer(SIGKILL));
    }

    EXPECT_EQ(feldan->RemoteReplies(), c.reply);
    EXPECT_EQ(feldan->Remote(":STATUS?;"), (Replies{"0;", "OK"}));
    ASSERT_TRUE(feldan->WaitForOutput("Module link lost: every test is stopped\n")) << feldan->Output();
    EXPECT_EQ(feldan->Remote(":ERROR:LOG?;"), (Replies{"Module link lost;", "OK"}));
    // Nothing of the line comes back to life later.
    EXPECT_EQ(feldan->Remote(":STATUS?;"), (Replies{"0;", "OK"}));
    // A stand-in left stopped would only hold up the quit's last writes.
    if (!c.killed) {
        ASSERT_TRUE(feldan->SignalUsbServer(SIGKILL));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FeldanDyingLink,
    ::testing::Values(
        SDyingCase{"StartIntoAStoppedServer", ":START;", EStops::kBefore, false, kLinkLost},
        SDyingCase{"StartIntoAStoppedServerThenKilled", ":START;", EStops::kBefore, true, kLinkLost},
        SDyingCase{"StartThenTheServerStops", ":START;", EStops::kAfter, false, kLinkLost},
        SDyingCase{"StartThenTheServerStopsAndIsKilled", ":START;", EStops::kAfter, true, kLinkLost},
        // The start waited for after the line's own write.
        SDyingCase{"TimedStartIntoAStoppedServer", ":TRIG TIMED,3,SEC;:START;", EStops::kBefore, false, kLinkLost},
        SDyingCase{"RoundTripStartIntoAStoppedServer", ":RX:RTD:START;", EStops::kBefore, false, kLinkLost},
        SDyingCase{"ConfigLoadIntoAStoppedServer", ":CONFIG:LOAD \"dying-cfg\";", EStops::kBefore, false, kLinkLost},
        SDyingCase{"ResultLoadIntoAStoppedServer", ":RX:RESULT:LOAD \"dying-results\";", EStops::kBefore, false,
                   kLinkLost},
        SDyingCase{"ResetIntoAStoppedServer", ":RESET;", EStops::kBefore, false, kLinkLost},
        SDyingCase{"StopIntoAStoppedServer", ":STOP;", EStops::kBefore, false, feldantest::kOk, nullptr, ":START;",
                   kTestBit},
        SDyingCase{"StopIntoAStoppedServerThenKilled", ":STOP;", EStops::kBefore, true, feldantest::kOk, nullptr,
                   ":START;", kTestBit},
        // The sequences' starts and stops the same way.
        SDyingCase{"ToleranceScanStartIntoAStoppedServer", ":SEQ:MTJ:START;", EStops::kBefore, false, kLinkLost},
        SDyingCase{"ToleranceScanStartThenTheServerStops", ":SEQ:MTJ:START;", EStops::kAfter, false, kLinkLost},
        SDyingCase{"TransferScanStartIntoAStoppedServerThenKilled", ":SEQ:JTF:START;", EStops::kBefore, true,
                   kLinkLost},
        SDyingCase{"TransferScanStartThenTheServerStopsAndIsKilled", ":SEQ:JTF:START;", EStops::kAfter, true,
                   kLinkLost},
        SDyingCase{"E1LoopUpStartIntoAStoppedServer", ":TX:PDH:2M:LOOP:UP:START;", EStops::kBefore, false, kLinkLost,
                   kE1With64k},
        SDyingCase{"E1LoopDownStartThenTheServerStops", ":TX:PDH:2M:LOOP:DOWN:START;", EStops::kAfter, false, kLinkLost,
                   kE1With64k},
        SDyingCase{"ToleranceScanStopIntoAStoppedServer", ":SEQ:MTJ:STOP;", EStops::kBefore, false, feldantest::kOk,
                   nullptr, ":SEQ:MTJ:START;", kToleranceScanBit},
        SDyingCase{"E1LoopStopIntoAStoppedServerThenKilled", ":TX:PDH:2M:LOOP:UP:STOP;", EStops::kBefore, true,
                   feldantest::kOk, kE1With64k, ":TX:PDH:2M:LOOP:UP:START;", kE1LoopBit}),
    [](const ::testing::TestParamInfo<SDyingCase>& info) { return info.param.name; });

class FeldanDeadLinkLine : public feldantest::FeldanSession {};

// A setting taken but never sent fails its own line only.
TEST_F(FeldanDeadLinkLine, ASettingRefusedForTheLossLeavesTheNextLineAlone)
{
    Start();
    ASSERT_TRUE(feldan->SignalUsbServer(SIGKILL));
    ASSERT_TRUE(feldan->WaitForOutput("Module link lost: every test is stopped\n")) << feldan->Output();
    // Each a change, so that each writes the module.
    for (const char* pattern : {"PRBS23", "PRBS15"}) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(feldan->Remote(std::string(":TX:PRBS:PATT ") + pattern + ";"), kLinkLost);
        EXPECT_EQ(feldan->Remote(":STOP;"), feldantest::kOk);
        EXPECT_EQ(feldan->Remote(":TX:PRBS:PATT?;"), (Replies{std::string(pattern) + ";", "OK"}));
    }
}

// The loss stops the running sequences as it stops the tests: none of them
// goes on stepping on a module that is gone.
TEST_F(FeldanDeadLinkLine, TheLossStopsTheRunningSequences)
{
    Start();
    ASSERT_EQ(feldan->Remote(kE1With64k), feldantest::kOk);
    for (const char* start : {":SEQ:MTJ:START;", ":SEQ:JTF:START;", ":TX:PDH:2M:LOOP:UP:START;"}) {
        ASSERT_EQ(feldan->Remote(start), feldantest::kOk) << start;
    }
    const uint32_t running =
        (uint32_t(1) << kToleranceScanBit) | (uint32_t(1) << kTransferScanBit) | (uint32_t(1) << kE1LoopBit);
    ASSERT_EQ(feldan->Remote(":STATUS?;"), StatusReply(running));
    ASSERT_EQ(feldan->Remote(":STATUS:2M:LOOP?;"), (Replies{"1;", "OK"}));

    ASSERT_TRUE(feldan->SignalUsbServer(SIGKILL));
    ASSERT_TRUE(feldan->WaitForOutput("Module link lost: every test is stopped\n")) << feldan->Output();
    EXPECT_TRUE(feldantest::Eventually([&] {
        return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"};
    })) << feldan->Remote(":STATUS?;")[0];
    EXPECT_EQ(feldan->Remote(":STATUS:2M:LOOP?;"), (Replies{"0;", "OK"}));
    EXPECT_EQ(feldan->Remote(":ERROR:LOG?;"), (Replies{"Module link lost;", "OK"}));
    // And none starts again.
    EXPECT_EQ(feldan->Remote(":SEQ:MTJ:START;"), kLinkLost);
    EXPECT_EQ(feldan->Remote(":STATUS?;"), (Replies{"0;", "OK"}));
}

}  // namespace
