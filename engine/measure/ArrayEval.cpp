#include "engine/measure/ArrayEval.h"

#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

// ---- CContUint8ArrayEval

CContUint8ArrayEval::CContUint8ArrayEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList,
                                         CUint8ArrayResult* result, CAbstractUint8ArraySample* sample,
                                         uint32_t byteCount, CBoolParameter* enable)
    : CContEvaluation(manager), m_ppInhibitList(inhibitList), m_pEnable(enable), m_pResult(result), m_pSample(sample),
      m_nByteCount(byteCount)
{
    setName("CContUint8ArrayEval");
    AttachEnabling(CEnabling(enable));
}

CContUint8ArrayEval::~CContUint8ArrayEval()
{
    DetachEnabling();
}

void CContUint8ArrayEval::Evaluate()
{
    CopyCapture(false);
}

void CContUint8ArrayEval::CopyCapture(bool asFlags)
{
    if (IsInhibited(m_ppInhibitList)) {
        InvalidateResults();
        return;
    }
    for (uint32_t i = 0; i < m_nByteCount; ++i) {
        const uint8_t byte = m_pSample->Read(i);
        m_pResult->Write(i, asFlags ? static_cast<uint8_t>(byte != 0) : byte, 0);
    }
}

void CContUint8ArrayEval::Enable()
{
    // The sample first, so that no pass copies a capture it never read.
    m_pSample->Register();
    CEvaluation::Enable();
}

void CContUint8ArrayEval::Disable()
{
    CEvaluation::Disable();
    m_pSample->Unregister();
}

void CContUint8ArrayEval::InvalidateResults()
{
    m_pResult->Invalidate(0);
}

// ---- CContUint8ChanArrayEval

CContUint8ChanArrayEval::CContUint8ChanArrayEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList,
                                                 CUint8ArrayResult* result, CAbstractUint8ArraySample* sample,
                                                 uint32_t byteCount, CBoolParameter* enable, CUint8Parameter* channel,
                                                 uint8_t channelNumber)
    : CContUint8ArrayEval(manager, inhibitList, result, sample, byteCount, enable), m_pChannel(channel),
      m_nChannel(channelNumber)
{
    setName("CContUint8ChanArrayEval");
    m_pChannel->Register(this);
}

CContUint8ChanArrayEval::~CContUint8ChanArrayEval()
{
    m_pChannel->Unregister(this);
}

bool CContUint8ChanArrayEval::Execute()
{
    const bool on = m_pEnable == nullptr || m_pEnable->Read(0);
    FollowWanted(on && m_pChannel->Read(0) == m_nChannel);
    return true;
}

// ---- CContChannelDataArrayEval

void CContChannelDataArrayEval::Evaluate()
{
    CopyCapture(true);
}

// ---- CMeasUint8ArrayEval

CMeasUint8ArrayEval::CMeasUint8ArrayEval(CEvaluationManager* manager, CTrigger* trigger,
                                         CAlarmResult* const* inhibitList, CUint8ArrayResult* result,
                                         CAbstractUint8ArraySample* sample, uint32_t byteCount, CBoolParameter* enable)
    : CMeasEvaluation(manager, trigger), m_ppInhibitList(inhibitList), m_pResult(result), m_pSample(sample),
      m_nByteCount(byteCount)
{
    setName("CMeasUint8ArrayEval");
    AttachEnabling(CEnabling(enable));
}

CMeasUint8ArrayEval::~CMeasUint8ArrayEval()
{
    DetachEnabling();
}

void CMeasUint8ArrayEval::Evaluate()
{
    if (IsInhibited(m_ppInhibitList)) {
        InvalidateResults();
        return;
    }
    for (uint32_t i = 0; i < m_nByteCount; ++i)
        m_pResult->Write(i, m_pSample->Read(i), 0);
}

void CMeasUint8ArrayEval::Enable()
{
    // The sample first, so that no pass copies a capture it never read.
    m_pSample->Register();
    CEvaluation::Enable();
}

void CMeasUint8ArrayEval::Disable()
{
    CEvaluation::Disable();
    m_pSample->Unregister();
}

void CMeasUint8ArrayEval::InvalidateResults()
{
    m_pResult->Invalidate(0);
}
