// G.828 evaluation objects: the G.826 machine with severely errored periods
// and their intensity on each side and no BE, in service on a path's BIP
// with its REI as the far end, or out of service on the test pattern's
// block errors, whose blocks and objectives follow the bit rate.
#pragma once

#include "engine/blocks/perf/PerfEvalOos.h"

// The period results of the two sides; the far ones unused without a far side.
struct SG828PeriodResults {
    CUint32Result* nearSep = nullptr;
    CFloatResult* nearSepi = nullptr;
    CUint32Result* farSep = nullptr;
    CFloatResult* farSepi = nullptr;
};

class CG828Eval : public CPerfEval {
public:
    // A second is severe from 30 % errored blocks.
    static constexpr uint32_t kSesPercent = 30;
    using CG828EvalSide = CPerfSide;

    // The wiring carries no BE result: G.828 has none.
    CG828Eval(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring,
              const SG828PeriodResults& periods, uint32_t blocksPerSecond, const SPerfObjectives& objectives);
};

class CG828EvalOos : public TPerfEvalOos<CG828Eval> {
public:
    CG828EvalOos(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring,
                 const SG828PeriodResults& periods, uint32_t blockBits, CFloatParameter* bitRate);

    // The out-of-service objectives at a bit rate in bit/s.
    static SPerfObjectives ObjectivesAt(float bitRate);

protected:
    void onBitRate(float rate) override { setObjectives(ObjectivesAt(rate)); }
};
