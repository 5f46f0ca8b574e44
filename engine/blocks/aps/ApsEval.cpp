/*
 * Times a protection switch with a state machine fed one sensor entry per millisecond. onStart
 * copies the settings and Enable resets the state; Evaluate then hands the sample's entries to
 * Scan, which goes from checking to armed to timing. SwitchComplete and Fault lead back to
 * checking through Restart in repeat mode, or else to End, after which Evaluate does nothing until
 * the next Enable.
 */
#include "engine/blocks/aps/ApsEval.h"

#include "engine/blocks/aps/ApsSample.h"
#include "engine/blocks/aps/ApsSensors.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/Result.h"

CApsEval::CApsEval(CEvaluationManager* manager, CTrigger* trigger, const SApsEvalLinks& links)
    : CMeasEvaluation(manager, trigger), m_links(links), m_nSensor(APS_OFF), m_nT1(0), m_nT2(0), m_bRepeat(false),
      m_bSwitching(false), m_bArmed(false), m_nW(0), m_nK(0), m_bEnded(false)
{
    setName("CApsEval");
    AttachEnabling(CEnabling(links.valid));
}

CApsEval::~CApsEval()
{
    DetachEnabling();
}

void CApsEval::onStart()
{
    InvalidateResults();
    // The settings are copied once, so a change during a run takes effect at the next start.
    m_nSensor = m_links.sensor->Read(0);
    m_nT1 = m_links.t1->Read(0);
    m_nT2 = m_links.t2->Read(0);
    m_bRepeat = m_links.repeat->Read(0);
    m_links.result->Write(APS_CHECKING, 0);
}

void CApsEval::Enable()
{
    // The state starts again before the manager's tick can evaluate it.
    m_bSwitching = false;
    m_bArmed = false;
    m_nW = 0;
    m_nK = 0;
    m_bEnded = false;
    m_links.sample->Register();
    CMeasEvaluation::Enable();
}

void CApsEval::Disable()
{
    CMeasEvaluation::Disable();
    m_links.sample->Unregister();
}

void CApsEval::onStop()
{
    CUint32Result* maxTime = m_links.maxTime;
    CEnumResult* result = m_links.result;
    // In repeat mode Restart has overwritten the verdict with checking, so it is derived again
    // from the longest switch. Without a completed switch an error stands, and an unfinished state
    // is invalidated.
    if (maxTime->IsValid(0))
        result->Write(Verdict(maxTime->Read(0)), 0);
    else if (!(result->IsValid(0) && result->Read(0) == APS_ERROR))
        result->Invalidate(0);
}

void CApsEval::InvalidateResults()
{
    m_links.maxTime->Invalidate(0);
    m_links.minTime->Invalidate(0);
    m_links.time->Invalidate(0);
    m_links.result->Invalidate(0);
}

void CApsEval::Evaluate()
{
    if (m_bEnded)
        return;
    if (m_nSensor != APS_LOS && IsInhibited(m_links.faults)) {
        Fault();
        return;
    }
    // Every entry the tick read, so a late tick loses no millisecond.
    const uint32_t count = m_links.sample->getCount();
    for (uint32_t i = 0; i < count; ++i)
        if (!Scan(m_links.sample->Read(i) != 0))
            return;
}

bool CApsEval::Scan(bool defect)
{
    if (!m_bArmed) {
        ++m_nK;
        if (defect) {
            // A defect breaks the clean gate: repeat mode counts T2 again from zero, a single
            // measurement faults.
            m_nK = 0;
            if (!m_bRepeat) {
                Fault();
                return false;
            }
        }
        if (m_nK >= m_nT2)
            Arm();
        return true;
    }
    if (m_bSwitching) {
        ++m_nK;
        // The count runs on from the first defect and is not reset by later ones. With T2 at 50
        // and defects at entries 1, 4 and 10, the time is 10 and the switch completes at entry 50.
        if (defect)
            m_nW = m_nK;
        if (m_nK >= m_nT2)
            SwitchComplete();
        return !m_bEnded;
    }
    if (defect) {
        m_bSwitching = true;
        m_nK = 1;
        m_nW = 1;
        m_links.result->Write(APS_TIMING, 0);
    }
    return true;
}

void CApsEval::Arm()
{
    m_bArmed = true;
    m_nK = 0;
    m_links.result->Write(APS_ARMED, 0);
}

void CApsEval::SwitchComplete()
{
    m_links.time->Write(m_nW, 0);
    CUint32Result* maxTime = m_links.maxTime;
    if (!maxTime->IsValid(0) || maxTime->Read(0) < m_nW) {
        maxTime->Write(m_nW, 0);
        m_links.result->Write(Verdict(m_nW), 0);
    }
    CUint32Result* minTime = m_links.minTime;
    if (!minTime->IsValid(0) || minTime->Read(0) > m_nW)
        minTime->Write(m_nW, 0);
    if (m_bRepeat)
        Restart();
    else
        End();
}

void CApsEval::Fault()
{
    if (m_bRepeat) {
        Restart();
        return;
    }
    m_nK = m_nT2;
    m_links.result->Write(APS_ERROR, 0);
    End();
}

void CApsEval::Restart()
{
    m_bSwitching = false;
    m_bArmed = false;
    m_nW = 0;
    m_nK = 0;
    m_links.result->Write(APS_CHECKING, 0);
}

void CApsEval::End()
{
    m_bEnded = true;
    if (m_links.stop != nullptr)
        m_links.stop->FireEvent();
}
