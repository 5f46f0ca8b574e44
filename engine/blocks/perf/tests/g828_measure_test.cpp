// The G.828 evaluation objects in the engine over the stand-in: blocks and
// severe thresholds of each path layer and of the pattern, the
// out-of-service objectives by bit rate, the far ends with their exclusion
// alarms, a VC-11 that attaches nothing, the allocation, and both instances.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/tests/support/BertTestSupport.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/perf/G828Eval.h"
#include "engine/blocks/perf/G828RxParams.h"
#include "engine/blocks/perf/G828RxResults.h"
#include "engine/blocks/perf/G828Types.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/blocks/perf/PerfTypes.h"
#include "engine/blocks/perf/tests/support/PerfTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using namespace blocktest::values;
using perftest::Add;
using perftest::CPerfEngine;
using perftest::OneErroredSecond;

using berttest::kRx;
constexpr uint16_t kB3Blk = kRx + 0x658;       // VC-4 B3 block errors, 16 bits
constexpr uint16_t kHpReiBlk = kRx + 0x65A;    // VC-4 HP-REI block errors
constexpr uint16_t kVc3BipBlk = kRx + 0x860;   // VC-3 BIP block errors (AU-3 or TU-3)
constexpr uint16_t kVc3ReiBlk = kRx + 0x862;   // and its REI block errors
constexpr uint16_t kVc12BipBlk = kRx + 0x954;  // VC-12 LP-BIP block errors
constexpr uint16_t kVc12Rei = kRx + 0x952;     // VC-12 LP-REI, 10 bits

// G.828 of a type on the path the engine receives.
void Select(CPerfEngine& engine, const hpathrxtest::SPath& path, int32_t type)
{
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.Receive(path)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([&] {
        ppParamAnalType[0]->Write(ANAL_G828, 0);
        ppParamRxG828Type[0]->Write(type, 0);
    })) << engine.Generic().Refusal();
}

TEST(G828Measure, OutOfServiceObjectivesByBitRate)
{
    // The bands end at the VC-2, VC-3 and VC-4 rates; above them ESR sets no limit.
    struct SCase {
        float rate;
        float esr, bber;
    } cases[] = {
        {2048000.0f, 0.01f, 5e-05f},   {6848000.0f, 0.01f, 5e-05f},    {6848001.0f, 0.02f, 5e-05f},
        {48960000.0f, 0.02f, 5e-05f},  {139264000.0f, 0.04f, 0.0001f}, {150336000.0f, 0.04f, 0.0001f},
        {150336016.0f, 1.0f, 0.0001f}, {2488320000.0f, 1.0f, 0.0001f}, {NAN, 1.0f, 0.0001f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.rate);
        const SPerfObjectives o = CG828EvalOos::ObjectivesAt(c.rate);
        EXPECT_EQ(o.sesr, 0.002f);
        EXPECT_EQ(o.esr, c.esr);
        EXPECT_EQ(o.bber, c.bber);
    }
    // 2.048 Mbit/s: 2048 blocks, severe from 615 errored blocks (614.4).
    EXPECT_EQ(PerfBlocksPerSecond(2048000.0f, 1000), 2048u);
    EXPECT_EQ(PerfSevereBlocks(2048, CG828Eval::kSesPercent), 615u);
}

TEST(G828Measure, SevereThresholdsOfThePathLayers)
{
    struct SCase {
        const char* name;
        hpathrxtest::SPath path;
        int32_t type;
        uint16_t counter;
        uint32_t severeFrom;
    } cases[] = {
        {"LPBIP on a VC-12: 2000 blocks", {STM1, AU4, VC12}, G828_LPBIP, kVc12BipBlk, 600},
        {"LPBIP on a TU-3: 8000 blocks", {STM1, AU4, VC3}, G828_LPBIP, kVc3BipBlk, 2400},
        {"B3 on a VC-4: 8000 blocks", {STM1, AU4, VC4}, G828_B3, kB3Blk, 2400},
        {"B3 on an AU-3: 8000 blocks", {STM1, AU3, VC3}, G828_B3, kVc3BipBlk, 2400},
    };
    for (const SCase& c : cases) {
        for (uint32_t errors : {c.severeFrom - 1, c.severeFrom}) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << errors << " errored blocks");
            CPerfEngine engine;
            ASSERT_NO_FATAL_FAILURE(Select(engine, c.path, c.type));
            ASSERT_TRUE(ppParamRxG828Far[0]->Read(0));
            ASSERT_NO_FATAL_FAILURE(OneErroredSecond(engine, {Add(c.counter, 2, errors, 1)}));
            EXPECT_EQ(ppResultG828NEs[0]->Read(0), 1u);
            EXPECT_EQ(ppResultG828NSes[0]->Read(0), errors == c.severeFrom ? 1u : 0u);
            EXPECT_EQ(ppResultG828NBbe[0]->Read(0), errors == c.severeFrom ? 0u : errors);
            EXPECT_EQ(ppResultG828NSep[0]->Read(0), 0u);
            EXPECT_TRUE(ppResultG828FEs[0]->IsValid(0));
            EXPECT_EQ(ppResultG828FEs[0]->Read(0), 0u);
        }
    }
}

TEST(G828Measure, ThreeSevereSecondsOnTheB3AreOnePeriod)
{
    CPerfEngine engine;
    ASSERT_NO_FATAL_FAILURE(Select(engine, {STM1, AU4, VC4}, G828_B3));
    engine.StartMeasurement();
    engine.Pass(15);
    // Three seconds severe: the rest of the second, then two whole ones.
    ASSERT_EQ(engine.Control(Add(kB3Blk, 2, 2400, 25)), "ok");
    engine.Pass(45);
    engine.StopMeasurement();
    const uint32_t seconds = ppTrigger1[0]->getElapsedTime() / 10;
    EXPECT_EQ(ppResultG828NSes[0]->Read(0), 3u);
    EXPECT_EQ(ppResultG828NSep[0]->Read(0), 1u);
    EXPECT_EQ(ppResultG828NSepi[0]->Read(0), static_cast<float>(1.0 / seconds));
    EXPECT_FALSE(ppResultG828Pass[0]->Read(0));
    EXPECT_EQ(ppResultG828FSep[0]->Read(0), 0u);
}

// A far-end exclusion alarm at one tick: the far side leaves that second out
// of every count, the near side still classifies it.
TEST(G828Measure, AnExclusionAlarmAtOneTickLeavesTheFarSecondOut)
{
    struct SCase {
        const char* name;
        hpathrxtest::SPath path;
        int32_t type;
        const char* defect;
        uint16_t nearCounter, farCounter;
    } cases[] = {
        {"AU-AIS on the B3", {STM1, AU4, VC4}, G828_B3, "au-ais", kB3Blk, kHpReiBlk},
        {"TU-LOP on the VC-12's LPBIP", {STM1, AU4, VC12}, G828_LPBIP, "vc12-lop", kVc12BipBlk, kVc12Rei},
        {"TU-LOP on the TU-3's LPBIP", {STM1, AU4, VC3}, G828_LPBIP, "tu3-lop", kVc3BipBlk, kVc3ReiBlk},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_NO_FATAL_FAILURE(Select(engine, c.path, c.type));
        engine.StartMeasurement();
        // One far errored block a tick throughout: every counted far second is errored.
        ASSERT_EQ(engine.Control(Add(c.farCounter, 2, 1, 1000)), "ok");
        engine.Pass(15);
        const std::string defect = std::string("path 0 defect ") + c.defect;
        ASSERT_EQ(engine.Control(defect + " 1"), "ok");
        engine.Pass(1);
        ASSERT_EQ(engine.Control(defect + " 0"), "ok");
        engine.Pass(34);
        engine.StopMeasurement();
        const uint32_t seconds = ppTrigger1[0]->getElapsedTime() / 10;
        ASSERT_GE(seconds, 4u);
        EXPECT_EQ(ppResultG828FUas[0]->Read(0), 0u);
        EXPECT_EQ(ppResultG828FEs[0]->Read(0), seconds - 1) << "the second with the alarm counts nowhere";
        EXPECT_EQ(ppResultG828FEfs[0]->Read(0), 0u);
        EXPECT_EQ(ppResultG828NEfs[0]->Read(0) + ppResultG828NEs[0]->Read(0), seconds) << "every near second counted";
        // The alarm suppresses the near defects (HP-TIM, HP-PLM, HP-UNEQ;
        // LP-TIM, LP-UNEQ), which then count as active.
        EXPECT_EQ(ppResultG828NSes[0]->Read(0), 1u) << "the near second is severe";
    }
}

TEST(G828Measure, OutOfServiceOnTheE1Pattern)
{
    for (uint32_t blocks : {614u, 615u}) {
        SCOPED_TRACE(blocks);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(engine.ReceiveE1WithSignal(false, false));
        ASSERT_TRUE(engine.Write([] { ppParamAnalType[0]->Write(ANAL_G828, 0); })) << engine.Generic().Refusal();
        ASSERT_TRUE(ppParamRxG828OosPelkS3[0]->Read(0));
        EXPECT_FALSE(ppParamRxG828Far[0]->Read(0));
        ASSERT_NO_FATAL_FAILURE(OneErroredSecond(engine, {Add(berttest::kRxBlkErr, 2, blocks, 1)}));
        EXPECT_EQ(ppResultG828NEs[0]->Read(0), 1u);
        EXPECT_EQ(ppResultG828NSes[0]->Read(0), blocks == 615u ? 1u : 0u);
        EXPECT_FALSE(ppResultG828FEs[0]->IsValid(0)) << "no far end out of service";
        EXPECT_FALSE(ppResultG828FSepi[0]->IsValid(0));
    }
}

TEST(G828Measure, TheAllocationScalesTheLimits)
{
    // A clean test passes at any allocation: its ratios of 0 do not exceed
    // limits of 0 either. An errored second fails ALLOC 0 at once.
    const struct {
        float alloc;
        uint32_t errored;
        bool pass;
    } cases[] = {{100.0f, 0, true}, {50.0f, 0, true}, {0.0f, 0, true}, {0.0f, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alloc << ", " << c.errored);
        CPerfEngine engine;
        ASSERT_NO_FATAL_FAILURE(Select(engine, {STM1, AU4, VC4}, G828_B3));
        ASSERT_TRUE(engine.Write([&] { ppParamRxG828Alloc[0]->Write(c.alloc, 0); }));
        engine.StartMeasurement();
        engine.Pass(5);
        if (c.errored != 0) {
            ASSERT_EQ(engine.Control(Add(kB3Blk, 2, c.errored, 1)), "ok");
        }
        engine.Pass(20);
        engine.StopMeasurement();
        ASSERT_TRUE(ppResultG828Pass[0]->IsValid(0));
        EXPECT_EQ(ppResultG828NEs[0]->Read(0), c.errored);
        EXPECT_EQ(ppResultG828Pass[0]->Read(0), c.pass);
    }
}

TEST(G828Measure, AnEsrOfExactlyItsObjectivePasses)
{
    // One errored B3 block in a VC-4 test: ESR 1 / AS against the VC-4's
    // objective 0.04 at ALLOC 100, met while ES x 25 <= AS.
    for (uint32_t seconds : {24u, 25u, 26u}) {
        SCOPED_TRACE(seconds);
        CPerfEngine engine;
        ASSERT_NO_FATAL_FAILURE(Select(engine, {STM1, AU4, VC4}, G828_B3));
        engine.StartMeasurement();
        engine.Pass(5);
        ASSERT_EQ(engine.Control(Add(kB3Blk, 2, 1, 1)), "ok");
        engine.Pass(10 * static_cast<int>(seconds) - 5);
        engine.StopMeasurement();
        ASSERT_EQ(ppTrigger1[0]->getElapsedTime() / 10, seconds);
        ASSERT_EQ(ppResultG828NEs[0]->Read(0), 1u);
        ASSERT_EQ(ppResultG828NEfs[0]->Read(0) + 1, seconds);
        ASSERT_TRUE(ppResultG828Pass[0]->IsValid(0));
        const uint32_t es = 1;
        EXPECT_EQ(ppResultG828Pass[0]->Read(0), es * 25 <= seconds);
    }
}

TEST(G828Measure, LpBipOnAVc11AttachesNothing)
{
    CPerfEngine engine;
    ASSERT_NO_FATAL_FAILURE(Select(engine, {STM1, AU3, TU11_VC11}, G828_LPBIP));
    ASSERT_TRUE(ppParamRxG828Lp[0]->Read(0));
    engine.StartMeasurement();
    ASSERT_EQ(engine.Control(Add(kVc12BipBlk, 2, 700, 5)), "ok");
    engine.Pass(25);
    engine.StopMeasurement();
    EXPECT_FALSE(ppResultG828Pass[0]->IsValid(0));
    EXPECT_FALSE(ppResultG828NEs[0]->IsValid(0));
    EXPECT_FALSE(ppResultG828FEs[0]->IsValid(0));
}

TEST(G828Measure, BothInstancesAreBuiltAndTornDown)
{
    {
        CPerfEngine engine(2);
        ASSERT_TRUE(engine.IsReady());
        for (int i = 0; i < 2; ++i) {
            EXPECT_NE(ppParamRxG828Type[i], nullptr);
            EXPECT_NE(ppParamRxG828Alloc[i], nullptr);
            EXPECT_NE(ppResultG828Pass[i], nullptr);
            EXPECT_NE(ppResultG828FEfs[i], nullptr);
        }
        EXPECT_NE(ppResultG828NSep[0], ppResultG828NSep[1]);
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ppParamRxG828Type[i], nullptr);
        EXPECT_EQ(ppParamRxG828Alloc[i], nullptr);
        EXPECT_EQ(ppResultG828Pass[i], nullptr);
        EXPECT_EQ(ppResultG828FEfs[i], nullptr);
    }
}

}  // namespace
