// The low-order path transmitter's autos and rules over the stand-in: the
// structure flags of each VC type, the default V5 and VC-3 C2 labels, the
// TU pointer's range and value, the pointer movement with the basic-mode
// rule, the selected tributary's generator, and the sequence timings.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/path/tests/support/LPathTxTestSupport.h"
#include "engine/core/Parameter.h"

namespace {

using namespace blocktest::values;
using hpathtxtest::SPathTx;
using lpathtxtest::CLPathTxEngine;

using hpathtxtest::kVc3C2;

// A pointer value written with the NEW movement that makes it apply.
bool NewPointer(CLPathTxEngine& engine, uint32_t value)
{
    // Both parameters go out in one Write, so the movement and the value are judged together. The
    // result is false when the pair is refused, so callers have to check it.
    return engine.Write([value] {
        ppParamTxSdhTuPtrMovement[0]->Write(PTR_MOVE_NEW, 0);
        ppParamTxSdhTuPtrValue[0]->Write(value, 0);
    });
}

TEST(LPathTxAutos, EachVcTypeSetsItsTributaryFlags)
{
    // Without the generic transmitter's rules, which refuse a VC-11 in a TU-12 today.
    CLPathTxEngine engine(1, false);
    // The flags are filled by position, in the order declared above the rows. They describe
    // nesting and don't exclude each other: a VC-11 in a TU-12 sets the flags of both sizes and
    // keeps the TU-12's range, while a TU-11 in an AU-3 sets only its own. The last column is the
    // highest valid pointer, not a count: 139 means 0 to 139, which is 140 positions.
    const struct {
        const char* name;
        SPathTx path;
        bool tu3, tu3Lp, tu12, tu11, vc12, vc11, lp, lom;
        uint32_t largest;
    } cases[] = {
        {"TU-3", {STM1, AU4, VC3}, true, true, false, false, false, false, true, false, 764},
        {"TU-12", {STM1, AU4, VC12}, false, true, true, false, true, false, true, true, 139},
        {"VC-4: the largest pointer kept",
         {STM1, AU4, VC4},
         false,
         false,
         false,
         false,
         false,
         false,
         false,
         false,
         139},
        {"VC-11 in a TU-12", {STM1, AU4, TU12_VC11}, false, true, true, true, true, true, true, true, 139},
        {"TU-11 in an AU-3", {STM1, AU3, TU11_VC11}, false, false, false, true, false, true, true, true, 103},
        {"VC-3 in an AU-3: the high-order path",
         {STM1, AU3, VC3},
         false,
         false,
         false,
         false,
         false,
         false,
         false,
         false,
         764},
        {"VC-4-4c", {STM16, AU4, VC4_4C}, false, false, false, false, false, false, false, false, 764},
    };
    // The rows share one engine, so their order is part of the test. The VC-4 row expects 139 only
    // because the TU-12 row just before it left 139 there; moving either row changes what has to
    // be expected.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A refused structure ends the test here, since the reads below would then say nothing
        // about this row's path.
        ASSERT_TRUE(engine.Transmit(c.path)) << engine.Generic().Refusal();
        EXPECT_EQ(ppParamTxSdhTu3[0]->Read(0), c.tu3);
        EXPECT_EQ(ppParamTxSdhTu3Lp[0]->Read(0), c.tu3Lp);
        EXPECT_EQ(ppParamTxSdhTu12[0]->Read(0), c.tu12);
        EXPECT_EQ(ppParamTxSdhTu11[0]->Read(0), c.tu11);
        EXPECT_EQ(ppParamTxSdhVc12[0]->Read(0), c.vc12);
        EXPECT_EQ(ppParamTxSdhVc11[0]->Read(0), c.vc11);
        EXPECT_EQ(ppParamTxSdhLp[0]->Read(0), c.lp);
        EXPECT_EQ(ppParamTxSdhContainsLom[0]->Read(0), c.lom);
        EXPECT_EQ(ppParamTxTuNoPtrs[0]->Read(0), c.largest);
    }
}

TEST(LPathTxAutos, TheDefaultLabelsFollowBulkAndSonet)
{
    CLPathTxEngine engine;
    // This has to be read before any Transmit. The starting 0x02 differs from the first row's
    // 0x04, so that row can pass only if the label was really calculated.
    EXPECT_EQ(ppParamTxSdhLpPohVc3[0]->Read(HP_POH_C2, 0), 0x02) << "before the first calculation";
    // The last two path values are bulk and SONET. V5 follows bulk alone and carries its label
    // above the lowest bit: 0x04 is label 2 and 0x0C is label 6. C2 needs both settings: a bulk
    // VC-3 gives 0xFE, or 0x01 with SONET, and without bulk it is 0x04. A VC-12 leaves C2 at 0x04
    // even with bulk.
    const struct {
        const char* name;
        SPathTx path;
        uint8_t v5;
        uint8_t c2;
    } cases[] = {
        {"TU-3", {STM1, AU4, VC3, false, false}, 0x04, 0x04},
        {"TU-3 bulk", {STM1, AU4, VC3, true, false}, 0x0C, 0xFE},
        // In SONET terms the VC-3 is an STS-1; the label is the SONET one all the same.
        {"VC-3 bulk SONET", {STM1, AU4, VC3, true, true}, 0x0C, 0x01},
        {"VC-3 SONET", {STM1, AU4, VC3, false, true}, 0x04, 0x04},
        {"VC-12 bulk", {STM1, AU4, VC12, true, false}, 0x0C, 0x04},
        {"VC-12", {STM1, AU4, VC12, false, false}, 0x04, 0x04},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.Transmit(c.path)) << engine.Generic().Refusal();
        // Both labels are checked in every row, including the one that belongs to the other kind
        // of tributary.
        EXPECT_EQ(ppParamTxSdhLpPoh[0]->Read(LP_POH_V5, 0), c.v5);
        EXPECT_EQ(ppParamTxSdhLpPohVc3[0]->Read(HP_POH_C2, 0), c.c2);
    }
    // The other bytes keep what was set; the TU-3 sends its C2.
    ASSERT_TRUE(engine.Write([] {
        ppParamTxSdhLpPoh[0]->Write(LP_POH_K4, 0x5A, 0);
        ppParamTxSdhLpPohVc3[0]->Write(HP_POH_G1, 0x33, 0);
    }));
    // Going from the plain VC-12 of the last row to a bulk TU-3 makes both labels change again, so
    // K4 and G1 are tested across a real recalculation.
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC3, true, false})) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTxSdhLpPoh[0]->Read(LP_POH_K4, 0), 0x5A);
    EXPECT_EQ(ppParamTxSdhLpPohVc3[0]->Read(HP_POH_G1, 0), 0x33);
    EXPECT_EQ(engine.Written(kVc3C2), 0xFE);
}

TEST(LPathTxAutos, APointerBeyondTheNewTributarysRangeBecomesOne)
{
    CLPathTxEngine engine;
    // A pointer that no longer fits becomes 1; it is not cut to the new maximum. So 500 turns into
    // 1 under a limit of 139, while 100 still fits under 103 and stays.
    const struct {
        const char* name;
        SPathTx from;
        uint32_t value;
        std::function<bool(CLPathTxEngine&)> change;
        uint32_t largest;
        uint32_t after;
    } cases[] = {
        {"500 in a TU-3, then a TU-12",
         {STM1, AU4, VC3},
         500,
         [](CLPathTxEngine& e) {
             return e.Transmit({STM1, AU4, VC12});
         },
         139,
         1},
        {"100 in a TU-12, then a TU-11",
         {STM1, AU4, VC12},
         100,
         [](CLPathTxEngine& e) {
             return e.Transmit({STM1, AU3, TU11_VC11});
         },
         103,
         100},
        {"500 in a TU-3, then a TU-12 with 120 written alongside",
         {STM1, AU4, VC3},
         500,
         [](CLPathTxEngine& e) {
             // The type and the value must share one Write. Changing the type alone would turn the
             // old 500 into 1, as in the first row; here the 120 written alongside is within 139
             // and is kept.
             return e.Write([] {
                 ppParamTxSdhVcType[0]->Write(VC12, 0);
                 ppParamTxSdhTuPtrValue[0]->Write(120, 0);
             });
         },
         139,
         120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting structure comes before the pointer because the value is only valid in it:
        // 500 fits a TU-3 but not the TU-11 left by the second row.
        ASSERT_TRUE(engine.Transmit(c.from)) << engine.Generic().Refusal();
        ASSERT_TRUE(NewPointer(engine, c.value)) << engine.Generic().Refusal();
        ASSERT_TRUE(c.change(engine)) << engine.Generic().Refusal();
        EXPECT_EQ(ppParamTxTuNoPtrs[0]->Read(0), c.largest);
        EXPECT_EQ(ppParamTxSdhTuPtrValue[0]->Read(0), c.after);
    }
}

TEST(LPathTxRules, ANewPointerOnlyInBasicMode)
{
    CLPathTxEngine engine;
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC12})) << engine.Generic().Refusal();
    // A sequence chosen while NEW is set turns the movement into INC.
    ASSERT_TRUE(NewPointer(engine, 10)) << engine.Generic().Refusal();
    // Only the sequence type is written here, so the movement is free to be adjusted and the write
    // is accepted.
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhTuPtrSeqType[0]->Write(PTR_SEQ_BURST, 0); }))
        << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTxSdhTuPtrMovement[0]->Read(0), PTR_MOVE_INC);
    EXPECT_FALSE(ppParamTxSdhTuPtrNew[0]->Read(0));
    const struct {
        const char* name;
        int32_t from;  // the sequence type in force before
        std::function<void()> write;
    } refused[] = {
        {"NEW during a burst", PTR_SEQ_BURST, [] { ppParamTxSdhTuPtrMovement[0]->Write(PTR_MOVE_NEW, 0); }},
        // The movement auto does not override a movement written directly.
        {"NEW and a burst at once", PTR_SEQ_BAS,
         [] {
             ppParamTxSdhTuPtrSeqType[0]->Write(PTR_SEQ_BURST, 0);
             ppParamTxSdhTuPtrMovement[0]->Write(PTR_MOVE_NEW, 0);
         }},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const int32_t from = c.from;
        // Each row sets its own starting sequence, since a refused write leaves the previous row's
        // sequence in force.
        ASSERT_TRUE(engine.Write([from] { ppParamTxSdhTuPtrSeqType[0]->Write(from, 0); }))
            << engine.Generic().Refusal();
        // Taken after the starting sequence is set, so the comparison below covers the refused
        // write alone. In the second row it also shows that the burst was undone along with the
        // movement.
        const std::string before = engine.Generic().Saved();
        EXPECT_FALSE(engine.Write(c.write));
        const std::vector<std::string> messages = engine.Generic().Messages();
        // Calling front() on an empty vector is undefined, so the test stops here if no message
        // came.
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front(), "New generation only in basic mode");
        EXPECT_EQ(engine.Generic().Saved(), before);
    }
}

TEST(LPathTxRules, TimingsThatWouldWrapAreRefusedForTheSequenceInForce)
{
    CLPathTxEngine engine;
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC12})) << engine.Generic().Refusal();
    // REG:ADD needs T3 + 2 <= T2.
    const std::string before = engine.Generic().Saved();
    // One past the limit: 271 + 2 = 273, which is more than 272. The sequence type is part of the
    // same write, so the timings are judged against REG:ADD and not the sequence set before.
    EXPECT_FALSE(engine.Write([] {
        ppParamTxSdhTuPtrSeqType[0]->Write(PTR_SEQ_REG_ADD, 0);
        ppParamTxSdhTuPtrRegT2[0]->Write(272, 0);
        ppParamTxSdhTuPtrRegAddT3[0]->Write(271, 0);
    }));
    EXPECT_EQ(engine.Generic().Messages().front(), "Invalid pointer sequence timing");
    EXPECT_EQ(engine.Generic().Saved(), before);
    // Exactly on the limit: 270 + 2 = 272, so the same write passes with T3 one lower.
    EXPECT_TRUE(engine.Write([] {
        ppParamTxSdhTuPtrSeqType[0]->Write(PTR_SEQ_REG_ADD, 0);
        ppParamTxSdhTuPtrRegT2[0]->Write(272, 0);
        ppParamTxSdhTuPtrRegAddT3[0]->Write(270, 0);
    })) << engine.Generic().Refusal();
}

TEST(LPathTxAutos, OnlyTheSelectedTributarysGeneratorRuns)
{
    CLPathTxEngine engine;
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC12})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhTuPtrGen[0]->Write(true, 0); }));
    EXPECT_TRUE(ppParamTxSdhTu12PtrGen[0]->Read(0));
    EXPECT_FALSE(ppParamTxSdhTu3PtrGen[0]->Read(0));
    EXPECT_FALSE(ppParamTxSdhTu11PtrGen[0]->Read(0));
    // The common generator flag is not written again. It stays on across the change of structure,
    // and the running generator moves from the TU-12 to the TU-3.
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC3})) << engine.Generic().Refusal();
    EXPECT_FALSE(ppParamTxSdhTu12PtrGen[0]->Read(0));
    EXPECT_TRUE(ppParamTxSdhTu3PtrGen[0]->Read(0));
}

}  // namespace
