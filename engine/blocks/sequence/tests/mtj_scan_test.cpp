// The jitter tolerance scan against a device model: the search per
// frequency, the stored amplitudes and the verdict against the mask, the
// error threshold, the 50 ticks of a passing step, and every way the scan
// ends, with what each leaves of the transmitter's jitter.

#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/blocks/sequence/MtjSequence.h"
#include "engine/blocks/sequence/SequenceMasks.h"
#include "engine/blocks/sequence/SequenceScans.h"
#include "engine/blocks/sequence/tests/support/ScanRig.h"
#include "engine/core/Rules.h"
#include "engine/measure/LineList.h"

namespace {

using seqtest::CScanRig;
using seqtest::Eventually;
using seqtest::SApplied;

// Cut to hundredths of a UI as the search does: the half sum in double,
// rounded to a float, truncated.
float Hundredths(float a, float b)
{
    const float scaled = static_cast<float>((static_cast<double>(a + b) / 2.0) * 100.0);
    return std::trunc(scaled) / 100.0f;
}

// The amplitudes one frequency's search tries against a device that passes
// up to the threshold, and what the frequency stores: 0 first, then the
// generator's maximum, then halving between the highest pass and the lowest
// failure until the next amplitude would lie within 0.01 UI of the last or
// on the other bound; a frequency closed on a failure keeps the highest
// amplitude that passed, one that passed at the maximum the largest float.
struct SSearch {
    std::vector<float> tried;
    float stored = 0.0f;
};

SSearch Search(float threshold, float maximum)
{
    SSearch s;
    float current = 0.0f;
    float lower = 0.0f;
    float upper = FLT_MAX;
    for (;;) {
        s.tried.push_back(current);
        if (current <= threshold) {
            lower = current;
            if (upper == FLT_MAX) {
                upper = current = maximum;
                continue;
            }
            const float next = Hundredths(current, upper);
            if (next > current + 0.01 && next != upper) {
                current = next;
                continue;
            }
            s.stored = next >= maximum ? FLT_MAX : current;
            return s;
        }
        upper = current;
        const float next = Hundredths(current, lower);
        if (current - 0.01 > next && next != lower) {
            current = next;
            continue;
        }
        s.stored = lower;
        return s;
    }
}

// One scan of the 34 Mbit/s table on a rig of its own.
class CMtjRun {
public:
    CMtjRun()
        : scan(&rig.sequences, &rig.stopEvent, &rig.run, &rig.client, &rig.frequency, &rig.amplitude, &rig.jitter,
               &rig.los, &rig.bitCur, &rig.bitCount, &rig.state, &rig.resultNumber, &rig.value, pMtjMask34M,
               MtjScanFreq34M, kMtjScanFrequencies, &rig.enable)
    {
        rig.Use(&scan);
    }

    // A device that returns errors at tick 1 of a step whose amplitude is
    // above the threshold of its frequency.
    void Device(const std::vector<float>& thresholds, uint64_t errors = 10)
    {
        rig.client.onStart = [this](const SApplied&) {
            rig.bitCount.Write(0, 0);
            rig.bitCur.Write(false, 0);
        };
        rig.client.onTick = [this, thresholds, errors](uint32_t tick) {
            const SApplied& a = rig.client.steps.back();
            for (int i = 0; i < kMtjScanFrequencies; ++i) {
                if (tick == 1 && a.jitter && MtjScanFreq34M[i] == a.frequency && a.amplitude > thresholds[i]) {
                    rig.bitCount.Write(errors, 0);
                    rig.bitCur.Write(true, 0);
                }
            }
        };
    }

    CScanRig rig;
    CMtjSequence scan;
};

class MtjScan : public ::testing::Test {
protected:
    void SetUp() override { SequenceMasksCtor(); }
    void TearDown() override { SequenceMasksDtor(); }
};

TEST_F(MtjScan, StoresEachFrequencysSearchAndJudgesItAgainstTheMask)
{
    // Thresholds per frequency of the 34 Mbit/s table (UI); the generator's
    // largest amplitude is 10 UI.
    const struct {
        const char* name;
        std::vector<float> thresholds;
    } cases[] = {
        {"a device that takes everything", {20, 20, 20, 20, 20, 20, 20, 20}},
        {"1.48 UI at 1 kHz under a 1.5 UI mask", {20, 1.48f, 20, 20, 20, 20, 20, 20}},
        {"just above the mask everywhere", {1.6f, 1.6f, 0.4f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f}},
        {"nothing at the first frequency", {-1, 20, 20, 20, 20, 20, 20, 20}},
        {"0.62 passes, 0.63 fails", {0.62f, 0.62f, 0.62f, 0.62f, 0.62f, 0.62f, 0.62f, 0.62f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMtjRun t;
        t.Device(c.thresholds);
        t.rig.Start();
        ASSERT_TRUE(t.rig.RunToEnd());

        std::vector<float> tried;
        int32_t verdict = MTJ_PASSED;
        for (int i = 0; i < kMtjScanFrequencies; ++i) {
            SCOPED_TRACE(MtjScanFreq34M[i]);
            const SSearch s = Search(c.thresholds[i], 10.0f);
            tried.insert(tried.end(), s.tried.begin(), s.tried.end());
            EXPECT_EQ(t.rig.value.Read(i, 0), s.stored);
            if (pMtjMask34M->getY(static_cast<float>(MtjScanFreq34M[i])) > s.stored)
                verdict = MTJ_FAILED;
        }
        ASSERT_EQ(t.rig.client.steps.size(), tried.size());
        size_t step = 0;
        for (int i = 0; i < kMtjScanFrequencies; ++i) {
            const size_t steps = Search(c.thresholds[i], 10.0f).tried.size();
            for (size_t n = 0; n < steps; ++n, ++step) {
                EXPECT_EQ(t.rig.client.steps[step].frequency, MtjScanFreq34M[i]);
                EXPECT_EQ(t.rig.client.steps[step].amplitude, tried[step]);
                EXPECT_TRUE(t.rig.client.steps[step].jitter);
                // A failure shows on its first tick; a pass takes 50.
                EXPECT_EQ(t.rig.client.ticks[step], tried[step] > c.thresholds[i] ? 1u : 50u);
            }
        }
        EXPECT_EQ(t.rig.state.Read(0), verdict);
        EXPECT_EQ(t.rig.resultNumber.Read(0), 8u);
        EXPECT_FALSE(t.rig.jitter.Read(0));
        EXPECT_FALSE(t.rig.run.Read(0));
        EXPECT_FALSE(t.rig.client.IsSequenceEnabled());
    }
}

TEST_F(MtjScan, ADeviceFailingFrom149UiAt1kHzFailsThe15UiMask)
{
    CMtjRun t;
    t.Device({20, 1.48f, 20, 20, 20, 20, 20, 20});
    t.rig.Start();
    ASSERT_TRUE(t.rig.RunToEnd());
    EXPECT_FLOAT_EQ(t.rig.value.Read(1, 0), 1.48f);
    EXPECT_FLOAT_EQ(pMtjMask34M->getY(1000.0f), 1.5f);
    EXPECT_EQ(t.rig.state.Read(0), MTJ_FAILED);
}

TEST_F(MtjScan, NineErrorsPassAndTenFailOnTheTickTheyArrive)
{
    const struct {
        uint64_t errors;
        uint32_t at;
        float stored;
        uint32_t ticks;
    } cases[] = {{9, 1, FLT_MAX, 50}, {10, 1, 0.0f, 1}, {10, 7, 0.0f, 7}, {50, 49, 0.0f, 49}, {9, 50, FLT_MAX, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.errors) + " at tick " + std::to_string(c.at));
        CMtjRun t;
        t.rig.client.onStart = [&t](const SApplied&) { t.rig.bitCount.Write(0, 0); };
        t.rig.client.onTick = [&t, c](uint32_t tick) {
            if (tick == c.at)
                t.rig.bitCount.Write(c.errors, 0);
        };
        t.rig.Start();
        ASSERT_TRUE(t.rig.RunToEnd());
        for (int i = 0; i < kMtjScanFrequencies; ++i)
            EXPECT_EQ(t.rig.value.Read(i, 0), c.stored);
        ASSERT_FALSE(t.rig.client.ticks.empty());
        EXPECT_EQ(t.rig.client.ticks[0], c.ticks);
        EXPECT_EQ(t.rig.state.Read(0), c.stored == FLT_MAX ? MTJ_PASSED : MTJ_FAILED);
    }
}

TEST_F(MtjScan, ASuppressedBitErrorResultFailsTheStep)
{
    CMtjRun t;
    t.rig.client.onStart = [&t](const SApplied&) { t.rig.bitCount.Write(0, 0); };
    t.rig.client.onTick = [&t](uint32_t tick) { t.rig.bitCur.WriteSuppressed(tick == 3, 0); };
    t.rig.Start();
    ASSERT_TRUE(t.rig.RunToEnd());
    EXPECT_EQ(t.rig.client.ticks[0], 3u);
    EXPECT_EQ(t.rig.value.Read(0, 0), 0.0f);
}

TEST_F(MtjScan, ThePreCheckFailsOnErrorsOrASuppressingAlarmAndChangesNothing)
{
    const struct {
        const char* name;
        bool on;
        bool suppressed;
    } cases[] = {{"errors", true, false}, {"suppressed", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMtjRun t;
        ASSERT_TRUE(t.rig.Write([&t] {
            t.rig.jitter.Write(true, 0);
            t.rig.amplitude.Write(0.5f, 0);
        }));
        t.rig.bitCur.Write(c.on, 0);
        t.rig.bitCur.WriteSuppressed(c.suppressed, 0);
        t.rig.Start();
        ASSERT_TRUE(t.rig.RunToEnd());
        EXPECT_EQ(t.rig.state.Read(0), MTJ_PRECHECK);
        EXPECT_TRUE(t.rig.client.steps.empty());
        EXPECT_TRUE(t.rig.jitter.Read(0));
        EXPECT_EQ(t.rig.amplitude.Read(0), 0.5f);
        EXPECT_FALSE(t.rig.value.IsValid(0));
        EXPECT_EQ(t.rig.resultNumber.Read(0), 0u);
    }
}

TEST_F(MtjScan, ARefusedAmplitudeEndsWithTheSettingsRestored)
{
    CMtjRun t;
    CFloatLimitRule rule("Amplitude refused", &t.rig.amplitude, 0.0f, 2.0f);
    t.Device({20, 20, 20, 20, 20, 20, 20, 20});
    t.rig.Start();
    ASSERT_TRUE(t.rig.RunToEnd());
    EXPECT_EQ(t.rig.state.Read(0), MTJ_ERROR);
    EXPECT_EQ(t.rig.Messages(), std::vector<std::string>{"Amplitude refused"});
    // Amplitude 0 was applied; the maximum was refused and no jitter-off
    // transaction followed.
    ASSERT_EQ(t.rig.client.steps.size(), 1u);
    EXPECT_EQ(t.rig.amplitude.Read(0), 0.0f);
    EXPECT_TRUE(t.rig.jitter.Read(0));
    EXPECT_FALSE(t.rig.run.Read(0));
}

TEST_F(MtjScan, LossOfSignalEndsTheScanAndSwitchesTheJitterOff)
{
    CMtjRun t;
    t.rig.value.Write(5, 1.23f, 0);
    t.Device({20, 1.48f, 20, 20, 20, 20, 20, 20});
    const auto model = t.rig.client.onTick;
    t.rig.client.onTick = [&t, model](uint32_t tick) {
        model(tick);
        if (t.rig.client.steps.size() == 3 && tick == 5)
            t.rig.los.Write(true, 0);
    };
    t.rig.Start();
    ASSERT_TRUE(t.rig.RunToEnd());
    EXPECT_EQ(t.rig.state.Read(0), MTJ_LOS);
    EXPECT_EQ(t.rig.client.ticks.back(), 5u);
    EXPECT_FALSE(t.rig.jitter.Read(0));
    // The first frequency closed; the ones not reached keep what they held.
    EXPECT_EQ(t.rig.value.Read(0, 0), FLT_MAX);
    EXPECT_EQ(t.rig.value.Read(5, 0), 1.23f);
    EXPECT_EQ(t.rig.resultNumber.Read(0), 1u);
}

TEST_F(MtjScan, AnOutsideStopWhileMeasuringEndsStoppedWithTheJitterOff)
{
    CMtjRun t;
    t.Device({20, 20, 20, 20, 20, 20, 20, 20});
    t.rig.Start();
    t.rig.Tick(10);
    ASSERT_TRUE(t.rig.client.started);
    EXPECT_FALSE(t.rig.value.IsValid(0));
    t.rig.Stop();
    ASSERT_TRUE(t.rig.RunToEnd());
    EXPECT_EQ(t.rig.state.Read(0), MTJ_STOPPED);
    EXPECT_FALSE(t.rig.client.started);
    EXPECT_FALSE(t.rig.jitter.Read(0));
    EXPECT_FALSE(t.rig.client.IsSequenceEnabled());
}

TEST_F(MtjScan, AnOutsideStopDuringTheSettlingTimeWaitsForTheWorker)
{
    CMtjRun t;
    CWorkerSequence::SetSettlingTime(600000);
    t.Device({20, 20, 20, 20, 20, 20, 20, 20});
    t.rig.Start();
    t.rig.TickNoWait();
    // The first step's settings are in; its worker sleeps.
    ASSERT_TRUE(Eventually([&t] { return t.rig.jitter.Read(0); }));
    ASSERT_TRUE(t.scan.WorkerRunning());
    t.rig.Stop();
    t.rig.TickNoWait();
    t.rig.TickNoWait();
    // The worker sleeps on: the stop waits, still running.
    EXPECT_TRUE(t.scan.IsRunning());
    EXPECT_EQ(t.rig.state.Read(0), MTJ_RUNNING);
    CWorkerSequence::SetSettlingTime(0);
    t.scan.CThread::Stop(true);
    t.rig.Tick();
    EXPECT_EQ(t.rig.state.Read(0), MTJ_STOPPED);
    ASSERT_TRUE(t.rig.RunToEnd());
    EXPECT_FALSE(t.rig.jitter.Read(0));
    EXPECT_TRUE(t.rig.client.steps.empty());
}

// Going away with the worker asleep after the first step wakes and joins it
// at once, and the worker writes nothing more.
TEST_F(MtjScan, GoingAwayDuringTheSettlingTimeWakesAndJoinsTheWorker)
{
    auto t = std::make_unique<CMtjRun>();
    CWorkerSequence::SetSettlingTime(10000);
    t->Device({20, 20, 20, 20, 20, 20, 20, 20});
    t->rig.Start();
    t->rig.TickNoWait();
    ASSERT_TRUE(Eventually([&t] { return t->rig.jitter.Read(0); }));
    ASSERT_TRUE(t->scan.WorkerRunning());
    const auto before = std::chrono::steady_clock::now();
    t.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
}

TEST_F(MtjScan, AVerdictOrFailureStaysWhenTheScanStops)
{
    CMtjRun t;
    t.Device({20, 20, 20, 20, 20, 20, 20, 20});
    t.rig.Start();
    ASSERT_TRUE(t.rig.RunToEnd());
    ASSERT_EQ(t.rig.state.Read(0), MTJ_PASSED);
    t.rig.Stop();
    t.rig.Tick(3);
    EXPECT_EQ(t.rig.state.Read(0), MTJ_PASSED);
}

TEST_F(MtjScan, ItRunsOnlyWhileItsEnableParameterHolds)
{
    CMtjRun t;
    ASSERT_TRUE(t.rig.Write([&t] { t.rig.enable.Write(false, 0); }));
    t.rig.state.Write(MTJ_PASSED, 0);
    t.rig.Start();
    t.rig.Tick(20);
    EXPECT_FALSE(t.scan.IsRunning());
    EXPECT_EQ(t.rig.state.Read(0), MTJ_PASSED);
    EXPECT_TRUE(t.rig.run.Read(0));
    ASSERT_TRUE(t.rig.Write([&t] { t.rig.enable.Write(true, 0); }));
    t.rig.Tick();
    EXPECT_TRUE(t.scan.IsRunning());
    EXPECT_EQ(t.rig.state.Read(0), MTJ_RUNNING);
    EXPECT_TRUE(t.rig.client.IsSequenceEnabled());
}

TEST_F(MtjScan, AStartInvalidatesTheValuesAndRestartsTheCount)
{
    CMtjRun t;
    t.Device({20, 20, 20, 20, 20, 20, 20, 20});
    t.rig.Start();
    ASSERT_TRUE(t.rig.RunToEnd());
    ASSERT_TRUE(t.rig.value.IsValid(0));
    t.rig.Start();
    t.rig.Tick();
    EXPECT_FALSE(t.rig.value.IsValid(0));
    EXPECT_EQ(t.rig.resultNumber.Read(0), 0u);
    EXPECT_EQ(t.rig.state.Read(0), MTJ_RUNNING);
    ASSERT_TRUE(t.rig.RunToEnd());
    EXPECT_EQ(t.rig.state.Read(0), MTJ_PASSED);
}

TEST(MtjMidpoint, HalvesAndCutsToHundredths)
{
    const struct {
        float a, b, half;
    } cases[] = {{10.0f, 0.0f, 5.0f}, {1.25f, 2.5f, 1.87f}, {1.49f, 1.48f, 1.48f},
                 {0.0f, 0.0f, 0.0f},  {0.01f, 0.0f, 0.0f},  {3.0f, 0.62f, 1.81f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
        EXPECT_EQ(CMtjSequence::Midpoint(c.a, c.b), c.half);
        EXPECT_EQ(CMtjSequence::Midpoint(c.a, c.b), Hundredths(c.a, c.b));
    }
}

}  // namespace
