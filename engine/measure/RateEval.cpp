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

CRateEval::CRateEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                     CBoolResult* history, CUint64Result* count, CUint32Event* event, CFloatResult* rate,
                     CCountSample* sample, float bitsPerTick, CBoolParameter* enable)
    : CCount64Eval(manager, trigger, inhibitList, history, count, event, sample, enable, nullptr), m_pRate(rate),
      m_pBitRate(nullptr), m_fBitsPerTick(bitsPerTick)
{
    setName("CRateEval");
}

CRateEval::CRateEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                     CBoolResult* history, CUint64Result* count, CUint32Event* event, CFloatResult* rate,
                     CCountSample* sample, CFloatParameter* bitRate, CBoolParameter* enable)
    : CCount64Eval(manager, trigger, inhibitList, history, count, event, sample, enable, nullptr), m_pRate(rate),
      m_pBitRate(bitRate), m_fBitsPerTick(0.0f)
{
    setName("CRateEval");
}

void CRateEval::Evaluate()
{
    CCount64Eval::Evaluate();
    if (isSecondBoundary() && getCountedTicks() != 0)
        m_pRate->Write(errorRatio(static_cast<float>(getCountResult()->Read(0)), getCountedTicks(), m_fBitsPerTick), 0);
}

void CRateEval::InvalidateResults()
{
    CCount64Eval::InvalidateResults();
    m_pRate->Invalidate(0);
}

void CRateEval::onStart()
{
    if (m_pBitRate != nullptr)
        m_fBitsPerTick = bitsPerTickOf(m_pBitRate->Read(0));
    m_pRate->WriteNaN(0);
    CCount64Eval::onStart();
}

CRateEval64::CRateEval64(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                         CBoolResult* history, CUint32Result* count, CUint32Event* event, CFloatResult* rate,
                         CCountSample* sample, float bitsPerTick, CBoolParameter* enable)
    : CCountEval(manager, trigger, inhibitList, history, count, event, sample, enable, nullptr), m_pRate(rate),
      m_pBitRate(nullptr), m_fBitsPerTick(bitsPerTick)
{
    setName("CRateEval64");
}

CRateEval64::CRateEval64(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                         CBoolResult* history, CUint32Result* count, CUint32Event* event, CFloatResult* rate,
                         CCountSample* sample, CUint64Parameter* bitRate, CBoolParameter* enable)
    : CCountEval(manager, trigger, inhibitList, history, count, event, sample, enable, nullptr), m_pRate(rate),
      m_pBitRate(bitRate), m_fBitsPerTick(0.0f)
{
    setName("CRateEval64");
}

void CRateEval64::Evaluate()
{
    CCountEval::Evaluate();
    if (isSecondBoundary() && getCountedTicks() != 0)
        m_pRate->Write(errorRatio(static_cast<float>(getCountResult()->Read(0)), getCountedTicks(), m_fBitsPerTick), 0);
}

void CRateEval64::InvalidateResults()
{
    CCountEval::InvalidateResults();
    m_pRate->Invalidate(0);
}

void CRateEval64::onStart()
{
    // The 64-bit rate becomes a float first.
    if (m_pBitRate != nullptr)
        m_fBitsPerTick = bitsPerTickOf(static_cast<float>(m_pBitRate->Read(0)));
    m_pRate->WriteNaN(0);
    CCountEval::onStart();
}
