// Level from a detector without amplifier: scale x value + offset, never
// below 0, from a 16-bit or an 8-bit detector reading.
#pragma once

#include "engine/measure/Evaluation.h"

class CFloatResult;
class CUint8Sample;
class CUint16Sample;

class CLevelEval final : public CContEvaluation {
public:
    // The enable parameter may be null: the evaluation is then on at once.
    CLevelEval(CEvaluationManager* manager, CFloatResult* level, CUint16Sample* sample, float scale, float offset,
               CBoolParameter* enable);
    CLevelEval(CEvaluationManager* manager, CFloatResult* level, CUint8Sample* sample, float scale, float offset,
               CBoolParameter* enable);
    ~CLevelEval() override;

    void Evaluate() override;
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

private:
    CFloatResult* m_pLevel;
    CUint16Sample* m_pSample16;  // exactly one of the two is set
    CUint8Sample* m_pSample8;
    float m_fScale;
    float m_fOffset;
};
