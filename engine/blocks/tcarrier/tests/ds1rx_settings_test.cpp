// The DS1 register drivers and the 1.5 Mbit/s receive settings over the
// stand-in: the drivers' words, the framing a timeslot low rate forces and
// its refusals, the framing code and the timeslot cells as one table, the
// VF channel, the DS2 and DS3 channel fields, the loop-code detectors
// against the in-band codes of T1.403, the customer edition's jitter rule,
// the running refusals, the equaliser, the invalidations and the status
// events.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/tcarrier/Ds1RxDrivers.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/tests/support/Ds1RxTestSupport.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using namespace ds1rxtest;
using blocktest::values::HI_1M5;
using blocktest::values::HI_45M;
using blocktest::values::LO_1M5;
using blocktest::values::LO_56K;
using blocktest::values::LO_64K;

// The select (bit 7 set) and deselect commands of the cells, in order.
std::vector<int> Cells(std::initializer_list<int> selected, int first, int last)
{
    // One word is built for each cell from first to last, both included, whether it is selected or
    // not. Cells({1}, 0, 2) gives 0, 0x81, 2, so a test also pins the deselect writes and their
    // order.
    std::vector<int> words;
    for (int cell = first; cell <= last; ++cell) {
        bool on = false;
        for (int s : selected)
            on = on || s == cell;
        // Bit 7 carries the state and the low bits the cell number, so cell 5 is 0x85 when on and
        // 0x05 when off.
        words.push_back(on ? (cell | 0x80) : cell);
    }
    return words;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b)
{
    // The first list is taken by value, so appending to it leaves the caller's list alone. The
    // framing table uses this to put the lone 0x18, cell 24 off, ahead of the 24 timeslot words.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- Drivers

TEST(Ds1Drivers, TimeslotCellsAreOneWriteEach)
{
    CDs1RxEngine engine;
    ASSERT_TRUE(engine.IsReady());
    // The mark is taken after the engine has come up, so that its start-up writes to the same
    // register do not count among the three expected words.
    const uint64_t mark = engine.Generic().Mark();
    ppRx1M5TimeslotDriver[0]->SetOn(5);
    ppRx1M5TimeslotDriver[0]->SetOff(5);
    ppRx1M5TimeslotDriver[0]->SetOn(24);
    // The whole list is compared, so an extra write fails as well as a wrong one: 5 on is 0x85, 5
    // off is 0x05, and 24 on is 0x18 | 0x80 = 0x98.
    EXPECT_EQ(engine.WritesAt(mark, kTs), (std::vector<int>{0x85, 0x05, 0x98})) << "24 is the framing bit";
}

TEST(Ds1Drivers, LoopCodeWritesTheLengthThenSixteenCells)
{
    // The length field holds the length less one, so 16 becomes 15 and still fits four bits. Code
    // bit k selects cell k: 16 is binary 10000, which is cell 4. The code is only eight bits wide,
    // so with length 16 the cells 8 to 15 stay off.
    const struct {
        uint8_t code, length;
        int lengthField;
        std::vector<int> on;
    } cases[] = {
        {16, 5, 4, {4}},
        {4, 3, 2, {2}},
        {0xFF, 16, 15, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // Each row gets its own engine, so no cell or length left by the row before can make this
        // one pass.
        CDs1RxEngine engine;
        ASSERT_TRUE(engine.IsReady());
        const uint64_t mark = engine.Generic().Mark();
        ppRx1M5EmulLoopUpCodeDriver[0]->SetValue(c.code, c.length);
        std::vector<int> expected;
        // All sixteen cells are expected whatever the length. A driver that stopped at the code's
        // length would leave cells selected by a longer code before it.
        for (int cell = 0; cell < 16; ++cell) {
            bool on = false;
            for (int s : c.on)
                on = on || s == cell;
            expected.push_back(on ? (cell | 0x80) : cell);
        }
        EXPECT_EQ(engine.WritesAt(mark, kInbandUp), expected);
        // Only the low four bits belong to the up detector; the length of the down detector sits
        // in the upper four bits of the same register.
        EXPECT_EQ(engine.Written(kInbandLen) & 0x0F, c.lengthField);
        EXPECT_EQ(engine.WritesAt(mark, kInbandDown), std::vector<int>{}) << "the other detector";
    }
}

TEST(Ds1Drivers, LoopDriverLeavesTheOtherBitsOfItsRegister)
{
    CDs1RxEngine engine;
    ASSERT_TRUE(engine.IsReady());
    // This puts bit 2 into the register that the loop driver shares. It has to be set first, or a
    // driver that overwrote the whole register would pass unnoticed.
    ppPortTx1M556kOverwrite[0]->Write(1);
    // The steps run in order on one engine, so each starts from the bits of the step before. Going
    // back to normal after line and again after payload shows that both loop bits are cleared.
    const struct {
        const char* name;
        void (CLoopDriver::*set)();
        int bits;
    } steps[] = {
        {"line", &CLoopDriver::SetLine, 2},
        {"normal", &CLoopDriver::SetNormal, 0},
        {"payload", &CLoopDriver::SetPayload, 1},
        {"normal again", &CLoopDriver::SetNormal, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        (ppRx1M5LoopDriver[0]->*s.set)();
        // The register is compared without a mask, so bit 2 must survive each step: the four
        // values are 0x06, 0x04, 0x05 and 0x04.
        EXPECT_EQ(engine.Written(kTxLoopback), 0x04 | s.bits);
    }
}

// ---- Parameters

TEST(Ds1RxParams, FreshDs1LineSavesTheSettingsThatApplyAndLoadsThemBack)
{
    CDs1RxEngine engine;
    ASSERT_TRUE(engine.IsReady());
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::Ds1Rx), std::vector<std::string>{}) << "a 2M line";
    ASSERT_TRUE(engine.ReceivePdh(HI_1M5, LO_1M5)) << engine.Generic().Refusal();
    // With a low rate of 1M5 the timeslot masks and the VF settings do not apply, so they are
    // missing from the list. The order of the lines is checked too.
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::Ds1Rx), (std::vector<std::string>{
                                                                       "EnumParam RX:PDH:1M5:FRAM V U 0",
                                                                       "EnumParam RX:PDH:1M5:LINE:CODE V U 0",
                                                                       "EnumParam RX:PDH:1M5:LINE:LEVEL V U 0",
                                                                       "BoolParam RX:PDH:1M5:EQ V U 0",
                                                                   }));
    // Framing and level are moved off the values they start with, so that the reset further down
    // has something to undo.
    ASSERT_TRUE(engine.Write([] {
        ppParamRx1M5Framing[0]->Write(DS1_ESF, 0);
        ppParamRx1M5LineLevel[0]->Write(DS1_LEVEL_HIZ, 0);
        ppParamRx64kTimeslots1m5[0]->Write(0, 0);
    })) << engine.Generic().Refusal();
    const std::string text = engine.Generic().Saved();
    ppParameterManager[0]->Reset(0);
    // The reset must really have changed the saved text. Otherwise the load below would pass even
    // if it restored nothing.
    ASSERT_NE(engine.Generic().Saved(), text);
    std::istringstream in(text);
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true)) << engine.Generic().Refusal();
    // Saving again after the load must give the same text, which covers every saved setting; the
    // reads that follow pin single values that a text compared with itself could not.
    EXPECT_EQ(engine.Generic().Saved(), text);
    EXPECT_EQ(ppParamRx1M5Framing[0]->Read(0), DS1_ESF);
    EXPECT_EQ(ppParamRx1M5LineLevel[0]->Read(0), DS1_LEVEL_HIZ);
    EXPECT_EQ(ppParamRx64kTimeslots1m5[0]->Read(0), 0u) << "a mask of 0 keeps loading";
}

// The structure, the framing, the flags, the framing code and the cells
// written, as one table.
TEST(Ds1RxParams, FramingFlagsCodeAndTimeslots)
{
    // Unframed, all 25 cells are on, the framing bit in cell 24 included. Framed at 1M5, cell 24
    // is switched off first and the 24 timeslots follow. At 64K or 56K the cells go out in order
    // and follow the mask: 0x00800001 selects 0 and 23, while 0xFF000002 leaves only 1, because
    // its bits 24 to 31 must not reach cell 24.
    const struct {
        const char* name;
        int32_t high, low;
        int32_t framing;  // written after the structure; -1 none
        uint32_t mask;    // the low rate's mask, written with the framing
        int32_t expected;
        bool unframed, framed, sf, esf, crc;
        int code;
        std::vector<int> cells;
    } cases[] = {
        {"1M5 UNFRAM", HI_1M5, LO_1M5, -1, 1, DS1_UNFRAM, true, false, false, false, false, 3,
         Cells({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, 0, 24)},
        {"1M5 SF", HI_1M5, LO_1M5, DS1_SF, 1, DS1_SF, false, true, true, false, false, 0,
         Join({0x18},
              Cells({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}, 0, 23))},
        {"1M5 ESF", HI_1M5, LO_1M5, DS1_ESF, 1, DS1_ESF, false, true, false, true, true, 1,
         Join({0x18},
              Cells({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}, 0, 23))},
        {"64K on UNFRAM gives SF", HI_1M5, LO_64K, -1, 1, DS1_SF, false, true, true, false, false, 0,
         Cells({0}, 0, 24)},
        {"64K mask 0x00800001", HI_1M5, LO_64K, DS1_ESF, 0x00800001u, DS1_ESF, false, true, false, true, true, 1,
         Cells({0, 23}, 0, 24)},
        {"64K mask 0 selects nothing", HI_1M5, LO_64K, DS1_SF, 0, DS1_SF, false, true, true, false, false, 0,
         Cells({}, 0, 24)},
        {"64K bits 24 to 31 select nothing", HI_1M5, LO_64K, DS1_SF, 0xFF000002u, DS1_SF, false, true, true, false,
         false, 0, Cells({1}, 0, 24)},
        {"56K mask", HI_1M5, LO_56K, DS1_SF, 0x6u, DS1_SF, false, true, true, false, false, 0, Cells({1, 2}, 0, 24)},
        {"inside a DS3", HI_45M, LO_1M5, DS1_ESF, 1, DS1_ESF, false, true, false, true, true, 1,
         Join({0x18},
              Cells({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}, 0, 23))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDs1RxEngine engine;
        ASSERT_TRUE(engine.IsReady());
        // The mark comes before the structure is set. A row that adds no change of its own, such
        // as 1M5 UNFRAM, may have its last full update in that step.
        const uint64_t mark = engine.Generic().Mark();
        ASSERT_TRUE(engine.ReceivePdh(c.high, c.low)) << engine.Generic().Refusal();
        // Framing and mask go in one transaction, after the structure. An ESF written before the
        // rate change would not show that the framing can be chosen on top of the SF that 64K
        // forces.
        ASSERT_TRUE(engine.Write([&] {
            if (c.framing >= 0)
                ppParamRx1M5Framing[0]->Write(c.framing, 0);
            // Each timeslot rate has a mask parameter of its own, so the 56K row must write the
            // 56K one; the 1M5 rows write the 64K mask, which must have no effect on their cells.
            if (c.low == LO_56K)
                ppParamRx56kTimeslots1m5[0]->Write(c.mask, 0);
            else
                ppParamRx64kTimeslots1m5[0]->Write(c.mask, 0);
        })) << engine.Generic().Refusal();
        EXPECT_EQ(ppParamRx1M5Framing[0]->Read(0), c.expected);
        EXPECT_EQ(ppParamRx1M5Unframed[0]->Read(0), c.unframed);
        EXPECT_EQ(ppParamRx1M5Framed[0]->Read(0), c.framed);
        EXPECT_EQ(ppParamRx1M5FramedSf[0]->Read(0), c.sf);
        EXPECT_EQ(ppParamRx1M5FramedEsf[0]->Read(0), c.esf);
        EXPECT_EQ(ppParamRx1M5Crc[0]->Read(0), c.crc);
        // Only the low two bits are the framing code: 3 unframed, 0 SF, 1 ESF. Bits 2 and 3 of
        // this register are used by the voice path.
        EXPECT_EQ(engine.Written(kFramReg) & 0x03, c.code);
        // The last full update is the one of the final settings.
        std::vector<int> cells = engine.WritesAt(mark, kTs);
        // Earlier updates are cut from the front and only as many words as expected are kept: of
        // 50 words with 25 expected, the first 25 go. A list that is too short is left whole and
        // fails the comparison.
        if (cells.size() > c.cells.size())
            cells.erase(cells.begin(), cells.end() - static_cast<long>(c.cells.size()));
        EXPECT_EQ(cells, c.cells);
    }
}

TEST(Ds1RxParams, AnUnframedDs1UnderATimeslotLowRateIsRefused)
{
    // The text "(accepted)" marks a write that must go through, and a null message one that must
    // be refused with whatever text. "64K as it comes" changes rate and framing in one
    // transaction, so the rule has to hold for the combined result and not just for a rate already
    // in force.
    const struct {
        const char* name;
        int32_t low;
        std::function<void()> write;
        const char* message;
    } cases[] = {
        {"64K", LO_64K, [] { ppParamRx1M5Framing[0]->Write(DS1_UNFRAM, 0); }, "1M5 must be framed for 64k low rate"},
        {"56K", LO_56K, [] { ppParamRx1M5Framing[0]->Write(DS1_UNFRAM, 0); }, "1M5 must be framed for 56k low rate"},
        {"64K as it comes", LO_1M5,
         [] {
             ppParamRxPdhLoRate[0]->Write(LO_64K, 0);
             ppParamRx1M5Framing[0]->Write(DS1_UNFRAM, 0);
         },
         "1M5 must be framed for 64k low rate"},
        {"1M5 stays unframed", LO_1M5, [] { ppParamRx1M5Framing[0]->Write(DS1_UNFRAM, 0); }, "(accepted)"},
        {"VF channel 0", LO_1M5, [] { ppParamRx1M5VfChannelRx1[0]->Write(0, 0); },
         "Number RX:PDH:1M5:VF:CHAN:RX1 out of range 1<0<24"},
        {"VF channel 25", LO_1M5, [] { ppParamRx1M5VfChannelRx1[0]->Write(25, 0); },
         "Number RX:PDH:1M5:VF:CHAN:RX1 out of range 1<25<24"},
        {"level 3", LO_1M5, [] { ppParamRx1M5LineLevel[0]->Write(3, 0); },
         "Enum RX:PDH:1M5:LINE:LEVEL out of range 3<3"},
        {"level -1", LO_1M5, [] { ppParamRx1M5LineLevel[0]->Write(-1, 0); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDs1RxEngine engine;
        ASSERT_TRUE(engine.ReceivePdh(HI_1M5, c.low)) << engine.Generic().Refusal();
        // The saved text stands for all the saved settings. In the row that writes two parameters
        // it shows that the low rate, valid by itself, is undone together with the refused
        // framing.
        const std::string before = engine.Generic().Saved();
        const std::string refusal = engine.Refused(c.write);
        // For level -1 only the refusal counts, so its wording can change without breaking the
        // test.
        if (c.message == nullptr) {
            EXPECT_NE(refusal, "(accepted)");
        } else {
            EXPECT_EQ(refusal, c.message);
        }
        if (c.message == nullptr || std::string(c.message) != "(accepted)") {
            EXPECT_EQ(engine.Generic().Saved(), before) << "nothing changed";
        }
    }
}

TEST(Ds1RxParams, VfChannelOwnsTheTimeslotCells)
{
    // The framing decides the signalling: SF enables the AB bits and ESF the ABCD bits, and the
    // other flag must stay off.
    const struct {
        int32_t framing;
        bool ab, abcd;
    } cases[] = {{DS1_SF, true, false}, {DS1_ESF, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framing);
        CDs1RxEngine engine;
        ASSERT_TRUE(engine.Ds1Line(c.framing)) << engine.Generic().Refusal();
        // Setting up the line writes the timeslot cells too, so the mark is taken after it and
        // leaves only the writes of the voice change.
        const uint64_t mark = engine.Generic().Mark();
        ASSERT_TRUE(engine.Write([] {
            ppParamVf[0]->Write(true, 0);
            ppParamRx1M5VfChannelRx1[0]->Write(24, 0);
        })) << engine.Generic().Refusal();
        ASSERT_TRUE(ppParamRx1M5Vf[0]->Read(0));
        // Channels count from 1 and cells from 0, so channel 24 is cell 23. Exactly one pass of 25
        // words is allowed; a second writer of the cells would make the list longer.
        EXPECT_EQ(engine.WritesAt(mark, kTs), Cells({23}, 0, 24)) << "the voice executable alone";
        EXPECT_EQ(engine.Written(kVfChan), 23);
        // These two bits share the register with the framing code in bits 0 and 1, which is why
        // the mask leaves the code out.
        EXPECT_EQ(engine.Written(kFramReg) & 0x0C, 0x0C) << "the 56k and overwrite bits";
        EXPECT_EQ(ppParamRx1M5VfABEn[0]->Read(0), c.ab);
        EXPECT_EQ(ppParamRx1M5VfABCDEn[0]->Read(0), c.abcd);
    }
}

TEST(Ds1RxParams, ChannelInsideTheDs3)
{
    // Four DS1s go into each DS2, and both fields count from 0. Channel 28 gives 27 / 4 = 6 for
    // the DS2 and 27 % 4 = 3 within it; channel 6 gives 5 / 4 = 1 and 5 % 4 = 1.
    const struct {
        uint8_t channel;
        int ds1InDs2, ds2;
    } cases[] = {{1, 0, 0}, {9, 0, 2}, {28, 3, 6}, {6, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.channel));
        CDs1RxEngine engine;
        ASSERT_TRUE(engine.ReceivePdh(HI_45M, LO_1M5)) << engine.Generic().Refusal();
        ASSERT_TRUE(engine.Write([&] { ppParamRx45MChan[0]->Write(c.channel, 0); })) << engine.Generic().Refusal();
        // The place within the DS2 is in bits 1 and 2 of one register and the DS2 number in bits 3
        // to 5 of another, so each is shifted down before it is compared.
        EXPECT_EQ((engine.Written(k6MConfig) >> 1) & 0x03, c.ds1InDs2);
        EXPECT_EQ((engine.Written(k45MConfig) >> 3) & 0x07, c.ds2);
        EXPECT_EQ(engine.Written(k6MConfig) & 0x01, 1) << "taken out of the DS2";
    }
}

// The in-band loop codes of T1.403 as repeating patterns, first bit first.
TEST(Ds1RxParams, LoopCodeDetectorsFollowTheCodeSet)
{
    const struct {
        const char* set;
        int32_t value;
        const char* up;
        const char* down;
    } cases[] = {
        {"CSU", DS1_EMUL_CSU, "10000", "100"},
        {"NIU", DS1_EMUL_NIU, "11000", "11100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        CDs1RxEngine engine;
        ASSERT_TRUE(engine.Ds1Line(DS1_ESF));
        // The other set first, so that this one is a change.
        ASSERT_TRUE(engine.Write([&] {
            ppParamRx1M5LoopEmulationOn[0]->Write(true, 0);
            // Taking the value from 1 gives the other set only as long as the two sets are
            // numbered 0 and 1; a third set would need a different way to pick the starting one.
            ppParamRx1M5LoopEmulation[0]->Write(1 - c.value, 0);
        }));
        const uint64_t mark = engine.Generic().Mark();
        ASSERT_TRUE(engine.Write([&] { ppParamRx1M5LoopEmulation[0]->Write(c.value, 0); }));
        // Pattern bit k (first = length - 1 .. last = 0) sets cell k.
        auto cells = [](const std::string& pattern) {
            std::vector<int> words;
            const int length = static_cast<int>(pattern.size());
            for (int cell = 0; cell < 16; ++cell) {
                // The first bit sent lands in the highest cell of the code: "10000" turns on cell
                // 4 and "11100" cells 4, 3 and 2. The length test has to come first, since from
                // cell 5 on the index would be negative.
                const bool on = cell < length && pattern[length - 1 - cell] == '1';
                words.push_back(on ? (cell | 0x80) : cell);
            }
            return words;
        };
        EXPECT_EQ(engine.WritesAt(mark, kInbandUp), cells(c.up));
        EXPECT_EQ(engine.WritesAt(mark, kInbandDown), cells(c.down));
        const int up = static_cast<int>(std::string(c.up).size()) - 1;
        const int down = static_cast<int>(std::string(c.down).size()) - 1;
        // The shift binds tighter than the or, so up goes to the low four bits and down to the
        // high four. CSU gives 4 | 2 << 4 = 0x24 and NIU gives 4 | 4 << 4 = 0x44.
        EXPECT_EQ(engine.Written(kInbandLen), up | down << 4);
        // The up detector before the down one.
        const std::vector<std::string> traffic = engine.Generic().Writes(mark, {kInbandUp, kInbandDown});
        // Both detectors are rewritten in full, sixteen cells each. The assertion also keeps
        // front() and back() from being called on an empty list.
        ASSERT_EQ(traffic.size(), 32u);
        char upAddress[8];
        // The traffic is text with the address as four hex digits after the first two characters,
        // so the address is formatted the same way. Four digits and the terminator fit the eight
        // bytes.
        std::snprintf(upAddress, sizeof upAddress, "%04X", kInbandUp);
        EXPECT_EQ(traffic.front().substr(2, 4), upAddress);
        // Only two addresses were asked for, so a last write that is not to the up detector is to
        // the down one.
        EXPECT_NE(traffic.back().substr(2, 4), upAddress);
    }
}

TEST(Ds1RxParams, CustomerEditionJitterNeedsTerm)
{
    // The same level change ends in two ways. Alone, it is accepted and takes jitter down with it;
    // with jitter asked for in the same transaction, it is refused, and jitter stays on because
    // nothing was changed.
    const struct {
        const char* name;
        int32_t mode;
        std::function<void()> write;
        const char* message;
        bool jitter;
    } cases[] = {
        {"MON alone switches jitter off", WEXA_DS1, [] { ppParamRx1M5LineLevel[0]->Write(DS1_LEVEL_MON, 0); },
         "(accepted)", false},
        {"MON with jitter on", WEXA_DS1,
         [] {
             ppParamRx1M5LineLevel[0]->Write(DS1_LEVEL_MON, 0);
             ppParamJitterDs1Mode[0]->Write(true, 0);
         },
         "Jitter Only available in Term & non-Dual", true},
        {"outside the DS1 mode", WEXA_NORMAL, [] { ppParamRx1M5LineLevel[0]->Write(DS1_LEVEL_HIZ, 0); }, "(accepted)",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDs1RxEngine engine;
        ASSERT_TRUE(engine.ReceivePdh(HI_1M5, LO_1M5));
        // Jitter must be on before the tested write, with the level still at TERM, or the first
        // row could not show it being switched off.
        ASSERT_TRUE(engine.Write([&] {
            ppParamWexaOperatingMode[0]->Write(c.mode, 0);
            ppParamJitterDs1Mode[0]->Write(true, 0);
        })) << engine.Generic().Refusal();
        ASSERT_EQ(ppParamWexaDs1[0]->Read(0), c.mode == WEXA_DS1);
        EXPECT_EQ(engine.Refused(c.write), c.message);
        EXPECT_EQ(ppParamJitterDs1Mode[0]->Read(0), c.jitter);
    }
}

TEST(Ds1RxParams, ChangesWhileATestRunsAreRefused)
{
    // The line code row is the counterpart: it may change during a test, so a blanket refusal of
    // all changes would fail here.
    const struct {
        const char* message;
        std::function<void()> write;
    } changes[] = {
        {"Can't change 1M5 Framing whilst running", [] { ppParamRx1M5Framing[0]->Write(DS1_ESF, 0); }},
        {"Can't change 1M5 Jitter measurement filter whilst running",
         [] { ppParamRx1M5JitterMeasFilter[0]->Write(1, 0); }},
        {"(accepted)", [] { ppParamRx1M5LineCode[0]->Write(1, 0); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.message);
        CDs1RxEngine engine;
        ASSERT_TRUE(engine.Ds1Line(DS1_SF));
        engine.StartMeasurement();
        // Without a measurement really running, an accepted write would say nothing about the
        // rule.
        ASSERT_TRUE(ppParamMeasure[0]->Read(0));
        EXPECT_EQ(engine.Refused(c.write), c.message);
        engine.StopMeasurement();
        // The same write is repeated once the measurement has stopped, which shows that the
        // running test was the reason for the refusal and not the value.
        EXPECT_EQ(engine.Refused(c.write), "(accepted)") << "nothing running";
    }
    // The jitter measurement has its own running flag and is started separately, so the filter
    // must be locked by it as well as by the main measurement used in the loop.
    CDs1RxEngine engine;
    ASSERT_TRUE(engine.Ds1Line(DS1_SF));
    engine.StartJitter();
    ASSERT_TRUE(ppJitterMeasParamMeasure[0]->Read(0));
    EXPECT_EQ(engine.Refused([] { ppParamRx1M5JitterMeasFilter[0]->Write(1, 0); }),
              "Can't change 1M5 Jitter measurement filter whilst running");
}

TEST(Ds1RxExecutables, EqualiserAndLineCodeOnlyOnTheLine)
{
    CDs1RxEngine engine;
    ASSERT_TRUE(engine.Ds1Line(DS1_SF));
    EXPECT_EQ(engine.Written(kLineCode) & 0x03, 2) << "B8ZS";
    ASSERT_TRUE(engine.Write([] {
        ppParamRx1M5LineCode[0]->Write(1, 0);
        ppParamRx1M5Equaliser[0]->Write(true, 0);
    }));
    // Line code and equaliser share one register, the code in bits 0 and 1 and the equaliser in
    // bit 5. They are masked apart to show that neither write disturbs the other.
    EXPECT_EQ(engine.Written(kLineCode) & 0x03, 0) << "AMI";
    EXPECT_EQ(engine.Written(kLineCode) & 0x20, 0x20) << "the equaliser";
    ASSERT_TRUE(engine.Write([] { ppParamRx1M5Equaliser[0]->Write(false, 0); }));
    EXPECT_EQ(engine.Written(kLineCode) & 0x20, 0x00);

    // Inside a DS3 neither is written.
    ASSERT_TRUE(engine.ReceivePdh(HI_45M, LO_1M5)) << engine.Generic().Refusal();
    // Moving into the DS3 may touch the register by itself, so only writes after this point count.
    const uint64_t mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.Write([] { ppParamRx1M5Equaliser[0]->Write(true, 0); }));
    // The setting itself is accepted, but the separate flag ppParamRx1m5Eq, spelt with a small m,
    // stays false while the DS1 is inside a DS3.
    EXPECT_FALSE(ppParamRx1m5Eq[0]->Read(0));
    EXPECT_EQ(engine.WritesAt(mark, kLineCode), std::vector<int>{});
}

TEST(Ds1RxExecutables, FramingAndFilterChangesInvalidateTheResults)
{
    // Framing and filter changes make earlier results meaningless and must drop them; the other
    // three must leave a valid result in place, so needless invalidation fails too.
    const struct {
        const char* name;
        std::function<void()> write;
        bool invalidates;
    } cases[] = {
        {"framing", [] { ppParamRx1M5Framing[0]->Write(DS1_ESF, 0); }, true},
        {"jitter filter", [] { ppParamRx1M5JitterMeasFilter[0]->Write(1, 0); }, true},
        {"line code", [] { ppParamRx1M5LineCode[0]->Write(1, 0); }, false},
        {"line level", [] { ppParamRx1M5LineLevel[0]->Write(DS1_LEVEL_MON, 0); }, false},
        {"64K mask", [] { ppParamRx64kTimeslots1m5[0]->Write(3, 0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDs1RxEngine engine;
        ASSERT_TRUE(engine.Ds1Line(DS1_SF));
        ASSERT_TRUE(engine.Write([] { ppParamJitter[0]->Write(true, 0); })) << engine.Generic().Refusal();
        ASSERT_TRUE(engine.SignalPresent());
        ASSERT_TRUE(engine.Poke(ds1rxtest::kFreq, kDs1PerTick, 4));
        engine.Pass(12);
        // A result must be valid first, or the rows that invalidate would pass without doing
        // anything. The signal, the poked count and the twelve passes are there to produce it.
        ASSERT_TRUE(ppResult1M5Freq[0]->IsValid(0));
        ASSERT_TRUE(engine.Write(c.write)) << engine.Generic().Refusal();
        // No further pass is run between the write and this check, since a fresh one could make
        // the result valid again and hide the invalidation.
        EXPECT_EQ(!ppResult1M5Freq[0]->IsValid(0), c.invalidates);
    }
}

TEST(Ds1RxParams, EachStatusEventRunsItsOwnTransaction)
{
    // The table holds the global arrays themselves, not their elements, so the objects are looked
    // up through [0] only after the row's engine exists.
    const struct {
        const char* name;
        CBoolStatusEvent** start;
        CBoolStatusEvent** stop;
        CBoolParameter** flag;
    } cases[] = {
        {"payload up", ppStatusRx1M5LoopEmulPaylUpStart, ppStatusRx1M5LoopEmulPaylUpStop, ppParamRx1M5LoopEmulPaylUp},
        {"line up", ppStatusRx1M5LoopEmulLineUpStart, ppStatusRx1M5LoopEmulLineUpStop, ppParamRx1M5LoopEmulLineUp},
        {"down", ppStatusRx1M5LoopEmulDownStart, ppStatusRx1M5LoopEmulDownStop, ppParamRx1M5LoopEmulDown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDs1RxEngine engine;
        ASSERT_TRUE(engine.Ds1Line(DS1_ESF));
        // Firing only queues the event; the flag changes when RunEvents carries out its
        // transaction. Code that reads the flag straight after firing still sees the old value.
        c.start[0]->FireEvent();
        EXPECT_FALSE(c.flag[0]->Read(0)) << "not before the event runs";
        engine.Generic().RunEvents();
        EXPECT_TRUE(c.flag[0]->Read(0));
        // The other two flags must stay false, which catches an event wired to the wrong
        // transaction. Rows are told apart by the address of their flag array.
        for (const auto& other : cases) {
            if (other.flag != c.flag) {
                EXPECT_FALSE(other.flag[0]->Read(0)) << other.name;
            }
        }
        // The stop event follows the same path and must clear the flag that its own start event
        // set.
        c.stop[0]->FireEvent();
        engine.Generic().RunEvents();
        EXPECT_FALSE(c.flag[0]->Read(0));
    }
}

}  // namespace
