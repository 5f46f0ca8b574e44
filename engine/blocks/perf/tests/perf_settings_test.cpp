// The analysis selection and the G.826 and G.821 settings: refusals with
// their messages, the autos that repair a choice a structure change made
// impossible (in the type auto's priority order), and the invalidation of
// every result by a change of the analysis, the type or the allocation.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/perf/G821RxParams.h"
#include "engine/blocks/perf/G821RxResults.h"
#include "engine/blocks/perf/G826RxParams.h"
#include "engine/blocks/perf/G826RxResults.h"
#include "engine/blocks/perf/G826Types.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/blocks/perf/PerfTypes.h"
#include "engine/blocks/perf/tests/support/PerfTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using blocktest::values::HI_2M;
using blocktest::values::HI_34M;
using blocktest::values::LO_2M;
using blocktest::values::LO_34M;
using perftest::CPerfEngine;
using perftest::PrbsOos;
using perftest::Type;

// Drives the analysis settings of instance 0 and checks how the engine answers: by taking a write,
// refusing it with a message, repairing a choice that lost its source, or invalidating results.
// Small helpers like this one write the global parameters directly, so the tests run them inside
// engine.Write, which tells whether the writes were taken, or engine.Refused, which gives the
// message or "(accepted)". The line and the pattern test are set up first, because they decide
// which types are possible. Table cases build an engine of their own, so none inherits settings
// from the one before.
void G826Type(int32_t t)
{
    ppParamRxG826Type[0]->Write(t, 0);
}
// G.826 of a type.
void G826(int32_t t)
{
    Type(ANAL_G826);
    G826Type(t);
}

TEST(PerfSettings, SelectionRefusals)
{
    // The first two flags shape the E1 line and the third switches the pattern test, so true,
    // false, true is PCM31 without CRC with the pattern on. Cases that aim at a type refusal keep
    // another G.826 source alive. On the unframed line, for example, the pattern keeps G.826
    // itself possible, so the message is about 2M:FAS and not about the analysis.
    struct SCase {
        const char* name;
        bool framed, crc, prbs;
        std::function<void()> writes;
        const char* message;
    } cases[] = {
        {"G821 is never a choice", true, true, true, [] { Type(ANAL_G821); }, "No Valid G821 evaluations"},
        {"G826 without any source", false, false, false, [] { Type(ANAL_G826); }, "No Valid G826 evaluations"},
        {"G826 on the pattern", false, false, true, [] { Type(ANAL_G826); }, "(accepted)"},
        {"M2100 has no source here", true, true, true, [] { Type(ANAL_M2100); }, "No Valid M2100 evaluations"},
        {"OOS without the pattern test", true, true, false, [] { G826(G826_OOS); }, "G826 OOS requires BERT"},
        {"2M:CRC on PCM31 without CRC", true, false, true, [] { G826(G826_2M_CRC); },
         "G826 2M CRC requires 2M CRC Framing"},
        {"2M:FAS on an unframed line", false, false, true, [] { G826(G826_2M_FAS); },
         "G826 2M FAS requires 2M Framing"},
        {"34M:FAS on an E1 line", true, true, true, [] { G826(G826_34M_FAS); }, "G826 34M FAS requires 34M Framing"},
        {"140M:FAS on an E1 line", true, true, true, [] { G826(G826_140M_FAS); },
         "G826 140M FAS requires 140M Framing"},
        {"a NaN allocation", true, true, true,
         [] {
             // NaN compares false with any bound, so a plain "below minimum or above maximum" test
             // would let it through. This case pins that it is refused as out of range.
             Type(ANAL_G826);
             ppParamRxG826Alloc[0]->Write(std::numeric_limits<float>::quiet_NaN(), 0);
         },
         "Number RX:PERF:G826:ALLOC out of range"},
        {"a NaN G821 allocation", true, true, true,
         [] { ppParamRxG821Alloc[0]->Write(std::numeric_limits<float>::quiet_NaN(), 0); },
         "Number RX:PERF:G821:ALLOC out of range"},
        {"a huge finite allocation", true, true, true,
         [] {
             // -3.0e38 is still finite, as a float reaches about 3.4e38 either side of zero. Only
             // the acceptance is checked, not the value the parameter holds afterwards.
             Type(ANAL_G826);
             ppParamRxG826Alloc[0]->Write(-3.0e38f, 0);
         },
         "(accepted)"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(engine.ReceiveE1(c.framed, c.crc));
        // The pattern test is switched in a write of its own that must succeed, so the message
        // compared below can come only from the case's writes.
        ASSERT_TRUE(engine.Write([&] { PrbsOos(c.prbs); }));
        EXPECT_EQ(engine.Refused(c.writes), c.message);
    }
}

// On an unframed line the pattern is the only G.826 source. Switching it off is not refused: the
// analysis falls back to NONE, and G.821, which also needs the pattern, goes with it.
TEST(PerfSettings, TheLastSourceGoingSetsNone)
{
    CPerfEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.ReceiveE1(false, false));
    ASSERT_TRUE(engine.Write([] { Type(ANAL_G826); }));
    ASSERT_TRUE(ppParamRxG826Oos[0]->Read(0));
    ASSERT_TRUE(engine.Write([] { PrbsOos(false); }));
    EXPECT_EQ(ppParamAnalType[0]->Read(0), ANAL_NONE);
    EXPECT_FALSE(ppParamG826Valid[0]->Read(0));
    EXPECT_FALSE(ppParamRxG826[0]->Read(0));
    EXPECT_FALSE(ppParamRxG821[0]->Read(0));
    EXPECT_FALSE(ppParamRxG821PelkS3[0]->Read(0));
    EXPECT_TRUE(ppParamRxPerfNone[0]->Read(0));
}

using ReceiveLine = std::function<bool(CPerfEngine&)>;

// A PDH receive line: its rates, the 2M framing (0 unframed, 1 PCM31, 2
// PCM31 with CRC-4) where it carries 2M, and the 34M framing where it
// carries 34M.
ReceiveLine Pdh(int32_t hi, int32_t lo, int32_t framing2m, bool framed34m)
{
    // Captures by value, since the returned function runs long after Pdh and its arguments are
    // gone.
    return [=](CPerfEngine& e) {
        return e.Write([=] {
            ppParamRxLine[0]->Write(blocktest::values::PDH, 0);
            ppParamRxPortType[0]->Write(blocktest::values::EL, 0);
            ppParamRxPdhHiRate[0]->Write(hi, 0);
            ppParamRxPdhLoRate[0]->Write(lo, 0);
            // Framing is written only for a rate the line carries. Pdh(HI_34M, LO_34M, 0, true)
            // therefore leaves the 2M framing alone, and framed34m has no effect on a 2M line.
            if (lo == LO_2M)
                ppParamRx2MFraming[0]->Write(framing2m, 0);
            if (hi == HI_34M)
                ppParamRx34MFraming[0]->Write(framed34m ? FRAMED_G751 : FRAMED_UNFRAM, 0);
        });
    };
}

// 140M mapped into a VC-4, framed, carrying a framed 34M when asked.
ReceiveLine In140M(bool carrying34m)
{
    // The steps are chained with &&, so a refused one stops the rest and returns false. Without a
    // 34M inside, the last term is true without writing anything.
    return [=](CPerfEngine& e) {
        return e.Receive({blocktest::values::STM1, blocktest::values::AU4, VC_VC4, false}) && e.Write([] {
            ppParamRxPdhLoRate[0]->Write(LO_140M, 0);
            ppParamRx140MFraming[0]->Write(FRAMED_G751, 0);
        }) && (!carrying34m || e.Write([] {
                   ppParamRxContains34m[0]->Write(true, 0);
                   ppParamRx34mMuxed[0]->Write(true, 0);
                   ppParamRx34MFraming[0]->Write(FRAMED_G751, 0);
               }));
    };
}

// Taken together, the cases fix the order OOS, 2M:CRC, 2M:FAS, 34M:FAS, 140M:FAS.
TEST(PerfSettings, TheTypeAutoTakesTheFirstSourceLeft)
{
    // A type chosen, its source going, and what the type becomes. With the
    // pattern test still on, OOS comes before every in-service source.
    const ReceiveLine patternOff = [](CPerfEngine& e) { return e.Write([] { PrbsOos(false); }); };
    // The loss is a function like the line setup because it can be either the pattern going off or
    // the line received again with less framing. In the CRC-4 case framing goes from 2 to 1:
    // 2M:CRC becomes impossible, 2M:FAS would still do, but the pattern is on and OOS wins.
    struct SCase {
        const char* name;
        ReceiveLine receive;
        int32_t chosen;
        ReceiveLine gone;
        int32_t expected;
    } cases[] = {
        {"CRC-4 framing: 2M:CRC before 2M:FAS", Pdh(HI_2M, LO_2M, 2, false), G826_OOS, patternOff, G826_2M_CRC},
        {"framing without CRC: 2M:FAS", Pdh(HI_2M, LO_2M, 1, false), G826_OOS, patternOff, G826_2M_FAS},
        {"framed 34M: 34M:FAS", Pdh(HI_34M, LO_34M, 0, true), G826_OOS, patternOff, G826_34M_FAS},
        {"2M without CRC in framed 34M: 2M:FAS before 34M:FAS", Pdh(HI_34M, LO_2M, 1, true), G826_OOS, patternOff,
         G826_2M_FAS},
        {"framed 140M: 140M:FAS", In140M(false), G826_OOS, patternOff, G826_140M_FAS},
        {"framed 34M in framed 140M: 34M:FAS before 140M:FAS", In140M(true), G826_OOS, patternOff, G826_34M_FAS},
        {"CRC-4 dropped: OOS before 2M:FAS", Pdh(HI_2M, LO_2M, 2, false), G826_2M_CRC, Pdh(HI_2M, LO_2M, 1, false),
         G826_OOS},
        {"2M framing dropped in framed 34M: OOS before 34M:FAS", Pdh(HI_34M, LO_2M, 1, true), G826_2M_FAS,
         Pdh(HI_34M, LO_2M, 0, true), G826_OOS},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(c.receive(engine)) << engine.Generic().Refusal();
        ASSERT_EQ(ppParamG826Valid[0]->Read(0), true);
        // Choosing OOS right after the line setup works only because the pattern test is already
        // on; otherwise it would be refused as requiring BERT.
        ASSERT_TRUE(engine.Write([&] { G826(c.chosen); })) << engine.Generic().Refusal();
        ASSERT_TRUE(c.gone(engine)) << engine.Generic().Refusal();
        EXPECT_EQ(ppParamRxG826Type[0]->Read(0), c.expected);
        // As long as one source is left, only the type moves and the analysis stays G.826.
        EXPECT_EQ(ppParamAnalType[0]->Read(0), ANAL_G826);
        // Exactly one of the five flags may be on, the one of the expected type.
        EXPECT_EQ(ppParamRxG826Oos[0]->Read(0), c.expected == G826_OOS);
        EXPECT_EQ(ppParamRxG8262MCrc[0]->Read(0), c.expected == G826_2M_CRC);
        EXPECT_EQ(ppParamRxG8262MFas[0]->Read(0), c.expected == G826_2M_FAS);
        EXPECT_EQ(ppParamRxG82634MFas[0]->Read(0), c.expected == G826_34M_FAS);
        EXPECT_EQ(ppParamRxG826140MFas[0]->Read(0), c.expected == G826_140M_FAS);
        // The remaining cases never switched the pattern off, so there is nothing to bring back.
        if (c.chosen != G826_OOS)
            continue;
        // The pattern back on: the in-service sources stay chosen, OOS is not taken back.
        ASSERT_TRUE(engine.Write([] { PrbsOos(true); }));
        EXPECT_EQ(ppParamRxG826Type[0]->Read(0), c.expected);
    }
}

// G.826 chosen on a CRC-4 framed E1 line.
void G826OnCrcFramedE1(CPerfEngine& engine)
{
    // A failed ASSERT here leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    ASSERT_TRUE(engine.IsReady());
    // Framing with CRC-4 makes both 2M:FAS and 2M:CRC possible, so a refusal while running cannot
    // be due to a missing source.
    ASSERT_TRUE(engine.ReceiveE1(true, true));
    ASSERT_TRUE(engine.Write([] { Type(ANAL_G826); }));
}

// The running test blocks changes, not writes as such: writing the analysis already chosen is
// accepted.
TEST(PerfSettings, WhilstRunningRefusals)
{
    struct SCase {
        const char* name;
        std::function<void()> writes;
        const char* message;
    } cases[] = {
        {"the analysis", [] { Type(ANAL_NONE); }, "Can't change Analysis whilst running"},
        {"the same analysis again", [] { Type(ANAL_G826); }, "(accepted)"},
        {"the G826 type", [] { G826Type(G826_2M_FAS); }, "Can't change G826 Type whilst running"},
        {"the G826 allocation", [] { ppParamRxG826Alloc[0]->Write(50.0f, 0); },
         "Can't change G826 Allocation whilst running"},
        {"the G821 allocation", [] { ppParamRxG821Alloc[0]->Write(50.0f, 0); },
         "Can't change G821 Allocation whilst running"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_NO_FATAL_FAILURE(G826OnCrcFramedE1(engine));
        engine.StartMeasurement();
        // An EXPECT, so that the measurement is still stopped before the engine is torn down when
        // a message differs.
        EXPECT_EQ(engine.Refused(c.writes), c.message);
        engine.StopMeasurement();
    }
}

// A change to one evaluation's settings clears the results of both: the G.821 allocation alone
// also invalidates the G.826 results.
TEST(PerfSettings, EveryResultIsInvalidatedByAChangeOfTheSettings)
{
    struct SCase {
        const char* name;
        std::function<void()> writes;
    } cases[] = {
        {"analysis", [] { Type(ANAL_NONE); }},
        {"G826 type", [] { G826Type(G826_2M_CRC); }},
        {"G826 allocation", [] { ppParamRxG826Alloc[0]->Write(50.0f, 0); }},
        {"G821 allocation", [] { ppParamRxG821Alloc[0]->Write(50.0f, 0); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_NO_FATAL_FAILURE(G826OnCrcFramedE1(engine));
        engine.StartMeasurement();
        // Ten ticks make a second, so 25 ticks give two whole seconds and a half, enough for valid
        // results.
        engine.Pass(25);
        // The test has to end first, as these changes are refused while it runs.
        engine.StopMeasurement();
        // Valid before the change, so that the invalid results below are the work of the write.
        ASSERT_TRUE(ppResultG826NEs[0]->IsValid(0));
        ASSERT_TRUE(ppResultG821Es[0]->IsValid(0));
        ASSERT_TRUE(engine.Write(c.writes));
        EXPECT_FALSE(ppResultG826NEs[0]->IsValid(0));
        EXPECT_FALSE(ppResultG826Pass[0]->IsValid(0));
        EXPECT_FALSE(ppResultG821Es[0]->IsValid(0));
        EXPECT_FALSE(ppResultG821Pass[0]->IsValid(0));
    }
}

}  // namespace
