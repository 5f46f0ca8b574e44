// The M.2101 evaluation in the engine over the stand-in: the severe
// thresholds of a VC-12 path and an STM-1 section from the stand-in's
// counters, the far end of each layer ignoring the seconds of its exclusion
// alarm while the near end counts them severe, severely errored periods and
// their ratio, and a VC-11 path that attaches no evaluation.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/perf/M2101RxParams.h"
#include "engine/blocks/perf/M2101RxResults.h"
#include "engine/blocks/perf/M2101Types.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/blocks/perf/PerfTypes.h"
#include "engine/blocks/perf/tests/support/PerfTestSupport.h"
#include "engine/blocks/section/tests/support/SohRxTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using namespace blocktest::values;
using perftest::CPerfEngine;

constexpr uint32_t kSeconds = 20;
// Receive-area counters of instance 0 (16 bits each).
constexpr uint16_t kB2Stm1 = sohrxtest::kRx + 0x409;
constexpr uint16_t kB3Blk = sohrxtest::kRx + 0x658;
constexpr uint16_t kHpReiBlk = sohrxtest::kRx + 0x65A;
constexpr uint16_t kLpBipBlkVc12 = sohrxtest::kRx + 0x954;

// A two-byte counter.
std::string Add(uint16_t address, uint32_t value, int ticks = 1)
{
    return perftest::Add(address, 2, value, ticks);
}

// An SDH line of the given VC type, a timed test, M.2101 of a type.
void TimedSdh(CPerfEngine& engine, int32_t vcType, int32_t type)
{
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.Receive({STM1, AU4, vcType})) << engine.Generic().Refusal();
    engine.Pass(2);
    ASSERT_TRUE(engine.Write([] {
        ppTriggerMode[0]->Write(1, 0);  // TIMED
        ppRunTimeNumber[0]->Write(kSeconds, 0);
        ppRunTimeUnit[0]->Write(0, 0);  // SEC
    })) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([&] {
        ppParamAnalType[0]->Write(ANAL_M2101, 0);
        ppParamRxM2101Type[0]->Write(type, 0);
    })) << engine.Generic().Refusal();
}

// Runs the timed test to its end from the given pass of the test on.
void RunToTheEnd(CPerfEngine& engine, int from)
{
    engine.Pass(static_cast<int>(kSeconds) * 10 + 5 - from);
    const uint32_t elapsed = ppTrigger1[0]->getElapsedTime();
    engine.Pass(10);
    ASSERT_EQ(ppTrigger1[0]->getElapsedTime(), elapsed) << "still running";
    ASSERT_EQ(elapsed / 10, kSeconds);
}

TEST(M2101Measure, SevereThresholdsFromTheStandIn)
{
    // A VC-12 second is severe from 300 errored blocks, an STM-1 section's
    // from 28801 errors (threshold 28800.002).
    const struct {
        const char* name;
        int32_t vcType, type;
        uint16_t counter;
        uint32_t errors;
        bool severe;
    } cases[] = {
        {"VC-12 299", VC12, M2101_LPBIP, kLpBipBlkVc12, 299, false},
        {"VC-12 300", VC12, M2101_LPBIP, kLpBipBlkVc12, 300, true},
        {"STM-1 B2 28800", VC4, M2101_B2, kB2Stm1, 28800, false},
        {"STM-1 B2 28801", VC4, M2101_B2, kB2Stm1, 28801, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        TimedSdh(engine, c.vcType, c.type);
        engine.StartMeasurement();
        engine.Pass(5);
        ASSERT_EQ(engine.Control(Add(c.counter, c.errors)), "ok");
        RunToTheEnd(engine, 6);
        EXPECT_EQ(ppResultM2101NEs[0]->Read(0), 1u);
        EXPECT_EQ(ppResultM2101NSes[0]->Read(0), c.severe ? 1u : 0u);
        EXPECT_EQ(ppResultM2101NBbe[0]->Read(0), c.severe ? 0u : c.errors);
        EXPECT_EQ(ppResultM2101NEfs[0]->Read(0), kSeconds - 1);
        EXPECT_EQ(ppResultM2101FEs[0]->Read(0), 0u);
        EXPECT_EQ(ppResultM2101FEfs[0]->Read(0), kSeconds);
    }
}

TEST(M2101Measure, TheFarEndIgnoresTheSecondsOfItsExclusionAlarm)
{
    const struct {
        const char* name;
        int32_t vcType, type;
        std::string on, off;
    } cases[] = {
        {"MS-AIS on the B2 section", VC4, M2101_B2, "poke " + std::to_string(sohrxtest::kStm1Alarms) + " 8",
         "poke " + std::to_string(sohrxtest::kStm1Alarms) + " 0"},
        {"AU-AIS on the B3 path", VC4, M2101_B3, "path 0 defect au-ais 1", "path 0 defect au-ais 0"},
        {"TU-LOP on the VC-12 path", VC12, M2101_LPBIP, "path 0 defect vc12-lop 1", "path 0 defect vc12-lop 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        TimedSdh(engine, c.vcType, c.type);
        ASSERT_TRUE(ppParamRxM2101Far[0]->Read(0));
        engine.StartMeasurement();
        engine.Pass(43);
        ASSERT_EQ(engine.Control(c.on), "ok");
        engine.Pass(1);
        ASSERT_EQ(engine.Control(c.off), "ok");
        RunToTheEnd(engine, 44);
        EXPECT_EQ(ppResultM2101NSes[0]->Read(0), 1u);
        EXPECT_EQ(ppResultM2101NEfs[0]->Read(0), kSeconds - 1);
        EXPECT_EQ(ppResultM2101FSes[0]->Read(0), 0u);
        EXPECT_EQ(ppResultM2101FEs[0]->Read(0), 0u);
        EXPECT_EQ(ppResultM2101FUas[0]->Read(0), 0u);
        EXPECT_EQ(ppResultM2101FEfs[0]->Read(0), kSeconds - 1) << "one second in no time at all";
        EXPECT_EQ(ppResultM2101FSep[0]->Read(0), 0u);
    }
}

TEST(M2101Measure, SeverelyErroredPeriodsAndTheVerdict)
{
    // Three severe B3 seconds: one period, and ES 3 above the ES S2 of 2 of
    // a 20 s VC-4 test. The far end's HP-REI stays within its limits.
    CPerfEngine engine;
    TimedSdh(engine, VC4, M2101_B3);
    engine.StartMeasurement();
    EXPECT_FALSE(ppResultM2101Verdict[0]->IsValid(0));
    engine.Pass(15);
    EXPECT_EQ(ppResultM2101Verdict[0]->Read(0), 0);
    EXPECT_EQ(ppResultM2101NSep[0]->Read(0), 0u);
    EXPECT_FLOAT_EQ(ppResultM2101NSepi[0]->Read(0), 0.0f);
    // One tick of each of three seconds in a row.
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(engine.Control(Add(kB3Blk, 1200)), "ok");
        engine.Pass(10);
    }
    ASSERT_EQ(engine.Control(Add(kHpReiBlk, 1)), "ok");
    RunToTheEnd(engine, 45);
    EXPECT_EQ(ppResultM2101NSes[0]->Read(0), 3u);
    EXPECT_EQ(ppResultM2101NEs[0]->Read(0), 3u);
    EXPECT_EQ(ppResultM2101NSep[0]->Read(0), 1u);
    EXPECT_FLOAT_EQ(ppResultM2101NSepi[0]->Read(0), 1.0f / kSeconds);
    EXPECT_FLOAT_EQ(ppResultM2101NSesr[0]->Read(0), 3.0f / kSeconds);
    EXPECT_EQ(ppResultM2101FEs[0]->Read(0), 1u);
    EXPECT_EQ(ppResultM2101FBbe[0]->Read(0), 1u);
    EXPECT_EQ(ppResultM2101FSep[0]->Read(0), 0u);
    EXPECT_EQ(ppResultM2101Verdict[0]->Read(0), 2);
}

TEST(M2101Measure, OutOfServiceHasNoFarEnd)
{
    CPerfEngine engine;
    TimedSdh(engine, VC4, M2101_OOS);
    ASSERT_FALSE(ppParamRxM2101Far[0]->Read(0));
    engine.StartMeasurement();
    RunToTheEnd(engine, 1);
    EXPECT_EQ(ppResultM2101NEfs[0]->Read(0), kSeconds);
    EXPECT_EQ(ppResultM2101Verdict[0]->Read(0), 0);
    for (const CResult* far : std::initializer_list<const CResult*>{ppResultM2101FEs[0], ppResultM2101FSep[0],
                                                                    ppResultM2101FSepi[0], ppResultM2101FEfs[0]})
        EXPECT_FALSE(far->IsValid(0));
}

TEST(M2101Measure, LpBipOnAVc11AttachesNothing)
{
    CPerfEngine engine;
    TimedSdh(engine, VC12, M2101_LPBIP);
    // The TU-12 and LP flags stay; the container becomes a VC-11.
    ASSERT_TRUE(engine.Write([] {
        ppParamRxSdhVc12[0]->Write(false, 0);
        ppParamRxSdhVc11[0]->Write(true, 0);
    })) << engine.Generic().Refusal();
    ASSERT_TRUE(ppParamRxM2101Lp[0]->Read(0));
    engine.StartMeasurement();
    RunToTheEnd(engine, 1);
    EXPECT_FALSE(ppResultM2101Verdict[0]->IsValid(0));
    EXPECT_FALSE(ppResultM2101NEs[0]->IsValid(0));
    EXPECT_FALSE(ppResultM2101NEfs[0]->IsValid(0));
    EXPECT_FALSE(ppResultM2101FEs[0]->IsValid(0));
}

}  // namespace
