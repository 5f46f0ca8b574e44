// The OTN transmitter's register traffic at the stand-in: the interleaved
// trace memory of all eight monitoring levels, the 256-byte FTFL message, the
// overhead with its OPU column, label, mapping, scrambler and FEC, a trace
// mismatch insertion inverting the SAPI, and the clock left alone while
// wander is measured.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/blocks/otn/OtnTxExecutables.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/blocks/otn/tests/support/OtnTxTestSupport.h"
#include "engine/core/AlarmModifiers.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"

namespace {

using otntxtest::COtnTxEngine;
using otntxtest::Line;
using otntxtest::Memory;
using Memories = std::map<uint32_t, uint8_t>;
using Replies = std::vector<std::string>;

// Instance 0's transmit registers (the transmit area starts at 0).
constexpr uint16_t kOpuMode = 0x0150, kOpuPsi = 0x0151, kOpuRes0 = 0x0152;
constexpr uint16_t kReg1 = 0x0F00, kOhAddr = 0x0F01, kOhData = 0x0F02;
constexpr uint16_t kTraceAddr = 0x0F03, kTraceData = 0x0F05, kFtflAddr = 0x0F06, kFtflData = 0x0F07;

// G.709: a 64-byte TTI is SAPI (16 bytes: a zero, then 15 characters), DAPI
// (the same) and 32 operator bytes; the framer interleaves eight of them,
// byte j of channel c at address c + 8 j.
std::vector<uint8_t> Tti(const std::string& sapi, const std::string& dapi, const std::string& user)
{
    std::vector<uint8_t> tti(64, 0);
    for (size_t j = 0; j < 15; ++j) {
        tti[1 + j] = j < sapi.size() ? static_cast<uint8_t>(sapi[j]) : 0;
        tti[17 + j] = j < dapi.size() ? static_cast<uint8_t>(dapi[j]) : 0;
    }
    for (size_t j = 0; j < 32; ++j)
        tti[32 + j] = j < user.size() ? static_cast<uint8_t>(user[j]) : 0;
    return tti;
}

void WriteText(CUint8ArrayParameter* trace, const std::string& text)
{
    for (uint32_t j = 0; j < trace->getLen(); ++j)
        trace->Write(j, j < text.size() ? static_cast<uint8_t>(text[j]) : 0, 0);
}

// An insertion of the injection block, switched by hand.
class CTestIndicator : public CAlarmIndicator {
public:
    using CAlarmIndicator::CAlarmIndicator;
    void Switch(bool on) { m_bOn = on; }
};

class OtnTxExecutables : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine().IsReady()); }

    blocktest::CBlockEngine& engine() { return otn.engine; }

    // The last byte written to a register.
    int Written(uint16_t address)
    {
        engine().Traffic(engine().Mark());
        std::vector<uint8_t> bytes;
        engine().Server().Module().GetWritten(address, 1, &bytes);
        return bytes.empty() ? -1 : bytes[0];
    }

    COtnTxEngine otn{1, true};
};

TEST_F(OtnTxExecutables, TraceMemoryHoldsEveryLevelAtItsChannel)
{
    {
        CWriteTransaction transaction(ppParameterManager[0], 0);
        WriteText(ppParamTxOtuTtiSapi[0], "OTU SAPI");
        WriteText(ppParamTxOduTtiDapi[0], "ODU DAPI");
        WriteText(ppParamTxOduTtiUser[0], "ODU OPERATOR");
        for (int k = 0; k < kOtnTcmLevels; ++k)
            WriteText(ppParamTxOtuTcmTtiSapi[0][k], "TCM" + std::to_string(k + 1));
        ASSERT_TRUE(transaction.Commit());
    }
    // Off the OTU-1 line nothing reaches the framer; on it, every section.
    const uint64_t mark = engine().Mark();
    ASSERT_EQ(Line(":TX:LINE OTN;"), Replies{});
    const Memories memory = Memory(engine().Traffic(mark), kTraceAddr, 2, kTraceData);

    const std::string sapi = "QUOR SAPI TRACE", dapi = "QUOR DAPI TRACE";
    const std::string user = std::string("OPERATION BYTES FOR USER DEFINE") + '\0';
    // Channel 0 the OTU section, 7 the ODU path, 6 to 1 TCM1 to TCM6.
    std::map<int, std::vector<uint8_t>> channels = {
        {0, Tti("OTU SAPI", dapi, user)},
        {7, Tti(sapi, "ODU DAPI", "ODU OPERATOR")},
    };
    for (int level = 1; level <= 6; ++level)
        channels[7 - level] = Tti("TCM" + std::to_string(level), dapi, user);
    Memories expected;
    for (const auto& channel : channels) {
        for (uint32_t j = 0; j < 64; ++j)
            expected[channel.first + 8 * j] = channel.second[j];
    }
    EXPECT_EQ(memory, expected);
}

TEST_F(OtnTxExecutables, FtflMessageCarriesBothFieldsInItsBytes)
{
    ASSERT_EQ(Line(":TX:LINE OTN;"), Replies{});
    const uint64_t mark = engine().Mark();
    ASSERT_EQ(Line(":TX:OTU:FTFL:FOR:IND 1;:TX:OTU:FTFL:FOR:USER 0,65;:TX:OTU:FTFL:FOR:USER 126,90;"
                   ":TX:OTU:FTFL:BACK:IND 2;:TX:OTU:FTFL:BACK:USER 0,66;:TX:OTU:FTFL:BACK:USER 126,89;"),
              Replies{});
    const Memories memory = Memory(engine().Traffic(mark), kFtflAddr, 1, kFtflData);
    // G.709: byte 0 forward indication, 1-127 forward operator field, 128
    // backward indication, 129-255 backward operator field.
    Memories expected;
    for (uint32_t i = 0; i < 256; ++i)
        expected[i] = 0;
    expected[0] = 1;
    expected[1] = 'A';
    expected[127] = 'Z';
    expected[128] = 2;
    expected[129] = 'B';
    expected[255] = 'Y';
    EXPECT_EQ(memory, expected);
}

TEST_F(OtnTxExecutables, OverheadGoesByAddressButTheOpuColumn)
{
    ASSERT_EQ(Line(":TX:LINE OTN;"), Replies{});
    const uint64_t mark = engine().Mark();
    ASSERT_EQ(Line(":TX:OTN:OH 1,3,85;:TX:OTN:OH 0,14,17;:TX:OTN:OH 1,14,34;:TX:OTN:OH 2,14,51;:TX:OTN:OH 3,14,68;"),
              Replies{});
    const std::vector<std::string> traffic = engine().Traffic(mark);
    const Memories memory = Memory(traffic, kOhAddr, 1, kOhData);
    Memories expected;
    for (uint32_t r = 0; r < 4; ++r) {
        for (uint32_t c = 0; c < 16; ++c) {
            if (c != 14)
                expected[r * 16 + c] = 0;
        }
    }
    for (uint32_t c = 0; c < 6; ++c)
        expected[c] = c < 3 ? 0xF6 : 0x28;
    expected[2 * 16 + 11] = 1;
    expected[1 * 16 + 3] = 85;
    EXPECT_EQ(memory, expected);
    // Column 14 of rows 0-2 to the reserved-byte registers; row 3's byte
    // (the payload structure identifier) nowhere: the label is sent instead.
    std::vector<std::string> opu;
    for (const std::string& entry : traffic) {
        if (entry.compare(0, 6, "W 0150") >= 0 && entry.compare(0, 6, "W 0154") <= 0)
            opu.push_back(entry);
    }
    EXPECT_EQ(opu, (std::vector<std::string>{"W 0152 11", "W 0153 22", "W 0154 33"}));
    EXPECT_EQ(Written(kOpuRes0 + 2), 0x33);
}

TEST_F(OtnTxExecutables, LabelMappingScramblerAndFecRegisters)
{
    const struct {
        const char* line;
        uint16_t address;
        int value;
    } cases[] = {
        {":TX:OPU:LABEL 300;", kOpuPsi, 44},
        {":TX:OTN:MAP SYNC;", kOpuMode, 1},
        {":TX:OTN:MAP SYNC;", kOpuPsi, 3},
        {":TX:OTN:MAP ASYNC;", kOpuMode, 2},
        // Whatever the line: bit 0 the scrambler, bit 1 the FEC.
        {":TX:OTN:SCRAMB FALSE;", kReg1, 0x02},
        {":TX:OTN:FEC FALSE;", kReg1, 0x00},
        {":TX:OTN:SCRAMB TRUE;", kReg1, 0x01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(Line(c.line), Replies{}) << engine().Refusal();
        EXPECT_EQ(Written(c.address), c.value);
    }
}

TEST_F(OtnTxExecutables, TraceMismatchInsertionInvertsTheSapiOnly)
{
    ASSERT_EQ(Line(":TX:LINE OTN;"), Replies{});
    CTestIndicator tim(ppOtu1TxOtuTtiSapiExec[0], 1);
    const std::string sapi = "QUOR SAPI TRACE";
    const struct {
        bool on;
        bool inverted;
    } steps[] = {{true, true}, {false, false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.on);
        const uint64_t mark = engine().Mark();
        tim.Switch(s.on);
        ppOtu1TxOtuTtiSapiExec[0]->Execute();
        const Memories memory = Memory(engine().Traffic(mark), kTraceAddr, 2, kTraceData);
        Memories expected = {{0, 0}};
        for (uint32_t j = 0; j < 15; ++j)
            expected[8 * (j + 1)] = static_cast<uint8_t>(s.inverted ? ~sapi[j] : sapi[j]);
        EXPECT_EQ(memory, expected);
    }
}

// What one clock step wrote: the transmit PLL's reference select (bits 0-1
// of 0x000) and its three words (serial register 1; a lock retry repeats the
// last one), the VCXO's reference (bits 0-5 of 0x007, -1 when not written)
// and the three VCXO words after it (serial register 3, which the DDS offset
// also uses), and the bytes of the 1 pps synthesiser (receive 0x070: base
// frequency, 32 bits, multiplier and divider, 16 bits each, little-endian).
struct SClockWrites {
    int pllReference = -1;
    int vcxoReference = -1;
    std::vector<uint32_t> pllWords;
    std::vector<uint32_t> vcxoWords;
    std::vector<uint8_t> pps;
};

SClockWrites ClockWrites(const std::vector<std::string>& traffic)
{
    SClockWrites w;
    for (const std::string& entry : traffic) {
        unsigned address = 0, reg = 0, word = 0;
        if (std::sscanf(entry.c_str(), "serial %x %u %x", &address, &reg, &word) == 3) {
            if (reg == 1 && w.pllWords.size() < 3)
                w.pllWords.push_back(word);
            else if (reg == 3 && w.vcxoReference >= 0 && w.vcxoWords.size() < 3)
                w.vcxoWords.push_back(word);
        } else if (std::sscanf(entry.c_str(), "W %x %x", &address, &word) == 2) {
            if (address == 0x000)
                w.pllReference = static_cast<int>(word & 0x3);
            else if (address == 0x007)
                w.vcxoReference = static_cast<int>(word & 0x3F);
            else if (address >= 0x4070 && address <= 0x4077)
                w.pps.push_back(static_cast<uint8_t>(word));
        }
    }
    return w;
}

// Each clock source programs the transmit PLL with its reference select and
// word set, and the VCXO with its reference, for OTU-1 (values of the
// synthesiser tables). The source is written past the rules, which refuse
// the external and the 1 pps source on a unit without them.
TEST_F(OtnTxExecutables, EachClockSourceWritesItsReferenceAndPllWords)
{
    ASSERT_EQ(Line(":TX:LINE OTN;"), Replies{}) << engine().Refusal();
    const std::vector<uint32_t> normal = {0x200381, 0xFF920, 0x42F70E};
    const std::vector<uint32_t> offset = {0x200071, 0xFF920, 0x42F70E};
    const std::vector<uint32_t> sdhSet = {0x48092, 0x20, 0x6001};
    const struct {
        const char* name;
        int32_t source;
        int pllReference;
        std::vector<uint32_t> pllWords;
        int vcxoReference;
        std::vector<uint32_t> vcxoWords;
    } cases[] = {
        {"INT", 0, 3, normal, -1, {}}, {"EXT", 1, 2, normal, -1, {}},          {"RX", 2, 2, normal, 13, sdhSet},
        {"OFF", 3, 0, offset, -1, {}}, {"SYS:1PPS", 4, 2, normal, 37, sdhSet},
    };
    CParamManager* manager = ppParameterManager[0];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // From another source first, so that every case is a change.
        for (const int32_t value : {c.source == 0 ? 3 : 0, c.source}) {
            const uint64_t mark = engine().Mark();
            manager->StartWrite(0);
            ppParamTxOtnClkSrc[0]->Write(value, 0);
            manager->Execute(0);
            if (value != c.source)
                continue;
            const SClockWrites w = ClockWrites(engine().Traffic(mark));
            EXPECT_EQ(w.pllReference, c.pllReference);
            EXPECT_EQ(w.pllWords, c.pllWords);
            EXPECT_EQ(w.vcxoReference, c.vcxoReference);
            EXPECT_EQ(w.vcxoWords, c.vcxoWords);
            // Only the 1 pps source sets the 1 pps synthesiser: 155 520 000 Hz x 14 / 30.
            const std::vector<uint8_t> pps = {0x00, 0x0C, 0x45, 0x09, 0x0E, 0x00, 0x1E, 0x00};
            EXPECT_EQ(w.pps, c.source == 4 ? pps : std::vector<uint8_t>{});
        }
    }
}

TEST_F(OtnTxExecutables, ClockProgramsThePllOnlyOnAnOtnLineWithoutWander)
{
    // The serial loads of a step: register 1 the transmit PLL, 3 the VCXO.
    auto loads = [&](const char* line) {
        const uint64_t mark = engine().Mark();
        EXPECT_EQ(Line(line), Replies{}) << engine().Refusal();
        std::vector<unsigned> registers;
        for (const std::string& entry : engine().Traffic(mark)) {
            unsigned address = 0, reg = 0, word = 0;
            if (std::sscanf(entry.c_str(), "serial %x %u %x", &address, &reg, &word) == 3)
                registers.push_back(reg);
        }
        return registers;
    };
    EXPECT_EQ(loads(":TX:OTN:CLK:SRC RX;"), std::vector<unsigned>{});
    loads(":TX:LINE OTN;:TX:OTN:CLK:SRC INT;");
    // The received clock: the VCXO's reference first, then the PLL's three words.
    EXPECT_EQ(loads(":TX:OTN:CLK:SRC RX;"), (std::vector<unsigned>{3, 3, 3, 1, 1, 1}));
    EXPECT_EQ(loads(":TX:OTN:CLK:SRC INT;"), (std::vector<unsigned>{1, 1, 1}));
    EXPECT_EQ(loads(":WAN TRUE;"), std::vector<unsigned>{});
    EXPECT_EQ(loads(":TX:OTN:CLK:SRC RX;"), std::vector<unsigned>{});
}

}  // namespace
