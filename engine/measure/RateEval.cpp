#include "engine/measure/RateEval.h"

#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"

namespace {

// Each step is rounded to single precision, as the displayed ratios always were.
float errorRatio(float count, uint32_t countedTicks, float bitsPerTick)
{
    const float perTick = count / static_cast<float>(countedTicks);
    return static_cast<float>(perTick / bitsPerTick);
}

// Bits per tick from a bit rate in bits per second.
float bitsPerTickOf(float bitRate)
{
    return static_cast<float>(bitRate / 10.0);
}

}  // namespace

template <typename TCountEval, typename TResult, typename TBitRate>
CRateEvalBase<TCountEval, TResult, TBitRate>::CRateEvalBase(const char* name, CEvaluationManager* manager,
                                                            CTrigger* trigger, CAlarmResult* const* inhibitList,
                                                            CBoolResult* history, TResult* count, CUint32Event* event,
                                                            CFloatResult* rate, CCountSample* sample, float bitsPerTick,
                                                            TBitRate* bitRate, CBoolParameter* enable)
    : TCountEval(manager, trigger, inhibitList, history, count, event, sample, enable, nullptr), m_pRate(rate),
      m_pBitRate(bitRate), m_fBitsPerTick(bitsPerTick)
{
    this->setName(name);
}

template <typename TCountEval, typename TResult, typename TBitRate>
void CRateEvalBase<TCountEval, TResult, TBitRate>::Evaluate()
{
    TCountEval::Evaluate();
    // No bits to count against (a payload of no selected timeslots): the
    // ratio stays not-a-number for the test rather than an infinity.
    if (this->isSecondBoundary() && this->getCountedTicks() != 0 && m_fBitsPerTick > 0.0f)
        m_pRate->Write(
            errorRatio(static_cast<float>(this->getCountResult()->Read(0)), this->getCountedTicks(), m_fBitsPerTick),
            0);
}

template <typename TCountEval, typename TResult, typename TBitRate>
void CRateEvalBase<TCountEval, TResult, TBitRate>::InvalidateResults()
{
    TCountEval::InvalidateResults();
    m_pRate->Invalidate(0);
}

template <typename TCountEval, typename TResult, typename TBitRate>
void CRateEvalBase<TCountEval, TResult, TBitRate>::onStart()
{
    // A 64-bit rate becomes a float first.
    if (m_pBitRate != nullptr)
        m_fBitsPerTick = bitsPerTickOf(static_cast<float>(m_pBitRate->Read(0)));
    m_pRate->WriteNaN(0);
    TCountEval::onStart();
}

template class CRateEvalBase<CCount64Eval, CUint64Result, CFloatParameter>;
template class CRateEvalBase<CCountEval, CUint32Result, CUint64Parameter>;
