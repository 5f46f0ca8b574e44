// Peak-to-peak jitter of the received signal, in unit intervals, once per
// second of a jitter measurement, from the hardware's positive and negative
// peak detectors: the last second's value, the per-second list, the largest
// value of the measurement and pass flags against the filter's limit (a
// value not above it passes).
//
// Blocks build one evaluation per measurement filter over one set of
// results; the filter parameter decides which of them runs. The first
// inhibiting alarm ends the measurement for good (until the next start): the
// valid result goes false, the current value invalid, and the stop event,
// bound to the measurement's run parameter, asks for the stop.
#pragma once

#include <cstdint>

#include "engine/measure/Evaluation.h"

class CAlarmResult;
class CBoolParameter;
class CBoolResult;
class CBoolStatusEvent;
class CEnumParameter;
class CFloatListResult;
class CFloatResult;
class CUint32Sample;

class CJitterMeasEval : public CMeasEvaluation {
public:
    // The peak samples give 24-bit two's-complement detector values. The
    // filter parameter may be null (the evaluation then follows the enable
    // parameter alone); the inhibit list and the stop event may be null.
    CJitterMeasEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                    CFloatListResult* list, CFloatResult* current, CBoolResult* currentPass, CFloatResult* maximum,
                    CBoolResult* maximumPass, CBoolResult* valid, CUint32Sample* positivePeak,
                    CUint32Sample* negativePeak, float countsPerUi, float offset, float limit, CEnumParameter* filter,
                    int32_t filterValue, CBoolStatusEvent* stopEvent, CBoolParameter* enable);
    ~CJitterMeasEval() override;

    // A trigger client while enabled and, with a filter parameter, while it
    // selects this evaluation's filter.
    bool Execute() override;
    void Evaluate() override;
    // Joins or leaves the pass together with both peak samples.
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

    // A detector value: bit 23 is the sign, the bits above are ignored.
    static int32_t SignExtend24(uint32_t value);

protected:
    void onStart() override;

private:
    CAlarmResult* const* m_ppInhibitList;
    CUint32Sample* m_pPositivePeak;
    CUint32Sample* m_pNegativePeak;
    float m_fCountsPerUi;
    float m_fOffset;
    float m_fLimit;
    CEnumParameter* m_pFilter;
    int32_t m_nFilterValue;
    CBoolStatusEvent* m_pStopEvent;
    CBoolParameter* m_pEnable;
    CFloatListResult* m_pList;
    CFloatResult* m_pCurrent;
    CBoolResult* m_pCurrentPass;
    CFloatResult* m_pMaximum;
    CBoolResult* m_pMaximumPass;
    CBoolResult* m_pValid;
    bool m_bAlarmLatch;
    float m_fPositive;  // this second's peaks, in unit intervals
    float m_fNegative;
};
