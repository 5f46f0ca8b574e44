// The low-order path transmitter's register traffic over the stand-in: the
// VC-1x overhead through its driver, the fields of the TU-3 address
// register, the J2 and low-order J1 trace memories with their CRC-7 and the
// mismatch insertion, the tributary position registers, the VC-3 mode, the
// bulk and SS bits, and the injection's overhead modifiers.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathTxDrivers.h"
#include "engine/blocks/path/LPathTxExecutables.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/path/tests/support/LPathTxTestSupport.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/blocks/section/tests/support/TraceFrames.h"
#include "engine/core/AlarmModifiers.h"
#include "engine/core/Parameter.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

namespace {

using namespace blocktest::values;
using namespace lpathtxtest;
using hpathtxtest::Copies;
using hpathtxtest::CTestIndicator;
using hpathtxtest::kVc3C2;
using hpathtxtest::SPathTx;
using hpathtxtest::Writes;
using WrittenBytes = std::vector<std::pair<uint16_t, uint8_t>>;

constexpr uint16_t kVc3G1 = 0x905;
// The trace memory is reached through a pair of registers: the position goes to the first and the
// byte to the second. Trace() below puts the two together again.
constexpr uint16_t kVc3J1Addr = 0x907, kVc3J1Data = 0x908;
constexpr uint16_t kAuControl = 0x500;  // bits 2-3: the AU-4 SS bits

// Every test gets its own engine and starts from a VC-12 in an AU-4 at STM-1. A fatal failure in
// SetUp keeps the test body from running on a half-configured transmitter.
class LPathTxExecFixture : public ::testing::Test {
protected:
    explicit LPathTxExecFixture(bool withTxRules = true) : engine(1, withTxRules) {}
    void SetUp() override { ASSERT_TRUE(engine.Transmit({STM1, AU4, VC12})) << engine.Generic().Refusal(); }
    // Marks a place in the log of register writes. Taken before an action, it limits Written() and
    // Trace() to what that action caused.
    uint64_t Mark() { return engine.Generic().Mark(); }
    // The bytes written at these addresses from the mark on, in order.
    WrittenBytes Written(uint64_t mark, std::initializer_list<uint16_t> addresses)
    {
        // Cuts each log entry at fixed columns: four hex digits of address from column 2 and two
        // of data from column 7. An entry with 0905 and 3F there becomes {0x905, 0x3F}. A change
        // in the log's format breaks this parsing.
        WrittenBytes bytes;
        for (const std::string& w : engine.Generic().Writes(mark, addresses))
            bytes.emplace_back(static_cast<uint16_t>(std::stoul(w.substr(2, 4), nullptr, 16)),
                               static_cast<uint8_t>(std::stoul(w.substr(7, 2), nullptr, 16)));
        return bytes;
    }
    // The trace memory writes behind an 8-bit address register.
    Writes Trace(uint64_t mark, uint16_t address, uint16_t data)
    {
        // Replays the log: an address write only moves the current position, a data write yields a
        // pair of position and byte. The address 5 followed by the data 0x51 gives {5, 0x51}. The
        // position is not advanced after data, so a transmitter that relied on automatic increment
        // would show the same position repeatedly.
        Writes writes;
        uint32_t current = 0;
        for (const auto& b : Written(mark, {address, data})) {
            if (b.first == address)
                current = b.second;
            else
                writes.emplace_back(current, b.second);
        }
        return writes;
    }
    // Bits of a register as last written.
    int Field(uint16_t address, int shift, int mask) { return (engine.Written(address) >> shift) & mask; }
    CLPathTxEngine engine;
};

class LPathTxExec : public LPathTxExecFixture {};

// Without the generic transmitter's rules, so a VC-11 in a TU-12 can be sent.
class LPathTxExecTu12Vc11 : public LPathTxExecFixture {
protected:
    LPathTxExecTu12Vc11() : LPathTxExecFixture(false) {}
};

TEST_F(LPathTxExec, TheVc1xOverheadGoesToV5N2AndK4)
{
    // The bytes stand in the order V5, J2, N2, K4. All differ, so 0x55 turning up anywhere would
    // betray a J2 write, and swapped registers would show too.
    const uint8_t poh[] = {0x04, 0x55, 0x66, 0x77};
    uint64_t mark = Mark();
    ASSERT_TRUE(engine.Write([&] {
        for (uint32_t k = 0; k < kVc1xPohBytes; ++k)
            ppParamTxSdhLpPoh[0]->Write(k, poh[k], 0);
    })) << engine.Generic().Refusal();
    // Both generators, in byte order; J2 nowhere, not even in the trace memories.
    EXPECT_EQ(
        Written(mark, {kVc12V5, kVc12N2, kVc12K4, kVc12J2Addr, kVc12J2Data, kVc11V5, kVc11N2, kVc11K4, kVc11J2Addr,
                       kVc11J2Data}),
        (WrittenBytes{
            {kVc12V5, 0x04}, {kVc12N2, 0x66}, {kVc12K4, 0x77}, {kVc11V5, 0x04}, {kVc11N2, 0x66}, {kVc11K4, 0x77}}));
    // The BIP-2 bits are the hardware's.
    mark = Mark();
    // Bits 6 and 7 are masked off before the register is written: 0xFF goes out as 0x3F to both
    // generators.
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhLpPoh[0]->Write(LP_POH_V5, 0xFF, 0); }));
    EXPECT_EQ(Written(mark, {kVc12V5, kVc11V5}), (WrittenBytes{{kVc12V5, 0x3F}, {kVc11V5, 0x3F}}));
}

// Calls the driver directly, past the parameter and its executable, to show that the driver itself
// skips J2 and masks V5.
TEST_F(LPathTxExec, TheLpPohDriverWritesNothingForJ2OrBeyondK4)
{
    uint64_t mark = Mark();
    ppTxVc12LpPohDriver[0]->Set(LP_POH_J2, 0x12);
    // Index 4 is the first one behind K4, which has index 3. It must be ignored, not turned into a
    // write to a neighbouring register; the extra addresses in the list below are there to notice
    // such a write.
    ppTxVc12LpPohDriver[0]->Set(4, 0x13);
    EXPECT_EQ(Written(mark, {kVc12V5, kVc12N2, kVc12K4, 0xA02, 0xA03, 0xA04, 0xA05}), WrittenBytes{});
    mark = Mark();
    ppTxVc12LpPohDriver[0]->Set(LP_POH_V5, 0xFF);
    EXPECT_EQ(Written(mark, {kVc12V5}), (WrittenBytes{{kVc12V5, 0x3F}}));
}

TEST_F(LPathTxExec, TheTu3AddressRegistersFieldsAreIndependent)
{
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC3})) << engine.Generic().Refusal();
    // The steps build on each other and the order matters: each changes one field and expects the
    // others as the earlier steps left them. SS 01 with AIS on and LOP off, for example, is 0x9 in
    // the upper half of the register.
    const struct {
        const char* name;
        std::function<void()> act;
        int ss, lop, ais;
    } steps[] = {
        {"SS bits 01", [this] { engine.Write([] { ppParamTxSdhAuSSBits[0]->Write(1, 0); }); }, 1, 0, 0},
        {"AIS on", [] { ppDriverTu3Ais[0]->Set(true); }, 1, 0, 1},
        {"LOP on", [] { ppDriverTu3Lop[0]->Set(true); }, 1, 1, 1},
        {"SS bits 11", [this] { engine.Write([] { ppParamTxSdhAuSSBits[0]->Write(3, 0); }); }, 3, 1, 1},
        {"a pointer program", [this] { engine.Write([] { ppParamTxSdhTuPtrGen[0]->Write(true, 0); }); }, 3, 1, 1},
        {"AIS off", [] { ppDriverTu3Ais[0]->Set(false); }, 3, 1, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        // SS takes bits 4 and 5, LOP bit 6 and AIS bit 7 of the same register. Whoever writes one
        // field has to carry the other two along, also when a pointer program is loaded.
        EXPECT_EQ(Field(kTu3High, 4, 3), s.ss);
        EXPECT_EQ(Field(kTu3High, 6, 1), s.lop);
        EXPECT_EQ(Field(kTu3High, 7, 1), s.ais);
    }
    // Only the leading part of the state is compared. A sequencer that is held reads "ok 0 1 0",
    // so the second 0 is what shows the release.
    EXPECT_EQ(engine.SequencerState("tu3").substr(0, 6), "ok 0 0") << "released by the program, the flags kept";
}

TEST_F(LPathTxExec, TheJ2MemoriesHoldFourFramesOrTheLongTrace)
{
    // "QUOR LP" with the CRC-7 of x^7 + x^3 + 1 in the first byte.
    const std::vector<uint8_t> frame = tracetest::J0Frame("QUOR LP");
    // Pins the expected frame itself: 0xD8 is the frame start bit 0x80 together with the CRC 0x58.
    // If the helper computed a wrong CRC, the comparisons below would rest on a wrong frame.
    ASSERT_EQ(frame[0], 0xD8);
    // The trace already begins with Q. Writing Z first makes the Q after the mark a real change,
    // and the text is back to "QUOR LP" when the memories are compared.
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhLpTrace16[0]->Write(0, 'Z', 0); }));
    uint64_t mark = Mark();
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhLpTrace16[0]->Write(0, 'Q', 0); }));
    // Four copies of the 16-byte frame fill the 64 positions of the memory.
    EXPECT_EQ(Trace(mark, kVc12J2Addr, kVc12J2Data), Copies(frame, 4));
    EXPECT_EQ(Trace(mark, kVc11J2Addr, kVc11J2Data), Copies(frame, 4)) << "whatever the VC type";
    EXPECT_EQ(Trace(mark, kVc3J1Addr, kVc3J1Data), Writes{}) << "no TU-3";
    // The mismatch insertion inverts the first byte of each copy, of its memory only.
    {
        // The inner block ends the indicator's life before the 64-byte part begins. The insertion
        // is attached to the VC-12 executable, so the VC-11 memory must see no write at all.
        CTestIndicator tim(ppVc12LpTraceExec[0]);
        mark = Mark();
        tim.Switch(true);
        std::vector<uint8_t> inverted = frame;
        // The complement is computed as an int, hence the cast back to a byte: 0xD8 becomes 0x27.
        // It appears at positions 0, 16, 32 and 48, once per copy.
        inverted[0] = static_cast<uint8_t>(~frame[0]);
        EXPECT_EQ(Trace(mark, kVc12J2Addr, kVc12J2Data), Copies(inverted, 4));
        EXPECT_EQ(Trace(mark, kVc11J2Addr, kVc11J2Data), Writes{});
        mark = Mark();
        tim.Switch(false);
        // Switching off has to write the memory again, otherwise the inverted bytes would stay in
        // it.
        EXPECT_EQ(Trace(mark, kVc12J2Addr, kVc12J2Data), Copies(frame, 4));
    }
    // The 64-byte form: the 62 characters, CR, LF; only byte 0 inverted.
    std::vector<uint8_t> long64(62, ' ');
    // 7 characters and 55 spaces make the 62, and CR and LF complete the 64 bytes. This form has
    // no CRC byte, so the text starts at position 0.
    const std::string text = "QUOR LP";
    std::copy(text.begin(), text.end(), long64.begin());
    long64.push_back(0x0D);
    long64.push_back(0x0A);
    mark = Mark();
    // Changing the length alone must refill the memories, now with one long frame in place of the
    // four short ones.
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhLpTraceLen[0]->Write(LP_LEN_64BYTES, 0); }));
    EXPECT_EQ(Trace(mark, kVc11J2Addr, kVc11J2Data), Copies(long64, 1));
    CTestIndicator tim(ppVc11LpTraceExec[0]);
    mark = Mark();
    tim.Switch(true);
    // Q is 0x51, so the inverted byte is 0xAE. With a single frame in the memory there is just
    // this one inverted position.
    long64[0] = static_cast<uint8_t>(~'Q');
    EXPECT_EQ(Trace(mark, kVc11J2Addr, kVc11J2Data), Copies(long64, 1));
}

TEST_F(LPathTxExec, TheVc3J1MemoryTakesTheTraceOnlyWithATu3)
{
    // The mark precedes the structure change, because the switch to a VC-3 is itself what has to
    // fill the J1 memory. Exactly one filling with four copies is expected.
    uint64_t mark = Mark();
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC3})) << engine.Generic().Refusal();
    EXPECT_EQ(Trace(mark, kVc3J1Addr, kVc3J1Data), Copies(tracetest::J0Frame("QUOR LP"), 4));
    CTestIndicator tim(ppLpVc3TraceExec[0]);
    mark = Mark();
    tim.Switch(true);
    // The first byte written is the inverted CRC byte, 0x27.
    EXPECT_EQ(Trace(mark, kVc3J1Addr, kVc3J1Data)[0].second, static_cast<uint8_t>(~0xD8));
}

TEST_F(LPathTxExec, TheTributaryPositionRegisters)
{
    // VC-12 channel: 7 + (TUG-3 - 1) + 3 * (TUG-2 - 1) + 21 * (TU-12 - 1). For 2/4/3 that is 7 + 1
    // + 9 + 42 = 59. VC-11 field: (TUG-2 - 1) + 7 * (TU number - 1), which gives 3 + 14 = 17 for
    // the same position. The TU-11 7/4 gives 6 + 21 = 27.
    const struct {
        const char* name;
        SPathTx path;
        uint8_t tug3, tug2, tu12, tu11;
        int vc12;  // -1: not written
        int vc11;
    } cases[] = {
        {"TU-12 1/1/1", {STM1, AU4, VC12}, 1, 1, 1, 1, 7, 0},
        {"TU-12 2/4/3", {STM1, AU4, VC12}, 2, 4, 3, 1, 59, 17},
        {"TU-12 3/7/3", {STM1, AU4, VC12}, 3, 7, 3, 1, 69, 20},
        {"TU-11 7/4 in an AU-3", {STM1, AU3, TU11_VC11}, 1, 7, 1, 4, -1, 27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t mark = Mark();
        ASSERT_TRUE(engine.Transmit(c.path)) << engine.Generic().Refusal();
        ASSERT_TRUE(engine.Write([&] {
            // A position parameter is written only where the structure has it, as writing one that
            // does not apply could refuse the whole transaction. The 1s the table holds for absent
            // levels are then unused.
            if (ppParamTxTug3ChanLp[0]->IsValid(0))
                ppParamTxTug3ChanLp[0]->Write(c.tug3, 0);
            ppParamTxTug2Chan[0]->Write(c.tug2, 0);
            if (ppParamTxTu12Chan[0]->IsValid(0))
                ppParamTxTu12Chan[0]->Write(c.tu12, 0);
            if (ppParamTxTu11Chan[0]->IsValid(0))
                ppParamTxTu11Chan[0]->Write(c.tu11, 0);
        })) << engine.Generic().Refusal();
        // With -1 the register must not be touched at all, neither by the structure change nor by
        // the position writes, so the log is checked and not the last value.
        if (c.vc12 < 0)
            EXPECT_EQ(Written(mark, {kVc12Channel}), WrittenBytes{});
        else
            EXPECT_EQ(engine.Written(kVc12Channel), c.vc12);
        // The channel number sits in bits 3 to 7, hence the shift by 3 and the five-bit mask.
        EXPECT_EQ(Field(kVc11Channel, 3, 0x1F), c.vc11);
    }
}

TEST_F(LPathTxExec, TheTu3ChannelIsTheTug3Less1AndZeroAtStm0)
{
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC3})) << engine.Generic().Refusal();
    // The order 3, 1, 2 makes each write a change and leaves TUG-3 at 2, which puts a 1 in the
    // channel field. The 0 expected at STM-0 below therefore cannot be a leftover.
    for (uint8_t tug3 : {3, 1, 2}) {
        SCOPED_TRACE(tug3);
        ASSERT_TRUE(engine.Write([tug3] { ppParamTxTug3ChanLp[0]->Write(tug3, 0); }));
        EXPECT_EQ(Field(kVc4Lp, 0, 3), tug3 - 1);
    }
    // STM-0 carries no AU-4: the flags are made by the test.
    ASSERT_TRUE(engine.Write([] {
        ppParamTxSdhStm0[0]->Write(true, 0);
        ppParamTxSdhAu4[0]->Write(false, 0);
        ppParamTxSdhTu3[0]->Write(true, 0);
    })) << engine.Generic().Refusal();
    EXPECT_EQ(Field(kVc4Lp, 0, 3), 0);
}

TEST_F(LPathTxExec, TheVc3ModeFollowsTheStructure)
{
    // The cases share one engine, so the mode must also change back between them. A VC-3 gets its
    // mode from its content, bulk 0, 45M 1 and 34M 2, and 45M gives the same mode in an AU-3 as in
    // an AU-4.
    const struct {
        const char* name;
        SPathTx path;
        int32_t hiRate;  // -1: as the structure leaves it
        int mode;
    } cases[] = {
        {"VC-12", {STM1, AU4, VC12}, -1, 5},
        {"TU-11", {STM1, AU3, TU11_VC11}, -1, 4},
        {"VC-3 bulk", {STM1, AU4, VC3, true}, -1, 0},
        {"VC-3 with 45M", {STM1, AU4, VC3}, ::HI_45M, 1},
        {"VC-3 with 34M", {STM1, AU4, VC3}, ::HI_34M, 2},
        {"VC-3 in an AU-3 with 45M", {STM1, AU3, VC3}, ::HI_45M, 1},
        {"VC-4", {STM1, AU4, VC4}, -1, 4},
        {"VC-4-4c", {STM16, AU4, VC4_4C, true}, -1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.Transmit(c.path)) << engine.Generic().Refusal();
        // The rate is written after the structure is in place, so the mode has to follow this
        // later change too and not only the structure.
        if (c.hiRate >= 0) {
            const int32_t hi = c.hiRate;
            ASSERT_TRUE(engine.Write([hi] { ppParamTxPdhHiRate[0]->Write(hi, 0); })) << engine.Generic().Refusal();
        }
        EXPECT_EQ(Field(kVc3Control, 0, 7), c.mode);
    }
}

TEST_F(LPathTxExec, TheBulkBitsOfTheContainerGenerators)
{
    // Bulk and non-bulk cases alternate, so each bit must be cleared again as well as set. Bit 3
    // is the bulk bit in both control registers, and only the generator of the container sent may
    // have it on.
    const struct {
        const char* name;
        SPathTx path;
        int vc12, vc11;
    } cases[] = {
        {"VC-12 bulk", {STM1, AU4, VC12, true}, 1, 0},
        {"VC-12", {STM1, AU4, VC12, false}, 0, 0},
        {"TU-11 bulk", {STM1, AU3, TU11_VC11, true}, 0, 1},
        {"TU-11", {STM1, AU3, TU11_VC11, false}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.Transmit(c.path)) << engine.Generic().Refusal();
        EXPECT_EQ(Field(kTu12Control, 3, 1), c.vc12);
        EXPECT_EQ(Field(kTu11Control, 3, 1), c.vc11);
    }
}

TEST_F(LPathTxExec, TheTu3SsBitsFollowTheAuOnesWithoutATu3)
{
    EXPECT_FALSE(ppParamTxSdhTu3[0]->Read(0));
    EXPECT_EQ(Field(kTu3High, 4, 3), 2) << "SDH: 10";
    // One write to the AU's SS bits has to reach two registers: bits 4 and 5 of the TU-3 address
    // register and bits 2 and 3 of the AU control register. Both start from a nonzero value or are
    // checked against 0 afterwards.
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhAuSSBits[0]->Write(0, 0); }));
    EXPECT_EQ(Field(kTu3High, 4, 3), 0);
    EXPECT_EQ(Field(kAuControl, 2, 3), 0);
}

TEST_F(LPathTxExec, InjectedAlarmsChangeTheOverheadWhileOn)
{
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhLpPoh[0]->Write(LP_POH_V5, 0x06, 0); }));
    // All start from V5 = 0x06. A modifier replaces the masked bits, an inverter flips them: UNEQ
    // clears the label under 0x0E and leaves 0x00, PLM gives 0x06 ^ 0x0E = 0x08, RDI adds 0x01 for
    // 0x07, and RFI adds 0x10 for 0x16.
    const struct {
        const char* name;
        std::function<CArrayModifier*()> make;
        uint8_t v5;
    } cases[] = {
        {"LP-UNEQ", [] { return new CAlarmArrayModifier(ppVc12LpPohExec[0], LP_POH_V5, 0x0E, 0x00); }, 0x00},
        {"LP-PLM", [] { return new CAlarmArrayInverter(ppVc12LpPohExec[0], LP_POH_V5, 0x0E); }, 0x08},
        {"LP-RDI", [] { return new CAlarmArrayModifier(ppVc12LpPohExec[0], LP_POH_V5, 0x01, 0x01); }, 0x07},
        {"LP-RFI", [] { return new CAlarmArrayModifier(ppVc12LpPohExec[0], LP_POH_V5, 0x10, 0x10); }, 0x16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The factory is called inside the loop, so only one modifier exists at a time; the
        // unique_ptr deletes it before the next case starts.
        std::unique_ptr<CArrayModifier> modifier(c.make());
        modifier->SetActive(true);
        // Execute sends the overhead with the active modifiers applied. The stored parameter is
        // not changed, which is why a second Execute after SetActive(false) brings back 0x06.
        ppVc12LpPohExec[0]->Execute();
        EXPECT_EQ(engine.Written(kVc12V5), c.v5);
        EXPECT_EQ(engine.Written(kVc11V5), 0x06) << "the other generator's own";
        modifier->SetActive(false);
        ppVc12LpPohExec[0]->Execute();
        EXPECT_EQ(engine.Written(kVc12V5), 0x06);
    }
    // The low-order VC-3: C2 and G1.
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC3})) << engine.Generic().Refusal();
    const struct {
        const char* name;
        std::function<CArrayModifier*()> make;
        uint16_t address;
        uint8_t value;
    } vc3[] = {
        {"UNEQ", [] { return new CAlarmArrayModifier(ppLpVc3PohExec[0], HP_POH_C2, 0xFF, 0x00); }, kVc3C2, 0x00},
        {"PLM", [] { return new CAlarmArrayInverter(ppLpVc3PohExec[0], HP_POH_C2, 0xFF); }, kVc3C2, 0xFB},
        {"RDI", [] { return new CAlarmArrayModifier(ppLpVc3PohExec[0], HP_POH_G1, 0x08, 0x08); }, kVc3G1, 0x08},
    };
    for (const auto& c : vc3) {
        SCOPED_TRACE(c.name);
        // These modifiers are still active when they are deleted at the end of the pass, so
        // deletion alone must take their effect away.
        std::unique_ptr<CArrayModifier> modifier(c.make());
        modifier->SetActive(true);
        ppLpVc3PohExec[0]->Execute();
        EXPECT_EQ(engine.Written(c.address), c.value);
    }
    // With the last modifier gone, the plain values return: the label 0x04 in C2, whose inverse
    // 0xFB was expected for PLM, and 0x00 in G1.
    ppLpVc3PohExec[0]->Execute();
    EXPECT_EQ(engine.Written(kVc3C2), 0x04);
    EXPECT_EQ(engine.Written(kVc3G1), 0x00);
}

TEST_F(LPathTxExecTu12Vc11, ATu12CarryingAVc11KeepsTheTu12NumberInTheVc11Register)
{
    ASSERT_TRUE(engine.Transmit({STM1, AU4, TU12_VC11})) << engine.Generic().Refusal();
    // This structure sets both tributary flags, so the VC-11 register has two candidates for its
    // number.
    ASSERT_TRUE(ppParamTxSdhTu11[0]->Read(0) && ppParamTxSdhTu12[0]->Read(0));
    ASSERT_TRUE(engine.Write([] {
        ppParamTxTug2Chan[0]->Write(2, 0);
        ppParamTxTu12Chan[0]->Write(3, 0);
        // TU-12 number 3 and TU-11 number 4 differ on purpose of the check: with TUG-2 number 2
        // the field would be 15 for the first and 22 for the second.
        ppParamTxTu11Chan[0]->Write(4, 0);
    })) << engine.Generic().Refusal();
    EXPECT_EQ(Field(kVc11Channel, 3, 0x1F), 1 + 7 * 2) << "the TU-12's";
    EXPECT_EQ(engine.Written(kVc12Channel), 1 + 3 * 1 + 21 * 2 + 6);
    EXPECT_EQ(Field(kVc3Control, 0, 7), 4);
    // Without the TU-12 the TU-11 takes the register.
    ASSERT_TRUE(engine.Transmit({STM1, AU3, TU11_VC11})) << engine.Generic().Refusal();
    // The numbers 2 and 4 written above are still in force after the structure change, which gives
    // 22.
    EXPECT_EQ(Field(kVc11Channel, 3, 0x1F), 1 + 7 * 3);
}

}  // namespace
