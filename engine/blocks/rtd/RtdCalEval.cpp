#include "engine/blocks/rtd/RtdCalEval.h"

#include "engine/blocks/rtd/RtdValues.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/Result.h"

namespace {

constexpr int32_t kTimeoutTicks = 100;

}  // namespace

CRtdCalEval::CRtdCalEval(CEvaluationManager* manager, CTrigger* trigger, const SRtdType& type,
                         const SRtdCalLinks& links)
    : CRtdEvalBase(manager, trigger, type), m_links(links), m_nTick(0), m_nReturns(0), m_nSum(0), m_bEnded(false)
{
    setName("CRtdCalEval");
}

void CRtdCalEval::InvalidateResults()
{
    m_links.time->Invalidate(0);
    m_links.state->Invalidate(0);
}

void CRtdCalEval::onStart()
{
    InvalidateResults();
    m_nTick = 0;
    m_nReturns = 0;
    m_nSum = 0;
    m_bEnded = false;
}

void CRtdCalEval::Evaluate()
{
    if (m_bEnded)
        return;
    if (m_nTick == 0) {
        if (IsInhibited(m_links.faults)) {
            End(RTD_FAILED);
            return;
        }
        m_links.state->Write(RTD_RUNNING, 0);
        SendMarker();
        ++m_nTick;
        return;
    }
    if (Returned()) {
        ++m_nReturns;
        m_nSum += Count();
        if (m_nReturns < m_type.markers) {
            m_nTick = 0;
            MarkerOff();
            return;
        }
        m_links.time->Write(static_cast<uint32_t>(m_nSum / static_cast<uint64_t>(m_type.markers)), 0);
        End(RTD_COMPLETE);
        return;
    }
    if (m_nTick > kTimeoutTicks) {
        End(RTD_TIMED_OUT);
        return;
    }
    ++m_nTick;
}

void CRtdCalEval::End(int32_t state)
{
    m_links.state->Write(state, 0);
    m_bEnded = true;
    if (m_links.stop != nullptr)
        m_links.stop->FireEvent();
}
