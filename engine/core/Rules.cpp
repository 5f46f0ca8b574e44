#include "engine/core/Rules.h"

#include "engine/core/EnumList.h"
#include "engine/core/Parameter.h"

CChangedRule::CChangedRule(const char* message, CBoolParameter* qualifier, CParameter* watched)
    : CRule(message), m_pQualifier(qualifier), m_pWatched(watched)
{
    m_pWatched->Register(this);
}

CChangedRule::~CChangedRule()
{
    m_pWatched->Unregister(this);
}

bool CChangedRule::Vote(uint8_t group)
{
    return !(m_pQualifier->ReadNew(group) && m_pWatched->HasChanged(group));
}

CFloatLimitRule::CFloatLimitRule(const char* message, CFloatParameter* param, float lower, float upper)
    : CRule(message), m_pParam(param), m_fLower(lower), m_fUpper(upper)
{
    m_pParam->Register(this);
}

CFloatLimitRule::~CFloatLimitRule()
{
    m_pParam->Unregister(this);
}

bool CFloatLimitRule::Vote(uint8_t group)
{
    // Written as "inside" so that a NaN, which lies within no bounds, is refused.
    const float value = m_pParam->ReadNew(group);
    return value >= m_fLower && value <= m_fUpper;
}

CUint8LimitRule::CUint8LimitRule(const char* message, CUint8Parameter* param, uint8_t limit)
    : CRule(message), m_pParam(param), m_nLimit(limit)
{
    m_pParam->Register(this);
}

CUint8LimitRule::~CUint8LimitRule()
{
    m_pParam->Unregister(this);
}

bool CUint8LimitRule::Vote(uint8_t group)
{
    return m_pParam->ReadNew(group) <= m_nLimit;
}

CBoolAndRule::CBoolAndRule(const char* message, CBoolParameter* a, CBoolParameter* b, bool valueA, bool valueB)
    : CRule(message), m_pA(a), m_pB(b), m_bValueA(valueA), m_bValueB(valueB)
{
    m_pA->Register(this);
    m_pB->Register(this);
}

CBoolAndRule::~CBoolAndRule()
{
    m_pB->Unregister(this);
    m_pA->Unregister(this);
}

bool CBoolAndRule::Vote(uint8_t group)
{
    return !(m_pA->ReadNew(group) == m_bValueA && m_pB->ReadNew(group) == m_bValueB);
}

CBoolAndB1Rule::CBoolAndB1Rule(const char* message, CBoolParameter* a, CBoolParameter* b)
    : CRule(message), m_pA(a), m_pB(b)
{
    m_pA->Register(this);
    m_pB->Register(this);
}

CBoolAndB1Rule::~CBoolAndB1Rule()
{
    m_pB->Unregister(this);
    m_pA->Unregister(this);
}

bool CBoolAndB1Rule::Vote(uint8_t group)
{
    return !(m_pA->ReadNew(group) && !m_pB->ReadNew(group));
}

CBoolAnd3Rule::CBoolAnd3Rule(const char* message, CBoolParameter* b1, CBoolParameter* b2, CBoolParameter* b3,
                             bool value1, bool value2, bool value3)
    : CRule(message), m_pB1(b1), m_pB2(b2), m_pB3(b3), m_bValue1(value1), m_bValue2(value2), m_bValue3(value3)
{
    m_pB1->Register(this);
    m_pB2->Register(this);
    m_pB3->Register(this);
}

CBoolAnd3Rule::~CBoolAnd3Rule()
{
    m_pB3->Unregister(this);
    m_pB2->Unregister(this);
    m_pB1->Unregister(this);
}

bool CBoolAnd3Rule::Vote(uint8_t group)
{
    return !(m_pB1->ReadNew(group) == m_bValue1 && m_pB2->ReadNew(group) == m_bValue2 &&
             m_pB3->ReadNew(group) == m_bValue3);
}

CBoolAnd3B1Rule::CBoolAnd3B1Rule(const char* message, CBoolParameter* b1, CBoolParameter* b2, CBoolParameter* b3)
    : CRule(message), m_pB1(b1), m_pB2(b2), m_pB3(b3)
{
    m_pB1->Register(this);
    m_pB2->Register(this);
    m_pB3->Register(this);
}

CBoolAnd3B1Rule::~CBoolAnd3B1Rule()
{
    m_pB3->Unregister(this);
    m_pB2->Unregister(this);
    m_pB1->Unregister(this);
}

bool CBoolAnd3B1Rule::Vote(uint8_t group)
{
    return !(m_pB1->ReadNew(group) && m_pB2->ReadNew(group) && !m_pB3->ReadNew(group));
}

CInvalidEnumRule::CInvalidEnumRule(const char* message, CEnumParameter* e, const int32_t* list)
    : CRule(message), m_pEnum(e), m_pList(list)
{
    m_pEnum->Register(this);
}

CInvalidEnumRule::~CInvalidEnumRule()
{
    m_pEnum->Unregister(this);
}

bool CInvalidEnumRule::EnumInList(uint8_t group) const
{
    return EnumListContains(m_pList, m_pEnum->ReadNew(group));
}

bool CInvalidEnumRule::Vote(uint8_t group)
{
    return !EnumInList(group);
}

CInvalidBoolRule::CInvalidBoolRule(const char* message, CBoolParameter* b, bool value)
    : CRule(message), m_pBool(b), m_bValue(value)
{
    m_pBool->Register(this);
}

CInvalidBoolRule::~CInvalidBoolRule()
{
    m_pBool->Unregister(this);
}

bool CInvalidBoolRule::Vote(uint8_t group)
{
    return m_pBool->ReadNew(group) != m_bValue;
}

CAndInvalidEnumRule::CAndInvalidEnumRule(const char* message, CEnumParameter* e, const int32_t* list, CBoolParameter* b,
                                         bool value)
    : CInvalidEnumRule(message, e, list), m_pBool(b), m_bValue(value)
{
    m_pBool->Register(this);
}

CAndInvalidEnumRule::~CAndInvalidEnumRule()
{
    m_pBool->Unregister(this);
}

bool CAndInvalidEnumRule::Vote(uint8_t group)
{
    return !(m_pBool->ReadNew(group) != m_bValue && EnumInList(group));
}

CQualifiedAndInvalidEnumRule::CQualifiedAndInvalidEnumRule(const char* message, CBoolParameter* qualifier,
                                                           CEnumParameter* e, const int32_t* list, CBoolParameter* b,
                                                           bool value)
    : CAndInvalidEnumRule(message, e, list, b, value), m_pQualifier(qualifier)
{
    m_pQualifier->Register(this);
}

CQualifiedAndInvalidEnumRule::~CQualifiedAndInvalidEnumRule()
{
    m_pQualifier->Unregister(this);
}

bool CQualifiedAndInvalidEnumRule::Vote(uint8_t group)
{
    return !(m_pQualifier->ReadNew(group) && !CAndInvalidEnumRule::Vote(group));
}

CAnd2InvalidEnumRule::CAnd2InvalidEnumRule(const char* message, CEnumParameter* e, const int32_t* list,
                                           CBoolParameter* b1, CBoolParameter* b2, bool value1, bool value2)
    : CInvalidEnumRule(message, e, list), m_pB1(b1), m_pB2(b2), m_bValue1(value1), m_bValue2(value2)
{
    m_pB1->Register(this);
    m_pB2->Register(this);
}

CAnd2InvalidEnumRule::~CAnd2InvalidEnumRule()
{
    m_pB2->Unregister(this);
    m_pB1->Unregister(this);
}

bool CAnd2InvalidEnumRule::Vote(uint8_t group)
{
    const bool excused = m_pB1->ReadNew(group) == m_bValue1 && m_pB2->ReadNew(group) == m_bValue2;
    return !(!excused && EnumInList(group));
}

CQualifiedAnd2InvalidEnumRule::CQualifiedAnd2InvalidEnumRule(const char* message, CBoolParameter* qualifier,
                                                             CEnumParameter* e, const int32_t* list, CBoolParameter* b1,
                                                             CBoolParameter* b2, bool value1, bool value2)
    : CAnd2InvalidEnumRule(message, e, list, b1, b2, value1, value2), m_pQualifier(qualifier)
{
    m_pQualifier->Register(this);
}

CQualifiedAnd2InvalidEnumRule::~CQualifiedAnd2InvalidEnumRule()
{
    m_pQualifier->Unregister(this);
}

bool CQualifiedAnd2InvalidEnumRule::Vote(uint8_t group)
{
    return !(m_pQualifier->ReadNew(group) && !CAnd2InvalidEnumRule::Vote(group));
}

CTwoInvalidEnumRule::CTwoInvalidEnumRule(const char* message, CEnumParameter* e1, const int32_t* list1,
                                         CEnumParameter* e2, const int32_t* list2)
    : CInvalidEnumRule(message, e1, list1), m_pEnum2(e2), m_pList2(list2)
{
    m_pEnum2->Register(this);
}

CTwoInvalidEnumRule::~CTwoInvalidEnumRule()
{
    m_pEnum2->Unregister(this);
}

bool CTwoInvalidEnumRule::Vote(uint8_t group)
{
    return !(EnumListContains(m_pList2, m_pEnum2->ReadNew(group)) && EnumInList(group));
}

template <typename TParameter>
CTrackingRule<TParameter>::CTrackingRule(const char* message, CBoolParameter* qualifier, TParameter* a, TParameter* b)
    : CRule(message), m_pQualifier(qualifier), m_pA(a), m_pB(b), m_registration(this, {qualifier, a, b})
{
}

template <typename TParameter>
bool CTrackingRule<TParameter>::Vote(uint8_t group)
{
    return !(m_pQualifier->ReadNew(group) && m_pA->ReadNew(group) != m_pB->ReadNew(group));
}

template class CTrackingRule<CEnumParameter>;
template class CTrackingRule<CBoolParameter>;
template class CTrackingRule<CUint8Parameter>;
