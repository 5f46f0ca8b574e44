// A bench aid: prints a bool sample ("0" or "1", one line) on standard output
// on every tick while enabled. It has no result.
#pragma once

#include "engine/measure/Evaluation.h"

class CBoolParameter;
class CBoolSample;

class CContDebugEval : public CContEvaluation {
public:
    // A null enable parameter: on for good.
    CContDebugEval(CEvaluationManager* manager, CBoolSample* sample, CBoolParameter* enable);
    ~CContDebugEval() override;

    void Evaluate() override;
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override {}

private:
    CBoolSample* m_pSample;
};
