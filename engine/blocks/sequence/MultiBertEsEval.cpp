/*
 * Counts errored seconds by latching trouble in m_bErrored on each pass and settling it at the
 * second boundary, where the result grows by at most one and the latch is cleared.
 */
#include "engine/blocks/sequence/MultiBertEsEval.h"

#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

CMultiBertEsEval::CMultiBertEsEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* alarms,
                                   CUint64Result* seconds, CCountSample* bitErrors, CBoolParameter* enable)
    : CMeasEvaluation(manager, trigger), m_ppAlarms(alarms), m_pSeconds(seconds), m_pBitErrors(bitErrors)
{
    setName("CMultiBertEsEval");
    AttachEnabling(CEnabling(enable));
}

CMultiBertEsEval::~CMultiBertEsEval()
{
    DetachEnabling();
}

void CMultiBertEsEval::Evaluate()
{
    if (IsInhibited(m_ppAlarms) || (m_pBitErrors != nullptr && m_pBitErrors->Read() != 0))
        m_bErrored = true;
    // The latch is updated before this test, so an error seen on the boundary pass belongs to the
    // second that is ending.
    if (isSecondBoundary()) {
        if (m_bErrored)
            m_pSeconds->Write(m_pSeconds->Read(0) + 1, 0);
        m_bErrored = false;
    }
}

void CMultiBertEsEval::Enable()
{
    CEvaluation::Enable();
    if (m_pBitErrors != nullptr)
        m_pBitErrors->Register();
}

void CMultiBertEsEval::Disable()
{
    CEvaluation::Disable();
    if (m_pBitErrors != nullptr)
        m_pBitErrors->Unregister();
}

void CMultiBertEsEval::InvalidateResults()
{
    m_pSeconds->Invalidate(0);
}

void CMultiBertEsEval::onStart()
{
    InvalidateResults();
    m_bErrored = false;
    // Evaluate reads the result back to add one, so the count needs a written 0 to start from.
    m_pSeconds->Write(0, 0);
}
