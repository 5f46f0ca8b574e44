// G.826 evaluation objects: in service on a frame word or CRC count with the
// standard's fixed blocks and objectives, and out of service on the test
// pattern's block errors, whose blocks and objectives follow the bit rate.
#pragma once

#include "engine/blocks/perf/PerfEvalOos.h"

class CG826Eval : public CPerfEval {
public:
    // A second is severe from 30 % errored blocks.
    static constexpr uint32_t kSesPercent = 30;
    using CG826EvalSide = CPerfSide;

    CG826Eval(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring, uint32_t blocksPerSecond,
              const SPerfObjectives& objectives)
        : CPerfEval(manager, trigger, wiring, blocksPerSecond, objectives, kSesPercent)
    {
    }
};

class CG826EvalOos : public TPerfEvalOos<CG826Eval> {
public:
    CG826EvalOos(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring, uint32_t blockBits,
                 CFloatParameter* bitRate);

    // The out-of-service objectives at a bit rate in bit/s.
    static SPerfObjectives ObjectivesAt(float bitRate);

protected:
    void onBitRate(float rate) override { setObjectives(ObjectivesAt(rate)); }
};
