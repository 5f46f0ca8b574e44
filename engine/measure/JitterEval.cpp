#include "engine/measure/JitterEval.h"

#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

CJitterMeasEval::CJitterMeasEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                                 CFloatListResult* list, CFloatResult* current, CBoolResult* currentPass,
                                 CFloatResult* maximum, CBoolResult* maximumPass, CBoolResult* valid,
                                 CUint32Sample* positivePeak, CUint32Sample* negativePeak, float countsPerUi,
                                 float offset, float limit, CEnumParameter* filter, int32_t filterValue,
                                 CBoolStatusEvent* stopEvent, CBoolParameter* enable)
    : CMeasEvaluation(manager, trigger), m_ppInhibitList(inhibitList), m_pPositivePeak(positivePeak),
      m_pNegativePeak(negativePeak), m_fCountsPerUi(countsPerUi), m_fOffset(offset), m_fLimit(limit), m_pFilter(filter),
      m_nFilterValue(filterValue), m_pStopEvent(stopEvent), m_pEnable(enable), m_pList(list), m_pCurrent(current),
      m_pCurrentPass(currentPass), m_pMaximum(maximum), m_pMaximumPass(maximumPass), m_pValid(valid),
      m_bAlarmLatch(false), m_fPositive(0.0f), m_fNegative(0.0f)
{
    setName("CJitterMeasEval");
    if (m_pFilter != nullptr)
        m_pFilter->Register(this);
    AttachEnabling(CEnabling(enable));
}

CJitterMeasEval::~CJitterMeasEval()
{
    DetachEnabling();
    if (m_pFilter != nullptr)
        m_pFilter->Unregister(this);
}

bool CJitterMeasEval::Execute()
{
    const bool on = m_pEnable == nullptr || m_pEnable->Read(0);
    const bool selected = m_pFilter == nullptr || m_pFilter->Read(0) == m_nFilterValue;
    FollowWanted(on && selected);
    return true;
}

int32_t CJitterMeasEval::SignExtend24(uint32_t value)
{
    const uint32_t low = value & 0x00FFFFFFu;
    return (low & 0x00800000u) != 0 ? static_cast<int32_t>(low) - 0x01000000 : static_cast<int32_t>(low);
}

void CJitterMeasEval::Evaluate()
{
    // Any inhibiting alarm ends the measurement; asked on every such pass
    // until the stop arrives.
    if (IsInhibited(m_ppInhibitList)) {
        m_bAlarmLatch = true;
        m_pValid->Write(false, 0);
        m_pCurrent->Invalidate(0);
        if (m_pStopEvent != nullptr)
            m_pStopEvent->FireEvent();
        return;
    }
    if (m_bAlarmLatch)
        return;

    const float p = static_cast<float>(static_cast<float>(SignExtend24(m_pPositivePeak->Read())) / m_fCountsPerUi);
    const float n = static_cast<float>(static_cast<float>(SignExtend24(m_pNegativePeak->Read())) / m_fCountsPerUi);
    if (p > m_fPositive)
        m_fPositive = p;
    if (n < m_fNegative)
        m_fNegative = n;

    m_pCurrent->WriteSuppressed(false, 0);
    m_pMaximum->WriteSuppressed(false, 0);

    if (!isSecondBoundary())
        return;
    float peakToPeak = static_cast<float>(m_fPositive - m_fNegative);
    peakToPeak = peakToPeak > m_fOffset ? static_cast<float>(peakToPeak - m_fOffset) : 0.0f;
    // The limit is a ceiling: a value at it meets it.
    const bool pass = peakToPeak <= m_fLimit;
    m_pList->Write(peakToPeak, 0);
    m_pCurrent->Write(peakToPeak, 0);
    m_pCurrentPass->Write(pass, 0);
    if (!m_pMaximum->IsValid(0) || peakToPeak > m_pMaximum->Read(0)) {
        m_pMaximum->Write(peakToPeak, 0);
        m_pMaximumPass->Write(pass, 0);
    }
    m_fPositive = 0.0f;
    m_fNegative = 0.0f;
    m_pValid->Write(true, 0);
}

void CJitterMeasEval::Enable()
{
    CEvaluation::Enable();
    m_pPositivePeak->Register();
    m_pNegativePeak->Register();
}

void CJitterMeasEval::Disable()
{
    CEvaluation::Disable();
    m_pPositivePeak->Unregister();
    m_pNegativePeak->Unregister();
}

void CJitterMeasEval::InvalidateResults()
{
    m_pList->Invalidate(0);
    m_pCurrent->Invalidate(0);
    m_pCurrentPass->Invalidate(0);
    m_pMaximum->Invalidate(0);
    m_pMaximumPass->Invalidate(0);
    m_pValid->Invalidate(0);
}

void CJitterMeasEval::onStart()
{
    InvalidateResults();
    m_fPositive = 0.0f;
    m_fNegative = 0.0f;
    m_bAlarmLatch = false;
}
