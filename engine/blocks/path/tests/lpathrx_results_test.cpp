// The low-order path's counts, ratios and captures over a running test: the
// LP-BIP ratio of a VC-12, what TU-LOP freezes and keeps out of the ratio,
// what LP-RDI stops, the container and TU counters of a VC-11 in a TU-12,
// the overhead and trace results of each container, and the TU pointer's
// statistics at the rate of the VC type.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/tests/support/LPathRxTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EventLog.h"

namespace {

using namespace blocktest::values;
using hpathrxtest::Drain;
using hpathrxtest::Events;
using hpathrxtest::SPath;
using lpathrxtest::CLPathRxEngine;

// Starts a test; its start pass is tick 1 of the first second.
void Start(CLPathRxEngine& engine)
{
    // Events logged during set-up are discarded, so that a test comparing the full list of an
    // event sees only those of its own measurement.
    Drain(ppEventLog[0]);
    engine.StartMeasurement();
    ASSERT_TRUE(ppParamMeasure[0]->Read(0));
}

// The passes up to the one that books the second: its evaluations see the
// trigger at 10 ticks a second, and its trigger step moves on by one.
void ToSecond(CLPathRxEngine& engine, int second = 1)
{
    // The passes already run are subtracted, so a test may run some itself before calling this:
    // from 11, second 2 takes 21 - 11 = 10 passes, or 5 after an extra Pass(5). The cast keeps the
    // subtraction signed. The target must not already be behind.
    engine.Pass(10 * second + 1 - static_cast<int>(ppTrigger1[0]->getElapsedTime()));
    ASSERT_EQ(ppTrigger1[0]->getElapsedTime(), 10u * second + 1);
}

TEST(LPathRxResults, LpBipRatioOfAVc12OverItsFirstSecond)
{
    CLPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    Start(engine);
    // The counter is raised after the start, so the 224 errors fall within the measurement.
    ASSERT_EQ(engine.Control("path 0 counter vc12-bip 224"), "ok");
    ToSecond(engine);
    EXPECT_EQ(ppResultSdhLpBipErrCnt[0]->Read(0), 224u);
    // 224 / (10 ticks x 224 000 bits).
    EXPECT_NEAR(ppResultSdhLpBipErrRate[0]->Read(0), 1.0e-4, 1e-10);
    EXPECT_TRUE(ppResultSdhLpBipErrHist[0]->Read(0));
    EXPECT_TRUE(ppResultSdhLpBipErrCur[0]->Read(0));
    // The event's text is the tick and the errors of that second: 224 errors booked at tick 10.
    EXPECT_EQ(Events(Drain(ppEventLog[0]), 408), (std::vector<std::string>{"10/224"}));
    engine.StopMeasurement();
}

// Ticks with TU-LOP add no errors and no bits; its values read invalid.
TEST(LPathRxResults, TuLopTicksNeitherCountNorEnterTheRatio)
{
    CLPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    // The pointer and the overhead are set before the start and shown valid after one second, so
    // that their loss below can be put down to TU-LOP.
    ASSERT_TRUE(engine.Controls({"path 0 pointer tu12 70", "path 0 poh vc12 0x44 1 2 3"}));
    Start(engine);
    ToSecond(engine);
    ASSERT_TRUE(ppResultSdhTuPtr[0]->IsValid(0));
    EXPECT_EQ(ppResultSdhTuPtr[0]->Read(0), 70);
    EXPECT_EQ(ppResultSdhLpPoh[0]->Read(0, 0), 0x44);
    EXPECT_EQ(ppResultSdhLpBipErrCnt[0]->Read(0), 0u);

    // The device counters are running totals. The 5000 and 500 arrive while TU-LOP is present and
    // must be absorbed: they may not surface as a jump once the defect clears.
    ASSERT_TRUE(
        engine.Controls({"path 0 defect vc12-lop 1", "path 0 counter vc12-bip 5000", "path 0 counter vc12-rei 500"}));
    // Five of the second's ten ticks pass with TU-LOP; ToSecond later runs the remaining five.
    engine.Pass(5);
    EXPECT_FALSE(ppResultSdhTuPtr[0]->IsValid(0));
    EXPECT_TRUE(ppResultSdhTuPtr[0]->ReadSuppressed(0));
    EXPECT_FALSE(ppResultSdhLpPoh[0]->IsValid(0));
    EXPECT_TRUE(ppResultSdhLpBipErrCur[0]->ReadSuppressed(0));
    // LP-REI stops too: LP-RDI is suppressed by TU-LOP.
    ASSERT_TRUE(engine.Controls({"path 0 defect vc12-lop 0", "path 0 counter vc12-bip 5224"}));
    ToSecond(engine, 2);
    EXPECT_EQ(ppResultSdhLpBipErrCnt[0]->Read(0), 224u);
    EXPECT_EQ(ppResultSdhLpReiErrCnt[0]->Read(0), 0u);
    // 15 ticks without TU-LOP: 224 / (15 x 224 000).
    EXPECT_NEAR(ppResultSdhLpBipErrRate[0]->Read(0), 224.0 / (15 * 224000.0), 1e-10);
    EXPECT_TRUE(ppResultSdhTuPtr[0]->IsValid(0));
    engine.StopMeasurement();
}

// LP-RDI suppresses only the far-end count: of the 30 BIP and 40 REI errors raised under it, the
// 30 are counted and the 40 are not.
TEST(LPathRxResults, LpRdiAloneStopsLpReiNotLpBip)
{
    CLPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    Start(engine);
    ASSERT_TRUE(
        engine.Controls({"path 0 defect vc12-rdi 1", "path 0 counter vc12-bip 30", "path 0 counter vc12-rei 40"}));
    ToSecond(engine);
    EXPECT_EQ(ppResultSdhLpBipErrCnt[0]->Read(0), 30u);
    EXPECT_EQ(ppResultSdhLpReiErrCnt[0]->Read(0), 0u);
    EXPECT_TRUE(ppResultSdhLpReiErrCur[0]->ReadSuppressed(0));
    // The counter goes from 40 to 62, so 22 errors are new. The 40 passed over during LP-RDI do
    // not come back.
    ASSERT_TRUE(engine.Controls({"path 0 defect vc12-rdi 0", "path 0 counter vc12-rei 62"}));
    ToSecond(engine, 2);
    EXPECT_EQ(ppResultSdhLpReiErrCnt[0]->Read(0), 22u);
    // The single entry also shows that the first second, with its suppressed errors, logged no
    // LP-REI event.
    EXPECT_EQ(Events(Drain(ppEventLog[0]), 409), (std::vector<std::string>{"20/22"}));
    engine.StopMeasurement();
}

// The current indications follow the VC-11's counters; the counts and
// ratios the TU-12's, at the VC-12's bits per tick.
TEST(LPathRxResults, AVc11InATu12CountsAtTheTu12Rate)
{
    CLPathRxEngine engine;
    ASSERT_TRUE(engine.ReceiveTu12Vc11()) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Controls({"path 0 poh vc11 0x0A 7 8 9", "path 0 poh vc12 0x44"}));
    Start(engine);
    // Only the VC-11's counters move in this second, so the current indications come on while the
    // counts stay at 0.
    ASSERT_TRUE(engine.Controls({"path 0 counter vc11-bip 10", "path 0 counter vc11-rei 10"}));
    ToSecond(engine);
    EXPECT_TRUE(ppResultSdhLpBipErrCur[0]->Read(0));
    EXPECT_TRUE(ppResultSdhLpReiErrCur[0]->Read(0));
    EXPECT_EQ(ppResultSdhLpBipErrCnt[0]->Read(0), 0u);
    EXPECT_EQ(ppResultSdhLpReiErrCnt[0]->Read(0), 0u);
    EXPECT_EQ(ppResultSdhLpPoh[0]->Read(0, 0), 0x0A) << "the VC-11's overhead";
    EXPECT_EQ(ppResultSdhLpPoh[0]->Read(3, 0), 9);

    // Now only the TU-12's counters move and the roles swap: the counts rise, while the current
    // LP-BIP indication goes off because the VC-11's counter stands still at 10.
    ASSERT_TRUE(engine.Controls({"path 0 counter vc12-bip 448", "path 0 counter vc12-rei 224"}));
    ToSecond(engine, 2);
    EXPECT_FALSE(ppResultSdhLpBipErrCur[0]->Read(0));
    EXPECT_EQ(ppResultSdhLpBipErrCnt[0]->Read(0), 448u);
    EXPECT_EQ(ppResultSdhLpReiErrCnt[0]->Read(0), 224u);
    // Both seconds enter the ratio, the first one without errors: 448 / (20 x 224 000) = 1.0e-4,
    // and half of that for LP-REI.
    EXPECT_NEAR(ppResultSdhLpBipErrRate[0]->Read(0), 448.0 / (20 * 224000.0), 1e-10);
    EXPECT_NEAR(ppResultSdhLpReiErrRate[0]->Read(0), 224.0 / (20 * 224000.0), 1e-10);
    engine.StopMeasurement();
}

// A VC-3 has its own overhead result of nine bytes, while the VC-12 and the VC-11 share one of
// four. Each container is run with both trace lengths on a new engine, so no capture is carried
// over from another run.
TEST(LPathRxResults, OverheadAndTraceResultsOfEachContainer)
{
    const struct {
        const char* name;
        SPath path;
        const char* poh;
        const char* trace;
        bool vc3;
    } cases[] = {
        {"VC-12", {STM1, AU4, VC12}, "path 0 poh vc12 0x45 1 2 3", "path 0 j2 vc12 0 \"ABC\"", false},
        {"VC-11", {STM1, AU3, TU11_VC11}, "path 0 poh vc11 0x45 1 2 3", "path 0 j2 vc11 0 \"ABC\"", false},
        {"VC-3", {STM1, AU4, VC3}, "path 0 poh vc3 0x45 1 2 3 4 5 6 7 8", "path 0 j1 vc3 0 \"ABC\"", true},
    };
    for (const auto& c : cases) {
        for (int32_t length : {LP_LEN_16BYTES, LP_LEN_64BYTES}) {
            SCOPED_TRACE(std::string(c.name) + (length == LP_LEN_16BYTES ? ", 16 bytes" : ", 64 bytes"));
            CLPathRxEngine engine;
            ASSERT_TRUE(engine.Receive(c.path)) << engine.Generic().Refusal();
            // The length is written after the selection and before the capture is loaded; the
            // passes that follow then evaluate the trace at this length.
            ASSERT_TRUE(engine.Write([length] { ppParamRxSdhLpTraceLen[0]->Write(length, 0); }));
            ASSERT_TRUE(engine.Controls({c.poh, c.trace}));
            engine.Pass(2);
            // The result that belongs to the container must be valid, and the other one must be
            // invalid rather than hold stale bytes.
            CUint8ArrayResult* shown = c.vc3 ? ppResultSdhLpPohVc3[0] : ppResultSdhLpPoh[0];
            CUint8ArrayResult* other = c.vc3 ? ppResultSdhLpPoh[0] : ppResultSdhLpPohVc3[0];
            ASSERT_TRUE(shown->IsValid(0));
            EXPECT_EQ(shown->Read(0, 0), 0x45);
            EXPECT_EQ(shown->Read(3, 0), 3);
            EXPECT_FALSE(other->IsValid(0));
            // Without a frame start the capture is shown as it came.
            ASSERT_TRUE(ppResultSdhLpTrace[0]->IsValid(0));
            // The OR asks only that one of the first two bytes is not zero; where "ABC" lies in
            // the result is left open.
            EXPECT_NE(ppResultSdhLpTrace[0]->Read(0, 0) | ppResultSdhLpTrace[0]->Read(1, 0), 0);
        }
    }
}

TEST(LPathRxResults, TuPointerStatisticsAtTheRateOfTheVcType)
{
    // The rates are in kbit/s and set the scale of the offset. At ten ticks a second, 2240 kbit/s
    // is the 224 000 bits per tick used for the ratios of the VC-12.
    const struct {
        const char* name;
        SPath path;
        const char* tu;
        double kbits;
    } cases[] = {
        {"VC-12", {STM1, AU4, VC12}, "tu12", 2240.0},
        {"TU-11", {STM1, AU3, TU11_VC11}, "tu11", 1664.0},
        {"VC-3", {STM1, AU4, VC3}, "tu3", 48960.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLPathRxEngine engine;
        ASSERT_TRUE(engine.Receive(c.path)) << engine.Generic().Refusal();
        Start(engine);
        const std::string tu = c.tu;
        // The three containers differ only in the name put into the commands. One positive and
        // three negative justifications make the sum 4 and the difference 1 - 3 = -2.
        ASSERT_TRUE(engine.Controls({"path 0 counter " + tu + "-pje 1", "path 0 counter " + tu + "-nje 3",
                                     "path 0 counter " + tu + "-ndf 2", "path 0 pointer " + tu + " 99"}));
        ToSecond(engine);
        EXPECT_EQ(ppResultSdhTuPjeErrCnt[0]->Read(0), 1u);
        EXPECT_EQ(ppResultSdhTuNjeErrCnt[0]->Read(0), 3u);
        EXPECT_EQ(ppResultSdhTuPjeSec[0]->Read(0), 1u);
        EXPECT_EQ(ppResultSdhTuPtrSum[0]->Read(0), 4u);
        EXPECT_EQ(ppResultSdhTuPtrDiff[0]->Read(0), -2);
        // The offset comes out positive although the difference is -2. For the VC-12 it is 160 000
        // / 22 400, about 7.14; for the VC-3, 160 000 / 489 600, about 0.33.
        EXPECT_NEAR(ppResultSdhTuPtrOffset[0]->Read(0), 2 * 80000.0 / (10 * c.kbits), 1e-4);
        EXPECT_EQ(ppResultSdhTuNdfErrCnt[0]->Read(0), 2u);
        EXPECT_EQ(ppResultSdhTuNdfSec[0]->Read(0), 1u);
        EXPECT_EQ(ppResultSdhTuPtr[0]->Read(0), 99);
        EXPECT_FALSE(ppResultSdhTuPjeHist[0]->IsValid(0)) << "no evaluation writes it";
        // The log is drained once and the copy filtered three times, since draining takes the
        // events out of the log.
        const auto events = Drain(ppEventLog[0]);
        EXPECT_EQ(Events(events, 410), (std::vector<std::string>{"10/1"}));
        EXPECT_EQ(Events(events, 411), (std::vector<std::string>{"10/3"}));
        EXPECT_EQ(Events(events, 412), (std::vector<std::string>{"10/2"}));
        engine.StopMeasurement();
    }
}

}  // namespace
