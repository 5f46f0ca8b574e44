// The evaluation objects in the engine over the stand-in: blocks and
// thresholds from the rates, the objectives by bit rate, the out-of-service
// E1 test with block errors from the stand-in, G.821 beside it on the bit
// errors and without a verdict while no second is available, a detach
// during a test, and both instances built and torn down.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/tests/support/BertTestSupport.h"
#include "engine/blocks/ecarrier/tests/support/E1RxTestSupport.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/perf/G821Eval.h"
#include "engine/blocks/perf/G821RxParams.h"
#include "engine/blocks/perf/G821RxResults.h"
#include "engine/blocks/perf/G826Eval.h"
#include "engine/blocks/perf/G826RxParams.h"
#include "engine/blocks/perf/G826RxResults.h"
#include "engine/blocks/perf/G826Types.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/blocks/perf/PerfTypes.h"
#include "engine/blocks/perf/tests/support/PerfTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using perftest::Add;
using perftest::CPerfEngine;
using perftest::Poke;

TEST(PerfMeasure, BlocksAndThresholdsFromTheRates)
{
    EXPECT_EQ(PerfBlocksPerSecond(2048000.0f, 1000), 2048u);
    EXPECT_EQ(PerfBlocksPerSecond(0.0f, 1000), 0u);
    EXPECT_EQ(PerfBlocksPerSecond(-1.0f, 1000), 0u);
    EXPECT_EQ(PerfBlocksPerSecond(NAN, 1000), 0u);
    EXPECT_EQ(PerfBlocksPerSecond(INFINITY, 1000), 0u);
    EXPECT_EQ(PerfBlocksPerSecond(1.0e13f, 1000), 0u);
    // Severe from 30 % of the blocks, in whole blocks: 2M:CRC has 1000
    // CRC-4 sub-multiframes a second, 2M:FAS 4000 frame words; 34M:FAS's
    // 30 % is 671.1 words, 140M:FAS's 1426.8.
    struct SCase {
        uint32_t blocks;
        uint32_t severeFrom;
    } cases[] = {{2048, 615}, {1000, 300}, {4000, 1200}, {2237, 672}, {4756, 1427}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.blocks);
        EXPECT_EQ(PerfSevereBlocks(c.blocks, CG826Eval::kSesPercent), c.severeFrom);
        EXPECT_GE(c.severeFrom * 100, c.blocks * 30);
        EXPECT_LT((c.severeFrom - 1) * 100, c.blocks * 30);
    }
}

TEST(PerfMeasure, OutOfServiceEsrObjectiveByBitRate)
{
    struct SCase {
        float rate;
        float esr;
    } cases[] = {
        {2048000.0f, 0.04f}, {6312000.0f, 0.05f}, {8448000.0f, 0.075f}, {139264000.0f, 0.16f}, {599040000.0f, 1.0f}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.rate);
        const SPerfObjectives o = CG826EvalOos::ObjectivesAt(c.rate);
        EXPECT_EQ(o.esr, c.esr);
        EXPECT_EQ(o.sesr, 0.002f);
        EXPECT_EQ(o.bber, 0.0002f);
    }
}

// An E1 out-of-service pattern test with a signal, G.826 on the pattern.
void E1Oos(CPerfEngine& engine)
{
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.ReceiveE1WithSignal(false, false));
    ASSERT_TRUE(engine.Write([] { ppParamAnalType[0]->Write(ANAL_G826, 0); }));
    ASSERT_TRUE(ppParamRxG826OosPelkS3[0]->Read(0));
    ASSERT_TRUE(ppParamRxG821PelkS3[0]->Read(0));
}

TEST(PerfMeasure, SevereSecondsFromTheStandInEndInUnavailableTime)
{
    CPerfEngine engine;
    E1Oos(engine);
    engine.StartMeasurement();
    engine.Pass(20);
    ASSERT_EQ(engine.Control(Add(berttest::kRxBlkErr, 2, 1000, 120)), "ok");
    engine.Pass(140);
    engine.StopMeasurement();
    const uint32_t seconds = ppTrigger1[0]->getElapsedTime() / 10;
    EXPECT_EQ(ppResultG826NEs[0]->Read(0), 0u);
    EXPECT_EQ(ppResultG826NSes[0]->Read(0), 0u);
    EXPECT_EQ(ppResultG826NBbe[0]->Read(0), 0u);
    EXPECT_GE(ppResultG826NUas[0]->Read(0), 12u);
    EXPECT_EQ(ppResultG826NEfs[0]->Read(0) + ppResultG826NUas[0]->Read(0), seconds);
    ASSERT_TRUE(ppResultG826Pass[0]->IsValid(0));
    EXPECT_TRUE(ppResultG826Pass[0]->Read(0));
    EXPECT_FALSE(ppResultG826FEs[0]->IsValid(0));
    // G.821 beside it on the bit errors, which stayed at 0.
    EXPECT_EQ(ppResultG821Es[0]->Read(0), 0u);
    EXPECT_EQ(ppResultG821As[0]->Read(0), seconds);
    EXPECT_TRUE(ppResultG821Pass[0]->Read(0));
}

TEST(PerfMeasure, ABlockAtTheThresholdIsSevere)
{
    // 2048 blocks a second: 615 errored blocks severe, 614 not.
    for (uint32_t blocks : {614u, 615u}) {
        SCOPED_TRACE(blocks);
        CPerfEngine engine;
        E1Oos(engine);
        engine.StartMeasurement();
        engine.Pass(5);
        ASSERT_EQ(engine.Control(Add(berttest::kRxBlkErr, 2, blocks, 1)), "ok");
        engine.Pass(25);
        engine.StopMeasurement();
        EXPECT_EQ(ppResultG826NEs[0]->Read(0), 1u);
        EXPECT_EQ(ppResultG826NSes[0]->Read(0), blocks == 615u ? 1u : 0u);
        EXPECT_EQ(ppResultG826NBe[0]->Read(0), blocks);
        EXPECT_EQ(ppResultG826NBbe[0]->Read(0), blocks == 615u ? 0u : blocks);
    }
}

TEST(PerfMeasure, G821BitErrorsAtTwoMegabits)
{
    for (uint32_t errors : {2047u, 2048u}) {
        SCOPED_TRACE(errors);
        CPerfEngine engine;
        E1Oos(engine);
        engine.StartMeasurement();
        engine.Pass(5);
        ASSERT_EQ(engine.Control(Add(berttest::kRxBitErr, 4, errors, 1)), "ok");
        engine.Pass(25);
        engine.StopMeasurement();
        EXPECT_EQ(ppResultG821Es[0]->Read(0), 1u);
        EXPECT_EQ(ppResultG821Ses[0]->Read(0), errors == 2048u ? 1u : 0u);
    }
}

TEST(PerfMeasure, G821FailsWithoutAnAvailableSecond)
{
    // 300 bit errors a tick (3000 a second, severe at 2.048 Mbit/s) from the
    // start for the given seconds. Ten severe seconds in a row are
    // unavailable from their first; ten clean ones end it. Without an
    // available second EFS is 0, ESR and SESR are 0/0 and the path fails.
    struct SCase {
        uint32_t severe, seconds;
        uint32_t as, uas, ses;
        bool available, pass;
    } cases[] = {
        {9, 9, 9, 0, 9, true, false},     {10, 10, 0, 10, 0, false, false}, {14, 14, 0, 14, 0, false, false},
        {14, 23, 0, 23, 0, false, false}, {14, 24, 10, 14, 0, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.severe << " severe in " << c.seconds);
        CPerfEngine engine;
        E1Oos(engine);
        engine.StartMeasurement();
        ASSERT_EQ(engine.Control(Add(berttest::kRxBitErr, 4, 300, static_cast<int>(c.severe) * 10)), "ok");
        engine.Pass(static_cast<int>(c.seconds) * 10 + 5);
        engine.StopMeasurement();
        ASSERT_EQ(ppTrigger1[0]->getElapsedTime() / 10, c.seconds);
        EXPECT_EQ(ppResultG821As[0]->Read(0), c.as);
        EXPECT_EQ(ppResultG821Uas[0]->Read(0), c.uas);
        EXPECT_EQ(ppResultG821Ses[0]->Read(0), c.ses);
        EXPECT_EQ(ppResultG821Es[0]->Read(0), c.ses);
        ASSERT_TRUE(ppResultG821Pass[0]->IsValid(0));
        EXPECT_EQ(ppResultG821Pass[0]->Read(0), c.pass);
        ASSERT_TRUE(ppResultG821Efs[0]->IsValid(0));
        EXPECT_EQ(ppResultG821Efs[0]->Read(0), c.as - c.ses);
        for (CFloatResult* ratio : {ppResultG821Esr[0], ppResultG821Sesr[0]}) {
            ASSERT_TRUE(ratio->IsValid(0)) << ratio->getName();
            EXPECT_EQ(ratio->IsNaN(0), !c.available) << ratio->getName();
        }
    }
}

TEST(PerfMeasure, TheAllocationScalesTheLimitsTheObjectsJudgeBy)
{
    // One bit error and one errored block in each of the first errored
    // seconds of an E1 pattern test. G.821 ESR limit 0.08 x ALLOC / 100,
    // G.826 out of service at 2.048 Mbit/s 0.04 x ALLOC / 100 (BBER 0.0002 x
    // ALLOC / 100 of 2048 blocks a second); an ESR that does not exceed its
    // limit passes, SESR 0 always does.
    struct SCase {
        uint32_t alloc;
        uint32_t seconds, errored;
    } cases[] = {
        {100, 20, 1}, {100, 30, 1}, {50, 30, 1}, {50, 20, 1}, {100, 25, 2}, {100, 24, 2}, {100, 25, 1},
        {100, 24, 1}, {50, 25, 1},  {50, 50, 1}, {50, 49, 1}, {0, 30, 0},   {0, 30, 1},
    };
    for (const SCase& c : cases) {
        // In whole seconds and blocks: ES x 10000 <= ALLOC x 8 (or 4) x AS.
        const bool g821 = c.errored * 10000 <= c.alloc * 8 * c.seconds;
        const bool g826 = c.errored * 10000 <= c.alloc * 4 * c.seconds &&
                          uint64_t{c.errored} * 1000000 <= uint64_t{c.alloc} * 2 * c.seconds * 2048;
        SCOPED_TRACE(testing::Message() << "ALLOC " << c.alloc << ", " << c.errored << " in " << c.seconds);
        CPerfEngine engine;
        E1Oos(engine);
        ASSERT_TRUE(engine.Write([&] {
            ppParamRxG821Alloc[0]->Write(static_cast<float>(c.alloc), 0);
            ppParamRxG826Alloc[0]->Write(static_cast<float>(c.alloc), 0);
        }));
        engine.StartMeasurement();
        engine.Pass(5);
        for (uint32_t k = 0; k < c.errored; ++k) {
            ASSERT_EQ(engine.Control(Add(berttest::kRxBitErr, 4, 1, 1)), "ok");
            ASSERT_EQ(engine.Control(Add(berttest::kRxBlkErr, 2, 1, 1)), "ok");
            engine.Pass(10);
        }
        engine.Pass(10 * (c.seconds - c.errored) - 5);
        engine.StopMeasurement();
        ASSERT_EQ(ppTrigger1[0]->getElapsedTime() / 10, c.seconds);
        EXPECT_EQ(ppResultG821As[0]->Read(0), c.seconds);
        EXPECT_EQ(ppResultG821Es[0]->Read(0), c.errored);
        EXPECT_EQ(ppResultG826NEs[0]->Read(0), c.errored);
        ASSERT_TRUE(ppResultG821Pass[0]->IsValid(0));
        ASSERT_TRUE(ppResultG826Pass[0]->IsValid(0));
        EXPECT_EQ(ppResultG821Pass[0]->Read(0), g821);
        EXPECT_EQ(ppResultG826Pass[0]->Read(0), g826);
    }
}

TEST(PerfMeasure, TheCrcFarEndIgnoresNearDefectsAndTakesRdiAsSevere)
{
    // One tick of an E1 status alarm in the fourth second of a 2M:CRC test.
    struct SCase {
        const char* name;
        uint8_t status;
        uint32_t nearSes, farSes;
        bool farIgnoresOne;
    } cases[] = {
        {"LOF: severe near, ignored far", e1rxtest::kLof, 1, 0, true},
        {"RDI: severe far only", e1rxtest::kRdi, 0, 1, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(engine.ReceiveE1WithSignal(true, true));
        ASSERT_TRUE(engine.Write([] {
            ppParamAnalType[0]->Write(ANAL_G826, 0);
            ppParamRxG826Type[0]->Write(G826_2M_CRC, 0);
        })) << engine.Generic().Refusal();
        ASSERT_TRUE(ppParamRxG8262MCrc[0]->Read(0));
        engine.StartMeasurement();
        engine.Pass(33);
        ASSERT_EQ(engine.Control(Poke(e1rxtest::kStatus, c.status)), "ok");
        engine.Pass(1);
        ASSERT_EQ(engine.Control(Poke(e1rxtest::kStatus, 0)), "ok");
        engine.Pass(30);
        engine.StopMeasurement();
        const uint32_t seconds = ppTrigger1[0]->getElapsedTime() / 10;
        ASSERT_GE(seconds, 6u);
        EXPECT_EQ(ppResultG826NSes[0]->Read(0), c.nearSes);
        EXPECT_EQ(ppResultG826NEs[0]->Read(0), c.nearSes);
        EXPECT_EQ(ppResultG826NEfs[0]->Read(0), seconds - c.nearSes);
        EXPECT_EQ(ppResultG826FSes[0]->Read(0), c.farSes);
        EXPECT_EQ(ppResultG826FEs[0]->Read(0), c.farSes);
        EXPECT_EQ(ppResultG826FUas[0]->Read(0), 0u);
        EXPECT_EQ(ppResultG826FEfs[0]->Read(0), seconds - c.farSes - (c.farIgnoresOne ? 1u : 0u));
        // One severe second in six fails either end, and so the path.
        ASSERT_TRUE(ppResultG826Pass[0]->IsValid(0));
        EXPECT_FALSE(ppResultG826Pass[0]->Read(0));
    }
}

TEST(PerfMeasure, DetachedDuringATestAndStartedAgain)
{
    // An in-service pattern on an SDH section channel: switching the channel
    // off ends the pattern test during the running test.
    CPerfEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.Receive({blocktest::values::STM1, blocktest::values::AU4, VC_VC4, false}));
    ASSERT_TRUE(engine.Write([] {
        ppParamRxPrbsOos[0]->Write(false, 0);
        ppParamRxPrbsOver[0]->Write(OVER_RS_DCC, 0);
    })) << engine.Generic().Refusal();
    ASSERT_TRUE(ppParamRxG821[0]->Read(0));
    engine.StartMeasurement();
    engine.Pass(25);
    ASSERT_TRUE(ppResultG821As[0]->IsValid(0));
    ASSERT_TRUE(engine.Write([] { ppParamRxPrbsOver[0]->Write(OVER_OFF, 0); })) << engine.Generic().Refusal();
    EXPECT_FALSE(ppParamRxG821[0]->Read(0));
    EXPECT_FALSE(ppResultG821As[0]->IsValid(0));
    engine.Pass(20);
    EXPECT_FALSE(ppResultG821As[0]->IsValid(0));
    engine.StopMeasurement();
    ASSERT_TRUE(engine.Write([] { ppParamRxPrbsOver[0]->Write(OVER_RS_DCC, 0); }));
    engine.StartMeasurement();
    engine.Pass(30);
    engine.StopMeasurement();
    // In the pass once a tick: as many available seconds as the test had.
    EXPECT_EQ(ppResultG821As[0]->Read(0), ppTrigger1[0]->getElapsedTime() / 10);
    EXPECT_GE(ppResultG821As[0]->Read(0), 2u);
}

TEST(PerfMeasure, BothInstancesAreBuiltAndTornDown)
{
    // Twice, so that a teardown that left anything behind shows on the
    // second build.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        CPerfEngine engine(2);
        ASSERT_TRUE(engine.IsReady());
        for (int i = 0; i < 2; ++i) {
            EXPECT_NE(ppParamAnalType[i], nullptr);
            EXPECT_NE(ppResultG821Pass[i], nullptr);
            EXPECT_NE(ppResultG826FEfs[i], nullptr);
            EXPECT_NE(ppParamRxG826Alloc[i], nullptr);
        }
        EXPECT_NE(ppResultG826NEs[0], ppResultG826NEs[1]);
        EXPECT_NE(ppParamRxG821Alloc[0], ppParamRxG821Alloc[1]);
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ppParamAnalType[i], nullptr);
        EXPECT_EQ(ppResultG821Pass[i], nullptr);
        EXPECT_EQ(ppResultG826FEfs[i], nullptr);
        EXPECT_EQ(ppParamRxG826Alloc[i], nullptr);
        EXPECT_EQ(ppParamRxG821Alloc[i], nullptr);
    }
}

}  // namespace
