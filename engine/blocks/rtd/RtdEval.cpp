/*
 * Measures the delay in runs of markers and turns their mean count into the time shown. m_nTick
 * carries the state: negative in the pause, 0 when a marker is due, positive while one is out.
 * Evaluate passes the tick to SendTick or InFlight accordingly; Complete writes the results and,
 * in repeat mode, goes through Pause to the next run.
 */
#include "engine/blocks/rtd/RtdEval.h"

#include "engine/blocks/rtd/RtdValues.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/Result.h"

namespace {

// Ticks from a result to the next run.
constexpr int32_t kPauseTicks = 10;

}  // namespace

CRtdEval::CRtdEval(CEvaluationManager* manager, CTrigger* trigger, const SRtdType& type, const SRtdEvalLinks& links)
    : CRtdEvalBase(manager, trigger, type), m_links(links), m_nConstant(0), m_nMode(RTD_CAL_OFF), m_bRepeat(false),
      m_nTotal(0), m_nMarkersTotal(0), m_bEnded(false)
{
    setName("CRtdEval");
}

void CRtdEval::InvalidateResults()
{
    m_links.time->Invalidate(0);
    m_links.maxTime->Invalidate(0);
    m_links.minTime->Invalidate(0);
    m_links.aveTime->Invalidate(0);
    m_links.state->Invalidate(0);
}

void CRtdEval::onStart()
{
    InvalidateResults();
    // Latched for the whole measurement; a later change of these parameters counts from the next
    // start.
    m_nConstant = m_links.constant->Read(0);
    m_nMode = m_links.mode->Read(0);
    m_bRepeat = m_links.repeat->Read(0);
    NewRun();
    m_nTotal = 0;
    m_nMarkersTotal = 0;
    m_bEnded = false;
}

void CRtdEval::onStop()
{
    CEnumResult* state = m_links.state;
    if (state->IsValid(0) && state->Read(0) == RTD_RUNNING)
        state->Write(RTD_COMPLETE, 0);
}

void CRtdEval::Evaluate()
{
    if (m_bEnded)
        return;
    // The pause ends on its tenth tick, which sends the next run's marker.
    if (m_nTick < 0 && ++m_nTick < 0)
        return;
    const bool faulted = IsInhibited(m_links.faults);
    if (m_nTick == 0)
        SendTick(faulted);
    else
        InFlight(faulted);
}

void CRtdEval::SendTick(bool faulted)
{
    // A fault here ends the measurement only while this run has no marker back and no repeat run
    // has completed; otherwise the run is dropped and a new one follows the pause.
    if (faulted && m_nReturns == 0 && m_nMarkersTotal == 0) {
        End(RTD_FAILED);
        return;
    }
    if (faulted) {
        m_links.time->Invalidate(0);
        Pause();
        return;
    }
    m_links.state->Write(RTD_RUNNING, 0);
    SendMarker();
    ++m_nTick;
}

void CRtdEval::InFlight(bool faulted)
{
    if (faulted) {
        MarkerOff();
        if (m_bRepeat) {
            m_links.time->Invalidate(0);
            Pause();
        } else {
            End(RTD_FAILED);
        }
        return;
    }
    switch (Flight()) {
    case FLIGHT_ALL_BACK: Complete(); break;
    case FLIGHT_TIMED_OUT: End(RTD_TIMED_OUT); break;
    default: break;
    }
}

void CRtdEval::Complete()
{
    // With a sum of 1000 over 10 markers, a constant of 20 and a divisor of 8, the mean is 100 and
    // the time (100 - 20) / 8 = 10; RTD_CAL_VAL shows the 100.
    const float mean = static_cast<float>(m_nSum) / static_cast<float>(m_type.markers);
    const float time = m_nMode == RTD_CAL_VAL ? mean : Milliseconds(mean);
    m_links.time->Write(time, 0);
    if (!m_bRepeat) {
        End(RTD_COMPLETE);
        return;
    }
    // onStart invalidated both extremes, so the first run sets them; they compare the times of
    // whole runs, not of single markers.
    CFloatResult* maxTime = m_links.maxTime;
    if (!maxTime->IsValid(0) || time > maxTime->Read(0))
        maxTime->Write(time, 0);
    CFloatResult* minTime = m_links.minTime;
    if (!minTime->IsValid(0) || time < minTime->Read(0))
        minTime->Write(time, 0);
    // The sum must be added before Pause, whose NewRun clears it.
    m_nTotal += m_nSum;
    m_nMarkersTotal += static_cast<uint32_t>(m_type.markers);
    const float average = static_cast<float>(m_nTotal) / static_cast<float>(m_nMarkersTotal);
    const float c = static_cast<float>(m_nConstant);
    m_links.aveTime->Write(average > c ? (average - c) / m_type.divisor : 0.0f, 0);
    MarkerOff();
    Pause();
}

float CRtdEval::Milliseconds(float mean) const
{
    // A mean of 12 against a constant of 20 with a divisor of 8 gives -1 in RTD_CAL_DIFF and 0
    // otherwise.
    const float c = static_cast<float>(m_nConstant);
    if (mean > c || m_nMode == RTD_CAL_DIFF)
        return (mean - c) / m_type.divisor;
    return 0.0f;
}

void CRtdEval::Pause()
{
    NewRun();
    m_nTick = -kPauseTicks;
}

void CRtdEval::End(int32_t state)
{
    // Written before the event fires, so that an onStop that follows no longer finds RTD_RUNNING
    // and leaves this state alone.
    m_links.state->Write(state, 0);
    m_bEnded = true;
    if (m_links.stop != nullptr)
        m_links.stop->FireEvent();
}
