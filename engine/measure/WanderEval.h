// Wander from the time-interval-error (TIE) records of the hardware's wander
// ring: the TIE of the last second, its largest and smallest value during the
// measurement, their difference (the MTIE over the whole measurement), a
// per-second list and the elapsed measurement time. In timed mode the
// measurement asks for its own end after the run time, through the stop
// event bound to its run parameter.
//
// A second with an inhibiting alarm contributes 0.0 to the list and nothing
// to the extremes. A second whose last pass brings no record holds the last
// TIE taken; until a first record is taken the current TIE, the list and the
// extremes stay empty. A pass after missed ticks, and the pass after it, are
// not checked for alarms. The records of the first pass after a start are
// read and dropped.
#pragma once

#include <cstdint>

#include "engine/measure/Evaluation.h"
#include "engine/measure/WanderSample.h"

class CAlarmResult;
class CBoolParameter;
class CBoolStatusEvent;
class CEnumParameter;
class CFloatListResult;
class CFloatResult;
class CUint32Parameter;
class CUint32Result;

class CWanderMeasEval : public CMeasEvaluation {
public:
    // Either inhibit list, the trigger-mode and run-time parameters and the
    // stop event may be null; the trigger mode 1 is timed. scale: nanoseconds
    // per TIE count.
    CWanderMeasEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                    CAlarmResult* const* externalInhibitList, CEnumParameter* triggerMode, CUint32Parameter* runTime,
                    CFloatListResult* list, CFloatResult* current, CFloatResult* maximum, CFloatResult* minimum,
                    CFloatResult* mtie, CUint32Result* elapsed, CWanderSample* sample, CBoolStatusEvent* stopEvent,
                    float scale, CBoolParameter* enable);
    ~CWanderMeasEval() override;

    void Evaluate() override;
    // Joins or leaves the pass together with the wander sample.
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

    // A record's 72-bit two's-complement value (least significant byte
    // first), gathered byte by byte in single precision.
    static float convertToFloat(const uint8_t* record);

protected:
    void onStart() override;

private:
    CAlarmResult* const* m_ppInhibitList;
    CAlarmResult* const* m_ppExternalInhibitList;
    CEnumParameter* m_pTriggerMode;
    CUint32Parameter* m_pRunTime;
    CWanderSample* m_pSample;
    float m_fSecondMaximum;  // ns
    float m_fSecondMinimum;
    bool m_bFirstOfSecond;
    bool m_bFirstPass;
    uint32_t m_nCountedTicks;
    bool m_bTimed;
    uint32_t m_nRunTicks;
    CFloatListResult* m_pList;
    CFloatResult* m_pCurrent;
    CFloatResult* m_pMaximum;
    CFloatResult* m_pMinimum;
    CFloatResult* m_pMtie;
    CUint32Result* m_pElapsed;
    CBoolStatusEvent* m_pStopEvent;
    float m_fScale;
    bool m_bInvalidSecond;
    bool m_bNotInSync;
    // The last TIE taken (ns), and the one as the last valid second ended,
    // which an invalid second goes back to.
    bool m_bHasTie;
    float m_fTie;
    bool m_bHeldHasTie;
    float m_fHeldTie;
    // The pass's records, kept here so that a pass allocates nothing.
    uint8_t m_records[CWanderSample::kSlots][CWanderSample::kRecordBytes];
};
