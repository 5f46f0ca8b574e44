// The bringing-into-service evaluation that M.2100 brings and M.2101 builds
// on: the per-second machine of every standard, but judged by limits S1 and
// S2 of the error counts, fixed at the start from the run time, the
// allocation and the BISO multiplier. The verdict result takes the greater
// verdict of the sides: fail while a side has had no available second, and
// no value before the first second.
#pragma once

#include <cstdint>

#include "engine/blocks/perf/PerfEval.h"

class CEnumResult;
class CUint32Parameter;

// The bringing-into-service part of an evaluation's wiring.
struct SBisoWiring {
    CEnumResult* verdict = nullptr;
    CFloatParameter* multiplier = nullptr;
    CUint32Parameter* runTime = nullptr;
    SBisoResults nearPeriods;
    SBisoResults farPeriods;
};

// S1 and S2 of one BISO value x: x -/+ 2 sqrt(x), truncated, S1 never below
// 0. A value that is no number or not above 0 gives 0 and 0; one beyond 32
// bits, and a bound beyond them, 4294967295.
struct SBisoBounds {
    uint32_t s1 = 0;
    uint32_t s2 = 0;
};
SBisoBounds BisoBounds(float x);

// A step of the limits' arithmetic stored in single precision; beyond the
// float range it is an infinity (then no number for BisoBounds), never an
// undefined conversion.
float BisoStored(double value);

class CBisoEval : public CPerfEval {
public:
    CBisoEval(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring, const SBisoWiring& biso,
              uint32_t blocksPerSecond, const SPerfObjectives& objectives, uint32_t sesPercent);

    void Evaluate() override;
    void InvalidateResults() override;

    // The limits of a test of runTime seconds at the given settings.
    virtual SBisoLimits LimitsFor(uint32_t runTime, float alloc, float multiplier) const = 0;

protected:
    void onStart() override;

private:
    CEnumResult* m_pVerdict;
    CFloatParameter* m_pAlloc;
    CFloatParameter* m_pMultiplier;
    CUint32Parameter* m_pRunTime;
};
