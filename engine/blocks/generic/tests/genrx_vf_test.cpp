// The FFT against a direct DFT and its own inverse, and the VF tone analysis
// on captures of the stand-in's audio hardware, in passes run by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/VfEval.h"
#include "engine/blocks/generic/fft.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EvaluationManager.h"

namespace {

using blocktest::CBlockEngine;
using blocktest::CSwitchedAlarm;

// The same n and seed give the same values on each call, which lets a test rebuild its input later
// instead of keeping a copy.
std::vector<complex> Random(unsigned int n, unsigned int seed)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    std::vector<complex> x(n);
    for (complex& c : x)
        c = complex(value(generator), value(generator));
    return x;
}

double Distance(const complex& a, const complex& b)
{
    // The root is needed because norm() is taken as the squared magnitude, as in std::complex.
    return std::sqrt((a - b).norm());
}

TEST(GenRxFft, ForwardTransformIsTheDft)
{
    for (unsigned int n : {1u, 2u, 8u, 64u, 256u}) {
        SCOPED_TRACE(n);
        const std::vector<complex> x = Random(n, n);
        std::vector<complex> fast(n);
        ASSERT_TRUE(CFFT::Forward(x.data(), fast.data(), n));
        for (unsigned int k = 0; k < n; ++k) {
            // Relies on the default constructor giving zero, since the sum below starts from it.
            complex direct;
            for (unsigned int m = 0; m < n; ++m) {
                // Evaluation runs from the left and starts with a double, so k * m is never formed
                // as an unsigned product. The minus sign is the convention of the forward
                // transform.
                const double angle = -2.0 * M_PI * k * m / n;
                direct += x[m] * complex(std::cos(angle), std::sin(angle));
            }
            // The bound grows with the size and with the input range of 1000: for n = 256 it is
            // 1e-7 * 256 * 1000 = 0.0256.
            EXPECT_LT(Distance(fast[k], direct), 1e-7 * n * 1000.0) << "bin " << k;
        }
        // In place gives the same, and the input of the copying form is untouched.
        std::vector<complex> inPlace = x;
        // The overload without an output buffer overwrites its input, hence the copy. Its result
        // must match the copying form exactly, not just within a tolerance.
        ASSERT_TRUE(CFFT::Forward(inPlace.data(), n));
        for (unsigned int k = 0; k < n; ++k)
            EXPECT_EQ(Distance(inPlace[k], fast[k]), 0.0);
        // Regenerates the input from its seed and compares the last element as a sample.
        EXPECT_EQ(Distance(x[n - 1], Random(n, n)[n - 1]), 0.0);
    }
}

TEST(GenRxFft, ScaledInverseOfTheForwardIsTheIdentity)
{
    const unsigned int n = 8192;
    const std::vector<complex> x = Random(n, 7);
    std::vector<complex> spectrum(n), back(n);
    ASSERT_TRUE(CFFT::Forward(x.data(), spectrum.data(), n));
    ASSERT_TRUE(CFFT::Inverse(spectrum.data(), back.data(), n, true));
    double worst = 0.0;
    for (unsigned int k = 0; k < n; ++k)
        worst = std::max(worst, Distance(back[k], x[k]));
    // Inputs reach 1000 in each component, so this allows an error of about one part in 1e9.
    EXPECT_LT(worst, 1e-6);
    // Unscaled, the inverse is N times larger.
    ASSERT_TRUE(CFFT::Inverse(spectrum.data(), n, false));
    // The in-place inverse has replaced the spectrum, so this check has to come last. The expected
    // value is x[5] times 8192, up to about 8.2 million per component, which is why the bound is
    // wider than above.
    EXPECT_LT(Distance(spectrum[5], x[5] * complex(n)), 1e-2);
}

TEST(GenRxFft, RearrangePutsEachValueAtItsBitReversedIndex)
{
    std::vector<complex> x(8), out(8);
    for (int k = 0; k < 8; ++k)
        x[k] = complex(k);
    ASSERT_TRUE(CFFT::Rearrange(x.data(), out.data(), 8));
    // Indices of eight points have three bits: 1 is 001 and goes to 100, which is 4; 3 is 011 and
    // goes to 110, which is 6. Palindromes such as 2 (010) stay where they are.
    const int reversed[] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(out[reversed[k]].re, k);
    // In place, a pair such as 1 and 4 has to be swapped once; swapping it again on reaching 4
    // would restore the original order.
    ASSERT_TRUE(CFFT::Rearrange(x.data(), 8));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(x[k].re, out[k].re);
}

TEST(GenRxFft, SizesThatAreNoPowerOfTwoAndNullBuffersAreRefused)
{
    // The buffers hold more than the largest refused size, 6000, so a call that wrongly went ahead
    // would still stay in bounds. The 7.0 marks the output as untouched.
    std::vector<complex> in(8192, complex(1.0)), out(8192, complex(7.0));
    for (unsigned int n : {0u, 3u, 6000u}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(CFFT::Forward(in.data(), out.data(), n));
        EXPECT_FALSE(CFFT::Inverse(in.data(), out.data(), n, true));
        EXPECT_FALSE(CFFT::Forward(out.data(), n));
    }
    EXPECT_FALSE(CFFT::Forward(nullptr, out.data(), 8));
    EXPECT_FALSE(CFFT::Forward(in.data(), nullptr, 8));
    EXPECT_FALSE(CFFT::Forward(nullptr, 8));
    EXPECT_FALSE(CFFT::Scale(nullptr, 8));
    // Runs after all the refused calls, the in-place ones on this buffer included, so none of them
    // may have written before refusing.
    for (const complex& c : out)
        ASSERT_EQ(c.re, 7.0);
}

class GenRxVf : public ::testing::Test {
protected:
    static constexpr uint32_t kPoints = CVfEval::kPoints;
    // The evaluation reads 512 values a pass, so a capture of 8192 points takes 16 passes.
    static constexpr int kPassesPerCapture = kPoints / 512;

    void SetUp() override
    {
        ASSERT_TRUE(engine.IsReady());
        // The hardware completes each capture a tick after the sample starts it.
        ASSERT_EQ(engine.Server().Control("audio 0 ready 1"), "ok\n");
        // The evaluation is switched on only now, after the hardware has been told to complete its
        // captures.
        ASSERT_TRUE(engine.Transaction({{&enable, true}}));
    }

    // Counts the write resets the module has seen. A new one marks the start of the next capture,
    // and so that the previous one has been taken.
    uint32_t CapturesStarted()
    {
        usbsim::CAudioState state;
        engine.Server().Module().WithCaptures([&](usbsim::CCaptures& c) { return c.Audio(0, &state); });
        return state.writeResets;
    }

    // The next capture holds these codec values: passes run until the
    // evaluation has taken it (and started the next one).
    void Capture(const std::vector<int16_t>& points)
    {
        engine.Mark();  // the module has seen everything sent before
        ASSERT_TRUE(engine.Server().Module().WithCaptures(
            [&](usbsim::CCaptures& c) { return c.SetAudioPoints(0, 0, points); }));
        const uint32_t before = CapturesStarted();
        // Three captures' worth of passes, 48, bounds the wait, so a stalled evaluation fails the
        // test instead of hanging it.
        for (int pass = 0; pass < 3 * kPassesPerCapture; ++pass) {
            engine.Pass();
            // Waits until the module has seen what the pass sent; otherwise the count below could
            // miss a reset that is still on its way.
            engine.Mark();
            if (CapturesStarted() != before) {
                // Finishing in fewer passes would mean that the evaluation did not read the whole
                // capture.
                EXPECT_GE(pass + 1, kPassesPerCapture) << "512 values a tick";
                return;
            }
        }
        ADD_FAILURE() << "no capture was taken";
    }

    static std::vector<int16_t> Sine(double frequency, double peak, uint32_t from = 0, uint32_t to = kPoints)
    {
        // Points outside from..to stay zero. The phase counts from point 0 even when the tone
        // starts later.
        std::vector<int16_t> points(kPoints, 0);
        for (uint32_t n = from; n < to; ++n)
            points[n] = static_cast<int16_t>(std::lround(peak * std::sin(2.0 * M_PI * frequency * n / 8000.0)));
        return points;
    }

    // Members are built in this order and destroyed in reverse. The evaluation comes last because
    // it takes pointers to the others, so it also goes first, and the engine with its managers
    // outlives them all.
    CBlockEngine engine{1, 0, true};
    CBoolParameter enable{ppParameterManager[0], nullptr, nullptr, false};
    CEnumParameter coding{ppParameterManager[0], 2, nullptr, nullptr, nullptr, 0};
    CFloatResult level{ppResultManager[0], "2M:VF:LEV", false};
    CUint32Result frequency{ppResultManager[0], "2M:VF:FREQ", false};
    CAlarmResult* m_above[1] = {nullptr};
    CAlarmResult lossOfSignal{ppAlarmManager[0], m_above};
    // Places the loss of signal above the loss of frame, so the former can suppress the latter.
    // The alarm lists end in a null pointer, and the evaluation is given just the loss of frame as
    // blocking.
    CAlarmResult* m_superiors[2] = {&lossOfSignal, nullptr};
    CAlarmResult lossOfFrame{ppAlarmManager[0], m_superiors};
    CAlarmResult* m_blocking[2] = {&lossOfFrame, nullptr};
    CSwitchedAlarm losEval{ppAlarmManager[0], &lossOfSignal};
    CSwitchedAlarm lofEval{ppAlarmManager[0], &lossOfFrame};
    CVfEval vf{ppEvaluationManager[0], m_blocking, &coding, &level, &frequency, ppSampleAudio[0], &enable};
};

TEST_F(GenRxVf, ThousandHertzToneIsFoundAtItsBin)
{
    // 1000 Hz is bin 1024 of 8192 at 8000 values a second.
    Capture(Sine(1000.0, 8000.0));
    ASSERT_TRUE(frequency.IsValid(0));
    EXPECT_EQ(frequency.Read(0), 1000u);
    struct SCase {
        double hertz;
        uint32_t reported;
    };
    // Off-bin tones report the nearest bin's frequency, rounded to the hertz.
    for (const SCase& c : {SCase{2000.0, 2000u}, SCase{600.0, 600u}, SCase{3500.0, 3500u}, SCase{1020.0, 1020u}}) {
        SCOPED_TRACE(c.hertz);
        Capture(Sine(c.hertz, 8000.0));
        // Bins are 8000 / 8192 Hz apart. 1020 Hz falls at 1044.48, so bin 1044 is the nearest, and
        // its 1019.53 Hz rounds back to 1020. 600 Hz falls at 614.4, and bin 614 gives 599.6,
        // reported as 600.
        EXPECT_EQ(frequency.Read(0), c.reported);
    }
}

TEST_F(GenRxVf, FullScaleSinesReadTheG711Levels)
{
    struct SCase {
        const char* law;
        int32_t coding;
        double peak;
        // A tenth of the u-law peak, 3263.6, lies 20 dB lower: 3.17 - 20 = -16.83. The A-law row
        // expects 3.14 - 6.02 = -2.88.
        double dBm0;
    };
    // u-law full scale (peak 32636 left-aligned) is 3.17 dBm0; A-law full
    // scale is 32768 at 3.14 dBm0, so half of it reads 6.02 dB lower.
    const SCase cases[] = {
        {"u-law full scale", 0, 32636.0, 3.17},
        {"u-law 20 dB down", 0, 3263.6, -16.83},
        {"A-law half scale", 1, 16384.0, 3.14 - 20.0 * std::log10(2.0)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.law);
        // The law is changed on the running evaluation, so the same object has to use the new
        // reference for the next capture.
        ASSERT_TRUE(engine.Transaction({{&coding, c.coding}}));
        Capture(Sine(1000.0, c.peak));
        ASSERT_TRUE(level.IsValid(0));
        EXPECT_NEAR(level.Read(0), c.dBm0, 0.01);
    }
}

TEST_F(GenRxVf, PeakSearchStartsAtBinFiftyAndPrefersTheLowerOfEqualBins)
{
    // Two exact bins of equal amplitude: the lower one (bin 1024 against 1025).
    std::vector<int16_t> both(kPoints);
    for (uint32_t n = 0; n < kPoints; ++n)
        both[n] = static_cast<int16_t>(std::lround(4000.0 * std::sin(2.0 * M_PI * 1024 * n / kPoints) +
                                                   4000.0 * std::sin(2.0 * M_PI * 1025 * n / kPoints)));
    Capture(both);
    // Bin 1025 would be reported as 1001 Hz, so the exact 1000 tells the two apart.
    EXPECT_EQ(frequency.Read(0), 1000u);

    // A strong 20 Hz tone lies below the search: the weaker 600 Hz one is found.
    std::vector<int16_t> low = Sine(20.0, 20000.0);
    const std::vector<int16_t> weak = Sine(600.0, 2000.0);
    // The peaks add up to at most 22000, which still fits a 16-bit value.
    for (uint32_t n = 0; n < kPoints; ++n)
        low[n] = static_cast<int16_t>(low[n] + weak[n]);
    Capture(low);
    // The search starts at bin 50, about 48.8 Hz, while 20 Hz lies near bin 20. The 600 Hz tone is
    // found although its peak is a tenth of the other's.
    EXPECT_EQ(frequency.Read(0), 600u);
}

TEST_F(GenRxVf, LevelComesFromTheFirstHalfOfTheCapture)
{
    // Energy only in the second half: level 0.0 with a valid frequency.
    Capture(Sine(1000.0, 8000.0, kPoints / 2, kPoints));
    ASSERT_TRUE(level.IsValid(0));
    EXPECT_EQ(level.Read(0), 0.0f);
    // The tone exists only in the second half, so the frequency, unlike the level, has to come
    // from data beyond the first half.
    EXPECT_EQ(frequency.Read(0), 1000u);
    // Silence throughout: no result at all.
    Capture(std::vector<int16_t>(kPoints, 0));
    // Both results were valid after the previous capture, so silence has to withdraw them
    // actively.
    EXPECT_FALSE(level.IsValid(0));
    EXPECT_FALSE(frequency.IsValid(0));
}

TEST_F(GenRxVf, IncompleteCaptureKeepsTheResultsAndBlockingAlarmsInvalidateThem)
{
    Capture(Sine(1000.0, 8000.0));
    ASSERT_TRUE(frequency.IsValid(0));
    // Until the hardware reports the next capture complete nothing changes.
    ASSERT_EQ(engine.Server().Control("audio 0 ready 0"), "ok\n");
    ASSERT_TRUE(engine.Server().Module().WithCaptures(
        [&](usbsim::CCaptures& c) { return c.SetAudioPoints(0, 0, Sine(2000.0, 8000.0)); }));
    // Twice the passes a capture needs, so an unchanged result is not a matter of too little time.
    engine.Pass(2 * kPassesPerCapture);
    EXPECT_EQ(frequency.Read(0), 1000u);
    // With ready at 0 the capture does not complete by itself, so the flag is raised by hand.
    // Ready then returns to 1 for the captures that follow.
    ASSERT_TRUE(
        engine.Server().Module().WithCaptures([&](usbsim::CCaptures& c) { return c.SetAudioComplete(0, true); }));
    ASSERT_EQ(engine.Server().Control("audio 0 ready 1"), "ok\n");
    engine.Pass(kPassesPerCapture);
    EXPECT_EQ(frequency.Read(0), 2000u);

    // The loss of frame: on itself, or suppressed by the loss of signal.
    for (const char* which : {"on", "suppressed"}) {
        SCOPED_TRACE(which);
        lofEval.on = std::string(which) == "on";
        // Exactly one of the two alarms is on in each round. In the second the loss of frame is
        // held down by the loss of signal, and that suppressed state has to block the results as
        // well.
        losEval.on = !lofEval.on;
        // Capture() returns once the next capture has started, so the evaluation keeps capturing
        // under the alarm and withholds just the results.
        Capture(Sine(2000.0, 8000.0));
        EXPECT_FALSE(frequency.IsValid(0));
        EXPECT_FALSE(level.IsValid(0));
    }
    // With both alarms cleared, one more capture is enough to bring the results back.
    lofEval.on = losEval.on = false;
    Capture(Sine(2000.0, 8000.0));
    EXPECT_EQ(frequency.Read(0), 2000u);
}

TEST_F(GenRxVf, SwitchedOffTheChannelIsNoLongerCaptured)
{
    Capture(Sine(1000.0, 8000.0));
    ASSERT_TRUE(frequency.IsValid(0));
    ASSERT_TRUE(engine.Transaction({{&enable, false}}));
    EXPECT_FALSE(vf.IsEnabled());
    // No pass has run since the transaction, so the commit itself must have withdrawn the result.
    EXPECT_FALSE(frequency.IsValid(0));
    const uint64_t mark = engine.Mark();
    engine.Pass(2 * kPassesPerCapture);
    // Looks only at traffic after the mark, which was taken once the channel was off; earlier
    // reads of the flag do not count.
    for (const std::string& t : engine.Traffic(mark))
        ASSERT_NE(t, "R 0074") << "the complete flag is not read";
    EXPECT_FALSE(frequency.IsValid(0));
}

}  // namespace
