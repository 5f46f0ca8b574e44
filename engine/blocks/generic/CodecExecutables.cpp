/*
 * Carries the VF channel's parameters to the codec's drivers. Each executable registers for the
 * parameters it reads, VF among them, so the settings are written when VF comes on and not just
 * when they change themselves. The reset executable remembers the VF state it applied last; the
 * others keep no such memory and write on each run with VF on. Every Execute reads index 0 and
 * returns true, even when it wrote nothing.
 */
#include "engine/blocks/generic/CodecExecutables.h"

#include <cmath>

#include "engine/blocks/generic/AdcCodecDrivers.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

namespace {

enum { CODING_ULAW = 0, CODING_ALAW = 1 };
enum { MODE_TALK = 0, MODE_TONE = 1 };

constexpr uint16_t kLargestCode = 32767;

}  // namespace

CCodecExecutable::CCodecExecutable(CBoolParameter* vf, CCodecDriver* codec, CUint8Driver* reset)
    : m_pVf(vf), m_pCodec(codec), m_pReset(reset), m_registration(this, {vf})
{
    setName("CCodecExecutable");
}

bool CCodecExecutable::Execute()
{
    const bool vf = m_pVf->Read(0);
    // VF is kept as 1.0 or 0.0 because the applied values are doubles. Without this return a
    // repeated run with VF on would configure the codec again, with its wait for each register.
    if (m_applied.Unchanged({vf ? 1.0 : 0.0}))
        return true;
    if (vf) {
        m_pReset->Set(true);
        m_pCodec->Configure();
    } else {
        m_pReset->Set(false);
    }
    return true;
}

CCodecCodingExecutable::CCodecCodingExecutable(CBoolParameter* vf, CEnumParameter* coding, CUint8Driver* uLaw)
    : m_pVf(vf), m_pCoding(coding), m_pULaw(uLaw), m_registration(this, {vf, coding})
{
    setName("CCodecCodingExecutable");
}

bool CCodecCodingExecutable::Execute()
{
    if (!m_pVf->Read(0))
        return true;
    const int32_t coding = m_pCoding->Read(0);
    // A coding other than these two writes nothing, so the driver keeps the law it was given last.
    if (coding == CODING_ULAW || coding == CODING_ALAW)
        m_pULaw->Set(coding == CODING_ULAW);
    return true;
}

CCodecModeExecutable::CCodecModeExecutable(CBoolParameter* vf, CEnumParameter* mode, CUint8Driver* tone)
    : m_pVf(vf), m_pMode(mode), m_pTone(tone), m_registration(this, {vf, mode})
{
    setName("CCodecModeExecutable");
}

bool CCodecModeExecutable::Execute()
{
    if (m_pVf->Read(0))
        m_pTone->Set(m_pMode->Read(0) == MODE_TONE);
    return true;
}

CCodecFrequencyExecutable::CCodecFrequencyExecutable(CBoolParameter* vf, CUint32Parameter* frequency,
                                                     CUint16Driver* driver)
    : m_pVf(vf), m_pFrequency(frequency), m_pDriver(driver), m_registration(this, {vf, frequency})
{
    setName("CCodecFrequencyExecutable");
}

bool CCodecFrequencyExecutable::Execute()
{
    // The mask keeps the value inside the driver's 16 bits: 1000 passes unchanged, while 66536
    // would be written as 1000.
    if (m_pVf->Read(0))
        m_pDriver->Set(static_cast<uint16_t>(m_pFrequency->Read(0) & 0xFFFF));
    return true;
}

CCodecAmplitudeExecutable::CCodecAmplitudeExecutable(CBoolParameter* vf, CEnumParameter* coding, CFloatParameter* level,
                                                     CUint16Driver* driver)
    : m_pVf(vf), m_pCoding(coding), m_pLevel(level), m_pDriver(driver), m_registration(this, {vf, coding, level})
{
    setName("CCodecAmplitudeExecutable");
}

// Turns decibels into a ratio, 10^((level - full scale) / 20), and multiplies it by the full-scale
// code. For u-law, 3.17 dBm0 gives ratio 1 and code 32636; 20 dB lower, -16.83 dBm0 gives 0.1 x
// 32636 = 3263.6, written as 3263. For A-law, 3.14 dBm0 gives 32768, which is clipped to 32767.
uint16_t CCodecAmplitudeExecutable::AmplitudeCode(float level, int32_t coding)
{
    const bool uLaw = coding == CODING_ULAW;
    const float fullScaleLevel = uLaw ? 3.17f : 3.14f;
    const float fullScaleCode = uLaw ? 32636.0f : 32768.0f;
    const float x = (level - fullScaleLevel) / 20.0f;
    const float amplitude = static_cast<float>(std::pow(10.0, static_cast<double>(x)));
    const float code = amplitude * fullScaleCode;
    // Every code from 32768 up is clipped, however far above (no wrap of
    // the low 16 bits), and so is a value that is not a number.
    if (!(code < 32768.0f))
        return kLargestCode;
    // The code is below 32768 here and not negative, since a power of ten is not, so both casts
    // keep its value apart from the fraction. A very low level ends at 0.
    return static_cast<uint16_t>(static_cast<int32_t>(code));
}

bool CCodecAmplitudeExecutable::Execute()
{
    if (m_pVf->Read(0))
        m_pDriver->Set(AmplitudeCode(m_pLevel->Read(0), m_pCoding->Read(0)));
    return true;
}
