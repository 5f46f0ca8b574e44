// The G.829 settings: refusals with their messages, the type auto's repair
// (OOS, then B1, never B2), the selection dropped with the last source, and
// every result invalidated by a change of the type.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/perf/G829RxParams.h"
#include "engine/blocks/perf/G829RxResults.h"
#include "engine/blocks/perf/G829Types.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/blocks/perf/PerfTypes.h"
#include "engine/blocks/perf/tests/support/PerfTestSupport.h"
#include "engine/core/Parameter.h"

namespace {

using namespace blocktest::values;
using perftest::CPerfEngine;
using perftest::PrbsOos;

// Puts a VC-4 in an STM-1 on the receiver, replacing whatever line was there. B1 and B2 can then
// be chosen. The result is false if the engine refused the structure.
bool ReceiveSdh(CPerfEngine& engine)
{
    return engine.Receive({STM1, AU4, VC4});
}

// The counterpart without SDH: the pattern is the one source left for G.829 on this line, so the
// selection stands or falls with PrbsOos.
bool ReceiveE1(CPerfEngine& engine)
{
    return engine.ReceiveE1(true, true);
}

// Tests call this inside engine.Write or engine.Refused, so that the analysis and its type are
// accepted or refused as one change.
void G829(int32_t type)
{
    ppParamAnalType[0]->Write(ANAL_G829, 0);
    ppParamRxG829Type[0]->Write(type, 0);
}

TEST(G829Settings, Refusals)
{
    // The line and the pattern test are set up first, then the writes are tried. With E1 and no
    // pattern none of the three types has a source, which gives the general message. The other
    // refusals name what the chosen type lacks.
    struct SCase {
        const char* name;
        bool sdh, pattern;
        std::function<void()> writes;
        const char* message;
    } cases[] = {
        {"no source at all", false, false, [] { ppParamAnalType[0]->Write(ANAL_G829, 0); },
         "No Valid G829 evaluations"},
        {"OOS without the pattern test", true, false, [] { G829(G829_OOS); }, "G829 OOS requires BERT"},
        {"B1 on an E1 line", false, true, [] { G829(G829_B1); }, "G829 B1 requires SDH"},
        {"B2 on an E1 line", false, true, [] { G829(G829_B2); }, "G829 B2 requires SDH"},
        {"B2 on SDH", true, false, [] { G829(G829_B2); }, "(accepted)"},
        {"OOS on the pattern", false, true, [] { G829(G829_OOS); }, "(accepted)"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(c.sdh ? ReceiveSdh(engine) : ReceiveE1(engine)) << engine.Generic().Refusal();
        // Written for false as well as true, so that no case leans on the state a fresh engine
        // has.
        ASSERT_TRUE(engine.Write([&] { PrbsOos(c.pattern); })) << engine.Generic().Refusal();
        // Refused answers "(accepted)" when the writes pass, so one comparison covers both
        // outcomes.
        EXPECT_EQ(engine.Refused(c.writes), c.message);
    }
}

TEST(G829Settings, WhilstRunningRefusals)
{
    CPerfEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(ReceiveSdh(engine));
    ASSERT_TRUE(engine.Write([] { G829(G829_B2); })) << engine.Generic().Refusal();
    engine.StartMeasurement();
    // B1 would be valid on this SDH line, which leaves the running measurement as the one reason
    // to refuse it.
    EXPECT_EQ(engine.Refused([] { ppParamRxG829Type[0]->Write(G829_B1, 0); }), "Can't change G829 Type whilst running");
    // Writing the value already held is no change and passes even while running.
    EXPECT_EQ(engine.Refused([] { ppParamRxG829Type[0]->Write(G829_B2, 0); }), "(accepted)");
    engine.StopMeasurement();
}

TEST(G829Settings, TheTypeAutoNeverFallsBackToB2)
{
    // Each change takes away or adds a source after the type was accepted. With SDH and no pattern
    // both B1 and B2 could serve, and B1 is expected.
    struct SCase {
        const char* name;
        bool sdh;
        int32_t type;
        std::function<bool(CPerfEngine&)> change;
        int32_t expected;
    } cases[] = {
        {"B2, SDH gone with the pattern on: OOS", true, G829_B2, ReceiveE1, G829_OOS},
        {"B1, SDH gone with the pattern on: OOS", true, G829_B1, ReceiveE1, G829_OOS},
        {"OOS, pattern off with SDH: B1", true, G829_OOS,
         [](CPerfEngine& e) { return e.Write([] { PrbsOos(false); }); }, G829_B1},
        {"OOS, SDH arriving: stays", false, G829_OOS, ReceiveSdh, G829_OOS},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(c.sdh ? ReceiveSdh(engine) : ReceiveE1(engine));
        // OOS is accepted on E1 here without a PrbsOos write, so the pattern test is on unless a
        // case turns it off.
        ASSERT_TRUE(engine.Write([&] { G829(c.type); })) << engine.Generic().Refusal();
        // The change itself must be accepted: losing the source of the chosen type repairs the
        // type and does not refuse the write.
        ASSERT_TRUE(c.change(engine)) << engine.Generic().Refusal();
        EXPECT_EQ(ppParamRxG829Type[0]->Read(0), c.expected);
        EXPECT_EQ(ppParamAnalType[0]->Read(0), ANAL_G829);
        // The three flags must follow the repaired type, with just one of them set.
        EXPECT_EQ(ppParamRxG829Oos[0]->Read(0), c.expected == G829_OOS);
        EXPECT_EQ(ppParamRxG829B1[0]->Read(0), c.expected == G829_B1);
        EXPECT_EQ(ppParamRxG829B2[0]->Read(0), c.expected == G829_B2);
    }
}

TEST(G829Settings, TheLastSourceGoingSetsNone)
{
    CPerfEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(ReceiveE1(engine));
    ASSERT_TRUE(engine.Write([] { G829(G829_OOS); }));
    // E1 offers neither B1 nor B2, so without the pattern there is no type to fall back to and the
    // analysis itself goes to none.
    ASSERT_TRUE(engine.Write([] { PrbsOos(false); }));
    EXPECT_EQ(ppParamAnalType[0]->Read(0), ANAL_NONE);
    EXPECT_FALSE(ppParamG829Valid[0]->Read(0));
    EXPECT_FALSE(ppParamRxG829[0]->Read(0));
    EXPECT_FALSE(ppParamRxG829Oos[0]->Read(0));
}

TEST(G829Settings, ATypeChangeInvalidatesEveryResult)
{
    CPerfEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(ReceiveSdh(engine));
    ASSERT_TRUE(engine.Write([] { G829(G829_B2); }));
    engine.StartMeasurement();
    // Ten passes make a second, so 25 complete two seconds and the results have something to show.
    engine.Pass(25);
    engine.StopMeasurement();
    // Both ends must be valid beforehand, or the checks after the change would prove nothing.
    ASSERT_TRUE(ppResultG829NEs[0]->IsValid(0));
    ASSERT_TRUE(ppResultG829FEfs[0]->IsValid(0));
    // Made after the stop, as a change of type is refused while running.
    ASSERT_TRUE(engine.Write([] { ppParamRxG829Type[0]->Write(G829_B1, 0); }));
    EXPECT_FALSE(ppResultG829NEs[0]->IsValid(0));
    EXPECT_FALSE(ppResultG829FEfs[0]->IsValid(0));
}

}  // namespace
