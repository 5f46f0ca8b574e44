#include "engine/measure/CountEval.h"

#include <limits>

#include "engine/core/Parameter.h"
#include "engine/measure/Event.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

template <typename TResult, typename TCount>
CCountEvalBase<TResult, TCount>::CCountEvalBase(CEvaluationManager* manager, CTrigger* trigger,
                                                CAlarmResult* const* inhibitList, CBoolResult* history, TResult* count,
                                                CUint32Event* event, CCountSample* sample, CBoolParameter* enable,
                                                CUint32Result* seconds)
    : CMeasEvaluation(manager, trigger), m_ppInhibitList(inhibitList), m_pSample(sample), m_pHistory(history),
      m_pCount(count), m_pSeconds(seconds), m_pEvent(event), m_nCountedTicks(0), m_nAccumulator(0)
{
    AttachEnabling(CEnabling(enable));
}

template <typename TResult, typename TCount>
CCountEvalBase<TResult, TCount>::~CCountEvalBase()
{
    DetachEnabling();
}

template <typename TResult, typename TCount>
bool CCountEvalBase<TResult, TCount>::Execute()
{
    return FollowEnabling();
}

template <typename TResult, typename TCount>
void CCountEvalBase<TResult, TCount>::Evaluate()
{
    const bool inhibited = IsInhibited(m_ppInhibitList);
    if (!inhibited) {
        ++m_nCountedTicks;
        m_nAccumulator += m_pSample->Read();
    }

    // An inhibited boundary still closes the second with what came before.
    if (isSecondBoundary()) {
        if (m_nAccumulator != 0) {
            if (m_pHistory != nullptr)
                m_pHistory->Write(true, 0);
            // The accumulator is widened before its complement: a 64-bit
            // count must only saturate near its own all-ones value.
            const TCount added = m_nAccumulator;
            const TCount count = m_pCount->Read(0);
            const TCount limit = static_cast<TCount>(~added);
            m_pCount->Write(count < limit ? static_cast<TCount>(count + added) : std::numeric_limits<TCount>::max(), 0);
            if (m_pEvent != nullptr)
                m_pEvent->Write(getElapsedTime(), m_nAccumulator);
            m_nAccumulator = 0;
            if (m_pSeconds != nullptr)
                m_pSeconds->Write(m_pSeconds->Read(0) + 1, 0);
        } else if (m_pHistory != nullptr && !m_pHistory->IsValid(0)) {
            m_pHistory->Write(false, 0);
        }
    }

    m_pCount->WriteSuppressed(inhibited, 0);
}

template <typename TResult, typename TCount>
void CCountEvalBase<TResult, TCount>::Enable()
{
    CEvaluation::Enable();
    m_pSample->Register();
}

template <typename TResult, typename TCount>
void CCountEvalBase<TResult, TCount>::Disable()
{
    CEvaluation::Disable();
    m_pSample->Unregister();
}

template <typename TResult, typename TCount>
void CCountEvalBase<TResult, TCount>::InvalidateResults()
{
    m_pCount->Invalidate(0);
    if (m_pSeconds != nullptr)
        m_pSeconds->Invalidate(0);
    if (m_pHistory != nullptr)
        m_pHistory->Invalidate(0);
}

template <typename TResult, typename TCount>
void CCountEvalBase<TResult, TCount>::onStart()
{
    InvalidateResults();
    m_nCountedTicks = 0;
    m_nAccumulator = 0;
    if (m_pHistory != nullptr)
        m_pHistory->Write(false, 0);
    m_pCount->Write(0, 0);
    if (m_pSeconds != nullptr)
        m_pSeconds->Write(0, 0);
}

template class CCountEvalBase<CUint32Result, uint32_t>;
template class CCountEvalBase<CUint64Result, uint64_t>;

CCountEval::CCountEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                       CBoolResult* history, CUint32Result* count, CUint32Event* event, CCountSample* sample,
                       CBoolParameter* enable, CUint32Result* seconds)
    : CCountEvalBase(manager, trigger, inhibitList, history, count, event, sample, enable, seconds)
{
    setName("CCountEval");
}

CCount64Eval::CCount64Eval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                           CBoolResult* history, CUint64Result* count, CUint32Event* event, CCountSample* sample,
                           CBoolParameter* enable, CUint32Result* seconds)
    : CCountEvalBase(manager, trigger, inhibitList, history, count, event, sample, enable, seconds)
{
    setName("CCount64Eval");
}
