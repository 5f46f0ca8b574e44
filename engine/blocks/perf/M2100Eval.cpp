#include "engine/blocks/perf/M2100Eval.h"

#include "engine/core/Parameter.h"

namespace {

// ES objective bands of a path by its bit rate; above the last band ES sets
// no effective limit.
struct SEsBand {
    double upTo;
    float es;
};
constexpr SEsBand kEsBands[] = {
#define BAND(UpTo, Es) {UpTo, Es},
#include "engine/blocks/perf/M2100EsBands.def"
};

}  // namespace

SBisoLimits CM2100Eval::Limits(const SPerfObjectives& objectives, uint32_t runTime, float alloc, float multiplier)
{
    // Each step computed in double and stored in single precision.
    const double p = BisoStored(static_cast<double>(alloc) * multiplier);
    const double f = BisoStored(static_cast<double>(runTime) * p / 100.0);
    const SBisoBounds es = BisoBounds(BisoStored(objectives.esr * f / 2.0));
    const SBisoBounds ses = BisoBounds(BisoStored(objectives.sesr * f / 2.0));
    SBisoLimits l;
    l.s1Es = es.s1;
    l.s2Es = es.s2;
    l.s1Ses = ses.s1;
    l.s2Ses = ses.s2;
    return l;
}

CM2100EvalOos::CM2100EvalOos(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring,
                             const SBisoWiring& biso, uint32_t blockBits, CFloatParameter* bitRate)
    : TPerfEvalOos<CM2100Eval>(bitRate, blockBits, manager, trigger, wiring, biso, 0, 0.0f, 0.0f)
{
}

float CM2100EvalOos::EsObjectiveAt(float bitRate)
{
    for (const SEsBand& band : kEsBands) {
        if (static_cast<double>(bitRate) <= band.upTo)
            return band.es;
    }
    return 1.0f;
}
