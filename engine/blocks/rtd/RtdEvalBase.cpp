/*
 * Holds the marker handling that the delay evaluations share, tied to the committed type by an
 * enabling. A derived class calls SendMarker, counts the tick on, and then calls Flight once a
 * tick, which sums the counts and reports whether the run is done, timed out or ready for its next
 * marker.
 */
#include "engine/blocks/rtd/RtdEvalBase.h"

#include "engine/blocks/bert/ErrorExec.h"
#include "engine/measure/Sample.h"

namespace {

constexpr int32_t kTimeoutTicks = 100;

}  // namespace

CRtdEvalBase::CRtdEvalBase(CEvaluationManager* manager, CTrigger* trigger, const SRtdType& type)
    : CMeasEvaluation(manager, trigger), m_type(type), m_nTick(0), m_nReturns(0),
      m_nSum(0), m_enableList{type.value, -1}, m_bMarkerOn(false)
{
    AttachEnabling(CEnabling(type.type, m_enableList));
}

CRtdEvalBase::~CRtdEvalBase()
{
    DetachEnabling();
}

void CRtdEvalBase::Enable()
{
    CMeasEvaluation::Enable();
    m_type.counter->Register();
    m_type.complete->Register();
}

void CRtdEvalBase::Disable()
{
    CMeasEvaluation::Disable();
    m_type.counter->Unregister();
    m_type.complete->Unregister();
    // Takes back a marker still on, so that the injection does not outlive the evaluation.
    MarkerOff();
}

void CRtdEvalBase::SendMarker()
{
    if (m_type.source == nullptr)
        return;
    m_type.source->InjectDelay();
    m_bMarkerOn = true;
}

void CRtdEvalBase::MarkerOff()
{
    if (m_type.source == nullptr || !m_bMarkerOn)
        return;
    m_type.source->InjectOff();
    m_type.source->SendNow();
    m_bMarkerOn = false;
}

void CRtdEvalBase::NewRun()
{
    m_nTick = 0;
    m_nReturns = 0;
    m_nSum = 0;
}

CRtdEvalBase::EFlight CRtdEvalBase::Flight()
{
    if (m_type.complete->Read()) {
        ++m_nReturns;
        m_nSum += m_type.counter->Read();
        if (m_nReturns >= m_type.markers)
            return FLIGHT_ALL_BACK;
        m_nTick = 0;
        MarkerOff();
        return FLIGHT_NEXT;
    }
    // The sender leaves the tick at 1, so the 101st check without a return times out; completion
    // is read first and still counts on that tick.
    if (m_nTick > kTimeoutTicks)
        return FLIGHT_TIMED_OUT;
    ++m_nTick;
    return FLIGHT_OUT;
}
