// The M.2100 evaluation in the engine over the stand-in: a timed E1 test out
// of service with block errors from the stand-in, the verdict against the
// limits of its run time, the frame word errors of the 2, 34 and 140 Mbit/s
// signals at their severe thresholds, a test unavailable throughout that
// never passes, the 2M:CRC far end that a 2M LOF excludes while the near end
// counts it severe, a far verdict over a near one, a far end without an
// available second that leaves the near verdict, and both instances.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/blocks/bert/tests/support/BertTestSupport.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/tests/support/E1RxTestSupport.h"
#include "engine/blocks/ecarrier/tests/support/ERxTestSupport.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/perf/M2100Eval.h"
#include "engine/blocks/perf/M2100RxParams.h"
#include "engine/blocks/perf/M2100RxResults.h"
#include "engine/blocks/perf/M2100Types.h"
#include "engine/blocks/perf/M2101RxParams.h"
#include "engine/blocks/perf/M2101RxResults.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/blocks/perf/PerfTypes.h"
#include "engine/blocks/perf/tests/support/PerfTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using blocktest::values::HI_34M;
using blocktest::values::LO_140M;
using blocktest::values::LO_34M;
using perftest::Add;
using perftest::CPerfEngine;
using perftest::Poke;
constexpr int32_t kTimed = 1;

// A test of the given seconds, M.2100 of a type, on the line received.
void Timed(CPerfEngine& engine, uint32_t seconds, int32_t type)
{
    ASSERT_TRUE(engine.Write([&] {
        ppTriggerMode[0]->Write(kTimed, 0);
        ppRunTimeNumber[0]->Write(seconds, 0);
        ppRunTimeUnit[0]->Write(0, 0);  // SEC
    })) << engine.Generic().Refusal();
    ASSERT_EQ(ppRunTime[0]->Read(0), seconds);
    ASSERT_TRUE(engine.Write([&] {
        ppParamAnalType[0]->Write(ANAL_M2100, 0);
        ppParamRxM2100Type[0]->Write(type, 0);
    })) << engine.Generic().Refusal();
}

// An E1 line with its level, a test of the given seconds, M.2100 of a type.
void TimedE1(CPerfEngine& engine, bool framed, bool crc, uint32_t seconds, int32_t type)
{
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.ReceiveE1WithSignal(framed, crc));
    ASSERT_NO_FATAL_FAILURE(Timed(engine, seconds, type));
}

// Runs the timed test to its end, from the given pass of the test on: it
// stops by itself after its seconds.
void RunToTheEnd(CPerfEngine& engine, uint32_t seconds, int from = 0)
{
    engine.Pass(static_cast<int>(seconds) * 10 + 5 - from);
    const uint32_t elapsed = ppTrigger1[0]->getElapsedTime();
    engine.Pass(10);
    ASSERT_EQ(ppTrigger1[0]->getElapsedTime(), elapsed) << "still running";
    ASSERT_EQ(elapsed / 10, seconds);
}

TEST(M2100Measure, OneErroredSecondOfATwentySecondTestIsUncertain)
{
    // 20 s: ES limits 0 and 1, SES 0 and 0.
    CPerfEngine engine;
    TimedE1(engine, false, false, 20, M2100_OOS);
    ASSERT_TRUE(ppParamRxM2100OosPelkS3[0]->Read(0));
    engine.StartMeasurement();
    EXPECT_FALSE(ppResultM2100Verdict[0]->IsValid(0)) << "no verdict before a second is available";
    engine.Pass(15);
    ASSERT_TRUE(ppResultM2100Verdict[0]->IsValid(0));
    EXPECT_EQ(ppResultM2100Verdict[0]->Read(0), 0);
    // 100 errored blocks in one tick: errored, not severe (614.4).
    ASSERT_EQ(engine.Control(Add(berttest::kRxBlkErr, 2, 100, 1)), "ok");
    RunToTheEnd(engine, 20, 16);
    EXPECT_EQ(ppResultM2100NEs[0]->Read(0), 1u);
    EXPECT_EQ(ppResultM2100NSes[0]->Read(0), 0u);
    EXPECT_EQ(ppResultM2100NUas[0]->Read(0), 0u);
    EXPECT_EQ(ppResultM2100NEfs[0]->Read(0), 19u);
    EXPECT_FLOAT_EQ(ppResultM2100NEsr[0]->Read(0), 1.0f / 20.0f);
    EXPECT_EQ(ppResultM2100Verdict[0]->Read(0), 1);
    EXPECT_FALSE(ppResultM2100FEs[0]->IsValid(0)) << "out of service has no far end";
}

// A framed 34M line with its levels.
bool Receive34M(CPerfEngine& engine)
{
    return engine.Write([] {
        ppParamRxLine[0]->Write(blocktest::values::PDH, 0);
        ppParamRxPortType[0]->Write(blocktest::values::EL, 0);
        ppParamRxPdhHiRate[0]->Write(HI_34M, 0);
        ppParamRxPdhLoRate[0]->Write(LO_34M, 0);
        ppParamRx34MFraming[0]->Write(FRAMED_G751, 0);
    }) && engine.Control(Poke(erxtest::kPdhLevel, 232) + " 3") == "ok" &&
           engine.Control(Poke(erxtest::k34MLevel, 232) + " 3") == "ok";
}

// A framed 140M in the VC-4 of an STM-1.
bool Receive140M(CPerfEngine& engine)
{
    return engine.Receive({blocktest::values::STM1, blocktest::values::AU4, VC_VC4, false}) && engine.Write([] {
        ppParamRxPdhLoRate[0]->Write(LO_140M, 0);
        ppParamRx140MFraming[0]->Write(FRAMED_G751, 0);
    });
}

TEST(M2100Measure, FrameWordErrorsOfEachRate)
{
    // One second of frame word errors in a 20 s test: 4000, 2237 and 4756
    // words a second, severe from 30 % of them. One errored second is above
    // the ES S1 of 0 and within the S2 (1, 1, 2); a severe one above the
    // SES S2 of 0.
    const std::function<bool(CPerfEngine&)> e1 = [](CPerfEngine& e) { return e.ReceiveE1WithSignal(true, false); };
    const struct {
        const char* name;
        std::function<bool(CPerfEngine&)> receive;
        int32_t type;
        uint16_t counter;
        uint32_t errors;
        bool severe;
    } cases[] = {
        {"2M:FAS 1199", e1, M2100_2M_FAS, e1rxtest::kFasErr, 1199, false},
        {"2M:FAS 1200", e1, M2100_2M_FAS, e1rxtest::kFasErr, 1200, true},
        {"34M:FAS 671", Receive34M, M2100_34M_FAS, erxtest::k34MConfig, 671, false},
        {"34M:FAS 672", Receive34M, M2100_34M_FAS, erxtest::k34MConfig, 672, true},
        {"140M:FAS 1426", Receive140M, M2100_140M_FAS, erxtest::k140MConfig, 1426, false},
        {"140M:FAS 1427", Receive140M, M2100_140M_FAS, erxtest::k140MConfig, 1427, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(c.receive(engine)) << engine.Generic().Refusal();
        engine.Pass(2);
        ASSERT_NO_FATAL_FAILURE(Timed(engine, 20, c.type));
        engine.StartMeasurement();
        engine.Pass(25);
        ASSERT_EQ(engine.Control(Add(c.counter, 2, c.errors, 1)), "ok");
        RunToTheEnd(engine, 20, 26);
        EXPECT_EQ(ppResultM2100NEs[0]->Read(0), 1u);
        EXPECT_EQ(ppResultM2100NSes[0]->Read(0), c.severe ? 1u : 0u);
        EXPECT_EQ(ppResultM2100NUas[0]->Read(0), 0u);
        EXPECT_EQ(ppResultM2100NEfs[0]->Read(0), 19u);
        EXPECT_FALSE(ppResultM2100FEs[0]->IsValid(0)) << "no far end";
        ASSERT_TRUE(ppResultM2100Verdict[0]->IsValid(0));
        EXPECT_EQ(ppResultM2100Verdict[0]->Read(0), c.severe ? 2 : 1);
    }
}

TEST(M2100Measure, ATestUnavailableThroughoutNeverPasses)
{
    CPerfEngine engine;
    TimedE1(engine, false, false, 20, M2100_OOS);
    engine.StartMeasurement();
    ASSERT_EQ(engine.Control(Add(berttest::kRxBlkErr, 2, 1000, 250)), "ok");
    RunToTheEnd(engine, 20, 1);
    EXPECT_EQ(ppResultM2100NUas[0]->Read(0), 20u);
    EXPECT_EQ(ppResultM2100NEs[0]->Read(0), 0u);
    EXPECT_EQ(ppResultM2100NSes[0]->Read(0), 0u);
    ASSERT_TRUE(ppResultM2100NEfs[0]->IsValid(0));
    EXPECT_EQ(ppResultM2100NEfs[0]->Read(0), 0u);
    // ES / AS and SES / AS are 0/0.
    EXPECT_TRUE(ppResultM2100NEsr[0]->IsValid(0) && ppResultM2100NEsr[0]->IsNaN(0));
    EXPECT_TRUE(ppResultM2100NSesr[0]->IsValid(0) && ppResultM2100NSesr[0]->IsNaN(0));
    ASSERT_TRUE(ppResultM2100Verdict[0]->IsValid(0));
    EXPECT_EQ(ppResultM2100Verdict[0]->Read(0), 2) << "fail";
}

TEST(M2100Measure, A2MLofIsSevereNearAndIgnoredFar)
{
    CPerfEngine engine;
    TimedE1(engine, true, true, 20, M2100_2M_CRC);
    ASSERT_TRUE(ppParamRxM21002MCrc[0]->Read(0));
    engine.StartMeasurement();
    engine.Pass(33);
    ASSERT_EQ(engine.Control(Poke(e1rxtest::kStatus, 0x08)), "ok");  // LOF
    engine.Pass(1);
    ASSERT_EQ(engine.Control(Poke(e1rxtest::kStatus, 0)), "ok");
    RunToTheEnd(engine, 20, 34);
    EXPECT_EQ(ppResultM2100NSes[0]->Read(0), 1u);
    EXPECT_EQ(ppResultM2100NEs[0]->Read(0), 1u);
    EXPECT_EQ(ppResultM2100NEfs[0]->Read(0), 19u);
    EXPECT_EQ(ppResultM2100FSes[0]->Read(0), 0u);
    EXPECT_EQ(ppResultM2100FEs[0]->Read(0), 0u);
    EXPECT_EQ(ppResultM2100FUas[0]->Read(0), 0u);
    EXPECT_EQ(ppResultM2100FEfs[0]->Read(0), 19u) << "the far end has one second less";
    EXPECT_EQ(ppResultM2100Verdict[0]->Read(0), 2) << "an SES above the SES S2 of 0";
}

TEST(M2100Measure, AFarVerdictOverANearOne)
{
    // Two seconds with E-bit errors: far ES 2 above S2 1, near ES 0.
    CPerfEngine engine;
    TimedE1(engine, true, true, 20, M2100_2M_CRC);
    engine.StartMeasurement();
    engine.Pass(25);
    ASSERT_EQ(engine.Control(Add(e1rxtest::kReiErr, 2, 3, 1)), "ok");
    engine.Pass(30);
    ASSERT_EQ(engine.Control(Add(e1rxtest::kReiErr, 2, 3, 1)), "ok");
    RunToTheEnd(engine, 20, 55);
    EXPECT_EQ(ppResultM2100NEs[0]->Read(0), 0u);
    EXPECT_EQ(ppResultM2100FEs[0]->Read(0), 2u);
    EXPECT_EQ(ppResultM2100FSes[0]->Read(0), 0u);
    EXPECT_EQ(ppResultM2100Verdict[0]->Read(0), 2);
}

TEST(M2100Measure, AFarEndWithoutAnAvailableSecondFailsTheTest)
{
    // 2M RDI throughout: every far second severe, the far end unavailable
    // from start to end, so it fails whatever the near end's one errored
    // second (ES above S1 0, within S2 1) would give: as G.826's pass reads
    // false with an end that had no available second.
    CPerfEngine engine;
    TimedE1(engine, true, true, 20, M2100_2M_CRC);
    ASSERT_EQ(engine.Control(Poke(e1rxtest::kStatus, e1rxtest::kRdi)), "ok");
    engine.Pass(2);
    engine.StartMeasurement();
    engine.Pass(25);
    ASSERT_EQ(engine.Control(Add(e1rxtest::kCrcErr, 2, 3, 1)), "ok");
    RunToTheEnd(engine, 20, 26);
    EXPECT_EQ(ppResultM2100FUas[0]->Read(0), 20u);
    EXPECT_TRUE(ppResultM2100FEsr[0]->IsValid(0) && ppResultM2100FEsr[0]->IsNaN(0)) << "0/0";
    EXPECT_EQ(ppResultM2100FEfs[0]->Read(0), 0u);
    EXPECT_EQ(ppResultM2100NEs[0]->Read(0), 1u);
    EXPECT_EQ(ppResultM2100NUas[0]->Read(0), 0u);
    ASSERT_TRUE(ppResultM2100Verdict[0]->IsValid(0));
    EXPECT_EQ(ppResultM2100Verdict[0]->Read(0), 2);
}

TEST(M2100Measure, BothInstancesAreBuiltAndTornDown)
{
    {
        CPerfEngine engine(2);
        ASSERT_TRUE(engine.IsReady());
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NE(ppParamRxM2100BisoMulti[i], nullptr);
            EXPECT_NE(ppResultM2100Verdict[i], nullptr);
            EXPECT_NE(ppResultM2100FEfs[i], nullptr);
            EXPECT_NE(ppParamRxM2101BisoMulti[i], nullptr);
            EXPECT_NE(ppResultM2101Verdict[i], nullptr);
            EXPECT_NE(ppResultM2101FSepi[i], nullptr);
            EXPECT_FALSE(ppResultM2101Verdict[i]->IsValid(0));
        }
        EXPECT_NE(ppResultM2100Verdict[0], ppResultM2100Verdict[1]);
        EXPECT_NE(ppResultM2101Verdict[0], ppResultM2101Verdict[1]);
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ppParamRxM2100BisoMulti[i], nullptr);
        EXPECT_EQ(ppResultM2100Verdict[i], nullptr);
        EXPECT_EQ(ppResultM2100FEfs[i], nullptr);
        EXPECT_EQ(ppParamRxM2101BisoMulti[i], nullptr);
        EXPECT_EQ(ppResultM2101Verdict[i], nullptr);
        EXPECT_EQ(ppResultM2101FSepi[i], nullptr);
    }
}

}  // namespace
