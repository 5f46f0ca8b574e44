// The per-test view of one alarm: its history flag (":HIST"), the number of
// alarm seconds (":CNT") and a start and a stop event for every episode.
// The alarm's current flag comes from its continuous alarm evaluation.
//
// An alarm second is a test second (10 passes from the start) in which the
// alarm was enabled, active and not suppressed on at least one pass. An
// episode ends when the alarm goes inactive or becomes suppressed; one still
// open when the test stops gets no stop event, and the next start forgets it.
#pragma once

#include <cstdint>

#include "engine/measure/Evaluation.h"

class CAlarmResult;
class CBoolParameter;
class CBoolResult;
class CEventStartStop;
class CUint32Result;

class CMeasAlarmEval : public CMeasEvaluation {
public:
    // The event and the enable parameter may be null.
    CMeasAlarmEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* alarm, CBoolResult* history,
                   CUint32Result* seconds, CEventStartStop* event, CBoolParameter* enable);
    ~CMeasAlarmEval() override;

    void Evaluate() override;
    void InvalidateResults() override;

protected:
    void onStart() override;

private:
    void WriteEvent(bool start);

    CAlarmResult* m_pAlarm;
    CBoolResult* m_pHistory;
    CUint32Result* m_pSeconds;
    CEventStartStop* m_pEvent;
    uint8_t m_nTickInSecond;  // 0 to 9; its own, returns to 0 on each tenth pass
    bool m_bSeenThisSecond;
    bool m_bEpisodeOpen;  // a start event was written and its stop not yet
};
