// feldan's M.2100 bringing-into-service test over its remote port: a timed
// E1 out-of-service pattern test of 20 s. The stand-in adds 100 errored
// blocks in one tick, one errored second that is not severe; against the
// limits of a 20 s test (ES S1 0, S2 1) the verdict is uncertain.
#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::Result;
using Replies = std::vector<std::string>;

// S1 and S2 of a BISO value: the objective's share of the test period,
// halved, minus and plus twice its root, truncated, S1 not below 0.
struct SLimits {
    uint32_t s1, s2;
};
SLimits Limits(double objective, double seconds)
{
    const double biso = objective * seconds / 2.0;
    const double d = 2.0 * std::sqrt(biso);
    return {biso - d > 0 ? static_cast<uint32_t>(biso - d) : 0u, static_cast<uint32_t>(biso + d)};
}

int Verdict(uint32_t es, uint32_t ses, const SLimits& esLimits, const SLimits& sesLimits)
{
    if (es <= esLimits.s1 && ses <= sesLimits.s1)
        return 0;
    return es <= esLimits.s2 && ses <= sesLimits.s2 ? 1 : 2;
}

// Instance 0: the analyser's block error counter and the level.
constexpr unsigned kBlkErr = 0x4D0C;
constexpr unsigned kM2100Level = 0x4018;
constexpr unsigned kSeconds = 20;

class FeldanM2100 : public feldantest::FeldanSession {};

TEST_F(FeldanM2100, OneErroredSecondOfATimedE1PatternTestIsUncertain)
{
    Start();
    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:TRIG TIMED,20,SEC;:RX:PERF:TYPE M2100;"
                             ":RX:PERF:M2100:TYPE OOS;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:PERF:TYPE?;:RX:PERF:M2100:TYPE?;"), (Replies{"M2100;", "OOS;", "OK"}));
    ASSERT_EQ(feldan->Control("poke " + std::to_string(kM2100Level) + " 0xE8 0x03"), "ok\n");
    for (const char* key : {"M2100:VERDICT", "M2100:NR:ES", "M2100:NR:SES", "M2100:NR:EFS", "M2100:NR:UAS"})
        EXPECT_EQ(feldan->Remote(std::string(":RX:RESULT:ADD \"") + key + "\";"), Replies{"OK"}) << key;

    // The clock by hand: the test's 200 ticks stepped one by one.
    ASSERT_TRUE(Freeze());
    ASSERT_TRUE(StartStepped());
    ASSERT_TRUE(StepUntil([&] { return Result(*feldan, "M2100:NR:EFS") == "2"; }, kBlkErr))
        << Result(*feldan, "M2100:NR:EFS");
    ASSERT_EQ(feldan->Control("script add " + std::to_string(kBlkErr) + " 2 100 1"), "ok\n");
    ASSERT_TRUE(StepUntil([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }, kBlkErr, 250));
    ASSERT_EQ(feldan->Control("run"), "ok\n");

    const SLimits es = Limits(0.02, kSeconds);
    const SLimits ses = Limits(0.001, kSeconds);
    EXPECT_EQ(es.s1, 0u);
    EXPECT_EQ(es.s2, 1u);
    EXPECT_EQ(Result(*feldan, "M2100:NR:ES"), "1");
    EXPECT_EQ(Result(*feldan, "M2100:NR:SES"), "0");
    EXPECT_EQ(Result(*feldan, "M2100:NR:UAS"), "0");
    EXPECT_EQ(Result(*feldan, "M2100:NR:EFS"), std::to_string(kSeconds - 1));
    EXPECT_EQ(Result(*feldan, "M2100:VERDICT"), std::to_string(Verdict(1, 0, es, ses)));
    EXPECT_EQ(Result(*feldan, "M2100:VERDICT"), "1");
    ASSERT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));
}

}  // namespace
