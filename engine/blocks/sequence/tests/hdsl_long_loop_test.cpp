// The HDSL long-loop sequences on a rig of their own: the words each puts
// on both pattern pairs and the settings it writes back in their order,
// the arm and disarm with the armed flag, the query bursts, the time-out
// override, the loop-up answers by unit and the loop-down's lost ticks,
// the refusals and the withdrawals, with the far end scripted tick by tick.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/blocks/sequence/Ds1HdslLongSequences.h"
#include "engine/blocks/sequence/ErrorBurst.h"
#include "engine/blocks/sequence/tests/support/LoopRig.h"
#include "engine/blocks/tcarrier/Ds1TxValues.h"

namespace {

using seqtest::CLoopRig;

// Each test wires one long-loop sequence to a CLoopRig through a factory, starts it and advances
// it by ticks. The far end has two voices: the loss result, which tells whether the sent word
// comes back, and the bit error count, whose bursts carry a number as the answer. The client hooks
// raise that count on client ticks, which run only once the client has started, usually after two
// rig ticks for the set-up and its outcome. The tests then read the state, the answer, the armed
// flag and the settings. A rig has to outlive its sequence and its hooks.
enum { NET = 0, CPE = 1 };

// The only factory that passes the end and the armed flag: the end decides whether a returning
// word is followed by a query, and the flag is what a finished arm or disarm leaves behind.
std::unique_ptr<CDs1LoopAdtranArmSequence> Arm(CLoopRig& rig, bool arm)
{
    auto s = std::make_unique<CDs1LoopAdtranArmSequence>(
        &rig.sequences, &rig.stopEvent, &rig.run, &rig.client, arm, &rig.end, &rig.txRate, &rig.txPatt, &rig.txWord,
        &rig.txBits, &rig.txInvert, &rig.rxRate, &rig.rxPatt, &rig.rxWord, &rig.rxBits, &rig.rxInvert, &rig.rxOos,
        &rig.quick, &rig.armed, &rig.lss, &rig.bitCount, &rig.state, &rig.answer, &rig.enable);
    rig.Use(s.get());
    return s;
}

// The type picks the query word. There is no end, unit or armed flag, so the result is just the
// published count.
std::unique_ptr<CDs1LoopAdtranQuerySequence> Query(CLoopRig& rig, eDs1LoopAdtranQueryType type)
{
    auto s = std::make_unique<CDs1LoopAdtranQuerySequence>(
        &rig.sequences, &rig.stopEvent, &rig.run, &rig.client, type, &rig.txRate, &rig.txPatt, &rig.txWord, &rig.txBits,
        &rig.txInvert, &rig.rxRate, &rig.rxPatt, &rig.rxWord, &rig.rxBits, &rig.rxInvert, &rig.rxOos, &rig.quick,
        &rig.lss, &rig.bitCount, &rig.state, &rig.answer, &rig.enable);
    rig.Use(s.get());
    return s;
}

// Wiring and unit are passed as parameters, not values, so a test can set them on the rig and the
// word follows from the pair.
std::unique_ptr<CDs1LoopAdtranLoopSequence> Loop(CLoopRig& rig, bool up)
{
    auto s = std::make_unique<CDs1LoopAdtranLoopSequence>(
        &rig.sequences, &rig.stopEvent, &rig.run, &rig.client, up, &rig.wiring, &rig.unit, &rig.txRate, &rig.txPatt,
        &rig.txWord, &rig.txBits, &rig.txInvert, &rig.rxRate, &rig.rxPatt, &rig.rxWord, &rig.rxBits, &rig.rxInvert,
        &rig.rxOos, &rig.quick, &rig.lss, &rig.bitCount, &rig.state, &rig.answer, &rig.enable);
    rig.Use(s.get());
    return s;
}

// The word and the 50 ticks are fixed arguments, so no user setting can change them. It gets no
// receive parameters, no loss result and no client, and therefore cannot judge an answer.
std::unique_ptr<CDs1LoopAdtranSendSequence> Timeout(CLoopRig& rig)
{
    auto s = std::make_unique<CDs1LoopAdtranSendSequence>(
        &rig.sequences, &rig.stopEvent, &rig.run, hdsllong::kTimeoutOverride.word, hdsllong::kTimeoutOverride.bits, 50,
        &rig.txRate, &rig.txPatt, &rig.txWord, &rig.txBits, &rig.txInvert, &rig.quick, &rig.state, &rig.enable);
    rig.Use(s.get());
    return s;
}

// The settings a sequence writes for word w of n bits on both pairs.
std::vector<std::string> WordOnBoth(uint32_t w, unsigned n)
{
    // Same order and format as the rig's Settings(), with words in decimal, so 0x18 is expected as
    // 24. COMMAND closes the list because the rig reports it, but none of the factories here
    // passes it to a sequence, so it stays 0.
    return {"TX:RATE:LO=5",
            "TX:PRBS:PATT=14",
            "TX:PRBS:DWORD=" + std::to_string(w),
            "TX:PRBS:DWORD:BITS=" + std::to_string(n),
            "TX:PRBS:INVERT=0",
            "RX:RATE:LO=5",
            "RX:PRBS:PATT=14",
            "RX:PRBS:DWORD=" + std::to_string(w),
            "RX:PRBS:DWORD:BITS=" + std::to_string(n),
            "RX:PRBS:INVERT=0",
            "RX:PRBS:OOS=1",
            "QUICK=0",
            "COMMAND=0"};
}

// A far end that answers with a burst: count more errors each tick from
// the client's tick `from` for `seconds` seconds, `perSecond` a second.
void Burst(CLoopRig& rig, uint32_t from, uint32_t seconds, uint64_t perSecond)
{
    // The count is cumulative and starts from zero with the client. Both hooks hold the rig by
    // reference and live in its own client, so they must not be called after the rig is gone.
    rig.client.onStart = [&rig](const seqtest::SApplied&) { rig.bitCount.Write(0, 0); };
    rig.client.onTick = [&rig, from, seconds, perSecond](uint32_t tick) {
        // Adds once per second, a second being ten ticks. Burst(rig, 5, 2, 60) adds 60 on ticks 5
        // and 15 and nothing on 25, which makes a burst of 120.
        if (tick >= from && tick < from + 10 * seconds && (tick - from) % 10 == 0)
            rig.bitCount.Write(rig.bitCount.Read(0) + perSecond, 0);
    };
}

// The settings are compared as a whole after the first transaction. Customise moves them away from
// the rig's defaults first, for example the transmit word to 0x12345, so a setting left unwritten
// shows up.
TEST(HdslLongWords, EachSequencePutsItsWordOnBothPatternPairs)
{
    const struct {
        const char* name;
        // The factories return different types. The common base lets one loop run them all, and
        // the unique_ptr converts on return.
        std::function<std::unique_ptr<CLoopSequenceBase>(CLoopRig&)> make;
        int ticks;  // to the set-up's transaction
        uint32_t word;
        unsigned bits;
    } cases[] = {
        {"arm", [](CLoopRig& r) { return Arm(r, true); }, 1, 0x18, 5},
        {"disarm", [](CLoopRig& r) { return Arm(r, false); }, 1, 0x1C, 5},
        {"loop query", [](CLoopRig& r) { return Query(r, DS1_ADTRAN_QUERY_LOOP); }, 1, 0xAB, 8},
        {"parameter query", [](CLoopRig& r) { return Query(r, DS1_ADTRAN_QUERY_PARAM); }, 1, 0xDB, 8},
        {"loop-down", [](CLoopRig& r) { return Loop(r, false); }, 1, 0xC9, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLoopRig rig;
        rig.Customise();
        auto s = c.make(rig);
        rig.Start();
        rig.Tick(c.ticks);
        EXPECT_EQ(rig.Settings(), WordOnBoth(c.word, c.bits));
    }
}

// Checks the two lookups directly and then the word a running loop-up really sends. The same unit
// number means different things by wiring: unit 4 has 0x42E3 on wiring 0 but 0x2AE3 on wiring 1,
// the word of unit 2 on wiring 0.
TEST(HdslLongWords, TheLoopUpWordNamesTheUnitOnItsWiring)
{
    const struct {
        int32_t wiring;
        int32_t unit;
        uint32_t word;
        uint32_t answer;
    } cases[] = {
        {0, 0, 0xCBCB, 231}, {0, 1, 0x82E3, 10},  {0, 2, 0x2AE3, 200}, {0, 3, 0xCAE3, 30},
        {0, 4, 0x42E3, 20},  {1, 0, 0xCBCB, 231}, {1, 4, 0x2AE3, 200}, {1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wiring) + " wiring, unit " + std::to_string(c.unit));
        EXPECT_EQ(hdsllong::LoopUpWord(c.wiring, c.unit).word, c.word);
        // The length is 16 even for the pair without a word, wiring 1 with unit 1, whose word and
        // answer are 0.
        EXPECT_EQ(hdsllong::LoopUpWord(c.wiring, c.unit).bits, 16);
        EXPECT_EQ(hdsllong::Answer(c.wiring, c.unit), c.answer);

        CLoopRig rig;
        ASSERT_TRUE(rig.Write([&] {
            rig.wiring.Write(c.wiring, 0);
            rig.unit.Write(c.unit, 0);
        }));
        auto s = Loop(rig, true);
        rig.Start();
        rig.Tick();
        EXPECT_EQ(rig.txWord.Read(0), c.word);
        EXPECT_EQ(rig.rxWord.Read(0), c.word);
        EXPECT_EQ(rig.rxBits.Read(0), 16);
    }
    // Indexes outside the tables, negative ones included, must yield 0 and not read beyond them.
    EXPECT_EQ(hdsllong::LoopUpWord(2, 0).word, 0u);
    EXPECT_EQ(hdsllong::LoopUpWord(0, -1).word, 0u);
    EXPECT_EQ(hdsllong::Answer(0, 5), 0u);
}

// A query has no end of its own, so the withdrawal is what triggers the restore.
TEST(HdslLongWords, TheSavedSettingsGoBackInTheirOrderAtTheEnd)
{
    CLoopRig rig;
    rig.Customise();
    const std::vector<std::string> before = rig.Settings();
    auto s = Query(rig, DS1_ADTRAN_QUERY_PARAM);
    rig.Start();
    rig.Tick(3);
    // Changes made by others while it runs are overwritten by the restore.
    ASSERT_TRUE(rig.Write([&] { rig.txPatt.Write(9, 0); }));
    // Registered only now, after the set-up and the foreign change, so that the names recorded are
    // those of the restore alone.
    seqtest::CWriteOrder order(&rig.unused);
    for (CParameter* p :
         std::vector<CParameter*>{&rig.txRate, &rig.txPatt, &rig.txWord, &rig.txBits, &rig.txInvert, &rig.rxRate,
                                  &rig.rxPatt, &rig.rxWord, &rig.rxBits, &rig.rxInvert, &rig.rxOos, &rig.quick})
        order.Watch(p);
    ASSERT_TRUE(rig.Withdraw());
    EXPECT_GE(rig.RunToEnd(), 0);
    EXPECT_EQ(rig.Settings(), before);
    EXPECT_EQ(order.names,
              (std::vector<std::string>{"TX:RATE:LO", "TX:PRBS:PATT", "TX:PRBS:DWORD", "TX:PRBS:DWORD:BITS",
                                        "TX:PRBS:INVERT", "RX:RATE:LO", "RX:PRBS:PATT", "RX:PRBS:DWORD",
                                        "RX:PRBS:DWORD:BITS", "RX:PRBS:INVERT", "RX:PRBS:OOS", "QUICK"}));
}

// The count runs 14 ticks to the end of the check, one for the outcome of the word swap and then
// 100 of waiting, so success shows on tick 115.
TEST(HdslLongArm, TowardsTheCustomerItSucceedsAfter100TicksWithoutAQuery)
{
    CLoopRig rig;
    ASSERT_TRUE(rig.Write([&] { rig.end.Write(CPE, 0); }));
    auto s = Arm(rig, true);
    // The word must look lost during the check, otherwise the sequence would end with a loop
    // present and never reach the waiting.
    rig.lss.Write(true, 0);
    rig.Start();
    rig.Tick(2 + 12);  // set-up, its outcome, the check
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_RUNNING);
    // The arm word comes back: towards the customer that changes nothing.
    rig.lss.Write(false, 0);
    rig.Tick(1);  // the word swap's outcome
    rig.Tick(99);
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_RUNNING);
    // The word on the receiver is still the arm word, so the returning word has not led to a
    // query.
    EXPECT_EQ(rig.rxWord.Read(0), 0x18u);
    rig.Tick(1);
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_SUCCEEDED);
    EXPECT_GE(rig.RunToEnd(), 0);
    EXPECT_TRUE(rig.armed.Read(0));
    EXPECT_FALSE(rig.client.started);
    EXPECT_TRUE(rig.client.steps.empty());
    EXPECT_FALSE(rig.StatusBit());
    EXPECT_EQ(rig.txPatt.Read(0), 4);
}

// The end is left at the rig's own value, which is the network side. Here the returning arm word
// is the cue to switch both pairs to the loop query and then count errors.
TEST(HdslLongArm, TowardsTheNetworkTheReturningWordIsQueriedAndItsBurstsCounted)
{
    CLoopRig rig;
    auto s = Arm(rig, true);
    rig.lss.Write(true, 0);
    rig.Start();
    rig.Tick(2 + 12 + 1);
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_RUNNING);
    // The flag is not set while the sequence is still at work; it is true only once the sequence
    // has ended.
    EXPECT_FALSE(rig.armed.Read(0));
    rig.lss.Write(false, 0);
    rig.Tick(1);  // the word is back: the query word goes out
    EXPECT_EQ(rig.txWord.Read(0), 0xABu);
    EXPECT_EQ(rig.rxBits.Read(0), 8);
    Burst(rig, 5, 2, 60);
    rig.Tick(1);  // counting from here
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_IDLE);
    EXPECT_TRUE(rig.client.started);
    // The answer has to be invalid until a burst is complete, so that an old number is not taken
    // for a new one.
    EXPECT_FALSE(rig.answer.IsValid(0));
    // The errors of client ticks 5 and 15 are seen at the second boundaries 10 and 20. Boundary 30
    // finds no new ones and publishes 60 + 60 = 120.
    rig.Tick(30);
    EXPECT_EQ(rig.answer.Read(0), 120u);
    // Counting goes on until the request is withdrawn, which is its end.
    rig.Stop();
    EXPECT_GE(rig.RunToEnd(), 0);
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_SUCCEEDED);
    EXPECT_TRUE(rig.armed.Read(0));
    EXPECT_FALSE(rig.client.started);
    EXPECT_FALSE(rig.client.IsSequenceEnabled());
}

// The 100 ticks that mean success towards the customer are a time-out here. A failure still sets
// the armed flag; compare the refusal below, which does not.
TEST(HdslLongArm, WithoutTheWordBackTowardsTheNetworkItFailsAndStillArms)
{
    CLoopRig rig;
    auto s = Arm(rig, true);
    rig.lss.Write(true, 0);
    rig.Start();
    rig.Tick(2 + 12 + 1 + 99);
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_RUNNING);
    rig.Tick(1);
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_FAILED);
    EXPECT_GE(rig.RunToEnd(), 0);
    EXPECT_TRUE(rig.armed.Read(0));
    EXPECT_TRUE(rig.client.steps.empty());
}

// The loss result is left as the rig starts it, with the word coming back. The verdict falls on
// the last tick of the check, 2 + 12 = 14, and the customised word returns with the restore.
TEST(HdslLongArm, AWordAlreadyBackIsALoopPresentAndStillArms)
{
    CLoopRig rig;
    rig.Customise();
    auto s = Arm(rig, true);
    rig.Start();
    rig.Tick(2 + 11);
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_RUNNING);
    rig.Tick(1);
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_PRESENT);
    EXPECT_GE(rig.RunToEnd(), 0);
    EXPECT_TRUE(rig.armed.Read(0));
    EXPECT_EQ(rig.txWord.Read(0), 0x12345u);
}

// The flag is set beforehand so that clearing it can be seen. It stays true through all the
// waiting and falls only when the sequence has run to its end, after 2 + 1 + 100 ticks.
TEST(HdslLongArm, DisarmingWaits100TicksAndClearsTheArmedFlag)
{
    CLoopRig rig;
    ASSERT_TRUE(rig.Write([&] { rig.armed.Write(true, 0); }));
    auto s = Arm(rig, false);
    rig.Start();
    rig.Tick(2);  // no check: the word swap goes out at once
    rig.Tick(1);
    rig.Tick(99);
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_RUNNING);
    EXPECT_TRUE(rig.armed.Read(0));
    rig.Tick(1);
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_SUCCEEDED);
    EXPECT_GE(rig.RunToEnd(), 0);
    EXPECT_FALSE(rig.armed.Read(0));
}

// Neither way out is a finished arm, so the flag keeps its old value and the settings return. They
// differ in the stop event: the refusal fires it and clears the status bit, the withdrawal leaves
// the bit set.
TEST(HdslLongArm, ARefusalOrAWithdrawalLeavesTheArmedFlagAsItWas)
{
    const struct {
        const char* name;
        bool refuse;
        int32_t state;
        bool stopEvent;
    } cases[] = {{"refused", true, DS1_LOOP_STATE_ERROR, true}, {"withdrawn", false, DS1_LOOP_STATE_RUNNING, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLoopRig rig;
        rig.Customise();
        const std::vector<std::string> before = rig.Settings();
        seqtest::CRefusal refusal;
        rig.txPatt.Register(&refusal);
        // Refusing 0 times leaves the rule without effect, so both cases share the same path up to
        // the withdrawal.
        refusal.Refuse(c.refuse ? 1000 : 0);
        auto s = Arm(rig, true);
        rig.lss.Write(true, 0);
        rig.Start();
        rig.Tick(5);
        if (!c.refuse) {
            ASSERT_TRUE(rig.Withdraw());
        }
        EXPECT_GE(rig.RunToEnd(), 0);
        EXPECT_EQ(rig.state.Read(0), c.state);
        EXPECT_FALSE(rig.armed.Read(0));
        EXPECT_EQ(rig.Settings(), before);
        EXPECT_EQ(rig.StatusBit(), !c.stopEvent);
        // The refusal is destroyed before the rig, so the parameter must let go of it while it
        // still exists.
        rig.txPatt.Unregister(&refusal);
    }
}

// The far end is scripted by hand because Burst can only make one burst with equal seconds. The
// count is looked at every tenth client tick, and a burst ends at the first look that finds
// nothing new.
TEST(HdslLongQuery, EveryCompletedBurstReplacesTheCountAndOneStillRunningIsNotPublished)
{
    CLoopRig rig;
    auto s = Query(rig, DS1_ADTRAN_QUERY_LOOP);
    // 111 in one second; then 5 and 6 in consecutive seconds (one burst of
    // 11); then a burst still running when the request goes.
    rig.client.onStart = [&rig](const seqtest::SApplied&) { rig.bitCount.Write(0, 0); };
    rig.client.onTick = [&rig](uint32_t tick) {
        const uint64_t at[][2] = {{5, 111}, {35, 5}, {45, 6}, {75, 1000}};
        for (const auto& a : at)
            if (tick == a[0])
                rig.bitCount.Write(rig.bitCount.Read(0) + a[1], 0);
    };
    rig.Start();
    rig.Tick(2);
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_IDLE);
    EXPECT_TRUE(rig.client.started);
    rig.Tick(19);
    EXPECT_FALSE(rig.answer.IsValid(0));
    rig.Tick(1);  // client tick 20: a second without errors after the burst
    EXPECT_EQ(rig.answer.Read(0), 111u);
    // Reaches client tick 60. The boundaries at 40 and 50 found 5 and 6, the one at 60 found
    // nothing, so the two add up to one burst of 11.
    rig.Tick(40);
    EXPECT_EQ(rig.answer.Read(0), 11u);
    rig.Tick(21);  // client tick 81: the next burst runs
    // The 1000 errors were seen at boundary 80, but no quiet second has followed. They are dropped
    // and the 11 stays, while the withdrawn query still counts as succeeded.
    ASSERT_TRUE(rig.Withdraw());
    EXPECT_GE(rig.RunToEnd(), 0);
    EXPECT_EQ(rig.answer.Read(0), 11u);
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_SUCCEEDED);
    EXPECT_TRUE(rig.StatusBit());
}

// The refused parameter is a receive setting, which comes after the transmit ones in the order of
// writes. The transmit pattern must be at its old 4 all the same, and the client is never used.
TEST(HdslLongQuery, ARefusedQueryShowsTheErrorAndEndsByItsStopEvent)
{
    CLoopRig rig;
    seqtest::CRefusal refusal;
    refusal.Refuse(1000);
    rig.rxWord.Register(&refusal);
    auto s = Query(rig, DS1_ADTRAN_QUERY_PARAM);
    rig.Start();
    EXPECT_GE(rig.RunToEnd(), 0);
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_ERROR);
    EXPECT_FALSE(rig.StatusBit());
    EXPECT_TRUE(rig.client.steps.empty());
    EXPECT_EQ(rig.txPatt.Read(0), 4);
    rig.rxWord.Unregister(&refusal);
}

// Second takes the running total once a second and returns true on the first second without new
// errors after a burst.
TEST(HdslLongBurst, CountsTheWhole64BitCountAndPublishesItHeld)
{
    CErrorBurst burst;
    burst.Clear();
    EXPECT_FALSE(burst.Second(0));
    EXPECT_FALSE(burst.Second(1ull << 32));  // low half unchanged, still new errors
    EXPECT_TRUE(burst.InBurst());
    EXPECT_FALSE(burst.Second((1ull << 32) + 5));
    EXPECT_TRUE(burst.Second((1ull << 32) + 5));
    EXPECT_EQ(burst.Sum(), (1ull << 32) + 5);
    // The sum has 64 bits but the published number only 32, so a larger sum is held at the maximum
    // and does not wrap round to 5.
    EXPECT_EQ(burst.Published(), std::numeric_limits<uint32_t>::max());
    // Restart drops the sum but keeps the last total as the base: (2^32 + 205) - (2^32 + 5) = 200.
    burst.Restart();
    EXPECT_FALSE(burst.Second((1ull << 32) + 205));
    EXPECT_TRUE(burst.Second((1ull << 32) + 205));
    EXPECT_EQ(burst.Published(), 200u);
    // A count that starts again counts from 0.
    burst.Restart();
    // A total below the previous one means the counter was reset, so the whole 7 counts as new and
    // no subtraction underflows.
    EXPECT_FALSE(burst.Second(7));
    EXPECT_TRUE(burst.Second(7));
    EXPECT_EQ(burst.Sum(), 7u);
}

// The ticks add up to one for the set-up, one for its outcome and 50 of sending, with success on
// tick 52.
TEST(HdslLongTimeout, SendsItsWordFor50TicksWhateverTheUserTime)
{
    CLoopRig rig;
    rig.Customise();
    const std::vector<std::string> before = rig.Settings();
    auto s = Timeout(rig);
    rig.Start();
    rig.Tick(1);
    EXPECT_EQ(rig.txWord.Read(0), 0xAB6Bu);
    EXPECT_EQ(rig.txBits.Read(0), 24);
    EXPECT_EQ(rig.txPatt.Read(0), 14);
    EXPECT_EQ(rig.txRate.Read(0), 5);
    EXPECT_FALSE(rig.txInvert.Read(0));
    EXPECT_FALSE(rig.quick.Read(0));
    // The receiver is not touched.
    EXPECT_EQ(rig.rxWord.Read(0), 0x54321u);
    EXPECT_FALSE(rig.rxOos.Read(0));
    rig.Tick(1 + 49);
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_RUNNING);
    rig.Tick(1);
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_SUCCEEDED);
    EXPECT_GE(rig.RunToEnd(), 0);
    EXPECT_EQ(rig.Settings(), before);
    EXPECT_FALSE(rig.StatusBit());
}

// A send has nothing to judge, so stopping it early still shows success, unlike a withdrawn
// loop-up, which keeps its state.
TEST(HdslLongTimeout, AWithdrawnSendIsFinished)
{
    CLoopRig rig;
    auto s = Timeout(rig);
    rig.Start();
    rig.Tick(10);
    ASSERT_TRUE(rig.Withdraw());
    EXPECT_GE(rig.RunToEnd(), 0);
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_SUCCEEDED);
    EXPECT_TRUE(rig.StatusBit());
}

// A burst alone is not enough. 200 belongs to H4R2, so the same number fails for H4R1, yet it is
// published in both cases and shows who did answer.
TEST(HdslLongLoopUp, TheAnswerMustNameTheUnitAddressed)
{
    const struct {
        const char* name;
        int32_t unit;
        uint64_t answer;
        int32_t state;
    } cases[] = {
        {"H4R2 answered 200", DS1_HDSL_H4R2, 200, DS1_LOOP_STATE_SUCCEEDED},
        {"H4R1 answered 200", DS1_HDSL_H4R1, 200, DS1_LOOP_STATE_FAILED},
        {"HTU-C answered 231", DS1_HDSL_HTUC, 231, DS1_LOOP_STATE_SUCCEEDED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLoopRig rig;
        ASSERT_TRUE(rig.Write([&] { rig.unit.Write(c.unit, 0); }));
        auto s = Loop(rig, true);
        // The errors come on client tick 25, are seen at boundary 30 and are complete at the quiet
        // boundary 40.
        Burst(rig, 25, 1, c.answer);
        rig.Start();
        rig.Tick(2);
        EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_IDLE);
        rig.Tick(38);  // client tick 38: the burst's second boundary at 30, none at 38
        EXPECT_TRUE(s->IsRunning());
        rig.Tick(2);  // client tick 40: a second without errors completes it
        EXPECT_EQ(rig.state.Read(0), c.state);
        EXPECT_EQ(rig.answer.Read(0), static_cast<uint32_t>(c.answer));
        EXPECT_GE(rig.RunToEnd(), 0);
        EXPECT_FALSE(rig.StatusBit());
        EXPECT_FALSE(rig.client.IsSequenceEnabled());
    }
}

// Nothing raises the count, so the time-out decides. Its 200 ticks are client ticks, counted after
// the two of the set-up.
TEST(HdslLongLoopUp, NoBurstIn200TicksFailsAndLeavesTheCountInvalid)
{
    CLoopRig rig;
    auto s = Loop(rig, true);
    rig.Start();
    rig.Tick(2 + 199);
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_IDLE);
    rig.Tick(1);
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_FAILED);
    EXPECT_FALSE(rig.answer.IsValid(0));
    EXPECT_GE(rig.RunToEnd(), 0);
}

// Withdrawn at client tick 18, well inside the time-out. The state stays idle, since no verdict
// was reached, and the client has to be stopped with the sequence.
TEST(HdslLongLoopUp, AWithdrawnLoopUpKeepsWhatItShowsAndFiresNoStopEvent)
{
    CLoopRig rig;
    auto s = Loop(rig, true);
    rig.Start();
    rig.Tick(20);
    ASSERT_TRUE(rig.Withdraw());
    EXPECT_GE(rig.RunToEnd(), 0);
    EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_IDLE);
    EXPECT_TRUE(rig.StatusBit());
    EXPECT_FALSE(rig.client.started);
}

// The four lost ticks must be consecutive, and ticks 1 to 10 do not count. In the third case 11 to
// 13 are lost but 14 is found, so the count starts anew at 15 and is full on 18.
TEST(HdslLongLoopDown, SucceedsAfterFourLostTicksFromTheEleventh)
{
    // Lost ticks of the watching (from 1), and the tick it succeeds on.
    const struct {
        const char* name;
        std::vector<int> lost;
        int succeeds;
    } cases[] = {
        {"lost from the start", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 14},
        {"lost on 11 to 14", {11, 12, 13, 14}, 14},
        {"one found tick between", {11, 12, 13, 15, 16, 17, 18}, 18},
        {"lost before the eleventh only", {5, 6, 7, 8, 9, 10}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLoopRig rig;
        auto s = Loop(rig, false);
        rig.Start();
        rig.Tick(2);
        int succeeded = -1;
        // 60 ticks are enough for a case that must not succeed and stay below the 120 after which
        // the sequence would turn to its query.
        for (int tick = 1; tick <= 60 && succeeded < 0; ++tick) {
            bool lost = false;
            for (int l : c.lost)
                lost = lost || l == tick;
            // Written before the tick, so that this very tick judges it.
            rig.lss.Write(lost, 0);
            rig.Tick();
            if (rig.state.Read(0) == DS1_LOOP_STATE_SUCCEEDED)
                succeeded = tick;
        }
        EXPECT_EQ(succeeded, c.succeeds);
    }
}

// The loss result is left alone, so the word keeps coming back and the watching runs out. The
// meaning of an answer is turned round here: a burst shows that the loop is still up and the
// loop-down failed, while silence counts as success.
TEST(HdslLongLoopDown, AWordStillBackAfter120TicksQueriesTheUnit)
{
    const struct {
        const char* name;
        uint64_t answer;
        int32_t state;
        bool valid;
    } cases[] = {{"answered: still looping", 231, DS1_LOOP_STATE_FAILED, true},
                 {"silence for 120 ticks", 0, DS1_LOOP_STATE_SUCCEEDED, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLoopRig rig;
        auto s = Loop(rig, false);
        // Set before the start but harmless until then: its tick 15 is a client tick, and the
        // client starts only after the query word has gone out.
        if (c.answer != 0)
            Burst(rig, 15, 1, c.answer);
        rig.Start();
        rig.Tick(2 + 119);
        EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_RUNNING);
        EXPECT_EQ(rig.txWord.Read(0), 0xC9u);
        rig.Tick(1);
        EXPECT_EQ(rig.state.Read(0), DS1_LOOP_STATE_IDLE);
        EXPECT_EQ(rig.txWord.Read(0), 0xABu);
        EXPECT_EQ(rig.rxWord.Read(0), 0xABu);
        rig.Tick(1);
        EXPECT_TRUE(rig.client.started);
        EXPECT_GE(rig.RunToEnd(), 0);
        EXPECT_EQ(rig.state.Read(0), c.state);
        // Silence leaves no number, so the answer must stay invalid and not read as 0 errors.
        EXPECT_EQ(rig.answer.IsValid(0), c.valid);
        if (c.valid) {
            EXPECT_EQ(rig.answer.Read(0), c.answer);
        }
    }
}

// The state is set to 6 as a marker. It and the run request must be unchanged after five ticks,
// which shows that the sequence neither reported anything nor ended the request.
TEST(HdslLong, WithoutTheLongLoopCodesNothingStarts)
{
    CLoopRig rig;
    ASSERT_TRUE(rig.Write([&] { rig.enable.Write(false, 0); }));
    rig.state.Write(6, 0);
    auto s = Loop(rig, true);
    rig.Start();
    rig.Tick(5);
    EXPECT_FALSE(s->IsRunning());
    EXPECT_TRUE(rig.run.Read(0));
    EXPECT_EQ(rig.state.Read(0), 6);
}

}  // namespace
