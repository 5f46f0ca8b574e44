// The high-order path transmitter's autos and rules over the stand-in: the
// C2 label of each structure, the pointer movement and the basic-mode rule,
// the SS bits, AU-4 at STM-0, the channels that track the receiver's in
// thru mode and follow them out of normal mode, and the pointer sequence
// timings that fit.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/tests/support/HPathTxTestSupport.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"

namespace {

using namespace blocktest::values;
using hpathtxtest::CHPathTxEngine;
using hpathtxtest::SPathTx;

constexpr uint16_t kVc4C2 = 0x702;
using hpathtxtest::kVc3C2;

TEST(HPathTxAutos, TheC2LabelFollowsTheStructure)
{
    CHPathTxEngine engine;
    const struct {
        const char* name;
        SPathTx path;
        uint8_t c2;
    } cases[] = {
        {"VC-4 bulk SDH", {STM1, AU4, VC4, true, false}, 0xFE},
        {"VC-4 bulk SONET", {STM1, AU4, VC4, true, true}, 0x01},
        {"VC-4 not bulk", {STM1, AU4, VC4, false, false}, 0x12},
        {"VC-4 not bulk SONET", {STM1, AU4, VC4, false, true}, 0x12},
        {"VC-3 in an AU-4, bulk", {STM1, AU4, VC3, true, false}, 0x02},
        // In SONET naming a VC-3 is an STS-1, an AU-3.
        {"STS-1 SONET", {STM1, AU4, VC3, false, true}, 0x04},
        {"AU-3 bulk SDH", {STM1, AU3, VC3, true, false}, 0xFE},
        {"AU-3 not bulk", {STM1, AU3, VC3, false, false}, 0x04},
        {"VC-4-4c SDH", {STM16, AU4, VC4_4C, true, false}, 0xFE},
        {"VC-4-4c SONET", {STM16, AU4, VC4_4C, true, true}, 0x01},
        {"VC-4-16c SDH", {STM16, AU4, VC4_16C, true, false}, 0xFE},
        {"VC-12", {STM1, AU4, VC12, false, false}, 0x02},
        {"TU-11 in an AU-3", {STM1, AU3, TU11_VC11, false, false}, 0x02},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.Transmit(c.path)) << engine.Generic().Refusal();
        EXPECT_EQ(ppParamTxSdhHpPoh[0]->Read(HP_POH_C2, 0), c.c2);
        EXPECT_EQ(engine.Written(kVc4C2), c.c2);
    }
    // The AU-3 sends the same label from its own register.
    ASSERT_TRUE(engine.Transmit({STM1, AU3, VC3})) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Written(kVc3C2), 0x04);
    // A C2 written with the structure stands, and the other bytes keep theirs.
    ASSERT_TRUE(engine.Write([] {
        ppParamTxSdhHpPoh[0]->Write(HP_POH_G1, 0x33, 0);
        ppParamTxSdhAuType[0]->Write(AU4, 0);
        ppParamTxSdhVcType[0]->Write(VC4, 0);
        ppParamTxSdhHpPoh[0]->Write(HP_POH_C2, 0x55, 0);
    })) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTxSdhHpPoh[0]->Read(HP_POH_C2, 0), 0x55);
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhBulk[0]->Write(true, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTxSdhHpPoh[0]->Read(HP_POH_C2, 0), 0xFE) << "until the structure changes";
    EXPECT_EQ(ppParamTxSdhHpPoh[0]->Read(HP_POH_G1, 0), 0x33);
}

TEST(HPathTxAutos, ASequenceTurnsANewPointerIntoAnIncrement)
{
    CHPathTxEngine engine;
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC4})) << engine.Generic().Refusal();
    // NEW, then a sequence in a second transaction: the auto makes it INC.
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhAuPtrMovement[0]->Write(PTR_MOVE_NEW, 0); }));
    EXPECT_TRUE(ppParamTxSdhAuPtrNew[0]->Read(0));
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhAuPtrSeqType[0]->Write(PTR_SEQ_87_3, 0); }))
        << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTxSdhAuPtrMovement[0]->Read(0), PTR_MOVE_INC);
    EXPECT_FALSE(ppParamTxSdhAuPtrNew[0]->Read(0));
    // NEW while the sequence stays: the auto does not run, the rule refuses.
    EXPECT_FALSE(engine.Write([] { ppParamTxSdhAuPtrMovement[0]->Write(PTR_MOVE_NEW, 0); }));
    EXPECT_EQ(engine.Generic().Messages(), std::vector<std::string>{"New generation only in basic mode"});
    // A sequence and NEW in one transaction: the written movement stands and is refused.
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhAuPtrSeqType[0]->Write(PTR_SEQ_BAS, 0); }));
    EXPECT_FALSE(engine.Write([] {
        ppParamTxSdhAuPtrSeqType[0]->Write(PTR_SEQ_PER_CNL, 0);
        ppParamTxSdhAuPtrMovement[0]->Write(PTR_MOVE_NEW, 0);
    }));
    EXPECT_EQ(engine.Generic().Messages(), std::vector<std::string>{"New generation only in basic mode"});
    EXPECT_EQ(ppParamTxSdhAuPtrSeqType[0]->Read(0), PTR_SEQ_BAS);
    // DEC stays what it is under a sequence.
    ASSERT_TRUE(engine.Write([] {
        ppParamTxSdhAuPtrMovement[0]->Write(PTR_MOVE_DEC, 0);
        ppParamTxSdhAuPtrSeqType[0]->Write(PTR_SEQ_BURST, 0);
    }));
    EXPECT_EQ(ppParamTxSdhAuPtrMovement[0]->Read(0), PTR_MOVE_DEC);
}

TEST(HPathTxAutos, SsBitsAreTenInSdhAndZeroInSonet)
{
    CHPathTxEngine engine;
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC4, false, true})) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTxSdhAuSSBits[0]->Read(0), 0);
    EXPECT_EQ((engine.Written(hpathtxtest::kAuControl) >> 2) & 3, 0);
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC4, false, false})) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTxSdhAuSSBits[0]->Read(0), 2);
    EXPECT_EQ((engine.Written(hpathtxtest::kAuControl) >> 2) & 3, 2);
}

TEST(HPathTxRules, TheAu3ChannelIsValidOnlyWithAnSdhAu3AboveStm0)
{
    CHPathTxEngine engine;
    const struct {
        const char* name;
        SPathTx path;
        bool valid;
    } cases[] = {
        {"AU-3 in an STM-1", {STM1, AU3, VC3}, true},
        {"AU-4", {STM1, AU4, VC3}, false},
        {"SONET", {STM1, AU3, VC3, false, true}, false},
        {"STM-0", {STM0, AU3, VC3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.Transmit(c.path)) << engine.Generic().Refusal();
        EXPECT_EQ(ppParamTxTug3ChanValid[0]->Read(0), c.valid);
    }
    // The STM-0 carries an AU-3 only.
    EXPECT_FALSE(engine.Write([] { ppParamTxSdhAuType[0]->Write(AU4, 0); }));
    EXPECT_EQ(engine.Generic().Messages(), std::vector<std::string>{"AU4 invalid in STM0"});
}

// The receiver on an optical SDH line, the transmitter out of normal mode.
void Receive(CHPathTxEngine& engine, int32_t rate, int32_t au, int32_t vc, int32_t thru)
{
    ASSERT_TRUE(engine.Write([&] {
        ppParamRxLine[0]->Write(SDH, 0);
        ppParamRxPortType[0]->Write(OPT, 0);
        ppParamRxSdhRate[0]->Write(rate, 0);
        ppParamRxSdhAuType[0]->Write(au, 0);
        ppParamRxSdhVcType[0]->Write(vc, 0);
        ppParamRxSdhBulk[0]->Write(vc >= VC4_4C, 0);
        ppParamTxThroughMode[0]->Write(thru, 0);
    })) << engine.Generic().Refusal();
}

TEST(HPathTxRules, InThruModeTheChannelsMustTrackTheReceiver)
{
    const struct {
        const char* name;
        int32_t rate, au, vc;
        std::function<void()> receive;
        std::function<void()> transmit;
    } cases[] = {
        {"STM-16", STM16, AU4, VC4, [] { ppParamRxStm16Chan[0]->Write(3, 0); },
         [] { ppParamTxStm16Chan[0]->Write(2, 0); }},
        {"STM-4", STM4, AU4, VC4, [] { ppParamRxStm4Chan[0]->Write(3, 0); }, [] { ppParamTxStm4Chan[0]->Write(2, 0); }},
        // No auto follows this one: both are written together.
        {"VC-4-4c", STM16, AU4, VC4_4C,
         [] {
             ppParamRxVc4cChan[0]->Write(3, 0);
             ppParamTxVc4cChan[0]->Write(3, 0);
         },
         [] { ppParamTxVc4cChan[0]->Write(2, 0); }},
        {"AU-3", STM1, AU3, VC3, [] { ppParamRxTug3ChanHp[0]->Write(3, 0); },
         [] { ppParamTxTug3ChanHp[0]->Write(2, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CHPathTxEngine engine;
        Receive(engine, c.rate, c.au, c.vc, THRU_PAYL);
        ASSERT_TRUE(engine.Write(c.receive)) << engine.Generic().Refusal();
        EXPECT_FALSE(engine.Write(c.transmit));
        EXPECT_EQ(engine.Generic().Messages(), std::vector<std::string>{"TX SDH Rate must track RX"});
    }
}

TEST(HPathTxAutos, OutOfNormalModeTheChannelsFollowTheReceiver)
{
    CHPathTxEngine engine;
    Receive(engine, STM16, AU4, VC4, THRU_PAYL);
    // The STM-16 register takes the channel's group of four, counted from 3.
    const uint8_t groups[] = {3, 0, 1, 2};
    for (uint8_t chan = 1; chan <= 16; ++chan) {
        SCOPED_TRACE(chan);
        ASSERT_TRUE(engine.Write([&] { ppParamRxStm16Chan[0]->Write(chan, 0); })) << engine.Generic().Refusal();
        EXPECT_EQ(ppParamTxStm16Chan[0]->Read(0), chan);
        EXPECT_EQ(ppParamTxStm16ChanInt[0]->Read(0), chan);
        EXPECT_EQ((engine.Written(hpathtxtest::kStm16Framing) >> 1) & 3, groups[(chan - 1) / 4]);
        EXPECT_EQ((engine.Written(hpathtxtest::kStm4Framing) >> 1) & 3, (chan - 1) % 4);
    }
    // A VC-4-4c channel is the user's on both sides; the internal one follows it.
    Receive(engine, STM16, AU4, VC4_4C, THRU_PAYL);
    ASSERT_TRUE(engine.Write([] {
        ppParamRxVc4cChan[0]->Write(4, 0);
        ppParamTxVc4cChan[0]->Write(4, 0);
    })) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTxVc4cChanInt[0]->Read(0), 4);
    EXPECT_TRUE(ppParamTxVc4cChanValid[0]->Read(0));
    Receive(engine, STM1, AU3, VC3, THRU_PAYL);
    ASSERT_TRUE(engine.Write([] { ppParamRxTug3ChanHp[0]->Write(2, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTxTug3ChanHp[0]->Read(0), 2);
    EXPECT_EQ(ppParamTxTug3ChanHpInt[0]->Read(0), 2);
    EXPECT_EQ((engine.Written(hpathtxtest::kAuControl) >> 4) & 3, 1) << "AU-3 channel - 1";
}

// Timings whose counts would wrap are refused for the sequence in force,
// at the edge of each condition.
TEST(HPathTxRules, PointerSequenceTimingsMustFit)
{
    CHPathTxEngine engine;
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC4})) << engine.Generic().Refusal();
    const struct {
        const char* name;
        int32_t seqType;
        std::function<void()> write;
        bool accepted;
    } cases[] = {
        {"REG:ADD T3 = T2 - 2", PTR_SEQ_REG_ADD,
         [] {
             ppParamTxSdhAuPtrRegT2[0]->Write(1000, 0);
             ppParamTxSdhAuPtrRegAddT3[0]->Write(998, 0);
         },
         true},
        {"REG:ADD T3 = T2 - 1", PTR_SEQ_REG_ADD, [] { ppParamTxSdhAuPtrRegAddT3[0]->Write(999, 0); }, false},
        {"REG:ADD T4 = 2 T2", PTR_SEQ_REG_ADD,
         [] {
             ppParamTxSdhAuPtrRegT2[0]->Write(40000, 0);
             ppParamTxSdhAuPtrRegAddT3[0]->Write(16, 0);
             ppParamTxSdhAuPtrRegT4[0]->Write(80000, 0);
         },
         true},
        {"REG:ADD T4 = 2 T2 - 1", PTR_SEQ_REG_ADD, [] { ppParamTxSdhAuPtrRegT2[0]->Write(40001, 0); }, false},
        {"REG:CNL T4 = 2 T2 - 1", PTR_SEQ_REG_CNL, [] { ppParamTxSdhAuPtrRegT2[0]->Write(40001, 0); }, false},
        {"REG:CNL T4 = 2 T2", PTR_SEQ_REG_CNL, [] { ppParamTxSdhAuPtrRegT2[0]->Write(40000, 0); }, true},
        // T3 close to T2 is no matter for REG:CNL.
        {"REG:CNL T3 = T2", PTR_SEQ_REG_CNL, [] { ppParamTxSdhAuPtrRegAddT3[0]->Write(8000, 0); }, true},
        {"BURST N T2 + 1 = T4", PTR_SEQ_BURST,
         [] {
             ppParamTxSdhAuPtrBrstN[0]->Write(1000, 0);
             ppParamTxSdhAuPtrBrstT2[0]->Write(80, 0);
             ppParamTxSdhAuPtrBrstT4[0]->Write(80001, 0);
         },
         true},
        {"BURST N T2 = T4", PTR_SEQ_BURST, [] { ppParamTxSdhAuPtrBrstT4[0]->Write(80000, 0); }, false},
        {"TRANS:BURST at the edge", PTR_SEQ_TRANS_BURST,
         [] {
             ppParamTxSdhAuPtrTrsBrstN[0]->Write(200, 0);
             ppParamTxSdhAuPtrTrnsBrstT2[0]->Write(8000, 0);
             ppParamTxSdhAuPtrTrnsBrstT3[0]->Write(400, 0);
             ppParamTxSdhAuPtrTrnsBrstT4[0]->Write(3 * 8000 + 197 * 400 + 1, 0);
         },
         true},
        {"TRANS:BURST one step short", PTR_SEQ_TRANS_BURST,
         [] { ppParamTxSdhAuPtrTrnsBrstT4[0]->Write(3 * 8000 + 197 * 400, 0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t seqType = c.seqType;
        EXPECT_EQ(engine.Write([&] {
            ppParamTxSdhAuPtrSeqType[0]->Write(seqType, 0);
            c.write();
        }),
                  c.accepted);
        const std::vector<std::string> messages = engine.Generic().Messages();
        if (!c.accepted) {
            EXPECT_EQ(messages, std::vector<std::string>{"Invalid pointer sequence timing"});
        }
    }
    // Another sequence type takes the stored timings as they are.
    EXPECT_TRUE(engine.Write([] {
        ppParamTxSdhAuPtrSeqType[0]->Write(PTR_SEQ_REG_ADD, 0);
        ppParamTxSdhAuPtrRegAddT3[0]->Write(999, 0);
        ppParamTxSdhAuPtrRegT2[0]->Write(1000, 0);
    }) == false);
    EXPECT_TRUE(engine.Write([] { ppParamTxSdhAuPtrSeqType[0]->Write(PTR_SEQ_87_3, 0); }));
    EXPECT_TRUE(engine.Write([] {
        ppParamTxSdhAuPtrRegT2[0]->Write(1000, 0);
        ppParamTxSdhAuPtrRegAddT3[0]->Write(999, 0);
    })) << "REG settings are not in force under 87_3";
    EXPECT_FALSE(engine.Write([] { ppParamTxSdhAuPtrSeqType[0]->Write(PTR_SEQ_REG_ADD, 0); }));
}

}  // namespace
