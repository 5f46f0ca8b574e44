// Count evaluations: a per-tick error counter of the hardware turned into the
// standard error results of a running test — the history flag, the error
// count, the errored seconds and one log event per errored second.
//
// Events are gathered per test second and booked at the second boundary.
// Passes inhibited by an alarm of the inhibit list add nothing and are not
// counted as ticks; the count result carries the pass's inhibition as its
// suppressed flag. The count saturates at all ones instead of wrapping.
#pragma once

#include <cstdint>

#include "engine/measure/Evaluation.h"

class CAlarmResult;
class CBoolParameter;
class CBoolResult;
class CCountSample;
class CUint32Event;
class CUint32Result;
class CUint64Result;

// The count family over a 32-bit or 64-bit count result. All pointers are
// borrowed from the block; only the count result and the sample are required.
template <typename TResult, typename TCount>
class CCountEvalBase : public CMeasEvaluation {
public:
    ~CCountEvalBase() override;

    // Follows the enable parameter (nothing without one).
    bool Execute() override;
    void Evaluate() override;
    // Joins or leaves the pass together with the count sample.
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

protected:
    // Without an enable parameter the evaluation joins its trigger for good.
    CCountEvalBase(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                   CBoolResult* history, TResult* count, CUint32Event* event, CCountSample* sample,
                   CBoolParameter* enable, CUint32Result* seconds);

    // Results from zero, counters cleared.
    void onStart() override;

    TResult* getCountResult() const { return m_pCount; }
    // Passes since the start that were not inhibited.
    uint32_t getCountedTicks() const { return m_nCountedTicks; }

private:
    CAlarmResult* const* m_ppInhibitList;
    CCountSample* m_pSample;
    CBoolResult* m_pHistory;
    TResult* m_pCount;
    CUint32Result* m_pSeconds;
    CUint32Event* m_pEvent;
    uint32_t m_nCountedTicks;  // tick thread only
    uint32_t m_nAccumulator;   // events since the last second boundary
};

extern template class CCountEvalBase<CUint32Result, uint32_t>;
extern template class CCountEvalBase<CUint64Result, uint64_t>;

class CCountEval : public CCountEvalBase<CUint32Result, uint32_t> {
public:
    CCountEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList, CBoolResult* history,
               CUint32Result* count, CUint32Event* event, CCountSample* sample, CBoolParameter* enable,
               CUint32Result* seconds);
};

class CCount64Eval : public CCountEvalBase<CUint64Result, uint64_t> {
public:
    CCount64Eval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList, CBoolResult* history,
                 CUint64Result* count, CUint32Event* event, CCountSample* sample, CBoolParameter* enable,
                 CUint32Result* seconds);
};
