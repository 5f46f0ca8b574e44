// The pluggable optical receiver (SFP, digital diagnostics of SFF-8472): the
// module keeps a 71-byte image of its identity and receive-power fields.
// CSfpEval shows the received level and the identity every tick;
// CSfpPowerMeasEval logs, during a test, every move of the level by 1 dB or
// more and the loss of signal's starts and stops.
#pragma once

#include <cstdint>

#include "engine/measure/Evaluation.h"

class CAbstractUint8ArraySample;
class CBoolSample;
class CEventLog;
class CEventStartStop;
class CInt32Event;
class CFloatResult;
class CUint8ArrayResult;
class CUint16Result;
class CUint32Result;

// The image's calibration and the receive power it gives.
struct SSfpCalibration {
    static const uint32_t kImageBytes = 71;
    static const int kCoefficients = 5;

    // Rx_PWR(4) .. Rx_PWR(0), as the image orders them (bytes 4 to 23, big-endian floats).
    float coefficients[kCoefficients] = {};

    void ReadFrom(const CAbstractUint8ArraySample* image);
    // Whether a level can be worked out: every coefficient is a finite number.
    bool IsUsable() const;
    // The received level in dBm from the power monitor (bytes 0-1), -40 at
    // the lowest; false when the calibration gives no number.
    bool Level(const CAbstractUint8ArraySample* image, float* level) const;
};

class CSfpEval : public CContEvaluation {
public:
    CSfpEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CFloatResult* level,
             CUint8ArrayResult* vendor, CUint8ArrayResult* partNumber, CUint8ArrayResult* revision,
             CUint16Result* wavelength, CUint32Result* nominalRate, CUint8ArrayResult* transceiver,
             CAbstractUint8ArraySample* image, CBoolSample* insertion, CBoolParameter* enable);
    ~CSfpEval() override;

    void Evaluate() override;
    // The insertion sample, the image, then the pass; Disable the reverse.
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

private:
    CAlarmResult* const* m_ppInhibitList;
    CAbstractUint8ArraySample* m_pImage;
    CBoolSample* m_pInsertion;  // true: no module seated
    CFloatResult* m_pLevel;
    CUint8ArrayResult* m_pVendor;
    CUint8ArrayResult* m_pPartNumber;
    CUint8ArrayResult* m_pRevision;
    CUint16Result* m_pWavelength;
    CUint32Result* m_pNominalRate;
    CUint8ArrayResult* m_pTransceiver;
    SSfpCalibration m_calibration;
};

class CSfpPowerMeasEval : public CMeasEvaluation {
public:
    // log: where the evaluation's own start/stop event (number 0) goes.
    CSfpPowerMeasEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                      CInt32Event* powerEvent, CEventStartStop* losEvent, CEventLog* log,
                      CAbstractUint8ArraySample* image, CBoolSample* insertion, CBoolParameter* enable);
    ~CSfpPowerMeasEval() override;

    void Evaluate() override;
    // The pass, the image and the insertion sample; Disable the reverse.
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override {}

protected:
    void onStart() override;
    void onStop() override;

private:
    CAlarmResult* const* m_ppInhibitList;
    CAbstractUint8ArraySample* m_pImage;
    CBoolSample* m_pInsertion;
    CInt32Event* m_pPowerEvent;
    CEventStartStop* m_pLosEvent;
    float m_fLastLevel;
    SSfpCalibration m_calibration;
    bool m_bSuppressed;
    CEventStartStop* m_pStartStopEvent;  // owned
};
