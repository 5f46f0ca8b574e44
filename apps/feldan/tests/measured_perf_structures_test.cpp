// feldan's G.821 and G.826 out of service over the loop cable on each
// structure the pattern runs in: PRBS15 both ways, pattern bit errors
// injected at 1E-5 of the pattern's bits, a timed test of two seconds on
// the stand-in's clock stepped by hand. One feldan is set up again for each
// structure of a table. The errors of every second are the rate times the
// pattern's payload bits, at least one, so every second is errored for
// both standards and none severe (G.821: a ratio of 1E-3 or more; G.826: 30
// % of its 1000-bit blocks errored); the errors lie 1000 bits and more
// apart, so each errs a block of its own, and G.826's block errors are the
// pattern test's errored blocks. The verdicts are those of the standards'
// end-to-end objectives, all allocated.
#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/LoopPayloads.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using feldantest::Both;
using feldantest::Count;
using feldantest::Eventually;
using feldantest::Result;
using PerfReplies = std::vector<std::string>;

constexpr unsigned kStructureSeconds = 2;
constexpr double kStructureRate = 1e-5;
constexpr double kStructureBlockBits = 1000;

// One structure: the settings of both ends (and the transmitter's own), the
// pattern's payload bits a second and the bit error counter of the analyser
// that takes it, which the stepped clock waits on.
struct SPerfStructure {
    const char* what;
    std::string settings;
    double bits;
    unsigned counter;
};

// G.821 Table 1: ESR 0.08 and SESR 0.002.
bool G821Meets(double esr, double sesr)
{
    return esr <= 0.08 && sesr <= 0.002;
}

// G.826 Table 1, by the path's bit rate: ESR 0.04 up to 5 Mbit/s, 0.05 up
// to 15, 0.075 up to 55, 0.16 up to 160 and none above; SESR 0.002; BBER
// 2E-4, and 1E-4 above 160 Mbit/s.
bool G826Meets(double bitRate, double esr, double sesr, double bber)
{
    const double mbits = bitRate / 1e6;
    const bool esMet = mbits > 160 || esr <= (mbits <= 5 ? 0.04 : mbits <= 15 ? 0.05 : mbits <= 55 ? 0.075 : 0.16);
    return esMet && sesr <= 0.002 && bber <= (mbits > 160 ? 1e-4 : 2e-4);
}

class FeldanPerfStructures : public feldantest::FeldanSession {
protected:
    void StartLooped()
    {
        feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
        Start();
        ASSERT_EQ(feldan->Control("loop"), "ok on\n");
        std::string add;
        for (const char* key :
             {"BIT:CNT", "BIT:BLK:CNT", "LSS:CUR", "G821:ES", "G821:SES", "G821:AS", "G821:UAS", "G821:PASS",
              "G826:NR:ES", "G826:NR:SES", "G826:NR:BE", "G826:NR:BBE", "G826:NR:UAS", "G826:PASS"})
            add += std::string(":RX:RESULT:ADD \"") + key + "\";";
        ASSERT_EQ(feldan->Remote(add), PerfReplies{"OK"});
    }

    // The structure set, its pattern found, G.826 out of service chosen and
    // the errors injected through a timed test; the counts and verdicts.
    void CountsEverySecond(const SPerfStructure& s)
    {
        ASSERT_EQ(feldan->Remote(s.settings + Both("@:PRBS:PATT PRBS15;")), PerfReplies{"OK"})
            << feldan->Remote(":ERROR:LOG?;")[0];
        ASSERT_TRUE(Eventually([&] { return Result(*feldan, "LSS:CUR") == "FALSE"; })) << Result(*feldan, "LSS:CUR");
        ASSERT_EQ(feldan->Remote(":RX:PERF:TYPE G826;:RX:PERF:G826:TYPE OOS;"), PerfReplies{"OK"});
        ASSERT_EQ(feldan->Remote(":RX:PERF:TYPE?;:RX:PERF:G826:TYPE?;"), (PerfReplies{"G826;", "OOS;", "OK"}));
        ASSERT_EQ(feldan->Remote(":TX:ERROR:MODE PATT;:TX:ERROR:PATT:TYPE BIT;:TX:ERROR:FLOW RATE;"
                                 ":TX:ERROR:RATE 1E-5;:TX:ERROR START;"),
                  PerfReplies{"OK"});

        ASSERT_TRUE(Freeze());
        ASSERT_EQ(feldan->Remote(":TRIG TIMED," + std::to_string(kStructureSeconds) + ",SEC;"), PerfReplies{"OK"});
        ASSERT_TRUE(StartStepped());
        bool ended = false;
        for (unsigned i = 0; i < 10 * kStructureSeconds + 20 && !ended; ++i) {
            ASSERT_TRUE(StepPassed(s.counter)) << "tick " << i;
            ended = feldan->Remote(":STATUS?;") == PerfReplies{"0;", "OK"};
        }
        ASSERT_TRUE(ended);
        ASSERT_EQ(feldan->Control("run"), "ok\n");
        ASSERT_EQ(feldan->Remote(":TX:ERROR STOP;"), PerfReplies{"OK"});

        // Within the one error the generator's fraction carries over either end.
        const double perSecond = kStructureRate * s.bits;
        ASSERT_GE(perSecond, 1.0) << "every second errored";
        ASSERT_LE(kStructureRate * kStructureBlockBits, 1.0) << "a block for each error";
        const double errors = perSecond * kStructureSeconds;
        EXPECT_NEAR(static_cast<double>(Count(*feldan, "BIT:CNT")), errors, 1.0);
        const unsigned long blocks = Count(*feldan, "BIT:BLK:CNT");
        EXPECT_NEAR(static_cast<double>(blocks), errors, 1.0);

        EXPECT_EQ(Result(*feldan, "G821:ES"), std::to_string(kStructureSeconds));
        EXPECT_EQ(Result(*feldan, "G821:SES"), "0");
        EXPECT_EQ(Result(*feldan, "G821:AS"), std::to_string(kStructureSeconds));
        EXPECT_EQ(Result(*feldan, "G821:UAS"), "0");
        EXPECT_EQ(Result(*feldan, "G826:NR:ES"), std::to_string(kStructureSeconds));
        EXPECT_EQ(Result(*feldan, "G826:NR:SES"), "0");
        EXPECT_EQ(Result(*feldan, "G826:NR:UAS"), "0");
        EXPECT_EQ(Result(*feldan, "G826:NR:BE"), std::to_string(blocks));
        EXPECT_EQ(Result(*feldan, "G826:NR:BBE"), std::to_string(blocks));

        // Every second errored, none severe, over the blocks of the pattern's bits.
        const double esr = 1.0, sesr = 0.0;
        const double bber = static_cast<double>(blocks) / (kStructureSeconds * s.bits / kStructureBlockBits);
        EXPECT_EQ(Result(*feldan, "G821:PASS"), G821Meets(esr, sesr) ? "TRUE" : "FALSE");
        EXPECT_EQ(Result(*feldan, "G826:PASS"), G826Meets(s.bits, esr, sesr, bber) ? "TRUE" : "FALSE");
    }

    void CountsEverySecond(const std::vector<SPerfStructure>& structures)
    {
        ASSERT_NO_FATAL_FAILURE(StartLooped());
        for (const SPerfStructure& s : structures) {
            SCOPED_TRACE(s.what);
            CountsEverySecond(s);
            if (HasFatalFailure())
                return;
        }
    }
};

TEST_F(FeldanPerfStructures, ThePdhLevelsCountTheirPatternErrors)
{
    using namespace feldantest;
    const std::string pdh = "@:LINE PDH;";
    CountsEverySecond({
        {"an E1", Both(pdh + "@:RATE:HI 2M;@:RATE:LO 2M;@:PDH:2M:FRAM PCM31C;"), kE1Framed, kPatternBitErr},
        {"an E3", Both(pdh + "@:RATE:HI 34M;@:RATE:LO 34M;@:PDH:34M:FRAM G751;"), kE3Framed, kPatternBitErr},
        {"an E1 in an E3", Both(pdh + "@:RATE:HI 34M;@:RATE:LO 2M;@:PDH:2M:FRAM PCM31C;"), kE1Framed, kPatternBitErr},
        {"an E2 in an E3", Both(pdh + "@:RATE:HI 34M;@:RATE:LO 8M;@:PDH:8M:FRAM G751;"), kE2Framed, kPatternBitErr},
        {"a DS1", Both(pdh + "@:RATE:HI 1M5;@:RATE:LO 1M5;@:PDH:1M5:FRAM ESF;"), kDs1Framed, kPatternBitErr},
        {"a DS3", Both(pdh + "@:RATE:HI 45M;@:RATE:LO 45M;@:PDH:45M:FRAM C-BIT;"), kDs3Framed, kPatternBitErr},
    });
}

TEST_F(FeldanPerfStructures, TheContainersOfAnStm1CountTheirPatternErrors)
{
    using namespace feldantest;
    const std::string laser = ":TX:LASER TRUE;";
    const std::string au4 = kStm1 + "@:SDH:AU:TYPE AU4;";
    CountsEverySecond({
        {"a VC-4 carrying 140 Mbit/s",
         Both(au4 + "@:SDH:VC:TYPE VC4;@:SDH:BULK FALSE;@:RATE:HI 140M;@:RATE:LO 140M;") + laser, kE4Framed,
         kByteBitErr},
        {"a bulk VC-4", Both(au4 + "@:SDH:VC:TYPE VC4;@:SDH:BULK TRUE;") + laser, kC4, kByteBitErr},
        {"a VC-3 carrying 34 Mbit/s",
         Both(au4 + "@:SDH:VC:TYPE VC3;@:SDH:BULK FALSE;@:RATE:HI 34M;@:RATE:LO 34M;@:PDH:34M:FRAM G751;") + laser,
         kE3Framed, kPatternBitErr},
        {"a bulk VC-3", Both(au4 + "@:SDH:VC:TYPE VC3;@:SDH:BULK TRUE;") + laser, kC3, kByteBitErr},
        {"a VC-12 carrying an E1",
         Both(au4 + "@:SDH:VC:TYPE VC12;@:SDH:BULK FALSE;@:RATE:HI 2M;@:RATE:LO 2M;@:PDH:2M:FRAM PCM31C;") + laser,
         kE1Framed, kPatternBitErr},
        {"a bulk VC-12", Both(au4 + "@:SDH:VC:TYPE VC12;@:SDH:BULK TRUE;") + laser, kC12, kByteBitErr},
    });
}

TEST_F(FeldanPerfStructures, TheContainersOfAnStm4AndAnStm16CountTheirPatternErrors)
{
    using namespace feldantest;
    const std::string laser = ":TX:LASER TRUE;";
    CountsEverySecond({
        {"a VC-4-4c on STM-4",
         Both("@:LINE SDH;@:SDH:RATE STM4;@:PORT:TYPE OPT;@:SDH:AU:TYPE AU4;@:SDH:VC:TYPE VC4_4C;@:SDH:BULK TRUE;") +
             laser,
         kC4x4, kByteBitErr},
        {"a bulk VC-4 on STM-16",
         Both("@:LINE SDH;@:SDH:RATE STM16;@:PORT:TYPE OPT;@:SDH:AU:TYPE AU4;@:SDH:VC:TYPE VC4;@:SDH:BULK TRUE;") +
             laser,
         kC4, kByteBitErr},
    });
}

}  // namespace
