// The 1.5 Mbit/s transmit half's settings over the stand-in: the timeslot
// switches by framing, low rate and mask and under an injected alarm, the
// idle filling, the error, 56k and multiplexer fields, thru mode with its
// rule, auto and loop field, the loop-code settings with their validity
// flags, rules and autos, the ESF data link's words, a saved text with
// both kinds of a shared key, and two instances built and torn down.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/BlockList.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1Tx.h"
#include "engine/blocks/tcarrier/Ds1TxDrivers.h"
#include "engine/blocks/tcarrier/Ds1TxExecutables.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/blocks/tcarrier/tests/support/Ds1TxTestSupport.h"
#include "engine/core/AlarmModifiers.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Port.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

namespace {

using namespace blocktest::values;
using blocktest::values::HI_1M5;
using blocktest::values::HI_2M;
using blocktest::values::HI_45M;
using blocktest::values::LO_1M5;
using blocktest::values::LO_2M;
using blocktest::values::LO_56K;
using blocktest::values::LO_64K;
using namespace ds1txtest;

// An injected alarm the test switches, as the injection does: on, then the
// executable's run, then the send.
class CTestIndicator : public CAlarmIndicator {
public:
    // The owner is the executable whose output the alarm overrides; Switch reaches it through
    // m_pOwner.
    explicit CTestIndicator(CExecWithAlarmsExecutable* owner) : CAlarmIndicator(owner, 1) {}
    // The flag has to change before the run, since Execute decides by it what to send. In the
    // other order the registers would stay one switch behind.
    void Switch(bool on)
    {
        m_bOn = on;
        m_pOwner->Execute();
    }
};

class Ds1Tx : public ::testing::Test {
protected:
    // A failed assertion in SetUp keeps the test body from running, so no test touches the
    // parameter arrays of an engine that did not come up.
    void SetUp() override { ASSERT_TRUE(engine.IsReady()); }
    // A position in the record of register writes. Bytes(mark, address) then gives what was
    // written to that address since, in order, while Cells gives just the resulting state.
    uint64_t Mark() { return engine.Generic().Mark(); }
    // Works on the last byte written to the address. For 0x0D, shift 2 and 2 bits give (0x0D >> 2)
    // & 3 = 3.
    int Field(uint16_t address, int shift, int bits) { return (engine.Written(address) >> shift) & ((1 << bits) - 1); }
    CDs1TxEngine engine;
};

TEST_F(Ds1Tx, FreshInstanceSavesTheSettingsThatApplyAndLoadsThemBack)
{
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::Ds1Tx), std::vector<std::string>{}) << "a fresh 2M line";
    ASSERT_TRUE(engine.Ds1Line(DS1_ESF)) << engine.Generic().Refusal();
    // Only settings that apply are listed: with the loop type at IN, LOOP:MODE:IN is there and the
    // other loop modes are not. The clock offset is missing too, as the source is not OFF.
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::Ds1Tx), (std::vector<std::string>{
                                                                       "EnumParam TX:PDH:1M5:FRAM V C 2",
                                                                       "EnumParam TX:PDH:1M5:CLK:SRC V U 0",
                                                                       "BoolParam TX:PDH:1M5:THRU V U 0",
                                                                       "EnumParam TX:PDH:1M5:LINE:CODE V U 0",
                                                                       "EnumParam TX:PDH:1M5:LOOP:TYPE V U 0",
                                                                       "EnumParam TX:PDH:1M5:LOOP:MODE:IN V U 0",
                                                                   }));
    // Source OFF and type USER make the offset and the user word apply, so both must now turn up
    // in the text. The word is saved in decimal: 0x1234 is 4660.
    ASSERT_TRUE(engine.Write([] {
        ppParamTx1M5LineCode[0]->Write(1, 0);
        ppParamTx1M5ClkSrc[0]->Write(CLK_SRC_OFF, 0);
        ppParamTx1M5ClkOff[0]->Write(-7.5f, 0);
        ppParamTxDs1InjLoopType[0]->Write(DS1_LOOP_USER, 0);
        ppParamTxDs1InjLoopModeUserDword[0]->Write(0x1234, 0);
    })) << engine.Generic().Refusal();
    const std::string text = engine.Generic().Saved();
    EXPECT_NE(text.find("FloatParam TX:PDH:1M5:CLK:OFF V C -7.5"), std::string::npos) << text;
    EXPECT_NE(text.find("Uint32Param TX:PDH:1M5:LOOP:USER:DWORD V C 4660"), std::string::npos) << text;
    ppParameterManager[0]->Reset(0);
    // Guards the comparison after the load. If Reset left the settings as they were, a load that
    // did nothing would pass.
    ASSERT_NE(engine.Generic().Saved(), text);
    std::istringstream in(text);
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true)) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Generic().Saved(), text);
    EXPECT_EQ(ppParamTxDs1InjLoopType[0]->Read(0), DS1_LOOP_USER);
    EXPECT_EQ(ppParamTx1M5ClkSrc[0]->Read(0), CLK_SRC_OFF);
}

TEST_F(Ds1Tx, JitterOnTheDs1LineWritesTheGeneratorWords)
{
    constexpr uint16_t kJitFreq = 0xF20;
    constexpr uint16_t kJitAmp = 0xF24;
    // Puts a 32-bit word together from four byte registers, lowest byte at the lowest address. The
    // frequency word 556 is 0x22C, so 0xF20 holds 0x2C and 0xF21 holds 0x02.
    auto written32 = [this](uint16_t address) {
        uint32_t word = 0;
        for (int b = 0; b < 4; ++b)
            word |= static_cast<uint32_t>(engine.Written(static_cast<uint16_t>(address + b))) << (8 * b);
        return word;
    };
    // The product is narrowed to float before the fraction is cut off, and the test must round in
    // the same steps to get the same word. 400 Hz gives 556.34 and so 556; 40000 Hz gives 55634.
    const auto frequencyWord = [](uint32_t f) { return static_cast<uint32_t>(static_cast<float>(f * 1.39085)); };
    // Linear with a negative offset, so amplitudes below about 0.0035 come out negative and are
    // held at 0; converting a negative float to unsigned is undefined. 64 gives 509785.6 - 27.548,
    // cut to 509758, and 0.5 gives 3955.
    const auto ampWord = [](float a) {
        const float word = static_cast<float>(static_cast<float>(a * 7965.4) + -27.548);
        return word > 0.0f ? static_cast<uint32_t>(word) : 0u;
    };
    ASSERT_TRUE(engine.Ds1Line(DS1_ESF)) << engine.Generic().Refusal();
    // Both the general jitter switch and the transmitter's are set; the assertion after it checks
    // the flag that must be on for the DS1 line before any word is compared.
    ASSERT_TRUE(engine.Write([] {
        ppParamJitter[0]->Write(true, 0);
        ppParamTxJitter[0]->Write(true, 0);
    })) << engine.Generic().Refusal();
    ASSERT_TRUE(ppParamTx1M5LineJitterEn[0]->Read(0));
    EXPECT_EQ(ppParamTx1M5JitterMaxAmp[0]->Read(0), 64.0f) << "the mask at 400 Hz";
    const struct {
        uint32_t frequency;
        float amp;
    } cases[] = {{400, 64.0f}, {8000, 0.5f}, {40000, 0.5f}, {1000, 0.0f}, {2, 0.003f}};
    // Frequency and amplitude are committed together, because the permitted amplitude depends on
    // the frequency. The 64 of the first row is the limit at 400 Hz.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency);
        ASSERT_TRUE(engine.Write([&] {
            ppParamTx1M5JitterFrequency[0]->Write(c.frequency, 0);
            ppParamTx1M5JitterAmp[0]->Write(c.amp, 0);
        })) << engine.Generic().Refusal();
        EXPECT_EQ(written32(kJitFreq), frequencyWord(c.frequency));
        EXPECT_EQ(written32(kJitAmp), ampWord(c.amp));
    }
    EXPECT_EQ(written32(kJitAmp), 0u) << "0.003 UI falls below the formula's 0: the word stays at 0";
    // rfind with position 0 tests only that the message begins with "Number"; the rest of the text
    // is left open.
    EXPECT_EQ(engine.Refused([] { ppParamTx1M5JitterAmp[0]->Write(-0.5f, 0); }).rfind("Number", 0), 0u)
        << "the lower limit 0";
    // 40000 was accepted in the table, so this is the first value above the range. Refused returns
    // "(accepted)" when a write goes through, so any other text means a refusal.
    EXPECT_NE(engine.Refused([] { ppParamTx1M5JitterFrequency[0]->Write(40001, 0); }), "(accepted)");
}

TEST_F(Ds1Tx, TimeslotCellsFollowFramingLowRateAndMask)
{
    // Bit k of a mask is cell k, and cell 24 is the framing bit. 0x800005 has bits 0, 2 and 23 set
    // and switches on those three cells. In 0xFF000002 only bit 1 counts: bit 24 would otherwise
    // switch on the framing cell of a framed signal. The 1M5 rows carry masks of 1 to show that
    // the masks are ignored at full rate.
    const struct {
        const char* name;
        int32_t low;
        int32_t framing;
        uint32_t mask64k;
        uint32_t mask56k;
        uint32_t cells;  // of 25, bit k = cell k
    } cases[] = {
        {"1M5 unframed: the framing bit too", LO_1M5, DS1_UNFRAM, 1, 1, 0x1FFFFFF},
        {"1M5 SF", LO_1M5, DS1_SF, 1, 1, 0x0FFFFFF},
        {"1M5 ESF", LO_1M5, DS1_ESF, 1, 1, 0x0FFFFFF},
        {"64K mask", LO_64K, DS1_ESF, 0x800005, 1, 0x800005},
        {"56K mask", LO_56K, DS1_SF, 1, 0x000F00, 0x000F00},
        {"64K mask of bits beyond 24", LO_64K, DS1_SF, 0xFF000002, 1, 0x000002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.TransmitPdh(HI_1M5, c.low)) << engine.Generic().Refusal();
        ASSERT_TRUE(engine.Write([&] {
            ppParamTx1M5Framing[0]->Write(c.framing, 0);
            ppParamTx64kTimeslots1m5[0]->Write(c.mask64k, 0);
            ppParamTx56kTimeslots1m5[0]->Write(c.mask56k, 0);
        })) << engine.Generic().Refusal();
        EXPECT_EQ(engine.Cells(ds1txtest::kTs, 25), CellsOf(c.cells, 25));
    }

    // An injected alarm puts the pattern into all 25 cells, one by one, and
    // its end the selection back.
    ASSERT_TRUE(engine.TransmitPdh(HI_1M5, LO_64K));
    ASSERT_TRUE(engine.Write([] { ppParamTx64kTimeslots1m5[0]->Write(0x10, 0); }));
    // Tied to the executable that sends the timeslot switches. Being a local, it is gone before
    // the fixture destroys the engine and that executable.
    CTestIndicator ais(ppTx1M5TSExecutable[0]);
    uint64_t mark = Mark();
    ais.Switch(true);
    std::vector<int> all;
    // A written byte is the cell number with 0x80 added for on, so cell 0 is 0x80 and cell 24 is
    // 0x98. All 25 are expected in rising order.
    for (int cell = 0; cell < 25; ++cell)
        all.push_back(0x80 | cell);
    EXPECT_EQ(engine.Bytes(mark, ds1txtest::kTs), all);
    EXPECT_EQ(engine.Cells(ds1txtest::kTs, 25), CellsOf(0x1FFFFFF, 25));
    ais.Switch(false);
    EXPECT_EQ(engine.Cells(ds1txtest::kTs, 25), CellsOf(0x10, 25));

    // While the VF channel is sent the switches are the VF channel's alone.
    ASSERT_TRUE(engine.Write([] {
        // The low rate is still 64K with mask 0x10, so the VF channel has to displace a selection
        // that is in force. Channels count from 1 and cells from 0: channel 7 is cell 6.
        ppParamVf[0]->Write(true, 0);
        ppParamTx1M5VfChannel[0]->Write(7, 0);
    })) << engine.Generic().Refusal();
    ASSERT_TRUE(ppParamTx1M5Vf[0]->Read(0));
    EXPECT_EQ(engine.Cells(ds1txtest::kTs, 25), CellsOf(1u << 6, 25));
    mark = Mark();
    // The new mask is stored but must cause no write at all, which the list of bytes since the
    // mark shows. It reaches the cells only when VF goes off, and then as 0xFF, not the earlier
    // 0x10.
    ASSERT_TRUE(engine.Write([] { ppParamTx64kTimeslots1m5[0]->Write(0xFF, 0); }));
    EXPECT_TRUE(engine.Bytes(mark, ds1txtest::kTs).empty()) << "the mask waits while the VF channel is sent";
    ASSERT_TRUE(engine.Write([] { ppParamVf[0]->Write(false, 0); }));
    ASSERT_FALSE(ppParamTx1M5Vf[0]->Read(0));
    EXPECT_EQ(engine.Cells(ds1txtest::kTs, 25), CellsOf(0xFF, 25)) << "the mask back once the VF channel goes";
}

TEST_F(Ds1Tx, IdleFillingIsAllOnesOrTheIdleWord)
{
    ASSERT_TRUE(engine.TransmitPdh(HI_1M5, LO_64K));
    // Each row differs from the one before, so each has something to send. 0xFEFE has bits 0 and 8
    // clear: its bytes start 0x00, 0x81, and cell 8 is written as 0x08.
    const struct {
        int32_t idle;
        uint16_t word;
    } cases[] = {{DS1_IDLE_IDLE, 0xFEFE}, {DS1_IDLE_AIS, 0xFFFF}, {DS1_IDLE_IDLE, 0xFEFE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idle);
        const uint64_t mark = Mark();
        ASSERT_TRUE(engine.Write([&] { ppParamTx1M5Idle[0]->Write(c.idle, 0); }));
        std::vector<int> expected;
        for (int cell = 0; cell < 16; ++cell)
            expected.push_back(((c.word >> cell) & 1 ? 0x80 : 0) | cell);
        EXPECT_EQ(engine.Bytes(mark, kIdle), expected) << "cell 0 upward";
        EXPECT_EQ(engine.Cells(kIdle, 16), CellsOf(c.word, 16));
    }
    // Checks the two clear cells by index, without CellsOf, so that a mistake in the order of bits
    // shared by helper and expectation would still show.
    EXPECT_EQ(engine.Cells(kIdle, 16)[0], '0');
    EXPECT_EQ(engine.Cells(kIdle, 16)[8], '0');
}

TEST_F(Ds1Tx, FramingErrorAnd56kFields)
{
    // Framing: SF 0, ESF 1, unframed 3, and 3 while an alarm indicator is on.
    ASSERT_TRUE(engine.TransmitPdh(HI_1M5, LO_1M5));
    // ESF comes last on purpose: the indicator and the kept framing field further down are both
    // compared with its value 1.
    for (const auto& c :
         std::vector<std::pair<int32_t, int>>{{DS1_SF, 0}, {DS1_ESF, 1}, {DS1_UNFRAM, 3}, {DS1_ESF, 1}}) {
        SCOPED_TRACE(c.first);
        ASSERT_TRUE(engine.Write([&] { ppParamTx1M5Framing[0]->Write(c.first, 0); }));
        EXPECT_EQ(Field(ds1txtest::kFramReg, 0, 2), c.second);
    }
    // The framing setting stays ESF throughout. The 3 comes from the indicator alone, and
    // switching it off must bring the 1 back without another write of the setting.
    CTestIndicator lof(ppTx1M5FramingExecutable[0]);
    lof.Switch(true);
    EXPECT_EQ(Field(ds1txtest::kFramReg, 0, 2), 3);
    lof.Switch(false);
    EXPECT_EQ(Field(ds1txtest::kFramReg, 0, 2), 1);

    // The error field: 3 while nothing is injected, 1 frame-bit errors, 2 CRC-6.
    ppTx1M5FasErrorDriver[0]->Set(false);
    EXPECT_EQ(Field(ds1txtest::kFramReg, 2, 2), 3);
    ppTx1M5FasErrorDriver[0]->Set(true);
    EXPECT_EQ(Field(ds1txtest::kFramReg, 2, 2), 1);
    // The frame-bit driver was left on, yet the field goes to 2 and then, with the CRC driver off,
    // to 3 rather than back to 1. The two drivers share one field and the last call decides it.
    ppTx1M5CrcErrorDriver[0]->Set(true);
    EXPECT_EQ(Field(ds1txtest::kFramReg, 2, 2), 2);
    ppTx1M5CrcErrorDriver[0]->Set(false);
    EXPECT_EQ(Field(ds1txtest::kFramReg, 2, 2), 3);
    ppTx1M5YellDriver[0]->Set(true);
    EXPECT_EQ(Field(ds1txtest::kFramReg, 5, 1), 1);
    ppTx1M5YellDriver[0]->Set(false);
    EXPECT_EQ(Field(ds1txtest::kFramReg, 5, 1), 0);
    // Framing, error and yellow alarm share one register, so a driver must change only its own
    // bits and keep the others.
    EXPECT_EQ(Field(ds1txtest::kFramReg, 0, 2), 1) << "the framing field kept";

    // The 56k bit with a 56 kbit/s channel or the VF channel; the 56k
    // overwrite with the VF channel only.
    EXPECT_EQ(Field(ds1txtest::kFramReg, 6, 1), 0);
    ASSERT_TRUE(engine.TransmitPdh(HI_1M5, LO_56K));
    EXPECT_EQ(Field(ds1txtest::kFramReg, 6, 1), 1);
    EXPECT_EQ(Field(kLoopback, 2, 1), 0);
    // Returning to the full rate clears the 56k bit first, so that the VF channel alone is seen to
    // set it again.
    ASSERT_TRUE(engine.TransmitPdh(HI_1M5, LO_1M5));
    EXPECT_EQ(Field(ds1txtest::kFramReg, 6, 1), 0);
    ASSERT_TRUE(engine.Write([] { ppParamVf[0]->Write(true, 0); }));
    EXPECT_EQ(Field(ds1txtest::kFramReg, 6, 1), 1);
    EXPECT_EQ(Field(kLoopback, 2, 1), 1);
}

TEST_F(Ds1Tx, MultiplexerAndChannelOfADs1InsideADs3)
{
    ASSERT_TRUE(engine.TransmitPdh(HI_45M, LO_1M5)) << engine.Generic().Refusal();
    EXPECT_EQ(Field(k6MInj, 5, 1), 1);
    // With channels counted from 1, the DS2 is (channel - 1) / 4 and the place within it (channel
    // - 1) % 4. Channel 28 gives 27 / 4 = 6 and 27 % 4 = 3; channel 6 gives 1 and 1, and channel 9
    // is the first of DS2 number 2.
    const struct {
        uint8_t channel;
        int ds1InDs2;
        int ds2;
    } cases[] = {{9, 0, 2}, {28, 3, 6}, {1, 0, 0}, {6, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.channel));
        ASSERT_TRUE(engine.Write([&] { ppParamTx45MChan[0]->Write(c.channel, 0); })) << engine.Generic().Refusal();
        EXPECT_EQ(Field(ds1txtest::k6MConfig, 0, 2), c.ds1InDs2);
        EXPECT_EQ(Field(ds1txtest::k45MConfig, 3, 3), c.ds2);
    }
    // With the DS1 directly on the line the multiplexer bit has to go off again, not just stay as
    // the DS3 left it.
    ASSERT_TRUE(engine.TransmitPdh(HI_1M5, LO_1M5));
    EXPECT_EQ(Field(k6MInj, 5, 1), 0);
}

// The DS1 line with both sides on DS1, framed, clocked from the receiver.
void ThruReady(CDs1TxEngine& engine)
{
    // An ASSERT in a helper leaves only the helper. The callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE so that the test stops too.
    ASSERT_TRUE(engine.ReceivePdh(HI_1M5, LO_1M5)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Ds1Line(DS1_ESF)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamTx1M5ClkSrc[0]->Write(CLK_SRC_RX, 0); })) << engine.Generic().Refusal();
}

TEST_F(Ds1Tx, ThruOnlyOnAFramedLineClockedFromTheReceiver)
{
    const char* const kRefusal = "Invalid DS1 Through mode configuration";
    ASSERT_NO_FATAL_FAILURE(ThruReady(engine));
    // Each row commits the broken condition and the switch-on together. The table relies on a
    // refusal undoing both writes: after the first row the framing is ESF again, so the second
    // fails for its clock alone. The SF row is accepted and has to stay last, because the checks
    // below need thru switched on.
    const struct {
        const char* name;
        std::function<void()> writes;
        const char* message;
    } cases[] = {
        {"unframed",
         [] {
             ppParamTx1M5Framing[0]->Write(DS1_UNFRAM, 0);
             ppParamTx1M5Thru[0]->Write(true, 0);
         },
         kRefusal},
        {"internal clock",
         [] {
             ppParamTx1M5ClkSrc[0]->Write(CLK_SRC_INT, 0);
             ppParamTx1M5Thru[0]->Write(true, 0);
         },
         kRefusal},
        {"a DS1 inside a DS3",
         [] {
             ppParamTxPdhHiRate[0]->Write(HI_45M, 0);
             ppParamTx1M5Thru[0]->Write(true, 0);
         },
         kRefusal},
        {"SF",
         [] {
             ppParamTx1M5Framing[0]->Write(DS1_SF, 0);
             ppParamTx1M5Thru[0]->Write(true, 0);
         },
         "(accepted)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine.Refused(c.writes), c.message);
    }
    ASSERT_TRUE(ppParamTx1M5Thru[0]->Read(0));
    EXPECT_EQ(Field(kLoopback, 0, 2), 1) << "payload loop";

    // A later change that breaks a condition switches thru off instead.
    EXPECT_EQ(engine.Refused([] { ppParamTx1M5Framing[0]->Write(DS1_UNFRAM, 0); }), "(accepted)");
    EXPECT_FALSE(ppParamTx1M5Thru[0]->Read(0));
    EXPECT_EQ(Field(kLoopback, 0, 2), 0);
    // The framing is unframed at this point. That both writes pass in one transaction shows that
    // the rule judges the new values, not those in force before.
    ASSERT_TRUE(engine.Write([] {
        ppParamTx1M5Framing[0]->Write(DS1_ESF, 0);
        ppParamTx1M5Thru[0]->Write(true, 0);
    }));
    EXPECT_EQ(engine.Refused([] { ppParamTx1M5ClkSrc[0]->Write(CLK_SRC_INT, 0); }), "(accepted)");
    EXPECT_FALSE(ppParamTx1M5Thru[0]->Read(0));
    EXPECT_EQ(Field(kLoopback, 0, 2), 0);
}

TEST_F(Ds1Tx, ThruOnLoadsBackFromItsText)
{
    ASSERT_NO_FATAL_FAILURE(ThruReady(engine));
    ASSERT_TRUE(engine.Write([] { ppParamTx1M5Thru[0]->Write(true, 0); })) << engine.Generic().Refusal();
    const std::string text = engine.Generic().Saved();
    // Reset is there to clear what thru depends on as well. The load must bring back the framing,
    // the clock source and thru as one set, or the rule or the automatic switch-off would keep
    // thru from coming on.
    ppParameterManager[0]->Reset(0);
    std::istringstream in(text);
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true)) << engine.Generic().Refusal();
    EXPECT_TRUE(ppParamTx1M5Thru[0]->Read(0)) << text;
    // The register is checked besides the parameter, so the load must also have run the
    // executable.
    EXPECT_EQ(Field(kLoopback, 0, 2), 1);
}

TEST_F(Ds1Tx, ThruExecutableDropsUnderAnIndicatorAndLeavesTheEmulationAlone)
{
    ASSERT_NO_FATAL_FAILURE(ThruReady(engine));
    ASSERT_TRUE(engine.Write([] { ppParamTx1M5Thru[0]->Write(true, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(Field(kLoopback, 0, 2), 1);
    CTestIndicator ais(ppDs1ThruExec[0]);
    ais.Switch(true);
    EXPECT_EQ(Field(kLoopback, 0, 2), 0) << "normal while AIS is injected";
    ais.Switch(false);
    EXPECT_EQ(Field(kLoopback, 0, 2), 1);

    // The loopback emulation owns the field while it is on.
    ASSERT_TRUE(engine.Write([] { ppParamRx1M5LoopEmulationOn[0]->Write(true, 0); }));
    // Written straight to the port to stand for the emulation. The value 2 is neither the 0 nor
    // the 1 that thru sends, so any interference would be visible.
    ppPortTx1M5Loopback[0]->Write(2);
    // Taken after the port write, so that the test's own byte is not counted. What follows
    // triggers the thru executable by its parameter and by the indicator, and neither may write.
    const uint64_t mark = Mark();
    ASSERT_TRUE(engine.Write([] { ppParamTx1M5Thru[0]->Write(false, 0); }));
    ais.Switch(true);
    ais.Switch(false);
    EXPECT_TRUE(engine.Bytes(mark, kLoopback).empty());
    EXPECT_EQ(Field(kLoopback, 0, 2), 2);
}

// The 32 cells of a 16-bit data-link word in both halves.
std::string WordCells(uint16_t word)
{
    // The word fills cells 0 to 15 and again 16 to 31, so 0x7EFF becomes 0x7EFF7EFF.
    return CellsOf(static_cast<uint64_t>(word) | static_cast<uint64_t>(word) << 16, 32);
}

// The cell writes of Set: bit k to cell k, then cell k + 16, k upward.
std::vector<int> SetWrites(uint16_t word)
{
    // The halves are written interleaved. For 0x0EFF, bit 0 gives 0x80 and 0x90, the clear bit 8
    // gives 0x08 and 0x18, and bit 9 gives 0x89 and 0x99.
    std::vector<int> writes;
    for (int k = 0; k < 16; ++k) {
        const int on = (word >> k) & 1 ? 0x80 : 0;
        writes.push_back(on | k);
        writes.push_back(on | (k + 16));
    }
    return writes;
}

// The bit-oriented message of T1.403, 0xxxxxx0 11111111 sent first bit first:
// the message byte's bits 1 to 6 carry the code, low byte all ones.
constexpr uint16_t Message(uint8_t code)
{
    // The shift of 9 is one byte plus the message's leading 0, and the six-bit mask keeps bit 15
    // clear for the closing 0. Code 0x07 gives 0x0E00, and with the low byte 0x0EFF.
    return static_cast<uint16_t>((code & 0x3F) << 9 | 0xFF);
}

TEST_F(Ds1Tx, DataLinkSendsIdleYellowAndTheLoopWords)
{
    // Ties the formula to the literal words used in the table below, at compile time.
    static_assert(Message(0x07) == 0x0EFF && Message(0x0A) == 0x14FF && Message(0x1C) == 0x38FF &&
                      Message(0x19) == 0x32FF && Message(0x3F) == 0x7EFF && Message(0) == 0x00FF,
                  "line up, payload up, line down, payload down, idle flag, yellow");
    ASSERT_TRUE(engine.Ds1Line(DS1_ESF));
    ASSERT_TRUE(engine.Write([] { ppParamTxDs1InjLoopType[0]->Write(DS1_LOOP_FDL, 0); }));
    EXPECT_EQ(engine.Cells(kDataLink, 32), WordCells(0x7EFF)) << "idle after the bring-up";

    // With both requests on, up wins. The idle row turns both off and must return the word to
    // 0x7EFF, whatever the mode.
    const struct {
        const char* name;
        int32_t mode;
        bool up;
        bool down;
        uint16_t word;
    } cases[] = {
        {"line up", DS1_FDL_LINE, true, false, 0x0EFF},     {"payload up", DS1_FDL_PAYL, true, false, 0x14FF},
        {"line down", DS1_FDL_LINE, false, true, 0x38FF},   {"payload down", DS1_FDL_PAYL, false, true, 0x32FF},
        {"up over down", DS1_FDL_LINE, true, true, 0x0EFF}, {"idle", DS1_FDL_PAYL, false, false, 0x7EFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t mark = Mark();
        // Three parameters change in one transaction. The exact comparison of the bytes shows that
        // the word is then sent once, not once for each parameter.
        ASSERT_TRUE(engine.Write([&] {
            ppParamTxDs1InjLoopModeFdl[0]->Write(c.mode, 0);
            ppParamTxDs1InjLoopFdlUp[0]->Write(c.up, 0);
            ppParamTxDs1InjLoopFdlDown[0]->Write(c.down, 0);
        })) << engine.Generic().Refusal();
        EXPECT_EQ(engine.Cells(kDataLink, 32), WordCells(c.word));
        if (c.up || c.down) {
            EXPECT_EQ(engine.Bytes(mark, kDataLink), SetWrites(c.word));
        }
    }

    // A mode change under a request switches the word at once.
    ASSERT_TRUE(engine.Write([] {
        ppParamTxDs1InjLoopModeFdl[0]->Write(DS1_FDL_LINE, 0);
        ppParamTxDs1InjLoopFdlUp[0]->Write(true, 0);
    }));
    EXPECT_EQ(engine.Cells(kDataLink, 32), WordCells(0x0EFF));
    ASSERT_TRUE(engine.Write([] { ppParamTxDs1InjLoopModeFdl[0]->Write(DS1_FDL_PAYL, 0); }));
    EXPECT_EQ(engine.Cells(kDataLink, 32), WordCells(0x14FF));

    // The yellow alarm over the loop-up word, cell by cell from 0; then back.
    CTestIndicator yellow(ppTx1M5DLExecutable[0]);
    const uint64_t mark = Mark();
    yellow.Switch(true);
    // The alarm fills cells 0 to 31 in plain rising order, unlike the interleaved writes of
    // SetWrites. The first eight cells of each half are on, so cell 7 is 0x87, cell 8 is 0x08 and
    // cell 16 is 0x90: the word 0x00FF twice.
    std::vector<int> fill;
    for (int cell = 0; cell < 32; ++cell)
        fill.push_back((cell % 16 < 8 ? 0x80 : 0) | cell);
    EXPECT_EQ(engine.Bytes(mark, kDataLink), fill);
    EXPECT_EQ(engine.Cells(kDataLink, 32), WordCells(0x00FF));
    yellow.Switch(false);
    // The request and the payload mode are still set, so the end of the alarm restores the loop-up
    // word and not idle.
    EXPECT_EQ(engine.Cells(kDataLink, 32), WordCells(0x14FF));
}

TEST_F(Ds1Tx, LoopTypeAndHdslLongRulesAndAutos)
{
    ASSERT_TRUE(engine.Ds1Line(DS1_SF));
    EXPECT_EQ(engine.Refused([] { ppParamTxDs1InjLoopType[0]->Write(DS1_LOOP_FDL, 0); }), "Ds1 Loop FDL only when ESF");
    // The same type as in the refusal above, now with ESF in the same transaction. The rule looks
    // at the framing that would result, so the order of the two settings needs no separate
    // commits.
    EXPECT_EQ(engine.Refused([] {
        ppParamTx1M5Framing[0]->Write(DS1_ESF, 0);
        ppParamTxDs1InjLoopType[0]->Write(DS1_LOOP_FDL, 0);
    }),
              "(accepted)");
    // The framing leaving ESF turns FDL into IN.
    ASSERT_TRUE(engine.Write([] { ppParamTx1M5Framing[0]->Write(DS1_UNFRAM, 0); }));
    EXPECT_EQ(ppParamTxDs1InjLoopType[0]->Read(0), DS1_LOOP_IN);

    ASSERT_TRUE(engine.Write([] {
        ppParamTxDs1InjLoopType[0]->Write(DS1_LOOP_HDSL_LONG, 0);
        ppParamTxDs1InjLoopModeHdslLong[0]->Write(DS1_HDSL_H4R2, 0);
    }));
    // The mode already is H4R2, but writing it again with the wires makes it an explicit demand,
    // and the pair is refused as a whole. When the wires are written alone, further down, the mode
    // gives way and falls back to HTUC.
    EXPECT_EQ(engine.Refused([] {
        ppParamTxDs1InjLoopWiresHdslLong[0]->Write(DS1_WIRES_2, 0);
        ppParamTxDs1InjLoopModeHdslLong[0]->Write(DS1_HDSL_H4R2, 0);
    }),
              "Invalid mode for Wires selection");
    EXPECT_EQ(ppParamTxDs1InjLoopWiresHdslLong[0]->Read(0), DS1_WIRES_4);
    ASSERT_TRUE(engine.Write([] { ppParamTxDs1InjLoopWiresHdslLong[0]->Write(DS1_WIRES_2, 0); }));
    EXPECT_EQ(ppParamTxDs1InjLoopModeHdslLong[0]->Read(0), DS1_HDSL_HTUC);
    // HTUR is accepted with two wires, so HTUC is only the fallback. It also makes the later write
    // of HTUC a real mode change, which must leave the armed flag on.
    ASSERT_TRUE(engine.Write([] { ppParamTxDs1InjLoopModeHdslLong[0]->Write(DS1_HDSL_HTUR, 0); }));

    // The armed flag (the sequences' to set) goes when the type leaves HDSL:LONG.
    ASSERT_TRUE(engine.Write([] { ppParamTxDs1InjLoopHdslLongArmed[0]->Write(true, 0); }));
    ASSERT_TRUE(engine.Write([] { ppParamTxDs1InjLoopModeHdslLong[0]->Write(DS1_HDSL_HTUC, 0); }));
    EXPECT_TRUE(ppParamTxDs1InjLoopHdslLongArmed[0]->Read(0));
    ASSERT_TRUE(engine.Write([] { ppParamTxDs1InjLoopType[0]->Write(DS1_LOOP_USER, 0); }));
    EXPECT_FALSE(ppParamTxDs1InjLoopHdslLongArmed[0]->Read(0));
}

TEST_F(Ds1Tx, LoopValidityFlagsFollowTheType)
{
    // The order of this array is the order of the digits in the table; a flag moved here changes
    // the meaning of every row.
    CBoolParameter** const flags[] = {ppParamTxDs1InjLoopInbandValid,    ppParamTxDs1InjLoopFdlValid,
                                      ppParamTxDs1InjLoopHdslShortValid, ppParamTxDs1InjLoopHdslLongValid,
                                      ppParamTxDs1InjLoopUserValid,      ppParamTxDs1InjLoopDirValid};
    // Each type has its own flag, and the last digit is the direction flag, which is on for every
    // type but USER. "000101" is thus HDSL:LONG with a direction, and "000010" the user word
    // alone.
    const struct {
        int32_t type;
        const char* valid;  // in the order of flags
    } cases[] = {
        {DS1_LOOP_IN, "100001"},   {DS1_LOOP_FDL, "010001"},       {DS1_LOOP_HDSL_SHORT, "001001"},
        {DS1_LOOP_USER, "000010"}, {DS1_LOOP_HDSL_LONG, "000101"},
    };
    // ESF is needed for the FDL row, which any other framing would refuse.
    ASSERT_TRUE(engine.Ds1Line(DS1_ESF));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(engine.Write([&] { ppParamTxDs1InjLoopType[0]->Write(c.type, 0); }));
        std::string valid;
        for (CBoolParameter** f : flags)
            valid += f[0]->Read(0) ? '1' : '0';
        EXPECT_EQ(valid, c.valid);
    }
    // No DS1 carried: none applies.
    ASSERT_TRUE(engine.TransmitPdh(HI_2M, LO_2M));
    for (CBoolParameter** f : flags)
        EXPECT_FALSE(f[0]->Read(0));
}

TEST_F(Ds1Tx, SharedSignallingKeyRestoresBothKindsAndCopies)
{
    ASSERT_TRUE(engine.Ds1Line(DS1_SF));
    ASSERT_TRUE(engine.Write([] {
        ppParamVf[0]->Write(true, 0);
        ppParamTx1M5VfABType[0]->Write(DS1_SIG_OFFHOOK, 0);
        ppParamTx1M5VfAB[0]->Write(2, 0);
    })) << engine.Generic().Refusal();
    std::ostringstream text;
    ASSERT_TRUE(ppParameterManager[0]->Save(text, 0));
    const std::string saved = text.str();
    // The state and the number are saved under the same key and differ only in the kind in front.
    // The closing newline in the search text keeps a value such as 12 or 20 from passing for the
    // expected one.
    EXPECT_NE(saved.find("EnumParam TX:PDH:1M5:VF:AB V C 1\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Uint8Param TX:PDH:1M5:VF:AB I C 2\n"), std::string::npos) << saved;

    // Both are moved away from the saved values first, so that only the load can bring back
    // OFFHOOK and 2.
    ASSERT_TRUE(engine.Write([] {
        ppParamTx1M5VfABType[0]->Write(DS1_SIG_ONHOOK, 0);
        ppParamTx1M5VfAB[0]->Write(0, 0);
    }));
    std::istringstream in(saved);
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true)) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTx1M5VfABType[0]->Read(0), DS1_SIG_OFFHOOK);
    EXPECT_EQ(ppParamTx1M5VfAB[0]->Read(0), 2);
}

TEST_F(Ds1Tx, ClockGroupMembersLeaveWithTheAutos)
{
    ASSERT_TRUE(engine.Ds1Line(DS1_ESF)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamTx1M5ClkSrc[0]->Write(CLK_SRC_OFF, 0); }));
    ASSERT_TRUE(ppParamTxClkSrcOffPdh[0]->Read(0));
    // The group recomputes when a member changes: the 8 Mbit/s switch, written directly.
    auto eightSwitch = [&](bool on) { return engine.Write([on] { ppParamTx8MClkSrcOff[0]->Write(on, 0); }); };
    ASSERT_TRUE(eightSwitch(true));
    ASSERT_TRUE(eightSwitch(false));
    EXPECT_TRUE(ppParamTxClkSrcOffPdh[0]->Read(0)) << "the 1.5 Mbit/s member is on";
    // Removes only the autos; the parameters stay. The 1.5 Mbit/s flag is checked to be still on,
    // so the group going off can only mean that the flag no longer counts.
    Ds1TxAutosDtor();
    ASSERT_TRUE(ppParamTx1M5ClkSrcOff[0]->Read(0));
    ASSERT_TRUE(eightSwitch(true));
    ASSERT_TRUE(eightSwitch(false));
    EXPECT_FALSE(ppParamTxClkSrcOffPdh[0]->Read(0)) << "no longer a member";
    // Puts the autos back for the one instance. The repeated recompute shows that the flag is a
    // member again.
    Ds1TxAutosCtor(1);
    ASSERT_TRUE(eightSwitch(true));
    ASSERT_TRUE(eightSwitch(false));
    EXPECT_TRUE(ppParamTxClkSrcOffPdh[0]->Read(0));
}

TEST(Ds1TxInstances, SettingsCopyToTheOtherInstanceKindByKind)
{
    // The fixture's engine has one instance, so these tests build their own with two.
    CDs1TxEngine engine(2);
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.Ds1Line(DS1_SF));
    ASSERT_TRUE(engine.Write([] {
        ppParamTx1M5VfABType[0]->Write(DS1_SIG_OFFHOOK, 0);
        ppParamTx1M5VfAB[0]->Write(2, 0);
        ppParamTx1M5VfABCDType[0]->Write(DS1_SIG_USER, 0);
        ppParamTx1M5VfABCD[0]->Write(9, 0);
    }));
    // The copy is one transaction on the target: opened, filled from instance 0, voted on and,
    // only if the vote passes, executed. Before Execute the reads below would still give the old
    // values.
    ppParameterManager[1]->StartWrite(0);
    ppParameterManager[1]->Copy(ppParameterManager[0], 0);
    ASSERT_TRUE(ppParameterManager[1]->Vote(0));
    ppParameterManager[1]->Execute(0);
    // The AB and ABCD settings each have a state and a number, and all four arrive with their own
    // value. Mixing up the kinds of a shared key would swap or lose one of a pair.
    EXPECT_EQ(ppParamTx1M5VfABType[1]->Read(0), DS1_SIG_OFFHOOK);
    EXPECT_EQ(ppParamTx1M5VfAB[1]->Read(0), 2);
    EXPECT_EQ(ppParamTx1M5VfABCDType[1]->Read(0), DS1_SIG_USER);
    EXPECT_EQ(ppParamTx1M5VfABCD[1]->Read(0), 9);
}

TEST(Ds1TxInstances, TwoInstancesAreBuiltAndTornDown)
{
    {
        // Lives in an inner scope so that its destructor has run before the slots are checked.
        CDs1TxEngine engine(2);
        ASSERT_TRUE(engine.IsReady());
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NE(ppParamTx1M5JitterAmp[i], nullptr);
            EXPECT_NE(ppTx1M5VfAbcdDriver[i], nullptr);
            EXPECT_NE(ppVfAbExec[i], nullptr);
            EXPECT_NE(ppDs1ThruExec[i], nullptr);
        }
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ppParamTx1M5JitterAmp[i], nullptr);
        EXPECT_EQ(ppTx1M5VfAbcdDriver[i], nullptr);
        EXPECT_EQ(ppVfAbExec[i], nullptr);
    }
    // Built after an engine with two instances: slot 1 must stay null, so nothing of the earlier
    // pair is left or created again.
    CDs1TxEngine one(1);
    EXPECT_NE(ppParamTx1M5Framing[0], nullptr);
    EXPECT_EQ(ppParamTx1M5Framing[1], nullptr);
}

}  // namespace
