// M.2101 evaluation objects: a bringing-into-service test of one SDH layer
// (multiplex section, higher- or lower-order path, each with its far end) or
// out of service on the pattern's blocks, whose objectives follow the bit
// rate. Judged by ES, SES and BBE; severely errored periods are counted.
#pragma once

#include "engine/blocks/perf/M2100Biso.h"
#include "engine/blocks/perf/PerfEvalOos.h"

class CM2101Eval : public CBisoEval {
public:
    using CM2101EvalSide = CPerfSide;

    // sesPercent: the share of errored blocks, in per cent, from which a
    // second is severe. section: a multiplex section, whose ES and BBE BISO values
    // are a tenth of the objective instead of a half.
    CM2101Eval(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring, const SBisoWiring& biso,
               uint32_t blocksPerSecond, uint32_t sesPercent, const SPerfObjectives& objectives, bool section)
        : CBisoEval(manager, trigger, wiring, biso, blocksPerSecond, objectives, sesPercent), m_bSection(section)
    {
    }

    // Each step stored in single precision: F = T x alloc x multiplier / 100; the ES and
    // BBE BISO values are objective x F (x blocks) over 2, or over 10 on a
    // section, the SES one always over 2.
    static SBisoLimits Limits(const SPerfObjectives& objectives, uint32_t blocksPerSecond, bool section,
                              uint32_t runTime, float alloc, float multiplier);
    SBisoLimits LimitsFor(uint32_t runTime, float alloc, float multiplier) const override
    {
        return Limits(getObjectives(), getBlocksPerSecond(), m_bSection, runTime, alloc, multiplier);
    }

private:
    bool m_bSection;
};

class CM2101EvalOos : public TPerfEvalOos<CM2101Eval> {
public:
    static constexpr uint32_t kSesPercent = 15;
    static constexpr float kSesrObjective = 0.001f;

    CM2101EvalOos(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring,
                  const SBisoWiring& biso, uint32_t blockBits, CFloatParameter* bitRate);

    // The objectives at a bit rate in bit/s.
    static SPerfObjectives ObjectivesAt(float bitRate);

protected:
    void onBitRate(float rate) override { setObjectives(ObjectivesAt(rate)); }
};
