// Every start of the remote language whose start a rule refuses (the E1
// loop codes off the 2M line or without a 64k channel) or that another test
// running refuses ("Only 1 test can run at a time") answers the rule's
// message and FAIL: nothing starts, the status word keeps no bit of it, and
// the main test's event log has nothing of it; the message is in the error
// log once. Starts the rules allow, alone or beside a running test, answer
// OK with their bit set, for comparison.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Replies = std::vector<std::string>;

const char kOnlyOneTest[] = "Only 1 test can run at a time";
const char kE1LoopOff2M[] = "2M Loop only valid when in 2M mode";
const char kE1LoopOff64k[] = "2M Loop only valid when in 64k mode";

// The main status word's bits: the test's, the pulse mask's, the APS
// switch time's, the jitter measurement's, the tolerance and transfer
// scans', and the E1 loop codes' sub-queue; that sub-queue's own bits.
constexpr uint32_t kRunBitTest = 1u << 0;
constexpr uint32_t kRunBitPulse = 1u << 4;
constexpr uint32_t kRunBitAps = 1u << 5;
constexpr uint32_t kRunBitJitter = 1u << 8;
constexpr uint32_t kRunBitMtj = 1u << 16;
constexpr uint32_t kRunBitJtf = 1u << 17;
constexpr uint32_t kRunBitE1Loop = 1u << 18;
constexpr uint32_t kE1LoopUpBit = 1u << 0;

// A status query's reply for the word, in hexadecimal.
Replies WordReply(uint32_t word)
{
    char text[16];
    std::snprintf(text, sizeof text, "%x;", static_cast<unsigned>(word));
    return {text, "OK"};
}

// The transmitter off the 2M line, and on it with a 64 kbit/s channel.
const char kTx45M[] = ":TX:LINE PDH;:TX:RATE:HI 45M;:TX:RATE:LO 45M;";
const char kTx2MWith64k[] = ":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 64K;";

struct SStartCase {
    const char* name;
    const char* setUp;    // settings sent first, or null
    const char* running;  // a start sent then, or null
    uint32_t runningBits;
    const char* line;
    const char* refusal;  // the rule's message, or null for a start taken
    uint32_t after;       // the status word after the line
    uint32_t e1Loop;      // the E1 loop codes' word after it
    // What the main test's event log gains (checked unless the main test
    // runs beside: it logs by itself).
    unsigned events;
    const char* query = nullptr;  // a setting of the line, kept
    const char* answer = nullptr;
};

void PrintTo(const SStartCase& c, std::ostream* os)
{
    *os << c.name;
}

class FeldanRefusedStart : public feldantest::FeldanSession, public ::testing::WithParamInterface<SStartCase> {
protected:
    unsigned EventCount()
    {
        const Replies reply = feldan->Remote(":RX:RESULT:EVENT:COUNT?;");
        unsigned count = 0;
        return reply.size() == 2 && std::sscanf(reply[0].c_str(), "%u;", &count) == 1 ? count : ~0u;
    }
};

TEST_P(FeldanRefusedStart, ARefusedStartAnswersItsReasonAndSetsNothing)
{
    const SStartCase& c = GetParam();
    // Looped, so that a test started logs no loss of signal beside its start;
    // but a pulse test over the loop ends by itself once its mask is judged
    // (a second or so), while without the cable the loss of signal holds its
    // evaluation back and it runs until stopped, as the case needs.
    if ((c.runningBits & kRunBitPulse) == 0)
        feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    if (c.setUp != nullptr) {
        ASSERT_EQ(feldan->Remote(c.setUp), feldantest::kOk);
    }
    if (c.running != nullptr) {
        ASSERT_EQ(feldan->Remote(c.running), feldantest::kOk);
    }
    ASSERT_EQ(feldan->Remote(":STATUS?;"), WordReply(c.runningBits));
    ASSERT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));
    const bool logsAlone = (c.runningBits & kRunBitTest) == 0;
    const unsigned eventsBefore = logsAlone ? EventCount() : 0;

    if (c.refusal != nullptr) {
        EXPECT_EQ(feldan->Remote(c.line), (Replies{c.refusal, "FAIL"}));
    } else {
        EXPECT_EQ(feldan->Remote(c.line), feldantest::kOk);
    }
    EXPECT_EQ(feldan->Remote(":STATUS?;"), WordReply(c.after));
    EXPECT_EQ(feldan->Remote(":STATUS:2M:LOOP?;"), WordReply(c.e1Loop));
    if (logsAlone) {
        EXPECT_EQ(EventCount(), eventsBefore + c.events);
    }
    if (c.refusal != nullptr) {
        EXPECT_EQ(feldan->Remote(":ERROR:LOG?;"), (Replies{std::string(c.refusal) + ";", "OK"}));
    }
    EXPECT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));
    if (c.query != nullptr) {
        EXPECT_EQ(feldan->Remote(c.query), (Replies{c.answer, "OK"}));
    }
    // The test that ran before still runs, and stops as ever.
    EXPECT_EQ(feldan->Remote(":STOP;:RX:APS STOP;:RX:PULSE STOP;:RX:JIT STOP;:SEQ:MTJ:STOP;:SEQ:JTF:STOP;"
                             ":TX:PDH:2M:LOOP:UP:STOP;"),
              feldantest::kOk);
    EXPECT_EQ(feldan->Remote(":STATUS?;"), WordReply(0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FeldanRefusedStart,
    ::testing::Values(
        // Another test runs.
        SStartCase{"TestWhileApsRuns", nullptr, ":RX:APS START;", kRunBitAps, ":START;", kOnlyOneTest, kRunBitAps, 0,
                   0},
        SStartCase{"TestWhilePulseRuns", nullptr, ":RX:PULSE START;", kRunBitPulse, ":START;", kOnlyOneTest,
                   kRunBitPulse, 0, 0},
        // Its timing, set before it in the line, is taken.
        SStartCase{"TimedTestWhileApsRuns", nullptr, ":RX:APS START;", kRunBitAps, ":TRIG TIMED,3,SEC;:START;",
                   kOnlyOneTest, kRunBitAps, 0, 0, ":TRIG?;", "TIMED,0/0:0:3;"},
        SStartCase{"ApsWhileTheTestRuns", nullptr, ":START;", kRunBitTest, ":RX:APS START;", kOnlyOneTest, kRunBitTest,
                   0, 0},
        SStartCase{"ApsWhilePulseRuns", nullptr, ":RX:PULSE START;", kRunBitPulse, ":RX:APS START;", kOnlyOneTest,
                   kRunBitPulse, 0, 0},
        SStartCase{"PulseWhileTheTestRuns", nullptr, ":START;", kRunBitTest, ":RX:PULSE START;", kOnlyOneTest,
                   kRunBitTest, 0, 0},
        SStartCase{"PulseWhileApsRuns", nullptr, ":RX:APS START;", kRunBitAps, ":RX:PULSE START;", kOnlyOneTest,
                   kRunBitAps, 0, 0},
        // A rule of the transmitter's line.
        SStartCase{"E1LoopUpOffThe2MLine", kTx45M, nullptr, 0, ":TX:PDH:2M:LOOP:UP:START;", kE1LoopOff2M, 0, 0, 0},
        SStartCase{"E1LoopDownOffThe2MLine", kTx45M, nullptr, 0, ":TX:PDH:2M:LOOP:DOWN:START;", kE1LoopOff2M, 0, 0, 0},
        SStartCase{"E1LoopUpWithoutA64kChannel", nullptr, nullptr, 0, ":TX:PDH:2M:LOOP:UP:START;", kE1LoopOff64k, 0, 0,
                   0},
        SStartCase{"E1LoopDownWithoutA64kChannelWhileApsRuns", nullptr, ":RX:APS START;", kRunBitAps,
                   ":TX:PDH:2M:LOOP:DOWN:START;", kE1LoopOff64k, kRunBitAps, 0, 0},
        // Starts the rules allow.
        SStartCase{"TestAlone", nullptr, nullptr, 0, ":START;", nullptr, kRunBitTest, 0, 1},
        SStartCase{"ApsAlone", nullptr, nullptr, 0, ":RX:APS START;", nullptr, kRunBitAps, 0, 0},
        SStartCase{"JitterBesideTheTest", nullptr, ":START;", kRunBitTest, ":RX:JIT START;", nullptr,
                   kRunBitTest | kRunBitJitter, 0, 0},
        SStartCase{"ToleranceScanBesideAps", nullptr, ":RX:APS START;", kRunBitAps, ":SEQ:MTJ:START;", nullptr,
                   kRunBitAps | kRunBitMtj, 0, 0},
        SStartCase{"TransferScanAlone", nullptr, nullptr, 0, ":SEQ:JTF:START;", nullptr, kRunBitJtf, 0, 0},
        SStartCase{"E1LoopUpWithA64kChannel", kTx2MWith64k, nullptr, 0, ":TX:PDH:2M:LOOP:UP:START;", nullptr,
                   kRunBitE1Loop, kE1LoopUpBit, 0}),
    [](const ::testing::TestParamInfo<SStartCase>& info) { return info.param.name; });

}  // namespace
