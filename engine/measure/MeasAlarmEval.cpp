#include "engine/measure/MeasAlarmEval.h"

#include <cstdint>

#include "engine/measure/AlarmResult.h"
#include "engine/measure/Event.h"
#include "engine/measure/Result.h"

CMeasAlarmEval::CMeasAlarmEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* alarm,
                               CBoolResult* history, CUint32Result* seconds, CEventStartStop* event,
                               CBoolParameter* enable)
    : CMeasEvaluation(manager, trigger), m_pAlarm(alarm), m_pHistory(history), m_pSeconds(seconds), m_pEvent(event),
      m_nTickInSecond(0), m_bSeenThisSecond(false), m_bEpisodeOpen(false)
{
    setName("CMeasAlarmEval");
    AttachEnabling(CEnabling(enable));
}

CMeasAlarmEval::~CMeasAlarmEval()
{
    DetachEnabling();
}

void CMeasAlarmEval::WriteEvent(bool start)
{
    if (m_pEvent != nullptr)
        m_pEvent->Write(getElapsedTime(), start);
    m_bEpisodeOpen = start;
}

void CMeasAlarmEval::Evaluate()
{
    m_nTickInSecond = static_cast<uint8_t>((m_nTickInSecond + 1) % 10);

    // A switched-off alarm is left alone: no history, no episode change.
    if (m_pAlarm->IsEnabled()) {
        if (m_pAlarm->IsSuppressed()) {
            if (m_bEpisodeOpen)
                WriteEvent(false);
        } else if (m_pAlarm->Read()) {
            m_pHistory->Write(true, 0);
            m_bSeenThisSecond = true;
            if (!m_bEpisodeOpen)
                WriteEvent(true);
        } else {
            if (!m_pHistory->IsValid(0))
                m_pHistory->Write(false, 0);
            if (m_bEpisodeOpen)
                WriteEvent(false);
        }
    }

    if (m_nTickInSecond == 0 && m_bSeenThisSecond) {
        const uint32_t seconds = m_pSeconds->Read(0);
        if (seconds != UINT32_MAX)
            m_pSeconds->Write(seconds + 1, 0);
        m_bSeenThisSecond = false;
    }
}

void CMeasAlarmEval::InvalidateResults()
{
    m_pSeconds->Invalidate(0);
    m_pHistory->Invalidate(0);
}

void CMeasAlarmEval::onStart()
{
    InvalidateResults();
    m_nTickInSecond = 0;
    m_bSeenThisSecond = false;
    m_bEpisodeOpen = false;
    m_pSeconds->Write(0, 0);
    m_pHistory->Write(false, 0);
}
