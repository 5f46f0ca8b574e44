/*
 * Reports whether clock slip can be measured and adds up the slip during a test. Each tick the two
 * measuring evaluations add a count difference to an accumulator; at the second boundary
 * BookSecond adds its size to the result, unless some tick of that second was invalid. The carries
 * link one second to the next and the accumulator lives for one second, so onStart clears both.
 * The state evaluation works apart from these and only looks at the alarms.
 */
#include "engine/measure/SlipEval.h"

#include "engine/core/Parameter.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

namespace {

// A missing or disabled alarm counts as inactive, so callers need no null check.
bool IsActive(const CAlarmResult* alarm)
{
    return alarm != nullptr && alarm->IsEnabled() && alarm->Read();
}

// The measurement also counts a suppressed alarm, so a second can be invalid while the state
// evaluation still reports 0.
bool IsActiveOrSuppressed(const CAlarmResult* alarm)
{
    return alarm != nullptr && alarm->IsEnabled() && (alarm->Read() || alarm->IsSuppressed());
}

// Books a completed, valid second. Only the first second of a run of
// same-sign seconds loses one unit interval: the carry gives it back to every
// following one. Each step is rounded to single precision.
void BookSecond(CFloatResult* slip, float accumulator, float* positiveCarry, float* negativeCarry)
{
    // Starting from slip 0 with both carries 0, seconds of 3, 2, 0 and -4 give 2, 4, 4 and 7: the
    // first loses one unit, the second gets it back, and the change of sign loses one again. A
    // second of exactly 0 enters neither branch and leaves the carries alone, so it does not break
    // a run.
    if (accumulator > 0.0f) {
        float value = static_cast<float>(slip->Read(0) + accumulator);
        value = static_cast<float>(value - 1.0f);
        value = static_cast<float>(value + *positiveCarry);
        slip->Write(value, 0);
        *positiveCarry = 1.0f;
        *negativeCarry = 0.0f;
    } else if (accumulator < 0.0f) {
        // The accumulator is negative here, so subtracting it adds its size.
        float value = static_cast<float>(slip->Read(0) - accumulator);
        value = static_cast<float>(value - 1.0f);
        value = static_cast<float>(value + *negativeCarry);
        slip->Write(value, 0);
        *positiveCarry = 0.0f;
        *negativeCarry = 1.0f;
    }
}

}  // namespace

// ---- Slip state

CContSlipAlarmEval::CContSlipAlarmEval(CEvaluationManager* manager, CAlarmResult* lossOfSignal,
                                       CAlarmResult* extSyncLoss, CEnumResult* state, CBoolParameter* tickExt,
                                       CBoolParameter* enable)
    : CContEvaluation(manager), m_bTickExt(false), m_pLossOfSignal(lossOfSignal), m_pExtSyncLoss(extSyncLoss),
      m_pState(state), m_pTickExt(tickExt)
{
    setName("CContSlipAlarmEval");
    if (m_pTickExt != nullptr)
        m_pTickExt->Register(this);
    AttachEnabling(CEnabling(enable));
}

CContSlipAlarmEval::~CContSlipAlarmEval()
{
    DetachEnabling();
    if (m_pTickExt != nullptr)
        m_pTickExt->Unregister(this);
}

bool CContSlipAlarmEval::Execute()
{
    FollowEnabling();
    // Without the parameter m_bTickExt stays false and the state never becomes 2.
    if (m_pTickExt != nullptr)
        m_bTickExt = m_pTickExt->Read(0);
    return true;
}

void CContSlipAlarmEval::Evaluate()
{
    // Suppression is not looked at here: the state names the lost signal.
    int32_t state = 0;
    // Loss of signal comes first: when both alarms are active the state is 1.
    if (IsActive(m_pLossOfSignal))
        state = 1;
    else if (m_bTickExt && IsActive(m_pExtSyncLoss))
        state = 2;
    m_pState->Write(state, 0);
}

void CContSlipAlarmEval::InvalidateResults()
{
    m_pState->Invalidate(0);
}

// ---- Slip against the reference

CMeasSlipEval::CMeasSlipEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* lossOfSignal,
                             CAlarmResult* extSyncLoss, CFloatResult* slip, CCountSample* sample, uint32_t nominalCount,
                             CBoolParameter* tickExt, CBoolParameter* enable)
    : CMeasEvaluation(manager, trigger), m_pLossOfSignal(lossOfSignal), m_pExtSyncLoss(extSyncLoss), m_pSample(sample),
      m_pTickExt(tickExt), m_bTickExt(false), m_fPositiveCarry(0.0f), m_fNegativeCarry(0.0f), m_pSlip(slip),
      m_nNominalCount(nominalCount), m_fAccumulator(0.0f), m_bInvalidSecond(false)
{
    setName("CMeasSlipEval");
    AttachEnabling(CEnabling(enable));
}

CMeasSlipEval::~CMeasSlipEval()
{
    DetachEnabling();
}

void CMeasSlipEval::Evaluate()
{
    // One bad tick spoils the whole second. The carries are cleared at once and nothing is booked
    // at its end, so the next valid second with a difference counts as the first of a new run and
    // loses one unit.
    if (IsActiveOrSuppressed(m_pLossOfSignal) || (m_bTickExt && IsActiveOrSuppressed(m_pExtSyncLoss))) {
        m_bInvalidSecond = true;
        m_fPositiveCarry = 0.0f;
        m_fNegativeCarry = 0.0f;
    }

    // The difference of the two counts is exact; only the sum is rounded.
    const int64_t difference = static_cast<int64_t>(m_pSample->Read()) - static_cast<int64_t>(m_nNominalCount);
    // A count of 999 against a nominal 1000 adds -1. The sum is held in single precision, which
    // has gaps between whole numbers above 16777216.
    m_fAccumulator = static_cast<float>(static_cast<double>(m_fAccumulator) + static_cast<double>(difference));

    // The boundary tick's own difference has already been added, so it belongs to the second that
    // ends here.
    if (isSecondBoundary()) {
        if (!m_bInvalidSecond)
            BookSecond(m_pSlip, m_fAccumulator, &m_fPositiveCarry, &m_fNegativeCarry);
        // Cleared after an invalid second too, so that its differences do not leak into the next
        // one.
        m_fAccumulator = 0.0f;
        m_bInvalidSecond = false;
    }
}

void CMeasSlipEval::Enable()
{
    CEvaluation::Enable();
    // The count sample is registered only while the evaluation is on, so it costs no reads
    // otherwise; Disable must undo this.
    m_pSample->Register();
}

void CMeasSlipEval::Disable()
{
    CEvaluation::Disable();
    m_pSample->Unregister();
}

void CMeasSlipEval::InvalidateResults()
{
    m_pSlip->Invalidate(0);
}

void CMeasSlipEval::onStart()
{
    InvalidateResults();
    m_fAccumulator = 0.0f;
    m_fPositiveCarry = 0.0f;
    m_fNegativeCarry = 0.0f;
    m_bInvalidSecond = false;
    // Writing after the invalidation leaves a valid 0.0; the two-signal form uses the opposite
    // order to start out invalid.
    m_pSlip->Write(0.0f, 0);
    // Taken once for the whole test: a change of the setting while it runs takes effect at the
    // next start.
    m_bTickExt = m_pTickExt != nullptr && m_pTickExt->Read(0);
}

// ---- Slip between two received signals

CMeasSlipRx2Eval::CMeasSlipRx2Eval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                                   CFloatResult* slip, CCountSample* first, CCountSample* second,
                                   CBoolParameter* enable)
    : CMeasEvaluation(manager, trigger), m_ppInhibitList(inhibitList), m_pFirst(first), m_pSecond(second),
      m_fPositiveCarry(0.0f), m_fNegativeCarry(0.0f), m_pSlip(slip), m_fAccumulator(0.0f), m_bInvalidSecond(false)
{
    setName("CMeasSlipRx2Eval");
    AttachEnabling(CEnabling(enable));
}

CMeasSlipRx2Eval::~CMeasSlipRx2Eval()
{
    DetachEnabling();
}

void CMeasSlipRx2Eval::Evaluate()
{
    // The inhibit list takes the place of the two alarms, with the same effect on the second and
    // the carries.
    if (IsInhibited(m_ppInhibitList)) {
        m_bInvalidSecond = true;
        m_fPositiveCarry = 0.0f;
        m_fNegativeCarry = 0.0f;
    }

    // As against the reference, except that the first count is rounded to
    // single precision before the (exact) subtraction.
    const float first = static_cast<float>(m_pFirst->Read());
    // Positive when the first signal is the faster one. Swapping the signals changes the sign, but
    // BookSecond adds the size either way. Counts up to 16777216 pass through the rounding
    // unchanged.
    const double difference = static_cast<double>(first) - static_cast<double>(m_pSecond->Read());
    m_fAccumulator = static_cast<float>(static_cast<double>(m_fAccumulator) + difference);

    if (isSecondBoundary()) {
        if (!m_bInvalidSecond)
            BookSecond(m_pSlip, m_fAccumulator, &m_fPositiveCarry, &m_fNegativeCarry);
        m_fAccumulator = 0.0f;
        m_bInvalidSecond = false;
    }
}

void CMeasSlipRx2Eval::Enable()
{
    CEvaluation::Enable();
    // Both counts are needed for a difference, so the two samples join and leave together.
    m_pFirst->Register();
    m_pSecond->Register();
}

void CMeasSlipRx2Eval::Disable()
{
    CEvaluation::Disable();
    m_pFirst->Unregister();
    m_pSecond->Unregister();
}

void CMeasSlipRx2Eval::InvalidateResults()
{
    m_pSlip->Invalidate(0);
}

void CMeasSlipRx2Eval::onStart()
{
    // 0.0 underneath, but invalid until a second writes it.
    m_pSlip->Write(0.0f, 0);
    InvalidateResults();
    // With both carries at 0, the first valid second that has a difference loses one unit, as
    // after an invalid second.
    m_fAccumulator = 0.0f;
    m_fPositiveCarry = 0.0f;
    m_fNegativeCarry = 0.0f;
    m_bInvalidSecond = false;
}
