/*
 * Takes one calibration from start to end state: each Evaluate either sends a marker or checks on
 * the one in flight through the base class, until all are back, one times out or a fault stands on
 * a send tick. After that Evaluate does nothing until onStart clears m_bEnded.
 */
#include "engine/blocks/rtd/RtdCalEval.h"

#include "engine/blocks/rtd/RtdValues.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/Result.h"

CRtdCalEval::CRtdCalEval(CEvaluationManager* manager, CTrigger* trigger, const SRtdType& type,
                         const SRtdCalLinks& links)
    : CRtdEvalBase(manager, trigger, type), m_links(links), m_bEnded(false)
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
    NewRun();
    m_bEnded = false;
}

void CRtdCalEval::Evaluate()
{
    if (m_bEnded)
        return;
    // Flight puts the tick back to 0 after each marker but the last, so faults are looked at
    // before every send.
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
    switch (Flight()) {
    case FLIGHT_ALL_BACK:
        // Whole division drops the fraction: a sum of 1003 over 10 markers shows 100.
        m_links.time->Write(static_cast<uint32_t>(m_nSum / static_cast<uint64_t>(m_type.markers)), 0);
        End(RTD_COMPLETE);
        break;
    case FLIGHT_TIMED_OUT: End(RTD_TIMED_OUT); break;
    default: break;
    }
}

void CRtdCalEval::End(int32_t state)
{
    m_links.state->Write(state, 0);
    m_bEnded = true;
    if (m_links.stop != nullptr)
        m_links.stop->FireEvent();
}
