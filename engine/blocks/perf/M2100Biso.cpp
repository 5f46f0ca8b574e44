/*
 * Computes the S1 and S2 limits of a bringing-into-service test and runs the evaluation judged by
 * them. At the start the run time, allocation and multiplier are turned into limits through
 * LimitsFor, which a derived class supplies, and both sides receive the same limits. The base
 * class then evaluates as usual, and at each second boundary the greater verdict of the sides
 * becomes the result.
 */
#include "engine/blocks/perf/M2100Biso.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"

namespace {

// The largest uint32_t, exact in double. A float would round it to 4294967296, so the comparisons
// with it are made in double.
constexpr double kTop = 4294967295.0;

uint32_t Truncated(float value)
{
    // X - D is -1 at X = 1 and below 0 for X < 4: S1 is then 0.
    if (!(value > 0.0f))
        return 0;
    // Converting a float beyond the target's range is undefined, so the bound is tested before the
    // cast.
    if (static_cast<double>(value) >= kTop)
        return 4294967295u;
    return static_cast<uint32_t>(value);
}

}  // namespace

SBisoBounds BisoBounds(float x)
{
    SBisoBounds b;
    // An infinite x also ends here with both bounds 0, not with the 32-bit maximum.
    if (!std::isfinite(x) || !(x > 0.0f))
        return b;
    if (static_cast<double>(x) > kTop) {
        b.s1 = b.s2 = 4294967295u;
        return b;
    }
    // For x = 100, d is 20 and the bounds are 80 and 120; for x = 10, d is about 6.32 and they
    // truncate to 3 and 16.
    const float d = static_cast<float>(2.0 * std::sqrt(static_cast<double>(x)));
    b.s1 = Truncated(x - d);
    b.s2 = Truncated(x + d);
    return b;
}

float BisoStored(double value)
{
    // NaN fails both comparisons and is passed on as a NaN by the cast.
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (value > kLargest)
        return std::numeric_limits<float>::infinity();
    if (value < -kLargest)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

CBisoEval::CBisoEval(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring,
                     const SBisoWiring& biso, uint32_t blocksPerSecond, const SPerfObjectives& objectives,
                     uint32_t sesPercent)
    : CPerfEval(manager, trigger, wiring, blocksPerSecond, objectives, sesPercent), m_pVerdict(biso.verdict),
      m_pAlloc(wiring.alloc), m_pMultiplier(biso.multiplier), m_pRunTime(biso.runTime)
{
    // The sides get their period results once, at construction; the limits follow at each start.
    getNearSide()->UseBiso(biso.nearPeriods);
    if (getFarSide() != nullptr)
        getFarSide()->UseBiso(biso.farPeriods);
}

void CBisoEval::onStart()
{
    // The base start comes first, and the limits are then added to sides already started.
    CPerfEval::onStart();
    // Read once: the settings are locked while the test runs.
    const SBisoLimits limits = LimitsFor(m_pRunTime->Read(0), m_pAlloc->Read(0), m_pMultiplier->Read(0));
    getNearSide()->StartBiso(limits);
    if (getFarSide() != nullptr)
        getFarSide()->StartBiso(limits);
}

void CBisoEval::Evaluate()
{
    // The base has to process the second before the sides are asked for their verdicts.
    CPerfEval::Evaluate();
    if (!isSecondBoundary())
        return;
    int32_t verdict = getNearSide()->getBisoVerdict();
    if (getFarSide() != nullptr)
        verdict = std::max(verdict, getFarSide()->getBisoVerdict());
    if (verdict == CPerfSide::kNoBisoVerdict)
        m_pVerdict->Invalidate(0);
    else
        m_pVerdict->Write(verdict, 0);
}

void CBisoEval::InvalidateResults()
{
    CPerfEval::InvalidateResults();
    m_pVerdict->Invalidate(0);
    getNearSide()->InvalidateBiso();
    if (getFarSide() != nullptr)
        getFarSide()->InvalidateBiso();
}
