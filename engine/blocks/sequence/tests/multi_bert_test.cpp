// The DS1 multi-pattern test in the engine over the stand-in, its counters
// scripted per tick: the slots' order and passes, the sums per slot and in
// total, the tick a slot ends on, counts that are not valid, the endings (no
// slot, a refused pattern, an outside stop in a slot or between two), the
// errored seconds of each measurement, and the slots locked while it runs.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/sequence/SequenceEvaluations.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/sequence/SequenceSequences.h"
#include "engine/blocks/sequence/tests/support/SequenceTestSupport.h"
#include "engine/blocks/tcarrier/Ds1Framing.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using seqtest::CSequenceEngine;

// Instance 0's DS1 receive registers in the stand-in.
constexpr uint16_t kRx = hpathrxtest::kRx;
// The first signal level register. SetUp writes 1000 to it and to kDs3Level, and the
// loss-of-signal case below takes it to 0 and back.
constexpr uint16_t kLevel = kRx + 0x018;    // 16 bits
constexpr uint16_t kCodeErr = kRx + 0x01A;  // 16 bits
constexpr uint16_t kDs3Level = kRx + 0x028;
constexpr uint16_t kFtErr = kRx + 0xC22;  // 16 bits: SF framing-bit errors
constexpr uint16_t kFreq = kRx + 0xC27;   // 32 bits

// What one slot's measurement had counted when it ended.
struct SMeasured {
    // Counted from 0 as in the result arrays, so the slot the traces call "slot 5" is 4 here.
    uint32_t slot;
    // Read from the running measurement's own counters, not from the per-slot results, so that
    // ExpectSums has something independent to compare those results with.
    uint64_t bit, code, fas, es;
    // Whole seconds.
    uint32_t elapsed;
};

// One enabled slot as Configure takes it. The order in which a test lists its slots has no effect
// on the order they run in: listing 5 before 2 still measures 2 first.
struct SSlot {
    int index;  // 0 to 7
    uint32_t seconds;
    int32_t pattern;
};

// Drives one test sequence on instance 0 and keeps a log of it. Step is the one place that fills
// the log: order, patterns and txPatterns gain an entry when a slot's measurement starts, measured
// gains one when it ends. The tests must therefore advance with this Step or RunToEnd; passes made
// through engine.Step alone go unlogged.
class MultiBert : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(Ds1Line()) << engine.Generic().Refusal();
        ASSERT_TRUE(Poke(kLevel, 1000, 2) && Poke(kDs3Level, 1000, 2));
        ASSERT_EQ(engine.Control("script add " + std::to_string(kFreq) + " 4 154400"), "ok");
        // These passes come after the line, the levels and the frequency are set, so the receiver
        // has seen them before a test starts. They go through engine.Step and leave the log empty.
        engine.Step(3);
    }

    // Sets both halves to DS1 with SF framing in a single write, so the settings are judged
    // together. SF on the receive side is what makes the framing-bit counter at kFtErr the one
    // that counts.
    bool Ds1Line()
    {
        using blocktest::values::EL;
        using blocktest::values::PDH;
        return engine.Write([] {
            ppParamRxLine[0]->Write(PDH, 0);
            ppParamRxPortType[0]->Write(EL, 0);
            ppParamRxPdhHiRate[0]->Write(HI_1M5, 0);
            ppParamRxPdhLoRate[0]->Write(LO_1M5, 0);
            ppParamRx1M5Framing[0]->Write(DS1_SF, 0);
            ppParamTxLine[0]->Write(PDH, 0);
            ppParamTxPdhHiRate[0]->Write(HI_1M5, 0);
            ppParamTxPdhLoRate[0]->Write(LO_1M5, 0);
            ppParamTx1M5Framing[0]->Write(DS1_SF, 0);
        });
    }

    bool Poke(uint16_t address, uint32_t value, int bytes)
    {
        // The value goes out lowest byte first: 1000 over two bytes is 0x03E8 and becomes " 232
        // 3". Bytes of the value beyond the given count are dropped.
        std::string line = "poke " + std::to_string(address);
        for (int b = 0; b < bytes; ++b)
            line += " " + std::to_string((value >> (8 * b)) & 0xFF);
        return engine.Control(line) == "ok";
    }

    // Errors on every tick: bits, line code and framing bits.
    void ScriptErrors(uint32_t bits, uint32_t code, uint32_t fas)
    {
        // The number after the address is the register's width in bytes and has to match the
        // register: 4 for the bit errors, 2 for the other two. An ASSERT that fails here leaves
        // only this helper; the calling test goes on with its failure recorded.
        ASSERT_EQ(engine.Control("script add " + std::to_string(seqtest::kRxBitErr) + " 4 " + std::to_string(bits)),
                  "ok");
        ASSERT_EQ(engine.Control("script add " + std::to_string(kCodeErr) + " 2 " + std::to_string(code)), "ok");
        ASSERT_EQ(engine.Control("script add " + std::to_string(kFtErr) + " 2 " + std::to_string(fas)), "ok");
    }

    // Multi-pattern mode with only the given slots enabled.
    bool Configure(const std::vector<SSlot>& slots, bool continuous, uint32_t passes)
    {
        return engine.Write([&] {
            ppParamDs1MultiBert[0]->Write(true, 0);
            // Every slot is switched off first, because a second call in the same test would
            // otherwise add to the slots of the call before. The time and pattern of a slot not
            // listed keep their old values. An empty list leaves no slot enabled.
            for (int k = 0; k < kMultiBertSlots; ++k)
                ppParamDs1MultiBertEn[k]->Write(false, 0);
            for (const SSlot& s : slots) {
                ppParamDs1MultiBertEn[s.index]->Write(true, 0);
                ppParamDs1MultiBertTime[s.index]->Write(s.seconds, 0);
                ppParamDs1MultiBertPatt[s.index]->Write(s.pattern, 0);
            }
            ppParamDs1MultiBertContinuous[0]->Write(continuous, 0);
            // In continuous mode the pass count is not written, so it keeps what an earlier call
            // left there.
            if (!continuous)
                ppParamDs1MultiBertCount[0]->Write(passes, 0);
        });
    }

    CDs1MultiBertSequence* Test() const { return ppDs1MultiBertSequence[0]; }
    // Both are needed. The parameter is already true when Start returns, before any pass has been
    // made, and the sequence's own state covers a run that is still winding up after the parameter
    // has gone false.
    bool Running() const { return Test()->IsRunning() || ppDs1MultiBertParamMeasure[0]->Read(0); }

    // One pass, then the worker it started and the queued events; notes a
    // slot's start and what its measurement had counted when it ended.
    void Step(int count = 1)
    {
        for (int n = 0; n < count; ++n) {
            // The state before the pass is compared with the state after it, so a slot's start and
            // end show as edges. This relies on a step other than measuring lying between two
            // slots; without it, one slot following another directly would leave no edge.
            const bool measuring = Test()->IsRunning() && Test()->Step() == CDs1MultiBertSequence::STEP_MEASURING;
            // Taken before the pass, since the pass that ends a slot may already move the sequence
            // on to the next one.
            const uint32_t slot = Test()->Slot();
            engine.Pass();
            // Without the wait, the step read below would depend on how far the worker thread had
            // got, and the logged order could vary from run to run.
            Test()->WaitForWorker();
            // Handling an event can queue another, so the queue is run several times before the
            // state is looked at.
            for (int e = 0; e < 4; ++e)
                ppStatusEventQueue[0]->processEvents();
            const bool now = Test()->IsRunning() && Test()->Step() == CDs1MultiBertSequence::STEP_MEASURING;
            if (now && !measuring) {
                // The patterns are read in the pass that starts the measurement, so they are the
                // ones the slot really measures with, and the three vectors stay index for index
                // in step.
                order.push_back(Test()->Slot());
                patterns.push_back(ppParamRxPrbsPatt[0]->Read(0));
                txPatterns.push_back(ppParamTxPrbsPatt[0]->Read(0));
            }
            // The instance's counters still hold the ended measurement here, because the next one
            // starts on a later tick. A slot cut short by Stop is not logged: measured holds only
            // slots that ran to their end.
            if (measuring && !now && !stopped)
                measured.push_back({slot, ppResultBitErr[0]->Read(0), ppResultCodeErrCnt[0]->Read(0),
                                    ppResult1M5FasErrCnt[0]->Read(0), ppResultDs1MultiBertEs[0]->Read(0),
                                    ppResultEtimCnt[0]->Read(0)});
        }
    }

    void Start()
    {
        engine.Fire(ppDs1MultiBertStatusTrigStart);
        // The start event sets the run parameter by itself; the sequence is picked up by the
        // passes that follow.
        ASSERT_TRUE(ppDs1MultiBertParamMeasure[0]->Read(0));
    }

    void Stop()
    {
        // Set before the event is fired, so that whichever pass ends the slot already sees it. It
        // stays set until a test clears it.
        stopped = true;
        engine.Fire(ppDs1MultiBertStatusTrigStop);
    }

    // Steps until the test has ended; false after limit passes.
    bool RunToEnd(int limit = 2000)
    {
        // One pass is always made, so a limit of 3 allows four passes at the most. The first one
        // lets a start or stop just fired take effect before Running is asked.
        Step();
        for (int n = 0; n < limit && Running(); ++n)
            Step();
        return !Running();
    }

    // The per-slot results of a slot against the sums of its measurements,
    // and the totals against the sums of all.
    void ExpectSums(const std::vector<SMeasured>& runs)
    {
        // Works only when every slot that has results also has an entry in measured. After a stop
        // in the middle of a slot, that slot's results are valid but it is not in the log, and the
        // validity check below would fail.
        SMeasured total{0, 0, 0, 0, 0, 0};
        for (int k = 0; k < kMultiBertSlots; ++k) {
            SCOPED_TRACE("slot " + std::to_string(k + 1));
            SMeasured sum{0, 0, 0, 0, 0, 0};
            bool ran = false;
            for (const SMeasured& m : runs) {
                if (m.slot != static_cast<uint32_t>(k))
                    continue;
                ran = true;
                sum.bit += m.bit;
                sum.code += m.code;
                sum.fas += m.fas;
                sum.es += m.es;
                sum.elapsed += m.elapsed;
            }
            // A slot without a finished measurement has to be invalid, not zero. This is an ASSERT
            // because reading on would compare values that mean nothing.
            ASSERT_EQ(ppResultDs1MultiBertBitCnt[k]->IsValid(0), ran);
            if (!ran)
                continue;
            EXPECT_EQ(ppResultDs1MultiBertBitCnt[k]->Read(0), sum.bit);
            EXPECT_EQ(ppResultDs1MultiBertCodeCnt[k]->Read(0), sum.code);
            EXPECT_EQ(ppResultDs1MultiBertFasCnt[k]->Read(0), sum.fas);
            EXPECT_EQ(ppResultDs1MultiBertEsCnt[k]->Read(0), sum.es);
            EXPECT_EQ(ppResultDs1MultiBertETimCnt[k]->Read(0), sum.elapsed);
            // The totals are built from the per-slot sums, so a slot run in three passes enters
            // them three times over.
            total.bit += sum.bit;
            total.code += sum.code;
            total.fas += sum.fas;
            total.es += sum.es;
            total.elapsed += sum.elapsed;
        }
        EXPECT_EQ(ppResultDs1MultiBertBitCntTotal[0]->Read(0), total.bit);
        EXPECT_EQ(ppResultDs1MultiBertCodeCntTotal[0]->Read(0), total.code);
        EXPECT_EQ(ppResultDs1MultiBertFasCntTotal[0]->Read(0), total.fas);
        EXPECT_EQ(ppResultDs1MultiBertEsCntTotal[0]->Read(0), total.es);
        EXPECT_EQ(ppResultDs1MultiBertETimCntTotal[0]->Read(0), total.elapsed);
    }

    CSequenceEngine engine;
    // Slots by index from 0, in the order their measurements started. It is one longer than
    // measured while a slot is being measured, and stays so after an outside stop in a slot.
    std::vector<uint32_t> order;
    std::vector<int32_t> patterns;
    std::vector<int32_t> txPatterns;
    std::vector<SMeasured> measured;
    bool stopped = false;
};

TEST_F(MultiBert, OnlySlotFiveWithThreePassesRunsItThreeTimesAndSumsThem)
{
    // Three different amounts, so that a count added to the wrong sum would show.
    ScriptErrors(3, 2, 1);
    ASSERT_TRUE(Configure({{4, 2, PATT_PRBS9}}, false, 3)) << engine.Generic().Refusal();
    Start();
    ASSERT_TRUE(RunToEnd());
    // With one slot enabled, the search for the next slot comes round to the same one, and each
    // time round counts as a pass.
    EXPECT_EQ(order, (std::vector<uint32_t>{4, 4, 4}));
    EXPECT_EQ(patterns, (std::vector<int32_t>{PATT_PRBS9, PATT_PRBS9, PATT_PRBS9}));
    EXPECT_EQ(Test()->CompletedPasses(), 3u);
    ASSERT_EQ(measured.size(), 3u);
    for (const SMeasured& m : measured) {
        // Each measurement ran its 2 s with errors on every tick; each of its
        // seconds is errored.
        EXPECT_EQ(m.elapsed, 2u);
        EXPECT_GT(m.bit, 0u);
        EXPECT_GT(m.code, 0u);
        EXPECT_GT(m.fas, 0u);
        EXPECT_EQ(m.es, 2u);
    }
    ExpectSums(measured);
    // Three passes of 2 s each.
    EXPECT_EQ(ppResultDs1MultiBertETimCnt[4]->Read(0), 6u);
    // The result number is the index of the slot last taken up, not a count of finished
    // measurements: one slot ran three times and it reads 4.
    EXPECT_EQ(ppResultDs1MultiBertResultNumber[0]->Read(0), 4u);
    EXPECT_FALSE(ppTrigger1[0]->IsSequenceEnabled());
    EXPECT_EQ(engine.Status() & (1u << 30), 0u);
}

TEST_F(MultiBert, SlotsRunInIndexOrderWithAPassAtEachWrapAndEndAsCountedOrNever)
{
    const struct {
        const char* name;
        bool continuous;
        uint32_t passes;
        std::vector<uint32_t> order;  // the slots measured before the test ends (or is stopped)
        bool ends;
    } cases[] = {
        {"two passes", false, 2, {2, 5, 2, 5}, true},
        {"one pass", false, 1, {2, 5}, true},
        {"continuous, the count ignored", true, 1, {2, 5, 2, 5, 2, 5}, false},
    };
    // All cases share one engine, so the log and the stopped flag are cleared by hand; a flag left
    // set would keep ended slots out of measured.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        order.clear();
        patterns.clear();
        txPatterns.clear();
        measured.clear();
        stopped = false;
        ASSERT_TRUE(Configure({{5, 1, PATT_QRSS}, {2, 1, PATT_PRBS9}}, c.continuous, c.passes))
            << engine.Generic().Refusal();
        Start();
        // Runs until the test ends or one slot more than expected has started. A test that makes a
        // pass too many is therefore still running here and fails the next check.
        for (int n = 0; n < 2000 && Running() && order.size() < c.order.size() + 1; ++n)
            Step();
        EXPECT_EQ(!Running(), c.ends);
        if (c.ends) {
            EXPECT_EQ(order, c.order);
            EXPECT_EQ(Test()->CompletedPasses(), c.passes);
        } else {
            // The continuous case leaves the loop as its seventh measurement starts. That start
            // proves the third wrap, hence three completed passes, and is taken off before the six
            // expected slots are compared.
            order.pop_back();
            EXPECT_EQ(order, c.order);
            EXPECT_EQ(Test()->CompletedPasses(), 3u);
            // The seventh slot is still being measured, and the next case can only configure the
            // slots once this run has ended, as they are locked until then.
            Stop();
            ASSERT_TRUE(RunToEnd());
        }
        // Each slot measured its own pattern on both halves.
        for (size_t n = 0; n < order.size(); ++n) {
            // Slot index 2 was given PRBS9 and index 5 QRSS. The loop goes by order, so the extra
            // pattern logged for the seventh start is not looked at.
            const int32_t expected = order[n] == 2 ? PATT_PRBS9 : PATT_QRSS;
            EXPECT_EQ(patterns[n], expected);
            EXPECT_EQ(txPatterns[n], expected);
        }
    }
}

TEST_F(MultiBert, ASlotEndsOnTheTickItsTimeIsReachedWithThatTickCounted)
{
    ScriptErrors(5, 1, 1);
    ASSERT_TRUE(Configure({{0, 3, PATT_PRBS15}, {1, 1, PATT_PRBS9}}, false, 1)) << engine.Generic().Refusal();
    Start();
    // Stops in the pass that ends the first slot, before the second starts to measure and resets
    // the live counters.
    for (int n = 0; n < 200 && measured.empty(); ++n)
        Step();
    ASSERT_EQ(measured.size(), 1u);
    // The tick that took the elapsed time to 3 s ended the slot, and the
    // slot's results already hold that tick's counts.
    EXPECT_EQ(measured[0].elapsed, 3u);
    EXPECT_EQ(ppResultDs1MultiBertETimCnt[0]->Read(0), 3u);
    // If the last tick were left out of the slot's result, it would be 5 bits short of the live
    // counter.
    EXPECT_EQ(ppResultDs1MultiBertBitCnt[0]->Read(0), measured[0].bit);
    EXPECT_EQ(ppResultDs1MultiBertBitCntTotal[0]->Read(0), measured[0].bit);
    EXPECT_EQ(ppResultDs1MultiBertResultNumber[0]->Read(0), 1u);
    EXPECT_FALSE(ppResultDs1MultiBertBitCnt[1]->IsValid(0));
    ASSERT_TRUE(RunToEnd());
    ExpectSums(measured);
}

TEST_F(MultiBert, CountsThatAreNotValidAreLeftOut)
{
    // Receiving an E1: no DS1 framing count, the other counts go on.
    ASSERT_TRUE(engine.E1Line(false)) << engine.Generic().Refusal();
    ASSERT_EQ(engine.Control("script add " + std::to_string(seqtest::kRxBitErr) + " 4 2"), "ok");
    ASSERT_TRUE(Configure({{0, 1, PATT_PRBS15}}, false, 1)) << engine.Generic().Refusal();
    Start();
    ASSERT_TRUE(RunToEnd());
    ASSERT_EQ(measured.size(), 1u);
    // Left out means that the slot's framing result and its total stay invalid; a 0 would claim
    // that framing was checked and found clean. ExpectSums does not fit here, as it expects all
    // five results of a finished slot.
    EXPECT_FALSE(ppResult1M5FasErrCnt[0]->IsValid(0));
    EXPECT_FALSE(ppResultDs1MultiBertFasCnt[0]->IsValid(0));
    EXPECT_FALSE(ppResultDs1MultiBertFasCntTotal[0]->IsValid(0));
    EXPECT_EQ(ppResultDs1MultiBertBitCnt[0]->Read(0), measured[0].bit);
    EXPECT_GT(measured[0].bit, 0u);
    EXPECT_EQ(ppResultDs1MultiBertETimCntTotal[0]->Read(0), 1u);
}

TEST_F(MultiBert, WithoutAnEnabledSlotItEndsAtOnceWithEveryResultInvalid)
{
    ScriptErrors(1, 1, 1);
    // A first run leaves results behind.
    ASSERT_TRUE(Configure({{0, 1, PATT_PRBS15}}, false, 1)) << engine.Generic().Refusal();
    Start();
    ASSERT_TRUE(RunToEnd());
    // Without valid results from the first run, the checks for invalid ones below would hold even
    // if the second start cleared nothing.
    ASSERT_TRUE(ppResultDs1MultiBertBitCnt[0]->IsValid(0));

    ASSERT_TRUE(Configure({}, false, 1)) << engine.Generic().Refusal();
    Start();
    // The limit is small on purpose of the check: with no slot to measure, the run has to be over
    // within four passes.
    ASSERT_TRUE(RunToEnd(3));
    for (int k = 0; k < kMultiBertSlots; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(ppResultDs1MultiBertBitCnt[k]->IsValid(0));
        EXPECT_FALSE(ppResultDs1MultiBertCodeCnt[k]->IsValid(0));
        EXPECT_FALSE(ppResultDs1MultiBertFasCnt[k]->IsValid(0));
        EXPECT_FALSE(ppResultDs1MultiBertEsCnt[k]->IsValid(0));
        EXPECT_FALSE(ppResultDs1MultiBertETimCnt[k]->IsValid(0));
    }
    EXPECT_FALSE(ppResultDs1MultiBertBitCntTotal[0]->IsValid(0));
    EXPECT_FALSE(ppResultDs1MultiBertCodeCntTotal[0]->IsValid(0));
    EXPECT_FALSE(ppResultDs1MultiBertFasCntTotal[0]->IsValid(0));
    EXPECT_FALSE(ppResultDs1MultiBertEsCntTotal[0]->IsValid(0));
    EXPECT_FALSE(ppResultDs1MultiBertETimCntTotal[0]->IsValid(0));
    EXPECT_FALSE(ppResultDs1MultiBertResultNumber[0]->IsValid(0));
    EXPECT_EQ(engine.Status() & (1u << 30), 0u);
}

TEST_F(MultiBert, ARefusedPatternEndsTheTestAndKeepsTheSlotsDone)
{
    ScriptErrors(1, 1, 1);
    ASSERT_TRUE(Configure({{0, 1, PATT_PRBS15}, {3, 1, PATT_PRBS9}}, false, 1)) << engine.Generic().Refusal();
    Start();
    // Slot 1 has to be measuring before the lock is set, since its own pattern change would be
    // refused otherwise.
    for (int n = 0; n < 200 && order.empty(); ++n)
        Step();
    ASSERT_EQ(order, std::vector<uint32_t>{0});
    // A measurement of the instance's own locks the receive pattern: slot
    // 4's change is refused.
    ASSERT_TRUE(engine.Write([] { ppParamMeasure[0]->Write(true, 0); })) << engine.Generic().Refusal();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(order, std::vector<uint32_t>{0});
    // Neither half took slot 4's pattern, so the refusal leaves no mix of old and new.
    EXPECT_EQ(ppParamRxPrbsPatt[0]->Read(0), PATT_PRBS15);
    EXPECT_EQ(ppParamTxPrbsPatt[0]->Read(0), PATT_PRBS15);
    ASSERT_EQ(measured.size(), 1u);
    ExpectSums(measured);
    // Index 3 was taken up before its pattern was refused, so the number names the slot that
    // failed although it has no results.
    EXPECT_EQ(ppResultDs1MultiBertResultNumber[0]->Read(0), 3u);
    EXPECT_FALSE(ppResultDs1MultiBertBitCnt[3]->IsValid(0));
    EXPECT_EQ(engine.Status() & (1u << 30), 0u);
}

TEST_F(MultiBert, AnOutsideStopKeepsTheResultsAsLastWritten)
{
    ScriptErrors(4, 1, 1);
    ASSERT_TRUE(Configure({{0, 1, PATT_PRBS15}, {1, 5, PATT_PRBS9}}, false, 1)) << engine.Generic().Refusal();
    Start();
    // Leaves slot 2 two seconds into its five, with its results valid and still growing.
    for (int n = 0; n < 200 && ppResultDs1MultiBertETimCnt[1]->Read(0) < 2; ++n)
        Step();
    ASSERT_EQ(order, (std::vector<uint32_t>{0, 1}));
    // Noted before the stop, so that the comparison shows that stopping neither adds a last count
    // nor clears anything. The log cannot serve here, as it leaves out the stopped slot.
    const uint64_t bit = ppResultDs1MultiBertBitCnt[1]->Read(0);
    const uint64_t total = ppResultDs1MultiBertBitCntTotal[0]->Read(0);
    const uint32_t elapsed = ppResultDs1MultiBertETimCntTotal[0]->Read(0);
    ASSERT_GT(bit, 0u);
    Stop();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(ppResultDs1MultiBertBitCnt[1]->Read(0), bit);
    EXPECT_EQ(ppResultDs1MultiBertBitCntTotal[0]->Read(0), total);
    EXPECT_EQ(ppResultDs1MultiBertETimCntTotal[0]->Read(0), elapsed);
    EXPECT_EQ(ppResultDs1MultiBertBitCnt[0]->Read(0), measured[0].bit);
    EXPECT_FALSE(ppTrigger1[0]->IsSequenceEnabled());
}

TEST_F(MultiBert, AnOutsideStopBetweenSlotsStartsNoFurtherMeasurement)
{
    ScriptErrors(4, 1, 1);
    ASSERT_TRUE(Configure({{0, 1, PATT_PRBS15}, {1, 5, PATT_PRBS9}}, false, 1)) << engine.Generic().Refusal();
    Start();
    for (int n = 0; n < 200 && measured.empty(); ++n)
        Step();
    // Slot 1 is done and slot 2's pattern is applied; its measurement would
    // start on the next tick.
    ASSERT_EQ(measured.size(), 1u);
    // This check guards the test itself: if the sequence were already measuring, the stop would
    // land inside a slot and test something else.
    ASSERT_EQ(Test()->Step(), CDs1MultiBertSequence::STEP_APPLYING);
    ASSERT_EQ(ppParamRxPrbsPatt[0]->Read(0), PATT_PRBS9);
    Stop();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(order, std::vector<uint32_t>{0});
    ExpectSums(measured);
    EXPECT_FALSE(ppResultDs1MultiBertBitCnt[1]->IsValid(0));
    // Slot 2 was taken up when its pattern was applied, so the number is 1 although it never
    // measured.
    EXPECT_EQ(ppResultDs1MultiBertResultNumber[0]->Read(0), 1u);
    // The pattern last applied stays set.
    EXPECT_EQ(ppParamRxPrbsPatt[0]->Read(0), PATT_PRBS9);
    EXPECT_EQ(ppParamTxPrbsPatt[0]->Read(0), PATT_PRBS9);
    EXPECT_FALSE(ppTrigger1[0]->IsSequenceEnabled());
    EXPECT_EQ(engine.Status() & (1u << 30), 0u);
}

TEST_F(MultiBert, PatternLossMakesItsSecondErroredAndEachMeasurementCountsFromZero)
{
    const struct {
        const char* name;
        std::string on;
        // The level goes back to 0x03E8, the 1000 that SetUp wrote, so the second case also ends
        // on a good signal.
        std::string off;
    } cases[] = {
        {"pattern loss", "poke " + std::to_string(seqtest::kRxPattStatus) + " 0x02",
         "poke " + std::to_string(seqtest::kRxPattStatus) + " 0x00"},
        {"pattern loss suppressed by loss of signal", "poke " + std::to_string(kLevel) + " 0 0",
         "poke " + std::to_string(kLevel) + " 0xE8 0x03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        order.clear();
        measured.clear();
        ASSERT_TRUE(Configure({{0, 4, PATT_PRBS15}, {1, 2, PATT_PRBS9}}, false, 1)) << engine.Generic().Refusal();
        Start();
        for (int n = 0; n < 200 && order.empty(); ++n)
            Step();
        ASSERT_EQ(order, std::vector<uint32_t>{0});
        // Second 2 sees it for one tick; seconds 1, 3 and 4 are clean.
        for (int n = 0; n < 200 && ppResultEtimCnt[0]->Read(0) < 1; ++n)
            Step();
        // Moves off the second's boundary, so that the single bad tick falls within second 2 and
        // cannot be counted in two seconds.
        Step(3);
        ASSERT_EQ(engine.Control(c.on), "ok");
        Step();
        ASSERT_EQ(engine.Control(c.off), "ok");
        for (int n = 0; n < 200 && order.size() < 2; ++n)
            Step();
        ASSERT_EQ(measured.size(), 1u);
        // No errors are scripted in this test, so the one errored second can only come from the
        // pattern loss.
        EXPECT_EQ(measured[0].bit, 0u);
        EXPECT_EQ(measured[0].es, 1u);
        EXPECT_EQ(ppResultDs1MultiBertEsCnt[0]->Read(0), 1u);
        // Slot 2's measurement starts from 0 and stays clean.
        EXPECT_EQ(ppResultDs1MultiBertEs[0]->Read(0), 0u);
        ASSERT_TRUE(RunToEnd());
        EXPECT_EQ(ppResultDs1MultiBertEsCnt[1]->Read(0), 0u);
        // One from slot 1 and none from slot 2. The second case reads 1 again and not 2, since a
        // new start begins the totals anew.
        EXPECT_EQ(ppResultDs1MultiBertEsCntTotal[0]->Read(0), 1u);
    }
}

TEST_F(MultiBert, WhileItRunsTheSlotsAreLockedAndAUserWordNeverFits)
{
    // Thirty seconds keep the test running through all the refused writes below.
    ASSERT_TRUE(Configure({{0, 30, PATT_PRBS15}}, false, 1)) << engine.Generic().Refusal();
    Start();
    Step(3);
    ASSERT_TRUE(Test()->IsRunning());
    const struct {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing.
        void (*write)();
        const char* message;
    } cases[] = {
        {"enable", [] { ppParamDs1MultiBertEn[2]->Write(true, 0); }, "Can't change Enable whilst MultiBert is running"},
        {"pattern", [] { ppParamDs1MultiBertPatt[0]->Write(PATT_PRBS9, 0); },
         "Can't change Pattern whilst MultiBert is running"},
        {"time", [] { ppParamDs1MultiBertTime[0]->Write(20, 0); }, "Can't change time whilst MultiBert is running"},
        {"user word", [] { ppParamDs1MultiBertPatt[1]->Write(PATT_DWORD32_1, 0); },
         "Invalid pattern whilst in MultiBert mode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The user word is also a pattern change during a run, yet it is answered with the message
        // about the invalid pattern, not the one about the lock.
        EXPECT_EQ(engine.Refused(c.write), c.message);
    }
    Stop();
    ASSERT_TRUE(RunToEnd());
    // The lock goes with the run, while the rule against user words belongs to the mode and still
    // holds after the stop.
    EXPECT_EQ(engine.Refused([] { ppParamDs1MultiBertTime[0]->Write(20, 0); }), "(accepted)");
    EXPECT_EQ(engine.Refused([] { ppParamDs1MultiBertPatt[1]->Write(PATT_DWORD, 0); }),
              "Invalid pattern whilst in MultiBert mode");
}

TEST(MultiBertBlock, BothInstancesHaveTheTestAndItsEvaluation)
{
    CSequenceEngine engine(2);
    ASSERT_TRUE(engine.IsReady());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(ppDs1MultiBertSequence[i], nullptr);
        ASSERT_NE(ppEvalDs1MultiBertEs[i], nullptr);
        EXPECT_FALSE(ppEvalDs1MultiBertEs[i]->IsEnabled());
    }
    // The mode alone enables the errored-second evaluation, without a start, and only for the
    // instance it is set on.
    ASSERT_TRUE(engine.Write([] { ppParamDs1MultiBert[0]->Write(true, 0); }));
    EXPECT_TRUE(ppEvalDs1MultiBertEs[0]->IsEnabled());
    EXPECT_FALSE(ppEvalDs1MultiBertEs[1]->IsEnabled());
}

}  // namespace
