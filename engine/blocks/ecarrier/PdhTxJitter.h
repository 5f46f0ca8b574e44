// Sinusoidal jitter on a PDH transmit line (34 and 2 Mbit/s, DS3, DS1): the
// largest amplitude the generator takes at a frequency (a log-log mask cut
// to 0.01 UI), the autos that keep the amplitude within it, and the two words
// of the generator. One template per class over the rate's constants
// (PdhJitterRates.def); the rates' classes are thin subclasses. The user
// interface asks MaxJitter from its own thread: it uses no state.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CFloatParameter;
class CUint32Driver;
class CUint32Parameter;

struct SPdhJitterCorner {
    float frequency;  // Hz
    float amplitude;  // UI
};

// One rate's row: SPdhJitter<Rate>::K1 ... (PdhJitterRates.def).
#define PDH_JITTER(Rate, F1, F2, F3, MaxFrequency, DefaultFrequency, DefaultMaxAmp, Mask) \
    struct S##Rate##TxJitter {                                                            \
        static constexpr double K1 = F1;                                                  \
        static constexpr double K2 = F2;                                                  \
        static constexpr double K3 = F3;                                                  \
        static constexpr uint32_t kMaxFrequency = MaxFrequency;                           \
        static constexpr uint32_t kDefaultFrequency = DefaultFrequency;                   \
        static constexpr float kDefaultMaxAmp = DefaultMaxAmp;                            \
        static constexpr SPdhJitterCorner kMask[] = {PDH_UNPAREN Mask};                   \
    };
#define PDH_UNPAREN(...) __VA_ARGS__
#include "engine/blocks/ecarrier/PdhJitterRates.def"
#undef PDH_UNPAREN
#undef PDH_JITTER

// The largest amplitude follows the frequency. Registers on the frequency.
template <class Rate>
class CPdhTxJitterMaxAmpAuto : public CAuto {
public:
    CPdhTxJitterMaxAmpAuto(CUint32Parameter* frequency, CFloatParameter* maxAmp);
    void Calculate(uint8_t group) override;

    // The largest amplitude in UI at the frequency in Hz.
    static float MaxJitter(uint32_t frequency);

private:
    CUint32Parameter* m_pFrequency;
    CRegistration m_registration;
};

// A lower limit pulls the committed amplitude down to it; a higher one leaves
// it. Registers on the largest amplitude.
template <class Rate>
class CPdhTxJitterAmpAuto : public CAuto {
public:
    CPdhTxJitterAmpAuto(CFloatParameter* maxAmp, CFloatParameter* amp);
    void Calculate(uint8_t group) override;

private:
    CFloatParameter* m_pMaxAmp;
    CRegistration m_registration;
};

// While the rate's line is in a jitter test: the frequency word, then the
// amplitude word (0 while "TX:JIT" is off). Registers on its four parameters.
template <class Rate>
class CPdhTxJitterExecutable : public CExecutable {
public:
    bool Execute() override;

    static uint32_t FrequencyWord(uint32_t frequency);
    // 0 where the formula falls below 0 (the smallest amplitudes of DS1) or
    // the amplitude is not a number.
    static uint32_t AmplitudeWord(float amp);

protected:
    CPdhTxJitterExecutable(const char* name, CUint32Driver* frequencyDriver, CUint32Driver* ampDriver,
                           CBoolParameter* lineJitter, CBoolParameter* jitterOn, CUint32Parameter* frequency,
                           CFloatParameter* amp);

private:
    CUint32Driver* m_pFrequencyDriver;
    CUint32Driver* m_pAmpDriver;
    CBoolParameter* m_pLineJitter;
    CBoolParameter* m_pJitterOn;
    CUint32Parameter* m_pFrequency;
    CFloatParameter* m_pAmp;
    CRegistration m_registration;
};

#define PDH_JITTER(Rate, ...)                                                                                       \
    class C##Rate##TxJitterMaxAmpAuto : public CPdhTxJitterMaxAmpAuto<S##Rate##TxJitter> {                          \
    public:                                                                                                         \
        using CPdhTxJitterMaxAmpAuto::CPdhTxJitterMaxAmpAuto;                                                       \
    };                                                                                                              \
    class C##Rate##TxJitterAmpAuto : public CPdhTxJitterAmpAuto<S##Rate##TxJitter> {                                \
    public:                                                                                                         \
        using CPdhTxJitterAmpAuto::CPdhTxJitterAmpAuto;                                                             \
    };                                                                                                              \
    class C##Rate##TxJitterExec : public CPdhTxJitterExecutable<S##Rate##TxJitter> {                                \
    public:                                                                                                         \
        C##Rate##TxJitterExec(CUint32Driver* frequencyDriver, CUint32Driver* ampDriver, CBoolParameter* lineJitter, \
                              CBoolParameter* jitterOn, CUint32Parameter* frequency, CFloatParameter* amp);         \
    };
#include "engine/blocks/ecarrier/PdhJitterRates.def"
#undef PDH_JITTER
