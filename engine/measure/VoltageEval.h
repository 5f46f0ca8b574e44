// Three raw detector voltages and the sum of the first two, reported during
// a test without scaling.
#pragma once

#include "engine/measure/Evaluation.h"

class CFloatResult;
class CUint32Sample;

class CVoltageEval final : public CMeasEvaluation {
public:
    // The inhibit list and the enable parameter may be null.
    CVoltageEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList, CFloatResult* first,
                 CFloatResult* second, CFloatResult* third, CFloatResult* fourth, CUint32Sample* firstSample,
                 CUint32Sample* secondSample, CUint32Sample* thirdSample, CBoolParameter* enable);
    ~CVoltageEval() override;

    // first = sample 1, second = sample 2, third = sample 1 + sample 2,
    // fourth = sample 3; an inhibited pass invalidates all four.
    void Evaluate() override;
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

private:
    CAlarmResult* const* m_ppInhibitList;
    CFloatResult* m_pFirst;
    CFloatResult* m_pSecond;
    CFloatResult* m_pThird;
    CFloatResult* m_pFourth;
    CUint32Sample* m_pFirstSample;
    CUint32Sample* m_pSecondSample;
    CUint32Sample* m_pThirdSample;
};
