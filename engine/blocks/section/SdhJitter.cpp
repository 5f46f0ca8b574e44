#include "engine/blocks/section/SdhJitter.h"

#include <cmath>
#include <iterator>

#include "engine/hw/Driver.h"

CJitterAmpParameter::CJitterAmpParameter(CParamManager* manager, const char* name, CBoolParameter* valid, float def,
                                         CFloatParameter* maxParam)
    : CFloatLimitedParameter(manager, name, valid, def, maxParam, nullptr)
{
}

float CJitterAmpParameter::getMin(uint8_t) const
{
    return 0.0f;
}

namespace {

// The corners of the limit curve, by rising frequency: 50 UI up to 19.3 Hz,
// falling to 2 UI at 500 Hz, 2 UI up to 6.5 kHz, falling to 0.2 UI at 65 kHz
// and 0.2 UI above.
struct SJitterCorner {
    float frequency;  // Hz
    float amplitude;  // UI
};
constexpr SJitterCorner kJitterMask[] = {{19.3f, 50.0f}, {500.0f, 2.0f}, {6500.0f, 2.0f}, {65000.0f, 0.2f}};

// The straight line between (f1, a1) and (f2, a2) on log-log axes, at f.
double LogLine(float f, float f1, float a1, float f2, float a2)
{
    const double t = (std::log10(static_cast<double>(f)) - std::log10(static_cast<double>(f1))) /
                     (std::log10(static_cast<double>(f2)) - std::log10(static_cast<double>(f1)));
    const double exponent = std::log10(static_cast<double>(a1)) +
                            t * (std::log10(static_cast<double>(a2)) - std::log10(static_cast<double>(a1)));
    return std::pow(10.0, exponent);
}

}  // namespace

CSohTxJitterMaxAmpAuto::CSohTxJitterMaxAmpAuto(CUint32Parameter* frequency, CFloatParameter* maxAmp)
    : CAuto(maxAmp), m_pFrequency(frequency), m_pMaxAmp(maxAmp)
{
}

float CSohTxJitterMaxAmpAuto::MaxJitter(uint32_t frequency)
{
    const float f = static_cast<float>(frequency);
    double limit = kJitterMask[0].amplitude;
    if (f >= kJitterMask[0].frequency) {
        limit = kJitterMask[std::size(kJitterMask) - 1].amplitude;
        for (size_t k = 0; k + 1 < std::size(kJitterMask); ++k) {
            const SJitterCorner& a = kJitterMask[k];
            const SJitterCorner& b = kJitterMask[k + 1];
            // A falling stretch includes its corners; a flat one lies between them.
            const bool falls = a.amplitude != b.amplitude;
            if (falls ? f >= a.frequency && f <= b.frequency : f > a.frequency && f < b.frequency) {
                limit = falls ? LogLine(f, a.frequency, a.amplitude, b.frequency, b.amplitude) : a.amplitude;
                break;
            }
        }
    }
    // Cut, not rounded, to 0.01 UI: the generator must never be asked for more.
    const float single = static_cast<float>(limit);
    return std::trunc(single * 100.0f) / 100.0f;
}

void CSohTxJitterMaxAmpAuto::Calculate(uint8_t group)
{
    m_pMaxAmp->WriteCalc(MaxJitter(m_pFrequency->ReadNew(group)), group);
}

CSohTxJitterAmpAuto::CSohTxJitterAmpAuto(CFloatParameter* maxAmp, CFloatParameter* amp)
    : CAuto(amp), m_pMaxAmp(maxAmp), m_pAmp(amp)
{
}

void CSohTxJitterAmpAuto::Calculate(uint8_t group)
{
    const float max = m_pMaxAmp->ReadNew(group);
    const float amp = m_pAmp->Read(group);
    m_pAmp->WriteCalc(amp > max ? max : amp, group);
}

CSohTxJitterExec::CSohTxJitterExec(CUint32Driver* frequencyDriver, CUint32Driver* ampDriver, CBoolParameter* lineJitter,
                                   CBoolParameter* jitterOn, CUint32Parameter* frequency, CFloatParameter* amp)
    : m_pFrequencyDriver(frequencyDriver), m_pAmpDriver(ampDriver), m_pLineJitter(lineJitter), m_pJitterOn(jitterOn),
      m_pFrequency(frequency), m_pAmp(amp), m_registration(this, {lineJitter, jitterOn, frequency, amp})
{
    setName("CSohTxJitterExec");
}

uint32_t CSohTxJitterExec::FrequencyWord(uint32_t frequency)
{
    const float word = static_cast<float>(frequency) * 1.38084f;
    return static_cast<uint32_t>(word);
}

uint32_t CSohTxJitterExec::AmplitudeWord(float amp)
{
    const float scaled = amp * 80.953f;
    const float word = scaled - 5.4596f;
    // The amplitude's range keeps NaN out; a word below 0 would wrap.
    if (!(word > 0.0f))
        return 0;
    return static_cast<uint32_t>(word);
}

bool CSohTxJitterExec::Execute()
{
    if (!m_pLineJitter->Read(0))
        return true;
    m_pFrequencyDriver->Set(FrequencyWord(m_pFrequency->Read(0)));
    m_pAmpDriver->Set(m_pJitterOn->Read(0) ? AmplitudeWord(m_pAmp->Read(0)) : 0u);
    return true;
}
