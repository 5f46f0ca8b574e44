// The high-order path transmitter's register traffic over the stand-in:
// the path-overhead bytes of the VC-4 and the VC-3 at their registers, the
// J1 trace memory in both forms with its CRC-7 and the mismatch insertion,
// the VC-3 set only with an AU-3, the AU-3 channel and the drop bit.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTxExecutables.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/tests/support/HPathTxTestSupport.h"
#include "engine/blocks/section/tests/support/TraceFrames.h"
#include "engine/core/AlarmModifiers.h"
#include "engine/core/Parameter.h"

namespace {

using namespace blocktest::values;
using namespace hpathtxtest;

class HPathTxExec : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine.Transmit({STM1, AU4, VC4})) << engine.Generic().Refusal(); }
    uint64_t Mark() { return engine.Generic().Mark(); }
    // The bytes written at these addresses from the mark on, in order.
    std::vector<std::pair<uint16_t, uint8_t>> Bytes(uint64_t mark, std::initializer_list<uint16_t> addresses)
    {
        std::vector<std::pair<uint16_t, uint8_t>> bytes;
        for (const std::string& w : engine.Generic().Writes(mark, addresses))
            bytes.emplace_back(static_cast<uint16_t>(std::stoul(w.substr(2, 4), nullptr, 16)),
                               static_cast<uint8_t>(std::stoul(w.substr(7, 2), nullptr, 16)));
        return bytes;
    }
    // The trace memory writes behind an 8-bit address register.
    Writes Trace(uint64_t mark, uint16_t address, uint16_t data)
    {
        Writes writes;
        uint32_t current = 0;
        for (const auto& b : Bytes(mark, {address, data})) {
            if (b.first == address)
                current = b.second;
            else
                writes.emplace_back(current, b.second);
        }
        return writes;
    }
    CHPathTxEngine engine;
};

void WritePoh()
{
    for (uint32_t k = 0; k < kHpPohBytes; ++k)
        ppParamTxSdhHpPoh[0]->Write(k, static_cast<uint8_t>(0xA0 + k), 0);
}

TEST_F(HPathTxExec, EachOverheadByteGoesToItsRegister)
{
    // VC-4: N1, K3, C2, G1, F2, H4, F3 from 0x700; J1 and B3 nowhere.
    uint64_t mark = Mark();
    ASSERT_TRUE(engine.Write(WritePoh)) << engine.Generic().Refusal();
    EXPECT_EQ(
        Bytes(mark, {0x700, 0x701, 0x702, 0x703, 0x704, 0x705, 0x706, 0x900, 0x901, 0x902, 0x903, 0x904, 0x905, 0x906}),
        (std::vector<std::pair<uint16_t, uint8_t>>{
            {0x702, 0xA2}, {0x703, 0xA3}, {0x704, 0xA4}, {0x705, 0xA5}, {0x706, 0xA6}, {0x701, 0xA7}, {0x700, 0xA8}}))
        << "the VC-3 set writes nothing with an AU-4";
    // VC-3: N1, K3, F3, H4, F2, G1, C2 from 0x900, the same bytes.
    ASSERT_TRUE(engine.Transmit({STM1, AU3, VC3})) << engine.Generic().Refusal();
    mark = Mark();
    ASSERT_TRUE(engine.Write([] {
        WritePoh();
        ppParamTxSdhHpPoh[0]->Write(HP_POH_G1, 0x5A, 0);
    })) << engine.Generic().Refusal();
    EXPECT_EQ(
        Bytes(mark, {0x900, 0x901, 0x902, 0x903, 0x904, 0x905, 0x906}),
        (std::vector<std::pair<uint16_t, uint8_t>>{
            {0x906, 0xA2}, {0x905, 0x5A}, {0x904, 0xA4}, {0x903, 0xA5}, {0x902, 0xA6}, {0x901, 0xA7}, {0x900, 0xA8}}));
    EXPECT_EQ(engine.Written(0x703), 0x5A) << "and the VC-4 set as ever";
}

TEST_F(HPathTxExec, TheJ1MemoryHoldsFourFramesOrTheLongTrace)
{
    // The default 16-byte trace: four frames, the CRC-7 of x^7 + x^3 + 1 in the first byte.
    const std::vector<uint8_t> frame = tracetest::J0Frame("QUOR HP");
    ASSERT_EQ(frame[0], 0x8C);
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhHpTrace16[0]->Write(0, 'Z', 0); }));
    uint64_t mark = Mark();
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhHpTrace16[0]->Write(0, 'Q', 0); }));
    EXPECT_EQ(Trace(mark, kVc4J1Addr, kVc4J1Data), Copies(frame, 4));
    // The mismatch insertion inverts the first byte of each copy.
    {
        CTestIndicator tim(ppHpTraceExec[0]);
        mark = Mark();
        tim.Switch(true);
        std::vector<uint8_t> inverted = frame;
        inverted[0] = static_cast<uint8_t>(~frame[0]);
        EXPECT_EQ(Trace(mark, kVc4J1Addr, kVc4J1Data), Copies(inverted, 4));
        mark = Mark();
        tim.Switch(false);
        EXPECT_EQ(Trace(mark, kVc4J1Addr, kVc4J1Data), Copies(frame, 4));
    }
    // Another text: its own CRC.
    mark = Mark();
    ASSERT_TRUE(engine.Write([] {
        const char text[] = "PATH 7         ";
        for (uint32_t k = 0; k < 15; ++k)
            ppParamTxSdhHpTrace16[0]->Write(k, static_cast<uint8_t>(text[k]), 0);
    }));
    EXPECT_EQ(Trace(mark, kVc4J1Addr, kVc4J1Data), Copies(tracetest::J0Frame("PATH 7"), 4));
    // The 64-byte form: the 62 characters, CR, LF; only byte 0 inverted.
    std::vector<uint8_t> long64(62, ' ');
    const std::string text = "QUOR HP";
    std::copy(text.begin(), text.end(), long64.begin());
    long64.push_back(0x0D);
    long64.push_back(0x0A);
    mark = Mark();
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhHpTraceLen[0]->Write(HP_LEN_64BYTES, 0); }));
    EXPECT_EQ(Trace(mark, kVc4J1Addr, kVc4J1Data), Copies(long64, 1));
    CTestIndicator tim(ppHpTraceExec[0]);
    mark = Mark();
    tim.Switch(true);
    long64[0] = static_cast<uint8_t>(~'Q');
    EXPECT_EQ(Trace(mark, kVc4J1Addr, kVc4J1Data), Copies(long64, 1));
}

TEST_F(HPathTxExec, TheVc3SetRunsOnlyWithAnAu3)
{
    uint64_t mark = Mark();
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhHpTrace16[0]->Write(0, 'X', 0); }));
    EXPECT_EQ(Trace(mark, kVc3J1Addr, kVc3J1Data), Writes{});
    EXPECT_EQ(Trace(mark, kVc4J1Addr, kVc4J1Data).size(), 64u);
    EXPECT_EQ(engine.Written(kTxMode) >> 7, 0) << "no AU-3";
    mark = Mark();
    ASSERT_TRUE(engine.Transmit({STM1, AU3, VC3})) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Written(kTxMode) >> 7, 1);
    EXPECT_EQ(Trace(mark, kVc3J1Addr, kVc3J1Data), Copies(tracetest::J0Frame("XUOR HP"), 4));
}

TEST_F(HPathTxExec, TheAu3ChannelFieldAndTheDropBit)
{
    const struct {
        const char* name;
        SPathTx path;
        uint8_t channel;
        int field;
    } cases[] = {
        {"STM-1 channel 3", {STM1, AU3, VC3}, 3, 2},
        {"STM-1 channel 1", {STM1, AU3, VC3}, 1, 0},
        {"STM-0: one AU-3", {STM0, AU3, VC3}, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.Transmit(c.path)) << engine.Generic().Refusal();
        const uint8_t channel = c.channel;
        engine.Write([&] { ppParamTxTug3ChanHp[0]->Write(channel, 0); });
        EXPECT_EQ((engine.Written(kAuControl) >> 4) & 3, c.field);
    }
    EXPECT_EQ(engine.Written(kVc3Control) >> 7, 0);
    // Drop and insert: an STM-16 receiver with a bulk VC-3 in an AU-3.
    ASSERT_TRUE(engine.Write([] {
        ppParamRxLine[0]->Write(SDH, 0);
        ppParamRxPortType[0]->Write(OPT, 0);
        ppParamRxSdhRate[0]->Write(STM16, 0);
        ppParamRxSdhAuType[0]->Write(AU3, 0);
        ppParamRxSdhVcType[0]->Write(VC3, 0);
        ppParamRxSdhBulk[0]->Write(true, 0);
    })) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] {
        ppParamTxSdhRate[0]->Write(STM16, 0);
        ppParamTxThroughMode[0]->Write(THRU_DROP, 0);
    })) << engine.Generic().Refusal();
    EXPECT_TRUE(ppParamTxDropInsertThru[0]->Read(0));
    EXPECT_EQ(engine.Written(kVc3Control) >> 7, 1);
}

}  // namespace
