// G.826 out of service on the pattern of an unframed E1 test (2,048,000
// bit/s, blocks of 1000 bits: 2048 a second), fed by the analyser's bit and
// block counters: errors at 1E-4, then twelve seconds at 1E-3, then clean.
// Every second the evaluation's counts, ratios and pass equal those of the
// reference classifier over the seconds so far, and the pattern test's
// block count holds every errored block. And on every structure, G.821 and
// G.826 count the errors of the analyser the pattern test counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/tests/support/BertTestSupport.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/perf/G821RxResults.h"
#include "engine/blocks/perf/G826RxParams.h"
#include "engine/blocks/perf/G826RxResults.h"
#include "engine/blocks/perf/G826Types.h"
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
    const uint64_t threshold = SevereFromShare(static_cast<uint64_t>(kBitRate / kBlockBits), 30);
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

// The module has two pattern analysers: the main one (PDH up to 34 and 45
// Mbit/s, on a line or mapped) and the byte-wide one (bulk containers and
// 140 Mbit/s, on a line or in a VC-4). Each gets errors of its own, the main
// one in two seconds of a test, the byte-wide one in the first of them: the
// pattern test's counts show the one that holds the pattern, and G.821 and
// G.826 out of service count its seconds and its blocks.
struct SAnalyserErrors {
    uint16_t bits;
    uint16_t blocks;
    uint32_t bitErrors;
    uint32_t erroredBlocks;
};
const SAnalyserErrors kMainErrors{berttest::kRxBitErr, berttest::kRxBlkErr, 70, 60};
const SAnalyserErrors kByteErrors{berttest::kRxByteBitErr, berttest::kRxByteBlkErr, 9, 8};

// An optical SDH line with a container; hi: the PDH rate it carries (with
// the same low rate) where not the container's own.
std::function<bool(CPerfEngine&)> SdhCarrying(int32_t rate, int32_t au, int32_t vc, bool bulk, int32_t hi = -1)
{
    return [=](CPerfEngine& engine) {
        if (!engine.Receive({rate, au, vc, bulk}))
            return false;
        return hi < 0 || engine.Write([=] {
            ppParamRxPdhHiRate[0]->Write(hi, 0);
            ppParamRxPdhLoRate[0]->Write(
                hi == blocktest::values::HI_34M ? blocktest::values::LO_34M : blocktest::values::LO_45M, 0);
        });
    };
}

TEST(G826Pattern, OutOfServiceCountsTheAnalyserThePatternTestCounts)
{
    namespace v = blocktest::values;
    const struct {
        const char* what;
        std::function<bool(CPerfEngine&)> receive;
        const SAnalyserErrors* pattern;  // the analyser the pattern arrives at
    } cases[] = {
        {"an E1 line", [](CPerfEngine& e) { return e.ReceiveE1WithSignal(false, false); }, &kMainErrors},
        {"a bulk VC-4", SdhCarrying(v::STM1, v::AU4, v::VC4, true), &kByteErrors},
        {"a VC-4 carrying 140 Mbit/s", SdhCarrying(v::STM1, v::AU4, v::VC4, false), &kByteErrors},
        {"a VC-3 carrying 34 Mbit/s", SdhCarrying(v::STM1, v::AU4, v::VC3, false, v::HI_34M), &kMainErrors},
        {"a VC-3 carrying a DS3", SdhCarrying(v::STM1, v::AU3, v::VC3, false, v::HI_45M), &kMainErrors},
        {"a bulk VC-3", SdhCarrying(v::STM1, v::AU4, v::VC3, true), &kByteErrors},
        {"a VC-12 carrying an E1", SdhCarrying(v::STM1, v::AU4, v::VC12, false), &kMainErrors},
        {"a bulk VC-12", SdhCarrying(v::STM1, v::AU4, v::VC12, true), &kByteErrors},
        {"a VC-4-4c on STM-4", SdhCarrying(v::STM4, v::AU4, v::VC4_4C, true), &kByteErrors},
        {"a VC-4 carrying 140 Mbit/s on STM-16", SdhCarrying(v::STM16, v::AU4, v::VC4, false), &kByteErrors},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(c.receive(engine)) << engine.Generic().Refusal();
        ASSERT_TRUE(engine.Write([] {
            ppParamAnalType[0]->Write(ANAL_G826, 0);
            ppParamRxG826Type[0]->Write(G826_OOS, 0);
        })) << engine.Generic().Refusal();
        ASSERT_TRUE(ppParamRxG826Oos[0]->Read(0));

        const auto errors = [&](const SAnalyserErrors& a) {
            ASSERT_EQ(engine.Control(Add(a.bits, 4, a.bitErrors, 1)), "ok");
            ASSERT_EQ(engine.Control(Add(a.blocks, 2, a.erroredBlocks, 1)), "ok");
        };
        engine.StartMeasurement();
        engine.Pass(15);
        ASSERT_NO_FATAL_FAILURE(errors(kMainErrors));
        ASSERT_NO_FATAL_FAILURE(errors(kByteErrors));
        engine.Pass(10);
        ASSERT_NO_FATAL_FAILURE(errors(kMainErrors));
        engine.Pass(15);
        engine.StopMeasurement();
        const uint32_t seconds = c.pattern == &kMainErrors ? 2 : 1;

        EXPECT_EQ(ppResultBitErr[0]->Read(0), seconds * c.pattern->bitErrors);
        EXPECT_EQ(ppResultBitBlkErr[0]->Read(0), seconds * c.pattern->erroredBlocks);
        EXPECT_EQ(ppResultG821Es[0]->Read(0), seconds);
        EXPECT_EQ(ppResultG821Ses[0]->Read(0), 0u);
        EXPECT_EQ(ppResultG826NEs[0]->Read(0), seconds);
        EXPECT_EQ(ppResultG826NSes[0]->Read(0), 0u);
        EXPECT_EQ(ppResultG826NBe[0]->Read(0), seconds * c.pattern->erroredBlocks);
    }
}

}  // namespace
