// The jitter tolerance scan: for each frequency of the rate's table the
// largest jitter amplitude the device under test returns without bit
// errors, found by halving between the highest passing and the lowest
// failing amplitude in steps of hundredths of a UI, then the verdict against
// the rate's tolerance mask. Each step is one worker transaction (frequency,
// amplitude, jitter on) and up to 50 ticks of the measurement trigger's
// measurement.
#pragma once

#include <cstdint>

#include "engine/blocks/sequence/ScanSequence.h"

class CBoolResult;
class CEnumResult;
class CFloatArrayResult;
class CFloatParameter;
class CLineList;
class CUint32Parameter;
class CUint32Result;
class CUint64Result;

// Values of "MTJ:STATE".
enum eMtjState : int32_t {
    MTJ_RUNNING = 0,
    MTJ_PASSED = 1,
    MTJ_FAILED = 2,    // an amplitude below the mask
    MTJ_LOS = 3,       // loss of signal during a step
    MTJ_PRECHECK = 4,  // errors or a suppressing alarm before any jitter
    MTJ_ERROR = 5,     // a step's settings were refused
    MTJ_STOPPED = 6,
};

class CMtjSequence : public CScanSequence {
public:
    CMtjSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run, CSequenceClient* client,
                 CUint32Parameter* frequency, CFloatParameter* amplitude, CBoolParameter* jitter, CBoolResult* los,
                 CBoolResult* bitCur, CUint64Result* bitCount, CEnumResult* state, CUint32Result* resultNumber,
                 CFloatArrayResult* value, const CLineList* mask, const uint32_t* frequencies, int32_t count,
                 CBoolParameter* enable);
    ~CMtjSequence() override;

    void SequenceUpdate() override;
    void SequenceStart() override;

    // Steps of a scan.
    enum EStep : uint32_t { STEP_PRECHECK = 0, STEP_MEASURING = 1, STEP_APPLYING = 2, STEP_ENDING = 3 };
    // Ticks of a passing step; more than this many errors fail it.
    static constexpr uint32_t kStepTicks = 50;
    static constexpr uint64_t kErrorsTolerated = 9;

    // Halfway between two amplitudes, cut to hundredths of a UI.
    static float Midpoint(float a, float b);

protected:
    bool Fails(uint32_t i) const override;
    void WriteStep(uint8_t group) override;

private:
    void FailedStep();
    void PassedStep();
    void NextFrequency();
    void Apply(float amplitude);

    CUint32Parameter* m_pFrequency;
    CFloatParameter* m_pAmplitude;
    CBoolParameter* m_pJitter;
    CBoolResult* m_pLos;
    CBoolResult* m_pBitCur;
    CUint64Result* m_pBitCount;
    const uint32_t* m_pFrequencies;

    float m_fCurrent = 0.0f;
    float m_fLower = 0.0f;  // highest amplitude passed at this frequency
    float m_fUpper;         // lowest failed, the largest float while none has
};
