#include "engine/blocks/perf/G829Eval.h"

#include "engine/core/Parameter.h"

CG829Eval::CG829Eval(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring,
                     uint32_t blocksPerSecond, float sesFraction)
    : CPerfEval(manager, trigger, wiring, blocksPerSecond, SPerfObjectives{}, sesFraction), m_fSesFraction(sesFraction)
{
}

void CG829Eval::onStart()
{
    // No allocation to read and no limits to judge by: only the sides start.
    InvalidateResults();
    const float blocks = static_cast<float>(getBlocksPerSecond());
    const float threshold = blocks * m_fSesFraction;
    getNearSide()->StartSide(blocks, threshold, SPerfLimits{});
    if (getFarSide() != nullptr)
        getFarSide()->StartSide(blocks, threshold, SPerfLimits{});
}

CG829EvalOos::CG829EvalOos(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring,
                           uint32_t blockBits, CFloatParameter* bitRate, float sesFraction)
    : TPerfEvalOos<CG829Eval>(bitRate, blockBits, manager, trigger, wiring, 0, sesFraction)
{
}
