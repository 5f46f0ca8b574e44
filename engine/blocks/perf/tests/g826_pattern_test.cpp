// G.826 out of service on the pattern of an unframed E1 test (2,048,000
// bit/s, blocks of 1000 bits: 2048 a second), fed by the analyser's bit and
// block counters: errors at 1E-4, then twelve seconds at 1E-3, then clean.
// Every second the evaluation's counts, ratios and pass equal those of the
// reference classifier over the seconds so far, and the pattern test's
// block count holds every errored block.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/tests/support/BertTestSupport.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/perf/G826RxParams.h"
#include "engine/blocks/perf/G826RxResults.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/blocks/perf/PerfTypes.h"
#include "engine/blocks/perf/tests/support/PerfTestSupport.h"
#include "engine/blocks/perf/tests/support/SideReference.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"

namespace {

using perftest::Add;
using perftest::CPerfEngine;
using namespace sidetest;

constexpr double kBitRate = 2048000;
constexpr double kBlockBits = 1000;

// The bit errors of second k at a rate spread evenly over the seconds.
uint32_t BitErrors(double rate, int k)
{
    const double perSecond = rate * kBitRate;
    return static_cast<uint32_t>(std::floor((k + 1) * perSecond) - std::floor(k * perSecond));
}

// Errors a block or more apart err one block each; closer ones every block.
uint32_t ErroredBlocks(double rate, uint32_t bitErrors)
{
    const double blocks = kBitRate / kBlockBits;
    return rate * kBlockBits <= 1.0 ? bitErrors : static_cast<uint32_t>(std::min<double>(bitErrors, blocks));
}

TEST(G826Pattern, RatesOfPatternErrorsSecondBySecondAgainstTheReference)
{
    CPerfEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.ReceiveE1WithSignal(false, false));
    ASSERT_TRUE(engine.Write([] { ppParamAnalType[0]->Write(ANAL_G826, 0); })) << engine.Generic().Refusal();
    ASSERT_TRUE(ppParamRxG826OosPelkS3[0]->Read(0));

    // The rates, second by second.
    std::vector<double> rates(6, 1e-4);
    rates.insert(rates.end(), 12, 1e-3);
    rates.insert(rates.end(), 14, 0.0);

    const float blocks = static_cast<float>(kBitRate / kBlockBits);
    const float threshold = blocks * 0.3f;
    SPerfLimits limits;  // at 2,048,000 bit/s, ALLOC 100
    limits.sesr = static_cast<float>(100.0 * static_cast<double>(0.002f) / 100.0);
    limits.esr = static_cast<float>(100.0 * static_cast<double>(0.04f) / 100.0);
    limits.bber = static_cast<float>(100.0 * static_cast<double>(0.0002f) / 100.0);

    engine.StartMeasurement();
    engine.Pass(5);
    std::vector<Second> seconds;
    uint64_t erroredBlocks = 0;
    for (size_t k = 0; k < rates.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "second " << k + 1 << " at " << rates[k]);
        const uint32_t bits = BitErrors(rates[k], static_cast<int>(k));
        const uint32_t errored = ErroredBlocks(rates[k], bits);
        if (bits != 0) {
            ASSERT_EQ(engine.Control(Add(berttest::kRxBitErr, 4, bits, 1)), "ok");
            ASSERT_EQ(engine.Control(Add(berttest::kRxBlkErr, 2, errored, 1)), "ok");
        }
        engine.Pass(10);
        seconds.push_back(WithErrors(errored));
        erroredBlocks += errored;

        const SExpected e = Classify(seconds, seconds.size(), blocks, threshold, limits);
        EXPECT_EQ(ppResultG826NEs[0]->Read(0), e.es);
        EXPECT_EQ(ppResultG826NSes[0]->Read(0), e.ses);
        EXPECT_EQ(ppResultG826NBe[0]->Read(0), e.be);
        EXPECT_EQ(ppResultG826NBbe[0]->Read(0), e.bbe);
        EXPECT_EQ(ppResultG826NUas[0]->Read(0), e.uas);
        ASSERT_TRUE(e.ratiosValid) << "the seconds of 1E-4 stay available";
        EXPECT_EQ(ppResultG826NEfs[0]->Read(0), e.efs);
        ExpectRatio(*ppResultG826NEsr[0], e.esr);
        ExpectRatio(*ppResultG826NSesr[0], e.sesr);
        ExpectRatio(*ppResultG826NBber[0], e.bber);
        ASSERT_TRUE(ppResultG826Pass[0]->IsValid(0));
        EXPECT_EQ(ppResultG826Pass[0]->Read(0), e.pass);
        EXPECT_EQ(ppResultBitBlkErr[0]->Read(0), erroredBlocks);
    }
    engine.StopMeasurement();

    // Ten of the twelve severe seconds went to unavailable time at the
    // tenth, the last two followed; the ten clean seconds after them came
    // back, and the errored seconds at 1E-4 stay errored, none severe.
    EXPECT_EQ(ppResultG826NUas[0]->Read(0), 12u);
    EXPECT_EQ(ppResultG826NEs[0]->Read(0), 6u);
    EXPECT_EQ(ppResultG826NSes[0]->Read(0), 0u);
    EXPECT_FALSE(ppResultG826Pass[0]->Read(0));
}

// A bulk VC-4's pattern reaches the byte analyser, whose errored blocks
// have a counter of their own beside its bit errors.
TEST(G826Pattern, OnTheByteAnalyserTheBlocksAreItsBlockCount)
{
    CPerfEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.Receive({blocktest::values::STM1, blocktest::values::AU4, VC_VC4, true}));
    ASSERT_TRUE(engine.Write([] { ppParamAnalType[0]->Write(ANAL_G826, 0); })) << engine.Generic().Refusal();
    ASSERT_TRUE(ppParamRxG826OosPelkV4[0]->Read(0));
    engine.StartMeasurement();
    engine.Pass(5);
    ASSERT_EQ(engine.Control(Add(berttest::kRxByteBitErr, 4, 5000, 1)), "ok");
    ASSERT_EQ(engine.Control(Add(berttest::kRxByteBlkErr, 2, 300, 1)), "ok");
    engine.Pass(20);
    engine.StopMeasurement();
    EXPECT_EQ(ppResultG826NBe[0]->Read(0), 300u);
    EXPECT_EQ(ppResultG826NBbe[0]->Read(0), 300u);
    EXPECT_EQ(ppResultG826NEs[0]->Read(0), 1u);
    EXPECT_EQ(ppResultG826NSes[0]->Read(0), 0u);
    EXPECT_EQ(ppResultBitBlkErr[0]->Read(0), 300u);
}

}  // namespace
