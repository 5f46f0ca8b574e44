// feldan's G.829 on the multiplex section of a looped STM-1, with the
// stand-in's clock stepped by hand and its script giving the B2 counter
// each second's errored blocks: a second is severe from 15 % of the
// section's 192000 blocks a second (G.829: 28800, in whole blocks), so a
// second of exactly that many is severe and its blocks stay out of BBE.
#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using feldantest::Count;
using feldantest::Eventually;
using feldantest::kOk;
using feldantest::Result;
using Replies = std::vector<std::string>;

constexpr unsigned kB2Stm1 = 0x4409;  // instance 0's STM-1 B2 errored blocks, 16 bits
constexpr uint64_t kBlocks = 192000;  // B2 blocks of an STM-1 a second (24 x 8000 frames)
constexpr uint64_t kPercent = 15;     // G.829's SES share of the multiplex section

class FeldanG829Loop : public feldantest::FeldanSession {};

TEST_F(FeldanG829Loop, ASecondOfExactlyTheSevereShareOfB2BlocksIsSevere)
{
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    ASSERT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;:TX:LASER TRUE;:TX:SDH:AU:TYPE AU4;"
                             ":TX:SDH:VC:TYPE VC4;:RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"
                             ":RX:SDH:AU:TYPE AU4;:RX:SDH:VC:TYPE VC4;"),
              kOk);
    ASSERT_EQ(feldan->Remote(":RX:PERF:TYPE G829;:RX:PERF:G829:TYPE B2;"), kOk);
    for (const char* key : {"G829:NR:ES", "G829:NR:SES", "G829:NR:BBE", "G829:NR:UAS", "G829:NR:EFS", "G829:NR:BBER",
                            "G829:NR:SESR", "LOS:CUR", "SDH:LOF:CUR", "SDH:MSAIS:CUR"})
        ASSERT_EQ(feldan->Remote(std::string(":RX:RESULT:ADD \"") + key + "\";"), kOk) << key;

    // The clock by hand, ten steps a second; the section is up before the start.
    ASSERT_TRUE(Freeze());
    ASSERT_TRUE(StepUntil(
        [&] {
            return Result(*feldan, "LOS:CUR") == "FALSE" && Result(*feldan, "SDH:LOF:CUR") == "FALSE" &&
                   Result(*feldan, "SDH:MSAIS:CUR") == "FALSE";
        },
        kB2Stm1));
    ASSERT_TRUE(StartStepped());
    const auto closed = [&] {
        return Count(*feldan, "G829:NR:EFS") + Count(*feldan, "G829:NR:ES") + Count(*feldan, "G829:NR:UAS");
    };
    ASSERT_TRUE(StepUntil([&] { return closed() == 1; }, kB2Stm1));
    ASSERT_EQ(Result(*feldan, "G829:NR:ES"), "0") << "a clean first second";

    // Each second's errored blocks, given on its first tick.
    const uint64_t severeFrom = (kBlocks * kPercent + 99) / 100;
    ASSERT_EQ(severeFrom * 100, kBlocks * kPercent) << "15 % of 192000 is whole";
    const uint64_t seconds[] = {severeFrom, severeFrom + 1, 0, 5, 0};
    uint64_t as = 1, es = 0, ses = 0, bbe = 0;
    for (uint64_t errored : seconds) {
        SCOPED_TRACE(errored);
        if (errored != 0) {
            ASSERT_EQ(feldan->Control("script add " + std::to_string(kB2Stm1) + " 2 " + std::to_string(errored) + " 1"),
                      "ok\n");
        }
        for (int tick = 0; tick < 10; ++tick)
            ASSERT_TRUE(StepPassed(kB2Stm1)) << "tick " << tick;
        ++as;
        ASSERT_TRUE(Eventually([&] { return closed() == as; })) << closed();
        const bool severe = errored * 100 >= kBlocks * kPercent;
        es += errored != 0 ? 1 : 0;
        ses += severe ? 1 : 0;
        bbe += severe ? 0 : errored;
        EXPECT_EQ(Count(*feldan, "G829:NR:ES"), es);
        EXPECT_EQ(Count(*feldan, "G829:NR:SES"), ses);
        EXPECT_EQ(Count(*feldan, "G829:NR:BBE"), bbe);
        EXPECT_EQ(Result(*feldan, "G829:NR:UAS"), "0");
    }
    // Six available seconds, two of them severe: BBER = 5 / (4 x 192000).
    EXPECT_EQ(ses, 2u);
    EXPECT_EQ(bbe, 5u);
    const double bber = static_cast<double>(bbe) / (static_cast<double>(as - ses) * kBlocks);
    const std::string bberText = Result(*feldan, "G829:NR:BBER");
    const double shown = feldantest::ShownRatio(bberText);
    EXPECT_NEAR(shown, bber, feldantest::ShownRatioStep(shown) + 1e-12) << bberText;
    const double sesr = static_cast<double>(ses) / static_cast<double>(as);
    const std::string sesrText = Result(*feldan, "G829:NR:SESR");
    const double shownSesr = feldantest::ShownRatio(sesrText);
    EXPECT_NEAR(shownSesr, sesr, feldantest::ShownRatioStep(shownSesr) + 1e-12) << sesrText;
    ASSERT_EQ(feldan->Control("run"), "ok\n");
    Stop();
    EXPECT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));
}

}  // namespace
