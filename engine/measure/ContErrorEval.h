// The current-error flag of a hardware counter (":CUR" of bit errors, code
// errors, ...): true when the counter counted anything in the last update
// period of 10 passes, or 3 in rapid-update mode. Runs on every tick while
// enabled, whether or not a test runs.
#pragma once

#include <cstdint>

#include "engine/measure/Evaluation.h"

class CAlarmResult;
class CBoolParameter;
class CBoolResult;
class CCountSample;
class CEnumParameter;

class CContErrorEval : public CContEvaluation {
public:
    static const uint32_t kPeriod = 10;
    static const uint32_t kRapidPeriod = 3;

    // A null enable parameter: on for good.
    CContErrorEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CCountSample* sample,
                   CBoolResult* current, CBoolParameter* enable);
    // On while the parameter's value is in the list (ended by -1, borrowed).
    // A null parameter: never on.
    CContErrorEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CCountSample* sample,
                   CBoolResult* current, CEnumParameter* value, const int32_t* list);
    ~CContErrorEval() override;

    void Evaluate() override;
    // Starts a new period count and writes false, so the flag is valid at once.
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

private:
    CAlarmResult* const* m_ppInhibitList;
    CCountSample* m_pSample;
    CBoolResult* m_pCurrent;
    uint32_t m_nAccumulator;
    uint32_t m_nPasses;  // every pass since Enable; periods end at its multiples
};
