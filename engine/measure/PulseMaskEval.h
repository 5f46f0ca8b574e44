// The pulse-mask test of an electrical PDH line: five pulse captures are
// folded into the average shape of a positive and of a negative mark,
// normalised to the nominal amplitude, aligned with the interface's pulse
// template (mask), written as traces and measured (width, rise, fall,
// overshoot, undershoot), with a verdict at the end.
//
// The sampler's spacing is not a whole fraction of the unit interval, so the
// samples of one capture fall at many phases of it; each sample is filed by
// its phase into a template of three unit intervals (before the mark, the
// mark's own, after it) of P points each.
//
// The work is one step per tick pass (no pass handles more than 1024 samples
// or 250 shape points), with every buffer allocated by the constructor. When
// it ends, successfully or not, the evaluation fires its stop event, which
// the test timing binds to the pulse measurement's run parameter. It never
// reads outside its buffers: a shape that cannot be aligned inside the
// template ends with the verdict PULSE_NOT_BUILT.
//
// Derived evaluations (other line rates) replace steps; the working fields
// are theirs too.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/measure/Evaluation.h"

class CAlarmResult;
class CBoolParameter;
class CBoolStatusEvent;
class CEnumResult;
class CFloatArrayResult;
class CFloatResult;
class CPulseSample;

// One corner of a pulse mask: nanoseconds from the start of the unit-interval
// window, and the level as a fraction of the nominal amplitude. A mask is in
// ascending time from time 0; a vertical edge is two corners at one time.
struct SPulseMaskPoint {
    float fTime;
    float fLevel;
};

// Values of the verdict result.
enum ePulseVerdict {
    PULSE_PASS = 0,
    PULSE_FAIL = 1,
    PULSE_NOT_BUILT = 2,
    PULSE_OUT_OF_RANGE = 3,
};

class CMeasUint8PulseEval : public CMeasEvaluation {
public:
    // amplitude: sample units that normalise to 1.0; pointsPerNs: trace
    // points per nanosecond; samplesPerUi: the sampler's samples per unit
    // interval; points: trace points per unit interval (P, above 0); margin:
    // spare points on both sides of the shape for the alignment. The traces
    // hold P elements each. The masks stay the caller's. The run parameter
    // (may be null) enables the evaluation; the isolated-marks parameter (may
    // be null: on) limits the template to marks without neighbours.
    CMeasUint8PulseEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                        CFloatArrayResult* posTrace, CFloatResult* posWidth, CFloatResult* posRise,
                        CFloatResult* posFall, CFloatResult* posOvershoot, CFloatResult* posUndershoot,
                        CFloatArrayResult* negTrace, CFloatResult* negWidth, CFloatResult* negRise,
                        CFloatResult* negFall, CFloatResult* negOvershoot, CFloatResult* negUndershoot,
                        CEnumResult* verdict, CPulseSample* pulse, float amplitude, float pointsPerNs,
                        float samplesPerUi, const SPulseMaskPoint* upperMask, int32_t upperCount,
                        const SPulseMaskPoint* lowerMask, int32_t lowerCount, int32_t points,
                        CBoolStatusEvent* stopEvent, CBoolParameter* run, int32_t margin,
                        CBoolParameter* isolatedMarks);
    ~CMeasUint8PulseEval() override;

    void Evaluate() override;
    // Enable starts the measurement from scratch and registers the pulse
    // sample (a new capture); Disable lets the sample go.
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

    // The template phase (0 to P - 1) of capture sample i.
    int32_t DataPosition(int32_t i) const;
    // The masks at trace index i, interpolated between corners; 0.0 past the
    // last corner, the first corner's level before it.
    float getMaxMask(int32_t i) const;
    float getMinMask(int32_t i) const;

protected:
    // Steps, one a pass, in the order the states run them.
    virtual void Collate();
    virtual void Search();
    virtual void Interpolate();
    virtual void Collect();
    virtual void FitPos();
    virtual void FitNeg();
    virtual void Eval();
    virtual void Smooth();

    // States (m_nState): what the next pass runs.
    enum {
        STATE_WAIT = 0,
        STATE_SEARCH = 1,
        STATE_COLLATE = 2,
        STATE_EVAL = 3,
        STATE_INTERPOLATE = 4,
        STATE_COLLECT = 5,
        STATE_SMOOTH = 6,
        STATE_FIT_POS = 7,
        STATE_FIT_NEG = 8,
        STATE_DONE = 9,
    };

    // Writes the verdict, fires the stop event, finishes.
    void FinishWithVerdict(ePulseVerdict verdict);
    // Classification of unit interval u; intervals not classified count as no mark.
    int32_t IntervalMark(int32_t u) const;
    // The first offset (M, M + 1, M - 1, ... M + M) at which the sign-turned
    // average fits both masks; M when none does. An offset that puts a mask
    // corner outside the average fails.
    int32_t FindFitOffset(const float* average, int32_t averageSize, int32_t traceSize, float sign) const;
    // The capture's extremes and the first sample at its largest; false,
    // the verdict PULSE_OUT_OF_RANGE written, when a sample is clipped.
    bool ReadRange(uint32_t* largest, uint32_t* smallest, uint32_t* peak);
    // The centre and boundary phases from the half-amplitude crossings of
    // the positive marks, around the mid level.
    void FindCentrePhase();
    // Marks each unit interval by the sample at its pulse centre, taken at
    // most at the capture's last; the level of the last mark of each
    // polarity into high and low (kept where there is none).
    void MarkIntervalsWithin(float* high, float* low);
    // Waits for a new capture with empty templates.
    void RestartCapture();

    CAlarmResult* const* m_ppInhibitList;
    CBoolParameter* m_pRun;
    CBoolParameter* m_pIsolatedMarks;
    bool m_bIsolatedMarks;
    CFloatArrayResult* m_pPosTrace;
    CFloatResult* m_pPosWidth;
    CFloatResult* m_pPosRise;
    CFloatResult* m_pPosFall;
    CFloatResult* m_pPosOvershoot;
    CFloatResult* m_pPosUndershoot;
    CFloatArrayResult* m_pNegTrace;
    CFloatResult* m_pNegWidth;
    CFloatResult* m_pNegRise;
    CFloatResult* m_pNegFall;
    CFloatResult* m_pNegOvershoot;
    CFloatResult* m_pNegUndershoot;
    CEnumResult* m_pVerdict;
    CPulseSample* m_pPulse;
    float m_fMidLevel;
    float m_fAmplitude;     // A
    float m_fSamplesPerUi;  // S
    float m_fPointsPerNs;   // G
    const SPulseMaskPoint* m_pUpperMask;
    int32_t m_nUpperCount;
    const SPulseMaskPoint* m_pLowerMask;
    int32_t m_nLowerCount;
    int32_t m_nPoints;   // P
    uint32_t m_nCursor;  // sample index in Collate, trace index in Eval
    float m_fPosOvershoot;
    float m_fPosUndershoot;
    int32_t m_nPosWidthStart, m_nPosWidthEnd, m_nPosRiseStart, m_nPosRiseEnd, m_nPosFallStart, m_nPosFallEnd;
    float m_fNegOvershoot;
    float m_fNegUndershoot;
    int32_t m_nNegWidthStart, m_nNegWidthEnd, m_nNegRiseStart, m_nNegRiseEnd, m_nNegFallStart, m_nNegFallEnd;
    int32_t m_nBoundaryPhase;
    int32_t m_nCentrePhase;
    // Templates of 3P points, averages of trace size + 2M, the mark table of
    // K entries (1 positive, -1 negative, 0 none).
    std::unique_ptr<float[]> m_pPosAccumulator;
    std::unique_ptr<float[]> m_pPosAverage;
    std::unique_ptr<uint32_t[]> m_pPosCount;
    std::unique_ptr<float[]> m_pNegAccumulator;
    std::unique_ptr<float[]> m_pNegAverage;
    std::unique_ptr<uint32_t[]> m_pNegCount;
    std::unique_ptr<int32_t[]> m_pMarks;
    bool m_bPass;
    uint32_t m_nCaptures;
    int32_t m_nSmoothWidth;  // W
    // Trace indices below it belong to the rise, the rest to the fall: P / 2.
    int32_t m_nRiseSplit;
    int32_t m_nMargin;  // M
    CBoolStatusEvent* m_pStopEvent;
    uint32_t m_nState;

    // Sizes: K, the element counts of the traces and of their averages.
    int32_t m_nIntervals;
    int32_t m_nPosSize;
    int32_t m_nNegSize;
    int32_t m_nPosAverageSize;
    int32_t m_nNegAverageSize;

private:
    void ClearTemplates();
    // Eval's end: the measures of both sides, the verdict.
    void WriteMeasures();
    // Gap filling of one side; false when a hole is too long.
    bool FillGaps(float* accumulator, uint32_t* count, bool countFilled, bool* started);
    static void SmoothArray(float* data, int32_t size, int32_t halfWidth);
};
