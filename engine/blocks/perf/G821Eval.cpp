/*
 * Runs one CPerfSide as a complete evaluation. onStart derives the limits from the allocation and
 * the severe threshold from the bit rate, each Evaluate call runs the side, and second boundaries
 * publish its pass. The pass result is optional and null-checked before use; the two float
 * parameters are read unchecked and must exist.
 */
#include "engine/blocks/perf/G821Eval.h"

#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"

namespace {

SPerfSideResults G821Results(CUint32Result* es, CUint32Result* ses, CUint32Result* as, CUint32Result* uas,
                             CFloatResult* esr, CFloatResult* sesr, CUint32Result* efs)
{
    // Set by member name, so the order in which SPerfSideResults declares its members does not
    // matter.
    SPerfSideResults r;
    r.es = es;
    r.ses = ses;
    r.as = as;
    r.uas = uas;
    r.esr = esr;
    r.sesr = sesr;
    r.efs = efs;
    return r;
}

}  // namespace

CG821Eval::CG821Eval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* defects, CBoolResult* pass,
                     CUint32Result* es, CUint32Result* ses, CUint32Result* as, CUint32Result* uas, CFloatResult* esr,
                     CFloatResult* sesr, CUint32Result* efs, CFloatParameter* bitRate, CFloatParameter* alloc,
                     CCountSample* sample, CBoolParameter* enable)
    : CMeasEvaluation(manager, trigger),
      m_side(defects, nullptr, G821Results(es, ses, as, uas, esr, sesr, efs), sample), m_pPass(pass),
      m_pBitRate(bitRate), m_pAlloc(alloc)
{
    AttachEnabling(CEnabling(enable));
}

CG821Eval::~CG821Eval()
{
    // Detached in the body, while m_side and the other members still exist.
    DetachEnabling();
}

void CG821Eval::onStart()
{
    InvalidateResults();
    // The pass reads true from the start until the first second boundary replaces it.
    if (m_pPass != nullptr)
        m_pPass->Write(true, 0);
    const double alloc = m_pAlloc->Read(0);
    SPerfLimits limits;
    // The allocation is a percentage of the objective: at 50 the limits are 0.001 for SESR and
    // 0.04 for ESR.
    limits.sesr = static_cast<float>(alloc * kSesrObjective / 100.0);
    limits.esr = static_cast<float>(alloc * kEsrObjective / 100.0);
    limits.useBber = false;
    // A second with a bit error ratio of 1e-3 or more is severe.
    m_side.StartSide(0.0f, PerfSevereBits(m_pBitRate->Read(0)), limits);
}

void CG821Eval::Evaluate()
{
    const bool boundary = isSecondBoundary();
    m_side.Evaluate(boundary);
    // Written after the side has run, so the pass includes the second that has just ended.
    if (boundary && m_pPass != nullptr)
        m_pPass->Write(m_side.getPass(), 0);
}

void CG821Eval::Enable()
{
    CEvaluation::Enable();
    m_side.Enable();
}

void CG821Eval::Disable()
{
    CEvaluation::Disable();
    m_side.Disable();
}

void CG821Eval::InvalidateResults()
{
    if (m_pPass != nullptr)
        m_pPass->Invalidate(0);
    m_side.InvalidateResults();
}
