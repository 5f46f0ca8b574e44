// The receiver's executables over the stand-in: what a committed change
// writes (and leaves alone), the line-code write that waits and writes
// again, shared terminations voted by their users, the codec's tone
// amplitude, and the framer modes of the receive structure.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxExecutables.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/AlarmModifiers.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/RegisterMap.h"

namespace {

using blocktest::CBlockEngine;
using Writes = std::vector<std::string>;
namespace v = blocktest::values;

// Module addresses of the first port's registers.
constexpr uint16_t kModeReg = 0x4000;          // PDH mode bits 0-3, bulk mode bits 4-6
// The wider registers take one address per byte, so a test that looks for writes to them lists the
// base address and the ones after it.
constexpr uint16_t kSampleEnRate = 0x4012;     // 16 bits
constexpr uint16_t kSampleClockRate = 0x4014;  // 32 bits
constexpr uint16_t k34mLineCode = 0x4020;
constexpr uint16_t kWanderSelect = 0x4D69;  // bits 0-2
constexpr uint16_t kJitterMode = 0x4D88;
constexpr uint16_t kSampleClkDataReg = 0x0011;  // the sample-clock synthesiser's data register
constexpr uint16_t kCodecTxAmp = 0x0076;        // 16 bits

// Most tests follow one pattern: commit a transaction, then look either at the value a register
// ended up with (Written) or at the writes made since a mark (engine.Writes, ClockImage). The
// second form is needed where the absence of a write, or a repeated write, is the point.
class GenRxExecutables : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine.IsReady()); }

    // The value last written at address, width bytes little-endian.
    uint32_t Written(uint16_t address, size_t width)
    {
        engine.Traffic(engine.Mark());  // everything sent has been carried out
        std::vector<uint8_t> bytes;
        engine.Server().Module().GetWritten(address, width, &bytes);
        // The first byte is the lowest: 0x20 then 0x18 gives 0x1820 = 6176.
        uint32_t value = 0;
        for (size_t k = 0; k < bytes.size(); ++k)
            value |= static_cast<uint32_t>(bytes[k]) << (8 * k);
        return value;
    }

    // The bytes written to the sample clock's data register since mark.
    std::vector<uint8_t> ClockImage(uint64_t mark)
    {
        std::vector<uint8_t> image;
        // The image goes byte by byte through a single data register, so the order of the writes
        // is the content. In a line such as "W 0011 82" the value starts at index 7.
        for (const std::string& w : engine.Writes(mark, {kSampleClkDataReg}))
            image.push_back(static_cast<uint8_t>(std::stoul(w.substr(7), nullptr, 16)));
        return image;
    }

    CBlockEngine engine{1, 0, true};
};

// The first nine registers of a sample-clock image (the rest is shared).
std::vector<uint8_t> Head(const std::vector<uint8_t>& image)
{
    // The minimum keeps the end within a shorter or empty image, which then fails the comparison
    // instead of being read past its end.
    return std::vector<uint8_t>(image.begin(), image.begin() + std::min<size_t>(9, image.size()));
}

TEST_F(GenRxExecutables, HighRateWithoutItsOwnSettingsLeavesTheJitterFrontEndAlone)
{
    // Starting from 2M gives the front end settings of its own, which the change to 140M must not
    // touch. Both rates go into one transaction, so the new high rate is never committed with the
    // old low rate.
    ASSERT_TRUE(engine.Transaction({{ppParamRxPdhHiRate, v::HI_2M}, {ppParamRxPdhLoRate, v::LO_2M}}));
    // Makes the result valid first, so that the invalidation checked at the end is a real change.
    ppResultLosCnt[0]->Write(5u, 0);
    const uint64_t mark = engine.Mark();
    ASSERT_TRUE(engine.Transaction({{ppParamRxPdhHiRate, v::HI_140M}, {ppParamRxPdhLoRate, v::LO_140M}}))
        << engine.Refusal();
    // An empty list covers every byte of the two sampler rates as well as the jitter, wander and
    // clock registers.
    EXPECT_EQ(
        engine.Writes(mark, {kJitterMode, kWanderSelect, kSampleEnRate, kSampleEnRate + 1, kSampleClockRate,
                             kSampleClockRate + 1, kSampleClockRate + 2, kSampleClockRate + 3, kSampleClkDataReg}),
        Writes{});
    EXPECT_EQ(Written(kModeReg, 1) & 0x0F, 10u) << "the demultiplexer follows";
    EXPECT_FALSE(ppResultLosCnt[0]->IsValid(0)) << "a new high rate invalidates every result";
}

TEST_F(GenRxExecutables, SdhLineSelectsTheSdhSampleClockAndNoWanderMode)
{
    // Two starting rates with different clock images and wander modes (6 and 1), so the SDH
    // settings cannot simply be left over from the PDH ones.
    for (int32_t hiRate : {v::HI_2M, v::HI_45M}) {
        SCOPED_TRACE(hiRate);
        // Going back to PDH in each round makes the next commit a real change of line; the mark is
        // taken only afterwards, so the image holds the SDH bytes alone.
        ASSERT_TRUE(engine.Transaction({{ppParamRxLine, v::PDH}, {ppParamRxPdhHiRate, hiRate}}));
        const uint64_t mark = engine.Mark();
        ASSERT_TRUE(engine.Transaction({{ppParamRxLine, v::SDH}})) << engine.Refusal();
        EXPECT_EQ(Written(kWanderSelect, 1) & 0x07, 0u);
        EXPECT_EQ(Head(ClockImage(mark)), (std::vector<uint8_t>{0x30, 0x00, 0x82, 0x01, 0x13, 0x00, 0x00, 0x20, 0x40}));
    }
}

TEST_F(GenRxExecutables, PdhHighRateSelectsItsClockJitterAndWanderModes)
{
    struct SCase {
        const char* rate;
        int32_t hiRate, loRate;
        std::vector<uint8_t> image;
        uint32_t jitterMode, wanderMode;
    };
    // The order matters for 8M: it follows 45M, whose modes 3 and 1 are listed for it though they
    // are not compared. 45M and 8M share the same first nine bytes, and these are still expected
    // to be sent again on the change between them.
    const SCase cases[] = {
        {"1M5", v::HI_1M5, v::LO_1M5, {0x30, 0x00, 0x82, 0x01, 0x13, 0x00, 0x00, 0x04, 0x08}, 4, 5},
        {"45M", v::HI_45M, v::LO_45M, {0x30, 0x00, 0x82, 0x06, 0x1D, 0x00, 0x00, 0x20, 0x40}, 3, 1},
        {"8M", v::HI_8M, v::LO_8M, {0x30, 0x00, 0x82, 0x06, 0x1D, 0x00, 0x00, 0x20, 0x40}, 3, 1},
        {"34M", v::HI_34M, v::LO_34M, {0x30, 0x00, 0x82, 0x03, 0x17, 0x00, 0x00, 0xE0, 0x40}, 2, 2},
        {"2M", v::HI_2M, v::LO_2M, {0xB0, 0x03, 0x82, 0x07, 0x1F, 0x00, 0x00, 0x84, 0xF0}, 5, 6},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.rate);
        // A new mark for every rate, since ClockImage would otherwise join the images of several
        // rates.
        const uint64_t mark = engine.Mark();
        ASSERT_TRUE(engine.Transaction({{ppParamRxPdhHiRate, c.hiRate}, {ppParamRxPdhLoRate, c.loRate}}))
            << engine.Refusal();
        EXPECT_EQ(Head(ClockImage(mark)), c.image);
        // 8M keeps the jitter mode of the rate before (it has none of its own).
        if (c.hiRate != v::HI_8M) {
            EXPECT_EQ(Written(kJitterMode, 1), c.jitterMode);
            EXPECT_EQ(Written(kWanderSelect, 1) & 0x07, c.wanderMode);
        }
    }
}

TEST_F(GenRxExecutables, SamplerRatesFollowTheRateAndWhetherWanderIsMeasured)
{
    struct SCase {
        int32_t hiRate, loRate;
        bool wander;
        uint32_t enableRate, clockRate;
    };
    // The enable rate depends on the bit rate alone. The clock rate is 149914 at both bit rates
    // without wander, and with wander a whole multiple of the enable rate: 6176 x 24 = 148224 and
    // 8192 x 18 = 147456.
    const SCase cases[] = {
        {v::HI_1M5, v::LO_1M5, false, 6176, 149914},
        {v::HI_1M5, v::LO_1M5, true, 6176, 148224},
        {v::HI_2M, v::LO_2M, false, 8192, 149914},
        {v::HI_2M, v::LO_2M, true, 8192, 147456},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.hiRate) + (c.wander ? " wander" : ""));
        ASSERT_TRUE(engine.Transaction({{ppParamRxPdhHiRate, c.hiRate}, {ppParamRxPdhLoRate, c.loRate}}))
            << engine.Refusal();
        // Wander is set in every case, on or off, because the parameter keeps its value from the
        // case before. The registers are read only after this second commit.
        ASSERT_TRUE(engine.Transaction({{ppParamWander, c.wander}})) << engine.Refusal();
        EXPECT_EQ(Written(kSampleEnRate, 2), c.enableRate);
        // Needs all four bytes: 149914 does not fit in 16 bits.
        EXPECT_EQ(Written(kSampleClockRate, 4), c.clockRate);
    }
}

// A line in use and its code, as the DS3, E1 and DS1 blocks own them.
class LineCodeUsers : public GenRxExecutables {
protected:
    CBoolParameter line{ppParameterManager[0], nullptr, nullptr, false};
    // Two values are enough for both uses: a line code in the first test, and TERM (0) or MON (1)
    // in the termination test.
    CEnumParameter code{ppParameterManager[0], 2, nullptr, nullptr, nullptr, 0};
};

TEST_F(LineCodeUsers, Ds3CodeIsSentThenWrittenAgainAfterTheLineSettles)
{
    // Built on the fixture's two parameters, so from here on commits to line or code reach this
    // executable.
    C45mPdhLineCodeExecutable exe(&line, &code, ppRx34mPdhLineCodeDriver[0]);
    uint64_t mark = engine.Mark();
    ASSERT_TRUE(engine.Transaction({{&code, 1}}));  // AMI while the 45M line is not in use
    EXPECT_EQ(engine.Writes(mark, {k34mLineCode}), Writes{});

    struct SCase {
        int32_t code;
        const char* value;
    };
    // Code 1 is already set when the loop begins, so in the first round it is the line coming into
    // use that causes the write; in the second round the code changes too.
    for (const SCase& c : {SCase{1, "03"}, SCase{0, "02"}}) {
        SCOPED_TRACE(c.code);
        const std::vector<blocktest::SWrite> change = {{&line, true}, {&code, c.code}};
        mark = engine.Mark();
        // The wait happens inside the commit, so Transaction returns only after it. A steady clock
        // is used because it cannot be set back during the measurement.
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(engine.Transaction(change));
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
        // The first write ends its batch before the wait.
        std::vector<std::string> trace;
        for (const std::string& t : engine.Traffic(mark)) {
            // Keeps only batch ends and writes to the line-code register; rfind with position 0
            // tests whether the line starts with that text.
            if (t == "end" || t.rfind("W 4020", 0) == 0)
                trace.push_back(t);
        }
        // Fatal, because the entries indexed next must exist. Three is the least that can hold the
        // first write, the end of its batch and the second write.
        ASSERT_GE(trace.size(), 3u);
        EXPECT_EQ(trace[0], std::string("W 4020 ") + c.value);
        EXPECT_EQ(trace[1], "end");
        // The repeat must carry the same value as the first write, and there must be exactly one
        // repeat.
        EXPECT_EQ(std::count(trace.begin(), trace.end(), std::string("W 4020 ") + c.value), 2);
        // Takes the line out of use, so that the next round switches it on again.
        ASSERT_TRUE(engine.Transaction({{&line, false}}));
    }
}

TEST_F(LineCodeUsers, TerminationStaysOnWhileAnotherUserVotesForIt)
{
    // The unbalanced termination is bit 0 of serial register 4 ("5vChain").
    auto terminated = [&] {
        // Waits until everything sent has been carried out; the bit could otherwise still show the
        // step before.
        engine.Traffic(engine.Mark());
        return (engine.Server().Module().Serial(0, 4).value & 0x01) != 0;
    };
    CBoolParameter otherLine(ppParameterManager[0], nullptr, nullptr, false);
    CEnumParameter otherTerm(ppParameterManager[0], 3, nullptr, nullptr, nullptr, 0);
    // Both executables drive the same termination and differ in their vote identifiers. The driver
    // stays on as long as at least one of the two votes stands.
    CE1TermExecutable e1(&line, &code, ppRxUnBalTermDriver[0], TERM_E1);
    CE1TermExecutable wanderRef(&otherLine, &otherTerm, ppRxUnBalTermDriver[0], TERM_E1_WANDER_REF);
    struct SStep {
        const char* what;
        std::vector<blocktest::SWrite> writes;
        bool on;
    };
    // The steps build on each other. MON votes for the termination just as TERM does, so when the
    // E1 line leaves, the other user holds it; HIZ then withdraws the last vote. "E1 line again"
    // turns it on with the code still at MON.
    const SStep steps[] = {
        {"E1 line, TERM", {{&line, true}, {&code, 0}}, true}, {"E1 line, MON", {{&code, 1}}, true},
        {"other user votes too", {{&otherLine, true}}, true}, {"E1 line not in use", {{&line, false}}, true},
        {"other user HIZ", {{&otherTerm, 2}}, false},         {"E1 line again", {{&line, true}}, true},
        {"other line off", {{&otherLine, false}}, true},      {"E1 line off", {{&line, false}}, false},
    };
    for (const SStep& s : steps) {
        SCOPED_TRACE(s.what);
        ASSERT_TRUE(engine.Transaction(s.writes));
        EXPECT_EQ(terminated(), s.on);
    }
}

TEST(GenRxCodecAmplitude, LevelIsScaledFromTheLawsFullScaleAndClippedAt32767)
{
    // G.711 full scale: u-law code 32636 at 3.17 dBm0, A-law 32768 at 3.14 dBm0.
    struct SCase {
        float level;
        int32_t coding;
        uint16_t code;
    };
    // The code is full scale x 10^((level - full-scale level) / 20), cut off to a whole number.
    // -16.83 lies 20 dB under 3.17, so 32636 / 10 = 3263.6 gives 3263; 0.01 dB above full scale
    // gives 32673.6, hence 32673.
    const SCase cases[] = {
        {3.17f, 0, 32636},
        {-16.83f, 0, 3263},
        {3.18f, 0, 32673},
        {3.14f, 1, 32767},  // 32768 clipped
        {4.0f, 0, 32767},
        {4.0f, 1, 32767},
        // About 70000: its low 16 bits would read 4464 if the code wrapped.
        {9.8f, 0, 32767},
        // 32768 x 10^(-63.14 / 20) = 22.8.
        {-60.0f, 1, 22},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.coding ? " A-law" : " u-law"));
        // The conversion is a static function, so the table needs no engine.
        EXPECT_EQ(CCodecAmplitudeExecutable::AmplitudeCode(c.level, c.coding), c.code);
    }
}

TEST_F(GenRxExecutables, CodecAmplitudeIsWrittenOnlyWhileVfIsOn)
{
    CBoolParameter vf(ppParameterManager[0], nullptr, nullptr, false);
    CEnumParameter coding(ppParameterManager[0], 2, nullptr, nullptr, nullptr, 0);
    // The level is not changed in this test, so its initial -10 is what the last check expects.
    CFloatParameter level(ppParameterManager[0], nullptr, nullptr, -10.0f, 10.0f, -60.0f);
    CUint16Driver amplitude(ppPortCodecTxAmp[0]);
    CCodecAmplitudeExecutable exe(&vf, &coding, &level, &amplitude);
    const uint64_t mark = engine.Mark();
    // A change of coding alone would alter the code, but with vf off neither byte of the register
    // may be written.
    ASSERT_TRUE(engine.Transaction({{&coding, 1}}));
    EXPECT_EQ(engine.Writes(mark, {kCodecTxAmp, kCodecTxAmp + 1}), Writes{});
    // Switching vf on writes the amplitude with the coding committed earlier, although that commit
    // itself wrote nothing.
    ASSERT_TRUE(engine.Transaction({{&vf, true}}));
    EXPECT_EQ(Written(kCodecTxAmp, 2), CCodecAmplitudeExecutable::AmplitudeCode(-10.0f, 1));
}

TEST_F(GenRxExecutables, DemultiplexerModeFollowsTheHighAndLowRates)
{
    struct SCase {
        const char* rates;
        int32_t hiRate, loRate;
        uint32_t mode;
    };
    // The low rate matters only where the table gives a separate mode: 34M alone is 4, with 8M
    // inside it 8 and with 2M inside it 7, while 2M has mode 2 with or without 64K.
    const SCase cases[] = {
        {"2M", v::HI_2M, v::LO_2M, 2},       {"2M, 64K", v::HI_2M, v::LO_64K, 2}, {"34M", v::HI_34M, v::LO_34M, 4},
        {"34M, 8M", v::HI_34M, v::LO_8M, 8}, {"34M, 2M", v::HI_34M, v::LO_2M, 7}, {"140M", v::HI_140M, v::LO_140M, 10},
        {"1M5", v::HI_1M5, v::LO_1M5, 1},    {"45M", v::HI_45M, v::LO_45M, 5},    {"45M, 1M5", v::HI_45M, v::LO_1M5, 9},
        {"8M", v::HI_8M, v::LO_8M, 3},       {"8M, 2M", v::HI_8M, v::LO_2M, 6},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.rates);
        ASSERT_TRUE(engine.Transaction({{ppParamRxPdhHiRate, c.hiRate}, {ppParamRxPdhLoRate, c.loRate}}))
            << engine.Refusal();
        // The register is shared with the bulk mode in bits 4 to 6, so only the low four bits are
        // compared.
        EXPECT_EQ(Written(kModeReg, 1) & 0x0F, c.mode);
    }
    // An alarm injected into the 34M signal makes it read as 34M itself.
    class CIndicator : public CAlarmIndicator {
    public:
        using CAlarmIndicator::CAlarmIndicator;
        // Opens the inherited flag to the test. Setting it writes nothing by itself; the
        // executable takes it into account at the next commit.
        void Set(bool on) { m_bOn = on; }
    } indicator(ppRxPdhModeExecutable[0], 1);
    // Set before the commit that follows. 34M with 2M would otherwise give mode 7, as in the
    // table.
    indicator.Set(true);
    ASSERT_TRUE(engine.Transaction({{ppParamRxPdhHiRate, v::HI_34M}, {ppParamRxPdhLoRate, v::LO_2M}}));
    EXPECT_EQ(Written(kModeReg, 1) & 0x0F, 4u);
    // Without PDH in the signal: 0.
    ASSERT_TRUE(engine.Transaction({{ppParamRxLine, v::SDH}, {ppParamRxSdhBulk, true}})) << engine.Refusal();
    EXPECT_EQ(Written(kModeReg, 1) & 0x0F, 0u);
}

TEST_F(GenRxExecutables, BulkModeFollowsTheContainer)
{
    // Checked before any transaction, so this is the mode the engine starts with.
    EXPECT_EQ((Written(kModeReg, 1) >> 4) & 0x07, 7u) << "no SDH in the signal";
    struct SCase {
        const char* container;
        int32_t rate, vcType;
        bool bulk;
        uint32_t mode;
    };
    // The container counts only together with the bulk flag: VC-12 gives 0 without it and 2 with
    // it. The concatenated containers are paired with the line rates STM-4 and STM-16.
    const SCase cases[] = {
        {"VC-12, not bulk", v::STM1, v::VC12, false, 0},
        {"VC-12", v::STM1, v::VC12, true, 2},
        {"VC-3", v::STM1, v::VC3, true, 3},
        {"VC-4", v::STM1, v::VC4, true, 4},
        {"VC-4-4c", v::STM4, v::VC4_4C, true, 5},
        {"VC-4-16c", v::STM16, v::VC4_16C, true, 6},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.container);
        // All four parameters are committed together, so no case depends on what the one before
        // left behind.
        ASSERT_TRUE(engine.Transaction({{ppParamRxLine, v::SDH},
                                        {ppParamRxSdhRate, c.rate},
                                        {ppParamRxSdhVcType, c.vcType},
                                        {ppParamRxSdhBulk, c.bulk}}))
            << engine.Refusal();
        EXPECT_EQ((Written(kModeReg, 1) >> 4) & 0x07, c.mode);
    }
}

TEST(GenRxExecutableSlots, JitterBalancedInputExistsOnlyInTheJitterMode)
{
    for (int mode : {0, 1, 3}) {
        SCOPED_TRACE(mode);
        // Built inside the loop, so each mode starts with new slots and the engine is torn down
        // before the next round.
        CBlockEngine engine(1, mode);
        EXPECT_EQ(ppJitterBalancedExec[0] != nullptr, mode == 3);
        EXPECT_NE(ppRxOtu1EnExec[0], nullptr);
        // With a single instance the second slot stays empty.
        EXPECT_EQ(ppRxOtu1EnExec[1], nullptr);
    }
    // The last round ran in mode 3 and filled this slot, so a null pointer here shows that tearing
    // down the engine clears it.
    EXPECT_EQ(ppJitterBalancedExec[0], nullptr);
}

}  // namespace
