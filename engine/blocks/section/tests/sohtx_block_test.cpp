// The section transmitter against the stand-in: the J0 trace memory of each
// rate with its CRC-7 (G.707), the overhead bytes and their pass-through,
// the laser and optics sequence with its gaps, the clock-source rules and
// autos, the jitter limit curve and register words, the configuration text,
// and both instances built and torn down.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxExecutables.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/blocks/section/tests/support/SohTxTestSupport.h"
#include "engine/core/AlarmModifiers.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/PlatformConfig.h"
#include "engine/hw/Driver.h"

namespace {

using sohtxtest::CSohTxEngine;
using tracetest::J0Frame;
namespace v = blocktest::values;
using Writes = std::vector<std::pair<uint32_t, uint8_t>>;

// An injected alarm the test switches.
class CTestIndicator : public CAlarmIndicator {
public:
    explicit CTestIndicator(CExecWithAlarmsExecutable* owner) : CAlarmIndicator(owner, 1) {}
    void Switch(bool on)
    {
        m_bOn = on;
        m_pOwner->Execute();  // its writes leave with the next read of the test
    }
};

// The writes a memory gets: count copies of bytes from first on.
Writes Copies(uint32_t first, const std::vector<uint8_t>& bytes, int count)
{
    Writes w;
    for (int c = 0; c < count; ++c)
        for (size_t k = 0; k < bytes.size(); ++k)
            w.emplace_back(first + static_cast<uint32_t>(c * bytes.size() + k), bytes[k]);
    return w;
}

class SohTx : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine.IsReady()); }
    uint64_t Mark() { return engine.Generic().Mark(); }
    CSohTxEngine engine;
};

TEST_F(SohTx, CrcOfTheTraceFollowsTheGeneratorPolynomial)
{
    // The check values of the standard's frame format, and the frames the line carries.
    EXPECT_EQ(J0Frame("               ")[0], 0xC8);
    EXPECT_EQ(J0Frame("ABCDEFGHIJKLMNO")[0], 0x98);
    std::vector<uint8_t> zeros(16, 0);
    zeros[0] = 0x80;
    EXPECT_EQ(0x80 | tracetest::Crc7(zeros), 0x89);
}

TEST_F(SohTx, SixteenByteTraceFillsTheTraceRamWithFourFrames)
{
    uint64_t mark = Mark();
    ASSERT_TRUE(engine.Transmit(v::STM1)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhRsTraceLen[0]->Write(RS_LEN_16BYTES, 0); }));
    const Writes trace = engine.MemoryWrites(mark, sohtxtest::kStm1SohAddr, sohtxtest::kStm1SohData);
    // The last 64 writes at 448.. are this transaction's trace: the default text.
    ASSERT_GE(trace.size(), 64u);
    EXPECT_EQ(Writes(trace.end() - 64, trace.end()), Copies(448, J0Frame("QUOR RS"), 4));

    // A text of its own, at STM-16 on the trace memory's own ports.
    ASSERT_TRUE(engine.Transmit(v::STM16, v::OPT));
    mark = Mark();
    ASSERT_TRUE(engine.Write([] {
        const char* text = "ACME NODE 7";
        for (uint32_t k = 0; k < 15; ++k)
            ppParamTxSdhRsTrace16[0]->Write(k, k < 11 ? static_cast<uint8_t>(text[k]) : ' ', 0);
    }));
    EXPECT_EQ(engine.MemoryWrites(mark, sohtxtest::kStm16TraceAddr, sohtxtest::kStm16TraceData, false),
              Copies(0, J0Frame("ACME NODE 7"), 4));
    // Nothing went to the STM-1 memory meanwhile: only the selected rate writes.
    EXPECT_TRUE(engine.MemoryWrites(mark, sohtxtest::kStm1SohAddr, sohtxtest::kStm1SohData).empty());
}

TEST_F(SohTx, InjectedTraceMismatchCorruptsTheTrace)
{
    ASSERT_TRUE(engine.Transmit(v::STM1));
    CTestIndicator indicator(ppStm1TraceExec[0]);
    const struct {
        int32_t length;
        bool on;
        Writes expected;
    } cases[] = {
        {RS_LEN_1BYTE, false, Copies(448, {0x01}, 64)},
        {RS_LEN_1BYTE, true, Copies(448, {0xFE}, 64)},
        {RS_LEN_16BYTES, true,
         [] {
             std::vector<uint8_t> f = J0Frame("QUOR RS");
             f[0] = static_cast<uint8_t>(~f[0]);
             return Copies(448, f, 4);
         }()},
        {RS_LEN_16BYTES, false, Copies(448, J0Frame("QUOR RS"), 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + (c.on ? " on" : " off"));
        ASSERT_TRUE(engine.Write([&] { ppParamTxSdhRsTraceLen[0]->Write(c.length, 0); }));
        const uint64_t mark = Mark();
        indicator.Switch(c.on);
        EXPECT_EQ(engine.MemoryWrites(mark, sohtxtest::kStm1SohAddr, sohtxtest::kStm1SohData), c.expected);
    }
}

// The trace executable over a driver that records, for the thru cases.
class CRecordingArrayDriver : public CAbstractUint8ArrayDriver {
public:
    void Set(uint32_t index, uint8_t value) override { writes.emplace_back(index, value); }
    Writes writes;
};

TEST_F(SohTx, PassedThroughTraceGoesToTheThruRegion)
{
    CParamManager manager(nullptr, nullptr);
    CUint8ArrayParameter trace16(&manager, nullptr, nullptr, 15, reinterpret_cast<const uint8_t*>("QUOR RS        "));
    CUint8Parameter trace1(&manager, nullptr, nullptr, 0x5A, 255, 0);
    CEnumParameter length(&manager, 2, nullptr, nullptr, nullptr, RS_LEN_1BYTE);
    CBoolParameter traceThru(&manager, nullptr, nullptr, true);
    CBoolParameter payloadThru(&manager, nullptr, nullptr, true);
    CBoolParameter enable(&manager, nullptr, nullptr, true);
    CRecordingArrayDriver driver;
    CSohTraceExec exec(&driver, &trace16, &trace1, &length, &traceThru, &payloadThru, 64, &enable);
    CTestIndicator indicator(&exec);
    indicator.Switch(true);
    // The 1-byte copy in the thru region is never complemented.
    EXPECT_EQ(driver.writes, Copies(64, {0x5A}, 64));

    driver.writes.clear();
    length.Write(RS_LEN_16BYTES, 0);
    length.Commit(0);
    exec.Execute();
    std::vector<uint8_t> frame = J0Frame("QUOR RS");
    frame[0] = static_cast<uint8_t>(~frame[0]);
    EXPECT_EQ(driver.writes, Copies(64, frame, 4));

    driver.writes.clear();
    enable.Write(false, 0);
    enable.Commit(0);
    exec.Execute();
    EXPECT_TRUE(driver.writes.empty());
}

TEST_F(SohTx, OverheadBytesGoRowByRowOrToTheirThruPlace)
{
    uint64_t mark = Mark();
    ASSERT_TRUE(engine.Transmit(v::STM1));
    Writes expected;
    const uint8_t rows[9][9] = {
        {0xF6, 0xF6, 0xF6, 0x28, 0x28, 0x28, 0x01, 0xAA, 0xAA},
        {},
        {},
        {0x6A, 0x93, 0x93, 0x0A, 0xFF, 0xFF},
        {},
        {},
        {},
        {},
        {},
    };
    for (uint32_t r = 0; r < 9; ++r)
        for (uint32_t c = 0; c < 9; ++c)
            expected.emplace_back(r * 9 + c, rows[r][c]);
    Writes soh;
    for (const auto& w : engine.MemoryWrites(mark, sohtxtest::kStm1SohAddr, sohtxtest::kStm1SohData))
        if (w.first < 448)
            soh.push_back(w);
    EXPECT_EQ(soh, expected);

    // Every default table follows the same rule with N = 4 and 16.
    for (uint32_t n : {4u, 16u}) {
        SCOPED_TRACE(n);
        const std::vector<uint8_t>& table = SohInitVal(n);
        ASSERT_EQ(table.size(), 81u * n);
        EXPECT_EQ(table[3 * n - 1], 0xF6);
        EXPECT_EQ(table[3 * n], 0x28);
        EXPECT_EQ(table[6 * n], 0x01);
        EXPECT_EQ(table[7 * n], 0xAA);
        EXPECT_EQ(table[27 * n + n - 1], 0x6A);
        EXPECT_EQ(table[27 * n + 3 * n], 0x0A);
        EXPECT_EQ(table[27 * n + 6 * n - 1], 0xFF);
        EXPECT_EQ(table[27 * n + 6 * n], 0x00);
    }

    // Thru mode with every byte passed through but one; an MS-RDI modifier on K2.
    CParamManager manager(nullptr, nullptr);
    CUint8MultiArrayParameter matrix(&manager, nullptr, nullptr, 9, 144, SohInitVal(16).data());
    CBoolParameter thruMode(&manager, nullptr, nullptr, true);
    CBoolMultiArrayParameter thru(&manager, nullptr, nullptr, 9, 144, true);
    thru.Write(0, 0, false, 0);
    thru.Commit(0);
    CRecordingArrayDriver driver;
    CSohExecutable exec(&matrix, &thruMode, &thru, &driver, 2048, nullptr);
    CAlarmMultiArrayModifier msRdi(&exec, 4, 6 * 16, 0x07, 0x06);
    msRdi.SetActive(true);
    exec.Execute();
    ASSERT_EQ(driver.writes.size(), 1296u);
    EXPECT_EQ(driver.writes[0], std::make_pair(0u, uint8_t{0xF6}));
    EXPECT_EQ(driver.writes[1], std::make_pair(2049u, uint8_t{0xF6}));
    EXPECT_EQ(driver.writes[1295], std::make_pair(2048u + 1295u, uint8_t{0x00}));
    EXPECT_EQ(driver.writes[4 * 144 + 96], std::make_pair(2048u + 4 * 144 + 96, uint8_t{0x06}));
}

// The optics register's writes from the mark, with the time each reached the stand-in.
struct SOpticsWrite {
    uint16_t address;
    uint8_t value;
    double ms;
};

std::vector<SOpticsWrite> OpticsWrites(usbsim::CUsbServer& server, uint64_t mark)
{
    std::vector<SOpticsWrite> writes;
    for (const usbsim::CLogEntry& e : server.Log().Entries(mark))
        if (e.op == usbsim::ELogOp::Write && (e.address == sohtxtest::kOptical || e.address == sohtxtest::kCal))
            writes.push_back({e.address, static_cast<uint8_t>(e.value), e.micros / 1000.0});
    return writes;
}

TEST_F(SohTx, LaserAndOpticsSequenceReachTheModuleWithTheirGaps)
{
    engine.Generic().RealWaits();
    ASSERT_TRUE(engine.Transmit(v::STM1, v::OPT));
    uint64_t mark = Mark();
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhLaser[0]->Write(true, 0); }));
    engine.Generic().Mark();
    // Powered, transmitter enabled: every bit 0.
    std::vector<SOpticsWrite> on = OpticsWrites(engine.Generic().Server(), mark);
    ASSERT_FALSE(on.empty());
    EXPECT_EQ(on.back().address, sohtxtest::kOptical);
    EXPECT_EQ(on.back().value, 0x00);

    // Loss of signal injected: the SFP transmitter goes off; with the override it stays on.
    CTestIndicator los(ppTxOpticsExecutable[0]);
    mark = Mark();
    los.Switch(true);
    engine.Generic().Mark();
    EXPECT_EQ(OpticsWrites(engine.Generic().Server(), mark).back().value, 0x08);

    // The electrical port: the laser off, then the module powered down. The
    // stand-in stamps a write when it takes it, a little after it was sent: on
    // a loaded machine writes sent apart can arrive together, so the sequence
    // is tried again (from the optical port with the laser on) until its gaps
    // arrive whole; a sequence sent without its waits never shows them.
    double powerGap = 0, pulseGap = 0;
    for (int attempt = 0; attempt < 3 && (powerGap < 90.0 || pulseGap < 0.5); ++attempt) {
        SCOPED_TRACE(attempt);
        if (attempt > 0) {
            ASSERT_TRUE(engine.Write([] { ppParamTxPortType[0]->Write(v::OPT, 0); }));
            ASSERT_TRUE(engine.Write([] { ppParamTxSdhLaser[0]->Write(true, 0); }));
        }
        mark = Mark();
        ASSERT_TRUE(engine.Write([] { ppParamTxPortType[0]->Write(v::EL, 0); }));
        engine.Generic().Mark();
        EXPECT_FALSE(ppParamTxSdhLaser[0]->Read(0));
        EXPECT_FALSE(ppParamTxOpticsOn[0]->Read(0));
        const std::vector<SOpticsWrite> off = OpticsWrites(engine.Generic().Server(), mark);
        // Transmit power off (bit 1), 100 ms, receive power off (bit 0), transmit
        // disable cleared, then the resynchronisation pulse of 1 ms.
        ASSERT_GE(off.size(), 5u);
        const size_t k = off.size() - 5;
        EXPECT_EQ(off[k].value & 0x02, 0x02);
        EXPECT_EQ(off[k + 1].value & 0x01, 0x01);
        EXPECT_EQ(off[k + 2].value & 0x08, 0x00);
        EXPECT_EQ(off[k + 3].address, sohtxtest::kCal);
        EXPECT_EQ(off[k + 3].value & 0x04, 0x04);
        EXPECT_EQ(off[k + 4].value & 0x04, 0x00);
        powerGap = off[k + 1].ms - off[k].ms;
        pulseGap = off[k + 4].ms - off[k + 3].ms;
    }
    EXPECT_GE(powerGap, 90.0);
    EXPECT_GE(pulseGap, 0.5);
}

TEST_F(SohTx, ClockSourceRulesAndAutos)
{
    auto source = [] { return ppParamTxSdhClkSrc[0]->Read(0); };
    ASSERT_TRUE(engine.Transmit(v::STM1));
    // RX with a PDH receiver is refused.
    EXPECT_FALSE(engine.Write([] { ppParamTxSdhClkSrc[0]->Write(2, 0); }));
    EXPECT_EQ(engine.Generic().Messages(), std::vector<std::string>{"Invalid clock when Rx is PDH"});
    // With an SDH receiver at the same rate it is taken; a receiver of another rate moves it to INT.
    ASSERT_TRUE(engine.Section().Receive(v::STM1, v::OPT));
    EXPECT_TRUE(engine.Write([] { ppParamTxSdhClkSrc[0]->Write(2, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(source(), 2);
    EXPECT_TRUE(engine.Section().Receive(v::STM4, v::OPT));
    EXPECT_EQ(source(), 0);
    // SYS:1PPS needs the platform's 1 pps.
    EXPECT_FALSE(engine.Write([] { ppParamTxSdhClkSrc[0]->Write(4, 0); }));
    EXPECT_EQ(engine.Generic().Messages(), std::vector<std::string>{"Clock source requires GPS or Atomic Clock"});
    g_PlatformConfig.m_hasSys1pps = true;
    EXPECT_TRUE(engine.Write([] { ppParamTxSdhClkSrc[0]->Write(4, 0); }));
    g_PlatformConfig.m_hasSys1pps = false;
    EXPECT_TRUE(ppParamTxSdhClkSrcSystem1pps[0]->Read(0));
    // The module has no external reference input: the generic transmitter refuses EXT.
    EXPECT_FALSE(engine.Write([] { ppParamTxSdhClkSrc[0]->Write(1, 0); }));
    EXPECT_EQ(engine.Generic().Messages(), std::vector<std::string>{"External clock is not support"});
    EXPECT_FALSE(ppParamTxClkSrcExt[0]->Read(0));
    // OFF is the offset clock; the offset's limits are +-50 ppm.
    EXPECT_TRUE(engine.Write([] { ppParamTxSdhClkSrc[0]->Write(3, 0); }));
    EXPECT_TRUE(ppParamTxSdhClkSrcOff[0]->Read(0));
    EXPECT_FALSE(engine.Write([] { ppParamTxSdhClkOff[0]->Write(50.5f, 0); }));
    EXPECT_TRUE(engine.Write([] { ppParamTxSdhClkOff[0]->Write(-50.0f, 0); }));
}

TEST_F(SohTx, JitterLimitCurveCutsToHundredthsOfAUi)
{
    const struct {
        uint32_t hz;
        float ui;
    } telling[] = {
        {1, 50.0f},     {19, 50.0f},    {20, 48.26f},   {30, 32.32f},  {50, 19.5f},    {100, 9.82f},    {200, 4.95f},
        {300, 3.31f},   {499, 2.0f},    {500, 2.0f},    {1000, 2.0f},  {6500, 2.0f},   {6501, 1.99f},   {10000, 1.3f},
        {20000, 0.65f}, {30000, 0.43f}, {50000, 0.26f}, {65000, 0.2f}, {100000, 0.2f}, {1300000, 0.2f},
    };
    for (const auto& t : telling) {
        SCOPED_TRACE(t.hz);
        EXPECT_NEAR(CSohTxJitterMaxAmpAuto::MaxJitter(t.hz), t.ui, 1e-5);
    }
    // The words of the examples: 6500 Hz x 1.38084 = 8975.46; 1.0 UI x 80.953 - 5.4596 = 75.49;
    // an amplitude whose word would be negative writes 0.
    EXPECT_EQ(CSohTxJitterExec::FrequencyWord(6500), 8975u);
    EXPECT_EQ(CSohTxJitterExec::AmplitudeWord(1.0f), 75u);
    EXPECT_EQ(CSohTxJitterExec::AmplitudeWord(0.0f), 0u);
    EXPECT_EQ(CSohTxJitterExec::AmplitudeWord(0.06f), 0u);
    EXPECT_EQ(CSohTxJitterExec::AmplitudeWord(50.0f), 4042u);
}

TEST_F(SohTx, JitterAmplitudeStaysUnderTheLimitAndAboveZero)
{
    auto amp = [] { return ppParamTxSdhJitterAmp[0]->Read(0); };
    EXPECT_FLOAT_EQ(ppParamTxSdhJitterMaxAmp[0]->Read(0), 2.0f);
    EXPECT_FALSE(engine.Write([] { ppParamTxSdhJitterAmp[0]->Write(2.5f, 0); }));
    EXPECT_FALSE(engine.Write([] { ppParamTxSdhJitterAmp[0]->Write(-0.5f, 0); }));
    EXPECT_TRUE(engine.Write([] { ppParamTxSdhJitterAmp[0]->Write(0.0f, 0); }));
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhJitterFrequency[0]->Write(100, 0); }));
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhJitterAmp[0]->Write(5.0f, 0); }));
    // A higher frequency lowers the amplitude to its limit in the same transaction; a lower one leaves it.
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhJitterFrequency[0]->Write(1000, 0); }));
    EXPECT_FLOAT_EQ(amp(), 2.0f);
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhJitterFrequency[0]->Write(100, 0); }));
    EXPECT_FLOAT_EQ(amp(), 2.0f);
}

// The jitter words over drivers that record.
class CRecordingUint32Driver : public CUint32Driver {
public:
    CRecordingUint32Driver() : CUint32Driver(nullptr) {}
    void Set(uint32_t value) override { values.push_back(value); }
    std::vector<uint32_t> values;
};

TEST_F(SohTx, JitterWordsOnlyInAJitterTest)
{
    CParamManager manager(nullptr, nullptr);
    CBoolParameter lineJitter(&manager, nullptr, nullptr, false);
    CBoolParameter jitterOn(&manager, nullptr, nullptr, true);
    CUint32Parameter frequency(&manager, nullptr, nullptr, 6500, 1300000, 1);
    CFloatParameter amp(&manager, nullptr, nullptr, 1.0f, 50.0f, 0.0f);
    CRecordingUint32Driver freqDriver, ampDriver;
    CSohTxJitterExec exec(&freqDriver, &ampDriver, &lineJitter, &jitterOn, &frequency, &amp);
    exec.Execute();
    EXPECT_TRUE(freqDriver.values.empty());
    lineJitter.Write(true, 0);
    lineJitter.Commit(0);
    exec.Execute();
    jitterOn.Write(false, 0);
    jitterOn.Commit(0);
    exec.Execute();
    EXPECT_EQ(freqDriver.values, (std::vector<uint32_t>{8975, 8975}));
    EXPECT_EQ(ampDriver.values, (std::vector<uint32_t>{75, 0}));
}

// The lines of the configuration text that name this block's keys.
std::vector<std::string> SectionLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        if (line.find(" TX:SDH:") != std::string::npos || line.find(" EXTCLK:") != std::string::npos)
            lines.push_back(line);
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

TEST_F(SohTx, ConfigurationTextAndTheLaserLine)
{
    // A fresh PDH instance: every setting of the block invalid and unchanged, none saved.
    EXPECT_TRUE(SectionLines(engine.Generic().Saved()).empty());
    // An optical STM-1: the generic transmitter's structure, then this block's
    // settings valid there, in their order; the STM-1 overhead as its table.
    ASSERT_TRUE(engine.Transmit(v::STM1, v::OPT));
    std::string soh = "Uint8MultiArrayParam TX:SDH:STM1:SOH V U 9,9,246,246,246,40,40,40,1,170,170";
    for (int k = 0; k < 18; ++k)
        soh += ",0";
    soh += ",106,147,147,10,255,255";
    for (int k = 0; k < 48; ++k)
        soh += ",0";
    const std::vector<std::string> expected = {
        "EnumParam TX:SDH:RATE V U 0",         "BoolParam TX:SDH:BULK V U 0",
        "EnumParam TX:SDH:VC:TYPE V U 2",      "EnumParam TX:SDH:AU:TYPE V U 1",
        "BoolParam TX:SDH:LASER V U 0",        "Uint8Param TX:SDH:RS:TRACE1 V U 1",
        "EnumParam TX:SDH:RS:TRACE:LEN V U 0", "EnumParam TX:SDH:CLK:SRC V U 0",
        "EnumParam TX:SDH:WAVE:LEN V U 0",     soh,
    };
    EXPECT_EQ(SectionLines(engine.Generic().Saved()), expected);
    // The laser's line only on the standard board.
    g_PlatformConfig.m_hasSonetOnly = true;
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhLaser[0]->Write(true, 0); }));
    EXPECT_EQ(engine.Generic().Saved().find("TX:SDH:LASER "), std::string::npos);
    g_PlatformConfig.m_hasSonetOnly = false;
    EXPECT_NE(engine.Generic().Saved().find("BoolParam TX:SDH:LASER V C 1\n"), std::string::npos);
    // A reset leaves the laser off.
    ppParameterManager[0]->Reset(0);
    EXPECT_FALSE(ppParamTxSdhLaser[0]->Read(0));
}

TEST(SohTxInstances, BothInstancesBuildAndTearDown)
{
    CSohTxEngine engine(2);
    ASSERT_TRUE(engine.IsReady());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(ppStm16SohExec[i], nullptr);
        EXPECT_NE(ppParamTxSdhJitterAmp[i], nullptr);
        EXPECT_EQ(ppParamTxSdhRsTrace16[i]->Read(0, 0), 'Q');
    }
}

}  // namespace

namespace {

// The STM-4 and STM-16 channel registers (bits 1-2 of each framing register)
// as the section blocks write them for a channel: receive 0x4300 and 0x4200,
// transmit 0x300 and 0x400. The hardware channel numbers that the path
// blocks derive are written directly here, past the rules.
TEST_F(SohTx, ChannelSelectsOfStm16ChannelsAndVc44cChannels)
{
    const auto field = [&](uint16_t address) {
        std::vector<uint8_t> bytes;
        engine.Generic().Server().Module().GetWritten(address, 1, &bytes);
        return bytes.empty() ? -1 : (bytes[0] >> 1) & 0x3;
    };
    const struct {
        const char* what;
        int32_t vc;
        uint8_t stm16Chan;
        uint8_t vc4cChan;
        int rxStm4, rxStm16, txStm4, txStm16;
    } cases[] = {
        // STM-4 number (n - 1) mod 4; STM-16 group of four: receive 1, 2, 3, 0, transmit 3, 0, 1, 2.
        {"STM-16 channel 1", VC_VC4, 1, 1, 0, 1, 0, 3},
        {"STM-16 channel 4", VC_VC4, 4, 1, 3, 1, 3, 3},
        {"STM-16 channel 5", VC_VC4, 5, 1, 0, 2, 0, 0},
        {"STM-16 channel 16", VC_VC4, 16, 1, 3, 0, 3, 2},
        // VC-4-4c k: receive k mod 4, transmit (k + 2) mod 4; the STM-4 register 0.
        {"VC-4-4c 1", VC_VC4_4C, 1, 1, 0, 1, 0, 3},
        {"VC-4-4c 2", VC_VC4_4C, 1, 2, 0, 2, 0, 0},
        {"VC-4-4c 3", VC_VC4_4C, 1, 3, 0, 3, 0, 1},
        {"VC-4-4c 4", VC_VC4_4C, 1, 4, 0, 0, 0, 2},
    };
    CParamManager* manager = ppParameterManager[0];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        manager->StartWrite(0);
        ppParamRxSdhRate[0]->Write(SDH_STM16, 0);
        ppParamTxSdhRate[0]->Write(SDH_STM16, 0);
        ppParamRxSdhVcType[0]->Write(c.vc, 0);
        ppParamTxSdhVcType[0]->Write(c.vc, 0);
        ppParamRxStm16ChanInt[0]->Write(c.stm16Chan, 0);
        ppParamTxStm16ChanInt[0]->Write(c.stm16Chan, 0);
        ppParamRxVc4cChanInt[0]->Write(c.vc4cChan, 0);
        ppParamTxVc4cChanInt[0]->Write(c.vc4cChan, 0);
        manager->Execute(0);
        engine.Generic().Traffic(engine.Generic().Mark());
        EXPECT_EQ(field(0x4300), c.rxStm4);
        EXPECT_EQ(field(0x4200), c.rxStm16);
        EXPECT_EQ(field(0x300), c.txStm4);
        EXPECT_EQ(field(0x400), c.txStm16);
    }
}

}  // namespace
