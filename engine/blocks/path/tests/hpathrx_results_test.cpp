// The high-order path's counts, ratios and captures over a running test:
// the B3 ratio of each container, the one evaluation that counts for the
// path received, what AU-AIS freezes and what HP-REI keeps counting, the
// counters' wraps at their widths, and the pointer evaluation's seconds,
// sum, difference and offset for the AU and each TU rate.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/PointerEval.h"
#include "engine/blocks/path/tests/support/HPathRxTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/SampleManager.h"

namespace {

using namespace blocktest::values;
using hpathrxtest::CHPathRxEngine;
using hpathrxtest::Drain;
using hpathrxtest::Events;
using hpathrxtest::SPath;

// Starts a test; its start pass is tick 1 of the first second.
void Start(CHPathRxEngine& engine)
{
    Drain(ppEventLog[0]);
    engine.StartMeasurement();
    ASSERT_TRUE(ppParamMeasure[0]->Read(0));
}

// The passes up to the one that books the first second: its evaluations
// see the trigger at 10 ticks, and its trigger step moves on to 11.
void ToFirstSecond(CHPathRxEngine& engine)
{
    engine.Pass(11 - static_cast<int>(ppTrigger1[0]->getElapsedTime()));
    ASSERT_EQ(ppTrigger1[0]->getElapsedTime(), 11u);
}

TEST(HPathRxResults, B3RatioOfAVc3OverItsFirstSecond)
{
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU3, VC3})) << engine.Generic().Refusal();
    Start(engine);
    ASSERT_EQ(engine.Control("path 0 counter vc3-b3 4896"), "ok");
    ToFirstSecond(engine);
    EXPECT_EQ(ppResultSdhB3ErrCnt[0]->Read(0), 4896u);
    // 4 896 / (10 ticks x 4 896 000 bits).
    EXPECT_NEAR(ppResultSdhB3ErrRate[0]->Read(0), 1.0e-4, 1e-9);
    EXPECT_TRUE(ppResultSdhB3ErrHist[0]->Read(0));
    EXPECT_EQ(Events(Drain(ppEventLog[0]), 306), (std::vector<std::string>{"10/4896"}));
    engine.StopMeasurement();
}

// The VC-4, VC-4-4c and VC-4-16c ratios read the same counter; the path's
// flags leave one of them counting.
TEST(HPathRxResults, OneRatioEvaluationCountsForEachContainer)
{
    const struct {
        const char* name;
        SPath path;
        double bitsPerTick;
    } cases[] = {
        {"VC-4", {STM1, AU4, VC4}, 15033600.0},
        {"VC-4-4c", {STM4, AU4, VC4_4C, true}, 60134400.0},
        {"VC-4-16c", {STM16, AU4, VC4_16C, true}, 240537600.0},
        {"VC-4-4c of an STM-16", {STM16, AU4, VC4_4C, true}, 60134400.0},
    };
    CHPathRxEngine engine;
    ASSERT_EQ(engine.Control("script add 0x4650 2 100"), "ok");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.Receive(c.path)) << engine.Generic().Refusal();
        Start(engine);
        ToFirstSecond(engine);
        EXPECT_EQ(ppResultSdhB3ErrCnt[0]->Read(0), 1000u) << "counted once";
        EXPECT_NEAR(ppResultSdhB3ErrRate[0]->Read(0), 1000.0 / (10 * c.bitsPerTick), 1e-12);
        engine.StopMeasurement();
    }
}

// AU-AIS, and the AU-LOP and MS-AIS above it, freeze the path's counts and
// make its values invalid. HP-REI stops with HP-RDI, which AU-AIS suppresses,
// so it stops too; HP-RDI alone stops HP-REI and nothing else.
TEST(HPathRxResults, AuAisFreezesThePathAndHpRdiTheRemoteErrors)
{
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC4})) << engine.Generic().Refusal();
    ASSERT_EQ(engine.Control("path 0 pointer 522 2"), "ok");
    ASSERT_EQ(engine.Control("path 0 poh vc4 1 2 3 4 5 6 7 8 9"), "ok");
    engine.Pass();
    EXPECT_EQ(ppResultSdhAuPtr[0]->Read(0), 522);
    EXPECT_EQ(ppResultSdhAuSSbits[0]->Read(0), 2);
    EXPECT_EQ(ppResultSdhHpPoh[0]->Read(8, 0), 9);
    EXPECT_TRUE(ppResultSdhHpTrace[0]->IsValid(0));

    Start(engine);
    for (const char* counter : {"0x4650 2 5", "0x4654 2 2", "0x450C 2 1", "0x450A 2 1", "0x450E 2 1"})
        ASSERT_EQ(engine.Control(std::string("script add ") + counter), "ok");
    ASSERT_EQ(engine.Control("path 0 defect au-ais 1"), "ok");
    ToFirstSecond(engine);
    EXPECT_TRUE(ppResultSdhAuAisCur[0]->Read(0));
    EXPECT_FALSE(ppResultSdhAuPtr[0]->IsValid(0));
    EXPECT_FALSE(ppResultSdhAuSSbits[0]->IsValid(0));
    EXPECT_FALSE(ppResultSdhHpPoh[0]->IsValid(0));
    EXPECT_FALSE(ppResultSdhHpTrace[0]->IsValid(0));
    EXPECT_EQ(ppResultSdhB3ErrCnt[0]->Read(0), 0u);
    EXPECT_TRUE(ppResultSdhB3ErrCnt[0]->ReadSuppressed(0));
    EXPECT_EQ(ppResultSdhAuPjeErrCnt[0]->Read(0), 0u);
    EXPECT_EQ(ppResultSdhAuNjeErrCnt[0]->Read(0), 0u);
    EXPECT_EQ(ppResultSdhAuNdfErrCnt[0]->Read(0), 0u);
    EXPECT_EQ(ppResultSdhHpReiErrCnt[0]->Read(0), 0u);

    // HP-RDI: the remote errors stop, the path's own go on, 5 B3 and 2 REI a tick.
    ASSERT_EQ(engine.Control("path 0 defect au-ais 0"), "ok");
    ASSERT_EQ(engine.Control("path 0 defect hp-rdi 1"), "ok");
    engine.Pass(10);
    EXPECT_EQ(ppResultSdhB3ErrCnt[0]->Read(0), 50u);
    EXPECT_EQ(ppResultSdhHpReiErrCnt[0]->Read(0), 0u);
    EXPECT_TRUE(ppResultSdhAuPtr[0]->IsValid(0));
    EXPECT_EQ(ppResultSdhAuPjeErrCnt[0]->Read(0), 10u);
    EXPECT_EQ(ppResultSdhAuNdfErrCnt[0]->Read(0), 10u);
    EXPECT_EQ(ppResultSdhAuNdfSec[0]->Read(0), 1u);
    // Nothing of this block writes the justifications' histories.
    EXPECT_FALSE(ppResultSdhAuPjeHist[0]->IsValid(0));
    EXPECT_FALSE(ppResultSdhAuNjeHist[0]->IsValid(0));
    ASSERT_EQ(engine.Control("path 0 defect hp-rdi 0"), "ok");
    engine.Pass(10);
    EXPECT_EQ(ppResultSdhHpReiErrCnt[0]->Read(0), 20u);
    engine.StopMeasurement();
}

// The AU-3's own set of value evaluations: its pointer, SS bits and the VC-3
// overhead; outside the customer edition its B3 counts too.
TEST(HPathRxResults, AnAuThreeShowsItsPointerAndTheVcThreeOverhead)
{
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU3, VC3})) << engine.Generic().Refusal();
    ASSERT_EQ(engine.Control("path 0 pointer 782 1"), "ok");
    ASSERT_EQ(engine.Control("path 0 poh vc4 0x11"), "ok");
    ASSERT_EQ(engine.Control("path 0 poh vc3 0x22 0x04"), "ok");
    engine.Pass();
    EXPECT_EQ(ppResultSdhAuPtr[0]->Read(0), 782);
    EXPECT_EQ(ppResultSdhAuSSbits[0]->Read(0), 1);
    EXPECT_EQ(ppResultSdhHpPoh[0]->Read(0, 0), 0x22);
    EXPECT_EQ(ppResultSdhHpPoh[0]->Read(1, 0), 0x04);
    ASSERT_TRUE(engine.Write([] { ppParamRxWexa[0]->Write(true, 0); }));
    engine.Pass();
    EXPECT_EQ(ppResultSdhAuPtr[0]->Read(0), 782) << "the pointer still";
    EXPECT_FALSE(ppResultSdhHpPoh[0]->IsValid(0)) << "no overhead in the customer edition";
}

TEST(HPathRxResults, CountersWrapAtTheirWidths)
{
    const struct {
        const char* name;
        const char* counter;
        uint32_t before, after;
        CUint64Result** count64;
        CUint32Result** count32;
        uint32_t expected;
    } cases[] = {
        {"B3, 16 bits", "b3", 65534, 3, ppResultSdhB3ErrCnt, nullptr, 5},
        {"HP-REI, 16 bits", "hp-rei", 65535, 0, ppResultSdhHpReiErrCnt, nullptr, 1},
        {"PJE, 10 bits", "pje", 1022, 1, nullptr, ppResultSdhAuPjeErrCnt, 3},
        {"NDF, 10 bits", "ndf", 1023, 2, nullptr, ppResultSdhAuNdfErrCnt, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CHPathRxEngine engine;
        ASSERT_TRUE(engine.Receive({STM1, AU4, VC4})) << engine.Generic().Refusal();
        const std::string set = std::string("path 0 counter ") + c.counter + " ";
        ASSERT_EQ(engine.Control(set + std::to_string(c.before)), "ok");
        Start(engine);
        ASSERT_EQ(engine.Control(set + std::to_string(c.after)), "ok");
        ToFirstSecond(engine);
        const uint64_t count = c.count64 != nullptr ? c.count64[0]->Read(0) : c.count32[0]->Read(0);
        EXPECT_EQ(count, c.expected);
        engine.StopMeasurement();
    }
}

// ---- Pointer evaluation

TEST(PointerEval, OffsetOfTheDifferenceOverTheElapsedTicks)
{
    // (NJE - PJE) x 80000 / (ticks x rate kbit/s), in ppm.
    EXPECT_NEAR(CPointerEval::Offset(1, 3, 10, CTuPointerEval::RateOf(VC12)), 7.142857, 1e-6);
    EXPECT_NEAR(CPointerEval::Offset(1, 3, 10, CTuPointerEval::RateOf(TU12_VC11)), 7.142857, 1e-6);
    EXPECT_NEAR(CPointerEval::Offset(1, 3, 10, CAuPointerEval::kAuRate), 0.319285, 1e-6);
    EXPECT_NEAR(CPointerEval::Offset(1, 3, 10, CTuPointerEval::RateOf(VC3)), 0.326797, 1e-6);
    EXPECT_NEAR(CPointerEval::Offset(1, 3, 10, CTuPointerEval::RateOf(TU11_VC11)), 9.615385, 1e-6);
    EXPECT_EQ(CPointerEval::Offset(1, 3, 10, CTuPointerEval::RateOf(VC4)), 0.0);
    EXPECT_EQ(CPointerEval::Offset(1, 3, 0, CAuPointerEval::kAuRate), 0.0);
    // More positive than negative: a negative offset, never a wrapped count.
    EXPECT_NEAR(CPointerEval::Offset(3, 1, 10, CAuPointerEval::kAuRate), -0.319285, 1e-6);
    EXPECT_EQ(CPointerEval::Offset(5, 5, 10, CAuPointerEval::kAuRate), 0.0);
}

TEST(PointerEval, AuJustificationsOfBothKindsInOneSecond)
{
    const struct {
        const char* name;
        uint32_t pje, nje;
        int32_t difference;
        float offset;
    } cases[] = {
        {"more negative", 1, 3, -2, 0.319285f},
        {"more positive", 3, 1, 2, -0.319285f},
        {"equal", 2, 2, 0, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CHPathRxEngine engine;
        ASSERT_TRUE(engine.Receive({STM1, AU4, VC4})) << engine.Generic().Refusal();
        Start(engine);
        EXPECT_FALSE(ppResultSdhAuPtrOffset[0]->IsValid(0)) << "none before the first second";
        ASSERT_EQ(engine.Control("path 0 counter pje " + std::to_string(c.pje)), "ok");
        ASSERT_EQ(engine.Control("path 0 counter nje " + std::to_string(c.nje)), "ok");
        ToFirstSecond(engine);
        EXPECT_EQ(ppResultSdhAuPjeErrCnt[0]->Read(0), c.pje);
        EXPECT_EQ(ppResultSdhAuNjeErrCnt[0]->Read(0), c.nje);
        EXPECT_EQ(ppResultSdhAuPjeSec[0]->Read(0), 1u);
        EXPECT_EQ(ppResultSdhAuNjeSec[0]->Read(0), 1u);
        EXPECT_EQ(ppResultSdhAuPtrSum[0]->Read(0), c.pje + c.nje);
        EXPECT_EQ(ppResultSdhAuPtrDiff[0]->Read(0), c.difference);
        EXPECT_NEAR(ppResultSdhAuPtrOffset[0]->Read(0), c.offset, 1e-6);
        const auto events = Drain(ppEventLog[0]);
        EXPECT_EQ(Events(events, 308), (std::vector<std::string>{"10/" + std::to_string(c.pje)}));
        EXPECT_EQ(Events(events, 309), (std::vector<std::string>{"10/" + std::to_string(c.nje)}));
        engine.StopMeasurement();
    }
}

TEST(PointerEval, ASecondUnderAnAlarmAddsNothingButIsWrittenAgain)
{
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC4})) << engine.Generic().Refusal();
    Start(engine);
    ASSERT_EQ(engine.Control("path 0 counter nje 2"), "ok");
    ToFirstSecond(engine);
    ASSERT_EQ(ppResultSdhAuNjeErrCnt[0]->Read(0), 2u);
    Drain(ppEventLog[0]);
    ASSERT_EQ(engine.Control("path 0 defect au-ais 1"), "ok");
    engine.Pass();
    ASSERT_EQ(engine.Control("path 0 counter nje 9"), "ok");
    ASSERT_EQ(engine.Control("path 0 counter pje 4"), "ok");
    engine.Pass(9);
    ASSERT_EQ(ppTrigger1[0]->getElapsedTime(), 21u);
    EXPECT_EQ(ppResultSdhAuNjeErrCnt[0]->Read(0), 2u);
    EXPECT_EQ(ppResultSdhAuPjeErrCnt[0]->Read(0), 0u);
    EXPECT_EQ(ppResultSdhAuNjeSec[0]->Read(0), 1u);
    EXPECT_EQ(Events(Drain(ppEventLog[0]), 309), std::vector<std::string>{});
    // The offset over the longer time.
    EXPECT_EQ(ppResultSdhAuPtrSum[0]->Read(0), 2u);
    EXPECT_NEAR(ppResultSdhAuPtrOffset[0]->Read(0), 2 * 80000.0 / (20 * 50112.0), 1e-6);
    engine.StopMeasurement();
}

// A TU pointer evaluation over the AU counters, as the low-order block binds
// its own: the rate follows the VC type read at the start.
TEST(PointerEval, TuRateComesFromTheVcTypeAtTheStart)
{
    const struct {
        const char* name;
        SPath path;
        double offset;
    } cases[] = {
        {"TU-12", {STM1, AU4, VC12}, 7.142857},
        {"TU-3", {STM1, AU4, VC3}, 0.326797},
        {"TU-11", {STM1, AU3, TU11_VC11}, 9.615385},
        {"VC-4: no TU", {STM1, AU4, VC4}, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CHPathRxEngine engine;
        ASSERT_TRUE(engine.Receive(c.path)) << engine.Generic().Refusal();
        CResultManager* results = ppResultManager[0];
        CUint32Result pje(results, "T:PJE:CNT", false), pjeSec(results, "T:PJE:SEC", false);
        CUint32Result nje(results, "T:NJE:CNT", false), njeSec(results, "T:NJE:SEC", false);
        CUint32Result sum(results, "T:SUM", false);
        CInt32Result difference(results, "T:DIFF", false);
        CFloatResult offset(results, "T:OFF", false);
        CUint32Event pjeEvent(ppEventLog[0], 1), njeEvent(ppEventLog[0], 2);
        CUint16NRCountSample pjeSample(ppSampleManager[0], ppPortSdhAuPje[0], 0x3FF);
        CUint16NRCountSample njeSample(ppSampleManager[0], ppPortSdhAuNje[0], 0x3FF);
        CAlarmResult* none[] = {nullptr};
        CTuPointerEval eval(ppEvaluationManager[0], ppTrigger1[0], none, &pje, &pjeSec, &pjeEvent, &nje, &njeSec,
                            &njeEvent, &sum, &difference, &offset, &pjeSample, &njeSample, ppParamRxSdhVcType[0],
                            nullptr);
        Start(engine);
        ASSERT_EQ(engine.Control("path 0 counter pje 1"), "ok");
        ASSERT_EQ(engine.Control("path 0 counter nje 3"), "ok");
        ToFirstSecond(engine);
        EXPECT_EQ(difference.Read(0), -2);
        EXPECT_NEAR(offset.Read(0), c.offset, 1e-6);
        engine.StopMeasurement();
    }
}

}  // namespace
