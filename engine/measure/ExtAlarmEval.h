// The per-test view of one alarm, extended: the number of alarm seconds and
// a start/stop event for every episode whose extra value tells how it went:
// 55 the alarm came on, 33 it went off, 22 a superior alarm suppressed it.
//
// An alarm second is a group of ten passes counted from the start in which
// the alarm was enabled, active and not suppressed on at least one pass. An
// episode still open when the test stops stays open in the log; the next
// start forgets it.
#pragma once

#include <cstdint>

#include "engine/measure/Evaluation.h"

class CAlarmResult;
class CBoolParameter;
class CEventStartStopExt;
class CUint32Result;

// Extra values of the start/stop event.
const uint32_t ALARM_EXT_STARTED = 55;
const uint32_t ALARM_EXT_ENDED = 33;
const uint32_t ALARM_EXT_SUPPRESSED = 22;

class CMeasAlarmExtEval : public CMeasEvaluation {
public:
    // The event and the enable parameter may be null.
    CMeasAlarmExtEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* alarm, CUint32Result* seconds,
                      CEventStartStopExt* event, CBoolParameter* enable);
    ~CMeasAlarmExtEval() override;

    void Evaluate() override;
    void InvalidateResults() override;

protected:
    void onStart() override;

private:
    void WriteEvent(bool start, uint32_t extra);

    CAlarmResult* m_pAlarm;
    CUint32Result* m_pSeconds;
    CEventStartStopExt* m_pEvent;
    uint8_t m_nTickInSecond;  // 0 to 9, its own count of passes
    bool m_bSeenThisSecond;
    bool m_bEventOpen;  // a start event was written and its stop not yet
};
