#include "engine/measure/FrequencyEval.h"

#include <cmath>

#include "engine/measure/EvaluationManager.h"
#include "engine/measure/Sample.h"

namespace {

// Extended precision: the 80-bit format of the x86 target, in which the
// products below are exact before their one rounding to single precision.
using Extended = long double;

// A float truncated toward zero, when it is a finite value of TInt's range.
template <typename TInt>
bool Truncate(float value, TInt* out)
{
    // The largest value plus one is a power of two, exact in a float.
    const float limit = static_cast<float>(static_cast<Extended>(~TInt(0)) + 1.0L);
    if (!std::isfinite(value) || value < 0.0f || value >= limit)
        return false;
    *out = static_cast<TInt>(value);
    return true;
}

bool MissedTicks(const CEvaluationManager* manager)
{
    return manager != nullptr && manager->isNotSync();
}

}  // namespace

float SFrequency32::Offset(uint32_t total, uint32_t nominalCount)
{
    const Extended nominal = nominalCount;
    return static_cast<float>((static_cast<Extended>(total) - nominal) * 1000000.0L / nominal);
}

bool SFrequency32::Frequency(uint32_t total, uint32_t nominalCount, uint32_t nominalFrequency, uint32_t* hertz)
{
    const float count = static_cast<float>(total);
    const float scaled = static_cast<float>(static_cast<Extended>(count) * nominalFrequency);
    return Truncate(static_cast<float>(static_cast<Extended>(scaled) / nominalCount), hertz);
}

float SFrequency64::Offset(uint64_t total, uint64_t nominalCount)
{
    const Extended count = static_cast<float>(total);
    const Extended nominal = static_cast<float>(nominalCount);
    return static_cast<float>((count - nominal) * 1000000.0L / nominal);
}

bool SFrequency64::Frequency(uint64_t total, uint64_t nominalCount, uint64_t nominalFrequency, uint64_t* hertz)
{
    const float count = static_cast<float>(total);
    const float nominal = static_cast<float>(nominalCount);
    const float frequency = static_cast<float>(nominalFrequency);
    const float scaled = static_cast<float>(static_cast<Extended>(count) * frequency);
    return Truncate(static_cast<float>(static_cast<Extended>(scaled) / nominal), hertz);
}

// ---- Continuous

template <typename TWidth>
CContFrequencyEvalOf<TWidth>::CContFrequencyEvalOf(CEvaluationManager* manager, CAlarmResult* const* inhibitList,
                                                   FrequencyResult* frequency, CFloatResult* offset,
                                                   CCountSample* sample, Count nominalCount, Count nominalFrequency)
    : CContEvaluation(manager), m_ppInhibitList(inhibitList), m_pSample(sample), m_pFrequency(frequency),
      m_pOffset(offset), m_nNominalCount(nominalCount), m_nNominalFrequency(nominalFrequency)
{
}

template <typename TWidth>
bool CContFrequencyEvalOf<TWidth>::Execute()
{
    return FollowEnabling();
}

template <typename TWidth>
void CContFrequencyEvalOf<TWidth>::Evaluate()
{
    // After missed ticks the sample's count covers an unknown span: keep
    // the window and the last values rather than mix it in.
    if (MissedTicks(m_pEvaluationManager))
        return;
    Count total = 0;
    if (!m_window.Push(IsInhibited(m_ppInhibitList), m_pSample->Read(), &total)) {
        InvalidateResults();
        return;
    }
    Count hertz = 0;
    if (TWidth::Frequency(total, m_nNominalCount, m_nNominalFrequency, &hertz))
        m_pFrequency->Write(hertz, 0);
    else
        m_pFrequency->Invalidate(0);
    m_pOffset->Write(TWidth::Offset(total, m_nNominalCount), 0);
}

template <typename TWidth>
void CContFrequencyEvalOf<TWidth>::Enable()
{
    CEvaluation::Enable();
    m_pSample->Register();
}

template <typename TWidth>
void CContFrequencyEvalOf<TWidth>::Disable()
{
    CEvaluation::Disable();
    m_pSample->Unregister();
}

template <typename TWidth>
void CContFrequencyEvalOf<TWidth>::InvalidateResults()
{
    m_pFrequency->Invalidate(0);
    m_pOffset->Invalidate(0);
}

// ---- Measurement

template <typename TWidth>
CMeasFrequencyEvalOf<TWidth>::CMeasFrequencyEvalOf(CEvaluationManager* manager, CTrigger* trigger,
                                                   CAlarmResult* const* inhibitList, CFloatResult* minimum,
                                                   CFloatResult* maximum, CCountSample* sample, Count nominalCount,
                                                   Count nominalFrequency)
    : CMeasEvaluation(manager, trigger), m_ppInhibitList(inhibitList), m_pSample(sample), m_bSkipNext(true),
      m_pMinimum(minimum), m_pMaximum(maximum), m_nNominalCount(nominalCount), m_nNominalFrequency(nominalFrequency)
{
}

template <typename TWidth>
bool CMeasFrequencyEvalOf<TWidth>::Execute()
{
    return FollowEnabling();
}

template <typename TWidth>
void CMeasFrequencyEvalOf<TWidth>::Evaluate()
{
    const bool inhibited = MissedTicks(m_pEvaluationManager) || IsInhibited(m_ppInhibitList);
    Count total = 0;
    if (!m_window.Push(inhibited, m_pSample->Read(), &total)) {
        m_bSkipNext.store(true);
        return;
    }
    // The first usable window may still hold counts from before the start
    // or from the edge of a disturbance.
    if (m_bSkipNext.exchange(false))
        return;
    const float offset = TWidth::Offset(total, m_nNominalCount);
    if (!m_pMinimum->IsValid(0) || m_pMinimum->Read(0) > offset)
        m_pMinimum->Write(offset, 0);
    if (!m_pMaximum->IsValid(0) || offset > m_pMaximum->Read(0))
        m_pMaximum->Write(offset, 0);
}

template <typename TWidth>
void CMeasFrequencyEvalOf<TWidth>::Enable()
{
    CEvaluation::Enable();
    m_pSample->Register();
}

template <typename TWidth>
void CMeasFrequencyEvalOf<TWidth>::Disable()
{
    CEvaluation::Disable();
    m_pSample->Unregister();
}

template <typename TWidth>
void CMeasFrequencyEvalOf<TWidth>::InvalidateResults()
{
    m_pMinimum->Invalidate(0);
    m_pMaximum->Invalidate(0);
    m_bSkipNext.store(true);
}

template class CContFrequencyEvalOf<SFrequency32>;
template class CContFrequencyEvalOf<SFrequency64>;
template class CMeasFrequencyEvalOf<SFrequency32>;
template class CMeasFrequencyEvalOf<SFrequency64>;

// ---- The four classes

CContFrequencyEval::CContFrequencyEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList,
                                       CUint32Result* frequency, CFloatResult* offset, CCountSample* sample,
                                       uint32_t nominalCount, uint32_t nominalFrequency, CBoolParameter* enable)
    : CContFrequencyEvalOf<SFrequency32>(manager, inhibitList, frequency, offset, sample, nominalCount,
                                         nominalFrequency)
{
    setName("CContFrequencyEval");
    AttachEnabling(CEnabling(enable));
}

CContFrequencyEval::~CContFrequencyEval()
{
    DetachEnabling();
}

CCont64FrequencyEval::CCont64FrequencyEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList,
                                           CUint64Result* frequency, CFloatResult* offset, CCountSample* sample,
                                           uint64_t nominalCount, uint64_t nominalFrequency, CBoolParameter* enable)
    : CContFrequencyEvalOf<SFrequency64>(manager, inhibitList, frequency, offset, sample, nominalCount,
                                         nominalFrequency)
{
    setName("CCont64FrequencyEval");
    AttachEnabling(CEnabling(enable));
}

CCont64FrequencyEval::~CCont64FrequencyEval()
{
    DetachEnabling();
}

CMeasFrequencyEval::CMeasFrequencyEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                                       CFloatResult* minimum, CFloatResult* maximum, CCountSample* sample,
                                       uint32_t nominalCount, uint32_t nominalFrequency, CBoolParameter* enable)
    : CMeasFrequencyEvalOf<SFrequency32>(manager, trigger, inhibitList, minimum, maximum, sample, nominalCount,
                                         nominalFrequency)
{
    setName("CMeasFrequencyEval");
    AttachEnabling(CEnabling(enable));
}

CMeasFrequencyEval::~CMeasFrequencyEval()
{
    DetachEnabling();
}

CMeas64FrequencyEval::CMeas64FrequencyEval(CEvaluationManager* manager, CTrigger* trigger,
                                           CAlarmResult* const* inhibitList, CFloatResult* minimum,
                                           CFloatResult* maximum, CCountSample* sample, uint64_t nominalCount,
                                           uint64_t nominalFrequency, CBoolParameter* enable)
    : CMeasFrequencyEvalOf<SFrequency64>(manager, trigger, inhibitList, minimum, maximum, sample, nominalCount,
                                         nominalFrequency)
{
    setName("CMeas64FrequencyEval");
    AttachEnabling(CEnabling(enable));
}

CMeas64FrequencyEval::~CMeas64FrequencyEval()
{
    DetachEnabling();
}
