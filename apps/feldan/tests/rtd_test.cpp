// feldan's round-trip delay over its remote port, with the stand-in's
// counter pair: on an E1 pattern test each marker comes back as the 2 Mbit/s
// constant plus one millisecond of counter ticks, so that ten of them read
// 1.0 ms, and the single measurement stops by itself. Over the loop cable
// the markers the transmitter sends come back with the cable's own delay,
// on an E1 on the first counter pair, on a VC-4 in bulk on the second.
#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::Result;
using Replies = std::vector<std::string>;
using feldantest::kOk;
constexpr unsigned kRtdLevel = 0x4018;

class FeldanRtd : public feldantest::FeldanSession {
protected:
    // The E1 pattern test with the counter's markers one millisecond after
    // the 2 Mbit/s constant, run once to its own stop.
    void ExpectOneMillisecond()
    {
        ASSERT_EQ(feldan->Control("rtd 0 first 150359"), "ok\n");
        EXPECT_EQ(feldan->Remote(":RX:RATE:HI 2M;:RX:RATE:LO 2M;:TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;"
                                 ":RX:PRBS:PATT PRBS15;:TX:PRBS:PATT PRBS15;"),
                  kOk);
        ASSERT_EQ(feldan->Control("poke " + std::to_string(kRtdLevel) + " 0xE8 0x03"), "ok\n");
        EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"RTD:STATE\";:RX:RESULT:ADD \"RTD:TIME\";"), kOk);
        EXPECT_EQ(feldan->Remote(":DEBUG:RTD:CAL?;"), (Replies{"OFF;", "OK"}));
        EXPECT_EQ(feldan->Remote(":RX:RTD:START;"), kOk);
        ASSERT_TRUE(Eventually([&] { return Result(*feldan, "RTD:STATE") == "3"; }))
            << Result(*feldan, "RTD:STATE") << " " << feldan->Remote(":ERROR:LOG?;")[0];
        EXPECT_EQ(Result(*feldan, "RTD:TIME"), "1");
        // Its own stop event has cleared bit 7 of the status word.
        EXPECT_TRUE(Eventually([&] {
            return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"};
        })) << feldan->Remote(":STATUS?;")[0];
        EXPECT_NE(feldan->Control("errgen 0 1").find("starts=10\n"), std::string::npos)
            << feldan->Control("errgen 0 1");
        EXPECT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));
    }
};

TEST_F(FeldanRtd, TenMarkersOfOneMillisecondReadOneMillisecond)
{
    Start();
    // By way of 34 Mbit/s, so that the structure's constant is derived.
    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:PORT:TYPE EL;:RX:RATE:HI 34M;:RX:RATE:LO 34M;"), kOk);
    ExpectOneMillisecond();
}

TEST_F(FeldanRtd, TheDefaultE1LineReadsOneMillisecondWithoutASwitchOfRate)
{
    Start();
    // The receiver's own E1 from the start: no structure setting changes.
    ExpectOneMillisecond();
}

TEST_F(FeldanRtd, OverTheLoopTheMarkersSentComeBackWithTheCablesDelay)
{
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;"
                             ":RX:PRBS:PATT PRBS15;:TX:PRBS:PATT PRBS15;"),
              kOk);
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"RTD:STATE\";:RX:RESULT:ADD \"RTD:TIME\";:RX:RESULT:ADD \"LSS:CUR\";"),
              kOk);
    ASSERT_TRUE(Eventually([&] { return Result(*feldan, "LSS:CUR") == "FALSE"; })) << Result(*feldan, "LSS:CUR");

    // A couple of metres of cable add nothing to the instrument's own delay
    // the constant stands for: 0 ms.
    EXPECT_EQ(feldan->Remote(":RX:RTD:START;"), kOk);
    ASSERT_TRUE(Eventually([&] { return Result(*feldan, "RTD:STATE") == "3"; }))
        << Result(*feldan, "RTD:STATE") << " " << feldan->Remote(":ERROR:LOG?;")[0];
    EXPECT_EQ(Result(*feldan, "RTD:TIME"), "0");
    EXPECT_TRUE(Eventually([&] {
        return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"};
    })) << feldan->Remote(":STATUS?;")[0];
    EXPECT_NE(feldan->Control("errgen 0 1").find("starts=10\n"), std::string::npos) << feldan->Control("errgen 0 1");

    // The raw counts: each of the ten markers came back as the cable's 2 ticks.
    EXPECT_EQ(feldan->Remote(":DEBUG:RTD:CAL VAL;:RX:RTD:START;"), kOk);
    ASSERT_TRUE(Eventually([&] { return Result(*feldan, "RTD:STATE") == "3" && Result(*feldan, "RTD:TIME") == "2"; }))
        << Result(*feldan, "RTD:STATE") << " " << Result(*feldan, "RTD:TIME");
    EXPECT_NE(feldan->Control("errgen 0 1").find("starts=20\n"), std::string::npos) << feldan->Control("errgen 0 1");
    EXPECT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));
}

TEST_F(FeldanRtd, OverTheLoopAVc4InBulkTimesItsMarkerOnTheSecondPair)
{
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    EXPECT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;:TX:LASER TRUE;:TX:SDH:AU:TYPE AU4;"
                             ":TX:SDH:VC:TYPE VC4;:TX:SDH:BULK TRUE;"
                             ":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;:RX:SDH:AU:TYPE AU4;"
                             ":RX:SDH:VC:TYPE VC4;:RX:SDH:BULK TRUE;:RX:PRBS:PATT PRBS15;:TX:PRBS:PATT PRBS15;"),
              kOk);
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"RTD:STATE\";:RX:RESULT:ADD \"RTD:TIME\";:RX:RESULT:ADD \"LSS:CUR\";"),
              kOk);
    ASSERT_TRUE(Eventually([&] { return Result(*feldan, "LSS:CUR") == "FALSE"; })) << Result(*feldan, "LSS:CUR");

    // One marker a measurement on a VC-4, its raw count the cable's 2 ticks.
    EXPECT_EQ(feldan->Remote(":DEBUG:RTD:CAL VAL;:RX:RTD:START;"), kOk);
    ASSERT_TRUE(Eventually([&] { return Result(*feldan, "RTD:STATE") == "3"; }))
        << Result(*feldan, "RTD:STATE") << " " << feldan->Remote(":ERROR:LOG?;")[0];
    EXPECT_EQ(Result(*feldan, "RTD:TIME"), "2");
    EXPECT_NE(feldan->Control("errgen 0 1").find("starts=1\n"), std::string::npos) << feldan->Control("errgen 0 1");

    EXPECT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));

    // A receiver on another pattern has lost the pattern the marker rides on.
    EXPECT_EQ(feldan->Remote(":RX:PRBS:PATT PRBS20;"), kOk);
    ASSERT_TRUE(Eventually([&] { return Result(*feldan, "LSS:CUR") == "TRUE"; })) << Result(*feldan, "LSS:CUR");
    EXPECT_EQ(feldan->Remote(":RX:RTD:START;"), kOk);
    EXPECT_TRUE(Eventually([&] { return Result(*feldan, "RTD:STATE") == "1"; })) << Result(*feldan, "RTD:STATE");
}

}  // namespace
