// The pointer generators over the stand-in's sequencers. The AU one:
// every sequence type compiled to its words (the examples as given, the
// others built here from the sequence table), each endless program run for
// a cycle with the adjustment pattern of G.783, and single actions watched
// to their end. The TU ones: only the selected tributary's is programmed
// and it moves with the structure, and a single action ends through the
// stop event. Both, one case table: over the loop cable each single action
// reaches the receiver as one justification or new data flag.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/HPathTxExecutables.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/path/tests/support/LPathTxTestSupport.h"
#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppResultManager.h"

namespace {

using namespace blocktest::values;
using hpathtxtest::CHPathTxEngine;
using hpathtxtest::SAction;
using hpathtxtest::SPathTx;
using lpathtxtest::CLPathTxEngine;

// The upper bits of a word say what it does and the lower ones carry its operand: kLoad | 97 loads
// a count of 97, kJumpNz | 3 jumps to address 3 while the count lasts, and kNdf | 522 carries the
// new pointer value.
constexpr uint32_t kNop = 0, kInc = 0x10000000, kDec = 0x20000000, kNdf = 0x30000000, kJump = 0x40000000,
                   kLoad = 0x80000000, kJumpNz = 0xC0000000;

// A program as the sequence table writes it, from address 1, with the
// steps one pass takes (every word one step).
class CProgram {
public:
    // The word given is what X() puts out, INC or DEC. Programs that alternate write both words
    // out themselves and never call X().
    explicit CProgram(uint32_t x) : m_x(x) {}
    // Returns the program itself so that calls chain in the order of the sequence table. Words and
    // steps grow together here; they part only in waits and loops.
    CProgram& Word(uint32_t word)
    {
        m_words.push_back(word);
        m_steps++;
        return *this;
    }
    CProgram& X() { return Word(m_x); }
    // Takes exactly n steps. From 2 on it is a LOAD of n - 2 and a JUMPNZ onto itself: Wait(99)
    // gives LOAD 97, one step, and the JUMPNZ run 98 times. One step is a NOP and none is no word
    // at all, because n - 2 would wrap around below 2.
    CProgram& Wait(uint32_t n)
    {
        if (n <= 1) {
            if (n == 1)
                Word(kNop);
            return *this;
        }
        Word(kLoad | (n - 2));
        // Next() is worked out before the word is added, so it is the address of this very JUMPNZ.
        // Were the LOAD not added first, the jump would land on the LOAD and reload the count.
        m_words.push_back(kJumpNz | Next());
        m_steps += n - 1;
        return *this;
    }
    // Where a loop body begins.
    struct SMark {
        uint32_t address;
        uint64_t steps;
    };
    SMark Mark() const { return {Next(), m_steps}; }
    // The JUMPNZ back to the mark: the body runs count + 1 times.
    CProgram& JumpNzTo(SMark mark, uint32_t count)
    {
        // One pass is the body and the JUMPNZ that closes it. For Repeat(86, 272) that is an INC
        // or DEC, 271 steps of waiting and the jump, 273 steps.
        const uint64_t pass = m_steps - mark.steps + 1;
        m_words.push_back(kJumpNz | mark.address);
        // Replaces the single pass counted so far by all of them: 87 passes of 273 make 23751
        // steps. The sum takes for granted that a wait inside the body leaves the outer count
        // alone.
        m_steps = mark.steps + pass * (count + 1);
        return *this;
    }
    // LOAD count; then the body count + 1 times.
    CProgram& Loop(uint32_t count, const std::function<void(CProgram&)>& body)
    {
        Word(kLoad | count);
        // Set after the LOAD, so that the jump back does not load the count again and loop for
        // ever.
        const SMark mark = Mark();
        body(*this);
        return JumpNzTo(mark, count);
    }
    // Gives count + 1 adjustments, not count. They lie t + 1 steps apart, because the JUMPNZ adds
    // one step to the adjustment and its wait of t - 1.
    CProgram& Repeat(uint32_t count, uint32_t t)
    {
        return Loop(count, [t](CProgram& p) { p.X().Wait(t - 1); });
    }
    // Goes to address 1, where the program starts, and not to 0, so whatever stands at 0 runs once
    // and is no part of the cycle.
    CProgram& JumpBack() { return Word(kJump | 1); }
    // Addresses start at 1, so the next free one is the number of words so far plus one.
    uint32_t Next() const { return static_cast<uint32_t>(m_words.size() + 1); }
    const std::vector<uint32_t>& Words() const { return m_words; }
    uint64_t Steps() const { return m_steps; }

private:
    uint32_t m_x;
    std::vector<uint32_t> m_words;
    // Steps of one pass through the whole program, far more than its words once it loops. The test
    // uses it as the length of the cycle.
    uint64_t m_steps = 0;
};

// The pointer settings of one case, written with the generation on.
struct SSettings {
    int32_t seqType = PTR_SEQ_BAS;
    int32_t movement = PTR_MOVE_INC;
    // Holds the parameter arrays, not the parameters, since a table may be built before the engine
    // that fills them. Only the timings listed are written.
    std::vector<std::pair<CUint32Parameter**, uint32_t>> timings;
};

// Writes everything in one engine Write, with the switch last. When the generation is already on
// from an earlier case, the same call is expected to bring in the new program. The result is false
// if any of the values is refused.
bool Generate(CHPathTxEngine& engine, const SSettings& s)
{
    return engine.Write([&] {
        ppParamTxSdhAuPtrSeqType[0]->Write(s.seqType, 0);
        ppParamTxSdhAuPtrMovement[0]->Write(s.movement, 0);
        for (const auto& t : s.timings)
            t.first[0]->Write(t.second, 0);
        ppParamTxSdhAuPtrGen[0]->Write(true, 0);
    });
}

// Every test gets a fresh engine that already sends a VC-4. If the path is refused, SetUp fails
// fatally and the test body is not run.
class HPathTxPointer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine.Transmit({STM1, AU4, VC4})) << engine.Generic().Refusal(); }
    CHPathTxEngine engine;
};

// Checks the compiled words against literal ones, without the builder above, so a mistake in the
// builder cannot hide one in the compiler. The cases run on one engine with the generation left on
// between them.
TEST_F(HPathTxPointer, TheExamplesCompileToTheirWords)
{
    // In 87_3 with T2 272, LOAD 86 gives 87 adjustments, LOAD 269 the 271 steps between them and
    // LOAD 813 the closing 815, which is 3 * 272 - 1. In REG:CNL, 240000 / 6000 is 40 and LOAD 38
    // gives 39 adjustments. In REG:ADD, 80000 / 272 is cut to 294, so LOAD 292 gives 293. The
    // bursts close with T4 - 10 * 8000 - 1 steps: one NOP for 80002, nothing for 80001.
    const struct {
        const char* name;
        SSettings settings;
        std::vector<uint32_t> words;
    } cases[] = {
        {"BAS INC CONT 100",
         {PTR_SEQ_BAS, PTR_MOVE_INC, {{ppParamTxSdhAuPtrInterval, 100}}},
         {kInc, kLoad | 97, kJumpNz | 3, kJump | 1}},
        {"87_3 T2 272",
         {PTR_SEQ_87_3, PTR_MOVE_INC, {{ppParamTxSdhAuPtr87_3T2, 272}}},
         {kLoad | 86, kInc, kLoad | 269, kJumpNz | 4, kJumpNz | 2, kLoad | 813, kJumpNz | 7, kJump | 1}},
        {"REG:CNL 240000 6000",
         {PTR_SEQ_REG_CNL, PTR_MOVE_DEC, {{ppParamTxSdhAuPtrRegT2, 6000}, {ppParamTxSdhAuPtrRegT4, 240000}}},
         {kLoad | 38, kDec, kLoad | 5997, kJumpNz | 4, kJumpNz | 2, kLoad | 5997, kJumpNz | 7, kJump | 1}},
        // WAIT(1) is one NOP, WAIT(0) nothing.
        {"BAS DEC CONT 102",
         {PTR_SEQ_BAS, PTR_MOVE_DEC, {{ppParamTxSdhAuPtrInterval, 102}}},
         {kDec, kLoad | 99, kJumpNz | 3, kJump | 1}},
        {"REG:ADD T3 = 2, T2 - T3 - 2 = 0",
         {PTR_SEQ_REG_ADD,
          PTR_MOVE_INC,
          {{ppParamTxSdhAuPtrRegT2, 272}, {ppParamTxSdhAuPtrRegAddT3, 270}, {ppParamTxSdhAuPtrRegT4, 80000}}},
         {kInc, kLoad | 267, kJumpNz | 3, kInc, kLoad | 292, kInc, kLoad | 269, kJumpNz | 8, kJumpNz | 6, kJump | 1}},
        {"BURST with WAIT(1) and WAIT(0)",
         {PTR_SEQ_BURST,
          PTR_MOVE_INC,
          {{ppParamTxSdhAuPtrBrstN, 10}, {ppParamTxSdhAuPtrBrstT2, 8000}, {ppParamTxSdhAuPtrBrstT4, 80002}}},
         {kLoad | 9, kInc, kLoad | 7997, kJumpNz | 4, kJumpNz | 2, kNop, kJump | 1}},
        {"BURST ending in WAIT(0)",
         {PTR_SEQ_BURST,
          PTR_MOVE_INC,
          {{ppParamTxSdhAuPtrBrstN, 10}, {ppParamTxSdhAuPtrBrstT2, 8000}, {ppParamTxSdhAuPtrBrstT4, 80001}}},
         {kLoad | 9, kInc, kLoad | 7997, kJumpNz | 4, kJumpNz | 2, kJump | 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Generate(engine, c.settings)) << engine.Generic().Refusal();
        EXPECT_EQ(engine.Program(), c.words);
        EXPECT_FALSE(ppAuPointerExec[0]->IsWatching()) << "an endless program";
    }
    // Generation off: the sequencer is held in reset and no word is written.
    const uint64_t mark = engine.Generic().Mark();
    // The second write changes a sequence setting while the generation is off. The mark taken
    // before lets the check below see only the writes to 0x606 that came after it.
    ASSERT_TRUE(engine.Write([] {
        ppParamTxSdhAuPtrGen[0]->Write(false, 0);
        ppParamTxSdhAuPtrBrstN[0]->Write(5, 0);
    }));
    EXPECT_EQ(engine.Generic().Writes(mark, {0x606}), std::vector<std::string>{});
    EXPECT_EQ(engine.SequencerState(), "ok 0 1 0");
}

// A cycle of each endless program, its words from the sequence table.
struct SCycle {
    const char* name;
    SSettings settings;
    // Takes the adjustment word as its argument, so the test derives it from the movement in one
    // place; the alternating programs ignore it.
    std::function<CProgram(uint32_t x)> program;
    uint32_t adjustments;  // per cycle
    int missing;           // adjustments missing at its end, -1: not checked
    // Zero wherever missing is -1; the test divides by it only when missing is 0 or more.
    uint32_t interval;     // steps between regular adjustments
};

std::vector<SCycle> Cycles()
{
    // The programs run after this function has returned, so their lambdas capture by value. A
    // reference to these locals would dangle.
    const uint32_t t1 = 6000, regT2 = 2000, regT3 = 16, regT4 = 80000, dblT2 = 40;
    const uint32_t brN = 5, brT2 = 300, brT4 = 80000;
    // Two gaps of T2 come first, then gaps of about T3, so the closing wait is 80000 - 3 * 800 - 5
    // * 400 - 1 = 75599 steps.
    const uint32_t trN = 8, trT2 = 800, trT3 = 400, trT4 = 80000;
    const uint32_t s87T2 = 272, s87T3 = 8, perT2 = 2000, perT3 = 16, perT4 = 240000;
    return {
        {"SING:ALT",
         {PTR_SEQ_SING_ALT, PTR_MOVE_DEC, {{ppParamTxSdhAuPtrAltT1, t1}}},
         [=](uint32_t) { return CProgram(kInc).Word(kInc).Wait(t1).Word(kDec).Wait(t1).JumpBack(); },
         2,
         -1,
         0},
        {"REG:ADD",
         {PTR_SEQ_REG_ADD,
          PTR_MOVE_INC,
          {{ppParamTxSdhAuPtrRegT2, regT2}, {ppParamTxSdhAuPtrRegAddT3, regT3}, {ppParamTxSdhAuPtrRegT4, regT4}}},
         [=](uint32_t x) {
             // The added adjustment comes T3 after the first. Counted from the first at step 0,
             // the added one falls at 16 and its wait of 1982 ends at 1998; the LOAD of the repeat
             // takes 1999, and the next adjustment is due at 2000, exactly T2 on. That is why T2 -
             // T3 is lowered by 2.
             return CProgram(x)
                 .X()
                 .Wait(regT3 - 1)
                 .X()
                 .Wait(regT2 - regT3 - 2)
                 .Repeat(regT4 / regT2 - 2, regT2)
                 .JumpBack();
         },
         regT4 / regT2 + 1,
         -1,
         0},
        {"REG:CNL",
         {PTR_SEQ_REG_CNL, PTR_MOVE_DEC, {{ppParamTxSdhAuPtrRegT2, regT2}, {ppParamTxSdhAuPtrRegT4, regT4}}},
         [=](uint32_t x) { return CProgram(x).Repeat(regT4 / regT2 - 2, regT2).Wait(regT2 - 1).JumpBack(); },
         regT4 / regT2 - 1,
         1,
         regT2 + 1},
        {"DBL:ALT",
         {PTR_SEQ_DBL_ALT, PTR_MOVE_INC, {{ppParamTxSdhAuPtrAltT1, t1}, {ppParamTxSdhAuPtrDblAltT2, dblT2}}},
         [=](uint32_t) {
             // Both directions are written out, so the movement setting has no part in it. Two INC
             // stand 41 steps apart, the wait of 40 and the INC itself, and after t1 two DEC
             // follow the same way: four adjustments that cancel out.
             return CProgram(kInc)
                 .Word(kInc)
                 .Wait(dblT2)
                 .Word(kInc)
                 .Wait(t1)
                 .Word(kDec)
                 .Wait(dblT2)
                 .Word(kDec)
                 .Wait(t1)
                 .JumpBack();
         },
         4,
         -1,
         0},
        {"BURST",
         {PTR_SEQ_BURST,
          PTR_MOVE_INC,
          {{ppParamTxSdhAuPtrBrstN, brN}, {ppParamTxSdhAuPtrBrstT2, brT2}, {ppParamTxSdhAuPtrBrstT4, brT4}}},
         [=](uint32_t x) { return CProgram(x).Repeat(brN - 1, brT2).Wait(brT4 - brN * brT2 - 1).JumpBack(); },
         brN,
         -1,
         0},
        {"TRANS:BURST",
         {PTR_SEQ_TRANS_BURST,
          PTR_MOVE_DEC,
          {{ppParamTxSdhAuPtrTrsBrstN, trN},
           {ppParamTxSdhAuPtrTrnsBrstT2, trT2},
           {ppParamTxSdhAuPtrTrnsBrstT3, trT3},
           {ppParamTxSdhAuPtrTrnsBrstT4, trT4}}},
         [=](uint32_t x) {
             // The LOAD comes first; the loop is the third X on.
             CProgram p(x);
             // Loads 5 for a loop of 6 passes, which with the two X before it makes the 8 of trN.
             // Loop() cannot be used here, as it puts its LOAD directly ahead of the body, where
             // it would lengthen the second gap by a step.
             p.Word(kLoad | (trN - 3)).X().Wait(trT2 - 1).X().Wait(trT2 - 1);
             const CProgram::SMark loop = p.Mark();
             p.X().Wait(trT3 - 1).JumpNzTo(loop, trN - 3);
             p.Wait(trT4 - 3 * trT2 - (trN - 3) * trT3 - 1).JumpBack();
             return p;
         },
         trN,
         -1,
         0},
        {"87_3",
         {PTR_SEQ_87_3, PTR_MOVE_INC, {{ppParamTxSdhAuPtr87_3T2, s87T2}}},
         [=](uint32_t x) { return CProgram(x).Repeat(86, s87T2).Wait(3 * s87T2 - 1).JumpBack(); },
         87,
         3,
         s87T2 + 1},
        {"87_3:ADD",
         {PTR_SEQ_87_3_ADD, PTR_MOVE_DEC, {{ppParamTxSdhAuPtr87_3T2, s87T2}, {ppParamTxSdhAuPtr87_3AddT3, s87T3}}},
         [=](uint32_t x) {
             // The first repeat gives 42 adjustments, the middle part 2 and the last repeat 44: 88
             // in all, one more than the plain 87_3, with the added one amid the regular ones.
             return CProgram(x)
                 .Repeat(41, s87T2)
                 .X()
                 .Wait(s87T3 - 1)
                 .X()
                 .Wait(s87T2 - s87T3 - 2)
                 .Repeat(43, s87T2)
                 .Wait(3 * s87T2 - 1)
                 .JumpBack();
         },
         88,
         3,
         s87T2 + 1},
        {"87_3:CNL",
         {PTR_SEQ_87_3_CNL, PTR_MOVE_INC, {{ppParamTxSdhAuPtr87_3T2, s87T2}}},
         [=](uint32_t x) { return CProgram(x).Repeat(85, s87T2).Wait(4 * s87T2 - 1).JumpBack(); },
         86,
         4,
         s87T2 + 1},
        {"PER:ADD",
         {PTR_SEQ_PER_ADD,
          PTR_MOVE_INC,
          {{ppParamTxSdhAuPtrPerT2, perT2}, {ppParamTxSdhAuPtrPerAddT3, perT3}, {ppParamTxSdhAuPtrPerT4, perT4}}},
         [=](uint32_t x) {
             // The pair at the start gives 2 adjustments and the repeat 240000 / 2000 = 120 more,
             // which are the 122 expected.
             return CProgram(x)
                 .X()
                 .Wait(perT3 - 1)
                 .X()
                 .Wait(perT2 - perT3 - 2)
                 .Repeat(perT4 / perT2 - 1, perT2)
                 .JumpBack();
         },
         perT4 / perT2 + 2,
         -1,
         0},
        {"PER:CNL",
         {PTR_SEQ_PER_CNL, PTR_MOVE_DEC, {{ppParamTxSdhAuPtrPerT2, perT2}, {ppParamTxSdhAuPtrPerT4, perT4}}},
         [=](uint32_t x) { return CProgram(x).Repeat(perT4 / perT2 - 2, perT2).Wait(perT2 - 1).JumpBack(); },
         perT4 / perT2 - 1,
         1,
         perT2 + 1},
    };
}

// Compares the words first and then lets the sequencer run them. The words prove the compiler, the
// run proves that the pattern has the right count, cycle and gaps.
TEST_F(HPathTxPointer, EachSequenceRunsItsG783Pattern)
{
    for (const SCycle& c : Cycles()) {
        SCOPED_TRACE(c.name);
        const uint32_t x = c.settings.movement == PTR_MOVE_INC ? kInc : kDec;
        const CProgram program = c.program(x);
        ASSERT_TRUE(Generate(engine, c.settings)) << engine.Generic().Refusal();
        // Must end the test on a difference, since the cycle length used below is taken from the
        // built program and would not fit another one.
        ASSERT_EQ(engine.Program(), program.Words());
        // The longest one, 87_3:ADD, has exactly 19 words with these timings.
        EXPECT_LE(program.Words().size(), 19u);
        // Two cycles and a little: NOP at 0, then the program from step 2.
        const uint64_t cycle = program.Steps();
        // A tick runs 800 steps. The division rounds down, and the 2 ticks on top cover the rest
        // and a little more: for REG:CNL the cycle is 80040 steps, so 202 ticks run 161600 of the
        // 160082 needed.
        engine.Ticks(static_cast<uint32_t>((2 * cycle + 2) / 800 + 2));
        const std::vector<SAction> actions = engine.Actions();
        // The actions are sorted into two windows of one cycle each. What comes after the second
        // belongs to a cycle cut short and is left out of the counts.
        std::vector<uint64_t> first, second;
        for (const SAction& a : actions) {
            if (a.first >= 2 && a.first < 2 + cycle)
                first.push_back(a.first);
            else if (a.first >= 2 + cycle && a.first < 2 + 2 * cycle)
                second.push_back(a.first);
        }
        EXPECT_EQ(first.size(), c.adjustments);
        EXPECT_EQ(second.size(), c.adjustments) << "the next cycle the same";
        ASSERT_FALSE(first.empty());
        ASSERT_FALSE(second.empty());
        // The same adjustment one cycle later must lie exactly one cycle length away, which also
        // proves the step count of the program.
        EXPECT_EQ(second.front() - first.front(), cycle);
        if (c.missing >= 0) {
            // For 87_3 the last adjustment falls at step 23481 and the first of the next cycle at
            // 24571. The gap of 1090 over an interval of 273 is just under 4, hence the rounding,
            // and 4 intervals with no adjustment inside leave 3 missing.
            const double gap = static_cast<double>(second.front() - first.back());
            EXPECT_EQ(std::lround(gap / c.interval) - 1, c.missing);
        }
        // The adjustments are the movement's, or INC then DEC for the alternations.
        if (c.settings.seqType != PTR_SEQ_SING_ALT && c.settings.seqType != PTR_SEQ_DBL_ALT) {
            // Goes over all the actions, those of the third, unfinished cycle included.
            for (const SAction& a : actions)
                EXPECT_EQ(a.second, x == kInc ? "INC" : "DEC");
        } else {
            // The alternations start with INC whatever the movement says: SING:ALT is run with DEC
            // set.
            EXPECT_EQ(actions.front().second, "INC");
            EXPECT_EQ(actions.back().second == "INC" || actions.back().second == "DEC", true);
        }
    }
}

// Polls the stand-in and the status events until the generation is off.
bool WaitForStop(CHPathTxEngine& engine, int milliseconds, CBoolParameter** generation = ppParamTxSdhAuPtrGen)
{
    // The limit counts the sleeps alone, so the real wait can be longer. Events are run before
    // each look at the switch, because the stop takes effect only when its event is run.
    for (int waited = 0; waited < milliseconds; waited += 20) {
        engine.Generic().RunEvents();
        if (!generation[0]->Read(0))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// A single action ends in a jump to its own address, where the sequencer parks. The watcher sees
// that and fires the stop event, which switches the generation off.
TEST_F(HPathTxPointer, SingleActionsEndAtTheirSelfJump)
{
    const struct {
        const char* name;
        std::function<void()> write;
        // The last word jumps to itself: it stands at address 2 after one word, and at 3 after the
        // two of a new pointer.
        std::vector<uint32_t> words;
        const char* action;
        // Parked at the address of the last word, not in reset, after the 800 steps of one tick.
        const char* parked;
    } cases[] = {
        {"BAS DEC SING",
         [] {
             ppParamTxSdhAuPtrMovement[0]->Write(PTR_MOVE_DEC, 0);
             ppParamTxSdhAuPtrType[0]->Write(PTR_TYPE_SING, 0);
         },
         {kDec, kJump | 2},
         "DEC",
         "ok 2 0 800"},
        {"NEW 522",
         [] {
             ppParamTxSdhAuPtrMovement[0]->Write(PTR_MOVE_NEW, 0);
             ppParamTxSdhAuPtrValue[0]->Write(522, 0);
         },
         {kNdf | 522, 522, kJump | 3},
         "NDF 522",
         "ok 3 0 800"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.Write([&] {
            c.write();
            ppParamTxSdhAuPtrGen[0]->Write(true, 0);
        })) << engine.Generic().Refusal();
        EXPECT_EQ(engine.Program(), c.words);
        EXPECT_TRUE(ppAuPointerExec[0]->IsWatching());
        engine.Ticks(1);
        // State and actions must be read before the wait below, since the stop puts the sequencer
        // back into reset and the parked address is gone.
        EXPECT_EQ(engine.SequencerState(), c.parked);
        EXPECT_EQ(engine.Actions(), (std::vector<SAction>{{2, c.action}}));
        ASSERT_TRUE(WaitForStop(engine, 3000)) << "the watcher switched the generation off";
        EXPECT_FALSE(ppAuPointerExec[0]->IsWatching());
        EXPECT_EQ(ppPtrStatusEventQueue[0]->getStatus() & 1u, 0u);
        EXPECT_EQ(engine.SequencerState(), "ok 0 1 0") << "and it stays in reset";
        // One more tick in reset must bring no action, so the single one is not sent twice.
        engine.Ticks(1);
        EXPECT_EQ(engine.Actions(), std::vector<SAction>{});
    }
}

TEST_F(HPathTxPointer, ASettingChangedDuringASingleActionFiresNoStaleStop)
{
    // The movement is left at its default, INC, which is what the last check of this test expects
    // to see.
    ASSERT_TRUE(engine.Write([] {
        ppParamTxSdhAuPtrType[0]->Write(PTR_TYPE_SING, 0);
        ppParamTxSdhAuPtrGen[0]->Write(true, 0);
    }));
    // The clock stands: the program counter never reaches the end; the watcher keeps polling.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_TRUE(ppAuPointerExec[0]->IsWatching());
    // Changing the type puts an endless program in place of the single one. The watch on the old
    // one must end with this write, or its stop would switch off the new program.
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhAuPtrType[0]->Write(PTR_TYPE_CONT, 0); }));
    EXPECT_FALSE(ppAuPointerExec[0]->IsWatching());
    engine.Ticks(1);
    EXPECT_FALSE(WaitForStop(engine, 500)) << "no stop fired";
    EXPECT_TRUE(ppParamTxSdhAuPtrGen[0]->Read(0));
    const std::vector<SAction> actions = engine.Actions();
    // The default interval of 100 puts the increments 101 steps apart. From step 2 on, 8 of them
    // fit into the 800 steps of one tick, the last at 709.
    EXPECT_GE(actions.size(), 8u) << "the continuous increments run";
    EXPECT_EQ(actions.front(), (SAction{2, "INC"}));
}

TEST_F(HPathTxPointer, TeardownWhileTheWatcherPollsJoinsIt)
{
    // No tick follows, so the action never ends and the watcher is still busy when the engine is
    // destroyed.
    ASSERT_TRUE(engine.Write([] {
        ppParamTxSdhAuPtrMovement[0]->Write(PTR_MOVE_NEW, 0);
        ppParamTxSdhAuPtrGen[0]->Write(true, 0);
    }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(ppAuPointerExec[0]->IsWatching());
    // The fixture's engine goes with the test: its destructor joins the watcher.
}

// The same arrangement as for the AU generator, but on a VC-12, so the tributary selected at the
// start is the TU-12.
class LPathTxPointer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine.Transmit({STM1, AU4, VC12})) << engine.Generic().Refusal(); }
    CLPathTxEngine engine;
};

TEST_F(LPathTxPointer, OnlyTheSelectedTributarysSequencerIsProgrammed)
{
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhTuPtrGen[0]->Write(true, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Program("tu12").front(), kInc);
    // Only the first two numbers are compared; the rest of the text may change while the sequencer
    // runs.
    EXPECT_EQ(engine.SequencerState("tu12").substr(0, 6), "ok 0 0") << "released";
    EXPECT_EQ(engine.SequencerState("tu3"), "ok 0 1 0");
    EXPECT_EQ(engine.SequencerState("tu11"), "ok 0 1 0");
    EXPECT_EQ(engine.SequencerState("au"), "ok 0 1 0");
    // Another tributary moves the generation with it.
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC3})) << engine.Generic().Refusal();
    // The sequencer left behind must go back into reset; otherwise two tributaries would be
    // generated at once.
    EXPECT_EQ(engine.SequencerState("tu12"), "ok 0 1 0");
    EXPECT_EQ(engine.SequencerState("tu3").substr(0, 6), "ok 0 0");
    EXPECT_EQ(engine.Program("tu3").front(), kInc);
    // A single decrement runs to its self-jump, and the stop event ends the generation.
    ASSERT_TRUE(engine.Write([] {
        // The generation stays on here, so this write alone replaces the running program of the
        // TU-3.
        ppParamTxSdhTuPtrMovement[0]->Write(PTR_MOVE_DEC, 0);
        ppParamTxSdhTuPtrType[0]->Write(PTR_TYPE_SING, 0);
    })) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Program("tu3"), (std::vector<uint32_t>{kDec, kJump | 2}));
    engine.Ticks(1);
    EXPECT_EQ(engine.Actions("tu3"), (std::vector<SAction>{{2, "DEC"}}));
    ASSERT_TRUE(WaitForStop(engine, 3000, ppParamTxSdhTuPtrGen)) << "the watcher switched the generation off";
    // The tributary's own switch has to follow the common one that WaitForStop looked at.
    EXPECT_FALSE(ppParamTxSdhTu3PtrGen[0]->Read(0));
    EXPECT_EQ(ppPtrStatusEventQueue[0]->getStatus() & 2u, 0u);
    EXPECT_EQ(engine.SequencerState("tu3"), "ok 0 1 0") << "held in reset";
}

// One pointer generator with the settings and the receiver's counts of its
// single actions.
struct SPointerLevel {
    const char* name;
    std::function<std::unique_ptr<CHPathTxEngine>()> make;
    // Sent, and received over the loop with this container.
    SPathTx path;
    // The same container as in path: the receiver has to look for what is sent.
    int32_t rxVcType;
    CBoolParameter** generation;
    CEnumParameter** type;
    CEnumParameter** movement;
    // Used by the new pointer case alone, as increments and decrements carry no value.
    std::function<void(uint32_t)> newValue;
    // The receiver's counts of increments, decrements and new data flags.
    CUint32Result** increments;
    CUint32Result** decrements;
    CUint32Result** newData;
};

std::vector<SPointerLevel> PointerLevels()
{
    return {
        {"AU",
         [] { return std::make_unique<CHPathTxEngine>(); },
         {STM1, AU4, VC4},
         VC4,
         ppParamTxSdhAuPtrGen,
         ppParamTxSdhAuPtrType,
         ppParamTxSdhAuPtrMovement,
         [](uint32_t value) { ppParamTxSdhAuPtrValue[0]->Write(value, 0); },
         ppResultSdhAuPjeErrCnt,
         ppResultSdhAuNjeErrCnt,
         ppResultSdhAuNdfErrCnt},
        {"TU",
         [] { return std::make_unique<CLPathTxEngine>(); },
         {STM1, AU4, VC12},
         VC12,
         ppParamTxSdhTuPtrGen,
         ppParamTxSdhTuPtrType,
         ppParamTxSdhTuPtrMovement,
         [](uint32_t value) { ppParamTxSdhTuPtrValue[0]->Write(value, 0); },
         ppResultSdhTuPjeErrCnt,
         ppResultSdhTuNjeErrCnt,
         ppResultSdhTuNdfErrCnt},
    };
}

// The level's name in the test's name.
void PrintTo(const SPointerLevel& level, std::ostream* out)
{
    *out << level.name;
}

// Makes its engine in the test body from the level, like the tests of both transmitters do, since
// the engine's type depends on the level.
class PathTxPointer : public ::testing::TestWithParam<SPointerLevel> {};

// Over the loop cable each single action reaches the receiver as one
// justification or new data flag.
TEST_P(PathTxPointer, OverTheLoopTheReceiverCountsEachSingleAction)
{
    const SPointerLevel& level = GetParam();
    const std::unique_ptr<CHPathTxEngine> engine = level.make();
    ASSERT_TRUE(engine->Transmit(level.path)) << engine->Generic().Refusal();
    ASSERT_EQ(engine->Control("loop on"), "ok on");
    // Sets the receiver to the structure the transmitter sends, STM-1 with AU-4, and switches the
    // laser on, all in one write.
    ASSERT_TRUE(engine->Write([&] {
        ppParamTxSdhLaser[0]->Write(true, 0);
        ppParamRxLine[0]->Write(SDH, 0);
        ppParamRxPortType[0]->Write(OPT, 0);
        ppParamRxSdhRate[0]->Write(STM1, 0);
        ppParamRxSdhAuType[0]->Write(AU4, 0);
        ppParamRxSdhVcType[0]->Write(level.rxVcType, 0);
    })) << engine->Generic().Refusal();
    engine->Generic().Pass(2);
    const struct {
        const char* name;
        int32_t movement;
        CUint32Result** counted;
    } cases[] = {
        {"INC", PTR_MOVE_INC, level.increments},
        {"DEC", PTR_MOVE_DEC, level.decrements},
        {"NEW 100", PTR_MOVE_NEW, level.newData},
    };
    // The cases share one engine and one loop. Each begins with the generation off, because the
    // one before it ended only after the stop was seen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine->Write([&] {
            level.type[0]->Write(PTR_TYPE_SING, 0);
            level.movement[0]->Write(c.movement, 0);
            // 100 lies within the range of both levels, whose largest values are 782 for the AU
            // and 139 for the TU-12.
            if (c.movement == PTR_MOVE_NEW)
                level.newValue(100);
        })) << engine->Generic().Refusal();
        // The measurement has to run before the generation is switched on, or the single action
        // could pass uncounted.
        engine->StartMeasurement();
        ASSERT_TRUE(engine->Write([&] { level.generation[0]->Write(true, 0); }));
        ASSERT_TRUE(WaitForStop(*engine, 3000, level.generation));
        engine->Generic().Pass(12);
        EXPECT_EQ(c.counted[0]->Read(0), 1u);
        // The two other counts must stay at zero, so an action taken for another kind fails even
        // where its own count is right.
        for (CUint32Result** other : {level.increments, level.decrements, level.newData}) {
            if (other != c.counted) {
                EXPECT_EQ(other[0]->Read(0), 0u);
            }
        }
        engine->StopMeasurement();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PathTxPointer, ::testing::ValuesIn(PointerLevels()),
                         [](const ::testing::TestParamInfo<SPointerLevel>& info) {
                             // Gives the names ending in AU and TU, which must differ within the
                             // suite.
                             return std::string(info.param.name);
                         });

}  // namespace
