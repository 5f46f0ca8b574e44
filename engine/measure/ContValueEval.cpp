#include "engine/measure/ContValueEval.h"

#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

// ---- CContValueEval

CContValueEval::CContValueEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CSample* sample)
    : CContEvaluation(manager), m_ppInhibitList(inhibitList), m_pSample(sample)
{
}

void CContValueEval::AttachEnumEnabling(CEnumParameter* value, const int32_t* list)
{
    if (value != nullptr)
        AttachEnabling(CEnabling(value, list));
}

void CContValueEval::Enable()
{
    m_pSample->Register();
    CEvaluation::Enable();
}

void CContValueEval::Disable()
{
    CEvaluation::Disable();
    m_pSample->Unregister();
}

bool CContValueEval::AdmitUninhibited(CResult* result)
{
    if (!IsInhibited(m_ppInhibitList))
        return true;
    result->Invalidate(0);
    result->WriteSuppressed(true, 0);
    return false;
}

// ---- CContUint8ValueEval

CContUint8ValueEval::CContUint8ValueEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList,
                                         CAbstractUint8Sample* sample, CUint8Result* result, CBoolParameter* enable)
    : CContValueEval(manager, inhibitList, sample), m_pValue(sample), m_pResult(result)
{
    setName("CContUint8ValueEval");
    AttachEnabling(CEnabling(enable));
}

CContUint8ValueEval::CContUint8ValueEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList,
                                         CAbstractUint8Sample* sample, CUint8Result* result, CEnumParameter* value,
                                         const int32_t* list)
    : CContValueEval(manager, inhibitList, sample), m_pValue(sample), m_pResult(result)
{
    setName("CContUint8ValueEval");
    AttachEnumEnabling(value, list);
}

CContUint8ValueEval::~CContUint8ValueEval()
{
    DetachEnabling();
}

void CContUint8ValueEval::Evaluate()
{
    if (!AdmitUninhibited(m_pResult))
        return;
    m_pResult->Write(m_pValue->Read(), 0);
    m_pResult->WriteSuppressed(false, 0);
}

void CContUint8ValueEval::InvalidateResults()
{
    m_pResult->Invalidate(0);
}

// ---- CContUint16ValueEval

CContUint16ValueEval::CContUint16ValueEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList,
                                           CUint8Sample* sample, CUint16Result* result, CBoolParameter* enable)
    : CContValueEval(manager, inhibitList, sample), m_pSample16(nullptr), m_pSample8(sample), m_pResult(result)
{
    setName("CContUint16ValueEval");
    AttachEnabling(CEnabling(enable));
}

CContUint16ValueEval::CContUint16ValueEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList,
                                           CUint16Sample* sample, CUint16Result* result, CBoolParameter* enable)
    : CContValueEval(manager, inhibitList, sample), m_pSample16(sample), m_pSample8(nullptr), m_pResult(result)
{
    setName("CContUint16ValueEval");
    AttachEnabling(CEnabling(enable));
}

CContUint16ValueEval::CContUint16ValueEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList,
                                           CUint8Sample* sample, CUint16Result* result, CEnumParameter* value,
                                           const int32_t* list)
    : CContValueEval(manager, inhibitList, sample), m_pSample16(nullptr), m_pSample8(sample), m_pResult(result)
{
    setName("CContUint16ValueEval");
    AttachEnumEnabling(value, list);
}

CContUint16ValueEval::CContUint16ValueEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList,
                                           CUint16Sample* sample, CUint16Result* result, CEnumParameter* value,
                                           const int32_t* list)
    : CContValueEval(manager, inhibitList, sample), m_pSample16(sample), m_pSample8(nullptr), m_pResult(result)
{
    setName("CContUint16ValueEval");
    AttachEnumEnabling(value, list);
}

CContUint16ValueEval::~CContUint16ValueEval()
{
    DetachEnabling();
}

void CContUint16ValueEval::Evaluate()
{
    if (!AdmitUninhibited(m_pResult))
        return;
    const uint16_t value = m_pSample16 != nullptr ? m_pSample16->Read() : m_pSample8->Read();
    m_pResult->Write(value, 0);
    m_pResult->WriteSuppressed(false, 0);
}

void CContUint16ValueEval::InvalidateResults()
{
    m_pResult->Invalidate(0);
}

// ---- CContEnumValueEval

CContEnumValueEval::CContEnumValueEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList,
                                       CUint8Sample* sample, CEnumResult* result, CBoolParameter* enable)
    : CContValueEval(manager, inhibitList, sample), m_pValue(sample), m_pResult(result)
{
    setName("CContEnumValueEval");
    AttachEnabling(CEnabling(enable));
}

CContEnumValueEval::~CContEnumValueEval()
{
    DetachEnabling();
}

void CContEnumValueEval::Evaluate()
{
    if (!AdmitUninhibited(m_pResult))
        return;
    m_pResult->Write(m_pValue->Read(), 0);
    m_pResult->WriteSuppressed(false, 0);
}

void CContEnumValueEval::InvalidateResults()
{
    m_pResult->Invalidate(0);
}
