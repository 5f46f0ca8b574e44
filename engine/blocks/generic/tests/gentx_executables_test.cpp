// The generic transmitter's executables: the pulse-shape code, framer and
// bulk modes over the stand-in, the frequency-offset executable's re-lock
// rule at its thresholds (and an offset that is no number, refused at the
// vote), and in the jitter test mode the measurement PLL and the second
// port's input as the wander reference.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxDrivers.h"
#include "engine/blocks/generic/GenTxExecutables.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"

namespace {

using blocktest::CBlockEngine;
using blocktest::SWrite;
using Trace = std::vector<std::string>;
using namespace blocktest::values;
// Qualified: the receiver's own header also names the HI_ and LO_ rates.
namespace v = blocktest::values;

constexpr uint16_t kPulseMode = 0x0061;
constexpr uint16_t kTxMode = 0x0100;  // PDH framer mode bits 0-3, bulk mode bits 4-6
enum { WANDER_BAL = 1, WANDER_UNBAL = 0 };
constexpr int kJitterTestMode = 3;  // g_nTestMode
enum { WANDER_1M5 = 0, WANDER_2M = 1, WANDER_1M5_DATA = 2, WANDER_2M_DATA = 3 };

class GenTxExecutables : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine.IsReady()); }

    uint32_t Written(uint16_t address)
    {
        engine.Traffic(engine.Mark());
        std::vector<uint8_t> bytes;
        engine.Server().Module().GetWritten(address, 1, &bytes);
        return bytes.empty() ? 0xFFFF : bytes[0];
    }

    CBlockEngine engine{1, 0, true, {BLOCK_OF(GenTx)}};
};

TEST_F(GenTxExecutables, PulseShapeFollowsRateLineAndLevel)
{
    const struct {
        const char* name;
        std::vector<SWrite> writes;
        uint32_t code;
    } cases[] = {
        {"2M unbalanced", {{ppParamTxPdhHiRate, v::HI_2M}, {ppParamTxPdhLoRate, v::LO_2M}}, 2},
        {"2M balanced", {{ppParamTxPdhBalanced, true}}, 1},
        {"34M", {{ppParamTxPdhHiRate, v::HI_34M}}, 4},
        {"140M", {{ppParamTxPdhHiRate, v::HI_140M}}, 0},
        {"8M", {{ppParamTxPdhHiRate, v::HI_8M}}, 3},
        {"1M5", {{ppParamTxPdhHiRate, v::HI_1M5}, {ppParamTxPdhLoRate, v::LO_1M5}}, 0},
        {"45M at HI", {{ppParamTxPdhHiRate, v::HI_45M}, {ppParamTx45MLineLevel, 0}}, 5},
        {"45M at DSX", {{ppParamTx45MLineLevel, 1}}, 6},
        {"45M at DSX450", {{ppParamTx45MLineLevel, 2}}, 7},
        {"45M at DSX900", {{ppParamTx45MLineLevel, 3}}, 8},
        // STM-0 by its own level, whatever the high rate.
        {"electrical STM-0 at DSX", {{ppParamTxLine, SDH}, {ppParamTxSdhRate, STM0}}, 10},
        {"electrical STM-0 at HI", {{ppParamTxSdhStm0eLineLevel, 0}}, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.Transaction(c.writes)) << engine.Refusal();
        EXPECT_EQ(Written(kPulseMode), c.code);
    }
}

TEST_F(GenTxExecutables, FramerAndBulkModesFollowTheStructure)
{
    const struct {
        const char* name;
        std::vector<SWrite> writes;
        uint32_t mode;  // bits 0-3 framer, 4-6 bulk
        uint32_t mask;
    } cases[] = {
        {"34M carrying 8M", {{ppParamTxPdhHiRate, v::HI_34M}, {ppParamTxPdhLoRate, v::LO_8M}}, 8, 0x0F},
        {"34M carrying 2M", {{ppParamTxPdhLoRate, v::LO_2M}}, 7, 0x0F},
        // No SDH frame: bulk mode 7.
        {"no SDH frame", {}, 7 << 4, 0x70},
        {"a TU-11 VC-11 without bulk",
         {{ppParamTxLine, SDH}, {ppParamTxSdhAuType, AU3}, {ppParamTxSdhVcType, TU11_VC11}},
         0,
         0x70},
        {"a bulk TU-11 VC-11", {{ppParamTxSdhBulk, true}}, 1 << 4, 0x70},
        {"a bulk VC-4", {{ppParamTxSdhVcType, VC4}, {ppParamTxSdhAuType, AU4}}, 4 << 4, 0x70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.Transaction(c.writes)) << engine.Refusal();
        EXPECT_EQ(Written(kTxMode) & c.mask, c.mode);
    }
}

TEST_F(GenTxExecutables, OutputsAndSwitchesFollowTheirFlags)
{
    // The balanced line: the balanced driver on, the unbalanced one off, the LED at 2.
    constexpr uint16_t kInterface = 0x0001;  // bit 5 balanced, bit 6 unbalanced, bit 7 DAC
    ASSERT_TRUE(engine.Transaction({{ppParamTxPdhBalanced, true}})) << engine.Refusal();
    EXPECT_EQ(Written(kInterface) & 0xE0, 0xA0u);
    ASSERT_TRUE(engine.Transaction({{ppParamTxPdhBalanced, false}})) << engine.Refusal();
    EXPECT_EQ(Written(kInterface) & 0xE0, 0xC0u);
    // OTU-1: the optical serialiser and the OTN transmitter on.
    constexpr uint16_t kOptical = 0x0002, kTxMode2 = 0x0101;
    ASSERT_TRUE(engine.Transaction({{ppParamTxLine, OTN}})) << engine.Refusal();
    EXPECT_EQ(Written(kOptical) & 0x20, 0x20u);
    EXPECT_EQ(Written(kTxMode2) & 0x01, 0x01u);
}

// Drivers that note their calls instead of loading the synthesisers.
class CNotingDds : public CDdsDriver {
public:
    CNotingDds(Trace* calls) : CDdsDriver(nullptr), m_pCalls(calls) {}
    void Set(float ppm) override { m_pCalls->push_back("DDS " + std::to_string(static_cast<int>(ppm))); }

private:
    Trace* m_pCalls;
};

class CNotingPll : public CPllDriver {
public:
    CNotingPll(Trace* calls) : CPllDriver(nullptr, nullptr, nullptr, nullptr, nullptr), m_pCalls(calls) {}
    void Update() override { m_pCalls->push_back("re-lock"); }

private:
    Trace* m_pCalls;
};

TEST(GenTxDdsExecutable, RelocksOnTheFirstOffsetAndOnStepsOfMoreThan10000Ppm)
{
    CBlockEngine engine;
    Trace calls;
    CNotingDds dds(&calls);
    CNotingPll pll(&calls);
    // A rate block's settings: enabled, on the offset clock, the 2M offset's range.
    std::unique_ptr<CBoolParameter> enable(new CBoolParameter(ppParameterManager[0], nullptr, nullptr, false));
    std::unique_ptr<CBoolParameter> offsetClock(new CBoolParameter(ppParameterManager[0], nullptr, nullptr, false));
    std::unique_ptr<CFloatParameter> offset(
        new CFloatParameter(ppParameterManager[0], "TX:PDH:2M:CLK:OFF", nullptr, 0.0f, 25000.0f, -25000.0f));
    std::unique_ptr<CDdsExecutable> executable(
        new CDdsExecutable(enable.get(), offsetClock.get(), offset.get(), &dds, &pll));
    EXPECT_EQ(executable->getLastOffset(), std::numeric_limits<float>::max());

    auto write = [&](std::vector<SWrite> bools, const float* ppm) {
        calls.clear();
        CWriteTransaction t(ppParameterManager[0], 0);
        for (const SWrite& w : bools)
            w.boolParameter->Write(w.value != 0, 0);
        if (ppm != nullptr)
            offset->Write(*ppm, 0);
        return t.Commit();
    };
    const struct {
        const char* name;
        std::vector<SWrite> bools;
        float ppm;
        Trace calls;
    } steps[] = {
        {"enabled, no offset clock", {{enable.get(), true}}, 0.0f, {"DDS 0", "re-lock"}},
        {"the offset clock: the first offset re-locks", {{offsetClock.get(), true}}, 100.0f, {"DDS 100", "re-lock"}},
        {"5000 ppm away: the DDS only", {}, 5100.0f, {"DDS 5100"}},
        {"exactly 10000 ppm away: the DDS only", {}, 15100.0f, {"DDS 15100"}},
        {"10001 ppm away: re-locks", {}, 5099.0f, {"DDS 5099", "re-lock"}},
        {"10001 ppm the other way", {}, 15100.0f, {"DDS 15100", "re-lock"}},
        {"the offset clock off: zero and re-lock", {{offsetClock.get(), false}}, 15100.0f, {"DDS 0", "re-lock"}},
        {"the offset clock back: re-locks again", {{offsetClock.get(), true}}, 15100.0f, {"DDS 15100", "re-lock"}},
        {"disabled: nothing", {{enable.get(), false}}, 0.0f, {}},
        {"enabled again: the first offset re-locks", {{enable.get(), true}}, 0.0f, {"DDS 0", "re-lock"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(write(s.bools, &s.ppm)) << engine.Refusal();
        EXPECT_EQ(calls, s.calls);
    }
    // Off the offset clock a run writes zero and re-locks; a run on the same
    // settings (a reset's or a load's) writes and re-locks nothing, and
    // neither does an offset, which the zero offset leaves aside.
    ASSERT_TRUE(write({{offsetClock.get(), false}}, nullptr));
    EXPECT_EQ(calls, (Trace{"DDS 0", "re-lock"}));
    calls.clear();
    EXPECT_TRUE(executable->Execute());
    EXPECT_EQ(calls, Trace{});
    for (const float aside : {2000.0f, 0.0f}) {
        ASSERT_TRUE(write({}, &aside));
        EXPECT_EQ(calls, Trace{});
    }
    EXPECT_EQ(executable->getLastOffset(), std::numeric_limits<float>::max());

    // An offset that is no number is refused at the vote and reaches no driver.
    ASSERT_TRUE(write({{offsetClock.get(), true}}, nullptr));
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(write({}, &bad));
        EXPECT_EQ(calls, Trace{});
        const Trace messages = engine.Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].rfind("Number TX:PDH:2M:CLK:OFF out of range", 0), 0u) << messages[0];
        EXPECT_EQ(offset->Read(0), 0.0f);
    }
    executable.reset();
}

// The jitter test mode: instance 0 measures with the second port's PLL and
// takes its wander reference on the second port's input.
class GenTxJitterMode : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.IsReady());
        ASSERT_NE(ppJitterPllDriver[0], nullptr);
    }

    CBlockEngine engine{1, kJitterTestMode, true, {BLOCK_OF(GenTx)}};
};

TEST_F(GenTxJitterMode, MeasurementPllFollowsWhatTheReceiverMeasures)
{
    constexpr uint16_t kSerial2 = 0x8030;
    // The third word of the jitter PLL's setting, and the measurement clock set the same way by hand.
    const struct {
        const char* name;
        std::vector<SWrite> writes;
        uint32_t word;
        void (*measClock)();
    } cases[] = {
        {"wander at 2M", {{ppParamWander, true}}, 0x40C002, [] { ppRxMeasClockDriver[0]->SetPdhE1Wander(); }},
        {"wander at 34M",
         {{ppParamRxPdhHiRate, v::HI_34M}},
         0x40C90E,
         [] { ppRxMeasClockDriver[0]->SetSdhJitterAndWander(); }},
        {"wander on SDH", {{ppParamRxLine, SDH}}, 0x403216, [] { ppRxMeasClockDriver[0]->SetSdhJitterAndWander(); }},
        {"jitter on SDH", {{ppParamWander, false}}, 0x41011E, [] { ppRxMeasClockDriver[0]->SetSdhJitterAndWander(); }},
        {"jitter at 45M",
         {{ppParamRxLine, PDH}, {ppParamRxPdhHiRate, v::HI_45M}},
         0x40BF0E,
         [] { ppRxMeasClockDriver[0]->SetPdhUnbalJitter(); }},
        {"jitter at 1M5", {{ppParamRxPdhHiRate, v::HI_1M5}}, 0x40C002, [] { ppRxMeasClockDriver[0]->SetAdcJitter(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uint64_t mark = engine.Mark();
        ASSERT_TRUE(engine.Transaction(c.writes)) << engine.Refusal();
        const Trace trace = engine.Traffic(mark);
        Trace words;
        for (const std::string& t : trace) {
            if (t.compare(0, 13, "serial 8030 1") == 0)
                words.push_back(t);
        }
        ASSERT_EQ(words.size(), 3u);
        char last[32];
        std::snprintf(last, sizeof last, "serial %04X 1 %08X", kSerial2, c.word);
        EXPECT_EQ(words[2], last);
        // The measurement clock's image as its own operation writes it.
        Trace image;
        for (const std::string& t : trace) {
            if (t.compare(0, 6, "W 0017") == 0)
                image.push_back(t);
        }
        mark = engine.Mark();
        c.measClock();
        Trace expected;
        for (const std::string& t : engine.Traffic(mark)) {
            if (t.compare(0, 6, "W 0017") == 0)
                expected.push_back(t);
        }
        EXPECT_EQ(image, expected);
    }
}

TEST_F(GenTxJitterMode, MeasurementPllIsLeftAloneAt140MAnd8M)
{
    // The jitter test mode's rules keep the receiver off these rates: the
    // executable is run by hand on settings of its own.
    std::unique_ptr<CBoolParameter> wander(new CBoolParameter(ppParameterManager[0], nullptr, nullptr, false));
    std::unique_ptr<CBoolParameter> pdhLine(new CBoolParameter(ppParameterManager[0], nullptr, nullptr, true));
    std::unique_ptr<CEnumParameter> hiRate(new CEnumParameter(ppParameterManager[0], 6, nullptr, nullptr, nullptr, 0));
    CJitterPllExecutable executable(wander.get(), pdhLine.get(), hiRate.get(), ppJitterPllDriver[0],
                                    ppRxMeasClockDriver[0]);
    for (int rate : {v::HI_140M, v::HI_8M}) {
        for (bool w : {false, true}) {
            SCOPED_TRACE(std::to_string(rate) + (w ? " wander" : " jitter"));
            ASSERT_TRUE(engine.Transaction({{hiRate.get(), rate}, {wander.get(), w}}));
            const uint64_t mark = engine.Mark();
            EXPECT_TRUE(executable.Execute());
            EXPECT_EQ(engine.Traffic(mark), Trace{});
        }
    }
}

TEST_F(GenTxJitterMode, WanderReferenceSelectsTheSecondPortsVcxoReference)
{
    constexpr uint16_t kInterface2 = 0x8001;  // the receive input: mute bit 4
    auto reference = [&](uint64_t mark) {
        int last = -1;
        for (const std::string& t : engine.Traffic(mark)) {
            if (t.compare(0, 6, "W 8007") == 0)  // the VCXO reference: bits 0-5
                last = std::stoi(t.substr(7), nullptr, 16) & 0x3F;
        }
        return last;
    };
    auto muted = [&] {
        engine.Traffic(engine.Mark());
        std::vector<uint8_t> bytes;
        engine.Server().Module().GetWritten(kInterface2, 1, &bytes);
        return !bytes.empty() && (bytes[0] & 0x10) != 0;
    };
    EXPECT_TRUE(muted()) << "no wander: the input is muted";
    const struct {
        const char* name;
        int port, source;
        int vcxo;  // the reference the VCXO takes, -1: none written
    } cases[] = {
        {"UNBAL 1M5", WANDER_UNBAL, WANDER_1M5, 27},
        {"UNBAL 2M", WANDER_UNBAL, WANDER_2M, 28},
        {"UNBAL 2M:DATA", WANDER_UNBAL, WANDER_2M_DATA, 34},
        {"BAL 1M5", WANDER_BAL, WANDER_1M5, 33},
        {"BAL 2M", WANDER_BAL, WANDER_2M, 34},
        {"BAL 1M5:DATA", WANDER_BAL, WANDER_1M5_DATA, 33},
        {"BAL 2M:DATA", WANDER_BAL, WANDER_2M_DATA, 34},
    };
    ASSERT_TRUE(engine.Transaction({{ppParamWander, true}})) << engine.Refusal();
    EXPECT_FALSE(muted());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Away first, so that the executable runs again.
        ASSERT_TRUE(engine.Transaction({{ppParamTxWanderClkExtPort, 1 - c.port}, {ppParamTxWanderClkExt, WANDER_2M}}))
            << engine.Refusal();
        const uint64_t mark = engine.Mark();
        ASSERT_TRUE(engine.Transaction({{ppParamTxWanderClkExtPort, c.port}, {ppParamTxWanderClkExt, c.source}}))
            << engine.Refusal();
        EXPECT_EQ(reference(mark), c.vcxo);
        EXPECT_FALSE(muted());
    }
    ASSERT_TRUE(engine.Transaction({{ppParamWander, false}})) << engine.Refusal();
    EXPECT_TRUE(muted());
}

}  // namespace
