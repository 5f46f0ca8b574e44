// SDH line jitter generation: the largest amplitude the generator takes at a
// modulation frequency (a log-log limit curve), the autos that keep the
// amplitude under it, and the two register words of the generator.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Executable.h"
#include "engine/core/Parameter.h"
#include "engine/core/Registration.h"

class CUint32Driver;

// The amplitude in UI: at most the maximum parameter's pending value, and
// never below 0 (a negative amplitude has no register word).
class CJitterAmpParameter : public CFloatLimitedParameter {
public:
    CJitterAmpParameter(CParamManager* manager, const char* name, CBoolParameter* valid, float def,
                        CFloatParameter* maxParam);

    float getMin(uint8_t group) const override;
};

class CSohTxJitterMaxAmpAuto : public CAuto {
public:
    CSohTxJitterMaxAmpAuto(CUint32Parameter* frequency, CFloatParameter* maxAmp);
    void Calculate(uint8_t group) override;

    // The largest amplitude in UI at the frequency in Hz, cut to 0.01 UI.
    static float MaxJitter(uint32_t frequency);

private:
    CUint32Parameter* m_pFrequency;
    CFloatParameter* m_pMaxAmp;
    CRegistration m_registration{this, {m_pFrequency}};
};

// Lowers the committed amplitude to a new maximum; never raises it.
class CSohTxJitterAmpAuto : public CAuto {
public:
    CSohTxJitterAmpAuto(CFloatParameter* maxAmp, CFloatParameter* amp);
    void Calculate(uint8_t group) override;

private:
    CFloatParameter* m_pMaxAmp;
    CFloatParameter* m_pAmp;
    CRegistration m_registration{this, {m_pMaxAmp}};
};

// While the SDH line is in a jitter test: the frequency word, then the
// amplitude word (0 while "TX:JIT" is off).
class CSohTxJitterExec : public CExecutable {
public:
    CSohTxJitterExec(CUint32Driver* frequencyDriver, CUint32Driver* ampDriver, CBoolParameter* lineJitter,
                     CBoolParameter* jitterOn, CUint32Parameter* frequency, CFloatParameter* amp);
    bool Execute() override;

    static uint32_t FrequencyWord(uint32_t frequency);
    // Clamped at 0: the smallest amplitudes would give a negative word.
    static uint32_t AmplitudeWord(float amp);

private:
    CUint32Driver* m_pFrequencyDriver;
    CUint32Driver* m_pAmpDriver;
    CBoolParameter* m_pLineJitter;
    CBoolParameter* m_pJitterOn;
    CUint32Parameter* m_pFrequency;
    CFloatParameter* m_pAmp;
    CRegistration m_registration;
};
