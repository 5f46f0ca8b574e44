// The M.2101 evaluation in the engine over the stand-in: the severe
// thresholds of every path and section layer from the stand-in's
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
// Receive-area counters of instance 0 (16 bits unless told).
constexpr uint16_t kB2Stm0 = sohrxtest::kRx + 0x175;
constexpr uint16_t kB2Stm1 = sohrxtest::kRx + 0x409;
constexpr uint16_t kB2Stm4 = sohrxtest::kRx + 0x309;
constexpr uint16_t kB2Stm16 = sohrxtest::kRx + 0x20C;    // 32 bits
constexpr uint16_t kBipBlkVc3 = sohrxtest::kRx + 0x860;  // B3 of an AU-3's VC-3, BIP of a TU-3's
constexpr uint16_t kB3BlkVc4 = sohrxtest::kRx + 0x658;
constexpr uint16_t kHpReiBlkVc4 = sohrxtest::kRx + 0x65A;
constexpr uint16_t kLpBipBlkVc12 = sohrxtest::kRx + 0x954;

// A two-byte counter.
std::string Add(uint16_t address, uint32_t value, int ticks = 1)
{
    return perftest::Add(address, 2, value, ticks);
}

// An SDH line, a timed test, M.2101 of a type.
void TimedSdh(CPerfEngine& engine, const hpathrxtest::SPath& path, int32_t type)
{
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.Receive(path)) << engine.Generic().Refusal();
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

// An STM-1 line of the given VC type in an AU-4.
void TimedSdh(CPerfEngine& engine, int32_t vcType, int32_t type)
{
    ASSERT_NO_FATAL_FAILURE(TimedSdh(engine, {STM1, AU4, vcType}, type));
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
    // The severe share of the blocks a second, in whole blocks: a VC-12
    // second is severe from 300 errored blocks, a VC-3 one from 1200, an
    // STM-0 section's from 9600 errors, an STM-1 one's from 28800, an STM-4
    // one's from 192000 and an STM-16 one's from 921600. Counts the register
    // cannot take in one tick are spread over three ticks of the same second.
    const struct {
        const char* name;
        hpathrxtest::SPath path;
        int32_t type;
        uint16_t counter;
        int width;
        uint32_t perTick;
        int ticks;
        bool severe;
    } cases[] = {
        {"VC-12 299", {STM1, AU4, VC12}, M2101_LPBIP, kLpBipBlkVc12, 2, 299, 1, false},
        {"VC-12 300", {STM1, AU4, VC12}, M2101_LPBIP, kLpBipBlkVc12, 2, 300, 1, true},
        {"VC-3 in a TU-3 1199", {STM1, AU4, VC3}, M2101_LPBIP, kBipBlkVc3, 2, 1199, 1, false},
        {"VC-3 in a TU-3 1200", {STM1, AU4, VC3}, M2101_LPBIP, kBipBlkVc3, 2, 1200, 1, true},
        {"VC-3 in an AU-3 1199", {STM1, AU3, VC3}, M2101_B3, kBipBlkVc3, 2, 1199, 1, false},
        {"VC-3 in an AU-3 1200", {STM1, AU3, VC3}, M2101_B3, kBipBlkVc3, 2, 1200, 1, true},
        {"STM-0 B2 9599", {STM0, AU3, VC3}, M2101_B2, kB2Stm0, 2, 9599, 1, false},
        {"STM-0 B2 9600", {STM0, AU3, VC3}, M2101_B2, kB2Stm0, 2, 9600, 1, true},
        {"STM-1 B2 28799", {STM1, AU4, VC4}, M2101_B2, kB2Stm1, 2, 28799, 1, false},
        {"STM-1 B2 28800", {STM1, AU4, VC4}, M2101_B2, kB2Stm1, 2, 28800, 1, true},
        {"STM-4 B2 191997", {STM4, AU4, VC4}, M2101_B2, kB2Stm4, 2, 63999, 3, false},
        {"STM-4 B2 192000", {STM4, AU4, VC4}, M2101_B2, kB2Stm4, 2, 64000, 3, true},
        {"STM-16 B2 921597", {STM16, AU4, VC4}, M2101_B2, kB2Stm16, 4, 307199, 3, false},
        {"STM-16 B2 921600", {STM16, AU4, VC4}, M2101_B2, kB2Stm16, 4, 307200, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_NO_FATAL_FAILURE(TimedSdh(engine, c.path, c.type));
        engine.StartMeasurement();
        engine.Pass(4);
        ASSERT_EQ(engine.Control(perftest::Add(c.counter, c.width, c.perTick, c.ticks)), "ok");
        RunToTheEnd(engine, 5);
        const uint32_t errors = c.perTick * static_cast<uint32_t>(c.ticks);
        EXPECT_EQ(ppResultM2101NEs[0]->Read(0), 1u);
        EXPECT_EQ(ppResultM2101NSes[0]->Read(0), c.severe ? 1u : 0u);
        EXPECT_EQ(ppResultM2101NBbe[0]->Read(0), c.severe ? 0u : errors);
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
        ASSERT_EQ(engine.Control(Add(kB3BlkVc4, 1200)), "ok");
        engine.Pass(10);
    }
    ASSERT_EQ(engine.Control(Add(kHpReiBlkVc4, 1)), "ok");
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
