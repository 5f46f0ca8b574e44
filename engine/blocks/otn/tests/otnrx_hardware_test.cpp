// The OTN receiver against the stand-in, in passes run by hand: what its
// samples read (overhead, traces, FTFL, counters across their wraps, defect
// bits), what its executables write, and its two instances built and torn
// down.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/otn/tests/support/OtnRxTestSupport.h"
#include "engine/core/Parameter.h"

namespace {

using otnrxtest::COtnRxEngine;
using otnrxtest::Replies;

// Receive area of the first set.
constexpr uint16_t kRx = 0x4000;

std::string Hex(unsigned v)
{
    // Keeps only the low byte, so the result is four characters in a fixed form: 64 gives "0x40".
    char b[8];
    std::snprintf(b, sizeof b, "0x%02X", v & 0xFF);
    return b;
}

// The tests compare traffic as text, so this must match the engine's own entries exactly:
// Write(0x4E01, 14) gives "W 4E01 0E". PassTraffic relies on the address at characters 2 to 5, and
// the trace test on the data from character 7.
std::string Write(uint16_t address, unsigned value)
{
    char b[16];
    std::snprintf(b, sizeof b, "W %04X %02X", address, value & 0xFF);
    return b;
}

// A read entry carries the address but no data, so matching it proves only that the register was
// read, and when. The values are checked through the result objects.
std::string Read(uint16_t address)
{
    char b[16];
    std::snprintf(b, sizeof b, "R %04X", address);
    return b;
}

// Each test gets a fresh engine already switched to OTU-1. A failed assertion in SetUp is fatal,
// so the test body does not run on an engine that is not ready.
class OtnRxHardware : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(engine.SelectOtu1()) << engine.Refusal();
    }

    // The traffic of the next pass at these addresses only.
    std::vector<std::string> PassTraffic(const std::vector<uint16_t>& addresses)
    {
        // Taken before the pass, so what the set-up and earlier control commands caused stays out
        // of the result.
        const uint64_t mark = engine.Mark();
        engine.Pass();
        std::vector<std::string> kept;
        for (const std::string& t : engine.Traffic(mark)) {
            // Must come before the conversion below, because std::stoul throws on text that is not
            // a number.
            if (t[0] != 'W' && t[0] != 'R')
                continue;
            const uint16_t address = static_cast<uint16_t>(std::stoul(t.substr(2, 4), nullptr, 16));
            if (std::find(addresses.begin(), addresses.end(), address) != addresses.end())
                kept.push_back(t);
        }
        return kept;
    }

    COtnRxEngine engine{1, 0, true};
};

TEST_F(OtnRxHardware, OverheadComesFromTheMemoryAndTheOpuRegisters)
{
    // Frame row r, column c (from 1) holds 16 (r - 1) + c.
    std::string line = "otn 0 oh 1 1";
    // The bytes are 1 to 64, all different and none zero, so a byte fetched from the wrong place,
    // or never fetched, cannot pass for the right one.
    for (unsigned i = 0; i < 64; ++i)
        line += " " + Hex(i + 1);
    ASSERT_EQ(engine.Control(line), "ok");
    // Per byte i (row r = i / 16, column m = i % 16 from 0): columns 14 and 15
    // from RES/JC of rows 1 to 3 and PSI/NJO of row 4; the rest an address
    // 14 r + m, then the data.
    std::vector<std::string> expected;
    for (unsigned i = 0; i < 64; ++i) {
        // Byte 33 is r 2, m 1 and uses memory address 29; byte 30 is r 1, m 14 and reads 0x4183;
        // byte 62 is r 3, m 14 and reads 0x4181.
        const unsigned r = i / 16, m = i % 16;
        if (m == 14)
            expected.push_back(Read(static_cast<uint16_t>(kRx + (r < 3 ? 0x182 + r : 0x181))));
        else if (m == 15)
            expected.push_back(Read(static_cast<uint16_t>(kRx + (r < 3 ? 0x185 + r : 0x188))));
        else {
            // The address has to be written directly before its data is read, and the comparison
            // checks that order. The highest address is 14 * 3 + 13 = 55, so the memory supplies
            // 56 of the 64 bytes.
            expected.push_back(Write(kRx + 0xE01, 14 * r + m));
            expected.push_back(Read(kRx + 0xE02));
        }
    }
    std::vector<uint16_t> addresses = {kRx + 0xE01, kRx + 0xE02};
    // All eight registers are watched, so a second read of one of them, or a read out of turn,
    // also breaks the comparison.
    for (uint16_t a = 0x181; a <= 0x188; ++a)
        addresses.push_back(kRx + a);
    const std::vector<std::string> traffic = PassTraffic(addresses);
    EXPECT_EQ(traffic, expected);
    for (unsigned i = 0; i < 64; ++i)
        EXPECT_EQ(ppResultOtnOh[0]->Read(i, 0), i + 1) << i;
    // After the 14 address and data pairs of row 1.
    ASSERT_EQ(traffic.size(), 56u * 2 + 8);
    // The 14 pairs of row 1 fill entries 0 to 27. Its RES is entry 28 and its JC entry 29, so row
    // 2 starts with the address write at entry 30.
    EXPECT_EQ(traffic[28], Read(kRx + 0x182)) << "byte 14 is RES of row 1";
    EXPECT_EQ(traffic[30], Write(kRx + 0xE01, 14)) << "byte 16 at memory address 14";
    EXPECT_EQ(traffic.back(), Read(kRx + 0x188)) << "byte 63 is the NJO";
}

TEST_F(OtnRxHardware, TracesAreReadAtEightTimesTheByteIndexPlusTheLevel)
{
    // G.709 TTI: SAPI bytes 0-15, DAPI 16-31 (each led by a zero), operator 32-63.
    const std::string otuSapi = "OTU SAPI ABCDEF", otuDapi = "OTU DAPI 123456";
    const std::string oduSapi = "ODU SAPI abcdef", oduDapi = "ODU DAPI 654321";
    const std::string otuUser = "OTU OPERATOR SPECIFIC 0123456789", oduUser = "ODU OPERATOR SPECIFIC 9876543210";
    // Level 0 is the OTU trace and level 7 the ODU trace. The 15-character identifiers start at 1
    // and 17, behind the leading zeros at 0 and 16, and the 32-character operator text starts at
    // 32. No two texts are alike, so a mix-up of level or field shows.
    for (const auto& [level, offset, text] : std::vector<std::tuple<int, int, std::string>>{{0, 1, otuSapi},
                                                                                            {0, 17, otuDapi},
                                                                                            {0, 32, otuUser},
                                                                                            {7, 1, oduSapi},
                                                                                            {7, 17, oduDapi},
                                                                                            {7, 32, oduUser}}) {
        ASSERT_EQ(
            engine.Control("otn 0 tti " + std::to_string(level) + " " + std::to_string(offset) + " \"" + text + "\""),
            "ok");
    }
    // The 16-bit address: low byte at 0xE03, high at 0xE04.
    const std::vector<std::string> traffic = PassTraffic({kRx + 0xE03, kRx + 0xE04});
    std::vector<unsigned> written;
    // Each pair of entries is one address, low byte first: 0x07 then 0x01 gives 0x107 = 263. Both
    // registers must see nothing but writes here, since a read entry is six characters long and
    // substr(7) would throw on it.
    for (size_t k = 0; k + 1 < traffic.size(); k += 2)
        written.push_back(std::stoul(traffic[k].substr(7), nullptr, 16) |
                          std::stoul(traffic[k + 1].substr(7), nullptr, 16) << 8);
    auto run = [](unsigned first, unsigned count) {
        std::vector<unsigned> a;
        for (unsigned k = 0; k < count; ++k)
            a.push_back(first + 8 * k);
        return a;
    };
    // The starts are 8 * byte + level: OTU DAPI 8 * 17 + 0 = 136, ODU DAPI 8 * 17 + 7 = 143, ODU
    // operator 8 * 32 + 7 = 263.
    const struct {
        const char* field;
        std::vector<unsigned> addresses;
        CUint8ArrayResult* result;
        std::string text;
    } fields[] = {
        {"OTU SAPI", run(8, 15), ppResultOtuTtiSapi[0], otuSapi},
        {"OTU DAPI", run(136, 15), ppResultOtuTtiDapi[0], otuDapi},
        {"OTU operator", run(256, 32), ppResultOtuTtiUser[0], otuUser},
        {"ODU SAPI", run(15, 15), ppResultOduTtiSapi[0], oduSapi},
        {"ODU DAPI", run(143, 15), ppResultOduTtiDapi[0], oduDapi},
        {"ODU operator", run(263, 32), ppResultOduTtiUser[0], oduUser},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.field);
        // The field's addresses must appear in order with nothing between them, but the run may
        // stand anywhere in the pass, so the order of the fields is left open.
        EXPECT_NE(std::search(written.begin(), written.end(), f.addresses.begin(), f.addresses.end()), written.end());
        std::string received;
        for (uint32_t k = 0; k < f.text.size(); ++k)
            received += static_cast<char>(f.result->Read(k, 0));
        EXPECT_EQ(received, f.text);
    }
    EXPECT_EQ(fields[0].addresses.back(), 120u);
    // 8 * 63 + 7 = 511 needs a ninth bit, so the operator texts are reached only if the high
    // address byte is written too.
    EXPECT_EQ(fields[5].addresses.back(), 511u);
}

TEST_F(OtnRxHardware, FtflIndicationsAreBytesZeroAnd128)
{
    // The neighbours of the two indications get other values (0x99 at byte 1, 0x77 and 0x88 at
    // bytes 127 and 129), so an address that is off by one reads a wrong value.
    ASSERT_EQ(engine.Control("otn 0 ftfl 0 0x12 0x99"), "ok");
    ASSERT_EQ(engine.Control("otn 0 ftfl 127 0x77 0x34 0x88"), "ok");
    const std::vector<std::string> traffic = PassTraffic({kRx + 0xE06, kRx + 0xE07});
    EXPECT_EQ(std::count(traffic.begin(), traffic.end(), Write(kRx + 0xE06, 0)), 1);
    EXPECT_EQ(std::count(traffic.begin(), traffic.end(), Write(kRx + 0xE06, 128)), 1);
    // With the two address writes counted above, four entries leave room for one data read each
    // and for no third address.
    EXPECT_EQ(traffic.size(), 4u);
    EXPECT_EQ(ppResultOtuFtflForwardInd[0]->Read(0), 0x12);
    EXPECT_EQ(ppResultOtuFtflBackwardInd[0]->Read(0), 0x34);
}

TEST_F(OtnRxHardware, CountersAreCountedAcrossTheWrapOfTheirWidth)
{
    // From two below the counter's top to 1 with the bits above it set: three counts.
    struct SCounter {
        const char* name;
        // Points at the global array, not at an object, so slot 0 is looked up when the sample is
        // read.
        CUint32NRCountSample** sample;
        uint32_t bits;
        const char* control;  // the stand-in's command that sets the register
    };
    const SCounter counters[] = {
        {"FAS", ppSampleOtu1FasErr, 17, "otn 0 counter fas"},
        {"MFAS", ppSampleOtu1MfasErr, 14, "otn 0 counter mfas"},
        {"SM BIP-8", ppSampleOtu1SmBip8Err, 14, "otn 0 counter sm-bip8"},
        {"SM BEI", ppSampleOtu1SmBeiErr, 14, "otn 0 counter sm-bei"},
        {"PM BIP-8", ppSampleOtu1PmBip8Err, 14, "otn 0 counter pm-bip8"},
        {"PM BEI", ppSampleOtu1PmBeiErr, 14, "otn 0 counter pm-bei"},
        {"corrected", ppSampleOtu1CorrErr, 20, "otn 0 counter corr"},
        {"uncorrectable", ppSampleOtu1UncorrErr, 17, "otn 0 counter uncorr"},
    };
    for (const SCounter& c : counters) {
        SCOPED_TRACE(c.name);
        // For 17 bits, top is 131071 and the first value 131070. The second is 131072 * 5 + 1 =
        // 655361, whose low 17 bits are 1, and 1 - 131070 modulo 131072 is 3. Without the mask the
        // difference would be 524291.
        const uint32_t top = (1u << c.bits) - 1;
        ASSERT_EQ(engine.Control(std::string(c.control) + " " + std::to_string(top - 1)), "ok");
        // This pass sets the value that the next one counts from, so both passes are needed for a
        // count of three.
        engine.Pass();
        ASSERT_EQ(engine.Control(std::string(c.control) + " " + std::to_string((top + 1) * 5 + 1)), "ok");
        engine.Pass();
        EXPECT_EQ(c.sample[0]->Read(), 3u);
    }
    // The line clock's counter, 24 bits in the transmit area.
    ASSERT_EQ(engine.Control("poke 0x0054 0xFE 0xFF 0xFF 0x00"), "ok");
    engine.Pass();
    // The bytes go from the lowest up: the counter stood at 0xFFFFFE and now reads 0x07000001. The
    // 7 lies above the 24 bits and must be dropped, which leaves three counts.
    ASSERT_EQ(engine.Control("poke 0x0054 0x01 0x00 0x00 0x07"), "ok");
    engine.Pass();
    EXPECT_EQ(ppSampleOtnOtu1Freq[0]->Read(), 3u);
}

TEST_F(OtnRxHardware, DefectBitIsReadAloneFromItsRegister)
{
    // Every other bit of the frame register set, LOF clear.
    ASSERT_EQ(engine.Control("poke 0x4E08 0xFE"), "ok");
    engine.Pass();
    EXPECT_FALSE(ppSampleOtu1Lof[0]->Read());
    EXPECT_TRUE(ppSampleOtu1Oof[0]->Read());
    ASSERT_EQ(engine.Control("otn 0 defect lof 1"), "ok");
    ASSERT_EQ(engine.Control("otn 0 defect oof 0"), "ok");
    // Starting from 0xFE, setting LOF raises bit 0 and clearing OOF drops bit 1. The other six
    // bits must stay as they were poked.
    EXPECT_EQ(engine.Control("peek 0x4E08"), "ok 0xFD");
}

TEST_F(OtnRxHardware, ExecutablesWriteOnlyWhileTheLineIsOtu1)
{
    ASSERT_EQ(engine.Line(":RX:LINE SDH;"), Replies{});
    uint64_t mark = engine.Mark();
    ASSERT_EQ(engine.Line(":RX:OTN:FEC FALSE;"), Replies{});
    // Off an OTN line the new value reaches the parameter but neither register. The line change
    // below has to bring the hardware up to date.
    EXPECT_TRUE(engine.Writes(mark, {kRx + 0xE00, kRx + 0x180}).empty());
    EXPECT_FALSE(ppParamRxOtnFec[0]->Read(0)) << "stored";

    // OTN again: all three written, FEC off, descrambler on, PRBS mapping 0.
    mark = engine.Mark();
    ASSERT_EQ(engine.Line(":RX:LINE OTN;"), Replies{});
    std::vector<std::string> writes = engine.Writes(mark, {kRx + 0xE00, kRx + 0x180});
    EXPECT_EQ(std::count(writes.begin(), writes.end(), Write(kRx + 0x180, 0)), 1);
    // 0x01 stands for descrambler on with FEC off, and the 0x02 further down for the reverse, so
    // exchanged bits would fail both checks.
    EXPECT_EQ(engine.Control("written 0x4E00"), "ok 0x01");

    mark = engine.Mark();
    ASSERT_EQ(engine.Line(":RX:OTN:MAP ASYNC;:RX:OTN:SCRAMB FALSE;:RX:OTN:FEC TRUE;"), Replies{});
    writes = engine.Writes(mark, {kRx + 0xE00, kRx + 0x180});
    // The mapping has a register of its own and must be written exactly once for the whole line.
    // The descrambler and FEC share the other register, so there only the final value is checked.
    EXPECT_EQ(std::count(writes.begin(), writes.end(), Write(kRx + 0x180, 2)), 1);
    EXPECT_EQ(engine.Control("written 0x4E00"), "ok 0x02");

    // The same values again: nothing runs.
    mark = engine.Mark();
    ASSERT_EQ(engine.Line(":RX:OTN:MAP ASYNC;:RX:OTN:SCRAMB FALSE;"), Replies{});
    EXPECT_TRUE(engine.Writes(mark, {kRx + 0xE00, kRx + 0x180}).empty());
}

TEST(OtnRxBlock, TwoInstancesRunAgainstTheModuleAndAreTornDown)
{
    COtnRxEngine engine(2, 2, true);
    ASSERT_TRUE(engine.IsReady());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(ppSampleOtu1OtnOh[i], nullptr);
        EXPECT_NE(ppAlarmEvalOpuPlmOpu1[i], nullptr);
        EXPECT_NE(ppResultOtuFtflBackwardInd[i], nullptr);
    }
    ASSERT_TRUE(engine.SelectOtu1());
    ASSERT_EQ(engine.Control("otn 0 defect lof 1"), "ok");
    // The defect is set on instance 0 only, and SelectOtu1 has left instance 1 off OTN, so the two
    // LOF alarms must differ after the same passes.
    engine.Pass(2);
    EXPECT_TRUE(ppAlarmResultOtuLof[0]->Read());
    EXPECT_FALSE(ppAlarmResultOtuLof[1]->IsEnabled()) << "instance 1 is not OTN";
}

// Slots beyond the configured instances are null, so code that walks both must check first. Run in
// the same process after the two-instance test, this also shows that the teardown left no pointers
// behind.
TEST(OtnRxBlock, SingleInstanceLeavesSlotOneEmpty)
{
    COtnRxEngine engine;
    EXPECT_EQ(ppParamRxOtuTtiSapi[1], nullptr);
    EXPECT_EQ(ppSampleOtu1OtnOh[1], nullptr);
    EXPECT_EQ(ppAlarmResultOpuPlm[1], nullptr);
    EXPECT_EQ(ppResultOtnOh[1], nullptr);
}

}  // namespace
