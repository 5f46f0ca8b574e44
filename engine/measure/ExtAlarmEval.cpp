/*
 * Watches one alarm during a test, writing an event when it starts or ends and counting the
 * seconds in which it was active. Evaluate groups ten passes into a second; onStart resets that
 * grouping and the count.
 */
#include "engine/measure/ExtAlarmEval.h"

#include "engine/measure/AlarmResult.h"
#include "engine/measure/Event.h"
#include "engine/measure/Result.h"

CMeasAlarmExtEval::CMeasAlarmExtEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* alarm,
                                     CUint32Result* seconds, CEventStartStopExt* event, CBoolParameter* enable)
    : CMeasEvaluation(manager, trigger), m_pAlarm(alarm), m_pSeconds(seconds), m_pEvent(event), m_nTickInSecond(0),
      m_bSeenThisSecond(false), m_bEventOpen(false)
{
    setName("CMeasAlarmExtEval");
    // Comes last, because without a parameter this joins the trigger at once and the fields must
    // be ready.
    AttachEnabling(CEnabling(enable));
}

CMeasAlarmExtEval::~CMeasAlarmExtEval()
{
    DetachEnabling();
}

void CMeasAlarmExtEval::WriteEvent(bool start, uint32_t extra)
{
    if (m_pEvent != nullptr)
        m_pEvent->Write(getElapsedTime(), start, extra);
    m_bEventOpen = start;
}

void CMeasAlarmExtEval::Evaluate()
{
    m_nTickInSecond = static_cast<uint8_t>((m_nTickInSecond + 1) % 10);

    // A switched-off alarm changes nothing.
    if (m_pAlarm->IsEnabled()) {
        // Suppression closes an open event, but a second already marked as seen still counts.
        if (m_pAlarm->IsSuppressed()) {
            if (m_bEventOpen)
                WriteEvent(false, ALARM_EXT_SUPPRESSED);
        } else if (m_pAlarm->Read()) {
            m_bSeenThisSecond = true;
            if (!m_bEventOpen)
                WriteEvent(true, ALARM_EXT_STARTED);
        } else if (m_bEventOpen) {
            WriteEvent(false, ALARM_EXT_ENDED);
        }
    }

    if (m_nTickInSecond == 0 && m_bSeenThisSecond) {
        const uint32_t seconds = m_pSeconds->Read(0);
        // The count stops at its maximum instead of wrapping to 0.
        if (seconds != UINT32_MAX)
            m_pSeconds->Write(seconds + 1, 0);
        m_bSeenThisSecond = false;
    }
}

void CMeasAlarmExtEval::InvalidateResults()
{
    m_pSeconds->Invalidate(0);
}

void CMeasAlarmExtEval::onStart()
{
    InvalidateResults();
    m_nTickInSecond = 0;
    m_bSeenThisSecond = false;
    m_bEventOpen = false;
    // Follows the invalidation, so that the test begins with a count of 0 rather than no value.
    m_pSeconds->Write(0, 0);
}
