// The low-order path transmitter over the stand-in: a fresh instance's
// configuration lines and limits, the pointer value's range by tributary,
// the TU pointer generator's start and stop events, and two instances built
// and torn down.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenTxParams.h"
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
using lpathtxtest::CLPathTxEngine;

// A byte array's values as its configuration line writes them.
std::string Numbers(const std::string& text)
{
    // The detour through unsigned char keeps bytes from 0x80 up positive where char is signed. The
    // comma stands before each value, so the result can be appended straight to the byte count:
    // the bytes 04 00 00 00 give ",4,0,0,0", and an empty text gives an empty string.
    std::string line;
    for (char c : text)
        line += "," + std::to_string(static_cast<int>(static_cast<unsigned char>(c)));
    return line;
}

// Compares the complete list of lines, so a parameter that is added, reordered or given another
// default fails here. The second half changes some values, saves, resets and loads the text back.
TEST(LPathTxParams, FreshInstanceSavesItsLinesAndLoadsThemBack)
{
    CLPathTxEngine engine;
    ASSERT_TRUE(engine.IsReady());
    // Without SDH framing only the generation switch applies.
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::LPathTx),
              (std::vector<std::string>{"BoolParam TX:SDH:TU:GEN V U 0"}));
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC12})) << engine.Generic().Refusal();
    // The last field is the value, or for an array its length followed by the bytes. The overhead
    // literal needs its explicit length of 4, because a plain C string would end at the first zero
    // byte. The trace is 7 characters plus 8 spaces, which makes the 15.
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::LPathTx),
              (std::vector<std::string>{
                  // V5 0x04: label 010, asynchronous.
                  "Uint8ArrayParam TX:SDH:LP:POH V U 4" + Numbers(std::string("\x04\0\0\0", 4)),
                  "Uint8ArrayParam TX:SDH:LP:TRACE16 V U 15" + Numbers("QUOR LP" + std::string(8, ' ')),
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
              }));
    EXPECT_FALSE(ppParamTxSdhLpPohVc3[0]->IsValid(0)) << "no TU-3";
    // The 64-byte trace does not apply while the length is still at its default; it shows up in
    // the lines below once LP_LEN_64BYTES is written.
    EXPECT_FALSE(ppParamTxSdhLpTrace64[0]->IsValid(0));
    // The label is held and saved; the burst keys end in a colon.
    ASSERT_TRUE(engine.Write([] {
        ppParamTxSdhLpLabel[0]->Write(255, 0);
        // The sequence type goes first: the fresh lines above, with type 0, hold no burst times,
        // and these appear only with the burst type selected.
        ppParamTxSdhTuPtrSeqType[0]->Write(PTR_SEQ_BURST, 0);
        ppParamTxSdhTuPtrBrstT2[0]->Write(40, 0);
        ppParamTxSdhTuPtrBrstT4[0]->Write(90000, 0);
        ppParamTxSdhLpTraceLen[0]->Write(LP_LEN_64BYTES, 0);
    })) << engine.Generic().Refusal();
    // Written values are saved with C where the untouched ones have U. TRACE64 has become
    // applicable through the length alone, so it keeps its U; its 62 bytes are 7 characters and 55
    // spaces.
    const std::vector<std::string> lines = engine.Generic().BlockParameterLines(EBlock::LPathTx);
    for (const std::string& line :
         {std::string("Uint8Param TX:SDH:LP:LABEL V C 255"), std::string("Uint32Param TX:SDH:TU:SEQ:BRST:T2: V C 40"),
          std::string("Uint32Param TX:SDH:TU:SEQ:BRST:T4: V C 90000"),
          "Uint8ArrayParam TX:SDH:LP:TRACE64 V U 62" + Numbers("QUOR LP" + std::string(55, ' '))})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    const std::string text = engine.Generic().Saved();
    ppParameterManager[0]->Reset(0);
    // Proves that the reset really changed the configuration. Without it the comparison after Load
    // would also hold if neither Reset nor Load did anything.
    ASSERT_NE(engine.Generic().Saved(), text);
    std::istringstream in(text);
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true)) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Generic().Saved(), text);
    EXPECT_EQ(ppParamTxSdhLpLabel[0]->Read(0), 255);
    // 90000 does not fit in 16 bits, so a value cut short on its way through the text would be
    // noticed here.
    EXPECT_EQ(ppParamTxSdhTuPtrBrstT4[0]->Read(0), 90000u);
}

// Each case is one refused Write. It has to return false, leave a message and keep the saved
// configuration as it was.
TEST(LPathTxParams, ValuesOutsideTheLimitsAreRefusedAndChangeNothing)
{
    CLPathTxEngine engine;
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC12})) << engine.Generic().Refusal();
    // The messages put the refused value between the lower and the upper limit, as in "1<4<3" for
    // a TUG-3 of 4 with the range 1 to 3. The bad values lie directly beside a limit, so a range
    // that is off by one is caught. A null message means that the text is not compared.
    const struct {
        const char* name;
        std::function<void()> write;
        const char* message;
    } cases[] = {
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
             // Two writes in one transaction: the type is acceptable and T3 is not, as 17 exceeds
             // 16. The comparison with the saved text therefore also requires the accepted type to
             // be taken back.
             ppParamTxSdhTuPtrSeqType[0]->Write(PTR_SEQ_87_3_ADD, 0);
             ppParamTxSdhTuPtr87_3AddT3[0]->Write(17, 0);
         },
         "Number TX:SDH:TU:SEQ:87_3:T3 out of range 4<17<16"},
        {"sequence type 12", [] { ppParamTxSdhTuPtrSeqType[0]->Write(12, 0); }, nullptr},
        {"sequence type -1", [] { ppParamTxSdhTuPtrSeqType[0]->Write(-1, 0); }, nullptr},
    };
    // Taken once before the loop, so a value that slips through in one case also fails the cases
    // after it.
    const std::string before = engine.Generic().Saved();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(engine.Write(c.write));
        const std::vector<std::string> messages = engine.Generic().Messages();
        ASSERT_FALSE(messages.empty());
        // The two sequence types outside the list need only leave some message; for the others the
        // first message must match exactly.
        if (c.message != nullptr) {
            EXPECT_EQ(messages.front(), c.message);
        }
        EXPECT_EQ(engine.Generic().Saved(), before) << "nothing changed";
    }
}

// The pointer value reaches the largest pointer of the tributary sent, and
// not one more.
TEST(LPathTxParams, ThePointerValueStopsAtTheTributarysLargest)
{
    // One engine serves all three tributaries, so the pointer value written in one case is still
    // there when the next structure is sent.
    CLPathTxEngine engine;
    const struct {
        const char* name;
        hpathtxtest::SPathTx path;
        uint32_t largest;
    } cases[] = {
        {"TU-11 in an AU-3", {STM1, AU3, TU11_VC11}, 103},
        {"TU-12", {STM1, AU4, VC12}, 139},
        {"TU-3", {STM1, AU4, VC3}, 764},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.Transmit(c.path)) << engine.Generic().Refusal();
        // The parameter holds the largest pointer itself and not the number of positions: pointers
        // count from 0, so a TU-12 has 140 positions and reads 139.
        EXPECT_EQ(ppParamTxTuNoPtrs[0]->Read(0), c.largest);
        const uint32_t largest = c.largest;
        EXPECT_TRUE(engine.Write([&] {
            // The new-pointer movement is selected before the value. With the default movement 0
            // the fresh configuration has no TX:SDH:TU:VAL line at all.
            ppParamTxSdhTuPtrMovement[0]->Write(PTR_MOVE_NEW, 0);
            ppParamTxSdhTuPtrValue[0]->Write(largest, 0);
        })) << engine.Generic().Refusal();
        // Saved after the largest value was accepted, so the refusal must leave that value in
        // place. For a TU-12 the next write is 140 and the message reads "0<140<139".
        const std::string before = engine.Generic().Saved();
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

// The pointer pages start and stop the generation through the events.
TEST(LPathTxParams, StatusEventsSwitchTheGenerationAndTheirBit)
{
    CLPathTxEngine engine;
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC12})) << engine.Generic().Refusal();
    // The start event sets the general generation switch and the one of the tributary being sent,
    // here the TU-12. RunEvents comes between firing and reading, as the handlers have to run
    // first.
    ppStatusSdhTuPtrStart[0]->FireEvent();
    engine.Generic().RunEvents();
    EXPECT_TRUE(ppParamTxSdhTuPtrGen[0]->Read(0));
    EXPECT_TRUE(ppParamTxSdhTu12PtrGen[0]->Read(0));
    // The mask 3 keeps bits 0 and 1. Comparing with 2 checks both at once: bit 1 is set and bit 0
    // is still clear.
    EXPECT_EQ(ppPtrStatusEventQueue[0]->getStatus() & 3u, 2u) << "bit 1, the AU bit untouched";
    ppStatusSdhTuPtrStop[0]->FireEvent();
    engine.Generic().RunEvents();
    EXPECT_FALSE(ppParamTxSdhTuPtrGen[0]->Read(0));
    EXPECT_FALSE(ppParamTxSdhTu12PtrGen[0]->Read(0));
    EXPECT_EQ(ppPtrStatusEventQueue[0]->getStatus() & 3u, 0u);
}

// Samples one object of several kinds per instance: parameter, event and executables. The teardown
// has no expectation of its own; it happens when the engine leaves scope, and a crash there ends
// the run.
TEST(LPathTxBlock, TwoInstancesAreBuiltAndTornDown)
{
    CLPathTxEngine engine(2);
    ASSERT_TRUE(engine.IsReady());
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(ppParamTxSdhLpPoh[i], nullptr);
        EXPECT_NE(ppStatusSdhTuPtrStop[i], nullptr);
        EXPECT_NE(ppVc12LpTraceExec[i], nullptr);
        EXPECT_NE(ppLpVc3PohExec[i], nullptr);
        EXPECT_NE(ppTu3SSBitExec[i], nullptr);
    }
}

// The global arrays have a slot for the second instance even when it is not built, and that slot
// reads null. Run after the two-instance test in the same process, this also fails on pointers
// left behind in slot 1.
TEST(LPathTxBlock, OneInstanceLeavesTheSecondSlotEmpty)
{
    CLPathTxEngine engine(1);
    EXPECT_NE(ppVc11LpPohExec[0], nullptr);
    EXPECT_EQ(ppVc11LpPohExec[1], nullptr);
    EXPECT_EQ(ppParamTxSdhTuPtrGen[1], nullptr);
    EXPECT_EQ(ppStatusSdhTuPtrStart[1], nullptr);
}

}  // namespace
