// feldan's G.828 evaluation over its remote port: B3 on the VC-4 of an STM-1
// with HP-REI as its far end. The stand-in adds 2400 errored B3 blocks a
// tick for 30 ticks, so three or four seconds are severe: one severely
// errored period, and the path fails; the far end stays clean.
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

constexpr unsigned kB3Blk = 0x4658;  // instance 0's VC-4 B3 block errors

class FeldanG828 : public feldantest::FeldanSession {};

TEST_F(FeldanG828, SevereB3SecondsMakeOnePeriodAndThePathFails)
{
    Start();
    EXPECT_EQ(feldan->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;:RX:SDH:AU:TYPE AU4;"
                             ":RX:SDH:VC:TYPE VC4;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:PERF:TYPE G828;:RX:PERF:G828:TYPE B3;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:PERF:TYPE?;:RX:PERF:G828:TYPE?;:RX:PERF:G828:ALLOC?;"),
              (Replies{"G828;", "B3;", "100;", "OK"}));
    for (const char* key : {"G828:NR:ES", "G828:NR:SES", "G828:NR:SEP", "G828:NR:UAS", "G828:NR:EFS", "G828:FAR:SES",
                            "G828:FAR:EFS", "G828:PASS"})
        EXPECT_EQ(feldan->Remote(std::string(":RX:RESULT:ADD \"") + key + "\";"), Replies{"OK"}) << key;

    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"1;", "OK"}; }));
    ASSERT_TRUE(Eventually([&] { return Count(*feldan, "G828:NR:EFS") >= 2; })) << Result(*feldan, "G828:NR:EFS");
    ASSERT_EQ(feldan->Control("script add " + std::to_string(kB3Blk) + " 2 2400 30"), "ok\n");
    ASSERT_TRUE(Eventually([&] { return feldan->Control("script list") == "ok 0\n"; }));
    // A clean second after the burst has closed.
    const unsigned long clean = Count(*feldan, "G828:NR:EFS");
    ASSERT_TRUE(Eventually([&] { return Count(*feldan, "G828:NR:EFS") > clean; })) << Result(*feldan, "G828:NR:EFS");
    EXPECT_EQ(feldan->Remote(":STOP;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));

    const unsigned long ses = Count(*feldan, "G828:NR:SES");
    EXPECT_GE(ses, 3u);
    EXPECT_LE(ses, 4u);
    EXPECT_EQ(Count(*feldan, "G828:NR:ES"), ses);
    EXPECT_EQ(Result(*feldan, "G828:NR:SEP"), "1");
    EXPECT_EQ(Result(*feldan, "G828:NR:UAS"), "0");
    EXPECT_EQ(Result(*feldan, "G828:FAR:SES"), "0");
    EXPECT_EQ(Count(*feldan, "G828:FAR:EFS"), Count(*feldan, "G828:NR:EFS") + ses);
    EXPECT_EQ(Result(*feldan, "G828:PASS"), "FALSE");
    EXPECT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));
}

}  // namespace
