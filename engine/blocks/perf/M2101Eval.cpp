#include "engine/blocks/perf/M2101Eval.h"

#include "engine/core/Parameter.h"

namespace {

// Objective bands of a path by its bit rate; above the last band ESR sets
// no effective limit.
struct SBand {
    double upTo;
    float esr;
    float bber;
};
constexpr SBand kBands[] = {
#define BAND(UpTo, Esr, Bber) {UpTo, Esr, Bber},
#include "engine/blocks/perf/M2101Bands.def"
};

}  // namespace

SBisoLimits CM2101Eval::Limits(const SPerfObjectives& objectives, uint32_t blocksPerSecond, bool section,
                               uint32_t runTime, float alloc, float multiplier)
{
    // Each step computed in double and stored in single precision, as the
    // standard's worked examples come out.
    const double p = BisoStored(static_cast<double>(alloc) * multiplier);
    const double f = BisoStored(static_cast<double>(runTime) * p / 100.0);
    const double d = section ? 10.0 : 2.0;
    const double esF = BisoStored(objectives.esr * f);
    const double sesF = BisoStored(objectives.sesr * f);
    const double bbeF = BisoStored(objectives.bber * f * blocksPerSecond);
    const SBisoBounds es = BisoBounds(BisoStored(esF / d));
    // SES is halved on sections too.
    const SBisoBounds ses = BisoBounds(BisoStored(sesF / 2.0));
    const SBisoBounds bbe = BisoBounds(BisoStored(bbeF / d));
    SBisoLimits l;
    l.s1Es = es.s1;
    l.s2Es = es.s2;
    l.s1Ses = ses.s1;
    l.s2Ses = ses.s2;
    l.s1Bbe = bbe.s1;
    l.s2Bbe = bbe.s2;
    l.useBbe = true;
    return l;
}

CM2101EvalOos::CM2101EvalOos(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring,
                             const SBisoWiring& biso, uint32_t blockBits, CFloatParameter* bitRate)
    : TPerfEvalOos<CM2101Eval>(bitRate, blockBits, manager, trigger, wiring, biso, 0, kSesPercent, SPerfObjectives{},
                               false)
{
}

SPerfObjectives CM2101EvalOos::ObjectivesAt(float bitRate)
{
    SPerfObjectives o{kSesrObjective, 1.0f, 5e-5f};
    for (const SBand& band : kBands) {
        if (static_cast<double>(bitRate) <= band.upTo) {
            o.esr = band.esr;
            o.bber = band.bber;
            break;
        }
    }
    return o;
}
