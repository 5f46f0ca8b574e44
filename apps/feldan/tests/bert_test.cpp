// feldan's pattern test over its remote port: PRBS15 on an E1 programs taps
// 13 and 14 into the analyser and the generator, a burst of bit errors that
// the stand-in counts for 50 ticks comes back as the test's count with a
// finite ratio, and the analyser's LSS bit as LSS:CUR; over the loop cable
// the receiver locks to the transmitter's pattern and loses it when the
// transmitter sends another, on an E1 and in an SDH bulk container.
#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::Result;
using Replies = std::vector<std::string>;

// Instance 0: the taps of both areas, the analyser's status and bit counter, the level.
constexpr unsigned kRxTap1 = 0x4D00;
constexpr unsigned kRxTap2 = 0x4D01;
constexpr unsigned kTxTap1 = 0x0D00;
constexpr unsigned kTxTap2 = 0x0D01;
constexpr unsigned kStatus = 0x4D07;
constexpr unsigned kBitErr = 0x4D08;
constexpr unsigned kLevel = 0x4018;

class FeldanBert : public feldantest::FeldanSession {
protected:
    // Sends a line and waits for the receiver's LSS:CUR to read want.
    void LssAfter(const std::string& line, const std::string& want)
    {
        EXPECT_EQ(feldan->Remote(line), Replies{"OK"}) << line;
        EXPECT_TRUE(Eventually([&] { return Result(*feldan, "LSS:CUR") == want; }))
            << line << " " << Result(*feldan, "LSS:CUR");
    }
};

TEST_F(FeldanBert, Prbs15OnAnE1CountsABurstOfErrorsAndShowsLss)
{
    Start();
    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;"
                             ":RX:PRBS:PATT PRBS9;:TX:PRBS:PATT PRBS9;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:PRBS:PATT PRBS15;:TX:PRBS:PATT PRBS15;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:PRBS:PATT?;:TX:PRBS:PATT?;"), (Replies{"PRBS15;", "PRBS15;", "OK"}));
    for (unsigned at : {kRxTap1, kTxTap1})
        EXPECT_TRUE(Eventually([&] { return feldan->Control("written " + std::to_string(at)) == "ok 0x0D\n"; })) << at;
    for (unsigned at : {kRxTap2, kTxTap2})
        EXPECT_TRUE(Eventually([&] { return feldan->Control("written " + std::to_string(at)) == "ok 0x0E\n"; })) << at;

    ASSERT_EQ(feldan->Control("poke " + std::to_string(kLevel) + " 0xE8 0x03"), "ok\n");
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"BIT:CNT\";:RX:RESULT:ADD \"BIT:RATE\";:RX:RESULT:ADD \"LSS:CUR\";"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"1;", "OK"}; }));
    // The count's first second has closed: the evaluation reads the counter,
    // so the burst is counted from its first tick.
    ASSERT_TRUE(Eventually([&] { return Result(*feldan, "BIT:CNT") == "0"; })) << Result(*feldan, "BIT:CNT");
    ASSERT_EQ(feldan->Control("script add " + std::to_string(kBitErr) + " 4 10 50"), "ok\n");
    std::string count;
    EXPECT_TRUE(Eventually([&] {
        count = Result(*feldan, "BIT:CNT");
        return count == "500" && feldan->Control("script list") == "ok 0\n";
    })) << count;
    // The burst is over and stays counted once the second that holds it closes.
    EXPECT_TRUE(Eventually([&] { return Result(*feldan, "BIT:CNT") == "500"; }));
    const std::string rate = Result(*feldan, "BIT:RATE");
    const double ratio = feldantest::ShownRatio(rate);
    EXPECT_TRUE(std::isfinite(ratio) && ratio > 0) << rate;

    EXPECT_EQ(Result(*feldan, "LSS:CUR"), "FALSE");
    ASSERT_EQ(feldan->Control("poke " + std::to_string(kStatus) + " 0x02"), "ok\n");
    EXPECT_TRUE(Eventually([&] { return Result(*feldan, "LSS:CUR") == "TRUE"; })) << Result(*feldan, "LSS:CUR");
    EXPECT_EQ(feldan->Remote(":STOP;"), Replies{"OK"});
}

TEST_F(FeldanBert, OverTheLoopCableTheReceiverFollowsTheTransmittersPattern)
{
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;"
                             ":RX:PRBS:PATT PRBS15;:TX:PRBS:PATT PRBS15;"),
              Replies{"OK"});
    LssAfter(":RX:RESULT:ADD \"LSS:CUR\";", "FALSE");
    LssAfter(":TX:PRBS:PATT PRBS20;", "TRUE");
    LssAfter(":RX:PRBS:PATT PRBS20;", "FALSE");
}

// The same over an SDH line whose VC-4 carries the pattern directly: the
// byte-wide generator and analyser.
TEST_F(FeldanBert, OverTheLoopCableTheBulkReceiverFollowsTheTransmittersPattern)
{
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    EXPECT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;:TX:LASER TRUE;:TX:SDH:AU:TYPE AU4;"
                             ":TX:SDH:VC:TYPE VC4;:TX:SDH:BULK TRUE;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;:RX:SDH:AU:TYPE AU4;"
                             ":RX:SDH:VC:TYPE VC4;:RX:SDH:BULK TRUE;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:PRBS:PATT PRBS15;:TX:PRBS:PATT PRBS15;"), Replies{"OK"});
    LssAfter(":RX:RESULT:ADD \"LSS:CUR\";", "FALSE");
    LssAfter(":TX:PRBS:PATT PRBS20;", "TRUE");
    LssAfter(":RX:PRBS:PATT PRBS20;", "FALSE");
    // Fixed words go through the word memories: the same length, other bits.
    LssAfter(":TX:PRBS:PATT FIX1100;", "TRUE");
    LssAfter(":RX:PRBS:PATT FIX1100;", "FALSE");
    LssAfter(":TX:PRBS:PATT FIX1010;", "TRUE");
}

}  // namespace
