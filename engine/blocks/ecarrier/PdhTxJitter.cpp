#include "engine/blocks/ecarrier/PdhTxJitter.h"

#include <cmath>
#include <iterator>

#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

namespace {

// The straight line from a to b on log-log axes, at f.
double LogLine(float f, const SPdhJitterCorner& a, const SPdhJitterCorner& b)
{
    const double t = (std::log10(static_cast<double>(f)) - std::log10(static_cast<double>(a.frequency))) /
                     (std::log10(static_cast<double>(b.frequency)) - std::log10(static_cast<double>(a.frequency)));
    const double exponent =
        std::log10(static_cast<double>(a.amplitude)) +
        t * (std::log10(static_cast<double>(b.amplitude)) - std::log10(static_cast<double>(a.amplitude)));
    return std::pow(10.0, exponent);
}

// Flat, falling, flat; the falling stretch includes its corners.
double OneSlope(float f, const SPdhJitterCorner* c)
{
    if (f < c[0].frequency)
        return c[0].amplitude;
    if (f > c[1].frequency)
        return c[1].amplitude;
    return LogLine(f, c[0], c[1]);
}

// Split at the third corner first, as the generator's limits were set.
double TwoSlopes(float f, const SPdhJitterCorner* c)
{
    if (f < c[2].frequency)
        return OneSlope(f, c);
    if (f > c[3].frequency)
        return c[3].amplitude;
    return LogLine(f, c[2], c[3]);
}

}  // namespace

template <class Rate>
CPdhTxJitterMaxAmpAuto<Rate>::CPdhTxJitterMaxAmpAuto(CUint32Parameter* frequency, CFloatParameter* maxAmp)
    : CAuto(maxAmp), m_pFrequency(frequency), m_registration(this, {frequency})
{
}

template <class Rate>
float CPdhTxJitterMaxAmpAuto<Rate>::MaxJitter(uint32_t frequency)
{
    static_assert(std::size(Rate::kMask) == 2 || std::size(Rate::kMask) == 4, "a mask of one or two slopes");
    const float f = static_cast<float>(frequency);
    const double limit = std::size(Rate::kMask) == 4 ? TwoSlopes(f, Rate::kMask) : OneSlope(f, Rate::kMask);
    // Cut, not rounded: the generator is never asked for more than it takes.
    const float single = static_cast<float>(limit);
    return std::trunc(single * 100.0f) / 100.0f;
}

template <class Rate>
void CPdhTxJitterMaxAmpAuto<Rate>::Calculate(uint8_t group)
{
    static_cast<CFloatParameter*>(m_pOutput)->WriteCalc(MaxJitter(m_pFrequency->ReadNew(group)), group);
}

template <class Rate>
CPdhTxJitterAmpAuto<Rate>::CPdhTxJitterAmpAuto(CFloatParameter* maxAmp, CFloatParameter* amp)
    : CAuto(amp), m_pMaxAmp(maxAmp), m_registration(this, {maxAmp})
{
}

template <class Rate>
void CPdhTxJitterAmpAuto<Rate>::Calculate(uint8_t group)
{
    auto* amp = static_cast<CFloatParameter*>(m_pOutput);
    const float max = m_pMaxAmp->ReadNew(group);
    const float current = amp->Read(group);
    amp->WriteCalc(current > max ? max : current, group);
}

template <class Rate>
CPdhTxJitterExecutable<Rate>::CPdhTxJitterExecutable(const char* name, CUint32Driver* frequencyDriver,
                                                     CUint32Driver* ampDriver, CBoolParameter* lineJitter,
                                                     CBoolParameter* jitterOn, CUint32Parameter* frequency,
                                                     CFloatParameter* amp)
    : m_pFrequencyDriver(frequencyDriver), m_pAmpDriver(ampDriver), m_pLineJitter(lineJitter), m_pJitterOn(jitterOn),
      m_pFrequency(frequency), m_pAmp(amp), m_registration(this, {lineJitter, jitterOn, frequency, amp})
{
    setName(name);
}

template <class Rate>
uint32_t CPdhTxJitterExecutable<Rate>::FrequencyWord(uint32_t frequency)
{
    const float word = static_cast<float>(static_cast<float>(frequency) * Rate::K1);
    return static_cast<uint32_t>(word);
}

template <class Rate>
uint32_t CPdhTxJitterExecutable<Rate>::AmplitudeWord(float amp)
{
    const float scaled = static_cast<float>(amp * Rate::K2);
    const float word = static_cast<float>(scaled + Rate::K3);
    // A word below 0 would wrap; no amplitude within the mask reaches 2^32.
    if (!(word > 0.0f))
        return 0;
    if (word >= 4294967296.0f)
        return UINT32_MAX;
    return static_cast<uint32_t>(word);
}

template <class Rate>
bool CPdhTxJitterExecutable<Rate>::Execute()
{
    if (!m_pLineJitter->Read(0))
        return true;
    m_pFrequencyDriver->Set(FrequencyWord(m_pFrequency->Read(0)));
    m_pAmpDriver->Set(m_pJitterOn->Read(0) ? AmplitudeWord(m_pAmp->Read(0)) : 0u);
    return true;
}

#define PDH_JITTER(Rate, ...)                                                                                \
    template class CPdhTxJitterMaxAmpAuto<S##Rate##TxJitter>;                                                \
    template class CPdhTxJitterAmpAuto<S##Rate##TxJitter>;                                                   \
    template class CPdhTxJitterExecutable<S##Rate##TxJitter>;                                                \
    C##Rate##TxJitterExec::C##Rate##TxJitterExec(CUint32Driver* frequencyDriver, CUint32Driver* ampDriver,   \
                                                 CBoolParameter* lineJitter, CBoolParameter* jitterOn,       \
                                                 CUint32Parameter* frequency, CFloatParameter* amp)          \
        : CPdhTxJitterExecutable("C" #Rate "TxJitterExec", frequencyDriver, ampDriver, lineJitter, jitterOn, \
                                 frequency, amp)                                                             \
    {                                                                                                        \
    }
#include "engine/blocks/ecarrier/PdhJitterRates.def"
#undef PDH_JITTER
