// The 140, 34 and 8 Mbit/s transmit settings over the stand-in: a fresh
// instance's saved lines, the framing, multiplexer and channel fields, the
// refusals with their messages, the line code, the clock-source group with
// its switches, group memberships and refusals, and both instances built and
// torn down.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/ecarrier/E3Tx.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/ETxDrivers.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/ecarrier/tests/support/ETxTestSupport.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxDrivers.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/PlatformConfig.h"
#include "engine/core/WriteTransaction.h"
#include "engine/hw/Driver.h"

namespace {

using namespace blocktest::values;
using namespace etxtest;
// Values of the external clock type. The two DATA entries are the ones that go with the auxiliary
// switch in the external clock test below; 1M5 and 2M are plain clocks.
enum { EXT_1M5 = 0, EXT_2M = 1, EXT_1M5_DATA = 2, EXT_2M_DATA = 3 };
// Values of the external clock port, written before the type in the test that uses them.
enum { UNBAL = 0, BAL = 1 };

// Each test gets its own engine and stops in SetUp if it is not ready, so settings from one test
// do not carry over through the parameters. The global platform flag is not covered by this and
// has to be put back by hand.
class ETx : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine.IsReady()); }
    CETxEngine engine;
};

// Checks which settings are saved in a given structure, then makes a round trip: change, save,
// reset, load, compare.
TEST_F(ETx, FreshInstanceSavesTheSettingsThatApplyAndLoadsThemBack)
{
    for (EBlock block : {EBlock::E4Tx, EBlock::E3Tx, EBlock::E2Tx})
        EXPECT_EQ(engine.Generic().BlockParameterLines(block), std::vector<std::string>{}) << "a fresh 2M line";
    EXPECT_EQ(ppParamTx140MFraming[0]->Read(0), FRAMED_G751);
    EXPECT_EQ(ppParamTx34MFraming[0]->Read(0), FRAMED_UNFRAM);
    EXPECT_EQ(ppParamTx8MFraming[0]->Read(0), FRAMED_UNFRAM);

    // A 34 Mbit/s line carrying 8 Mbit/s signals: the 8M line code and clock do not apply.
    ASSERT_TRUE(engine.TransmitPdh(HI_34M, LO_8M)) << engine.Generic().Refusal();
    // The clock offset is absent because the source is INT. It appears in the saved text further
    // down, once the source is OFF.
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::E3Tx), (std::vector<std::string>{
                                                                      "EnumParam TX:PDH:34M:FRAM V C 1",
                                                                      "EnumParam TX:PDH:34M:LINE:CODE V U 0",
                                                                      "EnumParam TX:PDH:34M:CLK:SRC V U 0",
                                                                      "Uint8Param TX:PDH:34M:CHAN V U 1",
                                                                  }));
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::E2Tx),
              (std::vector<std::string>{"EnumParam TX:PDH:8M:FRAM V U 0"}));
    // The four values differ from the defaults, so a load that skipped one of them would leave a
    // difference in the text comparison.
    ASSERT_TRUE(engine.Write([] {
        ppParamTx34MChan[0]->Write(3, 0);
        ppParamTx34MLineCode[0]->Write(1, 0);
        ppParamTx34MClkSrc[0]->Write(OFF, 0);
        ppParamTx34MClkOff[0]->Write(-12.5f, 0);
    })) << engine.Generic().Refusal();
    const std::string text = engine.Generic().Saved();
    EXPECT_NE(text.find("FloatParam TX:PDH:34M:CLK:OFF V C -12.5"), std::string::npos) << text;
    // The reset must change the saved text, and the next line proves it. Otherwise the load could
    // do nothing and the final comparison would still pass.
    ppParameterManager[0]->Reset(0);
    ASSERT_NE(engine.Generic().Saved(), text);
    std::istringstream in(text);
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true)) << engine.Generic().Refusal();
    // The whole text is compared, so the line structure has to come back too, not just the four
    // values written above.
    EXPECT_EQ(engine.Generic().Saved(), text);
    EXPECT_EQ(ppParamTx34MChan[0]->Read(0), 3);
    EXPECT_EQ(ppParamTx34MClkSrc[0]->Read(0), OFF);
}

// Reads the configuration bytes after each change of structure, framing or channel. In the 34M
// byte, bits 6 and 7 hold the channel, bit 5 the multiplexer and bit 4 the unframed flag.
TEST_F(ETx, FramedMultiplexerAndChannelFields)
{
    // 34 Mbit/s line, 8 Mbit/s multiplexed in (framing forced to G751): mux bit 1, unframed bit 0.
    ASSERT_TRUE(engine.TransmitPdh(HI_34M, LO_8M)) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTx34MFraming[0]->Read(0), FRAMED_G751);
    // The whole byte is compared: multiplexer on, unframed bit clear, and channel 1 stored as 0.
    EXPECT_EQ(engine.Written(etxtest::k34MConfig), 0x20);
    // The channel field: channel c writes c - 1; 5 is refused and nothing moves.
    const struct {
        uint8_t channel;
        int field;
    } channels[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}};
    for (const auto& c : channels) {
        SCOPED_TRACE(c.channel);
        ASSERT_TRUE(engine.Write([&] { ppParamTx34MChan[0]->Write(c.channel, 0); }));
        // The channel must not disturb the multiplexer bit. Channel 3 gives 0x20 | (2 << 6) =
        // 0xA0, and channel 4 gives 0xE0.
        EXPECT_EQ(engine.Written(etxtest::k34MConfig), 0x20 | (c.field << 6));
    }
    // Refused returns "(accepted)" when the write goes through, so any other text counts as a
    // refusal here, whatever the message.
    EXPECT_NE(engine.Refused([] { ppParamTx34MChan[0]->Write(5, 0); }), "(accepted)");
    EXPECT_EQ(engine.Written(etxtest::k34MConfig), 0x20 | (3 << 6));

    // A 34 Mbit/s line alone: unframed, nothing multiplexed.
    ASSERT_TRUE(engine.TransmitPdh(HI_34M, LO_34M)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamTx34MFraming[0]->Write(FRAMED_UNFRAM, 0); }));
    // The mask 0x30 picks the multiplexer and unframed bits and ignores the channel, which still
    // holds the value from the loop.
    EXPECT_EQ(engine.Written(etxtest::k34MConfig) & 0x30, 0x10);

    // An 8 Mbit/s line carrying 2 Mbit/s: its channel field and forced framing.
    ASSERT_TRUE(engine.TransmitPdh(HI_8M, LO_2M)) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTx8MFraming[0]->Read(0), FRAMED_G751);
    ASSERT_TRUE(engine.Write([] { ppParamTx8MChan[0]->Write(4, 0); }));
    // The mask 0xD0 covers the channel field and the unframed bit. Channel 4 gives 3 << 6 = 0xC0,
    // and bit 4 must be clear because of the forced framing.
    EXPECT_EQ(engine.Written(etxtest::k8MConfig) & 0xD0, 3 << 6);
    EXPECT_EQ(engine.Written(etxtest::k34MConfig) & 0x20, 0x00) << "no 8 Mbit/s signal in a 34 Mbit/s one";
}

// The bit depends on two conditions: it is 0 only while the signal is carried and framed. The
// steps go through not carried, carried and framed, carried and unframed, then forced back to
// framed.
TEST_F(ETx, Unframed140MBitIsClearExactlyWhileCarriedAndFramed)
{
    // The framing is already G751 on a fresh instance, so the 1 here comes from the signal not
    // being carried.
    EXPECT_EQ(engine.Written(etxtest::k140MConfig) & 0x01, 1) << "not carried";
    ASSERT_TRUE(engine.Carry140M(false)) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Written(etxtest::k140MConfig) & 0x01, 0) << "carried, G751";
    ASSERT_TRUE(engine.Write([] { ppParamTx140MFraming[0]->Write(FRAMED_UNFRAM, 0); }));
    EXPECT_EQ(engine.Written(etxtest::k140MConfig) & 0x01, 1) << "carried, unframed";
    // Carrying 34 Mbit/s signals forces G751 again.
    ASSERT_TRUE(engine.Carry140M(true)) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTx140MFraming[0]->Read(0), FRAMED_G751);
    EXPECT_EQ(engine.Written(etxtest::k140MConfig) & 0x01, 0);
    // 140 Mbit/s is never the line.
    EXPECT_EQ(engine.Refused([] {
        // The three writes form one transaction, so the refusal judges the complete structure and
        // not a half-changed one.
        ppParamTxLine[0]->Write(PDH, 0);
        ppParamTxPdhHiRate[0]->Write(HI_140M, 0);
        ppParamTxPdhLoRate[0]->Write(LO_140M, 0);
    }),
              "E4 line is not support");
}

// For each carrier the structure itself sets G751, and a later attempt to remove the framing is
// refused with that carrier's own message.
TEST_F(ETx, CarriersOfALowerRateMustBeFramed)
{
    const struct {
        const char* name;
        // The structure is stored as a call and set up only when its row is reached, since the
        // rows replace one another's line rate.
        std::function<bool()> structure;
        // Points at the array of instances; the entry at index 0 is looked up when the row runs.
        CEnumParameter** framing;
        const char* message;
    } cases[] = {
        {"140M carrying 34M", [&] { return engine.Carry140M(true); }, ppParamTx140MFraming,
         "140M must be framed for 34m low rate"},
        {"34M carrying 8M", [&] { return engine.TransmitPdh(HI_34M, LO_8M); }, ppParamTx34MFraming,
         "34M must be framed for 8/2m low rate"},
        {"8M carrying 2M", [&] { return engine.TransmitPdh(HI_8M, LO_2M); }, ppParamTx8MFraming,
         "8M must be framed for 2m low rate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.structure()) << engine.Generic().Refusal();
        EXPECT_EQ(c.framing[0]->Read(0), FRAMED_G751) << "forced by the structure";
        EXPECT_EQ(engine.Refused([&] { c.framing[0]->Write(FRAMED_UNFRAM, 0); }), c.message);
        // The refused write must not leave the carrier unframed.
        EXPECT_EQ(c.framing[0]->Read(0), FRAMED_G751);
    }
}

// Both line rates drive the same bit 0 of one register. The code is inverted on its way there:
// value 1 clears the bit and value 0 sets it. Within a rate the two rows therefore make the bit
// change.
TEST_F(ETx, LineCodeWritesTheZeroSubstitutionBitWhileTheRateIsTheLine)
{
    const struct {
        int32_t high;
        CEnumParameter** code;
        int32_t value;
        int bit;
    } cases[] = {
        {HI_34M, ppParamTx34MLineCode, 1, 0},
        {HI_34M, ppParamTx34MLineCode, 0, 1},
        {HI_8M, ppParamTx8MLineCode, 1, 0},
        {HI_8M, ppParamTx8MLineCode, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.high) + " code " + std::to_string(c.value));
        // The low rate equals the line rate, so nothing is multiplexed and only the line code is
        // varied.
        ASSERT_TRUE(engine.TransmitPdh(c.high, c.high == HI_34M ? LO_34M : LO_8M)) << engine.Generic().Refusal();
        ASSERT_TRUE(engine.Write([&] { c.code[0]->Write(c.value, 0); })) << engine.Generic().Refusal();
        EXPECT_EQ(engine.Written(kCal) & 0x01, c.bit);
    }
}

// Goes through the clock sources of the 34 Mbit/s line one after another. Later steps rely on the
// source left by earlier ones, so their order should be kept.
TEST_F(ETx, ClockSourceSwitchesRulesAndGroups)
{
    ASSERT_TRUE(engine.TransmitPdh(HI_34M, LO_34M)) << engine.Generic().Refusal();
    const struct {
        int32_t source;
        // Expected switch states for OFF, INT and SYS:1PPS. OFF is tested first because a fresh
        // instance already has INT.
        bool off, in, pps;
    } switches[] = {{OFF, true, false, false}, {INT, false, true, false}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.source);
        ASSERT_TRUE(engine.Write([&] { ppParamTx34MClkSrc[0]->Write(s.source, 0); }));
        EXPECT_EQ(ppParamTx34MClkSrcOff[0]->Read(0), s.off);
        EXPECT_EQ(ppParamTx34MClkSrcInt[0]->Read(0), s.in);
        EXPECT_EQ(ppParamTx34MClkSrcSystem1pps[0]->Read(0), s.pps);
        // The engine-wide groups follow the member.
        EXPECT_EQ(ppParamTxClkSrcOffPdh[0]->Read(0), s.off);
        EXPECT_EQ(ppParamTxClkSrcInt[0]->Read(0), s.in);
    }

    // SYS:1PPS only with the platform's GPS receiver or atomic clock.
    EXPECT_EQ(engine.Refused([] { ppParamTx34MClkSrc[0]->Write(SYS_1PPS, 0); }),
              "Clock source requires GPS or Atomic Clock");
    // The flag is needed just for the write below. The following checks run after it is cleared
    // and show that the committed source stays.
    g_PlatformConfig.m_hasSys1pps = true;
    EXPECT_TRUE(engine.Write([] { ppParamTx34MClkSrc[0]->Write(SYS_1PPS, 0); })) << engine.Generic().Refusal();
    g_PlatformConfig.m_hasSys1pps = false;
    EXPECT_TRUE(ppParamTx34MClkSrcSystem1pps[0]->Read(0));
    EXPECT_TRUE(ppParamTxClkSrcSystem1pps[0]->Read(0)) << "the 1 pps input switched on";

    // RX only from a receiver on the same rate; another receive rate turns it into INT.
    EXPECT_EQ(engine.Refused([] { ppParamTx34MClkSrc[0]->Write(RX, 0); }), "Invalid clock when Rx is PDH");
    ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_34M)) << engine.Generic().Refusal();
    // The same write was refused a moment ago; the receiver now on 34 Mbit/s is what makes it
    // valid.
    ASSERT_TRUE(engine.Write([] { ppParamTx34MClkSrc[0]->Write(RX, 0); })) << engine.Generic().Refusal();
    // No clock setting is written here. Moving the receiver to 8 Mbit/s makes RX invalid, and the
    // source falls back to INT instead of blocking the receiver change.
    ASSERT_TRUE(engine.ReceivePdh(HI_8M, LO_8M)) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTx34MClkSrc[0]->Read(0), INT);

    // EXT: the module has no external reference input, the generic transmitter refuses it.
    EXPECT_EQ(engine.Refused([] { ppParamTx34MClkSrc[0]->Write(EXT, 0); }), "External clock is not support");
    // The switch was tried inside the refused transaction and has to be off again afterwards.
    EXPECT_FALSE(ppParamTx34MClkSrcExt[0]->Read(0));
    EXPECT_EQ(ppParamTx34MClkSrc[0]->Read(0), INT);

    // Offsets within 50 ppm; out of range and non-finite refused.
    ASSERT_TRUE(engine.Write([] { ppParamTx34MClkSrc[0]->Write(OFF, 0); }));
    // Both ends of the range belong to it.
    for (float ppm : {50.0f, -50.0f}) {
        SCOPED_TRACE(ppm);
        EXPECT_EQ(engine.Refused([&] { ppParamTx34MClkOff[0]->Write(ppm, 0); }), "(accepted)");
    }
    // NaN needs its own case, since every ordered comparison with it is false and a check of the
    // form "below minimum or above maximum" would let it pass.
    for (float ppm : {50.1f, -50.1f, std::nanf("")}) {
        SCOPED_TRACE(ppm);
        EXPECT_NE(engine.Refused([&] { ppParamTx34MClkOff[0]->Write(ppm, 0); }), "(accepted)");
    }
    // -50 was the last accepted value, so none of the three refused ones was kept.
    EXPECT_EQ(ppParamTx34MClkOff[0]->Read(0), -50.0f);
}

// The external source is refused at the end in all four rows. The values derived from it can
// therefore be seen only inside an open transaction, through ReadNew, before it is rolled back.
TEST_F(ETx, ExternalClockChoicesVoteBeforeTheGenericRefusal)
{
    ASSERT_TRUE(engine.TransmitPdh(HI_8M, LO_8M)) << engine.Generic().Refusal();
    // Inside the transaction, before its vote: what EXT would derive.
    struct SCase {
        const char* name;
        int32_t port;
        // Tells whether the row writes the type itself. When false, the type field is ignored and
        // typeAfter shows what writing the port derived.
        bool writeType;
        int32_t type;
        int32_t typeAfter;
        bool aux;
        // Null stands for the generic transmitter's refusal. A text means that the block's own
        // rule must speak first.
        const char* message;
    } cases[] = {
        {"port UNBAL sets 2M:DATA", UNBAL, false, 0, EXT_2M_DATA, true, nullptr},
        {"port BAL sets 2M:DATA", BAL, false, 0, EXT_2M_DATA, true, nullptr},
        {"2M is a clock", BAL, true, EXT_2M, EXT_2M, false, nullptr},
        {"1M5:DATA on UNBAL", UNBAL, true, EXT_1M5_DATA, EXT_1M5_DATA, true, "Invalid Port Ext clock combination"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The transaction is opened by hand instead of through engine.Write, so that the pending
        // values can be read between the writes and the vote.
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamTx8MClkSrc[0]->Write(EXT, 0);
        // The port goes before the type, because writing the port sets the type to 2M:DATA. In the
        // other order the row's own type would be overwritten.
        ppParamTx8MClkExtPort[0]->Write(c.port, 0);
        if (c.writeType)
            ppParamTx8MClkExt[0]->Write(c.type, 0);
        EXPECT_TRUE(ppParamTx8MClkSrcExt[0]->ReadNew(0));
        EXPECT_TRUE(ppParamTxClkSrcExt[0]->ReadNew(0)) << "the engine-wide group";
        EXPECT_EQ(ppParamTx8MClkExt[0]->ReadNew(0), c.typeAfter);
        // The auxiliary switch is on for the DATA types and off for 2M, which is a plain clock.
        EXPECT_EQ(ppParamTx8MClkSrcExtAux[0]->ReadNew(0), c.aux);
        EXPECT_EQ(ppParamTxClkExt[0]->ReadNew(0), c.typeAfter);
        EXPECT_FALSE(transaction.Vote());
        // Rolls back the pending writes, so the committed source below reads INT and the next row
        // starts from the same state.
        transaction.Recover();
        // The vote stops at the first refusal: the block's own rule votes first.
        const std::vector<std::string> messages = engine.Generic().Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front(), c.message != nullptr ? c.message : "External clock is not support");
        EXPECT_EQ(ppParamTx8MClkSrc[0]->Read(0), INT);
    }
    // Wander takes the external switch off.
    CWriteTransaction transaction(ppParameterManager[0], 0);
    // Same source write as in the rows above, with wander pending as well; this time the switch
    // must stay off.
    ppParamWander[0]->Write(true, 0);
    ppParamTx8MClkSrc[0]->Write(EXT, 0);
    EXPECT_FALSE(ppParamTx8MClkSrcExt[0]->ReadNew(0));
    transaction.Recover();
}

// Shows that a group counts a switch only while the autos that registered it exist. The result is
// read from the engine-wide OFF group as the 8 Mbit/s member is toggled.
TEST_F(ETx, GroupMembersLeaveWithTheAutos)
{
    ASSERT_TRUE(engine.TransmitPdh(HI_34M, LO_34M)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamTx34MClkSrc[0]->Write(OFF, 0); }));
    ASSERT_TRUE(ppParamTxClkSrcOffPdh[0]->Read(0));
    // The group recomputes when a member changes: the 8 Mbit/s switch, written directly.
    auto eightSwitch = [&](bool on) { return engine.Write([on] { ppParamTx8MClkSrcOff[0]->Write(on, 0); }); };
    // On and then off again: the 8 Mbit/s switch ends where it began, but the group has been
    // computed anew, and its value now depends on the remaining members.
    ASSERT_TRUE(eightSwitch(true));
    ASSERT_TRUE(eightSwitch(false));
    EXPECT_TRUE(ppParamTxClkSrcOffPdh[0]->Read(0)) << "the 34 Mbit/s member is on";
    // Without the 34 Mbit/s autos the group no longer counts the 34 Mbit/s switch.
    E3TxAutosDtor();
    // The 34 Mbit/s switch itself is still on, so the false result below can only come from its
    // lost membership.
    ASSERT_TRUE(ppParamTx34MClkSrcOff[0]->Read(0));
    ASSERT_TRUE(eightSwitch(true));
    ASSERT_TRUE(eightSwitch(false));
    EXPECT_FALSE(ppParamTxClkSrcOffPdh[0]->Read(0));
    // Built again, it joins again.
    E3TxAutosCtor(1);
    // The toggle is repeated because the group is recomputed on a member's change.
    ASSERT_TRUE(eightSwitch(true));
    ASSERT_TRUE(eightSwitch(false));
    EXPECT_TRUE(ppParamTxClkSrcOffPdh[0]->Read(0));
}

// Checks that the global arrays are filled for the requested number of instances and cleared when
// the engine goes.
TEST(ETxInstances, TwoInstancesAreBuiltAndTornDown)
{
    {
        // The inner block ends the engine's life before the null checks that follow it.
        CETxEngine engine(2);
        ASSERT_TRUE(engine.IsReady());
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NE(ppParamTx34MJitterAmp[i], nullptr);
            EXPECT_NE(ppTx8MMuxDriver[i], nullptr);
            EXPECT_NE(ppParamTx140MFramed[i], nullptr);
        }
    }
    // The entries must be null again, not left pointing at destroyed objects. Both indexes are
    // checked, so the teardown has to cover the second instance too.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ppParamTx34MJitterAmp[i], nullptr);
        EXPECT_EQ(ppTx8MMuxDriver[i], nullptr);
    }
    // A second engine in the same process, now with one instance, shows that building works again
    // after a teardown and that index 1 stays empty.
    CETxEngine one(1);
    EXPECT_NE(ppParamTx8MClkSrc[0], nullptr);
    EXPECT_EQ(ppParamTx8MClkSrc[1], nullptr);
}

}  // namespace
