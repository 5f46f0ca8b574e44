/*
 * Turns each complete audio capture into a tone frequency and a level. Enabling registers on the
 * sample source; Evaluate then waits for a full capture, takes it, transforms it and writes both
 * results, or invalidates both when an alarm blocks or no line is found.
 */
#include "engine/blocks/generic/VfEval.h"

#include <cmath>

#include "engine/blocks/generic/fft.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AudioSample.h"
#include "engine/measure/Result.h"

namespace {

enum { CODING_ULAW = 0 };

// The power is taken over the first half of the capture; the peak from bin
// 50 up to the last bin below half the sampling rate.
constexpr uint32_t kPowerPoints = CVfEval::kPoints / 2;
constexpr uint32_t kFirstBin = 50;
constexpr double kSampleRate = 8000.0;

}  // namespace

CVfEval::CVfEval(CEvaluationManager* manager, CAlarmResult* const* alarms, CEnumParameter* coding, CFloatResult* level,
                 CUint32Result* frequency, CAudioSample* sample, CBoolParameter* enable)
    : CContEvaluation(manager), m_ppAlarms(alarms), m_pCoding(coding), m_pLevel(level), m_pFrequency(frequency),
      m_pSample(sample), m_pSpectrum(new complex[kPoints])
{
    setName("CVfEval");
    AttachEnabling(CEnabling(enable));
}

CVfEval::~CVfEval()
{
    // Detaching in this destructor's body means that virtual calls made from here still reach this
    // class's overrides.
    DetachEnabling();
}

void CVfEval::Enable()
{
    m_pSample->Register();
    CEvaluation::Enable();
}

void CVfEval::Disable()
{
    CEvaluation::Disable();
    m_pSample->Unregister();
}

void CVfEval::InvalidateResults()
{
    m_pLevel->Invalidate(0);
    m_pFrequency->Invalidate(0);
}

double CVfEval::Level(double power, int32_t coding)
{
    // Written as a negation so that a NaN power also gives 0, and the logarithm never sees zero.
    if (!(power > 0.0))
        return 0.0;
    // 1/2048: the mean over the 4096 values of a sine's square is half its peak.
    if (coding == CODING_ULAW)
        return 20.0 * std::log10(std::sqrt((power / 16.0) * 0.00048828125) / 8159.0) + 3.17;
    // A sine of peak A sums to 2048 times A squared over 4096 values, so the root gives A/8 here
    // and A/4 for u-law. A peak of 32768 thus gives 4096, and the level 3.14.
    return 20.0 * std::log10(std::sqrt((power / 64.0) * 0.00048828125) / 4096.0) + 3.14;
}

void CVfEval::Evaluate()
{
    const bool blocked = IsInhibited(m_ppAlarms);
    if (!m_pSample->SampleComplete())
        return;
    // The capture is taken even when an alarm blocks, so that a blocked one is dropped and not
    // analysed later.
    const std::unique_ptr<complex[]> samples = m_pSample->Read();
    if (blocked) {
        InvalidateResults();
        return;
    }
    CFFT::Forward(samples.get(), m_pSpectrum.get(), kPoints);

    double power = 0.0;
    for (uint32_t n = 0; n < kPowerPoints; ++n)
        power += samples[n].norm();
    const double level = Level(power, m_pCoding->Read(0));

    // Among equal maxima the lowest bin wins.
    double best = 0.0;
    uint32_t bin = 0;
    for (uint32_t k = kFirstBin; k < kPowerPoints; ++k) {
        const double norm = m_pSpectrum[k].norm();
        if (norm > best) {
            best = norm;
            bin = k;
        }
    }
    // Bins are 8000/8192 = 0.977 Hz apart: bin 1024 is 1000 Hz. Bin 0 means that no bin in the
    // range had any power.
    const double frequency = bin * kSampleRate / kPoints;
    if (frequency > 0.0) {
        m_pFrequency->Write(static_cast<uint32_t>(frequency + 0.5), 0);
        m_pLevel->Write(static_cast<float>(level), 0);
    } else {
        InvalidateResults();
    }
}
