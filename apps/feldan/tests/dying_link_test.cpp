// A line that waits on the module while its link dies (the stand-in stopped,
// or stopped and then killed, as it stands before the line or just after it
// was sent) is no OK: a start, a load or a reset answers FAIL with the loss
// as its reason, and the next line finds no test running. A stop is done all
// the same: the loss stops every test, so it answers OK.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Replies = std::vector<std::string>;

const Replies kLinkLost = {"Module link lost", "FAIL"};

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
    if (std::string(c.line) == ":STOP;") {
        ASSERT_EQ(feldan->Remote(":START;"), feldantest::kOk);
        ASSERT_EQ(feldan->Remote(":STATUS?;"), (Replies{"1;", "OK"}));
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
        SDyingCase{"StopIntoAStoppedServer", ":STOP;", EStops::kBefore, false, feldantest::kOk},
        SDyingCase{"StopIntoAStoppedServerThenKilled", ":STOP;", EStops::kBefore, true, feldantest::kOk}),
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

}  // namespace
