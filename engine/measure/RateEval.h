// Rate evaluations: a count evaluation that also gives the error ratio of the
// test — the whole count divided by the bits of the non-inhibited passes —
// refreshed at every second boundary. The ratio reads not-a-number from the
// start until the first boundary after a counted pass.
//
// CRateEval counts into 64 bits and takes a float bit rate; CRateEval64
// counts into 32 bits and takes a 64-bit bit rate. A bit-rate parameter is
// read at each start only, so a change during a test applies from the next one.
#pragma once

#include "engine/measure/CountEval.h"

class CFloatParameter;
class CFloatResult;
class CUint64Parameter;

// The rate over a count evaluation TCountEval (counting into TResult) and a
// bit-rate parameter TBitRate, read as a float.
template <typename TCountEval, typename TResult, typename TBitRate>
class CRateEvalBase : public TCountEval {
public:
    void Evaluate() override;
    void InvalidateResults() override;

protected:
    // Without a bit-rate parameter the ratio takes bitsPerTick.
    CRateEvalBase(const char* name, CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                  CBoolResult* history, TResult* count, CUint32Event* event, CFloatResult* rate, CCountSample* sample,
                  float bitsPerTick, TBitRate* bitRate, CBoolParameter* enable);

    void onStart() override;

private:
    CFloatResult* m_pRate;
    TBitRate* m_pBitRate;
    float m_fBitsPerTick;
};

extern template class CRateEvalBase<CCount64Eval, CUint64Result, CFloatParameter>;
extern template class CRateEvalBase<CCountEval, CUint32Result, CUint64Parameter>;

class CRateEval : public CRateEvalBase<CCount64Eval, CUint64Result, CFloatParameter> {
public:
    // bitsPerTick: the bits the counted signal carries in one tick (its bit
    // rate divided by 10), e.g. 204800 for 2.048 Mbit/s.
    CRateEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList, CBoolResult* history,
              CUint64Result* count, CUint32Event* event, CFloatResult* rate, CCountSample* sample, float bitsPerTick,
              CBoolParameter* enable)
        : CRateEvalBase("CRateEval", manager, trigger, inhibitList, history, count, event, rate, sample, bitsPerTick,
                        nullptr, enable)
    {
    }
    // bitRate: in bits per second.
    CRateEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList, CBoolResult* history,
              CUint64Result* count, CUint32Event* event, CFloatResult* rate, CCountSample* sample,
              CFloatParameter* bitRate, CBoolParameter* enable)
        : CRateEvalBase("CRateEval", manager, trigger, inhibitList, history, count, event, rate, sample, 0.0f, bitRate,
                        enable)
    {
    }
};

class CRateEval64 : public CRateEvalBase<CCountEval, CUint32Result, CUint64Parameter> {
public:
    CRateEval64(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList, CBoolResult* history,
                CUint32Result* count, CUint32Event* event, CFloatResult* rate, CCountSample* sample, float bitsPerTick,
                CBoolParameter* enable)
        : CRateEvalBase("CRateEval64", manager, trigger, inhibitList, history, count, event, rate, sample, bitsPerTick,
                        nullptr, enable)
    {
    }
    CRateEval64(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList, CBoolResult* history,
                CUint32Result* count, CUint32Event* event, CFloatResult* rate, CCountSample* sample,
                CUint64Parameter* bitRate, CBoolParameter* enable)
        : CRateEvalBase("CRateEval64", manager, trigger, inhibitList, history, count, event, rate, sample, 0.0f,
                        bitRate, enable)
    {
    }
};
