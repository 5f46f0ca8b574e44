/*
 * Starts a G.829 evaluation by clearing the results and giving each side its block count and
 * severe threshold, with empty limits in place of objectives. The out-of-service variant reuses
 * that start and only changes where the block count comes from.
 */
#include "engine/blocks/perf/G829Eval.h"

#include "engine/core/Parameter.h"

CG829Eval::CG829Eval(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring,
                     uint32_t blocksPerSecond, uint32_t sesPercent)
    : CPerfEval(manager, trigger, wiring, blocksPerSecond, SPerfObjectives{}, sesPercent), m_nSesPercent(sesPercent)
{
}

// Replaces the base start without calling it, so anything a start needs has to be done here.
void CG829Eval::onStart()
{
    // No allocation to read and no limits to judge by: only the sides start.
    InvalidateResults();
    const float blocks = static_cast<float>(getBlocksPerSecond());
    // The threshold is worked out anew at each start, because out of service the blocks per second
    // follow the bit rate.
    const uint64_t severeFrom = PerfSevereBlocks(getBlocksPerSecond(), m_nSesPercent);
    getNearSide()->StartSide(blocks, severeFrom, SPerfLimits{});
    // A source without a far end has no far side object.
    if (getFarSide() != nullptr)
        getFarSide()->StartSide(blocks, severeFrom, SPerfLimits{});
}

// The 0 stands in the place of the fixed blocks per second: here the count comes from bitRate and
// blockBits.
CG829EvalOos::CG829EvalOos(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring,
                           uint32_t blockBits, CFloatParameter* bitRate, uint32_t sesPercent)
    : TPerfEvalOos<CG829Eval>(bitRate, blockBits, manager, trigger, wiring, 0, sesPercent)
{
}
