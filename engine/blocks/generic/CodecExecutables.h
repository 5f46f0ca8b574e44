// Executables of the audio codec of the VF channel: its reset and settings,
// the companding law, the tone generator's mode, frequency and amplitude.
// While VF is off only the reset changes.
#pragma once

#include <cstdint>

#include "engine/core/AppliedValues.h"
#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;
class CFloatParameter;
class CUint32Parameter;
class CUint8Driver;
class CUint16Driver;
class CCodecDriver;

// VF on: the reset driver writes true, then the codec is configured (a wait
// for each of its registers); VF off: the reset driver writes false. Nothing
// when VF is as the last run left it.
class CCodecExecutable : public CExecutable {
public:
    CCodecExecutable(CBoolParameter* vf, CCodecDriver* codec, CUint8Driver* reset);
    bool Execute() override;

private:
    CBoolParameter* m_pVf;
    CCodecDriver* m_pCodec;
    CUint8Driver* m_pReset;
    CAppliedValues m_applied;
    CRegistration m_registration;
};

// "ULAW" true, "ALAW" false.
class CCodecCodingExecutable : public CExecutable {
public:
    CCodecCodingExecutable(CBoolParameter* vf, CEnumParameter* coding, CUint8Driver* uLaw);
    bool Execute() override;

private:
    CBoolParameter* m_pVf;
    CEnumParameter* m_pCoding;
    CUint8Driver* m_pULaw;
    CRegistration m_registration;
};

// "TONE" true, any other mode false.
class CCodecModeExecutable : public CExecutable {
public:
    CCodecModeExecutable(CBoolParameter* vf, CEnumParameter* mode, CUint8Driver* tone);
    bool Execute() override;

private:
    CBoolParameter* m_pVf;
    CEnumParameter* m_pMode;
    CUint8Driver* m_pTone;
    CRegistration m_registration;
};

// The tone frequency in hertz (its low 16 bits).
class CCodecFrequencyExecutable : public CExecutable {
public:
    CCodecFrequencyExecutable(CBoolParameter* vf, CUint32Parameter* frequency, CUint16Driver* driver);
    bool Execute() override;

private:
    CBoolParameter* m_pVf;
    CUint32Parameter* m_pFrequency;
    CUint16Driver* m_pDriver;
    CRegistration m_registration;
};

// The tone amplitude code of a level in dBm0: the law's full-scale code
// (G.711: u-law 32636 at 3.17 dBm0, A-law 32768 at 3.14 dBm0) scaled by the
// level below full scale. A code at or above 32768 is written as 32767.
class CCodecAmplitudeExecutable : public CExecutable {
public:
    CCodecAmplitudeExecutable(CBoolParameter* vf, CEnumParameter* coding, CFloatParameter* level,
                              CUint16Driver* driver);
    bool Execute() override;

    // The code written for a level (dBm0) and coding (0 u-law, else A-law).
    static uint16_t AmplitudeCode(float level, int32_t coding);

private:
    CBoolParameter* m_pVf;
    CEnumParameter* m_pCoding;
    CFloatParameter* m_pLevel;
    CUint16Driver* m_pDriver;
    CRegistration m_registration;
};
