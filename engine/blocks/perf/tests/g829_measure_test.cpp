// The G.829 evaluation objects in the engine over the stand-in: the B1
// threshold on every STM rate, the B2 thresholds with their fractions, the
// out-of-service threshold at 2.048 Mbit/s, LOF on B1, MS-AIS on B2 (severe
// near, excluded far), a B1 that writes no far end, no pass, and both
// instances.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/bert/tests/support/BertTestSupport.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/perf/G829RxParams.h"
#include "engine/blocks/perf/G829RxResults.h"
#include "engine/blocks/perf/G829Types.h"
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
using perftest::Poke;

using berttest::kRx;

// A section's counters and alarm register (bit 1 LOF, 3 MS-AIS) at one rate.
struct SSection {
    const char* name;
    hpathrxtest::SPath path;
    // The address of the global pointer array, not a parameter: these constants exist before any
    // engine does, so the parameter itself is looked up only when Select reads it.
    CBoolParameter** rateFlag;
    uint16_t b1, b2, msRei, alarms;
    // The bytes of the B2 counter: 4 for STM-16, whose 19-bit counter does not fit into the 2 that
    // serve the other rates.
    int b2Width;
};
const SSection kStm0{"STM-0",     {STM0, AU3, VC3}, ppParamRxSdhStm0, kRx + 0x173,
                     kRx + 0x175, kRx + 0x40B,      kRx + 0x170,      2};
const SSection kStm1{"STM-1",     {STM1, AU4, VC4}, ppParamRxSdhStm1, kRx + 0x40D,
                     kRx + 0x409, kRx + 0x40B,      kRx + 0x404,      2};
const SSection kStm4{"STM-4",     {STM4, AU4, VC4}, ppParamRxSdhStm4, kRx + 0x30D,
                     kRx + 0x309, kRx + 0x30B,      kRx + 0x304,      2};
const SSection kStm16{"STM-16",    {STM16, AU4, VC4}, ppParamRxSdhStm16, kRx + 0x212,
                      kRx + 0x20C, kRx + 0x20F,       kRx + 0x206,       4};

// The ASSERT macros leave only this function when they fail, so callers have to wrap it in
// ASSERT_NO_FATAL_FAILURE to stop as well. The signal is received before the type is written, so
// the section is there when it is selected.
void Select(CPerfEngine& engine, const SSection& section, int32_t type)
{
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.Receive(section.path)) << engine.Generic().Refusal();
    // Makes sure that the case runs at the rate it is named after, as the register addresses
    // belong to that rate alone.
    ASSERT_TRUE(section.rateFlag[0]->Read(0));
    ASSERT_TRUE(engine.Write([&] {
        ppParamAnalType[0]->Write(ANAL_G829, 0);
        ppParamRxG829Type[0]->Write(type, 0);
    })) << engine.Generic().Refusal();
}

// The errors of a severe second are kept out of BBE. With the B1 counts, 2399 errors give SES 0
// and BBE 2399, while 2400 give SES 1 and BBE 0. A single severe second is far from making the
// time unavailable, so UAS stays 0.
void ExpectOneErrored(uint32_t errors, bool severe)
{
    EXPECT_EQ(ppResultG829NEs[0]->Read(0), 1u);
    EXPECT_EQ(ppResultG829NSes[0]->Read(0), severe ? 1u : 0u);
    EXPECT_EQ(ppResultG829NBbe[0]->Read(0), severe ? 0u : errors);
    EXPECT_EQ(ppResultG829NUas[0]->Read(0), 0u);
}

TEST(G829Measure, B1IsSevereFrom2400OnEveryRate)
{
    for (const SSection* s : {&kStm0, &kStm1, &kStm4, &kStm16}) {
        // The last count below the threshold and the first on it, so a limit that is off by one
        // fails in one of the two runs.
        for (uint32_t errors : {2399u, 2400u}) {
            SCOPED_TRACE(testing::Message() << s->name << ", " << errors);
            CPerfEngine engine;
            ASSERT_NO_FATAL_FAILURE(Select(engine, *s, G829_B1));
            ASSERT_NO_FATAL_FAILURE(OneErroredSecond(engine, {Add(s->b1, 2, errors, 1)}));
            ExpectOneErrored(errors, errors == 2400u);
            // Not valid, rather than 0: a valid 0 would claim a far end that had been measured
            // without errors.
            EXPECT_FALSE(ppResultG829FEs[0]->IsValid(0)) << "B1 has no far end";
            EXPECT_FALSE(ppResultG829FBber[0]->IsValid(0));
        }
    }
}

TEST(G829Measure, B2ThresholdsFollowTheShareOfEachRate)
{
    // STM-1 at 15 % of 192000 (28800), STM-16 at 30 % of 3072000 (921600):
    // exactly the share is severe. The counts come in two ticks, as the
    // 19-bit counter of the STM-16 holds no more than 524287 a tick.
    struct SCase {
        const SSection* section;
        uint32_t errors;
        bool severe;
    } cases[] = {{&kStm1, 28799, false}, {&kStm1, 28800, true}, {&kStm16, 921599, false}, {&kStm16, 921600, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section->name << ", " << c.errors);
        CPerfEngine engine;
        ASSERT_NO_FATAL_FAILURE(Select(engine, *c.section, G829_B2));
        // Two ticks of half the count, and a third Add for what an odd count leaves over. 921599
        // becomes 460799 twice and then 1, and each tick stays below the 524287 the counter can
        // hold.
        const uint32_t half = c.errors / 2;
        const int width = c.section->b2Width;
        ASSERT_NO_FATAL_FAILURE(OneErroredSecond(
            engine, {Add(c.section->b2, width, half, 2), Add(c.section->b2, width, c.errors - 2 * half, 1)}));
        ExpectOneErrored(c.errors, c.severe);
        // Unlike B1, B2 has a far end. No far-end errors were added, so its count is valid and 0.
        EXPECT_TRUE(ppResultG829FEs[0]->IsValid(0));
        EXPECT_EQ(ppResultG829FEs[0]->Read(0), 0u);
    }
}

TEST(G829Measure, OutOfServiceAt2MbitIsSevereFrom308)
{
    // As with B1, the two counts lie directly on either side of the threshold.
    for (uint32_t blocks : {307u, 308u}) {
        SCOPED_TRACE(blocks);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(engine.ReceiveE1WithSignal(false, false));
        // Only the analysis is selected. The type is left at its default, OOS, and the flag
        // checked next confirms that the out-of-service evaluation is the one in use.
        ASSERT_TRUE(engine.Write([] { ppParamAnalType[0]->Write(ANAL_G829, 0); })) << engine.Generic().Refusal();
        ASSERT_TRUE(ppParamRxG829OosPelkS3[0]->Read(0));
        ASSERT_NO_FATAL_FAILURE(OneErroredSecond(engine, {Add(berttest::kRxBlkErr, 2, blocks, 1)}));
        ExpectOneErrored(blocks, blocks == 308u);
        EXPECT_FALSE(ppResultG829FEs[0]->IsValid(0));
    }
}

TEST(G829Measure, SectionDefectsAtOneTick)
{
    // LOF makes the B1 second severe; MS-AIS makes the B2 near second severe
    // and leaves the far second out of every count.
    struct SCase {
        // The bits are masks for the alarm register: 0x02 is bit 1, LOF, and 0x08 is bit 3,
        // MS-AIS.
        const char* name;
        int32_t type;
        int alarmBit;
        bool farExcluded;
    } cases[] = {{"LOF on B1", G829_B1, 0x02, false}, {"MS-AIS on B2", G829_B2, 0x08, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_NO_FATAL_FAILURE(Select(engine, kStm1, c.type));
        engine.StartMeasurement();
        // 1000 ticks outlast the 50 of the measurement, so no far second is free of errors. A far
        // second missing from the errored ones was therefore excluded.
        ASSERT_EQ(engine.Control(Add(kStm1.msRei, 2, 1, 1000)), "ok");  // every far second errored
        engine.Pass(15);
        // The alarm stands for one tick only and is cleared again before the rest runs, so that no
        // more than one second can become severe.
        ASSERT_EQ(engine.Control(Poke(kStm1.alarms, c.alarmBit)), "ok");
        engine.Pass(1);
        ASSERT_EQ(engine.Control(Poke(kStm1.alarms, 0)), "ok");
        engine.Pass(34);
        engine.StopMeasurement();
        // The elapsed time is in tenths of a second, and the division drops a second that was not
        // completed. The expected counts are derived from this number instead of being fixed.
        const uint32_t seconds = ppTrigger1[0]->getElapsedTime() / 10;
        ASSERT_GE(seconds, 4u);
        EXPECT_EQ(ppResultG829NSes[0]->Read(0), 1u);
        // Each near second is either errored or error-free, so the two counts must add up to the
        // whole measurement.
        EXPECT_EQ(ppResultG829NEs[0]->Read(0) + ppResultG829NEfs[0]->Read(0), seconds);
        if (c.farExcluded) {
            // The second with MS-AIS is missing from the errored far seconds, and the two checks
            // below show that it has not turned up as error-free or unavailable instead.
            EXPECT_EQ(ppResultG829FEs[0]->Read(0), seconds - 1);
            EXPECT_EQ(ppResultG829FEfs[0]->Read(0), 0u);
            EXPECT_EQ(ppResultG829FUas[0]->Read(0), 0u);
        } else {
            EXPECT_FALSE(ppResultG829FEs[0]->IsValid(0));
        }
    }
}

TEST(G829Measure, BothInstancesAreBuiltAndTornDown)
{
    {
        // The inner scope destroys the engine before the checks that follow it.
        CPerfEngine engine(2);
        ASSERT_TRUE(engine.IsReady());
        for (int i = 0; i < 2; ++i) {
            EXPECT_NE(ppParamRxG829Type[i], nullptr);
            EXPECT_NE(ppResultG829NEs[i], nullptr);
            EXPECT_NE(ppResultG829FEfs[i], nullptr);
        }
        // Two separate objects, so the instances can't write into each other's results.
        EXPECT_NE(ppResultG829NEs[0], ppResultG829NEs[1]);
    }
    // The global pointers outlive the engine. They must be null again after it, or they would
    // point at destroyed objects.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ppParamRxG829Type[i], nullptr);
        EXPECT_EQ(ppResultG829NEs[i], nullptr);
        EXPECT_EQ(ppResultG829FEfs[i], nullptr);
    }
}

}  // namespace
