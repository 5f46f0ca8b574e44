// The M.2100 and M.2101 settings: refusals with their messages (no run time,
// no source, a type without its source or layer, a setting that is no
// number, the whilst-running locks), the type autos that repair a choice a
// structure change made impossible, and the invalidation of every result by
// a change of the type, the allocation or the multiplier.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/perf/G821RxResults.h"
#include "engine/blocks/perf/M2100RxParams.h"
#include "engine/blocks/perf/M2100RxResults.h"
#include "engine/blocks/perf/M2100Types.h"
#include "engine/blocks/perf/M2101RxParams.h"
#include "engine/blocks/perf/M2101RxResults.h"
#include "engine/blocks/perf/M2101Types.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/blocks/perf/PerfTypes.h"
#include "engine/blocks/perf/tests/support/PerfTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using namespace blocktest::values;
using perftest::CPerfEngine;
using perftest::PrbsOos;
using perftest::Type;

// NaN compares false with every bound, so a check written as below the minimum or above the
// maximum lets it through. The NaN cases expect an out-of-range refusal all the same.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Meant to be called inside an engine.Write callback, as its callers do. The run time is written
// in both modes, so a switch back to continuous leaves the number in place and takes away only the
// timed mode.
void Timed(bool timed)
{
    ppTriggerMode[0]->Write(timed ? 1 : 0, 0);  // TIMED or CONT
    ppRunTimeNumber[0]->Write(20, 0);
}
// The analysis is chosen first and its type second, within the same callback, so the refusal a
// case sees is about the type under an M.2100 analysis already asked for.
void M2100(int32_t t)
{
    Type(ANAL_M2100);
    ppParamRxM2100Type[0]->Write(t, 0);
}
void M2101(int32_t t)
{
    Type(ANAL_M2101);
    ppParamRxM2101Type[0]->Write(t, 0);
}

// The line of a case: E1 (framed, CRC-4) or an SDH structure.
struct SLine {
    // Decides which of the other fields Receive reads: framed and crc for E1, vcType for SDH. The
    // fields not read are still compared when a test asks whether the line changed, so the
    // constants keep them at false or 0.
    bool sdh;
    bool framed, crc;
    int32_t vcType;
};
constexpr SLine kE1Crc{false, true, true, 0};
// Framed but without CRC-4: 2M:FAS has its source here and 2M:CRC has not, which separates the two
// framing refusals.
constexpr SLine kE1Pcm31{false, true, false, 0};
// With no framing at all, the pattern is the one source left, so switching it decides whether
// M.2100 can be chosen.
constexpr SLine kE1Unframed{false, false, false, 0};
constexpr SLine kVc4Line{true, false, false, VC4};
// The low path under LPBIP exists on this line and not on the VC-4 one, so moving from this line
// to that one takes the type's layer away.
constexpr SLine kVc12Line{true, false, false, VC12};

// False means that the engine refused the line. Callers assert on the result, because a case run
// on the wrong line could still yield a refusal, only for another reason.
bool Receive(CPerfEngine& engine, const SLine& line)
{
    if (line.sdh)
        return engine.Receive({STM1, AU4, line.vcType});
    return engine.ReceiveE1(line.framed, line.crc);
}

// Each case sets up the line, then the pattern and the run mode, and only then makes the writes
// under test. The setup has to be accepted, so the message compared at the end can come from those
// writes alone.
TEST(M2100Settings, Refusals)
{
    const struct {
        const char* name;
        SLine line;
        // The pattern counts as a source in its own right: on the unframed E1 line a timed M.2100
        // is accepted with it and refused as having no valid evaluation without it.
        bool timed, prbs;
        std::function<void()> writes;
        // Compared as a whole string, so a reworded message fails the case. The text "(accepted)"
        // is what Refused returns when nothing was refused.
        const char* message;
    } cases[] = {
        {"M2100 without a run time", kE1Crc, false, true, [] { Type(ANAL_M2100); }, "No Valid M2100 evaluations"},
        {"M2100 without a G.826 source", kE1Unframed, true, false, [] { Type(ANAL_M2100); },
         "No Valid M2100 evaluations"},
        {"M2100 timed on the pattern", kE1Unframed, true, true, [] { Type(ANAL_M2100); }, "(accepted)"},
        {"M2100 OOS without the pattern test", kE1Crc, true, false, [] { M2100(M2100_OOS); },
         "M2100 OOS requires BERT"},
        {"M2100 2M:CRC on PCM31", kE1Pcm31, true, true, [] { M2100(M2100_2M_CRC); },
         "M2100 2M CRC requires 2M CRC Framing"},
        {"M2100 2M:FAS unframed", kE1Unframed, true, true, [] { M2100(M2100_2M_FAS); },
         "M2100 2M FAS requires 2M Framing"},
        {"M2100 34M:FAS on an E1 line", kE1Crc, true, true, [] { M2100(M2100_34M_FAS); },
         "M2100 34M FAS requires 34M Framing"},
        {"M2100 140M:FAS on an E1 line", kE1Crc, true, true, [] { M2100(M2100_140M_FAS); },
         "M2100 140M FAS requires 140M Framing"},
        {"a NaN M2100 allocation", kE1Crc, true, true,
         [] {
             // The analysis is chosen on a line and in a run mode that allow it, so the NaN is the
             // only thing left to refuse.
             Type(ANAL_M2100);
             ppParamRxM2100Alloc[0]->Write(kNaN, 0);
         },
         "Number RX:PERF:M2100:ALLOC out of range"},
        {"a NaN M2100 multiplier", kE1Crc, true, true,
         [] {
             Type(ANAL_M2100);
             ppParamRxM2100BisoMulti[0]->Write(kNaN, 0);
         },
         "Number RX:PERF:M2100:BISO out of range"},
        {"huge finite M2100 settings", kE1Crc, true, true,
         [] {
             Type(ANAL_M2100);
             // Both values lie inside the float range, whose end is about 3.4e38, so they are
             // finite. Together with the NaN cases they show that the check turns away what is no
             // number and not what is large or negative.
             ppParamRxM2100Alloc[0]->Write(-3.0e38f, 0);
             ppParamRxM2100BisoMulti[0]->Write(3.0e38f, 0);
         },
         "(accepted)"},
        {"M2101 without a run time", kVc4Line, false, true, [] { Type(ANAL_M2101); }, "No Valid M2101 evaluations"},
        {"M2101 timed on SDH", kVc4Line, true, true, [] { M2101(M2101_B3); }, "(accepted)"},
        {"M2101 OOS without the pattern test", kVc4Line, true, false, [] { M2101(M2101_OOS); },
         "M2101 OOS requires BERT"},
        {"M2101 B2 on an E1 line", kE1Crc, true, true, [] { M2101(M2101_B2); }, "M2101 B2 requires SDH"},
        {"M2101 B3 on an E1 line", kE1Crc, true, true, [] { M2101(M2101_B3); }, "M2101 B3 requires SDH"},
        {"M2101 LPBIP on a VC-4", kVc4Line, true, true, [] { M2101(M2101_LPBIP); },
         "M2101 LP BIP requires SDH Low Path"},
        {"M2101 LPBIP on a VC-12", kVc12Line, true, true, [] { M2101(M2101_LPBIP); }, "(accepted)"},
        {"a NaN M2101 allocation", kVc4Line, true, true,
         [] {
             Type(ANAL_M2101);
             ppParamRxM2101Alloc[0]->Write(kNaN, 0);
         },
         "Number RX:PERF:M2101:ALLOC out of range"},
        {"a NaN M2101 multiplier", kVc4Line, true, true,
         [] {
             Type(ANAL_M2101);
             ppParamRxM2101BisoMulti[0]->Write(kNaN, 0);
         },
         "Number RX:PERF:M2101:BISO out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(Receive(engine, c.line)) << engine.Generic().Refusal();
        // Pattern and run mode change in one write, before the analysis is chosen. Were they part
        // of the writes under test, a refusal could not be pinned on the analysis or its type.
        ASSERT_TRUE(engine.Write([&] {
            PrbsOos(c.prbs);
            Timed(c.timed);
        })) << engine.Generic().Refusal();
        EXPECT_EQ(engine.Refused(c.writes), c.message);
    }
}

// Losing the run time while an analysis is chosen is not refused; the analysis falls back to none.
// This differs from choosing the analysis without a run time, which Refusals expects to be turned
// down.
TEST(M2100Settings, TheRunTimeGoingSetsNone)
{
    for (int32_t analysis : {ANAL_M2100, ANAL_M2101}) {
        SCOPED_TRACE(analysis);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        // The VC-4 line suits both analyses, so one setup serves both turns of the loop.
        ASSERT_TRUE(Receive(engine, kVc4Line));
        ASSERT_TRUE(engine.Write([] { Timed(true); }));
        ASSERT_TRUE(engine.Write([&] { Type(analysis); })) << engine.Generic().Refusal();
        // Checked before the run time goes, since the flags being false at the end would prove
        // nothing had they never been set.
        EXPECT_TRUE(analysis == ANAL_M2100 ? ppParamRxM2100[0]->Read(0) : ppParamRxM2101[0]->Read(0));
        ASSERT_TRUE(engine.Write([] { Timed(false); })) << engine.Generic().Refusal();
        EXPECT_EQ(ppParamAnalType[0]->Read(0), ANAL_NONE);
        EXPECT_FALSE(ppParamRxM2100[0]->Read(0));
        EXPECT_FALSE(ppParamRxM2101[0]->Read(0));
    }
}

// The expected values show an order of preference. With the pattern on, OOS is taken first. With
// it off, M.2100 takes 2M:CRC before 2M:FAS, and M.2101 takes LPBIP on a low path and otherwise
// B2.
TEST(M2100Settings, TheTypeAutosTakeTheFirstSourceLeft)
{
    const struct {
        const char* name;
        SLine before, after;
        // False switches the pattern off after the type is chosen; true leaves the pattern as the
        // engine started with it, and the two cases that use it end on OOS.
        bool prbsAfter;
        std::function<void()> choose;
        // The table is built before any engine exists, so it keeps only the array; element 0 is
        // looked up in the loop, while the engine of that case is alive.
        CEnumParameter** type;
        int32_t expected;
    } cases[] = {
        {"M2100 OOS, the pattern off on CRC-4 framing", kE1Crc, kE1Crc, false, [] { M2100(M2100_OOS); },
         ppParamRxM2100Type, M2100_2M_CRC},
        {"M2100 OOS, the pattern off on PCM31", kE1Pcm31, kE1Pcm31, false, [] { M2100(M2100_OOS); }, ppParamRxM2100Type,
         M2100_2M_FAS},
        {"M2101 LPBIP, the low path gone with the pattern on", kVc12Line, kVc4Line, true, [] { M2101(M2101_LPBIP); },
         ppParamRxM2101Type, M2101_OOS},
        {"M2101 OOS, the pattern off on a VC-12", kVc12Line, kVc12Line, false, [] { M2101(M2101_OOS); },
         ppParamRxM2101Type, M2101_LPBIP},
        {"M2101 OOS, the pattern off on a VC-4: B2, never B3", kVc4Line, kVc4Line, false, [] { M2101(M2101_OOS); },
         ppParamRxM2101Type, M2101_B2},
        {"M2101 LPBIP, the low path gone with the pattern off: B2", kVc12Line, kVc4Line, false,
         [] { M2101(M2101_LPBIP); }, ppParamRxM2101Type, M2101_B2},
        {"M2100 2M:CRC, CRC-4 gone with the pattern off: 2M:FAS", kE1Crc, kE1Pcm31, false, [] { M2100(M2100_2M_CRC); },
         ppParamRxM2100Type, M2100_2M_FAS},
        {"M2100 2M:CRC, CRC-4 gone with the pattern on: OOS", kE1Crc, kE1Pcm31, true, [] { M2100(M2100_2M_CRC); },
         ppParamRxM2100Type, M2100_OOS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(Receive(engine, c.before));
        ASSERT_TRUE(engine.Write([] { Timed(true); }));
        ASSERT_TRUE(engine.Write(c.choose)) << engine.Generic().Refusal();
        // The pattern goes off before the line changes, so OOS is no longer on offer when the
        // layer disappears. For 2M:CRC losing CRC-4, the first step leaves the type alone, as its
        // source is still there, and the second moves it to 2M:FAS.
        if (!c.prbsAfter) {
            ASSERT_TRUE(engine.Write([] { PrbsOos(false); })) << engine.Generic().Refusal();
        }
        // SLine has no comparison of its own, so the four fields are compared here. An unchanged
        // line is not received again, which leaves the pattern as the only change in those cases.
        const bool lineChanges = c.after.sdh != c.before.sdh || c.after.framed != c.before.framed ||
                                 c.after.crc != c.before.crc || c.after.vcType != c.before.vcType;
        if (lineChanges) {
            ASSERT_TRUE(Receive(engine, c.after)) << engine.Generic().Refusal();
        }
        EXPECT_EQ(c.type[0]->Read(0), c.expected);
        // A repaired type must keep the analysis going; only the type moves, unlike the loss of
        // the run time, which clears the analysis itself.
        EXPECT_NE(ppParamAnalType[0]->Read(0), ANAL_NONE);
    }
}

TEST(M2100Settings, ASourceGoingOffMidTestIsNotRefusedByTheTypeLocks)
{
    // An in-service pattern on an SDH section channel, switched off while a
    // test runs: the M.2100 and M.2101 types, whose source (OOS) went, stay
    // as they are instead of tripping their locks.
    CPerfEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(Receive(engine, kVc4Line));
    ASSERT_TRUE(engine.Write([] {
        // The out-of-service pattern goes off and the in-service one over the section channel
        // comes on in the same write, so a source for OOS remains throughout the change.
        PrbsOos(false);
        ppParamRxPrbsOver[0]->Write(OVER_RS_DCC, 0);
    })) << engine.Generic().Refusal();
    // Both types must rest on OOS before the start, or switching the channel pattern off would
    // take no source from them and the test would show nothing.
    ASSERT_EQ(ppParamRxM2100Type[0]->Read(0), M2100_OOS);
    ASSERT_EQ(ppParamRxM2101Type[0]->Read(0), M2101_OOS);
    engine.StartMeasurement();
    engine.Pass(5);
    // The write itself has to go through, and the two reads after it show that neither type was
    // moved to another source during the run.
    EXPECT_EQ(engine.Refused([] { ppParamRxPrbsOver[0]->Write(OVER_OFF, 0); }), "(accepted)");
    EXPECT_EQ(ppParamRxM2100Type[0]->Read(0), M2100_OOS);
    EXPECT_EQ(ppParamRxM2101Type[0]->Read(0), M2101_OOS);
    engine.StopMeasurement();
    // Stopped, the next change of a source repairs them.
    ASSERT_TRUE(engine.Write([] { ppParamRxPrbsOver[0]->Write(OVER_RS_DCC, 0); }));
    // The pattern is already off from the write made during the run, so it was switched on again
    // first; writing off alone would repeat the present value and change no source.
    ASSERT_TRUE(engine.Write([] { ppParamRxPrbsOver[0]->Write(OVER_OFF, 0); }));
    EXPECT_EQ(ppParamRxM2101Type[0]->Read(0), M2101_B2);
}

// Checks that a type sets its own flag and no other of the five, and that the far end is there for
// B2, B3 and LPBIP but not for OOS.
TEST(M2100Settings, TheFlagsOfTheM2101Types)
{
    const struct {
        SLine line;
        int32_t type;
        CBoolParameter** flag;
        bool far;
    } cases[] = {
        // The VC-4 carries 140 Mbit/s, whose pattern the byte-wide analyser takes.
        {kVc4Line, M2101_OOS, ppParamRxM2101OosPelkV4, false},
        {kVc4Line, M2101_B2, ppParamRxM2101B2, true},
        {kVc4Line, M2101_B3, ppParamRxM2101Hp, true},
        {kVc12Line, M2101_LPBIP, ppParamRxM2101Lp, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(Receive(engine, c.line));
        ASSERT_TRUE(engine.Write([] { Timed(true); }));
        ASSERT_TRUE(engine.Write([&] { M2101(c.type); })) << engine.Generic().Refusal();
        EXPECT_TRUE(c.flag[0]->Read(0));
        EXPECT_EQ(ppParamRxM2101Far[0]->Read(0), c.far);
        // Counting the flags catches a second one left on, which reading the expected flag alone
        // would miss. The list includes the S3 flag, which no case expects to be set.
        int set = 0;
        for (CBoolParameter** f :
             {ppParamRxM2101OosPelkS3, ppParamRxM2101OosPelkV4, ppParamRxM2101B2, ppParamRxM2101Hp, ppParamRxM2101Lp})
            set += f[0]->Read(0) ? 1 : 0;
        EXPECT_EQ(set, 1);
    }
}

// The allocation 50 and the multiplier 2 are accepted once a test has stopped, as the invalidation
// test shows, so the refusal here comes from the running measurement and not from the values.
TEST(M2100Settings, WhilstRunningRefusals)
{
    const struct {
        const char* name;
        SLine line;
        int32_t analysis;
        std::function<void()> writes;
        const char* message;
    } cases[] = {
        {"the M2100 allocation", kE1Crc, ANAL_M2100, [] { ppParamRxM2100Alloc[0]->Write(50.0f, 0); },
         "Can't change M2100 Allocation whilst running"},
        {"the M2100 multiplier", kE1Crc, ANAL_M2100, [] { ppParamRxM2100BisoMulti[0]->Write(2.0f, 0); },
         "Can't change M2100 BISO Multiplier whilst running"},
        {"the M2100 type", kE1Crc, ANAL_M2100, [] { ppParamRxM2100Type[0]->Write(M2100_2M_CRC, 0); },
         "Can't change M2100 Type whilst running"},
        {"the M2101 allocation", kVc4Line, ANAL_M2101, [] { ppParamRxM2101Alloc[0]->Write(50.0f, 0); },
         "Can't change M2101 Allocation whilst running"},
        {"the M2101 multiplier", kVc4Line, ANAL_M2101, [] { ppParamRxM2101BisoMulti[0]->Write(2.0f, 0); },
         "Can't change M2101 BISO Multiplier whilst running"},
        {"the M2101 type", kVc4Line, ANAL_M2101, [] { ppParamRxM2101Type[0]->Write(M2101_B3, 0); },
         "Can't change M2101 Type whilst running"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(Receive(engine, c.line));
        ASSERT_TRUE(engine.Write([] { Timed(true); }));
        ASSERT_TRUE(engine.Write([&] { Type(c.analysis); })) << engine.Generic().Refusal();
        // The analysis is chosen before the start, because the locks under test belong to a test
        // already running.
        engine.StartMeasurement();
        EXPECT_EQ(engine.Refused(c.writes), c.message);
        engine.StopMeasurement();
    }
}

// Runs a short test, stops it, and then changes a single setting. A verdict worked out under the
// old type, allocation or multiplier would no longer match what the settings say, so it must not
// stay readable.
TEST(M2100Settings, EveryResultIsInvalidatedByAChangeOfTheSettings)
{
    const struct {
        const char* name;
        SLine line;
        int32_t analysis;
        CEnumResult** verdict;
        // The near-end errored seconds stand beside the verdict so that a count is checked as well
        // as the judgement drawn from it.
        CUint32Result** es;
        std::function<void()> writes;
    } cases[] = {
        {"M2100 type", kE1Crc, ANAL_M2100, ppResultM2100Verdict, ppResultM2100NEs,
         [] { ppParamRxM2100Type[0]->Write(M2100_2M_CRC, 0); }},
        {"M2100 allocation", kE1Crc, ANAL_M2100, ppResultM2100Verdict, ppResultM2100NEs,
         [] { ppParamRxM2100Alloc[0]->Write(50.0f, 0); }},
        {"M2100 multiplier", kE1Crc, ANAL_M2100, ppResultM2100Verdict, ppResultM2100NEs,
         [] { ppParamRxM2100BisoMulti[0]->Write(2.0f, 0); }},
        {"M2101 type", kVc4Line, ANAL_M2101, ppResultM2101Verdict, ppResultM2101NEs,
         [] { ppParamRxM2101Type[0]->Write(M2101_B2, 0); }},
        {"M2101 allocation", kVc4Line, ANAL_M2101, ppResultM2101Verdict, ppResultM2101NEs,
         [] { ppParamRxM2101Alloc[0]->Write(50.0f, 0); }},
        {"M2101 multiplier", kVc4Line, ANAL_M2101, ppResultM2101Verdict, ppResultM2101NEs,
         [] { ppParamRxM2101BisoMulti[0]->Write(2.0f, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(Receive(engine, c.line));
        ASSERT_TRUE(engine.Write([] { Timed(true); }));
        ASSERT_TRUE(engine.Write([&] { Type(c.analysis); })) << engine.Generic().Refusal();
        engine.StartMeasurement();
        // Ten passes make a second, so 25 passes are two whole seconds and a half: enough second
        // boundaries for the results to become valid before the stop.
        engine.Pass(25);
        engine.StopMeasurement();
        ASSERT_TRUE(c.verdict[0]->IsValid(0));
        ASSERT_TRUE(c.es[0]->IsValid(0));
        // The validity is asserted before the change, since a result that never became valid would
        // satisfy the checks below. The G.821 result is included because the change must also
        // reach results outside the M.2100 and M.2101 groups.
        ASSERT_TRUE(ppResultG821Es[0]->IsValid(0));
        // The change comes after the stop; during the run the locks would refuse it and the
        // results would stand.
        ASSERT_TRUE(engine.Write(c.writes)) << engine.Generic().Refusal();
        EXPECT_FALSE(c.verdict[0]->IsValid(0));
        EXPECT_FALSE(c.es[0]->IsValid(0));
        EXPECT_FALSE(ppResultG821Es[0]->IsValid(0));
    }
}

}  // namespace
