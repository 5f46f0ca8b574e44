// The generic rules the measurement blocks build their vetoes from. Each rule
// judges the pending (new) values of its inputs, registers itself on the inputs
// listed for it in its constructor and unregisters in its destructor, so it must
// be deleted before those parameters. Vote returns false to refuse.
#pragma once

#include <cstdint>

#include "engine/core/Registration.h"
#include "engine/core/Rule.h"

class CParameter;
class CBoolParameter;
class CEnumParameter;
class CUint8Parameter;
class CFloatParameter;

// Refuses a change of the watched parameter while the qualifier is newly true.
// Registered on the watched parameter only: changing the qualifier alone passes.
class CChangedRule : public CRule {
public:
    CChangedRule(const char* message, CBoolParameter* qualifier, CParameter* watched);
    ~CChangedRule() override;
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pQualifier;
    CParameter* m_pWatched;
};

// Refuses a value outside [lower, upper]; the bounds themselves are allowed.
class CFloatLimitRule : public CRule {
public:
    CFloatLimitRule(const char* message, CFloatParameter* param, float lower, float upper);
    ~CFloatLimitRule() override;
    bool Vote(uint8_t group) override;

private:
    CFloatParameter* m_pParam;
    float m_fLower;
    float m_fUpper;
};

// Refuses a value greater than the limit.
class CUint8LimitRule : public CRule {
public:
    CUint8LimitRule(const char* message, CUint8Parameter* param, uint8_t limit);
    ~CUint8LimitRule() override;
    bool Vote(uint8_t group) override;

private:
    CUint8Parameter* m_pParam;
    uint8_t m_nLimit;
};

// Refuses when a equals valueA and b equals valueB.
class CBoolAndRule : public CRule {
public:
    CBoolAndRule(const char* message, CBoolParameter* a, CBoolParameter* b, bool valueA, bool valueB);
    ~CBoolAndRule() override;
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pA;
    CBoolParameter* m_pB;
    bool m_bValueA;
    bool m_bValueB;
};

// a requires b: refuses a true with b false.
class CBoolAndB1Rule : public CRule {
public:
    CBoolAndB1Rule(const char* message, CBoolParameter* a, CBoolParameter* b);
    ~CBoolAndB1Rule() override;
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pA;
    CBoolParameter* m_pB;
};

// Refuses when all three equal their values.
class CBoolAnd3Rule : public CRule {
public:
    CBoolAnd3Rule(const char* message, CBoolParameter* b1, CBoolParameter* b2, CBoolParameter* b3, bool value1,
                  bool value2, bool value3);
    ~CBoolAnd3Rule() override;
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pB1;
    CBoolParameter* m_pB2;
    CBoolParameter* m_pB3;
    bool m_bValue1;
    bool m_bValue2;
    bool m_bValue3;
};

// b1 and b2 together require b3.
class CBoolAnd3B1Rule : public CRule {
public:
    CBoolAnd3B1Rule(const char* message, CBoolParameter* b1, CBoolParameter* b2, CBoolParameter* b3);
    ~CBoolAnd3B1Rule() override;
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pB1;
    CBoolParameter* m_pB2;
    CBoolParameter* m_pB3;
};

// Refuses an enumeration value in the list (ended by -1, not copied).
class CInvalidEnumRule : public CRule {
public:
    CInvalidEnumRule(const char* message, CEnumParameter* e, const int32_t* list);
    ~CInvalidEnumRule() override;
    bool Vote(uint8_t group) override;

protected:
    bool EnumInList(uint8_t group) const;

    CEnumParameter* m_pEnum;
    const int32_t* m_pList;
};

// Refuses the value.
class CInvalidBoolRule : public CRule {
public:
    CInvalidBoolRule(const char* message, CBoolParameter* b, bool value);
    ~CInvalidBoolRule() override;
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pBool;
    bool m_bValue;
};

// The enumeration list is refused unless b equals the value.
class CAndInvalidEnumRule : public CInvalidEnumRule {
public:
    CAndInvalidEnumRule(const char* message, CEnumParameter* e, const int32_t* list, CBoolParameter* b, bool value);
    ~CAndInvalidEnumRule() override;
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pBool;
    bool m_bValue;
};

// CAndInvalidEnumRule that applies only while the qualifier is newly true.
class CQualifiedAndInvalidEnumRule : public CAndInvalidEnumRule {
public:
    CQualifiedAndInvalidEnumRule(const char* message, CBoolParameter* qualifier, CEnumParameter* e, const int32_t* list,
                                 CBoolParameter* b, bool value);
    ~CQualifiedAndInvalidEnumRule() override;
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pQualifier;
};

// The enumeration list is refused unless b1 equals value1 and b2 equals value2.
class CAnd2InvalidEnumRule : public CInvalidEnumRule {
public:
    CAnd2InvalidEnumRule(const char* message, CEnumParameter* e, const int32_t* list, CBoolParameter* b1,
                         CBoolParameter* b2, bool value1, bool value2);
    ~CAnd2InvalidEnumRule() override;
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pB1;
    CBoolParameter* m_pB2;
    bool m_bValue1;
    bool m_bValue2;
};

// CAnd2InvalidEnumRule that applies only while the qualifier is newly true.
class CQualifiedAnd2InvalidEnumRule : public CAnd2InvalidEnumRule {
public:
    CQualifiedAnd2InvalidEnumRule(const char* message, CBoolParameter* qualifier, CEnumParameter* e,
                                  const int32_t* list, CBoolParameter* b1, CBoolParameter* b2, bool value1,
                                  bool value2);
    ~CQualifiedAnd2InvalidEnumRule() override;
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pQualifier;
};

// Refuses when e1 is in list 1 and e2 is in list 2.
class CTwoInvalidEnumRule : public CInvalidEnumRule {
public:
    CTwoInvalidEnumRule(const char* message, CEnumParameter* e1, const int32_t* list1, CEnumParameter* e2,
                        const int32_t* list2);
    ~CTwoInvalidEnumRule() override;
    bool Vote(uint8_t group) override;

private:
    CEnumParameter* m_pEnum2;
    const int32_t* m_pList2;
};

// While the qualifier is newly true, a and b must hold the same value.
template <typename TParameter>
class CTrackingRule : public CRule {
public:
    CTrackingRule(const char* message, CBoolParameter* qualifier, TParameter* a, TParameter* b);
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pQualifier;
    TParameter* m_pA;
    TParameter* m_pB;
    CRegistration m_registration;  // on the qualifier, a and b
};

extern template class CTrackingRule<CEnumParameter>;
extern template class CTrackingRule<CBoolParameter>;
extern template class CTrackingRule<CUint8Parameter>;

class CTrackingEnumRule : public CTrackingRule<CEnumParameter> {
public:
    using CTrackingRule::CTrackingRule;
};

class CTrackingBoolRule : public CTrackingRule<CBoolParameter> {
public:
    using CTrackingRule::CTrackingRule;
};

class CTrackingUint8Rule : public CTrackingRule<CUint8Parameter> {
public:
    using CTrackingRule::CTrackingRule;
};
