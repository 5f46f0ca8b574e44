// The high-order path transmitter over the stand-in: a fresh instance's
// configuration lines and limits, the burst keys with their trailing colon,
// the pointer generator's start and stop events, and two instances built
// and torn down.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTxExecutables.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/tests/support/HPathTxTestSupport.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"

namespace {

using namespace blocktest::values;
using hpathtxtest::CHPathTxEngine;

// A byte array's values as its configuration line writes them.
std::string Numbers(const std::string& text)
{
    // Each number carries its own leading comma, so the result is appended straight after the
    // element count: "QUOR HP" gives ",81,85,..." behind "V U 15". Going through unsigned char
    // keeps a byte above 127 from printing as a negative number.
    std::string line;
    for (char c : text)
        line += "," + std::to_string(static_cast<int>(static_cast<unsigned char>(c)));
    return line;
}

TEST(HPathTxParams, FreshInstanceSavesItsLinesAndLoadsThemBack)
{
    CHPathTxEngine engine;
    ASSERT_TRUE(engine.IsReady());
    // Without SDH framing only the generation switch applies.
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::HPathTx),
              (std::vector<std::string>{"BoolParam TX:SDH:AU:GEN V U 0"}));
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC4})) << engine.Generic().Refusal();
    // The whole list is compared, so order counts, and a parameter that does not apply yet, such
    // as the burst keys or TRACE64, must be absent. The overhead string is built with an explicit
    // length of 9, because its zero bytes would otherwise end it at once.
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::HPathTx),
              (std::vector<std::string>{
                  // C2 0x12: an unbulked VC-4.
                  "Uint8ArrayParam TX:SDH:HP:POH V C 9" + Numbers(std::string("\0\0\x12\0\0\0\0\0\0", 9)),
                  "Uint8ArrayParam TX:SDH:HP:TRACE16 V U 15" + Numbers("QUOR HP" + std::string(8, ' ')),
                  "EnumParam TX:SDH:HP:TRACE:LEN V U 0",
                  "EnumParam TX:SDH:AU:SSBITS V U 2",
                  "BoolParam TX:SDH:AU:NDF V U 0",
                  "EnumParam TX:SDH:AU:MOVE V U 0",
                  "EnumParam TX:SDH:AU:INTTYPE V U 0",
                  "Uint32Param TX:SDH:AU:INT V U 100",
                  "BoolParam TX:SDH:AU:GEN V U 0",
                  "EnumParam TX:SDH:AU:SEQ:TYPE V U 0",
              }));
    // The burst: its keys end in a colon, saved and loaded so.
    ASSERT_TRUE(engine.Write([] {
        // Three different numbers, so that a value saved or loaded under another burst key would
        // show.
        ppParamTxSdhAuPtrSeqType[0]->Write(PTR_SEQ_BURST, 0);
        ppParamTxSdhAuPtrBrstN[0]->Write(7, 0);
        ppParamTxSdhAuPtrBrstT2[0]->Write(40, 0);
        ppParamTxSdhAuPtrBrstT4[0]->Write(90000, 0);
        ppParamTxSdhHpTraceLen[0]->Write(HP_LEN_64BYTES, 0);
    })) << engine.Generic().Refusal();
    const std::vector<std::string> lines = engine.Generic().BlockParameterLines(EBlock::HPathTx);
    // Whole lines are searched for, so the colon after T2 and T4, and its absence after N, is part
    // of the check. Their position among the other lines is not.
    for (const char* line : {"Uint32Param TX:SDH:AU:SEQ:BRST:N V C 7", "Uint32Param TX:SDH:AU:SEQ:BRST:T2: V C 40",
                             "Uint32Param TX:SDH:AU:SEQ:BRST:T4: V C 90000"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    // The long trace holds 62 characters, the 7 of the text and 55 spaces. Its line is expected
    // once the length is set to 64 bytes.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Uint8ArrayParam TX:SDH:HP:TRACE64 V U 62" + Numbers("QUOR HP" + std::string(55, ' '))),
              lines.end());
    const std::string text = engine.Generic().Saved();
    // The reset has to change the saved text first. Otherwise the comparison after the load would
    // also pass if the load did nothing.
    ppParameterManager[0]->Reset(0);
    ASSERT_NE(engine.Generic().Saved(), text);
    std::istringstream in(text);
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true)) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Generic().Saved(), text);
    // Read from the parameters themselves, so the keys with a colon are shown to reach their
    // values and not just to reappear in the text.
    EXPECT_EQ(ppParamTxSdhAuPtrBrstT2[0]->Read(0), 40u);
    EXPECT_EQ(ppParamTxSdhAuPtrBrstT4[0]->Read(0), 90000u);
}

TEST(HPathTxParams, ValuesOutsideTheLimitsAreRefusedAndChangeNothing)
{
    CHPathTxEngine engine;
    ASSERT_TRUE(engine.Transmit({STM1, AU3, VC3})) << engine.Generic().Refusal();
    const struct {
        const char* name;
        std::function<void()> write;
        // Null where only the refusal itself is checked and not its wording.
        const char* message;
    } cases[] = {
        {"pointer 783",
         [] {
             // The movement is valid and is written together with the bad value. Since MOVE is
             // among the saved lines, the comparison below also proves that a refused write takes
             // back its valid part.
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
    };
    // Taken once before the loop, so a change left behind by one case would also fail the cases
    // after it.
    const std::string before = engine.Generic().Saved();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(engine.Write(c.write));
        const std::vector<std::string> messages = engine.Generic().Messages();
        ASSERT_FALSE(messages.empty());
        if (c.message != nullptr) {
            EXPECT_EQ(messages.front(), c.message);
        }
        EXPECT_EQ(engine.Generic().Saved(), before) << "nothing changed";
    }
    // The upper limit itself is accepted with the same movement, so the refusal of 783 came from
    // the value alone.
    EXPECT_TRUE(engine.Write([] {
        ppParamTxSdhAuPtrMovement[0]->Write(PTR_MOVE_NEW, 0);
        ppParamTxSdhAuPtrValue[0]->Write(782, 0);
    })) << engine.Generic().Refusal();
}

// The pointer pages start and stop the generation through the events.
TEST(HPathTxParams, StatusEventsSwitchTheGenerationAndTheirBit)
{
    CHPathTxEngine engine;
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC4})) << engine.Generic().Refusal();
    ppStatusSdhAuPtrStart[0]->FireEvent();
    engine.Generic().RunEvents();
    EXPECT_TRUE(ppParamTxSdhAuPtrGen[0]->Read(0));
    // Only bit 0 is compared, so other status bits may have any value.
    EXPECT_EQ(ppPtrStatusEventQueue[0]->getStatus() & 1u, 1u);
    // The state is a line of words separated by spaces. Only the third, the reset, is compared
    // here, as the second is the position of a sequencer that is now released.
    std::istringstream state(engine.SequencerState());
    std::string ok, pc, reset;
    state >> ok >> pc >> reset;
    EXPECT_EQ(reset, "0") << "released";
    ppStatusSdhAuPtrStop[0]->FireEvent();
    engine.Generic().RunEvents();
    EXPECT_FALSE(ppParamTxSdhAuPtrGen[0]->Read(0));
    EXPECT_EQ(ppPtrStatusEventQueue[0]->getStatus() & 1u, 0u);
    // After the stop the whole line is fixed: position 0 and reset 1.
    EXPECT_EQ(engine.SequencerState(), "ok 0 1 0") << "held in reset";
}

TEST(HPathTxBlock, TwoInstancesAreBuiltAndTornDown)
{
    // The argument is the number of instances. The teardown is the engine's destructor at the end
    // of the test, so a failure there would show after the last expectation.
    CHPathTxEngine engine(2);
    ASSERT_TRUE(engine.IsReady());
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(ppParamTxSdhHpPoh[i], nullptr);
        EXPECT_NE(ppStatusSdhAuPtrStop[i], nullptr);
        EXPECT_NE(ppAuPointerExec[i], nullptr);
        EXPECT_NE(ppVc3TraceExec[i], nullptr);
    }
}

TEST(HPathTxBlock, OneInstanceLeavesTheSecondSlotEmpty)
{
    CHPathTxEngine engine(1);
    EXPECT_NE(ppAuPointerExec[0], nullptr);
    // A slot without an instance holds null, so code that walks the slots has to test the pointer
    // before using it.
    EXPECT_EQ(ppAuPointerExec[1], nullptr);
    EXPECT_EQ(ppParamTxSdhAuPtrGen[1], nullptr);
    EXPECT_EQ(ppStatusSdhAuPtrStart[1], nullptr);
}

}  // namespace
