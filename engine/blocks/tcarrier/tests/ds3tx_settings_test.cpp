// The DS3 transmit settings over the stand-in: a fresh instance's saved
// lines, the framing fields, the forced framing and its refusal where a DS1
// is carried, the channel's range, the line code, the clock-source group
// with its switches, groups, platform fact and the customer edition's quick
// test, and both instances built and torn down.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/tcarrier/Ds3Framing.h"
#include "engine/blocks/tcarrier/Ds3TxDrivers.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/blocks/tcarrier/tests/support/Ds3TxTestSupport.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/PlatformConfig.h"
#include "engine/core/WriteTransaction.h"

namespace {

using namespace blocktest::values;
using blocktest::values::HI_34M;
using blocktest::values::HI_45M;
using blocktest::values::LO_1M5;
using blocktest::values::LO_34M;
using blocktest::values::LO_45M;
using namespace ds3txtest;
// These are the stored values of the clock source, so the 0 in a fresh line's saved CLK:SRC means
// INT.
enum { INT = 0, EXT = 1, RX = 2, OFF = 3, SYS_1PPS = 4 };
// The external reference; the DATA forms are values of their own, and EXT_1M5_DATA is the one that
// clashes with the unbalanced port below.
enum { EXT_1M5 = 0, EXT_2M = 1, EXT_1M5_DATA = 2, EXT_2M_DATA = 3 };
enum { UNBAL = 0, BAL = 1 };

// GoogleTest builds a new fixture for each test, so every test starts from a fresh engine, and a
// failed assertion in SetUp keeps the test body from running. Globals outside the engine, such as
// g_PlatformConfig, are not renewed by the fixture: a test that changes one has to put it back.
class Ds3Tx : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine.IsReady()); }
    CDs3TxEngine engine;
};

TEST_F(Ds3Tx, FreshInstanceSavesTheSettingsThatApplyAndLoadsThemBack)
{
    // Parameters that do not apply are left out of the saved lines, so a 2M line has none from
    // this block.
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::Ds3Tx), std::vector<std::string>{}) << "a fresh 2M line";
    ASSERT_TRUE(engine.Ds3Line(DS3_CBIT)) << engine.Generic().Refusal();
    // Framing 2 is C-BIT, which is what makes FEAC and LOOP:TYPE appear. CHAN and OTHER are
    // missing because no DS1 is carried, and CLK:OFF because the source is INT.
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::Ds3Tx), (std::vector<std::string>{
                                                                       "EnumParam TX:PDH:45M:FEAC V U 0",
                                                                       "EnumParam TX:PDH:45M:LOOP:TYPE V U 0",
                                                                       "EnumParam TX:PDH:45M:FRAM V C 2",
                                                                       "EnumParam TX:PDH:45M:LINE:CODE V U 0",
                                                                       "EnumParam TX:PDH:45M:CLK:SRC V U 0",
                                                                   }));
    // The offset goes in the same transaction as the OFF source it depends on; with that source
    // committed, CLK:OFF joins the saved lines. FEAC 3 is DS3:AIS.
    ASSERT_TRUE(engine.Write([] {
        ppParamTx45MFeac[0]->Write(3, 0);
        ppParamTx45MLoopType[0]->Write(1, 0);
        ppParamTx45MLineCode[0]->Write(1, 0);
        ppParamTx45MClkSrc[0]->Write(OFF, 0);
        ppParamTx45MClkOff[0]->Write(-7.5f, 0);
    })) << engine.Generic().Refusal();
    const std::string text = engine.Generic().Saved();
    EXPECT_NE(text.find("FloatParam TX:PDH:45M:CLK:OFF V C -7.5"), std::string::npos) << text;
    ppParameterManager[0]->Reset(0);
    // The reset has to change the saved text, or the comparison after the load would pass even if
    // Load did nothing.
    ASSERT_NE(engine.Generic().Saved(), text);
    EXPECT_EQ(ppParamTx45MFeac[0]->Read(0), 0) << "NONE after a reset";
    std::istringstream in(text);
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true)) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Generic().Saved(), text);
    EXPECT_EQ(ppParamTx45MFeac[0]->Read(0), 3);
    EXPECT_EQ(ppParamTx45MClkSrc[0]->Read(0), OFF);

    // A DS1 in the DS3: the channel and the other channels' content apply.
    ASSERT_TRUE(engine.TransmitPdh(HI_45M, LO_1M5)) << engine.Generic().Refusal();
    // Further lines may be present here, so the two of interest are searched for instead of
    // comparing the whole list.
    const std::vector<std::string> lines = engine.Generic().BlockParameterLines(EBlock::Ds3Tx);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Uint8Param TX:PDH:45M:CHAN V U 1"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "EnumParam TX:PDH:45M:OTHER V U 0"), lines.end());
}

TEST_F(Ds3Tx, FramingWritesTheUnframedAndFrameTypeBits)
{
    // The low two bits of the config register are unframed (bit 1) and frame type (bit 0): M13
    // gives 00, UNFRAM 11 and C-BIT 01. Unframed sets the frame type bit too while the C-bit flag
    // stays false, so the flag cannot be taken from that bit alone.
    const struct {
        int32_t framing;
        int unframed, cbit;
        bool framed, cbitFlag;
    } cases[] = {
        {DS3_M13, 0, 0, true, false},
        {DS3_UNFRAM, 1, 1, false, false},
        {DS3_CBIT, 0, 1, true, true},
    };
    // The 45M low rate carries no DS1, which would rule out the UNFRAM row.
    ASSERT_TRUE(engine.TransmitPdh(HI_45M, LO_45M)) << engine.Generic().Refusal();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framing);
        ASSERT_TRUE(engine.Write([&] { ppParamTx45MFraming[0]->Write(c.framing, 0); }));
        const int config = engine.Written(ds3txtest::k45MConfig);
        EXPECT_EQ((config >> 1) & 1, c.unframed);
        EXPECT_EQ(config & 1, c.cbit);
        EXPECT_EQ(ppParamTx45MFramed[0]->Read(0), c.framed);
        EXPECT_EQ(ppParamTx45MCBit[0]->Read(0), c.cbitFlag);
    }
}

TEST_F(Ds3Tx, ADs1InsideNeedsAFramedDs3)
{
    ASSERT_TRUE(engine.Ds3Line(DS3_UNFRAM)) << engine.Generic().Refusal();
    // The structure comes to carry a DS1: the unframed DS3 becomes M13.
    ASSERT_TRUE(engine.TransmitPdh(HI_45M, LO_1M5)) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTx45MFraming[0]->Read(0), DS3_M13);
    EXPECT_TRUE(ppParamTxContains1m5_45m[0]->Read(0));
    EXPECT_EQ(engine.Refused([] { ppParamTx45MFraming[0]->Write(DS3_UNFRAM, 0); }),
              "45M must be framed for 1m5 low rate");
    // The refused write has left the committed framing as it was.
    EXPECT_EQ(ppParamTx45MFraming[0]->Read(0), DS3_M13);
    // C-BIT is framed as well, so the DS1 does not object to it.
    EXPECT_EQ(engine.Refused([] { ppParamTx45MFraming[0]->Write(DS3_CBIT, 0); }), "(accepted)");

    // The channel: 1 to 28.
    EXPECT_EQ(engine.Refused([] { ppParamTx45MChan[0]->Write(28, 0); }), "(accepted)");
    EXPECT_NE(engine.Refused([] { ppParamTx45MChan[0]->Write(29, 0); }), "(accepted)");
    EXPECT_NE(engine.Refused([] { ppParamTx45MChan[0]->Write(0, 0); }), "(accepted)");
    // Reading 28 proves two things: an accepted write in Refused is really committed, and the
    // refused 29 and 0 did not disturb it.
    EXPECT_EQ(ppParamTx45MChan[0]->Read(0), 28);
    // "TX:PDH:45M:OTHER" is stored only: it writes no register.
    const uint64_t mark = engine.Generic().Mark();
    // The value moves from its default 0 to 1, so the missing register writes are not merely those
    // of an unchanged parameter.
    ASSERT_TRUE(engine.Write([] { ppParamTx45MOtherDs1[0]->Write(1, 0); }));
    EXPECT_EQ(engine.Generic().Writes(mark, {k45MInj, ds3txtest::k45MConfig, ds3txtest::kFeac}),
              std::vector<std::string>{});
    EXPECT_STREQ(ec45MOtherDs1.getValueString(1), "BROAD");
}

TEST_F(Ds3Tx, LineCodeWritesTheZeroSubstitutionBitWhileTheDs3IsTheLine)
{
    ASSERT_TRUE(engine.Ds3Line(DS3_M13)) << engine.Generic().Refusal();
    // The bit runs opposite to the parameter: line code 0 (B3ZS) sets it and 1 (AMI) clears it.
    // Going back to 0 below shows that the write sets the bit again, not just the bring-up.
    EXPECT_EQ(engine.Written(kCal) & 1, 1) << "B3ZS";
    ASSERT_TRUE(engine.Write([] { ppParamTx45MLineCode[0]->Write(1, 0); }));
    EXPECT_EQ(engine.Written(kCal) & 1, 0) << "AMI";
    ASSERT_TRUE(engine.Write([] { ppParamTx45MLineCode[0]->Write(0, 0); }));
    EXPECT_EQ(engine.Written(kCal) & 1, 1) << "B3ZS";
}

TEST_F(Ds3Tx, ClockSourceSwitchesGroupsAndRefusals)
{
    ASSERT_TRUE(engine.Ds3Line(DS3_M13)) << engine.Generic().Refusal();
    // OFF comes first because a fresh source is already INT; starting with INT would change
    // nothing. The engine-wide switches have to follow the DS3's own in both directions.
    const struct {
        int32_t source;
        bool off, in;
    } switches[] = {{OFF, true, false}, {INT, false, true}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.source);
        ASSERT_TRUE(engine.Write([&] { ppParamTx45MClkSrc[0]->Write(s.source, 0); }));
        EXPECT_EQ(ppParamTx45MClkSrcOff[0]->Read(0), s.off);
        EXPECT_EQ(ppParamTx45MClkSrcInt[0]->Read(0), s.in);
        EXPECT_EQ(ppParamTxClkSrcOffPdh[0]->Read(0), s.off) << "the engine-wide group";
        EXPECT_EQ(ppParamTxClkSrcInt[0]->Read(0), s.in) << "the engine-wide group";
    }
    // SYS:1PPS only with the platform's GPS receiver or atomic clock.
    EXPECT_EQ(engine.Refused([] { ppParamTx45MClkSrc[0]->Write(SYS_1PPS, 0); }),
              "Clock source requires GPS or Atomic Clock");
    // The platform fact is a global shared with later tests, so it is set just for this one write
    // and cleared again. Clearing it does not disturb the source already committed, as the two
    // reads after it show.
    g_PlatformConfig.m_hasSys1pps = true;
    EXPECT_EQ(engine.Refused([] { ppParamTx45MClkSrc[0]->Write(SYS_1PPS, 0); }), "(accepted)");
    g_PlatformConfig.m_hasSys1pps = false;
    EXPECT_TRUE(ppParamTx45MClkSrcSystem1pps[0]->Read(0));
    EXPECT_TRUE(ppParamTxClkSrcSystem1pps[0]->Read(0));
    // RX only from a DS3 receiver; another receive rate turns it into INT.
    EXPECT_EQ(engine.Refused([] { ppParamTx45MClkSrc[0]->Write(RX, 0); }), "Invalid clock when Rx is PDH");
    // With a DS3 received, the RX source refused a line earlier is accepted. It stays committed
    // until the receiver moves to 34M, which must then turn it into INT without a write to the
    // source.
    ASSERT_TRUE(engine.ReceivePdh(HI_45M, LO_45M)) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Refused([] { ppParamTx45MClkSrc[0]->Write(RX, 0); }), "(accepted)");
    ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_34M)) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTx45MClkSrc[0]->Read(0), INT);
    // An external 1M5:DATA reference only on the balanced input.
    {
        // The transaction is opened by hand so that ReadNew can look at the pending values before
        // the vote. The switches and groups must already follow the three writes at that point,
        // although the vote then refuses the combination.
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamTx45MClkSrc[0]->Write(EXT, 0);
        ppParamTx45MClkExtPort[0]->Write(UNBAL, 0);
        ppParamTx45MClkExt[0]->Write(EXT_1M5_DATA, 0);
        EXPECT_TRUE(ppParamTx45MClkSrcExt[0]->ReadNew(0));
        EXPECT_TRUE(ppParamTx45MClkSrcExtAux[0]->ReadNew(0));
        EXPECT_TRUE(ppParamTxClkSrcExt[0]->ReadNew(0)) << "the engine-wide group";
        EXPECT_EQ(ppParamTxClkExt[0]->ReadNew(0), EXT_1M5_DATA) << "the enum group";
        EXPECT_FALSE(transaction.Vote());
        // Recover drops the pending writes. The source therefore still reads INT after the block,
        // the value left by the change of receiver, and EXT was never committed.
        transaction.Recover();
        const std::vector<std::string> messages = engine.Generic().Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front(), "Invalid Port Ext clock combination");
    }
    EXPECT_EQ(ppParamTx45MClkSrc[0]->Read(0), INT);
}

// The customer edition's quick test takes neither EXT nor OFF: turning it on
// with OFF committed makes the source INT, and OFF is refused while it is on.
TEST_F(Ds3Tx, QuickTestTurnsACommittedOffIntoIntAndRefusesIt)
{
    ASSERT_TRUE(engine.Ds3Line(DS3_M13)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamTx45MClkSrc[0]->Write(OFF, 0); }));
    // Without the quick test the auto acts as the general one: OFF stays.
    ASSERT_TRUE(engine.ReceivePdh(HI_45M, LO_45M)) << engine.Generic().Refusal();
    // The change of receiver ran with OFF committed and left it standing, so the INT seen next is
    // due to the quick test alone.
    EXPECT_EQ(ppParamTx45MClkSrc[0]->Read(0), OFF);
    ASSERT_TRUE(engine.Write([] { ppParamWexaQuick[0]->Write(true, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTx45MClkSrc[0]->Read(0), INT);
    EXPECT_TRUE(ppParamTx45MClkSrcInt[0]->Read(0));
    // The message names the receiver although a DS3 is being received: the refusal of OFF in the
    // quick test shares its text with that of RX without a DS3 receiver.
    EXPECT_EQ(engine.Refused([] { ppParamTx45MClkSrc[0]->Write(OFF, 0); }), "Invalid clock when Rx is PDH");
    // RX from the DS3 receiver is still taken in the quick test.
    EXPECT_EQ(engine.Refused([] { ppParamTx45MClkSrc[0]->Write(RX, 0); }), "(accepted)");
    ASSERT_TRUE(engine.Write([] { ppParamWexaQuick[0]->Write(false, 0); })) << engine.Generic().Refusal();
    // Leaving the quick test keeps the current source; the OFF it replaced earlier does not come
    // back, but may be written again.
    EXPECT_EQ(ppParamTx45MClkSrc[0]->Read(0), RX);
    EXPECT_EQ(engine.Refused([] { ppParamTx45MClkSrc[0]->Write(OFF, 0); }), "(accepted)");
}

// The generator's words on the DS3 line: frequency trunc(f x 1.3715),
// amplitude trunc(A x 282.28 - 0.7297), each in single precision; an
// amplitude whose formula falls below 0 gives 0, and no amplitude below 0
// is taken.
TEST_F(Ds3Tx, JitterOnTheDs3LineWritesTheGeneratorWords)
{
    // The product is formed in double, rounded to float and then truncated: 5000 gives 6857.5 and
    // so 6857. The rounding can decide the last unit where the product lies next to a whole
    // number, as with 100000 and 137150, so the cast to float must stay.
    const auto frequencyWord = [](uint32_t f) { return static_cast<uint32_t>(static_cast<float>(f * 1.3715)); };
    // For 1 UI, 282.28 - 0.7297 = 281.55 gives 281; for 10 UI, 2822.07 gives 2822. For 0.002 UI,
    // 0.565 - 0.7297 is negative and gives 0. Both steps round to float, to match single precision
    // bit for bit.
    const auto ampWord = [](float a) {
        const float word = static_cast<float>(static_cast<float>(a * 282.28) + -0.7297);
        return word > 0.0f ? static_cast<uint32_t>(word) : 0u;
    };
    ASSERT_TRUE(engine.Ds3Line(DS3_M13)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamJitter[0]->Write(true, 0); })) << engine.Generic().Refusal();
    // These two flags must hold before the transmit jitter is switched on; asserting them here
    // separates a missing precondition from a wrong generator word.
    ASSERT_TRUE(ppParamTx45MLineJitter[0]->Read(0));
    ASSERT_TRUE(ppParamTx45MLineJitterEn[0]->Read(0));
    ASSERT_TRUE(engine.Write([] { ppParamTxJitter[0]->Write(true, 0); })) << engine.Generic().Refusal();
    // Nothing has been written to the frequency or amplitude yet, so these are the words of the
    // defaults, 5000 Hz and 1 UI.
    EXPECT_EQ(engine.Written32(kJitFreq), frequencyWord(5000));
    EXPECT_EQ(engine.Written32(kJitAmp), ampWord(1.0f));
    EXPECT_EQ(ppParamTx45MJitterMaxAmp[0]->Read(0), 10.0f) << "the mask at 5000 Hz";
    // The first two rows sit exactly on the mask, 400000 is the highest frequency taken, and the
    // last row must stay last because the check after the loop reads its amplitude word.
    const struct {
        uint32_t frequency;
        float amp;
    } cases[] = {{5000, 10.0f}, {100000, 0.5f}, {400000, 0.0f}, {1, 0.002f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency);
        // Frequency and amplitude go in one transaction because the mask ties them: moving from
        // 5000 Hz to 100000 Hz alone would pair the old 10 UI with a limit of 0.5.
        ASSERT_TRUE(engine.Write([&] {
            ppParamTx45MJitterFrequency[0]->Write(c.frequency, 0);
            ppParamTx45MJitterAmp[0]->Write(c.amp, 0);
        })) << engine.Generic().Refusal();
        EXPECT_EQ(engine.Written32(kJitFreq), frequencyWord(c.frequency));
        EXPECT_EQ(engine.Written32(kJitAmp), ampWord(c.amp));
    }
    EXPECT_EQ(engine.Written32(kJitAmp), 0u) << "0.002 UI falls below the formula's 0";
    // rfind with position 0 can match at the start alone, so this asks whether the message begins
    // with "Number" and leaves the rest of its text open.
    EXPECT_EQ(engine.Refused([] { ppParamTx45MJitterAmp[0]->Write(-0.5f, 0); }).rfind("Number", 0), 0u);
    EXPECT_NE(engine.Refused([] { ppParamTx45MJitterFrequency[0]->Write(400001, 0); }), "(accepted)");
    // The committed frequency is 1 Hz here, so the amplitude has to be judged against the new
    // 100000 Hz of the same transaction.
    EXPECT_NE(engine.Refused([] {
        ppParamTx45MJitterFrequency[0]->Write(100000, 0);
        ppParamTx45MJitterAmp[0]->Write(0.51f, 0);
    }),
              "(accepted)")
        << "above the mask at 100 kHz";
}

// This is a plain TEST without the fixture, because it needs engines with its own instance counts
// and lifetimes.
TEST(Ds3TxInstances, TwoInstancesAreBuiltAndTornDown)
{
    {
        // The inner scope ends the engine's life before the null checks below, which look at
        // global slots that outlast it.
        CDs3TxEngine engine(2);
        ASSERT_TRUE(engine.IsReady());
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NE(ppParamTx45MJitterAmp[i], nullptr);
            EXPECT_NE(ppTx45MFeacDriver[i], nullptr);
            EXPECT_NE(ppParamTxDs3InjLoopUp[i], nullptr);
        }
    }
    // Teardown must null the slots of both instances, not just delete the objects, or later code
    // would find stale pointers.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ppParamTx45MJitterAmp[i], nullptr);
        EXPECT_EQ(ppTx45MFeacDriver[i], nullptr);
    }
    // A single-instance engine built after the pair fills slot 0 and leaves slot 1 empty, so
    // nothing of the earlier second instance shows through.
    CDs3TxEngine one(1);
    EXPECT_NE(ppParamTx45MFeac[0], nullptr);
    EXPECT_EQ(ppParamTx45MFeac[1], nullptr);
}

}  // namespace
