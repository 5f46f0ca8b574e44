// The jitter transfer scan against a device model whose received jitter is
// its gain times the applied amplitude plus the receiver's own jitter: the
// handshakes it waits for, the calibration, the gains in dB and the verdict
// against the mask, readings at and below the calibration, and every way the
// scan ends.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/blocks/sequence/JtfSequence.h"
#include "engine/blocks/sequence/SequenceMasks.h"
#include "engine/blocks/sequence/SequenceScans.h"
#include "engine/blocks/sequence/tests/support/ScanRig.h"
#include "engine/core/Rules.h"
#include "engine/measure/LineList.h"

namespace {

using seqtest::CScanRig;
using seqtest::Eventually;
using seqtest::SApplied;

// The gain in dB of a reading, as the test reckons it.
float Db(float received, float calibration, float applied)
{
    // The subtraction is done in float and only then widened, which matters to the test that
    // compares this result exactly with a mask value. With 0.36 applied, 0.22 received and a
    // calibration of 0.04, the ratio is 0.18 / 0.36 = 0.5, or about -6.02 dB. A reading equal to
    // the calibration gives minus infinity, one below it NaN.
    return static_cast<float>(20.0 * std::log10(static_cast<double>(received - calibration) / applied));
}

// One scan on a rig of its own, and the device: per point of the table a
// gain (linear), received = gain * applied + calibration; the calibration
// reads just the receiver's own jitter. Readings come each second.
class CJtfRun {
public:
    // The scan is handed pointers into the rig, and the callbacks below capture this, so an
    // instance has to stay where it was built.
    CJtfRun(const CLineList* mask, const JtfScanTuple* points, int32_t count)
        : scan(&rig.sequences, &rig.stopEvent, &rig.run, &rig.client, &rig.frequency, &rig.amplitude, &rig.jitter,
               &rig.calibrate, &rig.dut, &rig.los, &rig.jitterMeas, &rig.state, &rig.resultNumber, &rig.value, mask,
               points, count, &rig.enable),
          m_pPoints(points), m_nCount(count)
    {
        rig.Use(&scan);
        // Dropping the old reading at the start of a step means that a value seen later in that
        // step was produced by that step.
        rig.client.onStart = [this](const SApplied&) { rig.jitterMeas.Invalidate(0); };
        rig.client.onTick = [this](uint32_t tick) {
            // With valid false nothing is written, so the measurement stays invalid after the
            // invalidation at the start of the step. The model reads the latest step, so a step
            // must have been recorded before a tick arrives.
            if (tick % 10 == 0 && valid)
                rig.jitterMeas.Write(Reading(rig.client.steps.back()), 0);
        };
    }

    // What the device returns for what was applied.
    float Reading(const SApplied& a) const
    {
        if (!a.jitter)
            return calibration;
        // Points are found by exact frequency, so the first of two points with the same frequency
        // would answer for both. Whichever vector is in use needs an entry for each point that is
        // measured; tests that set neither end before a point with jitter is applied.
        for (int32_t i = 0; i < m_nCount; ++i)
            if (m_pPoints[i].frequency == a.frequency)
                return static_cast<float>(received.empty() ? gains[i] * a.amplitude + calibration : received[i]);
        return 0.0f;
    }

    // Ticks, clearing each handshake as the operator would, until the scan
    // has ended; false past the limit.
    bool RunWithOperator(int limit = 20000)
    {
        // The end needs both signs, the sequence no longer running and the run parameter back to
        // false. They are looked at before ticking, so a scan that is already over returns true
        // without another tick.
        for (int n = 0; n < limit; ++n) {
            if (!scan.IsRunning() && !rig.run.Read(0))
                return true;
            // The handshake is cleared before the tick of the same pass, so the scan can go on in
            // that tick. A refused write gives up at once instead of using up the limit.
            if (rig.calibrate.Read(0) && !rig.Write([this] { rig.calibrate.Write(false, 0); }))
                return false;
            if (rig.dut.Read(0) && !rig.Write([this] { rig.dut.Write(false, 0); }))
                return false;
            rig.Tick();
        }
        return false;
    }

    // Declared before the scan, so that the parameters the scan points to are built before it and
    // outlive it.
    CScanRig rig;
    CJtfSequence scan;
    std::vector<double> gains;
    // Absolute readings by point index; when this is not empty the gains are ignored, but the
    // calibration step still returns the calibration value.
    std::vector<float> received;  // in place of the gains, where given
    float calibration = 0.04f;
    bool valid = true;

private:
    const JtfScanTuple* m_pPoints;
    int32_t m_nCount;
};

class JtfScan : public ::testing::Test {
protected:
    // The masks are set up afresh around each test, so the mask pointers are read only inside test
    // bodies.
    void SetUp() override { SequenceMasksCtor(); }
    void TearDown() override { SequenceMasksDtor(); }
};

TEST_F(JtfScan, GainsOfEveryPointAndTheVerdictAgainstTheMask)
{
    const struct {
        const char* name;
        const CLineList* const& mask;
        const JtfScanTuple* points;
        int32_t count;
        std::vector<double> gains;
    } cases[] = {
        {"E1 under the mask", pJtfMask2M, JtfScan2M, ScanPoints(JtfScan2M), {0.5, 0.5, 0.5, 0.5, 0.5, 0.3}},
        {"E1 passing everything on", pJtfMask2M, JtfScan2M, ScanPoints(JtfScan2M), {1, 1, 1, 1, 1, 1}},
        {"E1 amplifying at low frequencies", pJtfMask2M, JtfScan2M, ScanPoints(JtfScan2M), {1.2, 1, 1, 1, 0.5, 0.3}},
        {"DS3 under the mask", pJtfMask45M, JtfScan45M, ScanPoints(JtfScan45M), {1, 1, 1, 0.2, 0.05}},
        {"DS1 under the mask", pJtfMask1M5, JtfScan1M5, ScanPoints(JtfScan1M5), {1, 1, 1, 1, 0.3, 0.01, 0.003}},
        {"E3 above at 3 kHz", pJtfMask34M, JtfScan34M, ScanPoints(JtfScan34M), {1, 1, 1, 1, 0.5, 0.1, 0.1, 0.1}},
        {"STM-1 under the mask", pJtfMaskStm1, JtfScanStm1, ScanPoints(JtfScanStm1), {1, 1, 1, 1, 0.5, 0.1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CJtfRun t(c.mask, c.points, c.count);
        t.gains = c.gains;
        // A marker no case's gain comes near, written before the start so that an element the scan
        // leaves alone can be told from one it wrote.
        for (uint32_t i = 0; i < 8; ++i)
            t.rig.value.Write(i, 99.0f, 0);
        t.rig.Start();
        ASSERT_TRUE(t.RunWithOperator());

        // The calibration without jitter first, then every point with it.
        ASSERT_EQ(t.rig.client.steps.size(), static_cast<size_t>(c.count) + 1);
        EXPECT_FALSE(t.rig.client.steps[0].jitter);
        int32_t verdict = JTF_PASSED;
        for (int32_t i = 0; i < c.count; ++i) {
            SCOPED_TRACE(c.points[i].frequency);
            const SApplied& a = t.rig.client.steps[i + 1];
            EXPECT_EQ(a.frequency, c.points[i].frequency);
            EXPECT_EQ(a.amplitude, c.points[i].amplitude);
            EXPECT_TRUE(a.jitter);
            const float gain = Db(t.Reading(a), t.calibration, c.points[i].amplitude);
            EXPECT_FLOAT_EQ(t.rig.value.Read(i, 0), gain);
            // One point above the mask settles the verdict for the whole table, and an equal gain
            // does not count as above. With a gain of 1 throughout, the last E1 point gives 0 dB
            // against -8.4 dB and fails; with 0.3 it gives about -10.5 dB and passes.
            if (gain > c.mask->getY(static_cast<float>(c.points[i].frequency)))
                verdict = JTF_FAILED;
        }
        // Elements past the table are not written.
        for (uint32_t i = static_cast<uint32_t>(c.count); i < 8; ++i)
            EXPECT_EQ(t.rig.value.Read(i, 0), 99.0f);
        for (uint32_t ticks : t.rig.client.ticks)
            EXPECT_EQ(ticks, 50u);
        EXPECT_EQ(t.rig.state.Read(0), verdict);
        EXPECT_EQ(t.rig.resultNumber.Read(0), static_cast<uint32_t>(c.count));
        EXPECT_FALSE(t.rig.jitter.Read(0));
        EXPECT_FALSE(t.rig.calibrate.Read(0));
        EXPECT_FALSE(t.rig.dut.Read(0));
        EXPECT_FALSE(t.rig.client.IsSequenceEnabled());
    }
}

TEST_F(JtfScan, WaitsForEachHandshakeToBeCleared)
{
    CJtfRun t(pJtfMask2M, JtfScan2M, ScanPoints(JtfScan2M));
    t.gains = {0.5, 0.5, 0.5, 0.5, 0.5, 0.3};
    t.rig.Start();
    // Far more ticks than a measurement takes, so a scan that ignored the handshake would have
    // recorded a step by now.
    t.rig.Tick(200);
    EXPECT_TRUE(t.rig.calibrate.Read(0));
    EXPECT_FALSE(t.rig.jitter.Read(0));
    EXPECT_TRUE(t.rig.client.steps.empty());
    ASSERT_TRUE(t.rig.Write([&t] { t.rig.calibrate.Write(false, 0); }));
    t.rig.Tick(200);
    // 50 ticks of calibration, then the device handshake.
    ASSERT_EQ(t.rig.client.ticks, std::vector<uint32_t>{50});
    EXPECT_TRUE(t.rig.dut.Read(0));
    EXPECT_EQ(t.rig.client.steps.size(), 1u);
    ASSERT_TRUE(t.rig.Write([&t] { t.rig.dut.Write(false, 0); }));
    // One tick after the clearing is enough for the first point's settings to be in place.
    t.rig.Tick();
    EXPECT_TRUE(t.rig.jitter.Read(0));
    EXPECT_EQ(t.rig.frequency.Read(0), JtfScan2M[0].frequency);
    ASSERT_TRUE(t.RunWithOperator());
    EXPECT_EQ(t.rig.state.Read(0), JTF_PASSED);
}

TEST_F(JtfScan, AGainEqualToTheMaskPassesAndReadingsAtOrBelowTheCalibrationPass)
{
    // Point 5 of the E1 table, 100 kHz, where the mask is -8.4 dB: the
    // received value whose gain is exactly the mask's value.
    const float limit = pJtfMask2M->getY(100000.0f);
    ASSERT_FLOAT_EQ(limit, -8.4f);
    const float calibration = 0.04f;
    const float applied = JtfScan2M[5].amplitude;
    // The gain formula solved for the reading: 10^(-8.4 / 20) is about 0.38, so the reading is
    // about 0.04 + 0.38 times the applied amplitude.
    float atLimit = static_cast<float>(calibration + applied * std::pow(10.0, limit / 20.0));
    // Rounding can leave that reading a few float steps off, so it is moved one representable
    // value at a time, up while the gain is too low and down while it is too high. The bound stops
    // an endless swing between two neighbours, and the assertion after the loop catches a search
    // that found no exact match.
    for (int n = 0; n < 64 && Db(atLimit, calibration, applied) != limit; ++n)
        atLimit = std::nextafter(atLimit, Db(atLimit, calibration, applied) < limit ? 1.0f : 0.0f);
    ASSERT_EQ(Db(atLimit, calibration, applied), limit);
    const float above = std::nextafter(atLimit, 1.0f);
    // Neighbouring readings could round to the same gain in dB; this makes sure that the "just
    // above" case really lies above the mask.
    ASSERT_GT(Db(above, calibration, applied), limit);

    const struct {
        const char* name;
        float last;
        int32_t verdict;
    } cases[] = {
        {"at the mask", atLimit, JTF_PASSED},
        {"just above it", above, JTF_FAILED},
        {"at the calibration", calibration, JTF_PASSED},
        {"below the calibration", calibration / 2, JTF_PASSED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CJtfRun t(pJtfMask2M, JtfScan2M, ScanPoints(JtfScan2M));
        t.calibration = calibration;
        // Only the last reading varies between the cases, so the verdict turns on the 100 kHz
        // point alone.
        t.received = {0.2f, 0.2f, 0.2f, 0.1f, 0.05f, c.last};
        t.rig.Start();
        ASSERT_TRUE(t.RunWithOperator());
        EXPECT_EQ(t.rig.state.Read(0), c.verdict);
    }
    CJtfRun t(pJtfMask2M, JtfScan2M, ScanPoints(JtfScan2M));
    t.received = {0.2f, 0.2f, 0.2f, 0.1f, t.calibration, t.calibration / 2};
    t.rig.Start();
    ASSERT_TRUE(t.RunWithOperator());
    // Point 4 reads exactly the calibration, the logarithm of zero; point 5 reads 0.02 against
    // 0.04, the logarithm of a negative number. Neither compares greater than the mask, which is
    // why such readings pass. NaN is unequal even to itself, hence the isnan check.
    EXPECT_EQ(t.rig.value.Read(4, 0), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(t.rig.value.Read(5, 0)));
}

TEST_F(JtfScan, AReadingThatIsNotThereFailsTheScan)
{
    const struct {
        const char* name;
        size_t invalidFrom;  // measurements before the reading goes
    } cases[] = {{"calibration", 0}, {"first point", 1}, {"last point", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CJtfRun t(pJtfMask2M, JtfScan2M, ScanPoints(JtfScan2M));
        t.gains = {0.5, 0.5, 0.5, 0.5, 0.5, 0.3};
        // A copy of the model's callback, taken before the member is replaced, so that the new
        // callback can still call it.
        const auto model = t.rig.client.onTick;
        t.rig.client.onTick = [&t, &c, model](uint32_t tick) {
            // Set before the model runs, so it already governs this tick. The calibration is step
            // 1: with invalidFrom at 1 it still gets its reading and step 2, the first point, does
            // not; with 6, only the seventh step goes without.
            t.valid = t.rig.client.steps.size() <= c.invalidFrom;
            model(tick);
        };
        t.rig.Start();
        ASSERT_TRUE(t.RunWithOperator());
        EXPECT_EQ(t.rig.state.Read(0), JTF_ERROR);
        // The missing reading ends the scan only after the full measuring time, unlike a loss of
        // signal.
        EXPECT_EQ(t.rig.client.ticks.back(), 50u);
        // The calibration is not counted as a result: with invalidFrom at 6, five points were
        // completed. The zero case is split off because the unsigned subtraction would wrap.
        EXPECT_EQ(t.rig.resultNumber.Read(0), c.invalidFrom == 0 ? 0u : static_cast<uint32_t>(c.invalidFrom - 1));
        // The ending transaction switched everything off.
        EXPECT_FALSE(t.rig.jitter.Read(0));
        EXPECT_FALSE(t.rig.calibrate.Read(0));
        EXPECT_FALSE(t.rig.dut.Read(0));
    }
}

TEST_F(JtfScan, ARefusedPointEndsWithItsSettingsRestored)
{
    CUint32Parameter* frequency = nullptr;
    CJtfRun t(pJtfMask2M, JtfScan2M, ScanPoints(JtfScan2M));
    frequency = &t.rig.frequency;
    // Refuses the fourth point's amplitude, 0.36 UI: the third point's settings stay.
    CFloatLimitRule rule("Point refused", &t.rig.amplitude, 0.5f, 2.0f);
    t.gains = {0.5, 0.5, 0.5, 0.5, 0.5, 0.3};
    t.rig.Start();
    ASSERT_TRUE(t.RunWithOperator());
    EXPECT_EQ(t.rig.state.Read(0), JTF_ERROR);
    EXPECT_EQ(t.rig.Messages(), std::vector<std::string>{"Point refused"});
    // The refused amplitude takes the fourth point's frequency back with it, so the two settings
    // never come from different points.
    EXPECT_EQ(frequency->Read(0), JtfScan2M[2].frequency);
    EXPECT_EQ(t.rig.resultNumber.Read(0), 3u);
    // The calibration and three points; the refused point never starts a measurement.
    EXPECT_EQ(t.rig.client.steps.size(), 4u);
}

TEST_F(JtfScan, LossOfSignalWhileCalibratingOrMeasuringFailsTheScan)
{
    // Step 1 is the calibration, step 3 the second point of the table.
    for (size_t step : {size_t(1), size_t(3)}) {
        SCOPED_TRACE(step);
        CJtfRun t(pJtfMask2M, JtfScan2M, ScanPoints(JtfScan2M));
        t.gains = {0.5, 0.5, 0.5, 0.5, 0.5, 0.3};
        const auto model = t.rig.client.onTick;
        t.rig.client.onTick = [&t, step, model](uint32_t tick) {
            // The model goes first, so a fresh reading is present at tick 20 and the loss of
            // signal is the only thing wrong.
            model(tick);
            if (t.rig.client.steps.size() == step && tick == 20)
                t.rig.los.Write(true, 0);
        };
        t.rig.Start();
        ASSERT_TRUE(t.RunWithOperator());
        EXPECT_EQ(t.rig.state.Read(0), JTF_LOS);
        // The measurement breaks off at the tick of the loss instead of running on to 50.
        EXPECT_EQ(t.rig.client.ticks.back(), 20u);
        EXPECT_FALSE(t.rig.jitter.Read(0));
    }
}

TEST_F(JtfScan, AnOutsideStopWhileWaitingForTheOperatorClearsBothHandshakes)
{
    for (bool atDevice : {false, true}) {
        SCOPED_TRACE(atDevice ? "device" : "calibration");
        CJtfRun t(pJtfMask2M, JtfScan2M, ScanPoints(JtfScan2M));
        t.rig.Start();
        t.rig.Tick(5);
        if (atDevice) {
            ASSERT_TRUE(t.rig.Write([&t] { t.rig.calibrate.Write(false, 0); }));
            // Enough for the 50 ticks of calibration, leaving the scan at the device handshake.
            t.rig.Tick(60);
            ASSERT_TRUE(t.rig.dut.Read(0));
        }
        ASSERT_TRUE(t.rig.calibrate.Read(0) || t.rig.dut.Read(0));
        t.rig.Stop();
        t.rig.Tick();
        EXPECT_EQ(t.rig.state.Read(0), JTF_STOPPED);
        EXPECT_FALSE(t.rig.calibrate.Read(0));
        EXPECT_FALSE(t.rig.dut.Read(0));
        EXPECT_FALSE(t.rig.jitter.Read(0));
        ASSERT_TRUE(t.rig.RunToEnd(3));
        EXPECT_FALSE(t.rig.client.IsSequenceEnabled());
    }
}

TEST_F(JtfScan, AnOutsideStopDuringTheSettlingTimeWaitsForTheWorker)
{
    CJtfRun t(pJtfMask2M, JtfScan2M, ScanPoints(JtfScan2M));
    // Long enough to keep the worker asleep for as long as the test looks at it.
    CWorkerSequence::SetSettlingTime(600000);
    t.rig.Start();
    t.rig.TickNoWait();
    ASSERT_TRUE(Eventually([&t] { return t.rig.calibrate.Read(0); }));
    ASSERT_TRUE(t.scan.WorkerRunning());
    t.rig.Stop();
    t.rig.TickNoWait();
    // The stop has been requested, but the sequence stays in its running state while the worker is
    // still active.
    EXPECT_TRUE(t.scan.IsRunning());
    EXPECT_EQ(t.rig.state.Read(0), JTF_RUNNING);
    // The settling time is static and not part of this run, so it is put back here, before the
    // scan is brought to its end.
    CWorkerSequence::SetSettlingTime(0);
    // The qualified name picks the thread's own Stop. Once the worker is gone, the next tick can
    // act on the pending stop.
    t.scan.CThread::Stop(true);
    t.rig.Tick();
    EXPECT_EQ(t.rig.state.Read(0), JTF_STOPPED);
    ASSERT_TRUE(t.rig.RunToEnd());
    EXPECT_FALSE(t.rig.calibrate.Read(0));
}

// Going away with the worker asleep after the calibration set-up wakes and
// joins it at once.
TEST_F(JtfScan, GoingAwayDuringTheSettlingTimeWakesAndJoinsTheWorker)
{
    // Held by pointer so that the destruction can be started, and timed, at a chosen moment.
    auto t = std::make_unique<CJtfRun>(pJtfMask2M, JtfScan2M, ScanPoints(JtfScan2M));
    CWorkerSequence::SetSettlingTime(10000);
    t->rig.Start();
    t->rig.TickNoWait();
    ASSERT_TRUE(Eventually([&t] { return t->rig.calibrate.Read(0); }));
    ASSERT_TRUE(t->scan.WorkerRunning());
    const auto before = std::chrono::steady_clock::now();
    t.reset();
    // A destructor that slept out the settling time before joining would overrun this bound.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
}

TEST_F(JtfScan, ATableWithoutPointsEndsInErrorWithoutReadingPastIt)
{
    // The table pointer is real and only the count is zero, so the count alone has to keep the
    // scan from using the first point.
    CJtfRun t(pJtfMask2M, JtfScan2M, 0);
    t.rig.Start();
    ASSERT_TRUE(t.RunWithOperator());
    EXPECT_EQ(t.rig.state.Read(0), JTF_ERROR);
    // Element 0 was not filled beforehand here, so it being invalid shows that no gain was
    // written.
    EXPECT_FALSE(t.rig.value.IsValid(0));
    EXPECT_FALSE(t.rig.jitter.Read(0));
}

TEST(JtfGain, TwentyLogOfTheRatio)
{
    // The arguments are received, calibration and applied. These values are exact in binary, so
    // the ratio is exactly 1 and the result can be compared without tolerance; the next two allow
    // for rounding.
    EXPECT_EQ(CJtfSequence::Gain(1.5f, 0.5f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(CJtfSequence::Gain(0.5f, 0.0f, 1.0f), static_cast<float>(20.0 * std::log10(0.5)));
    EXPECT_FLOAT_EQ(CJtfSequence::Gain(0.2f, 0.0f, 0.1f), static_cast<float>(20.0 * std::log10(2.0)));
    EXPECT_EQ(CJtfSequence::Gain(0.04f, 0.04f, 1.0f), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(CJtfSequence::Gain(0.02f, 0.04f, 1.0f)));
}

}  // namespace
