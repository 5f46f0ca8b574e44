#include "engine/blocks/perf/G826Eval.h"

#include "engine/core/Parameter.h"

namespace {

// ESR objective bands of a path by its bit rate; above the last band ESR
// sets no effective limit.
struct SEsrBand {
    double upTo;
    float esr;
};
constexpr SEsrBand kEsrBands[] = {
#define BAND(UpTo, Esr) {UpTo, Esr},
#include "engine/blocks/perf/G826EsrBands.def"
};

}  // namespace

CG826EvalOos::CG826EvalOos(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring,
                           uint32_t blockBits, CFloatParameter* bitRate)
    : TPerfEvalOos<CG826Eval>(bitRate, blockBits, manager, trigger, wiring, 0, SPerfObjectives{})
{
}

SPerfObjectives CG826EvalOos::ObjectivesAt(float bitRate)
{
    SPerfObjectives o;
    o.sesr = 0.002f;
    o.bber = 0.0002f;
    o.esr = 1.0f;
    for (const SEsrBand& band : kEsrBands) {
        if (static_cast<double>(bitRate) <= band.upTo) {
            o.esr = band.esr;
            break;
        }
    }
    return o;
}
