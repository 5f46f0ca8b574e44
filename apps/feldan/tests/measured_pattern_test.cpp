// feldan's pattern test measured over the loop cable, with the stand-in's
// clock stepped by hand. Errors injected at a rate per pattern bit read back
// at that rate over the pattern's own bits, whatever frame, container or
// level carries it (O.150: errored bits over received pattern bits); every
// container and level carries the pattern's errors, and the pattern itself
// with its inversion, memory and user patterns, so that the analyser loses
// it where the two ends differ. Block errors read back on the base of their
// ratio: FAS per FAS word, CRC-4 and E-bits per line bit (G.704), DS3 parity
// and FEBE per payload bit.
#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/LoopPayloads.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using feldantest::Both;
using feldantest::Count;
using feldantest::Eventually;
using feldantest::kByteBitErr;
using feldantest::kC11;
using feldantest::kC12;
using feldantest::kC3;
using feldantest::kC4;
using feldantest::kDs1Framed;
using feldantest::kDs3Framed;
using feldantest::kE1Framed;
using feldantest::kE2Framed;
using feldantest::kE3Framed;
using feldantest::kE4Framed;
using feldantest::kOpu1;
using feldantest::kPatternBitErr;
using feldantest::kStm1;
using feldantest::kTimeslot;
using feldantest::Result;
using feldantest::ShownRatio;
using feldantest::ShownRatioStep;
using Replies = std::vector<std::string>;

// Instance 0's E1 receiver's CRC-4 and DS3 receiver's P-parity error
// counters, which the engine reads each tick.
constexpr unsigned kE1CrcErr = 0x4C36;
constexpr unsigned kDs3ParErr = 0x4D44;

// The E1's 2048 kbit/s and 4000 FAS words a second; the DS3's payload, 4704
// bits of each 4760-bit M-frame at 44736 kbit/s.
constexpr double kE1Line = 2048000;
constexpr double kE1FasWords = 4000;
constexpr double kDs3Payload = 44736000.0 * 4704 / 4760;

// An error kind: its injection, its results' key and the units a second its
// ratio counts; the unit factor the injector programs, to three digits,
// leaves a share of the count unexplained.
struct SErrorKind {
    std::string injection;
    std::string key;
    double base;
    double factorShare;
};

SErrorKind PatternBits(double bits)
{
    return {":TX:ERROR:MODE PATT;:TX:ERROR:PATT:TYPE BIT;", "BIT", bits, 0};
}

class FeldanMeasuredPattern : public feldantest::FeldanSession {
protected:
    void StartLooped(const std::vector<std::string>& keys = {"BIT:CNT", "BIT:RATE", "LSS:CUR"})
    {
        feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
        Start();
        ASSERT_EQ(feldan->Control("loop"), "ok on\n");
        std::string add;
        for (const std::string& key : keys)
            add += ":RX:RESULT:ADD \"" + key + "\";";
        ASSERT_EQ(feldan->Remote(add), Replies{"OK"});
    }

    // A timed test of seconds, its ticks stepped one by one, each once the
    // engine's pass of the one before has read counter; the clock runs again
    // afterwards.
    void TimedTest(unsigned seconds, unsigned counter)
    {
        ASSERT_TRUE(Freeze());
        ASSERT_EQ(feldan->Remote(":TRIG TIMED," + std::to_string(seconds) + ",SEC;"), Replies{"OK"});
        ASSERT_TRUE(StartStepped());
        bool ended = false;
        for (unsigned i = 0; i < 10 * seconds + 20 && !ended; ++i) {
            ASSERT_TRUE(StepPassed(counter)) << "tick " << i;
            ended = feldan->Remote(":STATUS?;") == Replies{"0;", "OK"};
        }
        EXPECT_TRUE(ended);
        ASSERT_EQ(feldan->Control("run"), "ok\n");
    }

    // Errors of a kind at rate r, measured for seconds: the count is r x the
    // ratio's units x seconds, within the one error the generator's fraction
    // carries over either end (and the unit factor's share); the ratio is
    // that count over the units received (the result shows three digits).
    void RateReadsBack(const SErrorKind& kind, const char* rate, double r, unsigned seconds, unsigned counter)
    {
        ASSERT_EQ(feldan->Remote(kind.injection + ":TX:ERROR:FLOW RATE;:TX:ERROR:RATE " + rate + ";:TX:ERROR START;"),
                  Replies{"OK"});
        TimedTest(seconds, counter);
        const double units = kind.base * seconds;
        const double expected = r * units;
        const double count = static_cast<double>(Count(*feldan, kind.key + ":CNT"));
        EXPECT_NEAR(count, expected, 1.0 + kind.factorShare * expected) << Result(*feldan, kind.key + ":CNT");
        const std::string shown = Result(*feldan, kind.key + ":RATE");
        const double ratio = ShownRatio(shown);
        EXPECT_NEAR(ratio, count / units, ShownRatioStep(ratio)) << shown;
        EXPECT_NEAR(ratio, r, (1.0 + kind.factorShare * expected) / units + ShownRatioStep(ratio)) << shown;
        ASSERT_EQ(feldan->Remote(":TX:ERROR STOP;"), Replies{"OK"});
    }

    // Settings that lock the analyser to the generator's pattern.
    void Locked(const std::string& settings) { LssAfter(settings, "FALSE"); }

    // Sends a line and waits for LSS:CUR to read want.
    void LssAfter(const std::string& line, const char* want)
    {
        ASSERT_EQ(feldan->Remote(line), Replies{"OK"}) << line << ": " << feldan->Remote(":ERROR:LOG?;")[0];
        EXPECT_TRUE(Eventually([&] { return Result(*feldan, "LSS:CUR") == want; }))
            << line << " " << Result(*feldan, "LSS:CUR");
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
        {"PCM30 at 1E-4", "@:RATE:LO 2M;@:PDH:2M:FRAM PCM30;", "1E-4", 1e-4, 30 * kTimeslot, 2},
        {"two 64 kbit/s timeslots at 1E-3", "@:PDH:2M:FRAM PCM31;@:RATE:LO 64K;@:PDH:2M:64K:TS 1,2;", "1E-3", 1e-3,
         2 * kTimeslot, 2},
    };
    StartLooped();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Locked(Both(std::string("@:LINE PDH;@:RATE:HI 2M;") + c.framing + "@:PRBS:PATT PRBS15;"));
        RateReadsBack(PatternBits(c.bits), c.rate, c.r, c.seconds, kPatternBitErr);
    }
}

// BIT:RATE as the remote line reads it, looped on an unframed E1 (its 32
// timeslots all pattern, 2,048,000 bits a second) with the clock stepped by
// hand: "*" while the test's first second is open (its count reads 0 from
// the start), 0.00E+00 once a second without errors has closed, and over
// seconds all carrying errors injected at 1E-3 the pages' exponent form
// (three digits) of the errors over the pattern bits received, which is
// the injected rate's.
TEST_F(FeldanMeasuredPattern, TheBitErrorRatioReadsInTheExponentFormOfThePages)
{
    constexpr unsigned kSeconds = 2;
    const double bits = 32 * kTimeslot * kSeconds;
    StartLooped();
    Locked(Both("@:LINE PDH;@:RATE:HI 2M;@:RATE:LO 2M;@:PDH:2M:FRAM UNFRAM;@:PRBS:PATT PRBS15;"));
    ASSERT_TRUE(Freeze());
    // A timed test of kSeconds: its first second read as it closes, then to its end.
    const auto run = [&](const char* firstSecond) {
        ASSERT_EQ(feldan->Remote(":TRIG TIMED," + std::to_string(kSeconds) + ",SEC;"), Replies{"OK"});
        ASSERT_TRUE(StartStepped());
        EXPECT_EQ(Result(*feldan, "BIT:RATE"), "*") << "before the first second";
        EXPECT_EQ(Result(*feldan, "BIT:CNT"), "0") << "before the first second";
        unsigned ticks = 0;
        while (Result(*feldan, "BIT:RATE") == "*" && ticks < 10) {
            ASSERT_TRUE(StepPassed(kPatternBitErr)) << "tick " << ticks;
            ++ticks;
        }
        EXPECT_EQ(Result(*feldan, "BIT:RATE"), firstSecond) << "after " << ticks << " ticks";
        ASSERT_TRUE(StepUntil(
            [&] {
                return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"};
            },
            kPatternBitErr, 10 * kSeconds + 10));
    };

    ASSERT_NO_FATAL_FAILURE(run("0.00E+00"));
    EXPECT_EQ(Result(*feldan, "BIT:CNT"), "0");
    EXPECT_EQ(Result(*feldan, "BIT:RATE"), "0.00E+00");

    constexpr double kRate = 1e-3;
    const char* const kRateShown = "1.00E-03";
    ASSERT_EQ(feldan->Remote(PatternBits(32 * kTimeslot).injection + ":TX:ERROR:FLOW RATE;:TX:ERROR:RATE 1E-3;"
                                                                     ":TX:ERROR START;"),
              Replies{"OK"});
    // The first second: its errors over its bits, the injected rate.
    ASSERT_NO_FATAL_FAILURE(run(kRateShown));
    // Within the one error the generator's fraction carries over either end.
    const double count = static_cast<double>(Count(*feldan, "BIT:CNT"));
    EXPECT_NEAR(count, kRate * bits, 1.0);
    const std::string shown = Result(*feldan, "BIT:RATE");
    EXPECT_EQ(shown, kRateShown);
    EXPECT_NEAR(ShownRatio(shown), count / bits, ShownRatioStep(ShownRatio(shown))) << shown;
    ASSERT_EQ(feldan->Remote(":TX:ERROR STOP;"), Replies{"OK"});
    ASSERT_EQ(feldan->Control("run"), "ok\n");
}

// One structure's pattern through the loop cable: locked to, the injected
// rate read back over its own bits, and lost when another pattern is sent.
struct SCarried {
    const char* what;
    std::string settings;  // both ends ('@'), then the transmitter's own
    const char* rate;
    double r;
    double bits;
    unsigned counter;
};

class FeldanCarried : public FeldanMeasuredPattern {
protected:
    void CarriesItsPatternAndErrors(const SCarried& c)
    {
        Locked(c.settings + Both("@:PRBS:PATT PRBS15;"));
        RateReadsBack(PatternBits(c.bits), c.rate, c.r, 1, c.counter);
        LssAfter(":TX:PRBS:PATT PRBS23;", "TRUE");
    }
};

// Each SDH container and the OTU-1 payload carry the pattern's injected
// errors, bulk (the byte-wide generator and analyser) or with a PDH payload
// mapped, at the rate set per pattern bit; a counted burst into a VC-4
// arrives whole.
TEST_F(FeldanCarried, EveryContainerCarriesItsInjectedErrors)
{
    const std::string laser = ":TX:LASER TRUE;";
    const std::string vc4Bulk = Both(kStm1 + "@:SDH:AU:TYPE AU4;@:SDH:VC:TYPE VC4;@:SDH:BULK TRUE;") + laser;
    const SCarried cases[] = {
        {"a bulk VC-4", vc4Bulk, "1E-6", 1e-6, kC4, kByteBitErr},
        {"a VC-4 carrying 140 Mbit/s",
         Both(kStm1 + "@:SDH:AU:TYPE AU4;@:SDH:VC:TYPE VC4;@:SDH:BULK FALSE;@:RATE:HI 140M;@:RATE:LO 140M;") + laser,
         "1E-6", 1e-6, kE4Framed, kByteBitErr},
        {"a bulk VC-3 in a TU-3", Both(kStm1 + "@:SDH:AU:TYPE AU4;@:SDH:VC:TYPE VC3;@:SDH:BULK TRUE;") + laser, "5E-6",
         5e-6, kC3, kByteBitErr},
        {"an AU-3's VC-3 carrying a DS3",
         Both(
             kStm1 +
             "@:SDH:AU:TYPE AU3;@:SDH:VC:TYPE VC3;@:SDH:BULK FALSE;@:RATE:HI 45M;@:RATE:LO 45M;@:PDH:45M:FRAM C-BIT;") +
             laser,
         "5E-6", 5e-6, kDs3Framed, kPatternBitErr},
        {"a bulk VC-12", Both(kStm1 + "@:SDH:AU:TYPE AU4;@:SDH:VC:TYPE VC12;@:SDH:BULK TRUE;") + laser, "1E-4", 1e-4,
         kC12, kByteBitErr},
        {"a VC-12 carrying an E1",
         Both(kStm1 +
              "@:SDH:AU:TYPE AU4;@:SDH:VC:TYPE VC12;@:SDH:BULK FALSE;@:RATE:HI 2M;@:RATE:LO 2M;@:PDH:2M:FRAM PCM31C;") +
             laser,
         "1E-4", 1e-4, kE1Framed, kPatternBitErr},
        {"a bulk VC-11", Both(kStm1 + "@:SDH:AU:TYPE AU3;@:SDH:VC:TYPE TU11_VC11;@:SDH:BULK TRUE;") + laser, "1E-4",
         1e-4, kC11, kByteBitErr},
        {"a VC-11 carrying a DS1",
         Both(kStm1 + "@:SDH:AU:TYPE AU3;@:SDH:VC:TYPE TU11_VC11;@:SDH:BULK FALSE;@:RATE:HI 1M5;@:RATE:LO 1M5;"
                      "@:PDH:1M5:FRAM ESF;") +
             laser,
         "1E-4", 1e-4, kDs1Framed, kPatternBitErr},
        {"the OTU-1 payload", Both("@:LINE OTN;@:OTN:MAP PRBS;") + ":TX:OTN:RATE OTU1;" + laser, "1E-7", 1e-7, kOpu1,
         kByteBitErr},
    };
    StartLooped();
    for (const SCarried& c : cases) {
        SCOPED_TRACE(c.what);
        CarriesItsPatternAndErrors(c);
    }

    Locked(vc4Bulk + Both("@:PRBS:PATT PRBS23;"));
    ASSERT_EQ(feldan->Remote(":TRIG CONT;:START;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return Result(*feldan, "BIT:CNT") == "0"; })) << Result(*feldan, "BIT:CNT");
    ASSERT_EQ(feldan->Remote(PatternBits(kC4).injection + ":TX:ERROR:FLOW COUNT;:TX:ERROR:COUNT 1000;:TX:ERROR START;"),
              Replies{"OK"});
    EXPECT_TRUE(Eventually([&] { return Result(*feldan, "BIT:CNT") == "1000"; })) << Result(*feldan, "BIT:CNT");
    Stop();
}

// Each PDH level on a line of its own, 34 Mbit/s down to the E1 and the DS3
// and DS1, alone or in a higher level, carries the pattern's injected errors
// (140 Mbit/s goes in a VC-4, above).
TEST_F(FeldanCarried, EveryPdhLevelCarriesItsInjectedErrors)
{
    const std::string pdh = "@:LINE PDH;";
    const SCarried cases[] = {
        {"34 Mbit/s", Both(pdh + "@:RATE:HI 34M;@:RATE:LO 34M;@:PDH:34M:FRAM G751;"), "5E-6", 5e-6, kE3Framed,
         kPatternBitErr},
        {"8 Mbit/s", Both(pdh + "@:RATE:HI 8M;@:RATE:LO 8M;@:PDH:8M:FRAM G751;"), "2E-5", 2e-5, kE2Framed,
         kPatternBitErr},
        {"an E1 in 34 Mbit/s", Both(pdh + "@:RATE:HI 34M;@:RATE:LO 2M;@:PDH:2M:FRAM PCM31C;"), "1E-4", 1e-4, kE1Framed,
         kPatternBitErr},
        {"an E1 in 8 Mbit/s", Both(pdh + "@:RATE:HI 8M;@:RATE:LO 2M;@:PDH:2M:FRAM PCM31C;"), "1E-4", 1e-4, kE1Framed,
         kPatternBitErr},
        {"a DS3", Both(pdh + "@:RATE:HI 45M;@:RATE:LO 45M;@:PDH:45M:FRAM C-BIT;"), "5E-6", 5e-6, kDs3Framed,
         kPatternBitErr},
        {"a DS1", Both(pdh + "@:RATE:HI 1M5;@:RATE:LO 1M5;@:PDH:1M5:FRAM ESF;"), "1E-4", 1e-4, kDs1Framed,
         kPatternBitErr},
        {"a DS1 in a DS3", Both(pdh + "@:RATE:HI 45M;@:RATE:LO 1M5;@:PDH:45M:FRAM C-BIT;@:PDH:1M5:FRAM ESF;"), "1E-4",
         1e-4, kDs1Framed, kPatternBitErr},
    };
    StartLooped();
    for (const SCarried& c : cases) {
        SCOPED_TRACE(c.what);
        CarriesItsPatternAndErrors(c);
    }
}

// The analyser loses the pattern where one end inverts it and the other
// does not, on the main analyser (an E1, and a DS1 whose PRBS15 the
// generator inverts as it leaves) and on the byte-wide one (a bulk VC-4);
// it tells the memory patterns, QRSS and user words apart. A 3 s test with
// the transmitter alone inverted counts 3 seconds of LSS.
TEST_F(FeldanMeasuredPattern, APatternInvertedAtOneEndOnlyIsLost)
{
    const std::string e1 = Both("@:LINE PDH;@:RATE:HI 2M;@:RATE:LO 2M;@:PDH:2M:FRAM PCM31C;");
    const std::string ds1 = Both("@:LINE PDH;@:RATE:HI 1M5;@:RATE:LO 1M5;@:PDH:1M5:FRAM ESF;");
    const std::string vc4 = Both(kStm1 + "@:SDH:AU:TYPE AU4;@:SDH:VC:TYPE VC4;@:SDH:BULK TRUE;") + ":TX:LASER TRUE;";
    const struct {
        const char* what;
        std::string line;
        std::string patterns;  // from PRBS15 both ways, not inverted
        const char* lss;
    } cases[] = {
        {"E1, the transmitter inverted", e1, ":TX:PRBS:INVERT TRUE;", "TRUE"},
        {"E1, the receiver inverted", e1, ":RX:PRBS:INVERT TRUE;", "TRUE"},
        {"E1, both inverted", e1, Both("@:PRBS:INVERT TRUE;"), "FALSE"},
        {"DS1, the transmitter inverted", ds1, ":TX:PRBS:INVERT TRUE;", "TRUE"},
        {"DS1, both inverted", ds1, Both("@:PRBS:INVERT TRUE;"), "FALSE"},
        {"a bulk VC-4, the receiver inverted", vc4, ":RX:PRBS:INVERT TRUE;", "TRUE"},
        {"a bulk VC-4, both inverted", vc4, Both("@:PRBS:INVERT TRUE;"), "FALSE"},
        {"E1, DALY", e1, Both("@:PRBS:PATT DALY;"), "FALSE"},
        {"E1, DALY sent, NET55 taken", e1, ":TX:PRBS:PATT DALY;:RX:PRBS:PATT NET55;", "TRUE"},
        {"E1, QRSS sent, PRBS20 taken", e1, ":TX:PRBS:PATT QRSS;:RX:PRBS:PATT PRBS20;", "TRUE"},
        {"E1, QRSS", e1, Both("@:PRBS:PATT QRSS;"), "FALSE"},
        {"E1, a user word inverted at one end", e1,
         Both("@:PRBS:DWORD 53;@:PRBS:DWORD:BITS 8;@:PRBS:PATT DWORD;") + ":TX:PRBS:INVERT TRUE;", "TRUE"},
        {"E1, its complement expected", e1,
         Both("@:PRBS:DWORD:BITS 8;@:PRBS:PATT DWORD;") + ":TX:PRBS:DWORD 53;:TX:PRBS:INVERT TRUE;"
                                                          ":RX:PRBS:DWORD 202;",
         "FALSE"},
    };
    StartLooped({"LSS:CUR", "LSS:HIST", "LSS:CNT"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Locked(c.line + Both("@:PRBS:PATT PRBS15;@:PRBS:INVERT FALSE;"));
        LssAfter(c.patterns, c.lss);
    }

    Locked(e1 + Both("@:PRBS:PATT PRBS15;@:PRBS:INVERT FALSE;"));
    LssAfter(":TX:PRBS:INVERT TRUE;", "TRUE");
    TimedTest(3, kPatternBitErr);
    EXPECT_EQ(Result(*feldan, "LSS:HIST"), "TRUE");
    EXPECT_EQ(Result(*feldan, "LSS:CNT"), "3");
}

// The block errors of an E1 and a DS3 at their rates: FAS per FAS word, the
// ratio's base, so that 1E-3 errs 4 of the 4000 words a second; CRC-4 and
// E-bits per line bit, the base of their ratios; the DS3's parity and FEBE
// per payload bit. Each errored block counts once.
TEST_F(FeldanMeasuredPattern, BlockErrorsReadBackOnTheirRatiosBase)
{
    const std::string e1 = Both("@:LINE PDH;@:RATE:HI 2M;@:RATE:LO 2M;@:PDH:2M:FRAM PCM31C;");
    const std::string ds3 = Both("@:LINE PDH;@:RATE:HI 45M;@:RATE:LO 45M;@:PDH:45M:FRAM C-BIT;");
    const std::string pdh = ":TX:ERROR:MODE PDH;:TX:ERROR:PDH:TYPE ";
    // The unit factors the injectors program for them: 0.00195 of 4/2048 CRC-4
    // bits a line bit, 0.000488 of 1/2048 E-bits, 0.000425, 0.0002125 and
    // 0.000637 of 2, 1 and 3 units of each DS3 M-frame's 4704 payload bits.
    const double crcShare = std::abs(0.00195 / (4.0 / 2048) - 1), reiShare = std::abs(0.000488 * 2048 - 1);
    const double mFrame = 4704;
    const double pShare = std::abs(0.000425 / (2 / mFrame) - 1), cpShare = std::abs(0.0002125 / (1 / mFrame) - 1),
                 febeShare = std::abs(0.000637 / (3 / mFrame) - 1);
    const struct {
        const char* what;
        const std::string& line;
        SErrorKind kind;
        const char* rate;
        double r;
        unsigned seconds;
        unsigned counter;
    } cases[] = {
        {"2M FAS at 1E-3", e1, {pdh + "2M:FAS;", "2M:FAS", kE1FasWords, 0}, "1E-3", 1e-3, 5, kE1CrcErr},
        {"2M CRC-4 at 1E-5", e1, {pdh + "2M:CRC;", "2M:CRC", kE1Line, crcShare}, "1E-5", 1e-5, 2, kE1CrcErr},
        {"2M CRC-4 at 1E-4", e1, {pdh + "2M:CRC;", "2M:CRC", kE1Line, crcShare}, "1E-4", 1e-4, 2, kE1CrcErr},
        {"2M E-bits at 1E-4", e1, {pdh + "2M:REI;", "2M:REI", kE1Line, reiShare}, "1E-4", 1e-4, 2, kE1CrcErr},
        {"45M P-parity at 1E-5", ds3, {pdh + "45M:PAR;", "45M:PAR", kDs3Payload, pShare}, "1E-5", 1e-5, 1, kDs3ParErr},
        {"45M CP-parity at 1E-5",
         ds3,
         {pdh + "45M:CPAR;", "45M:CPAR", kDs3Payload, cpShare},
         "1E-5",
         1e-5,
         1,
         kDs3ParErr},
        {"45M FEBE at 1E-5", ds3, {pdh + "45M:REI;", "45M:REI", kDs3Payload, febeShare}, "1E-5", 1e-5, 1, kDs3ParErr},
    };
    StartLooped({"2M:FAS:CNT", "2M:FAS:RATE", "2M:CRC:CNT", "2M:CRC:RATE", "2M:REI:CNT", "2M:REI:RATE", "45M:PAR:CNT",
                 "45M:PAR:RATE", "45M:CPAR:CNT", "45M:CPAR:RATE", "45M:REI:CNT", "45M:REI:RATE"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(feldan->Remote(c.line), Replies{"OK"});
        RateReadsBack(c.kind, c.rate, c.r, c.seconds, c.counter);
    }
}

// The pattern's block error ratio counts errored blocks of 1000 pattern
// bits over the blocks the pattern held, its bit rate over 1000 a second,
// so it is never above 1: errors injected at 1E-3 or less lie a block or
// more apart and err one block each, and the ratio is the injected rate
// times 1000 (an unframed E1 at 1E-3: every one of its 2048 blocks a
// second). The OTU-1 payload has no block count.
TEST_F(FeldanMeasuredPattern, TheBlockErrorRatioIsOverTheBlocksThePatternHeld)
{
    constexpr double kBlockBits = 1000;
    const std::string laser = ":TX:LASER TRUE;";
    const std::string e1 = Both("@:LINE PDH;@:RATE:HI 2M;@:RATE:LO 2M;@:PDH:2M:FRAM UNFRAM;");
    const struct {
        const char* what;
        std::string settings;
        const char* rate;
        double r;
        double bits;
        unsigned counter;
    } cases[] = {
        {"an unframed E1 at 1E-3", e1, "1E-3", 1e-3, 32 * kTimeslot, kPatternBitErr},
        {"an unframed E1 at 5E-4", e1, "5E-4", 5e-4, 32 * kTimeslot, kPatternBitErr},
        {"an unframed E1 at 2E-4", e1, "2E-4", 2e-4, 32 * kTimeslot, kPatternBitErr},
        {"a DS1 at 1E-4", Both("@:LINE PDH;@:RATE:HI 1M5;@:RATE:LO 1M5;@:PDH:1M5:FRAM ESF;"), "1E-4", 1e-4, kDs1Framed,
         kPatternBitErr},
        {"an E3 at 5E-6", Both("@:LINE PDH;@:RATE:HI 34M;@:RATE:LO 34M;@:PDH:34M:FRAM G751;"), "5E-6", 5e-6, kE3Framed,
         kPatternBitErr},
        {"a DS3 at 5E-6", Both("@:LINE PDH;@:RATE:HI 45M;@:RATE:LO 45M;@:PDH:45M:FRAM C-BIT;"), "5E-6", 5e-6,
         kDs3Framed, kPatternBitErr},
        {"a bulk VC-12 at 1E-4", Both(kStm1 + "@:SDH:AU:TYPE AU4;@:SDH:VC:TYPE VC12;@:SDH:BULK TRUE;") + laser, "1E-4",
         1e-4, kC12, kByteBitErr},
        {"a bulk VC-4 at 1E-6", Both(kStm1 + "@:SDH:AU:TYPE AU4;@:SDH:VC:TYPE VC4;@:SDH:BULK TRUE;") + laser, "1E-6",
         1e-6, kC4, kByteBitErr},
    };
    StartLooped({"BIT:BLK:CNT", "BIT:BLK:RATE", "LSS:CUR"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Locked(c.settings + Both("@:PRBS:PATT PRBS15;"));
        const double blockRatio = c.r * kBlockBits;
        ASSERT_LE(blockRatio, 1.0);
        const SErrorKind blocks{PatternBits(c.bits).injection, "BIT:BLK", c.bits / kBlockBits, 0};
        RateReadsBack(blocks, c.rate, blockRatio, 2, c.counter);
    }
}

// Only the tributary the transmitter fills carries its container and the
// pattern: a receiver set to another tributary of the same structure finds
// it unequipped (LP-UNEQ, which hides the pattern's loss) and counts none of
// the errors injected, and set back it finds the pattern and its errors at
// the rate injected.
TEST_F(FeldanMeasuredPattern, OnlyTheTributaryTheTransmitterFillsCarriesThePattern)
{
    const std::string laser = ":TX:LASER TRUE;";
    const struct {
        const char* what;
        std::string settings;  // both ends on the first tributary
        const char* other;     // the receiver set to another one
        const char* back;
        const char* rate;
        double r;
        double bits;
        unsigned counter;
    } cases[] = {
        {"an E1 in a TU-12 of an AU-4",
         Both(kStm1 +
              "@:SDH:AU:TYPE AU4;@:SDH:VC:TYPE VC12;@:SDH:BULK FALSE;@:RATE:HI 2M;@:RATE:LO 2M;@:PDH:2M:FRAM PCM31C;") +
             laser,
         ":RX:SDH:TUG2:CHAN 2;", ":RX:SDH:TUG2:CHAN 1;", "1E-4", 1e-4, kE1Framed, kPatternBitErr},
        {"a bulk VC-12 in an AU-4", Both(kStm1 + "@:SDH:AU:TYPE AU4;@:SDH:VC:TYPE VC12;@:SDH:BULK TRUE;") + laser,
         ":RX:SDH:TU12:CHAN 3;", ":RX:SDH:TU12:CHAN 1;", "1E-4", 1e-4, kC12, kByteBitErr},
        {"a DS1 in a TU-11 of an AU-3",
         Both(kStm1 + "@:SDH:AU:TYPE AU3;@:SDH:VC:TYPE TU11_VC11;@:SDH:BULK FALSE;@:RATE:HI 1M5;@:RATE:LO 1M5;"
                      "@:PDH:1M5:FRAM ESF;") +
             laser,
         ":RX:SDH:TU11:CHAN 4;", ":RX:SDH:TU11:CHAN 1;", "1E-4", 1e-4, kDs1Framed, kPatternBitErr},
        {"a bulk VC-3 in a TU-3", Both(kStm1 + "@:SDH:AU:TYPE AU4;@:SDH:VC:TYPE VC3;@:SDH:BULK TRUE;") + laser,
         ":RX:SDH:TUG3:CHAN:LP 2;", ":RX:SDH:TUG3:CHAN:LP 1;", "5E-6", 5e-6, kC3, kByteBitErr},
    };
    StartLooped({"BIT:CNT", "BIT:RATE", "LSS:CUR", "SDH:LPUNEQ:CUR"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Locked(c.settings + Both("@:PRBS:PATT PRBS15;"));
        EXPECT_EQ(Result(*feldan, "SDH:LPUNEQ:CUR"), "FALSE");

        ASSERT_EQ(feldan->Remote(c.other), Replies{"OK"}) << feldan->Remote(":ERROR:LOG?;")[0];
        EXPECT_TRUE(Eventually([&] { return Result(*feldan, "SDH:LPUNEQ:CUR") == "TRUE"; }))
            << Result(*feldan, "SDH:LPUNEQ:CUR");
        ASSERT_EQ(feldan->Remote(PatternBits(c.bits).injection + ":TX:ERROR:FLOW RATE;:TX:ERROR:RATE " + c.rate +
                                 ";:TX:ERROR START;"),
                  Replies{"OK"});
        TimedTest(1, c.counter);
        EXPECT_EQ(Count(*feldan, "BIT:CNT"), 0u) << "no error of the tributary sent";
        ASSERT_EQ(feldan->Remote(":TX:ERROR STOP;"), Replies{"OK"});

        // Under LP-UNEQ the pattern's loss is hidden: wait for the path first.
        ASSERT_EQ(feldan->Remote(c.back), Replies{"OK"});
        EXPECT_TRUE(Eventually([&] { return Result(*feldan, "SDH:LPUNEQ:CUR") == "FALSE"; }))
            << Result(*feldan, "SDH:LPUNEQ:CUR");
        EXPECT_TRUE(Eventually([&] { return Result(*feldan, "LSS:CUR") == "FALSE"; })) << Result(*feldan, "LSS:CUR");
        RateReadsBack(PatternBits(c.bits), c.rate, c.r, 1, c.counter);
    }
}

}  // namespace
