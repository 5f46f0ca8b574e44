// The receiver's samples, alarms, results and events over the stand-in, in
// passes run by hand: the external-reference range evaluations at one count
// either side of their windows, the counter's wrap, which test modes have a
// wander reference, and the saved result text.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxEvaluations.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/ResultManager.h"

namespace {

using blocktest::CBlockEngine;
using blocktest::CSwitchedAlarm;

// Tests here set counters or registers through the module's control commands, run passes by hand
// and compare the samples, alarms and results that come out. Counts flow from the counter sample
// through range evaluations to an alarm, and from there to current results. Other tests look at
// which objects a test mode creates, which results are saved and where events go. The test mode is
// fixed when an engine is built, so tests over several modes build an engine for each case.
std::string Control(CBlockEngine& engine, const std::string& line)
{
    return engine.Server().Control(line);
}

// The VCXO counter of a port set counts on by rate every tick.
void CountPerTick(CBlockEngine& engine, int set, uint32_t rate)
{
    // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
    ASSERT_EQ(Control(engine, "vcxo " + std::to_string(set) + " " + std::to_string(rate)), "ok\n");
}

TEST(GenRxRangeAlarms, ReferenceCountsOutsideTheirWindowsSetTheAlarmForTheTick)
{
    struct SCase {
        const char* reference;
        int testMode;
        int instances;
        // Arrays of slots rather than the objects in them: the table is filled before any engine
        // exists, so the slots may only be read once the case's engine has been built.
        CBoolParameter** enable;
        // Null for the wander reference, which is enabled by a single flag.
        CBoolParameter** qualifier;
        CAlarmResult** alarm;
        int counterSet;    // the port whose counter is read
        uint32_t nominal;  // counts in a 100 ms tick
        uint32_t tolerance;
    };
    // 1.544 MHz and 2.048 MHz clocks over a tick, and the wander reference's
    // 1.5 Mbit/s count; the limits themselves pass.
    const SCase cases[] = {
        {"transmit reference 1.5M", 0, 1, ppParamTxClkSrcExt1m5, ppParamTxClkSrcExtPortNonSma,
         ppAlarmResultExtClockSyncLoss, 0, 1544000 / 10, 16},
        {"transmit reference 2M", 0, 1, ppParamTxClkSrcExt2m, ppParamTxClkSrcExtPortNonSma,
         ppAlarmResultExtClockSyncLoss, 0, 2048000 / 10, 20},
        {"wander reference 1.5M, dual", 2, 2, ppParamWanderClkSrcExt1m5, nullptr, ppAlarmResultWanderExtClockSyncLoss,
         1, 38400, 20},
        {"wander reference 2M, jitter mode", 3, 1, ppParamWanderClkSrcExt2m, nullptr,
         ppAlarmResultWanderExtClockSyncLoss, 1, 2048000 / 10, 20},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.reference);
        CBlockEngine engine(c.instances, c.testMode, true);
        ASSERT_TRUE(engine.IsReady());
        // The flag and its qualifier are collected first and committed together, as the alarm
        // takes part in the pass only with both on.
        std::vector<blocktest::SWrite> writes = {{c.enable, true}};
        if (c.qualifier != nullptr)
            writes.emplace_back(c.qualifier, true);
        ASSERT_TRUE(engine.Transaction(writes)) << engine.Refusal();
        // For 1.5M the window is 154400 +/- 16, so 154384 and 154416 pass while 154383 and 154417
        // set the alarm. The final 0 is a reference that does not count at all.
        const struct {
            uint32_t count;
            bool alarm;
        } counts[] = {
            {c.nominal - c.tolerance - 1, true}, {c.nominal - c.tolerance, false},    {c.nominal, false},
            {c.nominal + c.tolerance, false},    {c.nominal + c.tolerance + 1, true}, {0, true},
        };
        for (const auto& k : counts) {
            SCOPED_TRACE(k.count);
            CountPerTick(engine, c.counterSet, k.count);
            // One pass per count is enough: the alarm is set and cleared in the same tick as the
            // count, with no memory of the tick before.
            engine.Pass();
            EXPECT_EQ(c.alarm[0]->Read(), k.alarm);
            EXPECT_FALSE(c.alarm[0]->IsSuppressed());
        }
        // Switched off: the alarm leaves the pass.
        ASSERT_TRUE(engine.Transaction({{c.enable, false}}));
        // A count of 1 lies far outside every window, so the alarm would be set if it were still
        // evaluated.
        CountPerTick(engine, c.counterSet, 1);
        engine.Pass();
        EXPECT_FALSE(c.alarm[0]->IsEnabled());
    }
}

TEST(GenRxRangeAlarms, CounterIsReadOnlyWhileBothEnablingFlagsAreOn)
{
    CBlockEngine engine(1, 0, true);
    ASSERT_TRUE(engine.IsReady());
    // Far below the 1.5M window, so the alarm must come up as soon as the count is evaluated.
    CountPerTick(engine, 0, 1000);
    // Counts reads of the register at 0x0002, which a pass makes once per tick when the sample is
    // in use.
    auto counterReads = [&](uint64_t mark) {
        const std::vector<std::string> traffic = engine.Traffic(mark);
        return std::count(traffic.begin(), traffic.end(), "R 0002");
    };
    ASSERT_TRUE(engine.Transaction({{ppParamTxClkSrcExt1m5, true}}));
    // Marked after the commit, so a read made while enabling is not taken for one made by a pass.
    uint64_t mark = engine.Mark();
    engine.Pass(3);
    EXPECT_EQ(counterReads(mark), 0);
    EXPECT_FALSE(ppAlarmResultExtClockSyncLoss[0]->IsEnabled());

    // The other flag was committed earlier and still stands, so this one completes the pair.
    ASSERT_TRUE(engine.Transaction({{ppParamTxClkSrcExtPortNonSma, true}}));
    mark = engine.Mark();
    engine.Pass(3);
    EXPECT_EQ(counterReads(mark), 3);
    EXPECT_TRUE(ppAlarmResultExtClockSyncLoss[0]->Read());
}

TEST(GenRxRangeAlarms, EighteenBitCounterIsCountedAcrossItsWrap)
{
    CBlockEngine engine(1, 0, true);
    ASSERT_TRUE(engine.IsReady());
    // 262000, then 154000: 262143 - 262000 + 154000 + 1 counts.
    ASSERT_EQ(Control(engine, "poke 0x0002 0x70 0xFF 0x03 0x00"), "ok\n");
    // Enabling has to come between the two pokes: the counter is read then, and that 262000 is the
    // start from which the single pass below counts.
    ASSERT_TRUE(engine.Transaction({{ppParamTxClkSrcExt1m5, true}, {ppParamTxClkSrcExtPortNonSma, true}}));
    // The bytes are little-endian: 0x00025990 = 154000, smaller than the value before, as after a
    // wrap at 262144.
    ASSERT_EQ(Control(engine, "poke 0x0002 0x90 0x59 0x02 0x00"), "ok\n");
    engine.Pass();
    EXPECT_EQ(ppSampleVcxoCount[0]->Read(), 154144u);
    // Bits above the eighteenth do not count.
    ASSERT_EQ(Control(engine, "poke 0x0002 0x00 0x5D 0x06 0xFF"), "ok\n");
    engine.Pass();
    EXPECT_EQ(ppSampleVcxoCount[0]->Read(), 0x25D00u - 0x25990u);
}

TEST(GenRxRangeAlarms, NothingSuppressesTheReceiversAlarms)
{
    CBlockEngine engine(1, 0, true);
    ASSERT_TRUE(engine.IsReady());
    // Another block's loss of signal, and its loss of frame under it.
    CSwitchedAlarm los(ppAlarmManager[0], ppAlarmResultLos[0]);
    // The list of alarms above ends with a null pointer. The loss of signal stands over framing,
    // so the check on framing shows that suppression works in this very pass.
    CAlarmResult* above[] = {ppAlarmResultLos[0], nullptr};
    CAlarmResult framing(ppAlarmManager[0], above);
    CSwitchedAlarm lof(ppAlarmManager[0], &framing);
    // Both are switched on before the pass, so an unsuppressed loss of frame cannot be explained
    // by a missing loss of signal.
    los.on = lof.on = true;
    // Puts the transmit reference outside its window, so its alarm is set in the same pass as the
    // loss of signal.
    CountPerTick(engine, 0, 1);
    ASSERT_TRUE(engine.Transaction({{ppParamTxClkSrcExt2m, true}, {ppParamTxClkSrcExtPortNonSma, true}}));
    engine.Pass();
    EXPECT_TRUE(ppAlarmResultLos[0]->Read());
    EXPECT_FALSE(ppAlarmResultLos[0]->IsSuppressed());
    EXPECT_TRUE(ppAlarmResultExtClockSyncLoss[0]->Read());
    // The reference alarm stays unsuppressed even though the loss of signal is set in the same
    // pass.
    EXPECT_FALSE(ppAlarmResultExtClockSyncLoss[0]->IsSuppressed());
    // Other blocks' alarms under the loss of signal are suppressed by it.
    EXPECT_TRUE(framing.IsSuppressed());
    // The loss of signal's current result follows it from construction.
    EXPECT_TRUE(ppResultLosCur[0]->IsValid(0));
    EXPECT_TRUE(ppResultLosCur[0]->Read(0));
}

TEST(GenRxWanderReference, OnlyModesWithASecondPortMeasureIt)
{
    struct SCase {
        const char* mode;
        int testMode;
        int instances;
        bool reference;
    };
    // Mode 1 has no wander reference either, despite its name; only modes 2 and 3 create the
    // sample and its evaluations.
    const SCase cases[] = {
        {"single", 0, 1, false}, {"second port", 1, 1, false}, {"dual", 2, 2, true}, {"jitter", 3, 1, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mode);
        CBlockEngine engine(c.instances, c.testMode, true);
        ASSERT_TRUE(engine.IsReady());
        EXPECT_EQ(ppSampleWanderVcxoCount[0] != nullptr, c.reference);
        EXPECT_EQ(ppAlarmEvalWanderExtClockSyncLoss2m[0] != nullptr, c.reference);
        EXPECT_EQ(ppEvalWanderExtClockSyncLossCur[0] != nullptr, c.reference);
        // The commit must succeed in every mode, including those in which nothing evaluates the
        // reference.
        ASSERT_TRUE(engine.Transaction({{ppParamWander, true}, {ppParamWanderClkSrcExt2m, true}}));
        engine.Pass(2);
        // Without a second port the results have no value.
        EXPECT_EQ(ppResultWanderExtClockSyncLossCur[0]->IsValid(0), c.reference);
        // The value is read only where it is valid. A standing counter gives 0 counts, outside
        // 204800 +/- 20, so the alarm and its current result are set.
        if (c.reference) {
            EXPECT_TRUE(ppResultWanderExtClockSyncLossCur[0]->Read(0)) << "the second port's counter stands";
        }
    }
}

TEST(GenRxResults, SavedTextHoldsTheSavedResultsUnderTheirKeys)
{
    CBlockEngine engine;
    // Every result given a value: (key, kind word of its line, saved).
    struct SResult {
        CResult* result;
        const char* kind;
        bool saved;
    };
    // Counts, lists and maxima are saved. No Hist or Ok result is, and among the Cur results only
    // ppResultWanderMeasCurTie. A new result needs a row here if it is saved, or the comparison of
    // the two sets fails.
    const SResult results[] = {
        {ppResultEtimCnt[0], "Uint32Result", true},
        {ppResultRtimCnt[0], "Uint32Result", true},
        {ppResultStimCnt[0], "Uint32Result", true},
        {ppResultLosCur[0], "BoolResult", false},
        {ppResultLosHist[0], "BoolResult", false},
        {ppResultLosCnt[0], "Uint32Result", true},
        {ppResultCodeErrCur[0], "BoolResult", false},
        {ppResultCodeErrHist[0], "BoolResult", false},
        {ppResultCodeErrCnt[0], "Uint64Result", true},
        {ppResultCodeErrRate[0], "FloatResult", true},
        {ppResultExtClockSyncLossCur[0], "BoolResult", false},
        {ppResultExtClockSyncLossHist[0], "BoolResult", false},
        {ppResultExtClockSyncLossCnt[0], "Uint32Result", true},
        {ppResultJitterMeasList[0], "FloatListResult", true},
        {ppResultJitterMeasCur[0], "FloatResult", false},
        {ppResultJitterMeasPassCur[0], "BoolResult", false},
        {ppResultJitterMeasMax[0], "FloatResult", true},
        {ppResultJitterMeasPassMax[0], "BoolResult", true},
        {ppResultJitterMeasOk[0], "BoolResult", false},
        {ppResultJitterMeasListHp1[0], "FloatListResult", true},
        {ppResultJitterMeasCurHp1[0], "FloatResult", false},
        {ppResultJitterMeasPassCurHp1[0], "BoolResult", false},
        {ppResultJitterMeasMaxHp1[0], "FloatResult", true},
        {ppResultJitterMeasPassMaxHp1[0], "BoolResult", true},
        {ppResultJitterMeasOkHp1[0], "BoolResult", false},
        {ppResultJitterMeasListHp2[0], "FloatListResult", true},
        {ppResultJitterMeasCurHp2[0], "FloatResult", false},
        {ppResultJitterMeasPassCurHp2[0], "BoolResult", false},
        {ppResultJitterMeasMaxHp2[0], "FloatResult", true},
        {ppResultJitterMeasPassMaxHp2[0], "BoolResult", true},
        {ppResultJitterMeasOkHp2[0], "BoolResult", false},
        {ppResultWanderMeasList[0], "FloatListResult", true},
        {ppResultWanderMeasCurTie[0], "FloatResult", true},
        {ppResultWanderMeasMaxTie[0], "FloatResult", true},
        {ppResultWanderMeasMinTie[0], "FloatResult", true},
        {ppResultWanderMeasMTie[0], "FloatResult", true},
        {ppResultWanderEtimCnt[0], "Uint32Result", true},
        {ppResultWanderState[0], "EnumResult", true},
        {ppResultWanderExtClockSyncLossCur[0], "BoolResult", false},
        {ppResultWanderExtClockSyncLossHist[0], "BoolResult", false},
        {ppResultWanderExtClockSyncLossCnt[0], "Uint32Result", true},
    };
    std::set<std::string> expected;
    for (const SResult& r : results) {
        // The base class pointer has to be brought back to its own type, since each kind takes a
        // value of a different type. A kind that is not listed is reported without ending the
        // test, so the remaining results are still checked.
        if (auto* b = dynamic_cast<CBoolResult*>(r.result))
            b->Write(true, 0);
        else if (auto* u = dynamic_cast<CUint32Result*>(r.result))
            u->Write(7u, 0);
        else if (auto* u64 = dynamic_cast<CUint64Result*>(r.result))
            u64->Write(7u, 0);
        else if (auto* f = dynamic_cast<CFloatResult*>(r.result))
            f->Write(1.5f, 0);
        else if (auto* l = dynamic_cast<CFloatListResult*>(r.result))
            l->Write(1.5f, 0);
        else if (auto* e = dynamic_cast<CEnumResult*>(r.result))
            e->Write(2, 0);
        else
            ADD_FAILURE() << r.result->getName() << ": a result of an unexpected kind";
        // The key comes from getName(), so a renamed key would change both sides alike. The
        // literal keys checked at the end are what pins down stored names.
        if (r.saved)
            expected.insert(std::string(r.kind) + " " + r.result->getName());
    }
    std::ostringstream text;
    ASSERT_TRUE(ppResultManager[0]->Save(text, 0));
    std::set<std::string> saved;
    std::istringstream lines(text.str());
    for (std::string line; std::getline(lines, line);) {
        // The kind and the key are the first two words of a line; the value after them is not
        // compared here.
        std::istringstream words(line);
        std::string kind, key;
        words >> kind >> key;
        // A line that starts with this word does not stand for a single result and is left out.
        if (kind != "OrsaResult")
            saved.insert(kind + " " + key);
    }
    // Comparing sets finds both a missing and an unexpected entry, whatever the order of the
    // lines.
    EXPECT_EQ(saved, expected);
    // The unfiltered jitter maximum and its pass flag swap the other filters' pattern.
    EXPECT_EQ(saved.count("FloatResult JIT:MEAS:PASS:MAX"), 1u);
    // The key without PASS belongs to the flag and the one with PASS to the maximum. Stored text
    // depends on these keys, so putting them in line with the other filters would change what is
    // saved.
    EXPECT_EQ(saved.count("BoolResult JIT:MEAS:MAX"), 1u);
    // The wander state is saved as its number.
    EXPECT_NE(text.str().find("EnumResult WAN:STATE 2\n"), std::string::npos) << text.str();
}

TEST(GenRxResults, EventsGoToTheirLogsUnderTheirCodes)
{
    CBlockEngine engine;
    // The slots are read here directly, which works because the engine already exists. The two
    // optical power events have a log of their own, yet their codes continue the same series.
    const struct {
        CEvent* event;
        CEventLog* log;
        int32_t code;
    } events[] = {
        {ppEventLos[0], ppEventLog[0], 100},
        {ppEventCodeErr[0], ppEventLog[0], 101},
        {ppEventExtClockSyncLoss[0], ppEventLog[0], 102},
        {ppEventWanderExtClockSyncLoss[0], ppEventLog[0], 103},
        {ppEventOpticalPower[0], ppOpticalPowerEventLog[0], 104},
        {ppEventOpticalPowerLos[0], ppOpticalPowerEventLog[0], 105},
    };
    for (const auto& e : events) {
        SCOPED_TRACE(e.code);
        EXPECT_EQ(e.event->getEventId(), e.code);
        EXPECT_EQ(e.event->getEventLog(), e.log);
    }
}

TEST(GenRxBlock, TwoInstancesRunAgainstTheModuleAndAreTornDown)
{
    // Two instances in the dual mode; leaving the test destroys the engine with both of them still
    // in place.
    CBlockEngine engine(2, 2, true);
    ASSERT_TRUE(engine.IsReady());
    // Both instances must have their own wander objects, not just the first.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(ppSampleV4Wander[i], nullptr);
        EXPECT_NE(ppAlarmEvalWanderExtClockSyncLoss1m5[i], nullptr);
        EXPECT_NE(ppEvalWanderExtClockSyncLossCnt[i], nullptr);
        EXPECT_NE(ppResultWanderState[i], nullptr);
    }
    ASSERT_TRUE(engine.Transaction({{ppParamWander, true}, {ppParamWanderClkSrcExt1m5, true}}));
    // The wander reference of the first instance is counted on the second port, hence counter 1.
    // 38400 is the nominal count, so the alarm must stay clear.
    ASSERT_EQ(Control(engine, "vcxo 1 38400"), "ok\n");
    // At 100 ms a tick, twelve ticks run past a full second.
    engine.Pass(12);
    EXPECT_FALSE(ppAlarmResultWanderExtClockSyncLoss[0]->Read());
    // Validity is checked beside the clear alarm, because an alarm that was never evaluated would
    // also read as clear.
    EXPECT_TRUE(ppResultWanderExtClockSyncLossCur[0]->IsValid(0));
}

}  // namespace
