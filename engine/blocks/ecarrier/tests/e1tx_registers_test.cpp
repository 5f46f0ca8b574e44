// The 2 Mbit/s transmitter's register traffic over the stand-in: the byte
// sequences of the NFAS bit, idle, ABCD and V.54 writes and of the error
// and alarm insertions the injection drives, the framing bits, the
// timeslot switches by framing, mask, VF flag and injected alarm, and the
// multiplexer, line code, codec and jitter words.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxDrivers.h"
#include "engine/blocks/ecarrier/E1TxExecutables.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/tests/support/E1Timeslots.h"
#include "engine/blocks/ecarrier/tests/support/E1TxTestSupport.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/core/AlarmModifiers.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/DirectArea.h"
#include "engine/hw/RegisterMap.h"

namespace {

using namespace blocktest::values;
using namespace e1txtest;
using e1test::Selection;
using e1test::Ts;

constexpr uint32_t kAll = 0xFFFFFFFFu;

// An injected alarm the test switches, as the injection does: on, then the
// executable's run; its writes leave with the test's next read.
class CTestIndicator : public CAlarmIndicator {
public:
    explicit CTestIndicator(CExecWithAlarmsExecutable* owner) : CAlarmIndicator(owner, 1) {}
    void Switch(bool on)
    {
        m_bOn = on;
        m_pOwner->Execute();
    }
};

// "1" where selected, "0" elsewhere, for count cells.
std::string CellsOf(uint32_t selected, int count = 32)
{
    std::string cells;
    for (int k = 0; k < count; ++k)
        cells += (selected >> k) & 1u ? "1" : "0";
    return cells;
}

class E1TxRegisters : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine.IsReady()); }
    uint64_t Mark() { return engine.Generic().Mark(); }
    CE1TxEngine engine;
};

TEST_F(E1TxRegisters, RemoteAlarmSetsTheABitOfAllEightNfasWords)
{
    // Bit 3 marks an NFAS bit, bits 2-0 = 2 the A bit, bits 6-4 the word.
    const struct {
        bool on;
        int first;
    } cases[] = {{true, 0x8A}, {false, 0x0A}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.on);
        const uint64_t mark = Mark();
        ppTx2MAlarmDriver[0]->Set(c.on);
        std::vector<int> expected;
        for (int k = 0; k < 8; ++k)
            expected.push_back(c.first + 0x10 * k);
        EXPECT_EQ(engine.Bytes(mark, kSa), expected);
    }
}

TEST_F(E1TxRegisters, SaBitsGoMostSignificantFirstEachWriteTwice)
{
    ASSERT_TRUE(engine.TransmitE1(E1_PCM31C)) << engine.Generic().Refusal();
    // Sa4 = 0x80: 1 in NFAS word 0, 0 in words 1 to 7, word 7 written first.
    uint64_t mark = Mark();
    ASSERT_TRUE(engine.Write([] { ppParamTx2MSa4[0]->Write(0x80, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Bytes(mark, kSa), (std::vector<int>{0x7B, 0x7B, 0x6B, 0x6B, 0x5B, 0x5B, 0x4B, 0x4B, 0x3B, 0x3B,
                                                         0x2B, 0x2B, 0x1B, 0x1B, 0x8B, 0x8B}));

    // Each Sa bit has its place in timeslot 0, less one, in the low bits.
    const struct {
        const char* name;
        CUint8Parameter** sa;
        uint8_t value;
        int low;
    } cases[] = {
        {"Sa5", ppParamTx2MSa5, 0x01, 4},
        {"Sa6", ppParamTx2MSa6, 0xA5, 5},
        {"Sa7", ppParamTx2MSa7, 0x00, 6},
        {"Sa8", ppParamTx2MSa8, 0x3C, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mark = Mark();
        ASSERT_TRUE(engine.Write([&] { c.sa[0]->Write(c.value, 0); })) << engine.Generic().Refusal();
        std::vector<int> expected;
        for (int i = 0; i < 8; ++i) {
            const int byte = ((c.value >> i) & 1 ? 0x80 : 0x00) | (7 - i) << 4 | 0x08 | c.low;
            expected.insert(expected.end(), {byte, byte});
        }
        EXPECT_EQ(engine.Bytes(mark, kSa), expected);
    }
    // The memory's cells: Sa8 = 0x3C has 1 in words 2 to 5.
    const std::string cells = engine.Cells(kSa, 128);
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(cells[k << 4 | 0x08 | 7], k >= 2 && k <= 5 ? '1' : '0');
        EXPECT_EQ(cells[k << 4 | 0x08 | 3], k == 0 ? '1' : '0') << "Sa4";
    }
}

TEST_F(E1TxRegisters, DefaultSaBitsSendOneInEveryNfasWord)
{
    // A reset runs every executable once: the default 255 of each Sa bit.
    ppParameterManager[0]->Reset(0);
    const std::string cells = engine.Cells(kSa, 128);
    for (int k = 0; k < 8; ++k)
        for (int sa = 4; sa <= 8; ++sa) {
            SCOPED_TRACE(std::to_string(k) + " Sa" + std::to_string(sa));
            EXPECT_EQ(cells[k << 4 | 0x08 | (sa - 1)], '1');
        }
    EXPECT_EQ(cells[0x08 | 2], '0') << "no remote alarm";
}

TEST_F(E1TxRegisters, IdleFillingIsAllOnesOrTheIdleCode)
{
    ASSERT_TRUE(engine.TransmitE1(E1_PCM31, LO_64K)) << engine.Generic().Refusal();
    uint64_t mark = Mark();
    ASSERT_TRUE(engine.Write([] { ppParamTx64kIdle[0]->Write(E1_IDLE_IDLE, 0); })) << engine.Generic().Refusal();
    std::vector<int> expected;
    for (int i = 0; i < 16; ++i)
        expected.push_back(((0xABAB >> i) & 1) << 7 | i);
    EXPECT_EQ(engine.Bytes(mark, kIdle), expected);
    EXPECT_EQ(engine.Cells(kIdle, 16), CellsOf(0xABAB, 16));

    mark = Mark();
    ASSERT_TRUE(engine.Write([] { ppParamTx64kIdle[0]->Write(E1_IDLE_AIS, 0); })) << engine.Generic().Refusal();
    expected.clear();
    for (int i = 0; i < 16; ++i)
        expected.push_back(0x80 | i);
    EXPECT_EQ(engine.Bytes(mark, kIdle), expected);
    EXPECT_EQ(engine.Cells(kIdle, 16), CellsOf(0xFFFF, 16));
}

// The ABCD writes of one timeslot: A, B, C, D at the timeslot's address on.
std::vector<int> Abcd(int ts, int abcd)
{
    const int first = ts % 16 * 8 + (ts >= 16 ? 4 : 0);
    std::vector<int> writes;
    for (int k = 0; k < 4; ++k)
        writes.push_back((first + k) | ((abcd >> (3 - k)) & 1) << 7);
    return writes;
}

TEST_F(E1TxRegisters, AbcdSignallingOfTheVfChannelAndTheOthers)
{
    ASSERT_TRUE(engine.TransmitE1(E1_PCM30)) << engine.Generic().Refusal();
    // Without the VF channel nothing is signalled.
    uint64_t mark = Mark();
    ASSERT_TRUE(engine.Write([] { ppParamVf[0]->Write(true, 0); })) << engine.Generic().Refusal();
    ASSERT_TRUE(ppParamTx2MVfABCDEn[0]->Read(0));
    std::vector<int> idle;
    for (int ts = 1; ts < 32; ++ts)
        if (ts != 16) {
            const std::vector<int> w = Abcd(ts, 0x9);
            idle.insert(idle.end(), w.begin(), w.end());
        }
    EXPECT_EQ(engine.Bytes(mark, e1txtest::kAbcd), idle) << "IDLE: 1001 everywhere";

    const struct {
        const char* name;
        uint8_t channel;
        int32_t type;
        uint8_t user;
        int own;
        std::vector<int> ownWrites;  // the writes checked one by one
    } cases[] = {
        {"SEIZE on channel 5", 5, E1_ABCD_SEIZE, 0, 0x1, {0x28, 0x29, 0x2A, 0xAB}},
        {"SEIZE on channel 20", 20, E1_ABCD_SEIZE, 0, 0x1, {36, 37, 38, 0x80 | 39}},
        {"USER 0110 on channel 31", 31, E1_ABCD_USER, 0x6, 0x6, {}},
        {"IDLE on channel 1", 1, E1_ABCD_IDLE, 0x6, 0x9, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mark = Mark();
        ASSERT_TRUE(engine.Write([&] {
            ppParamTx2MVfChannel[0]->Write(c.channel, 0);
            ppParamTx2MVfABCDType[0]->Write(c.type, 0);
            if (c.type == E1_ABCD_USER)
                ppParamTx2MVfABCD[0]->Write(c.user, 0);
        })) << engine.Generic().Refusal();
        std::vector<int> expected;
        for (int ts = 1; ts < 32; ++ts) {
            if (ts == 16)
                continue;
            const std::vector<int> w = Abcd(ts, ts == c.channel ? c.own : 0x9);
            if (ts == c.channel && !c.ownWrites.empty()) {
                EXPECT_EQ(w, c.ownWrites);
            }
            expected.insert(expected.end(), w.begin(), w.end());
        }
        EXPECT_EQ(engine.Bytes(mark, e1txtest::kAbcd), expected);
        EXPECT_EQ(expected.size(), 120u);
    }
    // PCM31 carries no signalling: the memory is left alone.
    mark = Mark();
    ASSERT_TRUE(engine.Write([] { ppParamTx2MFraming[0]->Write(E1_PCM31, 0); })) << engine.Generic().Refusal();
    EXPECT_FALSE(ppParamTx2MVfABCDEn[0]->Read(0));
    EXPECT_EQ(engine.Bytes(mark, e1txtest::kAbcd), std::vector<int>{});
}

TEST_F(E1TxRegisters, LoopCodesStartFromNone)
{
    // The two-bit field at bits 5-6 of the configuration register.
    const auto field = [&](uint64_t mark) {
        std::vector<int> values;
        for (int b : engine.Bytes(mark, e1txtest::kConfig))
            values.push_back(b >> 5 & 3);
        return values;
    };
    const struct {
        const char* name;
        CBoolParameter** flag;
        bool value;
        std::vector<int> writes;
    } cases[] = {
        {"up", ppParamTxE1V54InjLoopUp, true, {0, 1}},
        {"up ends", ppParamTxE1V54InjLoopUp, false, {0}},
        {"down", ppParamTxE1V54InjLoopDown, true, {0, 2}},
        {"down ends", ppParamTxE1V54InjLoopDown, false, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t mark = Mark();
        ASSERT_TRUE(engine.Write([&] { c.flag[0]->Write(c.value, 0); })) << engine.Generic().Refusal();
        EXPECT_EQ(field(mark), c.writes);
    }
    // The drivers alone.
    uint64_t mark = Mark();
    ppTxE1V54Driver[0]->SetUp();
    ppTxE1V54Driver[0]->SetDown();
    ppTxE1V54Driver[0]->SetOff();
    EXPECT_EQ(field(mark), (std::vector<int>{0, 1, 0, 2, 0}));
}

TEST_F(E1TxRegisters, ErrorInsertionSelectsItsField)
{
    // Bits 2-4 of the configuration register: 5 FAS, 6 CRC-4, 7 E-bit, 3 none.
    ASSERT_TRUE(engine.TransmitE1(E1_PCM31C)) << engine.Generic().Refusal();
    const struct {
        const char* name;
        CBoolDriver** driver;
        int on;
    } cases[] = {{"FAS", ppTxFasErrorDriver, 5}, {"CRC-4", ppTxCrcErrorDriver, 6}, {"E-bit", ppTxEbitErrorDriver, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.driver[0]->Set(true);
        EXPECT_EQ(engine.Written(e1txtest::kConfig) >> 2 & 7, c.on);
        EXPECT_EQ(engine.Written(e1txtest::kConfig) & 0x03, 0x01) << "the framing bits stay";
        c.driver[0]->Set(false);
        EXPECT_EQ(engine.Written(e1txtest::kConfig) >> 2 & 7, 3);
    }
}

TEST_F(E1TxRegisters, FramingBitsAndTimeslotSwitchesByFraming)
{
    const struct {
        int32_t framing;
        uint32_t on;
        int bits;  // CRC-4 bit 0, MFAS bit 1
    } cases[] = {
        {E1_UNFRAM, kAll, 0},
        {E1_PCM31, kAll & ~Ts(0), 0},
        {E1_PCM31C, kAll & ~Ts(0), 1},
        {E1_PCM30, kAll & ~Ts(0) & ~Ts(16), 2},
        {E1_PCM30C, kAll & ~Ts(0) & ~Ts(16), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framing);
        ASSERT_TRUE(engine.TransmitE1(E1_UNFRAM)) << engine.Generic().Refusal();
        const uint64_t mark = Mark();
        ASSERT_TRUE(engine.Write([&] { ppParamTx2MFraming[0]->Write(c.framing, 0); })) << engine.Generic().Refusal();
        if (c.framing != E1_UNFRAM) {
            EXPECT_EQ(engine.Bytes(mark, kTs), Selection(c.on));
        }
        EXPECT_EQ(engine.Cells(kTs, 32), CellsOf(c.on));
        EXPECT_EQ(engine.Written(e1txtest::kConfig) & 0x03, c.bits);
    }
}

TEST_F(E1TxRegisters, TimeslotSwitchesFollowTheMaskAndLowRate)
{
    ASSERT_TRUE(engine.TransmitE1(E1_PCM30C, LO_64K)) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Cells(kTs, 32), CellsOf(Ts(1))) << "the default mask";
    const uint32_t masks[] = {Ts(1) | Ts(2) | Ts(31), Ts(15) | Ts(17), kAll & ~Ts(0) & ~Ts(16)};
    for (uint32_t mask : masks) {
        SCOPED_TRACE(mask);
        const uint64_t mark = Mark();
        ASSERT_TRUE(engine.Write([&] { ppParamTx64kTimeslots2m[0]->Write(mask, 0); })) << engine.Generic().Refusal();
        EXPECT_EQ(engine.Bytes(mark, kTs), Selection(mask));
        EXPECT_EQ(engine.Cells(kTs, 32), CellsOf(mask));
    }
    // Another low rate writes no switches: the executable on parameters of
    // the test's, a 56K low rate.
    CBoolParameter vf(ppParameterManager[0], nullptr, nullptr, false);
    CEnumParameter framing(ppParameterManager[0], 5, nullptr, nullptr, &ec2MFramed, E1_PCM31);
    CEnumParameter low(ppParameterManager[0], 8, nullptr, nullptr, nullptr, LO_56K);
    CUint32Parameter mask(ppParameterManager[0], nullptr, nullptr, Ts(1), kAll, 0);
    CE1TxTSExecutable switches(&vf, &framing, &low, &mask, ppTx2MTimeslotDriver[0]);
    const uint64_t mark = Mark();
    EXPECT_FALSE(switches.Execute());
    EXPECT_EQ(engine.Bytes(mark, kTs), std::vector<int>{});
    // ... but an injected alarm does.
    CTestIndicator ais(&switches);
    ais.Switch(true);
    EXPECT_EQ(engine.Bytes(mark, kTs), Selection(kAll));
}

TEST_F(E1TxRegisters, AnInjectedAlarmPutsTheTestSignalInEveryTimeslot)
{
    ASSERT_TRUE(engine.TransmitE1(E1_PCM30)) << engine.Generic().Refusal();
    const uint32_t framed = kAll & ~Ts(0) & ~Ts(16);
    ASSERT_EQ(engine.Cells(kTs, 32), CellsOf(framed));
    {
        CTestIndicator ais(ppTx2MTSExecutable[0]);
        CTestIndicator lof(ppTx2MTSExecutable[0]);
        uint64_t mark = Mark();
        ais.Switch(true);
        EXPECT_EQ(engine.Bytes(mark, kTs), Selection(kAll)) << "timeslot 0 first";
        // A transaction while it is on keeps the alarm form, also in 64K.
        ASSERT_TRUE(engine.TransmitE1(E1_PCM30, LO_64K)) << engine.Generic().Refusal();
        EXPECT_EQ(engine.Cells(kTs, 32), CellsOf(kAll));
        // Either indicator is enough.
        lof.Switch(true);
        ais.Switch(false);
        EXPECT_EQ(engine.Cells(kTs, 32), CellsOf(kAll));
        mark = Mark();
        lof.Switch(false);
        EXPECT_EQ(engine.Bytes(mark, kTs), Selection(Ts(1))) << "back to the mask";
    }
    // Gone with the indicators: a run writes the settings.
    ASSERT_TRUE(engine.TransmitE1(E1_PCM30)) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Cells(kTs, 32), CellsOf(framed));
}

// The injection switches its indicator from its own thread while
// transactions change the framing: each run writes its 32 switches whole.
TEST_F(E1TxRegisters, RunsFromTheInjectionThreadDoNotSplitATransactionsRun)
{
    ASSERT_TRUE(engine.TransmitE1(E1_PCM31)) << engine.Generic().Refusal();
    const uint32_t pcm31 = kAll & ~Ts(0), pcm30 = kAll & ~Ts(0) & ~Ts(16);
    CTestIndicator ais(ppTx2MTSExecutable[0]);
    const uint64_t mark = Mark();
    const int runs = 40;
    std::thread injector([&] {
        for (int k = 0; k < runs; ++k) {
            ais.Switch(k % 2 == 0);
            ppUsbAreaTx[0]->SendNow();
        }
    });
    bool accepted = true;
    for (int k = 0; k < runs; ++k)
        accepted = engine.Write([k] { ppParamTx2MFraming[0]->Write(k % 2 ? E1_PCM31 : E1_PCM30, 0); }) && accepted;
    injector.join();
    EXPECT_TRUE(accepted);

    const std::vector<int> writes = engine.Bytes(mark, kTs);
    ASSERT_EQ(writes.size(), static_cast<size_t>(2 * runs * 32));
    for (size_t run = 0; run < writes.size() / 32; ++run) {
        SCOPED_TRACE(run);
        const std::vector<int> one(writes.begin() + 32 * run, writes.begin() + 32 * (run + 1));
        EXPECT_TRUE(one == Selection(kAll) || one == Selection(pcm31) || one == Selection(pcm30));
    }
    EXPECT_EQ(engine.Cells(kTs, 32), CellsOf(pcm31)) << "the indicator off, the last framing";
}

TEST_F(E1TxRegisters, TheTransmitVfFlagDecidesWhoOwnsTheSwitches)
{
    // Transmit framed, receive unframed: only the transmit VF flag is set,
    // and the VF channel alone is switched on.
    ASSERT_TRUE(engine.TransmitE1(E1_PCM31)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.ReceivePdh(HI_2M, LO_2M)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRx2MFraming[0]->Write(E1_UNFRAM, 0); })) << engine.Generic().Refusal();
    uint64_t mark = Mark();
    ASSERT_TRUE(engine.Write([] {
        ppParamVf[0]->Write(true, 0);
        ppParamTx2MVfChannel[0]->Write(7, 0);
    })) << engine.Generic().Refusal();
    ASSERT_TRUE(ppParamTx2MVf[0]->Read(0));
    ASSERT_FALSE(ppParamRx2MVf[0]->Read(0));
    EXPECT_EQ(engine.Bytes(mark, kTs), Selection(Ts(7))) << "the VF channel's selection alone";
    EXPECT_EQ(engine.Cells(kTs, 32), CellsOf(Ts(7)));

    // The reverse: transmit unframed, receive framed. The payload's
    // switches are written, and an injected alarm reaches the line.
    ASSERT_TRUE(engine.Write([] {
        ppParamTx2MFraming[0]->Write(E1_UNFRAM, 0);
        ppParamRx2MFraming[0]->Write(E1_PCM31, 0);
    })) << engine.Generic().Refusal();
    ASSERT_FALSE(ppParamTx2MVf[0]->Read(0));
    ASSERT_TRUE(ppParamRx2MVf[0]->Read(0));
    EXPECT_EQ(engine.Cells(kTs, 32), CellsOf(kAll));
    ASSERT_TRUE(engine.Write([] { ppParamTx2MFraming[0]->Write(E1_PCM31, 0); })) << engine.Generic().Refusal();
    ASSERT_TRUE(ppParamTx2MVf[0]->Read(0)) << "framed again: the VF channel";
    ASSERT_TRUE(engine.Write([] { ppParamTx2MFraming[0]->Write(E1_UNFRAM, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Cells(kTs, 32), CellsOf(kAll)) << "the payload's again";
    CTestIndicator ais(ppTx2MTSExecutable[0]);
    ASSERT_TRUE(engine.Write([] { ppParamTx2MFraming[0]->Write(E1_PCM31C, 0); })) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamVf[0]->Write(false, 0); })) << engine.Generic().Refusal();
    ASSERT_EQ(engine.Cells(kTs, 32), CellsOf(kAll & ~Ts(0)));
    mark = Mark();
    ais.Switch(true);
    EXPECT_EQ(engine.Bytes(mark, kTs), Selection(kAll));
    ais.Switch(false);
}

TEST_F(E1TxRegisters, MultiplexerLineCodeAndCodec)
{
    // Inside an 8 Mbit/s line the 2 Mbit/s half sets its multiplexer bit.
    ASSERT_TRUE(engine.TransmitPdh(HI_8M, LO_2M)) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Written(k8MConfig) & 0x20, 0x20);
    ASSERT_TRUE(engine.TransmitE1(E1_PCM31)) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Written(k8MConfig) & 0x20, 0x00);
    // The line code: the zero-substitution bit.
    ASSERT_TRUE(engine.Write([] { ppParamTx2MLineCode[0]->Write(1, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Written(etxtest::kCal) & 0x01, 0) << "AMI";
    ASSERT_TRUE(engine.Write([] { ppParamTx2MLineCode[0]->Write(0, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Written(etxtest::kCal) & 0x01, 1) << "HDB3";

    // The codec follows the receiver's VF channel: a framed 2 Mbit/s receiver.
    ASSERT_TRUE(engine.ReceivePdh(HI_2M, LO_2M)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] {
        ppParamRx2MFraming[0]->Write(E1_PCM31, 0);
        ppParamVf[0]->Write(true, 0);
    })) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] {
        ppParam2MVfCoding[0]->Write(0, 0);
        ppParamTx2MVfMode[0]->Write(E1_VF_TONE, 0);
    })) << engine.Generic().Refusal();
    ASSERT_TRUE(ppParamTx2MVfTone[0]->Read(0));
    ASSERT_TRUE(engine.Write([] {
        ppParamTx2MVfFrequency[0]->Write(1020, 0);
        ppParamTx2MVfLevel[0]->Write(-10.0f, 0);
    })) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Written(kCodec) & 0x05, 0x05) << "u-law, tone";
    const int frequency = engine.Written(kCodecFreq) | engine.Written(kCodecFreq + 1) << 8;
    EXPECT_EQ(frequency, 1020);
    // u-law full scale 32636 at 3.17 dBm0, -10 dBm0 below it.
    const int amplitude = engine.Written(kCodecAmp) | engine.Written(kCodecAmp + 1) << 8;
    EXPECT_NEAR(amplitude, 32636 * std::pow(10.0, (-10.0 - 3.17) / 20.0), 2.0);
}

TEST_F(E1TxRegisters, JitterWordsOnTheLine)
{
    ASSERT_TRUE(engine.TransmitE1(E1_PCM31)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] {
        ppParamJitter[0]->Write(true, 0);
        ppParamTxJitter[0]->Write(true, 0);
    })) << engine.Generic().Refusal();
    ASSERT_TRUE(ppParamTx2MLineJitter[0]->Read(0));
    // 900 Hz and 1 UI: trunc(900 x 1.3797) and trunc(1 x 6108.5 + 8.1501).
    ASSERT_TRUE(engine.Write([] { ppParamTx2MJitterAmp[0]->Write(1.0f, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Written32(etxtest::kJitFreq), 1241u);
    EXPECT_EQ(engine.Written32(etxtest::kJitAmp), 6116u);
    // The amplitude 0 (the lowest accepted) gives trunc(8.1501).
    ASSERT_TRUE(engine.Write([] { ppParamTx2MJitterAmp[0]->Write(0.0f, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Written32(etxtest::kJitAmp), 8u);
    // Jitter off: the amplitude word 0, the frequency word still written.
    ASSERT_TRUE(engine.Write([] {
        ppParamTxJitter[0]->Write(false, 0);
        ppParamTx2MJitterFrequency[0]->Write(1000, 0);
    })) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Written32(etxtest::kJitAmp), 0u);
    EXPECT_EQ(engine.Written32(etxtest::kJitFreq), 1379u);
}

}  // namespace
