// feldan's pattern test measured over the loop cable, with the stand-in's
// clock stepped by hand: errors injected at a rate per pattern bit read
// back at that rate over the pattern's own bits, whatever frame carries it
// (O.150: the ratio is errored bits over received pattern bits; the E1
// payload is 64 kbit/s a timeslot, G.704).
#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using feldantest::Count;
using feldantest::Eventually;
using feldantest::Result;
using Replies = std::vector<std::string>;

// Instance 0's main analyser bit-error counter.
constexpr unsigned kBitErr = 0x4D08;
constexpr double kTimeslot = 64000;

// Settings for both ends: each '@' becomes ":TX" and then ":RX".
std::string Both(const std::string& settings)
{
    std::string both;
    for (const char* side : {":TX", ":RX"}) {
        for (const char c : settings)
            both += c == '@' ? std::string(side) : std::string(1, c);
    }
    return both;
}

class FeldanMeasuredPattern : public feldantest::FeldanSession {
protected:
    void StartLooped()
    {
        feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
        Start();
        ASSERT_EQ(feldan->Control("loop"), "ok on\n");
        ASSERT_EQ(feldan->Remote(":RX:RESULT:ADD \"BIT:CNT\";:RX:RESULT:ADD \"BIT:RATE\";:RX:RESULT:ADD \"LSS:CUR\";"),
                  Replies{"OK"});
    }

    // A timed test of seconds, its ticks stepped one by one as the engine
    // reads the counter at counter; the clock runs again afterwards.
    void TimedTest(unsigned seconds, unsigned counter)
    {
        ASSERT_EQ(feldan->Control("freeze"), "ok\n");
        ASSERT_EQ(feldan->Remote(":TRIG TIMED," + std::to_string(seconds) + ",SEC;:START;"), Replies{"OK"});
        ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"1;", "OK"}; }));
        EXPECT_TRUE(StepUntil(
            [&] {
                return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"};
            },
            counter, 10 * seconds + 20));
        ASSERT_EQ(feldan->Control("run"), "ok\n");
    }

    // Errors at rate r per pattern bit into a pattern of bits a second,
    // measured for seconds: the count is r x bits x seconds, within the one
    // error the generator's fraction carries over either end; the ratio is
    // that count over the bits received (the result shows six digits).
    void RateReadsBack(const char* rate, double r, double bits, unsigned seconds, unsigned counter = kBitErr)
    {
        ASSERT_EQ(feldan->Remote(std::string(":TX:ERROR:MODE PATT;:TX:ERROR:PATT:TYPE BIT;:TX:ERROR:FLOW RATE;"
                                             ":TX:ERROR:RATE ") +
                                 rate + ";:TX:ERROR START;"),
                  Replies{"OK"});
        TimedTest(seconds, counter);
        const double expected = r * bits * seconds;
        const double count = static_cast<double>(Count(*feldan, "BIT:CNT"));
        EXPECT_NEAR(count, expected, 1.0) << "BIT:CNT " << Result(*feldan, "BIT:CNT");
        const double ratio = std::strtod(Result(*feldan, "BIT:RATE").c_str(), nullptr);
        EXPECT_NEAR(ratio, count / (bits * seconds), 1e-5 * ratio) << "BIT:RATE " << Result(*feldan, "BIT:RATE");
        EXPECT_NEAR(ratio, r, 1.0 / (bits * seconds) + 1e-5 * r) << "BIT:RATE " << Result(*feldan, "BIT:RATE");
        ASSERT_EQ(feldan->Remote(":TX:ERROR STOP;"), Replies{"OK"});
    }

    // Both ends set, the pattern locked to.
    void Locked(const std::string& settings)
    {
        ASSERT_EQ(feldan->Remote(settings), Replies{"OK"});
        EXPECT_TRUE(Eventually([&] { return Result(*feldan, "LSS:CUR") == "FALSE"; })) << Result(*feldan, "LSS:CUR");
    }
};

// An E1's pattern fills its timeslots: 31 with PCM31C, 30 with PCM30, all 32
// unframed, or the 64 kbit/s ones chosen; 1E-4 of those bits read 1E-4.
TEST_F(FeldanMeasuredPattern, AnE1RateReadsBackOverThePatternsOwnBits)
{
    const struct {
        const char* what;
        const char* framing;
        const char* rate;
        double r;
        double bits;
        unsigned seconds;
    } cases[] = {
        {"PCM31C at 1E-4", "@:RATE:LO 2M;@:PDH:2M:FRAM PCM31C;", "1E-4", 1e-4, 31 * kTimeslot, 6},
        {"unframed at 1E-3", "@:RATE:LO 2M;@:PDH:2M:FRAM UNFRAM;", "1E-3", 1e-3, 32 * kTimeslot, 2},
        {"PCM30 at 1E-4", "@:RATE:LO 2M;@:PDH:2M:FRAM PCM30;", "1E-4", 1e-4, 30 * kTimeslot, 3},
        {"two 64 kbit/s timeslots at 1E-3", "@:PDH:2M:FRAM PCM31;@:RATE:LO 64K;@:PDH:2M:64K:TS 1,2;", "1E-3", 1e-3,
         2 * kTimeslot, 4},
    };
    StartLooped();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Locked(Both(std::string("@:LINE PDH;@:RATE:HI 2M;") + c.framing + "@:PRBS:PATT PRBS15;"));
        RateReadsBack(c.rate, c.r, c.bits, c.seconds);
    }
}

}  // namespace
