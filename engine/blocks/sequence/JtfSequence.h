// The jitter transfer scan: a calibration of the receiver's own jitter with
// the transmitter looped back and no generated jitter, then for each point of
// the rate's table the received jitter of the device under test as a gain in
// dB over the applied amplitude, and the verdict against the rate's transfer
// mask. The operator confirms each change of cabling by clearing the
// calibration and device handshakes, which the scan raises. Each settings
// change is one worker transaction; each measurement lasts 50 ticks of the
// jitter measurement trigger.
#pragma once

#include <cstdint>

#include "engine/blocks/sequence/ScanSequence.h"
#include "engine/blocks/sequence/SequenceScans.h"

class CBoolResult;
class CEnumResult;
class CFloatArrayResult;
class CFloatParameter;
class CFloatResult;
class CLineList;
class CUint32Parameter;
class CUint32Result;

// Values of "JTF:STATE".
enum eJtfState : int32_t {
    JTF_RUNNING = 0,
    JTF_PASSED = 1,
    JTF_FAILED = 2,  // a gain above the mask
    JTF_LOS = 3,     // loss of signal while measuring
    JTF_ERROR = 4,   // settings refused, or no valid reading
    JTF_STOPPED = 5,
};

class CJtfSequence : public CScanSequence {
public:
    CJtfSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run, CSequenceClient* client,
                 CUint32Parameter* frequency, CFloatParameter* amplitude, CBoolParameter* jitter,
                 CBoolParameter* calibrate, CBoolParameter* dut, CBoolResult* los, CFloatResult* jitterMeas,
                 CEnumResult* state, CUint32Result* resultNumber, CFloatArrayResult* value, const CLineList* mask,
                 const JtfScanTuple* points, int32_t count, CBoolParameter* enable);
    ~CJtfSequence() override;

    void SequenceUpdate() override;
    void SequenceStart() override;

    enum EStep : uint32_t {
        STEP_START = 0,
        STEP_CAL_SETUP = 1,
        STEP_CALIBRATING = 2,
        STEP_DUT_SETUP = 3,
        STEP_MEASURING = 4,
        STEP_APPLYING = 5,
        STEP_ENDING = 6,
    };
    static constexpr uint32_t kMeasureTicks = 50;

    // The gain in dB of what was received over what was applied.
    static float Gain(float received, float calibration, float applied);

protected:
    bool Fails(uint32_t i) const override;
    void WriteStep(uint8_t group) override;

private:
    CUint32Parameter* m_pFrequency;
    CFloatParameter* m_pAmplitude;
    CBoolParameter* m_pJitter;
    CBoolParameter* m_pCalibrate;
    CBoolParameter* m_pDut;
    CBoolResult* m_pLos;
    CFloatResult* m_pJitterMeas;
    const JtfScanTuple* m_pPoints;
    float m_fCalibration = 0.0f;
};
