// feldan's performance evaluation over its remote port: an E1 out-of-service
// pattern test with G.826 on the pattern's block errors. After two clean
// seconds the stand-in adds 1000 errored blocks a tick for 12 s, so every
// second it touches is severe: that time ends up unavailable, no errored
// second is left, and the path passes. G.821 runs beside it on the bit
// errors; choosing it as the analysis is refused.
#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using feldantest::Count;
using feldantest::Eventually;
using feldantest::Result;
using Replies = std::vector<std::string>;

// Instance 0: the analyser's block error counter and the level.
constexpr unsigned kPerfBlkErr = 0x4D0C;
constexpr unsigned kPerfLevel = 0x4018;

class FeldanPerf : public feldantest::FeldanSession {};

TEST_F(FeldanPerf, SevereSecondsOnAnE1PatternAreUnavailableTimeAndThePathPasses)
{
    Start();
    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:RX:PERF:TYPE G826;:RX:PERF:G826:TYPE OOS;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:PERF:TYPE?;:RX:PERF:G826:TYPE?;"), (Replies{"G826;", "OOS;", "OK"}));
    ASSERT_EQ(feldan->Control("poke " + std::to_string(kPerfLevel) + " 0xE8 0x03"), "ok\n");
    for (const char* key :
         {"G826:NR:ES", "G826:NR:SES", "G826:NR:BBE", "G826:NR:UAS", "G826:NR:EFS", "G826:PASS", "G821:AS", "G821:ES"})
        EXPECT_EQ(feldan->Remote(std::string(":RX:RESULT:ADD \"") + key + "\";"), Replies{"OK"}) << key;

    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"1;", "OK"}; }));
    ASSERT_TRUE(Eventually([&] { return Count(*feldan, "G826:NR:EFS") >= 2; })) << Result(*feldan, "G826:NR:EFS");
    ASSERT_EQ(feldan->Control("script add " + std::to_string(kPerfBlkErr) + " 2 1000 120"), "ok\n");
    ASSERT_TRUE(Eventually([&] { return feldan->Control("script list") == "ok 0\n"; }));
    // The second that holds the burst's last tick has closed.
    ASSERT_TRUE(Eventually([&] { return Count(*feldan, "G826:NR:UAS") >= 12; })) << Result(*feldan, "G826:NR:UAS");
    EXPECT_EQ(feldan->Remote(":STOP;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));

    EXPECT_EQ(Result(*feldan, "G826:NR:ES"), "0");
    EXPECT_EQ(Result(*feldan, "G826:NR:SES"), "0");
    EXPECT_EQ(Result(*feldan, "G826:NR:BBE"), "0");
    EXPECT_GE(Count(*feldan, "G826:NR:UAS"), 12u);
    // G.821 saw no bit errors, so its AS is the test's seconds.
    EXPECT_EQ(Count(*feldan, "G826:NR:EFS") + Count(*feldan, "G826:NR:UAS"), Count(*feldan, "G821:AS"));
    EXPECT_EQ(Result(*feldan, "G821:ES"), "0");
    EXPECT_EQ(Result(*feldan, "G826:PASS"), "TRUE");

    ASSERT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));
    EXPECT_EQ(feldan->Remote(":RX:PERF:TYPE G821;"), Replies{"FAIL"});
    EXPECT_EQ(feldan->Remote(":ERROR:LOG?;"), (Replies{"No Valid G821 evaluations;", "OK"}));
}

}  // namespace
