// The G.828 settings: refusals with their messages, the type auto's repair in
// its priority order (OOS, LPBIP, B3), the far-end flag of the path types,
// the selection dropped with the last source, and every result invalidated
// by a change of the type or the allocation.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/perf/G828RxParams.h"
#include "engine/blocks/perf/G828RxResults.h"
#include "engine/blocks/perf/G828Types.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/blocks/perf/PerfTypes.h"
#include "engine/blocks/perf/tests/support/PerfTestSupport.h"
#include "engine/core/Parameter.h"

namespace {

using namespace blocktest::values;
using perftest::CPerfEngine;
using perftest::PrbsOos;

// The signal a case starts from.
enum ESignal { kE1, kVc4, kVc12 };

// The two SDH signals differ only in their path: the VC-12 brings the low path that LPBIP needs,
// while the VC-4 offers B3 alone. Callers wrap the result in ASSERT_TRUE, so a case stops here if
// its signal is not received.
bool Receive(CPerfEngine& engine, ESignal signal)
{
    switch (signal) {
    case kE1: return engine.ReceiveE1(true, true);
    case kVc4: return engine.Receive({STM1, AU4, VC4});
    case kVc12: return engine.Receive({STM1, AU4, VC12});
    }
    // Reached only with a value outside ESignal; false then fails the caller's assertion.
    return false;
}

// Writes instance 0 and checks nothing itself. It has to run inside engine.Write or
// engine.Refused, which report whether the pair of writes was accepted.
void G828(int32_t type)
{
    ppParamAnalType[0]->Write(ANAL_G828, 0);
    ppParamRxG828Type[0]->Write(type, 0);
}

TEST(G828Settings, Refusals)
{
    // The writes are kept as functions because the parameters are reached through global pointers,
    // which are to be used only once the case's engine exists. A message of "(accepted)" stands
    // for no refusal, so the table holds both sides of each rule.
    struct SCase {
        const char* name;
        ESignal signal;
        bool pattern;
        std::function<void()> writes;
        const char* message;
    } cases[] = {
        {"no source at all", kE1, false, [] { ppParamAnalType[0]->Write(ANAL_G828, 0); }, "No Valid G828 evaluations"},
        {"OOS without the pattern test", kVc4, false, [] { G828(G828_OOS); }, "G828 OOS requires BERT"},
        {"B3 on an E1 line", kE1, true, [] { G828(G828_B3); }, "G828 B3 requires SDH"},
        {"LPBIP on a VC-4", kVc4, true, [] { G828(G828_LPBIP); }, "G828 LP BIP requires SDH Low Path"},
        {"B3 on a VC-4", kVc4, false, [] { G828(G828_B3); }, "(accepted)"},
        {"LPBIP on a VC-12", kVc12, false, [] { G828(G828_LPBIP); }, "(accepted)"},
        {"OOS on the pattern", kE1, true, [] { G828(G828_OOS); }, "(accepted)"},
        {"a NaN allocation", kVc4, true,
         [] {
             // B3 on a VC-4 is accepted by an earlier row, so the refusal can only come from the
             // NaN.
             G828(G828_B3);
             ppParamRxG828Alloc[0]->Write(std::numeric_limits<float>::quiet_NaN(), 0);
         },
         "Number RX:PERF:G828:ALLOC out of range"},
        {"a huge finite allocation", kVc4, true,
         [] {
             // The counterpart of the NaN row: a finite value is accepted however far out it lies.
             // The row checks the acceptance only, not the value that is stored afterwards.
             G828(G828_B3);
             ppParamRxG828Alloc[0]->Write(-3.0e38f, 0);
         },
         "(accepted)"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(Receive(engine, c.signal)) << engine.Generic().Refusal();
        // The pattern test is switched in a write of its own that has to succeed, so a refusal
        // seen below belongs to the case's writes and not to the preparation.
        ASSERT_TRUE(engine.Write([&] { PrbsOos(c.pattern); })) << engine.Generic().Refusal();
        EXPECT_EQ(engine.Refused(c.writes), c.message);
    }
}

TEST(G828Settings, WhilstRunningRefusals)
{
    // Each row starts from a running B3 measurement on a VC-4. Writing B3 again is accepted, so it
    // is a change of value that is refused, not the write as such.
    struct SCase {
        const char* name;
        std::function<void()> writes;
        const char* message;
    } cases[] = {
        {"the type", [] { ppParamRxG828Type[0]->Write(G828_OOS, 0); }, "Can't change G828 Type whilst running"},
        {"the same type again", [] { ppParamRxG828Type[0]->Write(G828_B3, 0); }, "(accepted)"},
        {"the allocation", [] { ppParamRxG828Alloc[0]->Write(50.0f, 0); },
         "Can't change G828 Allocation whilst running"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(Receive(engine, kVc4));
        // The type is set before the start, as the first row shows that it can't be changed
        // afterwards.
        ASSERT_TRUE(engine.Write([] { G828(G828_B3); })) << engine.Generic().Refusal();
        engine.StartMeasurement();
        EXPECT_EQ(engine.Refused(c.writes), c.message);
        engine.StopMeasurement();
    }
}

TEST(G828Settings, TheTypeAutoTakesTheFirstSourceLeft)
{
    // Each case selects a type that is valid on its first signal, then takes that type's source
    // away. For example, OOS on a VC-12 loses the pattern; LPBIP and B3 are both left, and LPBIP
    // comes first.
    struct SCase {
        const char* name;
        ESignal from;
        int32_t type;
        std::function<bool(CPerfEngine&)> change;
        int32_t expected;
    } cases[] = {
        {"OOS, pattern off on a VC-12: LPBIP before B3", kVc12, G828_OOS,
         [](CPerfEngine& e) { return e.Write([] { PrbsOos(false); }); }, G828_LPBIP},
        {"OOS, pattern off on a VC-4: B3", kVc4, G828_OOS,
         [](CPerfEngine& e) { return e.Write([] { PrbsOos(false); }); }, G828_B3},
        {"B3, SDH gone with the pattern on: OOS", kVc4, G828_B3, [](CPerfEngine& e) { return Receive(e, kE1); },
         G828_OOS},
        {"LPBIP, low path gone with the pattern on: OOS", kVc12, G828_LPBIP,
         [](CPerfEngine& e) { return Receive(e, kVc4); }, G828_OOS},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(Receive(engine, c.from));
        // No case switches the pattern on. The OOS rows are accepted here because the pattern test
        // is already on after the signal is received, and the last two rows rely on that to fall
        // back to OOS.
        ASSERT_TRUE(engine.Write([&] { G828(c.type); })) << engine.Generic().Refusal();
        ASSERT_TRUE(c.change(engine)) << engine.Generic().Refusal();
        EXPECT_EQ(ppParamRxG828Type[0]->Read(0), c.expected);
        // While a source is left, only the type moves and G.828 stays selected.
        EXPECT_EQ(ppParamAnalType[0]->Read(0), ANAL_G828);
        // Exactly one of the three source flags may be set, the one of the repaired type. The
        // far-end flag follows B3 and LPBIP and is off for OOS.
        EXPECT_EQ(ppParamRxG828Oos[0]->Read(0), c.expected == G828_OOS);
        EXPECT_EQ(ppParamRxG828Hp[0]->Read(0), c.expected == G828_B3);
        EXPECT_EQ(ppParamRxG828Lp[0]->Read(0), c.expected == G828_LPBIP);
        EXPECT_EQ(ppParamRxG828Far[0]->Read(0), c.expected != G828_OOS);
    }
}

// An E1 line has no SDH path, so once the pattern is off neither B3 nor LPBIP can take over from
// OOS.
TEST(G828Settings, TheLastSourceGoingSetsNone)
{
    CPerfEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(Receive(engine, kE1));
    ASSERT_TRUE(engine.Write([] { G828(G828_OOS); }));
    // Checked beforehand, so that the false flags below are known to come from the pattern going
    // off.
    ASSERT_TRUE(ppParamRxG828Oos[0]->Read(0));
    ASSERT_TRUE(engine.Write([] { PrbsOos(false); }));
    EXPECT_EQ(ppParamAnalType[0]->Read(0), ANAL_NONE);
    EXPECT_FALSE(ppParamG828Valid[0]->Read(0));
    EXPECT_FALSE(ppParamRxG828[0]->Read(0));
    EXPECT_FALSE(ppParamRxG828Oos[0]->Read(0));
    EXPECT_FALSE(ppParamRxG828OosPelkS3[0]->Read(0));
}

TEST(G828Settings, EveryResultIsInvalidatedByAChangeOfTheSettings)
{
    // Both values differ from those in force, B3 and the default allocation of 100, so each write
    // is a real change.
    struct SCase {
        const char* name;
        std::function<void()> writes;
    } cases[] = {
        {"the type", [] { ppParamRxG828Type[0]->Write(G828_OOS, 0); }},
        {"the allocation", [] { ppParamRxG828Alloc[0]->Write(50.0f, 0); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(Receive(engine, kVc4));
        ASSERT_TRUE(engine.Write([] { G828(G828_B3); }));
        engine.StartMeasurement();
        engine.Pass(25);
        // The measurement has to end first, because both settings are refused whilst it runs.
        engine.StopMeasurement();
        // One near-end result, one far-end result and the pass stand for the whole set. They must
        // be valid here, or the checks after the write would prove nothing.
        ASSERT_TRUE(ppResultG828NEs[0]->IsValid(0));
        ASSERT_TRUE(ppResultG828FSep[0]->IsValid(0));
        ASSERT_TRUE(ppResultG828Pass[0]->IsValid(0));
        ASSERT_TRUE(engine.Write(c.writes)) << engine.Generic().Refusal();
        EXPECT_FALSE(ppResultG828NEs[0]->IsValid(0));
        EXPECT_FALSE(ppResultG828FSep[0]->IsValid(0));
        EXPECT_FALSE(ppResultG828Pass[0]->IsValid(0));
    }
}

}  // namespace
