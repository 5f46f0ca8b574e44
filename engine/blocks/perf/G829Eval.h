// G.829 evaluation objects: the shared machine on an SDH section's B1 or B2
// (the multiplex section with MS-REI as its far end) or out of service on
// the test pattern's block errors, whose blocks follow the bit rate. It
// counts and reports: no allocation, objectives or pass; the SES share is
// the layer's.
#pragma once

#include "engine/blocks/perf/PerfEvalOos.h"

class CG829Eval : public CPerfEval {
public:
    using CG829EvalSide = CPerfSide;

    // The wiring carries no pass, BE or allocation: G.829 has none.
    CG829Eval(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring, uint32_t blocksPerSecond,
              uint32_t sesPercent);

    uint32_t getSesPercent() const { return m_nSesPercent; }

protected:
    void onStart() override;

private:
    uint32_t m_nSesPercent;
};

// No objectives: only the blocks follow the rate.
class CG829EvalOos : public TPerfEvalOos<CG829Eval> {
public:
    CG829EvalOos(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring, uint32_t blockBits,
                 CFloatParameter* bitRate, uint32_t sesPercent);
};
