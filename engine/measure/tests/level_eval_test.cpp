// Level and voltage evaluations driven by the manual tick: the stand-in's
// registers hold the detector readings, the amplifier stages are read-write
// registers read back through their drivers. Levels were worked out by hand
// with the single-precision steps (scale 1/128 keeps the first step exact).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/AmpLevelEval.h"
#include "engine/measure/ComplexTrigger.h"
#include "engine/measure/DebugFlags.h"
#include "engine/measure/LevelEval.h"
#include "engine/measure/PlainLevelEval.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/Sample.h"
#include "engine/measure/VoltageEval.h"
#include "engine/measure/tests/support/EvalTestSupport.h"
#include "engine/measure/tests/support/ManualTick.h"

namespace {

using measuretest::CManualTick;
using measuretest::Commit;

// Offsets in the receive area; the drivers' registers are read-write.
const uint32_t kDetectorOffset = 0x200;
const uint32_t kDetector8Offset = 0x210;
const uint32_t kLevelLosOffset = 0x211;
const uint32_t kVoltageOffset = 0x220;
const uint32_t kStage1Offset = 0x640;
const uint32_t kStage2Offset = 0x641;
const uint32_t kAmpOffset = 0x642;
const uint32_t kHiAmpSecondOffset = 0x643;

const float kScale = 0.0078125f;  // 1/128 volt per count
const float kGain1 = 3.5f;
const float kGain2 = 4.8f;

// Raw stage register values.
const uint8_t kOff1 = 0;
const uint8_t kOn1 = 1;
const uint8_t kOn2 = 1;
const uint8_t kOff2 = 2;

class LevelEvalTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_tick.IsReady()); }
    void TearDown() override { g_bDebugAmp = false; }

    void Poke(uint32_t offset, std::initializer_list<uint8_t> bytes)
    {
        ASSERT_TRUE(m_tick.Server().Module().SetRead(measuretest::kRxBase + offset, bytes));
    }
    void SetDetector(uint16_t value)
    {
        Poke(kDetectorOffset, {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)});
    }
    void Pass(uint16_t value)
    {
        SetDetector(value);
        m_tick.Pass();
    }
    // Stage registers as the hardware holds them; a read back also sends
    // writes still queued.
    void SetStages(uint8_t stage1, uint8_t stage2)
    {
        m_stage1.Set(stage1);
        m_stage2.Set(stage2);
        m_stage1.ReadBack();
    }
    std::string Stages() { return std::to_string(m_stage1.ReadBack()) + "," + std::to_string(m_stage2.ReadBack()); }
    static std::string StagesText(uint8_t stage1, uint8_t stage2)
    {
        return std::to_string(stage1) + "," + std::to_string(stage2);
    }

    CManualTick m_tick;
    CErrorLogger m_logger;
    CParamManager m_params{nullptr, &m_logger};
    CResultManager m_results;

    CROPort16 m_detectorPort{&m_tick.Rx(), kDetectorOffset};
    CUint16Sample m_detector{&m_tick.Samples(), &m_detectorPort};
    CRWPort8 m_stage1Port{&m_tick.Rx(), kStage1Offset};
    CRWPort8 m_stage2Port{&m_tick.Rx(), kStage2Offset};
    CUint8Driver m_stage1{&m_stage1Port};
    CUint8Driver m_stage2{&m_stage2Port};

    CFloatResult m_level{&m_results, "2M:LEV", false};
    CFloatResult m_db{&m_results, "2M:LEV:DB", false};
    CFloatResult m_dbm{&m_results, "2M:LEV:DBM", false};
};

// ---- Two stages

TEST_F(LevelEvalTest, HoldOffSequence)
{
    SetStages(kOff1, kOff2);
    CAmp2LevelEval eval(&m_tick.Evaluations(), &m_level, &m_detector, kScale, 0.0f, &m_stage1, 120, 900, &m_stage2, 120,
                        900, nullptr, kGain1, kGain2);
    struct SRun {
        uint32_t passes;
        uint16_t value;
        uint8_t stage1;  // registers after each pass of the run
        uint8_t stage2;
        float level;  // in the range before the pass's switching
    };
    const SRun runs[] = {
        {1, 100, kOn1, kOff2, 0.78125f},              // stage 1 in
        {9, 100, kOn1, kOff2, 0.2232142835855484f},   // held off
        {1, 100, kOn1, kOn2, 0.2232142835855484f},    // the tenth pass: stage 2 in
        {9, 1000, kOn1, kOn2, 0.4650297462940216f},   // held off
        {1, 1000, kOn1, kOff2, 0.4650297462940216f},  // stage 2 out
        {9, 1000, kOn1, kOff2, 2.232142925262451f},   // held off
        {1, 1000, kOff1, kOff2, 2.232142925262451f},  // stage 1 out
        {1, 1000, kOff1, kOff2, 7.8125f},
    };
    uint32_t pass = 0;
    for (const SRun& run : runs) {
        for (uint32_t i = 0; i < run.passes; ++i) {
            Pass(run.value);
            ++pass;
            SCOPED_TRACE("pass " + std::to_string(pass));
            ASSERT_EQ(Stages(), StagesText(run.stage1, run.stage2));
            ASSERT_TRUE(m_level.IsValid(0));
            ASSERT_EQ(m_level.Read(0), run.level);
        }
    }
}

TEST_F(LevelEvalTest, ThresholdsAreStrictTable)
{
    struct SCase {
        const char* name;
        uint8_t stage1;
        uint8_t stage2;
        uint16_t value;
        uint8_t stage1After;
        uint8_t stage2After;
        float level;
    };
    // Stage 1 in below 120 and out above 2304, stage 2 in below 75 and out above 900.
    const SCase cases[] = {
        {"both out, at the stage-1 switch-on threshold", kOff1, kOff2, 120, kOff1, kOff2, 0.9375f},
        {"both out, below it", kOff1, kOff2, 119, kOn1, kOff2, 0.9296875f},
        {"stage 1, at its switch-off threshold", kOn1, kOff2, 2304, kOn1, kOff2, 5.142857074737549f},
        {"stage 1, above it", kOn1, kOff2, 2305, kOff1, kOff2, 5.145089149475098f},
        {"stage 1, at the stage-2 switch-on threshold", kOn1, kOff2, 75, kOn1, kOff2, 0.1674107164144516f},
        {"stage 1, below it", kOn1, kOff2, 74, kOn1, kOn2, 0.1651785671710968f},
        {"both, at the stage-2 switch-off threshold", kOn1, kOn2, 900, kOn1, kOn2, 0.4185267686843872f},
        {"both, above it", kOn1, kOn2, 901, kOn1, kOff2, 0.4189917743206024f},
        {"stage 2 alone brings stage 1 in", kOff1, kOn2, 500, kOn1, kOn2, 0.8138020634651184f},
        {"stage 1 is in at any value but 0", 5, kOff2, 500, 5, kOff2, 1.1160714626312256f},
        {"stage 2 is in only at 1", kOn1, 3, 500, kOn1, 3, 1.1160714626312256f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetStages(c.stage1, c.stage2);
        CAmp2LevelEval eval(&m_tick.Evaluations(), &m_level, &m_detector, kScale, 0.0f, &m_stage1, 120, 2304, &m_stage2,
                            75, 900, nullptr, kGain1, kGain2);
        Pass(c.value);
        EXPECT_EQ(Stages(), StagesText(c.stage1After, c.stage2After));
        EXPECT_EQ(m_level.Read(0), c.level);
    }
}

TEST_F(LevelEvalTest, StageOneComesBackDuringHoldOffWithoutStartingOne)
{
    SetStages(kOff1, kOff2);
    CAmp2LevelEval eval(&m_tick.Evaluations(), &m_level, &m_detector, kScale, 0.0f, &m_stage1, 120, 900, &m_stage2, 120,
                        900, nullptr, kGain1, kGain2);
    Pass(100);  // stage 1 in: nine passes of hold-off follow
    ASSERT_EQ(Stages(), StagesText(kOn1, kOff2));

    SetStages(kOff1, kOn2);
    Pass(1000);
    EXPECT_EQ(Stages(), StagesText(kOn1, kOn2)) << "stage 1 back at once, stage 2 held";
    for (int i = 0; i < 8; ++i) {
        Pass(1000);
        ASSERT_EQ(Stages(), StagesText(kOn1, kOn2)) << "pass " << i + 3;
    }
    // Ten passes after the first switch, not after the second.
    Pass(1000);
    EXPECT_EQ(Stages(), StagesText(kOn1, kOff2));
}

TEST_F(LevelEvalTest, DebugFlagTakesTheStagesOutTable)
{
    struct SCase {
        const char* name;
        uint8_t stage1;
        uint8_t stage2;
        uint8_t stage1After;
        uint8_t stage2After;
    };
    const SCase cases[] = {
        {"both in", kOn1, kOn2, kOff1, kOff2},
        {"stage 1 in", kOn1, kOff2, kOff1, kOff2},
        {"stage 2 alone", kOff1, kOn2, kOff1, kOff2},
        {"both out", kOff1, kOff2, kOff1, kOff2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetStages(c.stage1, c.stage2);
        CAmp2LevelEval eval(&m_tick.Evaluations(), &m_level, &m_detector, kScale, 0.0f, &m_stage1, 120, 900, &m_stage2,
                            120, 900, nullptr, kGain1, kGain2);
        g_bDebugAmp = true;
        Pass(100);  // would bring a stage in without the flag
        EXPECT_EQ(Stages(), StagesText(c.stage1After, c.stage2After));
        EXPECT_TRUE(m_level.IsValid(0));

        // No hold-off was started: ranging resumes at the next pass.
        g_bDebugAmp = false;
        Pass(100);
        EXPECT_EQ(Stages(), StagesText(kOn1, kOff2));
    }
}

TEST_F(LevelEvalTest, DisablingTakesTheStagesOutAndKeepsTheHoldOff)
{
    CBoolParameter enable(&m_params, "2M:LEV:EN", nullptr, false);
    SetStages(kOff1, kOff2);
    CAmp2LevelEval eval(&m_tick.Evaluations(), &m_level, &m_detector, kScale, 0.0f, &m_stage1, 120, 900, &m_stage2, 120,
                        900, &enable, kGain1, kGain2);
    Pass(100);
    EXPECT_EQ(Stages(), StagesText(kOff1, kOff2)) << "not enabled yet";
    EXPECT_FALSE(m_level.IsValid(0));

    ASSERT_TRUE(Commit(&enable, true));
    Pass(100);
    ASSERT_EQ(Stages(), StagesText(kOn1, kOff2));
    SetStages(kOn1, kOn2);

    ASSERT_TRUE(Commit(&enable, false));
    EXPECT_EQ(Stages(), StagesText(kOff1, kOff2));
    EXPECT_FALSE(m_level.IsValid(0));
    Pass(100);
    EXPECT_EQ(Stages(), StagesText(kOff1, kOff2));

    ASSERT_TRUE(Commit(&enable, true));
    for (int i = 0; i < 9; ++i) {
        Pass(100);
        ASSERT_EQ(Stages(), StagesText(kOff1, kOff2)) << "hold-off left from before: pass " << i + 1;
        ASSERT_TRUE(m_level.IsValid(0));
    }
    Pass(100);
    EXPECT_EQ(Stages(), StagesText(kOn1, kOff2));
}

// The power of a sine of the peak-to-peak amplitude into the input's own
// impedance: 6.0 V reads 17.78 dBm into 75 ohms, 16.53 into 100 and 15.74
// into 120.
double DbmInto(double peakToPeak, double ohms)
{
    const double rms = peakToPeak / 2 * 0.707;
    return 10 * std::log10(rms * rms / ohms * 1000);
}

TEST_F(LevelEvalTest, DecibelsTable)
{
    const float minusInf = -std::numeric_limits<float>::infinity();
    struct SCase {
        const char* name;
        uint16_t value;
        float offset;
        float reference;
        float ohms;
        float level;
        float db;
    };
    const SCase cases[] = {
        {"at the reference 6.0", 768, 0.0f, 6.0f, 75.0f, 6.0f, 0.0f},
        {"at the reference 2.0", 256, 0.0f, 2.0f, 75.0f, 2.0f, 0.0f},
        {"a third of the reference", 256, 0.0f, 6.0f, 75.0f, 2.0f, -9.542425f},
        {"6.0 into 100 ohms", 768, 0.0f, 6.0f, 100.0f, 6.0f, 0.0f},
        {"6.0 into 120 ohms", 768, 0.0f, 6.0f, 120.0f, 6.0f, 0.0f},
        {"negative level", 0, -1.0f, 6.0f, 75.0f, 0.0f, minusInf},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetStages(kOff1, kOff2);
        CAmp2LevelDbEval eval(&m_tick.Evaluations(), &m_level, &m_db, &m_dbm, &m_detector, kScale, c.offset,
                              c.reference, c.ohms, &m_stage1, 120, 900, &m_stage2, 120, 900, nullptr, kGain1, kGain2);
        Pass(c.value);
        EXPECT_EQ(m_level.Read(0), c.level);
        ASSERT_TRUE(m_db.IsValid(0));
        ASSERT_TRUE(m_dbm.IsValid(0));
        if (std::isinf(c.db)) {
            EXPECT_EQ(m_db.Read(0), c.db);
            EXPECT_EQ(m_dbm.Read(0), minusInf);
        } else {
            EXPECT_NEAR(m_db.Read(0), c.db, 1e-5f);
            EXPECT_NEAR(m_dbm.Read(0), DbmInto(c.level, c.ohms), 1e-4);
        }
    }
    EXPECT_NEAR(DbmInto(6.0, 75), 17.780201, 1e-5);
    EXPECT_NEAR(DbmInto(6.0, 100), 16.530813, 1e-5);
    EXPECT_NEAR(DbmInto(6.0, 120), 15.739001, 1e-5);
}

// ---- The other members

class AmpLevelEvalTest : public LevelEvalTest {
protected:
    void Pass8(uint8_t value, bool inhibited = false)
    {
        Poke(kDetector8Offset, {value});
        Poke(kLevelLosOffset, {static_cast<uint8_t>(inhibited ? 1 : 0)});
        m_tick.Pass();
    }

    CROPort8 m_detector8Port{&m_tick.Rx(), kDetector8Offset};
    CUint8Sample m_detector8{&m_tick.Samples(), &m_detector8Port};
    CRWPort8 m_ampPort{&m_tick.Rx(), kAmpOffset};
    CUint8Driver m_amp{&m_ampPort};
    CRWPort8 m_secondPort{&m_tick.Rx(), kHiAmpSecondOffset};
    CUint8Driver m_second{&m_secondPort};

    CROPort8 m_losPort{&m_tick.Rx(), kLevelLosOffset};
    CBoolUint8Sample m_losSample{&m_tick.Samples(), &m_losPort, 0x01, 0x01};
    CAlarmResult m_los{&m_tick.Alarms(), nullptr};
    CBoolAlarmEval m_losEval{&m_tick.Alarms(), &m_los, &m_losSample, static_cast<CBoolParameter*>(nullptr)};
    CAlarmResult* const m_inhibit[2] = {&m_los, nullptr};
};

TEST_F(AmpLevelEvalTest, OneAmplifierWithInhibitListAndDecibels)
{
    m_amp.Set(false);
    CAmpLevelDbEval eval(&m_tick.Evaluations(), m_inhibit, &m_level, &m_db, &m_dbm, &m_detector8, kScale, 0.0f, 0.3125f,
                         100.0f, &m_amp, 50, 200, nullptr);
    struct SStep {
        uint8_t value;
        bool inhibited;
        const char* printed;
        uint8_t amp;  // register after the pass
        float level;  // 0: invalid
    };
    const SStep steps[] = {
        {40, false, "Turning Amp On\n", 1, 0.3125f},  // measured before the switch
        {40, false, "", 1, 0.15625f},
        {40, true, "", 1, 0.0f},
        {201, false, "Turning Amp Off\n", 0, 0.78515625f},
        {200, false, "", 0, 1.5625f},  // at the threshold: stays out
        {50, false, "", 0, 0.390625f},
    };
    int n = 0;
    for (const SStep& step : steps) {
        SCOPED_TRACE("step " + std::to_string(++n));
        ::testing::internal::CaptureStdout();
        Pass8(step.value, step.inhibited);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), step.printed);
        EXPECT_EQ(m_amp.ReadBack(), step.amp);
        EXPECT_EQ(m_level.ReadSuppressed(0), step.inhibited);
        EXPECT_EQ(m_db.ReadSuppressed(0), step.inhibited);
        EXPECT_EQ(m_dbm.ReadSuppressed(0), step.inhibited);
        EXPECT_EQ(m_level.IsValid(0), !step.inhibited);
        EXPECT_EQ(m_db.IsValid(0), !step.inhibited);
        EXPECT_EQ(m_dbm.IsValid(0), !step.inhibited);
        if (!step.inhibited) {
            EXPECT_EQ(m_level.Read(0), step.level);
            EXPECT_NEAR(m_db.Read(0), 20.0f * std::log10(step.level / 0.3125f), 1e-4f);
            EXPECT_NEAR(m_dbm.Read(0), DbmInto(step.level, 100), 1e-4);
        }
    }
}

TEST_F(AmpLevelEvalTest, DisablingSwitchesTheAmplifierOff)
{
    CBoolParameter enable(&m_params, "LEV:EN", nullptr, false);
    m_amp.Set(false);
    CAmpLevelEval eval(&m_tick.Evaluations(), nullptr, &m_level, &m_detector8, kScale, 0.0f, &m_amp, 50, 200, &enable);
    ASSERT_TRUE(Commit(&enable, true));
    ::testing::internal::CaptureStdout();
    Pass8(40);
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(m_amp.ReadBack(), 1);

    ASSERT_TRUE(Commit(&enable, false));
    EXPECT_EQ(m_amp.ReadBack(), 0);
    EXPECT_FALSE(m_level.IsValid(0));

    // Back on: the amplifier is known to be out, so the level is not halved.
    ASSERT_TRUE(Commit(&enable, true));
    ::testing::internal::CaptureStdout();
    Pass8(100);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(m_level.Read(0), 0.78125f);
}

TEST_F(AmpLevelEvalTest, TwoDriversSwitchTogetherOnA16BitReading)
{
    CBoolParameter enable(&m_params, "LEV:EN", nullptr, false);
    m_amp.Set(false);
    m_second.Set(false);
    CHiAmpLevelEval eval(&m_tick.Evaluations(), &m_level, &m_detector, kScale, 0.0f, &m_amp, &m_second, 50, 200,
                         &enable);
    ASSERT_TRUE(Commit(&enable, true));

    ::testing::internal::CaptureStdout();
    Pass(40);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Turning Amp On\n");
    EXPECT_EQ(m_amp.ReadBack(), 1);
    EXPECT_EQ(m_second.ReadBack(), 1);
    EXPECT_EQ(m_level.Read(0), 0.3125f);

    // 300 is beyond any 8-bit value, and above the switch-off threshold.
    ::testing::internal::CaptureStdout();
    Pass(300);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Turning Amp Off\n");
    EXPECT_EQ(m_amp.ReadBack(), 0);
    EXPECT_EQ(m_second.ReadBack(), 0);
    EXPECT_EQ(m_level.Read(0), 1.171875f);

    ::testing::internal::CaptureStdout();
    Pass(40);
    ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(Commit(&enable, false));
    EXPECT_EQ(m_amp.ReadBack(), 0);
    EXPECT_EQ(m_second.ReadBack(), 0);
}

TEST_F(AmpLevelEvalTest, PlainLevelFromEitherDetectorTable)
{
    struct SCase {
        const char* name;
        bool wide;
        uint16_t value;
        float offset;
        float level;
    };
    const SCase cases[] = {
        {"16-bit", true, 1000, 0.0f, 7.8125f},
        {"8-bit", false, 200, 0.0f, 1.5625f},
        {"with offset", false, 200, 0.25f, 1.8125f},
        {"negative becomes 0", true, 10, -1.0f, 0.0f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CLevelEval> eval;
        if (c.wide)
            eval.reset(new CLevelEval(&m_tick.Evaluations(), &m_level, &m_detector, kScale, c.offset, nullptr));
        else
            eval.reset(new CLevelEval(&m_tick.Evaluations(), &m_level, &m_detector8, kScale, c.offset, nullptr));
        SetDetector(c.value);
        Pass8(static_cast<uint8_t>(c.value));
        ASSERT_TRUE(m_level.IsValid(0));
        EXPECT_EQ(m_level.Read(0), c.level);
    }
}

TEST_F(AmpLevelEvalTest, VoltagesDuringATest)
{
    CROPort32 ports[3] = {
        {&m_tick.Rx(), kVoltageOffset}, {&m_tick.Rx(), kVoltageOffset + 4}, {&m_tick.Rx(), kVoltageOffset + 8}};
    CUint32Sample first(&m_tick.Samples(), &ports[0], 0xFFFFFFFFu);
    CUint32Sample second(&m_tick.Samples(), &ports[1], 0xFFFFFFFFu);
    CUint32Sample third(&m_tick.Samples(), &ports[2], 0xFFFFFFFFu);
    CFloatResult results[4] = {
        {&m_results, "V:1", false}, {&m_results, "V:2", false}, {&m_results, "V:3", false}, {&m_results, "V:4", false}};
    CBoolParameter run(&m_params, nullptr, nullptr, false);
    COnceTrigger trigger(&m_tick.Triggers(), &m_results, &m_tick.Samples(), &run, nullptr);
    CVoltageEval eval(&m_tick.Evaluations(), &trigger, m_inhibit, &results[0], &results[1], &results[2], &results[3],
                      &first, &second, &third, nullptr);
    auto setVoltages = [&](uint32_t a, uint32_t b, uint32_t c) {
        const uint32_t values[3] = {a, b, c};
        for (uint32_t i = 0; i < 3; ++i) {
            const uint32_t v = values[i];
            Poke(kVoltageOffset + 4 * i, {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                                          static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)});
        }
    };

    setVoltages(16, 32, 7);
    Pass8(0);
    EXPECT_FALSE(results[0].IsValid(0)) << "no test yet";
    ASSERT_TRUE(Commit(&run, true));
    Pass8(0);  // the start
    Pass8(0);
    const float expected[4] = {16.0f, 32.0f, 48.0f, 7.0f};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(results[i].IsValid(0)) << i;
        EXPECT_EQ(results[i].Read(0), expected[i]) << i;
    }

    Pass8(0, true);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(results[i].IsValid(0)) << "inhibited: " << i;

    // The sum is held at the largest value rather than wrapping to 16.
    setVoltages(0xFFFFFFF0u, 0x20u, 0);
    Pass8(0);
    EXPECT_EQ(results[2].Read(0), 4294967296.0f);
    EXPECT_EQ(results[1].Read(0), 32.0f);

    ASSERT_TRUE(Commit(&run, false));
    Pass8(0);
    setVoltages(1, 2, 3);
    Pass8(0);
    EXPECT_EQ(results[3].Read(0), 0.0f) << "stopped: the last values stay";
}

}  // namespace
