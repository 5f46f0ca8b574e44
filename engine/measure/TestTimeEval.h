// The test's own time: the wall-clock start ("STIM:CNT"), the elapsed whole
// seconds ("ETIM:CNT") and the seconds left of a timed test ("RTIM:CNT").
// The start and elapsed times follow every test of their trigger for their
// whole life; the remaining time follows its enable parameter.
#pragma once

#include <cstdint>

#include "engine/measure/Evaluation.h"

class CBoolParameter;
class CUint32Parameter;
class CUint32Result;

// Seconds since 1970-01-01 00:00 UTC at the test start.
class CStartEval : public CMeasEvaluation {
public:
    CStartEval(CEvaluationManager* manager, CTrigger* trigger, CUint32Result* start);
    ~CStartEval() override;

    bool Execute() override { return true; }
    void Evaluate() override {}
    void InvalidateResults() override;

protected:
    void onStart() override;

private:
    CUint32Result* m_pStart;
};

// 0 from the start, then the whole seconds at each second boundary.
class CElapsedEval : public CMeasEvaluation {
public:
    CElapsedEval(CEvaluationManager* manager, CTrigger* trigger, CUint32Result* elapsed);
    ~CElapsedEval() override;

    bool Execute() override { return true; }
    void Evaluate() override;
    void InvalidateResults() override;

protected:
    void onStart() override;

private:
    CUint32Result* m_pElapsed;
};

// The run time captured at the start, less the elapsed whole seconds. A test
// that runs on past it (a continuous one) reads 0 from then on, never a wrap.
class CRemainingEval : public CMeasEvaluation {
public:
    // runTime in seconds; the enable parameter may be null.
    CRemainingEval(CEvaluationManager* manager, CTrigger* trigger, CUint32Parameter* runTime, CUint32Result* remaining,
                   CBoolParameter* enable);
    ~CRemainingEval() override;

    void Evaluate() override;
    void InvalidateResults() override;

protected:
    void onStart() override;

private:
    CUint32Result* m_pRemaining;
    CUint32Parameter* m_pRunTime;
    uint32_t m_nRunTime;  // captured at the start
};
