// Continuous copies of an 8-bit or 16-bit register sample into a result
// (pointer values, signal-label bits and the like), on every tick while
// enabled. While a listed alarm says the register means nothing, the result
// reads as no value and is marked suppressed.
#pragma once

#include <cstdint>

#include "engine/measure/Evaluation.h"

class CAbstractUint8Sample;
class CAlarmResult;
class CBoolParameter;
class CEnumParameter;
class CEnumResult;
class CResult;
class CSample;
class CUint8Result;
class CUint8Sample;
class CUint16Result;
class CUint16Sample;

// What the three value copies share: the inhibit list and the switching of
// their one sample. With a null enable parameter the bool forms are on for
// good; the enumeration forms with a null parameter are never on. Each kind
// leaves the pass in its own destructor, before its Evaluate is gone.
class CContValueEval : public CContEvaluation {
public:
    void Enable() override;
    void Disable() override;

protected:
    CContValueEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CSample* sample);

    // Construction of the enumeration forms: a null parameter leaves it off.
    void AttachEnumEnabling(CEnumParameter* value, const int32_t* list);
    // On an inhibited pass: the result invalid and suppressed, and false.
    bool AdmitUninhibited(CResult* result);

    CAlarmResult* const* m_ppInhibitList;
    CSample* m_pSample;
};

class CContUint8ValueEval : public CContValueEval {
public:
    CContUint8ValueEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CAbstractUint8Sample* sample,
                        CUint8Result* result, CBoolParameter* enable);
    CContUint8ValueEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CAbstractUint8Sample* sample,
                        CUint8Result* result, CEnumParameter* value, const int32_t* list);
    ~CContUint8ValueEval() override;

    void Evaluate() override;
    void InvalidateResults() override;

private:
    CAbstractUint8Sample* m_pValue;
    CUint8Result* m_pResult;
};

// From a 16-bit sample, or from an 8-bit one zero-extended.
class CContUint16ValueEval : public CContValueEval {
public:
    CContUint16ValueEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CUint8Sample* sample,
                         CUint16Result* result, CBoolParameter* enable);
    CContUint16ValueEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CUint16Sample* sample,
                         CUint16Result* result, CBoolParameter* enable);
    CContUint16ValueEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CUint8Sample* sample,
                         CUint16Result* result, CEnumParameter* value, const int32_t* list);
    CContUint16ValueEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CUint16Sample* sample,
                         CUint16Result* result, CEnumParameter* value, const int32_t* list);
    ~CContUint16ValueEval() override;

    void Evaluate() override;
    void InvalidateResults() override;

private:
    CUint16Sample* m_pSample16;  // exactly one of the two is set
    CUint8Sample* m_pSample8;
    CUint16Result* m_pResult;
};

// The 8-bit value taken as an enumeration value.
class CContEnumValueEval : public CContValueEval {
public:
    CContEnumValueEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CUint8Sample* sample,
                       CEnumResult* result, CBoolParameter* enable);
    ~CContEnumValueEval() override;

    void Evaluate() override;
    void InvalidateResults() override;

private:
    CUint8Sample* m_pValue;
    CEnumResult* m_pResult;
};
