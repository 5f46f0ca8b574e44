// The 2 Mbit/s transmit settings over the stand-in: a fresh instance's
// saved lines, the framing, timeslots and VF channel the autos keep
// consistent and the rules refuse, the ranges of the VF tone, offset and
// jitter settings, the clock-source group with its rules, and both
// instances built and torn down with their group members, each on its own
// transmit registers.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1Tx.h"
#include "engine/blocks/ecarrier/E1TxDrivers.h"
#include "engine/blocks/ecarrier/E1TxExecutables.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/ecarrier/tests/support/E1Timeslots.h"
#include "engine/blocks/ecarrier/tests/support/E1TxTestSupport.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/PlatformConfig.h"

namespace {

using namespace blocktest::values;
using namespace e1txtest;
using e1test::SCase;
using e1test::Ts;
using etxtest::EXT;
using etxtest::INT;
using etxtest::OFF;
using etxtest::RX;
using etxtest::SYS_1PPS;

// Instance 1's transmit area: instance 0's addresses from here on.
constexpr uint16_t kSecondArea = 0x8000;

// Holds one engine for the length of a test. The ppParam tables point at live objects only while
// an engine exists, so the tests read them inside the fixture's lifetime.
class E1Tx : public ::testing::Test {
protected:
    // A fatal failure here makes Google Test skip the test body, so no test goes on to use
    // parameters of an engine that did not come up.
    void SetUp() override { ASSERT_TRUE(engine.IsReady()); }
    CE1TxEngine engine;
};

// Goes round the full cycle of save, reset, load and save again, first checking which settings are
// written out at all.
TEST_F(E1Tx, FreshInstanceSavesTheSettingsThatApplyAndLoadsThemBack)
{
    // In these lists U stands beside values still at their defaults and C beside values the test
    // has written. The number at the end is the stored value, so an enumeration appears as its
    // integer.
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::E1Tx), (std::vector<std::string>{
                                                                      "EnumParam TX:PDH:2M:FRAM V U 0",
                                                                      "EnumParam TX:PDH:2M:LINE:CODE V U 0",
                                                                      "EnumParam TX:PDH:2M:CLK:SRC V U 0",
                                                                  }))
        << "a fresh unframed 2M line: no timeslots, Sa bits, VF channel or jitter";
    // Settings left out of the saved lines still hold their defaults, so they are read straight
    // from the parameters.
    EXPECT_TRUE(ppParamTx2MClkSrcInt[0]->Read(0));
    EXPECT_EQ(ppParamTx64kTimeslots2m[0]->Read(0), Ts(1));
    EXPECT_EQ(ppParamTx2MSa4[0]->Read(0), 255);
    EXPECT_EQ(ppParamTx2MVfFrequency[0]->Read(0), 50u);
    EXPECT_EQ(ppParamTx2MVfLevel[0]->Read(0), 3.0f);
    EXPECT_EQ(ppParamTx2MJitterFrequency[0]->Read(0), 900u);
    // The amplitude limit depends on the jitter frequency; 10 UI belongs to the default 900 Hz.
    EXPECT_EQ(ppParamTx2MJitterMaxAmp[0]->Read(0), 10.0f);
    EXPECT_EQ(ppParamTx2MJitterAmp[0]->Read(0), 1.0f);

    // A framed 64K line: the Sa bits, timeslots and idle filling apply.
    ASSERT_TRUE(engine.TransmitE1(E1_PCM30C, LO_64K)) << engine.Generic().Refusal();
    // Source OFF is written together with the offset because the offset line is saved under that
    // source; it is absent from the fresh list, where the source is INT.
    ASSERT_TRUE(engine.Write([] {
        ppParamTx64kTimeslots2m[0]->Write(Ts(3) | Ts(31), 0);
        ppParamTx64kIdle[0]->Write(E1_IDLE_IDLE, 0);
        ppParamTx2MSa6[0]->Write(0x5A, 0);
        ppParamTx2MClkSrc[0]->Write(OFF, 0);
        ppParamTx2MClkOff[0]->Write(-2500.5f, 0);
    })) << engine.Generic().Refusal();
    // The timeslot mask is printed as a signed number. Ts(3) | Ts(31) is 0x80000008, and 8 -
    // 2147483648 gives -2147483640. The Sa6 value 0x5A appears as 90.
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::E1Tx), (std::vector<std::string>{
                                                                      "EnumParam TX:PDH:2M:FRAM V C 4",
                                                                      "EnumParam TX:PDH:2M:LINE:CODE V U 0",
                                                                      "EnumParam TX:PDH:2M:CLK:SRC V C 3",
                                                                      "FloatParam TX:PDH:2M:CLK:OFF V C -2500.5",
                                                                      "Uint32Param TX:PDH:2M:64K:TS V C -2147483640",
                                                                      "EnumParam TX:PDH:2M:64K:IDLE V C 1",
                                                                      "Uint8Param TX:PDH:2M:SA4 V U 255",
                                                                      "Uint8Param TX:PDH:2M:SA5 V U 255",
                                                                      "Uint8Param TX:PDH:2M:SA6 V C 90",
                                                                      "Uint8Param TX:PDH:2M:SA7 V U 255",
                                                                      "Uint8Param TX:PDH:2M:SA8 V U 255",
                                                                  }));
    const std::string text = engine.Generic().Saved();
    ppParameterManager[0]->Reset(0);
    // Proves that the reset changed something. Without it, a Load that did nothing would still
    // pass the comparison below.
    ASSERT_NE(engine.Generic().Saved(), text);
    std::istringstream in(text);
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true)) << engine.Generic().Refusal();
    // Comparing the whole text covers the U and C flags as well as the values, which the single
    // reads after it do not.
    EXPECT_EQ(engine.Generic().Saved(), text);
    EXPECT_EQ(ppParamTx2MFraming[0]->Read(0), E1_PCM30C);
    EXPECT_EQ(ppParamTx64kTimeslots2m[0]->Read(0), Ts(3) | Ts(31));
    EXPECT_EQ(ppParamTx2MSa6[0]->Read(0), 0x5A);
    EXPECT_EQ(ppParamTx2MClkOff[0]->Read(0), -2500.5f);
}

// The three flags are derived from the framing: PCM30 and PCM30C have the multiframe alignment
// signal, and the variants ending in C have the CRC.
TEST_F(E1Tx, StructureFlagsFollowTheFraming)
{
    const struct {
        int32_t framing;
        bool framed, crc, mfas;
    } cases[] = {
        {E1_UNFRAM, false, false, false}, {E1_PCM31, true, false, false}, {E1_PCM31C, true, true, false},
        {E1_PCM30, true, false, true},    {E1_PCM30C, true, true, true},
    };
    // One engine serves all the cases, so a flag must also drop when the framing changes. Going
    // from PCM31C to PCM30, the CRC flag has to clear while the MFAS flag sets.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framing);
        ASSERT_TRUE(engine.TransmitE1(c.framing)) << engine.Generic().Refusal();
        EXPECT_EQ(ppParamTx2MFramed[0]->Read(0), c.framed);
        EXPECT_EQ(ppParamTx2MCrc[0]->Read(0), c.crc);
        EXPECT_EQ(ppParamTx2MMfas[0]->Read(0), c.mfas);
    }
    // Carried inside an SDH path rather than PDH: no 2 Mbit/s level, nothing framed.
    ASSERT_TRUE(engine.Write([] { ppParamTxContains2m[0]->Write(false, 0); }));
    // The framing left by the last case is PCM30C, for which both flags were on. They go off here
    // because the 2 Mbit/s level is gone, not because the framing was rewritten.
    EXPECT_FALSE(ppParamTx2MFramed[0]->Read(0));
    EXPECT_FALSE(ppParamTx2MMfas[0]->Read(0));
}

// Separates what the autos correct from what the rules refuse. A setting made invalid by a change
// elsewhere is adjusted, while an invalid value written directly is refused.
TEST(E1TxParams, FramingTimeslotsAndChannelFollowEachOther)
{
    // These helpers return a write to be run later, so they capture their argument by value; a
    // reference would dangle once the helper had returned.
    const auto mask = [](uint32_t m) { return [m] { ppParamTx64kTimeslots2m[0]->Write(m, 0); }; };
    const auto framing = [](int32_t f) { return [f] { ppParamTx2MFraming[0]->Write(f, 0); }; };
    const auto channel = [](uint8_t c) { return [c] { ppParamTx2MVfChannel[0]->Write(c, 0); }; };
    const auto vf = [] { ppParamVf[0]->Write(true, 0); };
    // The columns are the starting framing and low rate, a preparatory write, the write under
    // test, the refusal text (null if accepted), then the framing, mask and channel expected
    // afterwards. With PCM30 the mask Ts(1) | Ts(16) loses bit 16 and becomes Ts(1); Ts(16) alone
    // would become empty, so Ts(1) is put in.
    const SCase cases[] = {
        {"64K on an unframed line gives PCM31 and cleans timeslot 0", E1_UNFRAM, LO_2M, mask(Ts(0) | Ts(1) | Ts(7)),
         [] { ppParamTxPdhLoRate[0]->Write(LO_64K, 0); }, nullptr, E1_PCM31, Ts(1) | Ts(7), 1},
        {"UNFRAM written with 64K", E1_UNFRAM, LO_2M, nullptr,
         [] {
             // The low rate alone would have moved the framing to PCM31, as in the case before.
             // With UNFRAM written explicitly in the same transaction the write is refused, and
             // the framing stays UNFRAM.
             ppParamTxPdhLoRate[0]->Write(LO_64K, 0);
             ppParamTx2MFraming[0]->Write(E1_UNFRAM, 0);
         },
         "2M must be framed for 64k low rate", E1_UNFRAM, Ts(1), 1},
        {"UNFRAM under 64K", E1_PCM31, LO_64K, nullptr, framing(E1_UNFRAM), "2M must be framed for 64k low rate",
         E1_PCM31, Ts(1), 1},
        {"timeslot 0 under PCM31", E1_PCM31, LO_64K, nullptr, mask(Ts(0) | Ts(2)), "Invalid 64k Timeslot configuration",
         E1_PCM31, Ts(1), 1},
        {"timeslot 16 under PCM31", E1_PCM31, LO_64K, nullptr, mask(Ts(16)), nullptr, E1_PCM31, Ts(16), 1},
        {"timeslot 16 under PCM30", E1_PCM30, LO_64K, nullptr, mask(Ts(16) | Ts(1)),
         "Invalid 64k Timeslot configuration", E1_PCM30, Ts(1), 1},
        {"timeslot 16 under PCM30C", E1_PCM30C, LO_64K, nullptr, mask(Ts(16)), "Invalid 64k Timeslot configuration",
         E1_PCM30C, Ts(1), 1},
        {"PCM30 clears timeslot 16 from the mask", E1_PCM31, LO_64K, mask(Ts(1) | Ts(16)), framing(E1_PCM30), nullptr,
         E1_PCM30, Ts(1), 1},
        {"a mask left empty becomes timeslot 1", E1_PCM31, LO_64K, mask(Ts(16)), framing(E1_PCM30C), nullptr, E1_PCM30C,
         Ts(1), 1},
        {"VF channel 16 under PCM31", E1_PCM31, LO_2M, vf, channel(16), nullptr, E1_PCM31, Ts(1), 16},
        {"VF channel 16 moves to 1 under PCM30", E1_PCM31, LO_2M,
         [] {
             // The channel is switched on in the same write that selects 16, which PCM31 allows.
             // The change to PCM30 then finds a channel that has become invalid.
             ppParamVf[0]->Write(true, 0);
             ppParamTx2MVfChannel[0]->Write(16, 0);
         },
         framing(E1_PCM30), nullptr, E1_PCM30, Ts(1), 1},
        {"VF channel 16 under PCM30", E1_PCM30, LO_2M, vf, channel(16), "Invalid E1 channel for the selected framing",
         E1_PCM30, Ts(1), 1},
        {"VF channel 16 under PCM30C", E1_PCM30C, LO_2M, vf, channel(16), "Invalid E1 channel for the selected framing",
         E1_PCM30C, Ts(1), 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case keeps the framing, mask and channel of one case from deciding
        // the result of the next.
        CE1TxEngine e;
        ASSERT_TRUE(e.TransmitE1(c.framing, c.low)) << e.Generic().Refusal();
        // A null preparatory write tests false and is skipped.
        if (c.before) {
            ASSERT_TRUE(e.Write(c.before)) << e.Generic().Refusal();
        }
        // Refused gives "(accepted)" when a write goes through, so one comparison covers both
        // outcomes and also pins the exact refusal text.
        EXPECT_EQ(e.Refused(c.writes), c.message != nullptr ? c.message : "(accepted)");
        // The state is checked after refusals too, so a write that was refused but partly applied
        // would fail here.
        EXPECT_EQ(ppParamTx2MFraming[0]->Read(0), c.framingAfter);
        EXPECT_EQ(ppParamTx64kTimeslots2m[0]->Read(0), c.maskAfter);
        EXPECT_EQ(ppParamTx2MVfChannel[0]->Read(0), c.channelAfter);
    }
}

// Checks the switches derived from the VF settings, then both ends of each range with the nearest
// values outside.
TEST_F(E1Tx, VfChannelFlagsAndRanges)
{
    ASSERT_TRUE(engine.TransmitE1(E1_PCM30)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamVf[0]->Write(true, 0); })) << engine.Generic().Refusal();
    EXPECT_TRUE(ppParamTx2MVf[0]->Read(0));
    // The signalling bits need PCM30's multiframe, so this switch follows the framing as well as
    // the VF setting.
    EXPECT_TRUE(ppParamTx2MVfABCDEn[0]->Read(0)) << "PCM30 signals";
    EXPECT_FALSE(ppParamTx2MVfTone[0]->Read(0)) << "TALK";
    EXPECT_FALSE(ppParamTx2MVfABCDUser[0]->Read(0));
    // Tone mode and user signalling are selected first so that the frequency, level and ABCD
    // values tested below are in use.
    ASSERT_TRUE(engine.Write([] {
        ppParamTx2MVfMode[0]->Write(E1_VF_TONE, 0);
        ppParamTx2MVfABCDType[0]->Write(E1_ABCD_USER, 0);
    })) << engine.Generic().Refusal();
    EXPECT_TRUE(ppParamTx2MVfTone[0]->Read(0));
    EXPECT_TRUE(ppParamTx2MVfABCDUser[0]->Read(0));

    // The rows run in order on one engine, and accepted values stay. The values checked after the
    // loop are therefore those of the last accepted row of each setting.
    const struct {
        const char* name;
        std::function<void()> write;
        bool accepted;
    } cases[] = {
        {"frequency 50", [] { ppParamTx2MVfFrequency[0]->Write(50, 0); }, true},
        {"frequency 3950", [] { ppParamTx2MVfFrequency[0]->Write(3950, 0); }, true},
        {"frequency 49", [] { ppParamTx2MVfFrequency[0]->Write(49, 0); }, false},
        {"frequency 3951", [] { ppParamTx2MVfFrequency[0]->Write(3951, 0); }, false},
        {"level -60", [] { ppParamTx2MVfLevel[0]->Write(-60.0f, 0); }, true},
        {"level 3", [] { ppParamTx2MVfLevel[0]->Write(3.0f, 0); }, true},
        {"level -60.1", [] { ppParamTx2MVfLevel[0]->Write(-60.1f, 0); }, false},
        {"level 3.1", [] { ppParamTx2MVfLevel[0]->Write(3.1f, 0); }, false},
        {"channel 0", [] { ppParamTx2MVfChannel[0]->Write(0, 0); }, false},
        {"channel 32", [] { ppParamTx2MVfChannel[0]->Write(32, 0); }, false},
        {"ABCD 15", [] { ppParamTx2MVfABCD[0]->Write(15, 0); }, true},
        {"ABCD 16", [] { ppParamTx2MVfABCD[0]->Write(16, 0); }, false},
        {"ABCD type 3", [] { ppParamTx2MVfABCDType[0]->Write(3, 0); }, false},
        {"ABCD type -1", [] { ppParamTx2MVfABCDType[0]->Write(-1, 0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the verdict alone, because the wording of these range refusals is not part of
        // the test.
        EXPECT_EQ(engine.Refused(c.write) == "(accepted)", c.accepted) << engine.Generic().Refusal();
    }
    // 3950 was the last accepted frequency; had 49 or 3951 been stored despite the refusal, it
    // would show here. The level and ABCD reads work in the same way.
    EXPECT_EQ(ppParamTx2MVfFrequency[0]->Read(0), 3950u);
    EXPECT_EQ(ppParamTx2MVfLevel[0]->Read(0), 3.0f);
    EXPECT_EQ(ppParamTx2MVfABCD[0]->Read(0), 15);
}

// The steps build on one another: each leaves a clock source that the next starts from, so their
// order matters.
TEST_F(E1Tx, ClockSourceOffsetsAndRules)
{
    ASSERT_TRUE(engine.TransmitE1(E1_PCM31)) << engine.Generic().Refusal();
    // The switches and the engine-wide groups.
    const struct {
        // Expected state of the OFF and INT switches, which must hold both for the 2 Mbit/s
        // parameter and for the engine-wide group it feeds.
        int32_t source;
        bool off, in;
    } switches[] = {{OFF, true, false}, {INT, false, true}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.source);
        ASSERT_TRUE(engine.Write([&] { ppParamTx2MClkSrc[0]->Write(s.source, 0); }));
        EXPECT_EQ(ppParamTx2MClkSrcOff[0]->Read(0), s.off);
        EXPECT_EQ(ppParamTx2MClkSrcInt[0]->Read(0), s.in);
        EXPECT_EQ(ppParamTxClkSrcOffPdh[0]->Read(0), s.off);
        EXPECT_EQ(ppParamTxClkSrcInt[0]->Read(0), s.in);
    }
    // Offsets of up to 25 000 ppm either way.
    ASSERT_TRUE(engine.Write([] { ppParamTx2MClkSrc[0]->Write(OFF, 0); }));
    // The negative end is written last, so -25000 is the value the refusals below must leave in
    // place.
    for (float ppm : {25000.0f, -25000.0f}) {
        SCOPED_TRACE(ppm);
        EXPECT_EQ(engine.Refused([&] { ppParamTx2MClkOff[0]->Write(ppm, 0); }), "(accepted)");
    }
    // NaN is included because comparisons with it are false: a check written as "below the minimum
    // or above the maximum" would let it through.
    for (float ppm : {25000.1f, -25000.1f, std::nanf("")}) {
        SCOPED_TRACE(ppm);
        EXPECT_NE(engine.Refused([&] { ppParamTx2MClkOff[0]->Write(ppm, 0); }), "(accepted)");
    }
    // Three refused writes have passed since this value was accepted, and none may have altered
    // it.
    EXPECT_EQ(ppParamTx2MClkOff[0]->Read(0), -25000.0f);

    // RX only from a 2 Mbit/s receiver on the line, which another rate turns back into INT.
    ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_34M)) << engine.Generic().Refusal();
    // The receiver is on PDH but at 34 Mbit/s, so it has no 2 Mbit/s clock to offer.
    EXPECT_EQ(engine.Refused([] { ppParamTx2MClkSrc[0]->Write(RX, 0); }), "Invalid clock when Rx is PDH");
    ASSERT_TRUE(engine.ReceivePdh(HI_2M, LO_2M)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamTx2MClkSrc[0]->Write(RX, 0); })) << engine.Generic().Refusal();
    // This write touches the receiver alone. The transmit source falls back from RX to INT as a
    // consequence, instead of the new receive rate being refused.
    ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_34M)) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTx2MClkSrc[0]->Read(0), INT);

    // SYS:1PPS only with the platform's GPS receiver or atomic clock.
    EXPECT_EQ(engine.Refused([] { ppParamTx2MClkSrc[0]->Write(SYS_1PPS, 0); }),
              "Clock source requires GPS or Atomic Clock");
    // The flag is global, so it is raised around this one write and lowered again at once.
    g_PlatformConfig.m_hasSys1pps = true;
    EXPECT_EQ(engine.Refused([] { ppParamTx2MClkSrc[0]->Write(SYS_1PPS, 0); }), "(accepted)");
    g_PlatformConfig.m_hasSys1pps = false;
    // Lowering the platform flag is not a parameter write, so the source accepted under it stays
    // selected.
    EXPECT_TRUE(ppParamTx2MClkSrcSystem1pps[0]->Read(0));
    EXPECT_TRUE(ppParamTxClkSrcSystem1pps[0]->Read(0)) << "the 1 pps input switched on";

    // EXT: refused by the generic transmitter, as at the other rates.
    EXPECT_EQ(engine.Refused([] { ppParamTx2MClkSrc[0]->Write(EXT, 0); }), "External clock is not support");
    // The refused EXT leaves the previous source, here SYS:1PPS, not the default INT.
    EXPECT_EQ(ppParamTx2MClkSrc[0]->Read(0), SYS_1PPS);
    EXPECT_FALSE(ppParamTx2MClkSrcExt[0]->Read(0));
}

// Covers the link between the jitter frequency and the largest amplitude, then the fixed ranges of
// both settings.
TEST_F(E1Tx, JitterSettingsAndTheirLimit)
{
    ASSERT_TRUE(engine.TransmitE1(E1_PCM31)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamJitter[0]->Write(true, 0); })) << engine.Generic().Refusal();
    // Both switches follow from jitter being on for a line transmitted at 2 Mbit/s.
    EXPECT_TRUE(ppParamTx2MLineJitter[0]->Read(0));
    EXPECT_TRUE(ppParamTx2MLineJitterEn[0]->Read(0));
    // Raising the frequency to 18 kHz pulls 5 UI down to the 0.5 UI limit;
    // lowering it again leaves the amplitude.
    ASSERT_TRUE(engine.Write([] { ppParamTx2MJitterAmp[0]->Write(5.0f, 0); })) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamTx2MJitterFrequency[0]->Write(18000, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTx2MJitterMaxAmp[0]->Read(0), 0.5f);
    EXPECT_EQ(ppParamTx2MJitterAmp[0]->Read(0), 0.5f);
    ASSERT_TRUE(engine.Write([] { ppParamTx2MJitterFrequency[0]->Write(900, 0); })) << engine.Generic().Refusal();
    // The limit is 10 UI again at 900 Hz, but the earlier 5 UI is not remembered. The auto lowers
    // an amplitude above the limit and does not raise one.
    EXPECT_EQ(ppParamTx2MJitterAmp[0]->Read(0), 0.5f);

    // The amplitude rows must come before the frequency rows. They rely on the 10 UI limit at 900
    // Hz, and the row that sets 1 Hz lifts it to 20 UI, under which 10.01 would be accepted.
    const struct {
        const char* name;
        std::function<void()> write;
        bool accepted;
    } cases[] = {
        {"amplitude 10 at 900 Hz", [] { ppParamTx2MJitterAmp[0]->Write(10.0f, 0); }, true},
        {"amplitude 10.01", [] { ppParamTx2MJitterAmp[0]->Write(10.01f, 0); }, false},
        {"amplitude 0", [] { ppParamTx2MJitterAmp[0]->Write(0.0f, 0); }, true},
        {"amplitude -0.01", [] { ppParamTx2MJitterAmp[0]->Write(-0.01f, 0); }, false},
        {"frequency 1", [] { ppParamTx2MJitterFrequency[0]->Write(1, 0); }, true},
        {"frequency 0", [] { ppParamTx2MJitterFrequency[0]->Write(0, 0); }, false},
        {"frequency 100001", [] { ppParamTx2MJitterFrequency[0]->Write(100001, 0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine.Refused(c.write) == "(accepted)", c.accepted) << engine.Generic().Refusal();
    }
    EXPECT_EQ(ppParamTx2MJitterAmp[0]->Read(0), 0.0f);
    // This also shows that the refused frequencies 0 and 100001 left 1 Hz in force.
    EXPECT_EQ(ppParamTx2MJitterMaxAmp[0]->Read(0), 20.0f) << "1 Hz";
}

// Shows that the autos' teardown takes the 2 Mbit/s switch out of the engine-wide OFF group, and
// that building them again puts it back.
TEST_F(E1Tx, GroupMembersLeaveWithTheAutos)
{
    ASSERT_TRUE(engine.TransmitE1(E1_PCM31)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamTx2MClkSrc[0]->Write(OFF, 0); }));
    ASSERT_TRUE(ppParamTxClkSrcOffPdh[0]->Read(0));
    // The group recomputes when a member changes: the 8 Mbit/s switch, written directly.
    auto eightSwitch = [&](bool on) { return engine.Write([on] { ppParamTx8MClkSrcOff[0]->Write(on, 0); }); };
    ASSERT_TRUE(eightSwitch(true));
    ASSERT_TRUE(eightSwitch(false));
    EXPECT_TRUE(ppParamTxClkSrcOffPdh[0]->Read(0)) << "the 2 Mbit/s member is on";
    // This removes the autos but not the parameters, so the 2 Mbit/s switch keeps its value and
    // can be read on the next line.
    E1TxAutosDtor();
    // The switch is still on. If the group goes off below, that must be because the switch was
    // dropped from it, not because its value changed.
    ASSERT_TRUE(ppParamTx2MClkSrcOff[0]->Read(0));
    ASSERT_TRUE(eightSwitch(true));
    ASSERT_TRUE(eightSwitch(false));
    EXPECT_FALSE(ppParamTxClkSrcOffPdh[0]->Read(0)) << "no longer a member";
    // Restores the membership while the fixture's engine is alive, so the autos are in place again
    // when that engine is torn down.
    E1TxAutosCtor(1);
    ASSERT_TRUE(eightSwitch(true));
    ASSERT_TRUE(eightSwitch(false));
    EXPECT_TRUE(ppParamTxClkSrcOffPdh[0]->Read(0));
}

// Checks that the per-instance tables are filled for both instances, that the instances do not
// share settings or registers, and that teardown clears the tables.
TEST(E1TxInstances, TwoInstancesAreBuiltAndTornDown)
{
    {
        // The engine lives in an inner block so that its destructor has run before the null checks
        // that follow.
        CE1TxEngine engine(2);
        ASSERT_TRUE(engine.IsReady());
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NE(ppParamTx2MJitterAmp[i], nullptr);
            EXPECT_NE(ppTx2MTSExecutable[i], nullptr);
            EXPECT_NE(ppTx2MAlarmDriver[i], nullptr);
            EXPECT_NE(ppTxE1V54Driver[i], nullptr);
        }
        // Instance 1 has its own settings and registers: its area holds
        // what its own bring-up wrote (unframed, every timeslot switched
        // on), and instance 0's framing writes none of it.
        const std::string unframed(32, '1');
        std::string framed = unframed;
        // PCM30 reserves timeslot 0 for alignment and timeslot 16 for signalling, so those two
        // cells are switched off and the other 30 stay on.
        framed[0] = framed[16] = '0';
        ASSERT_EQ(engine.Cells(kSecondArea + kTs, 32), unframed);
        // The mark is taken after bring-up, so the writes listed from it onwards belong to the
        // framing change alone.
        const uint64_t mark = engine.Generic().Mark();
        ASSERT_TRUE(engine.Write([] { ppParamTx2MFraming[0]->Write(E1_PCM30, 0); }));
        EXPECT_EQ(ppParamTx2MFraming[1]->Read(0), E1_UNFRAM);
        EXPECT_EQ(engine.Cells(kTs, 32), framed);
        // The lower two bits are compared and the rest masked off, as other settings may share
        // this register.
        EXPECT_EQ(engine.Written(e1txtest::kConfig) & 0x03, 0x02) << "MFAS";
        // An empty list of writes is stricter than unchanged contents: rewriting instance 1 with
        // the value it already held would pass the cell comparison but fail here.
        EXPECT_EQ(engine.Bytes(mark, kSecondArea + kTs), std::vector<int>{});
        EXPECT_EQ(engine.Bytes(mark, kSecondArea + e1txtest::kConfig), std::vector<int>{});
        EXPECT_EQ(engine.Cells(kSecondArea + kTs, 32), unframed);
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ppParamTx2MJitterAmp[i], nullptr);
        EXPECT_EQ(ppTx2MTSExecutable[i], nullptr);
        EXPECT_EQ(ppTx2MAlarmDriver[i], nullptr);
    }
    // Building again after teardown shows that nothing left over prevents it. With one instance,
    // slot 1 of the table has to stay null.
    CE1TxEngine one(1);
    EXPECT_NE(ppParamTx2MClkSrc[0], nullptr);
    EXPECT_EQ(ppParamTx2MClkSrc[1], nullptr);
}

}  // namespace
