// Clock slip: the received line clock against the instrument's reference (the
// tick: internal, or an external reference clock with the tick-ext setting).
// A count sample gives the received clock cycles of each tick; their
// difference from the nominal count per tick is the phase, in unit intervals,
// that the signal gained or lost against the reference in that tick.
//
// The measurement forms gather the differences per test second and add each
// second's size to the slip result, except that the first second of a run of
// same-sign seconds (after the start, a sign change or an invalid second)
// counts one unit interval less. The slip never decreases: a slow clock adds
// as much as a fast one. A second during which the comparison is impossible
// adds nothing and restarts the carries.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/measure/Evaluation.h"

class CAlarmResult;
class CBoolParameter;
class CCountSample;
class CEnumResult;
class CFloatResult;

// Whether the slip can be measured: 0 yes, 1 the received signal is lost,
// 2 the external reference is lost (only while the tick-ext setting is on).
class CContSlipAlarmEval : public CContEvaluation {
public:
    // The enable parameter may be null: the evaluation is then on for its
    // whole life. The tick-ext parameter is required.
    CContSlipAlarmEval(CEvaluationManager* manager, CAlarmResult* lossOfSignal, CAlarmResult* extSyncLoss,
                       CEnumResult* state, CBoolParameter* tickExt, CBoolParameter* enable);
    ~CContSlipAlarmEval() override;

    // Follows the enable parameter, then takes the tick-ext setting.
    bool Execute() override;
    void Evaluate() override;
    void InvalidateResults() override;

private:
    std::atomic<bool> m_bTickExt;  // false until the first Execute; read by the tick thread
    CAlarmResult* m_pLossOfSignal;
    CAlarmResult* m_pExtSyncLoss;
    CEnumResult* m_pState;
    CBoolParameter* m_pTickExt;
};

// The slip of one received signal during a test, in unit intervals. The slip
// result is 0.0 and valid from the start.
class CMeasSlipEval : public CMeasEvaluation {
public:
    // The enable parameter may be null: the evaluation then joins its
    // trigger for good. The tick-ext setting is taken at each start.
    CMeasSlipEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* lossOfSignal, CAlarmResult* extSyncLoss,
                  CFloatResult* slip, CCountSample* sample, uint32_t nominalCount, CBoolParameter* tickExt,
                  CBoolParameter* enable);
    ~CMeasSlipEval() override;

    void Evaluate() override;
    // Joins or leaves the pass together with the count sample.
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

protected:
    void onStart() override;

private:
    CAlarmResult* m_pLossOfSignal;
    CAlarmResult* m_pExtSyncLoss;
    CCountSample* m_pSample;
    CBoolParameter* m_pTickExt;
    bool m_bTickExt;
    float m_fPositiveCarry;
    float m_fNegativeCarry;
    CFloatResult* m_pSlip;
    uint32_t m_nNominalCount;
    float m_fAccumulator;  // this second's difference
    bool m_bInvalidSecond;
};

// The slip between two received signals; the pass is invalid while the
// inhibit list inhibits it. The slip result is invalid until a second first
// writes it.
class CMeasSlipRx2Eval : public CMeasEvaluation {
public:
    CMeasSlipRx2Eval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                     CFloatResult* slip, CCountSample* first, CCountSample* second, CBoolParameter* enable);
    ~CMeasSlipRx2Eval() override;

    void Evaluate() override;
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

protected:
    void onStart() override;

private:
    CAlarmResult* const* m_ppInhibitList;
    CCountSample* m_pFirst;
    CCountSample* m_pSecond;
    float m_fPositiveCarry;
    float m_fNegativeCarry;
    CFloatResult* m_pSlip;
    float m_fAccumulator;
    bool m_bInvalidSecond;
};
