// The low-order path receiver's registers: the TU positions in the VC-4 and
// the VC-3 of each selection (and the transmitter's TU-12 numbering), the
// expected labels of the three comparators, and the invalidation of every
// result by a change of the selection or expected overhead.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathChanExec.h"
#include "engine/blocks/path/LPathRxDrivers.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/Tu11ChanExec.h"
#include "engine/blocks/path/Vc3ChanExec.h"
#include "engine/blocks/path/tests/support/LPathRxTestSupport.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

namespace {

using namespace blocktest::values;
using lpathrxtest::CLPathRxEngine;
using lpathrxtest::kVc11Label;
using lpathrxtest::kVc12Label;
using lpathrxtest::kVc3Label;
using lpathrxtest::kVc3Position;
using lpathrxtest::kVc4Position;

// The VC-4 position: bits 0 to 6 of its register; -1 for no write.
int Vc4Position(int byte)
{
    // A negative value has to bypass the mask: -1 & 0x7F would give 127, which looks like a
    // position instead of "no write". Masking also hides bit 7, so a test that cares about that
    // bit must read the register directly.
    return byte < 0 ? byte : byte & 0x7F;
}

// The VC-4 position is (TUG-3 - 1) + 3 x (TUG-2 - 1) + 21 x (TU-12 - 1); the VC-3 position has no
// TUG-3 term and is (TUG-2 - 1) + 7 x (TU-12 - 1). For 2/5/3 that makes 1 + 12 + 42 = 55 and 4 +
// 14 = 18.
TEST(LPathRxExecutables, Tu12PositionsInTheVc4AndTheVc3)
{
    CLPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    // 1/1/1 and 3/7/3 are the two ends of the numbering, 0 and 62 in the VC-4 and 0 and 20 in the
    // VC-3. 3/1/1 moves the TUG-3 alone, which must change the first position and not the second.
    const struct {
        uint8_t tug3, tug2, tu12;
        int vc4, vc3;
    } cases[] = {
        {2, 5, 3, 55, 18},
        {1, 1, 1, 0, 0},
        {3, 7, 3, 62, 20},
        {3, 1, 1, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tug3) + "/" + std::to_string(c.tug2) + "/" + std::to_string(c.tu12));
        // A fresh mark for each row keeps the previous row's writes out of the check. The three
        // numbers are written one after another, so only the last register write is sure to
        // reflect them all.
        const uint64_t mark = engine.Generic().Mark();
        ASSERT_TRUE(engine.Write([&c] {
            ppParamRxTug3ChanLp[0]->Write(c.tug3, 0);
            ppParamRxTug2Chan[0]->Write(c.tug2, 0);
            ppParamRxTu12Chan[0]->Write(c.tu12, 0);
        })) << engine.Generic().Refusal();
        EXPECT_EQ(Vc4Position(engine.LastWrite(mark, kVc4Position)), c.vc4);
        EXPECT_EQ(engine.LastWrite(mark, kVc3Position), c.vc3);
    }
    // Here the register's standing value is read without a mark; it was left by the last row,
    // 3/1/1, so reordering the table changes this expectation.
    EXPECT_EQ(Vc4Position(engine.Written(kVc4Position)), 2);
    EXPECT_EQ(engine.Written(kVc4Position) & 0x80, 0) << "the section's VC-4-4c bit stays clear";

    // A VC-11 in the TU-12: the same TU-12 positions.
    ASSERT_TRUE(engine.ReceiveTu12Vc11()) << engine.Generic().Refusal();
    // The mark is taken after the new selection, so the positions below must come from the three
    // number writes and not from the set-up.
    const uint64_t mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.Write([] {
        ppParamRxTug3ChanLp[0]->Write(2, 0);
        ppParamRxTug2Chan[0]->Write(5, 0);
        ppParamRxTu12Chan[0]->Write(3, 0);
    }));
    EXPECT_EQ(Vc4Position(engine.LastWrite(mark, kVc4Position)), 55);
    EXPECT_EQ(engine.LastWrite(mark, kVc3Position), 18);
}

// With a TU-11 the VC-3 position is (TUG-2 - 1) + 7 x (TU-11 - 1), the TU-11 number running to 4:
// 7/4 gives 6 + 21 = 27, the highest position.
TEST(LPathRxExecutables, Tu11AndTu3Positions)
{
    CLPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU3, TU11_VC11})) << engine.Generic().Refusal();
    uint64_t mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.Write([] {
        ppParamRxTug2Chan[0]->Write(7, 0);
        ppParamRxTu11Chan[0]->Write(4, 0);
    }));
    EXPECT_EQ(engine.LastWrite(mark, kVc3Position), 27);
    EXPECT_EQ(engine.LastWrite(mark, kVc4Position), -1) << "the VC-4 position is left alone";

    // A TU-3: the TUG-3 number minus one in the VC-4 position; the VC-3's stays.
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC3})) << engine.Generic().Refusal();
    mark = engine.Generic().Mark();
    // 3 - 1 = 2: neither the TUG-2 nor a TU number enters the position of a TU-3.
    ASSERT_TRUE(engine.Write([] { ppParamRxTug3ChanLp[0]->Write(3, 0); }));
    EXPECT_EQ(Vc4Position(engine.LastWrite(mark, kVc4Position)), 2);
    EXPECT_EQ(engine.LastWrite(mark, kVc3Position), -1);
    // Nothing of the TU-12 and TU-11 numbers reaches a register.
    mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.Write([] {
        ppParamRxTug2Chan[0]->Write(2, 0);
        ppParamRxTu12Chan[0]->Write(2, 0);
        ppParamRxTu11Chan[0]->Write(2, 0);
    }));
    EXPECT_EQ(engine.LastWrite(mark, kVc4Position), -1);
    EXPECT_EQ(engine.LastWrite(mark, kVc3Position), -1);
}

// An AU-4 is refused on STM-0, so the engine never selects a TU-3 there;
// the TU-3's executable, on the block's driver, writes 0 for one.
TEST(LPathRxExecutables, ATu3OnStm0WritesZero)
{
    // Locals are destroyed in reverse order: the executable goes before the parameters whose raw
    // pointers it was given, and the engine goes last. Keep this order of declarations.
    CLPathRxEngine engine;
    auto flag = [](bool value) {
        return std::make_unique<CBoolParameter>(ppParameterManager[0], nullptr, nullptr, value);
    };
    std::unique_ptr<CBoolParameter> stm0 = flag(true), tu3 = flag(true);
    std::unique_ptr<CUint8Parameter> tug3(new CUint8Parameter(ppParameterManager[0], nullptr, nullptr, 1, 3, 1));
    CVc3ChanExec exec(ppRxVc12ChanDriver[0], tug3.get(), stm0.get(), tu3.get());
    const uint64_t mark = engine.Generic().Mark();
    // TUG-3 number 3 would otherwise give position 2. With both flags true the write still takes
    // place but carries 0, which the check tells apart from -1, no write at all.
    ASSERT_TRUE(engine.Write([&tug3] { tug3->Write(3, 0); }));
    EXPECT_EQ(Vc4Position(engine.LastWrite(mark, kVc4Position)), 0);
}

// The transmitter counts the same TU-12 from 7; the VC-3's number is shared.
TEST(LPathRxExecutables, TransmitTu12NumberAndTheChannelClassesEnables)
{
    // The static functions are checked without an engine: 1 + 3 x 4 + 21 x 2 = 55 for the VC-4, 4
    // + 7 x 2 = 18 and 6 + 7 x 3 = 27 for the VC-3.
    EXPECT_EQ(CLPathChanExec::Number(2, 5, 3), 55);
    EXPECT_EQ(CTu11ChanExec::Number(5, 3), 18);
    EXPECT_EQ(CTu11ChanExec::Number(7, 4), 27);
    CLPathRxEngine engine;
    auto flag = [] { return std::make_unique<CBoolParameter>(ppParameterManager[0], nullptr, nullptr, false); };
    auto number = [] {
        return std::unique_ptr<CUint8Parameter>(new CUint8Parameter(ppParameterManager[0], nullptr, nullptr, 1, 7, 1));
    };
    std::unique_ptr<CBoolParameter> enable = flag();
    std::unique_ptr<CUint8Parameter> tug3 = number(), tug2 = number(), tu12 = number();
    CLPathTxChanExec tx(ppRxVc12ChanDriver[0], tug3.get(), tug2.get(), tu12.get(), enable.get());
    uint64_t mark = engine.Generic().Mark();
    // The numbers are set while the enable is still false. They must reach no register now, yet be
    // picked up once the enable changes.
    ASSERT_TRUE(engine.Write([&] {
        tug3->Write(2, 0);
        tug2->Write(5, 0);
        tu12->Write(3, 0);
    }));
    EXPECT_EQ(engine.LastWrite(mark, kVc4Position), -1) << "not enabled";
    mark = engine.Generic().Mark();
    // The enable's own change triggers the write, using the numbers set before: 55 + 7 = 62.
    ASSERT_TRUE(engine.Write([&] { enable->Write(true, 0); }));
    EXPECT_EQ(Vc4Position(engine.LastWrite(mark, kVc4Position)), 62);
    mark = engine.Generic().Mark();
    // Once enabled, a change of one number is enough to recompute the whole position; the TU-12
    // term drops from 42 to 0, leaving 20.
    ASSERT_TRUE(engine.Write([&] { tu12->Write(1, 0); }));
    EXPECT_EQ(Vc4Position(engine.LastWrite(mark, kVc4Position)), 1 + 12 + 7);
}

// One LP label feeds the VC-12, VC-11 and VC-3 comparators, except that the VC-3 comparator takes
// the HP label when the VC-3 is itself the high-order path. The selections run in sequence on one
// engine, each giving its own starting label.
TEST(LPathRxExecutables, ExpectedLabelsOfTheThreeComparators)
{
    CLPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    // Selecting the VC-12 has already loaded label 2 into both comparators, before any label is
    // written by the test.
    EXPECT_EQ(engine.Written(kVc12Label), 2);
    EXPECT_EQ(engine.Written(kVc11Label), 2);
    ASSERT_TRUE(engine.Write([] { ppParamRxSdhLpLabel[0]->Write(5, 0); }));
    EXPECT_EQ(engine.Written(kVc12Label), 5);
    EXPECT_EQ(engine.Written(kVc11Label), 5);
    EXPECT_EQ(engine.Written(kVc3Label), 5);

    // A VC-3 in a TU-3: its C2 is the LP label.
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC3})) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Written(kVc3Label), 4);
    ASSERT_TRUE(engine.Write([] { ppParamRxSdhLpLabel[0]->Write(0x13, 0); }));
    EXPECT_EQ(engine.Written(kVc3Label), 0x13);

    // A VC-3 in an AU-3 is the high-order path: the HP label, whatever the LP label.
    ASSERT_TRUE(engine.Receive({STM1, AU3, VC3})) << engine.Generic().Refusal();
    // This pins the HP label at 4, so that the 4 expected below can only be told from the LP label
    // 0x66 by its source.
    ASSERT_EQ(ppParamRxSdhHpLabel[0]->Read(0), 4);
    const uint64_t mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.Write([] { ppParamRxSdhLpLabel[0]->Write(0x66, 0); }));
    // Writing the LP label still causes a write to the comparator, but with the HP label: the
    // result is 4, neither 0x66 nor -1.
    EXPECT_EQ(engine.LastWrite(mark, kVc3Label), 4);
    ASSERT_TRUE(engine.Write([] { ppParamRxSdhHpLabel[0]->Write(0x15, 0); }));
    EXPECT_EQ(engine.Written(kVc3Label), 0x15);
}

// All rows share one engine and the selection of a VC-12 in an AU-4. The TU-11 number is included
// although that selection does not use it: its change must invalidate the results as well.
TEST(LPathRxExecutables, ChangingASelectionOrExpectedOverheadInvalidatesEveryResult)
{
    CLPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    const struct {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"LP-TIM", [] { ppParamRxSdhLpTim[0]->Write(true, 0); }},
        {"LP-PLM", [] { ppParamRxSdhLpPlm[0]->Write(false, 0); }},
        {"trace 64", [] { ppParamRxSdhLpTrace64[0]->Write(1, 'A', 0); }},
        {"trace 16", [] { ppParamRxSdhLpTrace16[0]->Write(1, 'A', 0); }},
        {"trace length", [] { ppParamRxSdhLpTraceLen[0]->Write(1, 0); }},
        {"label", [] { ppParamRxSdhLpLabel[0]->Write(6, 0); }},
        {"TUG-3", [] { ppParamRxTug3ChanLp[0]->Write(2, 0); }},
        {"TUG-2", [] { ppParamRxTug2Chan[0]->Write(2, 0); }},
        {"TU-12", [] { ppParamRxTu12Chan[0]->Write(2, 0); }},
        {"TU-11", [] { ppParamRxTu11Chan[0]->Write(2, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A pass makes the results valid again after the previous row. Without it, and without the
        // two assertions that follow, the later rows would pass on results that were already
        // invalid.
        engine.Pass();
        ASSERT_TRUE(ppResultSdhTuAisCur[0]->IsValid(0));
        ASSERT_TRUE(ppResultSdhAuAisCur[0]->IsValid(0));
        ASSERT_TRUE(engine.Write(c.write)) << engine.Generic().Refusal();
        EXPECT_FALSE(ppResultSdhTuAisCur[0]->IsValid(0));
        EXPECT_FALSE(ppResultSdhAuAisCur[0]->IsValid(0)) << "the other blocks' results too";
    }
}

}  // namespace
