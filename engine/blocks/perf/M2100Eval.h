// M.2100 evaluation objects: a bringing-into-service test of a PDH path on
// its frame words or CRC-4 (with the far end from the E bits), or out of
// service on the pattern's blocks, whose ES objective follows the bit rate.
// Judged by ES and SES; no block error counts.
#pragma once

#include "engine/blocks/perf/M2100Biso.h"
#include "engine/blocks/perf/PerfEvalOos.h"

class CM2100Eval : public CBisoEval {
public:
    // A second is severe from 30 % errored blocks.
    static constexpr uint32_t kSesPercent = 30;
    using CM2100EvalSide = CPerfSide;

    // objectives: SES and ES as fractions of the test period (no BBER).
    CM2100Eval(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring, const SBisoWiring& biso,
               uint32_t blocksPerSecond, float sesObjective, float esObjective)
        : CBisoEval(manager, trigger, wiring, biso, blocksPerSecond, SPerfObjectives{sesObjective, esObjective, 0.0f},
                    kSesPercent)
    {
    }

    // F = T x alloc x multiplier / 100, each BISO value half of
    // objective x F, each step stored in single precision.
    static SBisoLimits Limits(const SPerfObjectives& objectives, uint32_t runTime, float alloc, float multiplier);
    SBisoLimits LimitsFor(uint32_t runTime, float alloc, float multiplier) const override
    {
        return Limits(getObjectives(), runTime, alloc, multiplier);
    }
};

class CM2100EvalOos : public TPerfEvalOos<CM2100Eval> {
public:
    CM2100EvalOos(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring,
                  const SBisoWiring& biso, uint32_t blockBits, CFloatParameter* bitRate);

    // The ES objective at a bit rate in bit/s.
    static float EsObjectiveAt(float bitRate);
    static constexpr float kSesObjective = 0.001f;

protected:
    void onBitRate(float rate) override { setObjectives(SPerfObjectives{kSesObjective, EsObjectiveAt(rate), 0.0f}); }
};
