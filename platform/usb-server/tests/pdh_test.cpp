// The PDH blocks of the stand-in: the E1 timeslot memory read through the
// address and data registers on the wire, the cells of the timeslot
// selection register and of the E1 transmitter's memories as the writes
// left them, the DS1 timeslot memory, cells and in-band loop-code detectors,
// and what the DS3 FEAC sender sends after each batch of writes.

#include "platform/usb-server/tests/support/RawClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

using usbsim::test::Bytes;
using usbsim::test::CServerFixture;
using usbsim::test::operator+;
using usbsim::test::Read;
using usbsim::test::Write;

class UsbPdh : public ::testing::Test, public CServerFixture {
protected:
    void TearDown() override { EXPECT_EQ(server->Log().Errors(), 0u); }

    // Timeslot bytes from index first, each address written (16 bits)
    // before its read, in one batch as the engine sends them.
    Bytes Timeslots(uint16_t base, uint16_t first, uint16_t count)
    {
        Bytes batch;
        for (uint16_t i = first; i < first + count; ++i)
            batch = batch + Write(base + 0xC32, static_cast<uint8_t>(i)) +
                    Write(base + 0xC33, static_cast<uint8_t>(i >> 8)) + Read(base + 0xC3F);
        batch.push_back(0x87);
        return Exchange(batch, count);
    }
};

TEST_F(UsbPdh, TimeslotMemoryAnswersOnceSetUp)
{
    // Not set up: the data register is a plain read-plane byte.
    ASSERT_EQ(Status("poke 0x4C3F 0x5A"), "ok");
    EXPECT_EQ(Timeslots(0x4000, 3, 1), (Bytes{0x5A}));

    EXPECT_EQ(Status("pdh 0 e1ts 30 0x11 0x22"), "ok");
    EXPECT_EQ(Status("pdh 1 e1ts 0 0xC0"), "ok");
    EXPECT_EQ(Timeslots(0x4000, 29, 3), (Bytes{0x00, 0x11, 0x22}));
    EXPECT_EQ(Timeslots(0xC000, 0, 2), (Bytes{0xC0, 0x00}));
    // An index beyond the 32 timeslots reads 0; so does a high byte set.
    EXPECT_EQ(Timeslots(0x4000, 32, 1), (Bytes{0x00}));
    EXPECT_EQ(Timeslots(0x4000, 256 + 30, 1), (Bytes{0x00}));
}

TEST_F(UsbPdh, TimeslotMemoryRefusesWhatDoesNotFit)
{
    const std::string usage = "fail usage: pdh SET e1ts|ds1ts OFFSET BYTE..., OFFSET 0..31, within the 32 bytes";
    for (const char* line : {"pdh 0 e1ts 31 1 2", "pdh 0 e1ts 32 1", "pdh 0 e1ts 0", "pdh 0 e1ts 0 0x100",
                             "pdh 0 tsmem 0 1", "pdh 2 e1ts 0 1"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Status(line).rfind("fail", 0), 0u);
    }
    EXPECT_EQ(Status("pdh 0 e1ts 31 1 2"), usage);
    // Nothing of a refused line was set, nor was the memory set up.
    ASSERT_EQ(Status("poke 0x4C3F 0x77"), "ok");
    EXPECT_EQ(Timeslots(0x4000, 31, 1), (Bytes{0x77}));
}

TEST_F(UsbPdh, CellsKeepEachWritesState)
{
    // Timeslot 0 off, 1 to 31 on, then 5 off again; set 1 apart.
    Bytes batch = Write(0x4C34, 0x00);
    for (uint8_t ts = 1; ts < 32; ++ts)
        batch = batch + Write(0x4C34, static_cast<uint8_t>(0x80 | ts));
    batch = batch + Write(0x4C34, 0x05) + Write(0xCC34, 0x82);
    ASSERT_TRUE(Synced(batch, 0).empty());

    EXPECT_EQ(Status("cells 0x4C34"), "ok 0");
    EXPECT_EQ(Status("cells 0x4C34 8"), "ok 0 1 1 1 1 0 1 1");
    EXPECT_EQ(Status("cells 0xCC34 4"), "ok 0 0 1 0");
    // The register itself holds the last write alone.
    EXPECT_EQ(Status("written 0x4C34"), "ok 0x05");
    EXPECT_EQ(Status("cells 0x4C34 129"), "fail usage: cells ADDR [COUNT], COUNT 1..128");
    EXPECT_EQ(Status("cells 0x4C35"), "fail not an addressed bit-array register: 0x4C35");
}

// The FEAC register's writes and the two 16-bit words (low byte first) as
// the engine's driver sends them: off, the words, the continuous bit, on.
Bytes FeacStart(uint16_t base, uint16_t word1, uint16_t word2, bool continuous)
{
    const uint8_t mode = continuous ? 0x02 : 0x00;
    return Write(base + 0xDB2, mode) + Write(base + 0xDB3, static_cast<uint8_t>(word1)) +
           Write(base + 0xDB4, static_cast<uint8_t>(word1 >> 8)) + Write(base + 0xDB5, static_cast<uint8_t>(word2)) +
           Write(base + 0xDB6, static_cast<uint8_t>(word2 >> 8)) + Write(base + 0xDB2, mode) +
           Write(base + 0xDB2, static_cast<uint8_t>(mode | 0x01));
}

TEST_F(UsbPdh, FeacSenderStartsOnEveryRiseOfItsOnBit)
{
    EXPECT_EQ(Status("feac 0"), "ok off 0");
    const struct {
        const char* what;
        Bytes batch;
        const char* set0;
    } steps[] = {
        {"a continuous status word", FeacStart(0x0000, 0x2CFF, 0x2CFF, true), "ok cont 0x2CFF 1"},
        // Already on: the same bits again start nothing.
        {"on written again", Write(0x0DB2, 0x03), "ok cont 0x2CFF 1"},
        // Off and on within one batch is a fresh start.
        {"a single command", FeacStart(0x0000, 0x12FF, 0x36FF, false), "ok single 0x12FF 0x36FF 2"},
        {"the words rewritten while on", Write(0x0DB3, 0xFF) + Write(0x0DB4, 0x0E), "ok single 0x12FF 0x36FF 2"},
        {"the status word back", FeacStart(0x0000, 0x00FF, 0x00FF, true), "ok cont 0x00FF 3"},
        // Clearing bit 0 alone stops it.
        {"off", Write(0x0DB2, 0x02), "ok off 3"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(Synced(step.batch, 0).empty());
        EXPECT_EQ(Status("feac 0"), step.set0);
    }
    // The other set's sender is its own.
    EXPECT_EQ(Status("feac 1"), "ok off 0");
    ASSERT_TRUE(Synced(FeacStart(0x8000, 0x0EFF, 0x36FF, false), 0).empty());
    EXPECT_EQ(Status("feac 1"), "ok single 0x0EFF 0x36FF 1");
    EXPECT_EQ(Status("feac 0"), "ok off 3");
}

TEST_F(UsbPdh, FeacRefusesMoreWordsAndOtherSets)
{
    EXPECT_EQ(Status("feac 0 cont"), "fail usage: feac SET");
    EXPECT_EQ(Status("feac 2").rfind("fail", 0), 0u);
    EXPECT_EQ(Status("feac").rfind("fail", 0), 0u);
}

// The answer of cells for count cells of which those listed are on.
std::string CellsOn(int count, std::initializer_list<int> on)
{
    std::string answer = "ok";
    for (int k = 0; k < count; ++k)
        answer += std::find(on.begin(), on.end(), k) != on.end() ? " 1" : " 0";
    return answer;
}

TEST_F(UsbPdh, TransmitMemoriesKeepTheirCellsToo)
{
    // The E1 transmitter's NFAS bit, ABCD, idle and timeslot memories of
    // both sets (transmit offsets); each keeps its own cells.
    const Bytes batch = Write(0x0D61, 0x8B) + Write(0x0D62, 0xAB) + Write(0x0D63, 0x81) + Write(0x0D65, 0x9F) +
                        Write(0x8D65, 0x80) + Write(0x0D65, 0x85) + Write(0x0D65, 0x1F);
    ASSERT_TRUE(Synced(batch, 0).empty());
    EXPECT_EQ(Status("cells 0x0D61 12"), CellsOn(12, {11}));
    EXPECT_EQ(Status("cells 0x0D62 44"), CellsOn(44, {43}));
    EXPECT_EQ(Status("cells 0x0D63 2"), CellsOn(2, {1}));
    EXPECT_EQ(Status("cells 0x0D65 32"), CellsOn(32, {5}));
    EXPECT_EQ(Status("cells 0x8D65 2"), CellsOn(2, {0}));
    EXPECT_EQ(Status("cells 0x8D61 12"), CellsOn(12, {}));
    // The configuration register holds fields, not cells.
    EXPECT_EQ(Status("cells 0x0D64"), "fail not an addressed bit-array register: 0x0D64");
}

TEST_F(UsbPdh, Ds1TransmitMemoriesKeepTheirCells)
{
    // The DS1 transmitter's idle, data-link, timeslot and ABCD memories; the
    // framing and loopback registers between them hold fields.
    const Bytes batch = Write(0x0D43, 0x8F) + Write(0x0D45, 0x9F) + Write(0x0D46, 0x98) + Write(0x0D4A, 0xDF) +
                        Write(0x8D4A, 0x80) + Write(0x0D46, 0x18) + Write(0x0D46, 0x97);
    ASSERT_TRUE(Synced(batch, 0).empty());
    EXPECT_EQ(Status("cells 0x0D43 16"), CellsOn(16, {15}));
    EXPECT_EQ(Status("cells 0x0D45 32"), CellsOn(32, {31}));
    EXPECT_EQ(Status("cells 0x0D46 25"), CellsOn(25, {23}));
    EXPECT_EQ(Status("cells 0x0D4A 96"), CellsOn(96, {95}));
    EXPECT_EQ(Status("cells 0x8D4A 2"), CellsOn(2, {0}));
    EXPECT_EQ(Status("cells 0x0D44"), "fail not an addressed bit-array register: 0x0D44");
    EXPECT_EQ(Status("cells 0x0D49"), "fail not an addressed bit-array register: 0x0D49");
}

}  // namespace

namespace {

// DS1 timeslot bytes from index first, each address written (16 bits at
// 0xC22) before its read of 0xC2A, in one batch.
Bytes Ds1Timeslots(uint16_t base, uint16_t first, uint16_t count)
{
    Bytes batch;
    for (uint16_t i = first; i < first + count; ++i)
        batch = batch + Write(base + 0xC22, static_cast<uint8_t>(i)) +
                Write(base + 0xC23, static_cast<uint8_t>(i >> 8)) + Read(base + 0xC2A);
    batch.push_back(0x87);
    return batch;
}

// A detector programmed as the engine's driver does: the length field, then
// 16 cells, bit k of the code in cell k.
Bytes Detector(uint16_t base, bool up, uint8_t code, uint8_t lengths)
{
    Bytes batch = Write(base + 0xC27, lengths);
    for (uint8_t cell = 0; cell < 16; ++cell) {
        const bool on = cell < 8 && (code & (1u << cell)) != 0;
        batch = batch + Write(base + (up ? 0xC28 : 0xC29), static_cast<uint8_t>(on ? (cell | 0x80) : cell));
    }
    return batch;
}

TEST_F(UsbPdh, Ds1TimeslotMemoryAnswersOnceSetUp)
{
    ASSERT_EQ(Status("poke 0x4C2A 0x5A"), "ok");
    EXPECT_EQ(Exchange(Ds1Timeslots(0x4000, 3, 1), 1), (Bytes{0x5A})) << "a plain byte until set up";
    EXPECT_EQ(Status("pdh 0 ds1ts 22 0x11 0x22"), "ok");
    EXPECT_EQ(Status("pdh 1 ds1ts 0 0xC0"), "ok");
    EXPECT_EQ(Exchange(Ds1Timeslots(0x4000, 21, 3), 3), (Bytes{0x00, 0x11, 0x22}));
    EXPECT_EQ(Exchange(Ds1Timeslots(0xC000, 0, 2), 2), (Bytes{0xC0, 0x00}));
    EXPECT_EQ(Exchange(Ds1Timeslots(0x4000, 24, 1), 1), (Bytes{0x00})) << "beyond the 24 timeslots";
    const std::string usage = "fail usage: pdh SET e1ts|ds1ts OFFSET BYTE..., OFFSET 0..23, within the 24 bytes";
    for (const char* line : {"pdh 0 ds1ts 23 1 2", "pdh 0 ds1ts 24 1", "pdh 0 ds1ts 0", "pdh 0 ds1ts 0 0x100"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Status(line), usage);
    }
    EXPECT_EQ(Exchange(Ds1Timeslots(0x4000, 23, 1), 1), (Bytes{0x22})) << "nothing of a refused line was set";
}

TEST_F(UsbPdh, Ds1CellsOfTheSelectionAndThePatterns)
{
    ASSERT_TRUE(Synced(Write(0x4C24, 0x85) + Write(0x4C24, 0x98) + Detector(0x4000, true, 0x18, 0x44), 0).empty());
    EXPECT_EQ(Status("cells 0x4C24 25"), "ok 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1");
    EXPECT_EQ(Status("cells 0x4C28 8"), "ok 0 0 0 1 1 0 0 0");
    EXPECT_EQ(Status("cells 0x4C29 4"), "ok 0 0 0 0");
}

TEST_F(UsbPdh, Ds1InbandDetectorsFollowTheLinePattern)
{
    // NIU: up 11000 (0x18, 5), down 11100 (0x1C, 5); lengths 0x44.
    ASSERT_TRUE(Synced(Detector(0x4000, true, 0x18, 0x44) + Detector(0x4000, false, 0x1C, 0x44), 0).empty());
    ASSERT_EQ(Status("poke 0x4C2B 0x3C"), "ok");
    const struct {
        const char* line;
        const char* status;
    } cases[] = {
        {"ds1 0 inband 11000", "ok 0x3D"},      {"ds1 0 inband 00011", "ok 0x3D"},  // the same pattern at another phase
        {"ds1 0 inband 1100011000", "ok 0x3D"}, {"ds1 0 inband 11100", "ok 0x3E"},
        {"ds1 0 inband 10000", "ok 0x3C"},      {"ds1 0 inband none", "ok 0x3C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(Status(c.line), "ok");
        ASSERT_EQ(Status("step").rfind("ok", 0), 0u);
        EXPECT_EQ(Status("peek 0x4C2B"), c.status);
    }
    EXPECT_EQ(Status("peek 0xCC2B"), "ok 0x00") << "the other set sees no pattern";
    for (const char* line : {"ds1 0 inband 1201", "ds1 0 inband", "ds1 2 inband 1", "ds1 0 outband 1"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Status(line).rfind("fail", 0), 0u);
    }
}

}  // namespace
