// The G.821 evaluation on the pattern's bit errors: one side without far
// end, severe from a bit error ratio of 1e-3, judged by ESR and SESR alone
// (each meets its limit while not above it).
// While there is no available second EFS reads 0, the ratios not a number
// and the pass false, as every standard's evaluation reads then.
#pragma once

#include "engine/blocks/perf/PerfSide.h"
#include "engine/measure/Evaluation.h"

class CBoolParameter;
class CBoolResult;
class CFloatParameter;

class CG821Eval : public CMeasEvaluation {
public:
    static constexpr double kSesrObjective = 0.002;
    static constexpr double kEsrObjective = 0.08;

    // enable may be null: then the object is attached for its whole life.
    CG821Eval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* defects, CBoolResult* pass,
              CUint32Result* es, CUint32Result* ses, CUint32Result* as, CUint32Result* uas, CFloatResult* esr,
              CFloatResult* sesr, CUint32Result* efs, CFloatParameter* bitRate, CFloatParameter* alloc,
              CCountSample* sample, CBoolParameter* enable);
    ~CG821Eval() override;

    void Evaluate() override;
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

    const CPerfSide& getSide() const { return m_side; }

protected:
    void onStart() override;

private:
    CPerfSide m_side;
    CBoolResult* m_pPass;
    CFloatParameter* m_pBitRate;
    CFloatParameter* m_pAlloc;
};
