// The errored seconds of the multi-pattern test's running measurement: a
// second is errored when the pattern is lost (the alarm on or suppressed)
// at any of its ticks or a bit error is counted in it. A client of the
// measurement trigger while multi-pattern mode is on; each measurement
// counts from 0.
#pragma once

#include "engine/measure/Evaluation.h"

class CAlarmResult;
class CBoolParameter;
class CCountSample;
class CUint64Result;

class CMultiBertEsEval : public CMeasEvaluation {
public:
    // alarms: ended by a null entry; enable may be null (a client for good).
    CMultiBertEsEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* alarms,
                     CUint64Result* seconds, CCountSample* bitErrors, CBoolParameter* enable);
    ~CMultiBertEsEval() override;

    void Evaluate() override;
    // Joins or leaves the pass together with the bit-error sample.
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

protected:
    void onStart() override;

private:
    CAlarmResult* const* m_ppAlarms;
    CUint64Result* m_pSeconds;
    CCountSample* m_pBitErrors;
    bool m_bErrored = false;  // tick thread only
};
