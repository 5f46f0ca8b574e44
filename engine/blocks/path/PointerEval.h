// Pointer evaluations: the per-tick justification counts of an AU or TU
// pointer turned into the test's results — positive and negative
// justifications and the seconds that held them (one event per such
// second), their sum and difference, and the frequency offset they imply,
// D x 80000 / (E x rate) ppm for D = NJE - PJE over E ticks of a container
// of rate kbit/s (one justification moves 8 bits). Ticks on which an alarm
// of the list is active add nothing; the results are still written at each
// second boundary.
#pragma once

#include <cstdint>

#include "engine/measure/Evaluation.h"

class CAlarmResult;
class CBoolParameter;
class CCountSample;
class CEnumParameter;
class CFloatResult;
class CInt32Result;
class CUint32Event;
class CUint32Result;

class CPointerEval : public CMeasEvaluation {
public:
    // enable may be null: then the evaluation is a client of its trigger for good.
    CPointerEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* alarmList,
                 CUint32Result* pjeCount, CUint32Result* pjeSeconds, CUint32Event* pjeEvent, CUint32Result* njeCount,
                 CUint32Result* njeSeconds, CUint32Event* njeEvent, CUint32Result* sum, CInt32Result* difference,
                 CFloatResult* offset, CCountSample* pjeSample, CCountSample* njeSample, CBoolParameter* enable);
    ~CPointerEval() override;

    void Evaluate() override;
    // Joins the pass with both samples; the counts and seconds from 0.
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

    // The offset of a difference over elapsed ticks; 0.0 without ticks or rate.
    static double Offset(uint32_t pje, uint32_t nje, int32_t elapsed, double rateKbits);

protected:
    // The container rate of this test, in kbit/s, read at its start.
    virtual double ContainerRate() const = 0;
    void onStart() override;

private:
    // A second's justifications into its count, seconds and event.
    void Book(uint32_t* accumulator, CUint32Result* count, CUint32Result* seconds, CUint32Event* event);

    CAlarmResult* const* m_ppAlarmList;
    CCountSample* m_pPjeSample;
    CCountSample* m_pNjeSample;
    CUint32Result* m_pPjeCount;
    CUint32Event* m_pPjeEvent;
    CUint32Result* m_pNjeCount;
    CUint32Event* m_pNjeEvent;
    CUint32Result* m_pSum;
    CInt32Result* m_pDifference;
    CUint32Result* m_pPjeSeconds;
    CUint32Result* m_pNjeSeconds;
    uint32_t m_nPjeAccumulator;  // tick thread only
    uint32_t m_nNjeAccumulator;
    CFloatResult* m_pOffset;
    double m_dRate;
};

// The AU pointer: a 50 112 kbit/s container, AU-4 and AU-3 alike.
class CAuPointerEval : public CPointerEval {
public:
    CAuPointerEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* alarmList,
                   CUint32Result* pjeCount, CUint32Result* pjeSeconds, CUint32Event* pjeEvent, CUint32Result* njeCount,
                   CUint32Result* njeSeconds, CUint32Event* njeEvent, CUint32Result* sum, CInt32Result* difference,
                   CFloatResult* offset, CCountSample* pjeSample, CCountSample* njeSample, CEnumParameter* type,
                   CBoolParameter* enable);
    ~CAuPointerEval() override;

    static constexpr double kAuRate = 50112.0;

protected:
    double ContainerRate() const override { return kAuRate; }

private:
    // The AU type: AU-4 and AU-3 share the rate, so it is held, not read.
    [[maybe_unused]] CEnumParameter* m_pType;
};

// A TU pointer: the rate of the received VC type (TuPointerRates.def).
class CTuPointerEval : public CPointerEval {
public:
    CTuPointerEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* alarmList,
                   CUint32Result* pjeCount, CUint32Result* pjeSeconds, CUint32Event* pjeEvent, CUint32Result* njeCount,
                   CUint32Result* njeSeconds, CUint32Event* njeEvent, CUint32Result* sum, CInt32Result* difference,
                   CFloatResult* offset, CCountSample* pjeSample, CCountSample* njeSample, CEnumParameter* type,
                   CBoolParameter* enable);
    ~CTuPointerEval() override;

    // 0 for a type without a TU pointer.
    static double RateOf(int32_t vcType);

protected:
    double ContainerRate() const override;

private:
    CEnumParameter* m_pType;
};
