// A numbered series of value events during a test: on each pass that no
// listed alarm inhibits, the next of 253 values (19, 38, ... 4807) is logged
// with the test's elapsed ticks; from then on every pass fires the done
// event, which tells the test's owner that the series is complete.
#pragma once

#include <cstdint>

#include "engine/measure/Evaluation.h"

class CAlarmResult;
class CBoolParameter;
class CBoolStatusEvent;
class CUint32Event;

class CByteCapEval : public CMeasEvaluation {
public:
    // The enable parameter may be null (a trigger client for good).
    CByteCapEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                 CUint32Event* valueEvent, CBoolStatusEvent* doneEvent, CBoolParameter* enable);
    ~CByteCapEval() override;

    void Evaluate() override;
    // It has no result of its own.
    void InvalidateResults() override {}

protected:
    void onStart() override;

private:
    CAlarmResult* const* m_ppInhibitList;
    CUint32Event* m_pValueEvent;
    uint32_t m_nPasses;  // passes of this test that were not inhibited
    CBoolStatusEvent* m_pDoneEvent;
};
