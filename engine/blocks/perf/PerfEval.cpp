/*
 * Turns a wiring into one or two sides and drives them through a test. Execute attaches or
 * detaches the evaluation as its switches change, onStart hands both sides the same block rate and
 * severe threshold with freshly allocated limits, and Evaluate passes on each tick and joins the
 * verdicts at second boundaries. The far side exists only when a far sample is wired, so each use
 * of it is guarded. The functions at the end help the standards to prepare wirings and block
 * rates.
 */
#include "engine/blocks/perf/PerfEval.h"

#include <cmath>

#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"

// m_registration is declared last in the class, so the switch pointers it is given are already
// set, and it is destroyed before the other members.
CPerfEval::CPerfEval(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring,
                     uint32_t blocksPerSecond, const SPerfObjectives& objectives, uint32_t sesPercent)
    : CMeasEvaluation(manager, trigger),
      m_pNear(std::make_unique<CPerfSide>(wiring.nearDefects, nullptr, wiring.nearResults, wiring.nearSample)),
      m_pPass(wiring.pass), m_pAlloc(wiring.alloc), m_nBlocks(blocksPerSecond), m_objectives(objectives),
      m_nSesPercent(sesPercent), m_pEnable(wiring.enable), m_pSecondEnable(wiring.secondEnable),
      m_registration(this, {m_pEnable, m_pSecondEnable})
{
    if (wiring.farSample != nullptr)
        m_pFar =
            std::make_unique<CPerfSide>(wiring.farDefects, wiring.farExclusions, wiring.farResults, wiring.farSample);
}

CPerfEval::~CPerfEval()
{
    // Done in the body, while both sides still exist. The parts of derived classes are already
    // gone here, so none of their overrides can run.
    DisableTrigger();
    if (IsStarted())
        CMeasEvaluation::Stop();
}

// A switch that is not wired counts as set: with one switch the evaluation follows that one alone,
// with none it is always wanted.
bool CPerfEval::IsWanted() const
{
    const bool first = m_pEnable == nullptr || m_pEnable->Read(0);
    const bool second = m_pSecondEnable == nullptr || m_pSecondEnable->Read(0);
    return first && second;
}

bool CPerfEval::Execute()
{
    FollowWanted(IsWanted());
    return true;
}

void CPerfEval::onStart()
{
    // Must come before the pass is set, because it invalidates the pass result too.
    InvalidateResults();
    if (m_pPass != nullptr)
        m_pPass->Write(true, 0);
    const float blocks = static_cast<float>(m_nBlocks);
    auto limits = [this] {
        // The allocation is read for each product, as the setting may move.
        SPerfLimits l;
        // The allocation is in per cent: an objective of 0.04 at 40 % gives a limit of 0.016. The
        // product is formed in double and rounded to single precision once.
        l.sesr = static_cast<float>(static_cast<double>(m_pAlloc->Read(0)) * m_objectives.sesr / 100.0);
        l.esr = static_cast<float>(static_cast<double>(m_pAlloc->Read(0)) * m_objectives.esr / 100.0);
        l.bber = static_cast<float>(static_cast<double>(m_pAlloc->Read(0)) * m_objectives.bber / 100.0);
        return l;
    };
    const uint64_t severeFrom = PerfSevereBlocks(m_nBlocks, m_nSesPercent);
    m_pNear->StartSide(blocks, severeFrom, limits());
    if (m_pFar)
        m_pFar->StartSide(blocks, severeFrom, limits());
}

void CPerfEval::Evaluate()
{
    // Read once so that both sides close the same second.
    const bool boundary = isSecondBoundary();
    m_pNear->Evaluate(boundary);
    if (m_pFar)
        m_pFar->Evaluate(boundary);
    // The sides settle their verdicts when they close a second, so this comes after both Evaluate
    // calls and only at a boundary. Without a far side the near one decides alone.
    if (boundary && m_pPass != nullptr)
        m_pPass->Write(m_pNear->getPass() && (!m_pFar || m_pFar->getPass()), 0);
}

void CPerfEval::Enable()
{
    CEvaluation::Enable();
    m_pNear->Enable();
    if (m_pFar)
        m_pFar->Enable();
}

void CPerfEval::Disable()
{
    CEvaluation::Disable();
    m_pNear->Disable();
    if (m_pFar)
        m_pFar->Disable();
}

void CPerfEval::InvalidateResults()
{
    if (m_pPass != nullptr)
        m_pPass->Invalidate(0);
    m_pNear->InvalidateResults();
    if (m_pFar)
        m_pFar->InvalidateResults();
}

// Whole blocks only: 2048000 bit/s in blocks of 3000 bits gives 682, not 682.67. The range is
// tested before the cast, since converting a NaN or too large a double to uint32_t is undefined.
uint32_t PerfBlocksPerSecond(float bitRate, uint32_t blockBits)
{
    if (blockBits == 0 || !std::isfinite(bitRate) || bitRate < 0.0f)
        return 0;
    const double blocks = std::trunc(static_cast<double>(bitRate) / blockBits);
    if (blocks > 4294967295.0)
        return 0;
    return static_cast<uint32_t>(blocks);
}

// A null farSample means no far side is built, and the far lists then go unused.
SPerfEvalWiring PerfSourceWiring(CBoolParameter* enable, CBoolParameter* secondEnable, CAlarmResult* const* nearDefects,
                                 CAlarmResult* const* farExclusions, CAlarmResult* const* farDefects,
                                 CCountSample* nearSample, CCountSample* farSample)
{
    SPerfEvalWiring w;
    w.nearDefects = nearDefects;
    w.farExclusions = farExclusions;
    w.farDefects = farDefects;
    w.nearSample = nearSample;
    w.farSample = farSample;
    w.enable = enable;
    w.secondEnable = secondEnable;
    return w;
}

float PerfBitRate(CFloatParameter* bitRate)
{
    return bitRate->Read(0);
}
