// The high- and low-order path transmitters over the stand-in, one case
// table for both: a fresh instance's configuration lines and limits, the
// burst keys with their trailing colon, the pointer generator's start and
// stop events, and two instances built and torn down; and the low-order
// pointer value's range by tributary.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTxExecutables.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathTxExecutables.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/path/tests/support/LPathTxTestSupport.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"

namespace {

using namespace blocktest::values;
using hpathtxtest::CHPathTxEngine;
using hpathtxtest::SPathTx;
using lpathtxtest::CLPathTxEngine;

// A byte array's values as its configuration line writes them.
std::string ByteNumbers(const std::string& text)
{
    // Each value is led by its own comma, so the result goes straight after the byte count in a
    // configuration line: the single byte 0x12 gives ",18". The cast through unsigned char keeps
    // bytes from 0x80 up from coming out negative where char is signed, and a zero byte counts
    // like any other because the loop runs over the string's length.
    std::string line;
    for (char c : text)
        line += "," + std::to_string(static_cast<int>(static_cast<unsigned char>(c)));
    return line;
}

// A per-instance array's slots, by name for the trace.
struct SSlots {
    const char* name;
    // Hands the pointer out as const void*, so arrays of executables, events and parameters fit in
    // one list. The tests compare it with null and never follow it.
    std::function<const void*(int)> slot;
};
template <typename T>
SSlots Slots(const char* name, T* const* array)
{
    // Only the array's address is captured; the element is read when the function is called. That
    // matters because the case table is built before any engine has filled the slots.
    return {name, [array](int i) -> const void* { return array[i]; }};
}
// The array's own spelling becomes the name, so a failing slot names its array in the trace.
#define SLOTS(Array) Slots(#Array, Array)

// The same of a parameter array.
struct SParameterSlots {
    const char* name;
    // Typed as CParameter, unlike the plain slots, because the test calls IsValid on what it gets.
    std::function<const CParameter*(int)> slot;
};
template <typename T>
SParameterSlots ParameterSlots(const char* name, T* const* array)
{
    return {name, [array](int i) -> const CParameter* { return array[i]; }};
}
#define PARAMETER_SLOTS(Array) ParameterSlots(#Array, Array)

// A value read back after a load.
struct SKept {
    const char* name;
    // Returns int64_t so that 8-bit and 32-bit parameters share one table; the braces in the
    // table's int64_t{...} reject a type that would not fit without loss.
    std::function<int64_t()> read;
    int64_t value;
};

// A write refused with its message (null: any message).
struct SRefused {
    const char* name;
    // Run inside the engine's Write, which must return false for it. A case may write an allowed
    // value first to set the scene, as "pointer 783" does with the movement.
    std::function<void()> write;
    const char* message;
};

// One path transmitter with what its cases expect.
struct SLevel {
    const char* name;
    // Both levels come back as a CHPathTxEngine, which CLPathTxEngine converts to, so one test
    // body serves both.
    std::function<std::unique_ptr<CHPathTxEngine>(int instances)> make;
    EBlock block;
    // A fresh instance: its lines before SDH framing, then on path.
    std::vector<std::string> freshLines;
    // The path whose lines are pathLines; the event test sends it too.
    SPathTx path;
    std::vector<std::string> pathLines;
    // Settings of path the structure does not carry.
    std::vector<SParameterSlots> notValid;
    // The burst and a long trace: written, then these lines among the saved
    // ones and these values after a reset and a load.
    std::function<void()> burst;
    std::vector<std::string> burstLines;
    // Read from the parameters themselves after the load, in addition to the comparison of the
    // saved text.
    std::vector<SKept> kept;
    // Refused on limitsPath, then accepted there (where given).
    SPathTx limitsPath;
    // Run one after another on the same engine. This works because each refusal must leave the
    // saved text as it was, so no case sees the leftovers of an earlier one.
    std::vector<SRefused> refused;
    // May be empty, as in the low-order level; the test asks before it runs it.
    std::function<void()> accepted;
    // The pointer page's events, the generation switches they set, and the
    // status bit: the event queue's bits under mask while generating.
    CBoolStatusEvent** start;
    CBoolStatusEvent** stop;
    // A list because the low-order level has two switches to follow: the common TU one and that of
    // the tributary being sent.
    std::vector<CBoolParameter**> generation;
    // Selects the bits that are compared, and may be wider than the bit expected: with mask 3 and
    // bit 2 the low-order case also demands that bit 0 stays clear.
    uint32_t mask;
    uint32_t bit;
    // The sequencer whose reset follows the generation, where checked.
    const char* sequencer;
    // Built for two instances; with one, slot 0 of the first and slot 1 of none.
    std::vector<SSlots> built;
    // The first entry must be an array that one instance does fill, since the test checks slot 0
    // of that entry alone.
    std::vector<SSlots> oneInstance;
};

// Runs when the tests are registered, before an engine exists. Everything that touches a parameter
// is therefore wrapped in a lambda, and the parameter arrays are passed as arrays, not as their
// elements.
std::vector<SLevel> Levels()
{
    return {
        {"HighOrder",
         [](int instances) { return std::make_unique<CHPathTxEngine>(instances); },
         EBlock::HPathTx,
         {"BoolParam TX:SDH:AU:GEN V U 0"},
         {STM1, AU4, VC4},
         {
             // C2 0x12: an unbulked VC-4.
             "Uint8ArrayParam TX:SDH:HP:POH V C 9" + ByteNumbers(std::string("\0\0\x12\0\0\0\0\0\0", 9)),
             "Uint8ArrayParam TX:SDH:HP:TRACE16 V U 15" + ByteNumbers("QUOR HP" + std::string(8, ' ')),
             "EnumParam TX:SDH:HP:TRACE:LEN V U 0",
             "EnumParam TX:SDH:AU:SSBITS V U 2",
             "BoolParam TX:SDH:AU:NDF V U 0",
             "EnumParam TX:SDH:AU:MOVE V U 0",
             "EnumParam TX:SDH:AU:INTTYPE V U 0",
             "Uint32Param TX:SDH:AU:INT V U 100",
             "BoolParam TX:SDH:AU:GEN V U 0",
             "EnumParam TX:SDH:AU:SEQ:TYPE V U 0",
         },
         {},
         [] {
             // The fresh lines above hold the sequence type but no BRST key; the burst's own keys
             // are expected among the saved lines once this type is chosen.
             ppParamTxSdhAuPtrSeqType[0]->Write(PTR_SEQ_BURST, 0);
             ppParamTxSdhAuPtrBrstN[0]->Write(7, 0);
             ppParamTxSdhAuPtrBrstT2[0]->Write(40, 0);
             // 90000 needs more than 16 bits, so a value cut short on the way through the saved
             // text would not read back the same.
             ppParamTxSdhAuPtrBrstT4[0]->Write(90000, 0);
             // With the longer trace the TRACE64 line is expected: 7 characters of text and 55
             // blanks make its 62 bytes, as 7 and 8 make the 15 of TRACE16.
             ppParamTxSdhHpTraceLen[0]->Write(HP_LEN_64BYTES, 0);
         },
         {"Uint32Param TX:SDH:AU:SEQ:BRST:N V C 7", "Uint32Param TX:SDH:AU:SEQ:BRST:T2: V C 40",
          "Uint32Param TX:SDH:AU:SEQ:BRST:T4: V C 90000",
          "Uint8ArrayParam TX:SDH:HP:TRACE64 V U 62" + ByteNumbers("QUOR HP" + std::string(55, ' '))},
         {{"T2", [] { return int64_t{ppParamTxSdhAuPtrBrstT2[0]->Read(0)}; }, 40},
          {"T4", [] { return int64_t{ppParamTxSdhAuPtrBrstT4[0]->Read(0)}; }, 90000}},
         {STM1, AU3, VC3},
         {
             {"pointer 783",
              [] {
                  // This write is within its limits, and the refusal comes from the value after
                  // it. The movement must still be undone with it, because the whole saved text is
                  // compared afterwards.
                  ppParamTxSdhAuPtrMovement[0]->Write(PTR_MOVE_NEW, 0);
                  ppParamTxSdhAuPtrValue[0]->Write(783, 0);
              },
              "Number TX:SDH:AU:VAL out of range 0<783<782"},
             {"interval 99", [] { ppParamTxSdhAuPtrInterval[0]->Write(99, 0); },
              "Number TX:SDH:AU:INT out of range 100<99<8000"},
             {"interval 8001", [] { ppParamTxSdhAuPtrInterval[0]->Write(8001, 0); },
              "Number TX:SDH:AU:INT out of range 100<8001<8000"},
             {"AU-3 channel 4", [] { ppParamTxTug3ChanHp[0]->Write(4, 0); },
              "Number TX:SDH:TUG3:CHAN:HP out of range 1<4<3"},
             {"sequence type 12", [] { ppParamTxSdhAuPtrSeqType[0]->Write(12, 0); }, nullptr},
         },
         [] {
             ppParamTxSdhAuPtrMovement[0]->Write(PTR_MOVE_NEW, 0);
             // The upper limit itself, one below the 783 refused above, so the two together pin
             // the edge.
             ppParamTxSdhAuPtrValue[0]->Write(782, 0);
         },
         ppStatusSdhAuPtrStart,
         ppStatusSdhAuPtrStop,
         {ppParamTxSdhAuPtrGen},
         1u,
         1u,
         "au",
         {SLOTS(ppParamTxSdhHpPoh), SLOTS(ppStatusSdhAuPtrStop), SLOTS(ppAuPointerExec), SLOTS(ppVc3TraceExec)},
         {SLOTS(ppAuPointerExec), SLOTS(ppParamTxSdhAuPtrGen), SLOTS(ppStatusSdhAuPtrStart)}},
        {"LowOrder",
         [](int instances) { return std::make_unique<CLPathTxEngine>(instances); },
         EBlock::LPathTx,
         {"BoolParam TX:SDH:TU:GEN V U 0"},
         {STM1, AU4, VC12},
         {
             // V5 0x04: label 010, asynchronous.
             "Uint8ArrayParam TX:SDH:LP:POH V U 4" + ByteNumbers(std::string("\x04\0\0\0", 4)),
             "Uint8ArrayParam TX:SDH:LP:TRACE16 V U 15" + ByteNumbers("QUOR LP" + std::string(8, ' ')),
             "Uint8Param TX:SDH:LP:LABEL V U 0",
             "EnumParam TX:SDH:LP:TRACE:LEN V U 0",
             "Uint8Param TX:SDH:TUG3:CHAN:LP V U 1",
             "Uint8Param TX:SDH:TUG2:CHAN V U 1",
             "Uint8Param TX:SDH:TU12:CHAN V U 1",
             "BoolParam TX:SDH:TU:NDF V U 0",
             "EnumParam TX:SDH:TU:MOVE V U 0",
             "EnumParam TX:SDH:TU:INTTYPE V U 0",
             "Uint32Param TX:SDH:TU:INT V U 100",
             "BoolParam TX:SDH:TU:GEN V U 0",
             "EnumParam TX:SDH:TU:SEQ:TYPE V U 0",
         },
         // No TU-3.
         {PARAMETER_SLOTS(ppParamTxSdhLpPohVc3), PARAMETER_SLOTS(ppParamTxSdhLpTrace64)},
         // The label is held and saved too.
         [] {
             // 255 is the largest value eight bits hold, and it must survive the save and the load
             // without a change.
             ppParamTxSdhLpLabel[0]->Write(255, 0);
             ppParamTxSdhTuPtrSeqType[0]->Write(PTR_SEQ_BURST, 0);
             ppParamTxSdhTuPtrBrstT2[0]->Write(40, 0);
             ppParamTxSdhTuPtrBrstT4[0]->Write(90000, 0);
             ppParamTxSdhLpTraceLen[0]->Write(LP_LEN_64BYTES, 0);
         },
         {"Uint8Param TX:SDH:LP:LABEL V C 255", "Uint32Param TX:SDH:TU:SEQ:BRST:T2: V C 40",
          "Uint32Param TX:SDH:TU:SEQ:BRST:T4: V C 90000",
          "Uint8ArrayParam TX:SDH:LP:TRACE64 V U 62" + ByteNumbers("QUOR LP" + std::string(55, ' '))},
         {{"label", [] { return int64_t{ppParamTxSdhLpLabel[0]->Read(0)}; }, 255},
          {"T4", [] { return int64_t{ppParamTxSdhTuPtrBrstT4[0]->Read(0)}; }, 90000}},
         {STM1, AU4, VC12},
         {
             {"TUG-3 0", [] { ppParamTxTug3ChanLp[0]->Write(0, 0); }, "Number TX:SDH:TUG3:CHAN:LP out of range 1<0<3"},
             {"TUG-3 4", [] { ppParamTxTug3ChanLp[0]->Write(4, 0); }, "Number TX:SDH:TUG3:CHAN:LP out of range 1<4<3"},
             {"TUG-2 0", [] { ppParamTxTug2Chan[0]->Write(0, 0); }, "Number TX:SDH:TUG2:CHAN out of range 1<0<7"},
             {"TUG-2 8", [] { ppParamTxTug2Chan[0]->Write(8, 0); }, "Number TX:SDH:TUG2:CHAN out of range 1<8<7"},
             {"TU-12 0", [] { ppParamTxTu12Chan[0]->Write(0, 0); }, "Number TX:SDH:TU12:CHAN out of range 1<0<3"},
             {"TU-12 4", [] { ppParamTxTu12Chan[0]->Write(4, 0); }, "Number TX:SDH:TU12:CHAN out of range 1<4<3"},
             {"TU-11 0", [] { ppParamTxTu11Chan[0]->Write(0, 0); }, "Number TX:SDH:TU11:CHAN out of range 1<0<4"},
             {"interval 99", [] { ppParamTxSdhTuPtrInterval[0]->Write(99, 0); },
              "Number TX:SDH:TU:INT out of range 100<99<8000"},
             {"interval 8001", [] { ppParamTxSdhTuPtrInterval[0]->Write(8001, 0); },
              "Number TX:SDH:TU:INT out of range 100<8001<8000"},
             {"87_3 T3 17",
              [] {
                  // The sequence type is set to the one this T3 belongs to before T3 is written.
                  // The limits are 4 to 16, so 17 is the first value too many.
                  ppParamTxSdhTuPtrSeqType[0]->Write(PTR_SEQ_87_3_ADD, 0);
                  ppParamTxSdhTuPtr87_3AddT3[0]->Write(17, 0);
              },
              "Number TX:SDH:TU:SEQ:87_3:T3 out of range 4<17<16"},
             {"sequence type 12", [] { ppParamTxSdhTuPtrSeqType[0]->Write(12, 0); }, nullptr},
             {"sequence type -1", [] { ppParamTxSdhTuPtrSeqType[0]->Write(-1, 0); }, nullptr},
         },
         nullptr,
         ppStatusSdhTuPtrStart,
         ppStatusSdhTuPtrStop,
         {ppParamTxSdhTuPtrGen, ppParamTxSdhTu12PtrGen},
         // Bit 1, the AU bit untouched.
         3u,
         2u,
         nullptr,
         {SLOTS(ppParamTxSdhLpPoh), SLOTS(ppStatusSdhTuPtrStop), SLOTS(ppVc12LpTraceExec), SLOTS(ppLpVc3PohExec),
          SLOTS(ppTu3SSBitExec)},
         {SLOTS(ppVc11LpPohExec), SLOTS(ppParamTxSdhTuPtrGen), SLOTS(ppStatusSdhTuPtrStart)}},
    };
}

// The level's name in the test's name.
void PrintTo(const SLevel& level, std::ostream* out)
{
    *out << level.name;
}

// Has no engine of its own: the tests need one or two instances, so each body makes its engine
// through the level's make and drops it at its end.
class PathTx : public ::testing::TestWithParam<SLevel> {};

// Follows one instance from its fresh state to a saved, reset and reloaded one. The steps build on
// each other: the path decides which lines apply, the burst adds its own, and the text saved with
// both is the reference for the load.
TEST_P(PathTx, FreshInstanceSavesItsLinesAndLoadsThemBack)
{
    const SLevel& level = GetParam();
    const std::unique_ptr<CHPathTxEngine> engine = level.make(1);
    ASSERT_TRUE(engine->IsReady());
    // Without SDH framing only the generation switch applies.
    EXPECT_EQ(engine->Generic().BlockParameterLines(level.block), level.freshLines);
    ASSERT_TRUE(engine->Transmit(level.path)) << engine->Generic().Refusal();
    // Compares the whole list, so an extra line, a missing one or a change of order fails as much
    // as a wrong value.
    EXPECT_EQ(engine->Generic().BlockParameterLines(level.block), level.pathLines);
    for (const SParameterSlots& s : level.notValid)
        EXPECT_FALSE(s.slot(0)->IsValid(0)) << s.name;
    // The burst: its keys end in a colon, saved and loaded so.
    ASSERT_TRUE(engine->Write(level.burst)) << engine->Generic().Refusal();
    // Fetched again because the burst has changed the block's lines. Each expected line is then
    // searched for by itself, which leaves the block's other lines open here.
    const std::vector<std::string> lines = engine->Generic().BlockParameterLines(level.block);
    for (const std::string& line : level.burstLines)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    const std::string text = engine->Generic().Saved();
    ppParameterManager[0]->Reset(0);
    // Without this difference the load below would prove nothing: a reset that changed nothing
    // would let a load that does nothing pass.
    ASSERT_NE(engine->Generic().Saved(), text);
    std::istringstream in(text);
    // The third argument is the same for both levels, and a load that fails ends the test before
    // the values are read.
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true)) << engine->Generic().Refusal();
    EXPECT_EQ(engine->Generic().Saved(), text);
    for (const SKept& k : level.kept)
        EXPECT_EQ(k.read(), k.value) << k.name;
}

TEST_P(PathTx, ValuesOutsideTheLimitsAreRefusedAndChangeNothing)
{
    const SLevel& level = GetParam();
    const std::unique_ptr<CHPathTxEngine> engine = level.make(1);
    ASSERT_TRUE(engine->Transmit(level.limitsPath)) << engine->Generic().Refusal();
    // Taken after the path is set, since that changes the configuration. It is the reference for
    // every refused case.
    const std::string before = engine->Generic().Saved();
    for (const SRefused& c : level.refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(engine->Write(c.write));
        const std::vector<std::string> messages = engine->Generic().Messages();
        // Must end the test when there is no message, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(messages.empty());
        // With no text given, a refusal with some message is enough, as for the sequence types
        // outside the enumeration.
        if (c.message != nullptr) {
            EXPECT_EQ(messages.front(), c.message);
        }
        // Compares everything saved and not just the refused parameter, which also catches a side
        // effect on a neighbour.
        EXPECT_EQ(engine->Generic().Saved(), before) << "nothing changed";
    }
    // An empty std::function converts to false; calling it would throw.
    if (level.accepted) {
        EXPECT_TRUE(engine->Write(level.accepted)) << engine->Generic().Refusal();
    }
}

// The pointer pages start and stop the generation through the events.
TEST_P(PathTx, StatusEventsSwitchTheGenerationAndTheirBit)
{
    const SLevel& level = GetParam();
    const std::unique_ptr<CHPathTxEngine> engine = level.make(1);
    ASSERT_TRUE(engine->Transmit(level.path)) << engine->Generic().Refusal();
    level.start[0]->FireEvent();
    // The switches and the status bit are read only after the queued events have been run here;
    // firing the event alone is not what the test relies on.
    engine->Generic().RunEvents();
    for (CBoolParameter** generation : level.generation)
        EXPECT_TRUE(generation[0]->Read(0));
    // For the low-order level 3 & status must give 2: the TU bit set and the AU bit clear.
    EXPECT_EQ(ppPtrStatusEventQueue[0]->getStatus() & level.mask, level.bit);
    if (level.sequencer != nullptr) {
        // The state is words parted by blanks. Only the third is compared, because the others
        // depend on how far a released sequencer has run.
        std::istringstream state(engine->SequencerState(level.sequencer));
        std::string ok, pc, reset;
        state >> ok >> pc >> reset;
        EXPECT_EQ(reset, "0") << "released";
    }
    level.stop[0]->FireEvent();
    engine->Generic().RunEvents();
    for (CBoolParameter** generation : level.generation)
        EXPECT_FALSE(generation[0]->Read(0));
    EXPECT_EQ(ppPtrStatusEventQueue[0]->getStatus() & level.mask, 0u);
    if (level.sequencer != nullptr) {
        // In reset nothing moves, so the whole text can be compared here, unlike above.
        EXPECT_EQ(engine->SequencerState(level.sequencer), "ok 0 1 0") << "held in reset";
    }
}

// The teardown has no check of its own: it happens when the engine goes out of scope at the end,
// and a crash there fails the run.
TEST_P(PathTx, TwoInstancesAreBuiltAndTornDown)
{
    const SLevel& level = GetParam();
    const std::unique_ptr<CHPathTxEngine> engine = level.make(2);
    ASSERT_TRUE(engine->IsReady());
    for (int i = 0; i < 2; ++i) {
        for (const SSlots& s : level.built)
            EXPECT_NE(s.slot(i), nullptr) << s.name << " " << i;
    }
}

TEST_P(PathTx, OneInstanceLeavesTheSecondSlotEmpty)
{
    const SLevel& level = GetParam();
    const std::unique_ptr<CHPathTxEngine> engine = level.make(1);
    // Shows that the array is filled at all; without it, empty second slots could simply mean that
    // nothing was built.
    EXPECT_NE(level.oneInstance.front().slot(0), nullptr) << level.oneInstance.front().name;
    for (const SSlots& s : level.oneInstance)
        EXPECT_EQ(s.slot(1), nullptr) << s.name;
}

// The level's name ends the test's name, so the names must be unique and made of letters, digits
// or underscores, as Google Test requires.
INSTANTIATE_TEST_SUITE_P(Levels, PathTx, ::testing::ValuesIn(Levels()),
                         [](const ::testing::TestParamInfo<SLevel>& info) { return std::string(info.param.name); });

// The pointer value reaches the largest pointer of the tributary sent, and
// not one more.
TEST(LPathTxParams, ThePointerValueStopsAtTheTributarysLargest)
{
    // One engine takes all three tributaries in turn, so each case starts from what the one before
    // it left.
    CLPathTxEngine engine;
    const struct {
        const char* name;
        SPathTx path;
        uint32_t largest;
    } cases[] = {
        {"TU-11 in an AU-3", {STM1, AU3, TU11_VC11}, 103},
        {"TU-12", {STM1, AU4, VC12}, 139},
        {"TU-3", {STM1, AU4, VC3}, 764},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.Transmit(c.path)) << engine.Generic().Refusal();
        // The limit is read from its parameter first. A wrong limit then shows up here, apart from
        // a fault in how the limit is applied to the value.
        EXPECT_EQ(ppParamTxTuNoPtrs[0]->Read(0), c.largest);
        const uint32_t largest = c.largest;
        // Movement and value go in one write, with the movement first. For TU-12 this stores 139,
        // the top of its range.
        EXPECT_TRUE(engine.Write([&] {
            ppParamTxSdhTuPtrMovement[0]->Write(PTR_MOVE_NEW, 0);
            ppParamTxSdhTuPtrValue[0]->Write(largest, 0);
        })) << engine.Generic().Refusal();
        const std::string before = engine.Generic().Saved();
        // The movement is still new from the write above, so the value alone is written. For TU-12
        // this is 140, refused with "0<140<139".
        EXPECT_FALSE(engine.Write([&] { ppParamTxSdhTuPtrValue[0]->Write(largest + 1, 0); }));
        const std::vector<std::string> messages = engine.Generic().Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front(),
                  "Number TX:SDH:TU:VAL out of range 0<" + std::to_string(largest + 1) + "<" + std::to_string(largest));
        EXPECT_EQ(engine.Generic().Saved(), before);
        // Back to a small value, so the next tributary keeps it.
        EXPECT_TRUE(engine.Write([] { ppParamTxSdhTuPtrValue[0]->Write(0, 0); }));
    }
}

}  // namespace

#undef SLOTS
#undef PARAMETER_SLOTS
