/*
 * Adds the period results to the sides that CPerfEval has built, and picks the out-of-service
 * objectives from a table of bit rate bands. The bands are searched from the lowest entry and the
 * first match wins, so the table must be sorted by rising rate.
 */
#include "engine/blocks/perf/G828Eval.h"

#include "engine/core/Parameter.h"

namespace {

struct SOosBand {
    double upTo;
    float esr;
    float bber;
};
constexpr SOosBand kOosBands[] = {
#define BAND(UpTo, Esr, Bber) {UpTo, Esr, Bber},
#include "engine/blocks/perf/G828OosBands.def"
};

}  // namespace

CG828Eval::CG828Eval(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring,
                     const SG828PeriodResults& periods, uint32_t blocksPerSecond, const SPerfObjectives& objectives)
    : CPerfEval(manager, trigger, wiring, blocksPerSecond, objectives, kSesPercent)
{
    // The near side is used unchecked, while the far side may be null and its period results are
    // then ignored.
    getNearSide()->setG828Periods(periods.nearSep, periods.nearSepi);
    if (getFarSide() != nullptr)
        getFarSide()->setG828Periods(periods.farSep, periods.farSepi);
}

// The 0 blocks per second and the default objectives are only start values; onBitRate replaces the
// objectives.
CG828EvalOos::CG828EvalOos(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring,
                           const SG828PeriodResults& periods, uint32_t blockBits, CFloatParameter* bitRate)
    : TPerfEvalOos<CG828Eval>(bitRate, blockBits, manager, trigger, wiring, periods, 0, SPerfObjectives{})
{
}

SPerfObjectives CG828EvalOos::ObjectivesAt(float bitRate)
{
    // Above the VC-4 rate ESR sets no effective limit. A rate that is no
    // number falls through every band to it, as no comparison holds.
    SPerfObjectives o;
    o.sesr = 0.002f;
    o.esr = 1.0f;
    o.bber = 0.0001f;
    for (const SOosBand& band : kOosBands) {
        // The upper bound belongs to the band: a rate equal to upTo still takes that row.
        if (static_cast<double>(bitRate) <= band.upTo) {
            o.esr = band.esr;
            o.bber = band.bber;
            break;
        }
    }
    return o;
}
