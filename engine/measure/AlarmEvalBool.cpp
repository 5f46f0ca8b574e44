// The flag and level kinds.
#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Sample.h"

// Every kind registers its samples before it joins the alarm pass, so that no
// pass evaluates a sample that is not yet read again; it leaves the pass
// before it lets the samples go.

CBoolAlarmEval::CBoolAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CBoolSample* sample, CBoolParameter* flag)
    : CAlarmEval(manager, alarm), m_pSample(sample), m_pFlag(flag), m_pValue(nullptr), m_pList(nullptr)
{
    setName("CBoolAlarmEval");
    // With a null flag this runs Enable before the constructor returns, so the sample pointer has
    // to be set by then.
    AttachBoolEnabling(flag);
}

CBoolAlarmEval::CBoolAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CBoolSample* sample, CEnumParameter* value,
                               const int32_t* list)
    : CAlarmEval(manager, alarm), m_pSample(sample), m_pFlag(nullptr), m_pValue(value), m_pList(list)
{
    setName("CBoolAlarmEval");
    // With a null value nothing is registered, and Execute finds neither parameter to follow, so
    // the evaluator stays off.
    AttachEnumEnabling(value);
}

CBoolAlarmEval::~CBoolAlarmEval()
{
    // Goes first, while this class's Disable still exists: it takes the evaluator out of the pass
    // and releases the sample. Only then is the parameter let go, so that it keeps no pointer to a
    // destroyed object.
    DisableOnDestroy();
    if (m_pFlag != nullptr)
        m_pFlag->Unregister(this);
    if (m_pValue != nullptr)
        m_pValue->Unregister(this);
}

// Works from the parameter's present value, not from what changed, so running it again with the
// same value registers nothing twice.
bool CBoolAlarmEval::Execute()
{
    FollowEnablingForm(m_pFlag, m_pValue, m_pList);
    return true;
}

void CBoolAlarmEval::Evaluate()
{
    if (m_pSample->Read())
        m_pAlarmResult->Write(true);
}

void CBoolAlarmEval::Enable()
{
    m_pSample->Register();
    CAlarmEval::Enable();
}

void CBoolAlarmEval::Disable()
{
    CAlarmEval::Disable();
    m_pSample->Unregister();
}

CLevelAlarmEval::CLevelAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CUint16Sample* sample, uint16_t threshold,
                                 CBoolParameter* flag)
    : CAlarmEval(manager, alarm), m_pSample16(sample), m_pSample8(nullptr), m_pFlag(flag), m_pValue(nullptr),
      m_pList(nullptr), m_nThreshold(threshold)
{
    setName("CLevelAlarmEval");
    AttachBoolEnabling(flag);
}

// The threshold stays 16 bits wide in this form too, because Evaluate brings either sample to a
// 16-bit level before comparing.
CLevelAlarmEval::CLevelAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CUint8Sample* sample, uint16_t threshold,
                                 CBoolParameter* flag)
    : CAlarmEval(manager, alarm), m_pSample16(nullptr), m_pSample8(sample), m_pFlag(flag), m_pValue(nullptr),
      m_pList(nullptr), m_nThreshold(threshold)
{
    setName("CLevelAlarmEval");
    AttachBoolEnabling(flag);
}

CLevelAlarmEval::CLevelAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CUint16Sample* sample, uint16_t threshold,
                                 CEnumParameter* value, const int32_t* list)
    : CAlarmEval(manager, alarm), m_pSample16(sample), m_pSample8(nullptr), m_pFlag(nullptr), m_pValue(value),
      m_pList(list), m_nThreshold(threshold)
{
    setName("CLevelAlarmEval");
    AttachEnumEnabling(value);
}

CLevelAlarmEval::~CLevelAlarmEval()
{
    DisableOnDestroy();
    if (m_pFlag != nullptr)
        m_pFlag->Unregister(this);
    if (m_pValue != nullptr)
        m_pValue->Unregister(this);
}

bool CLevelAlarmEval::Execute()
{
    FollowEnablingForm(m_pFlag, m_pValue, m_pList);
    return true;
}

void CLevelAlarmEval::Evaluate()
{
    // The 8-bit sample is used without a null check, which relies on each constructor setting one
    // of the two pointers and clearing the other.
    const uint16_t level = m_pSample16 != nullptr ? m_pSample16->Read() : m_pSample8->Read();
    // The comparison is strict: with a threshold of 100, a level of 99 raises the alarm and 100
    // does not. A threshold of 0 can never raise it.
    if (level < m_nThreshold)
        m_pAlarmResult->Write(true);
}

void CLevelAlarmEval::Enable()
{
    // The null checks pick whichever sample this object was built with; Disable has to test the
    // same pointers so that each registration is undone.
    if (m_pSample16 != nullptr)
        m_pSample16->Register();
    if (m_pSample8 != nullptr)
        m_pSample8->Register();
    CAlarmEval::Enable();
}

void CLevelAlarmEval::Disable()
{
    CAlarmEval::Disable();
    if (m_pSample16 != nullptr)
        m_pSample16->Unregister();
    if (m_pSample8 != nullptr)
        m_pSample8->Unregister();
}

CLevelAlarmAmp2Eval::CLevelAlarmAmp2Eval(CAlarmManager* manager, CAlarmResult* alarm, CUint16Sample* sample,
                                         uint16_t threshold, CUint8Driver* first, CUint8Driver* second,
                                         CBoolParameter* flag)
    : CAlarmEval(manager, alarm), m_pSample(sample), m_pFlag(flag), m_nThreshold(threshold), m_pFirst(first),
      m_pSecond(second)
{
    setName("CLevelAlarmAmp2Eval");
    AttachBoolEnabling(flag);
}

CLevelAlarmAmp2Eval::~CLevelAlarmAmp2Eval()
{
    DisableOnDestroy();
    if (m_pFlag != nullptr)
        m_pFlag->Unregister(this);
}

bool CLevelAlarmAmp2Eval::Execute()
{
    // This kind has no enumeration form. Without a flag the call changes nothing, and the enabling
    // done at construction stands until destruction.
    FollowEnablingForm(m_pFlag, nullptr, nullptr);
    return true;
}

// With a threshold of 100, a level of 50 and drivers reading back 3 and 1, the alarm is raised; if
// the second reads back 2 it is not. The second driver is not read when the first gives 0.
void CLevelAlarmAmp2Eval::Evaluate()
{
    // The drivers are read back only when the level is low.
    if (m_pSample->Read() < m_nThreshold && m_pFirst->ReadBack() != 0 && m_pSecond->ReadBack() == 1)
        m_pAlarmResult->Write(true);
}

void CLevelAlarmAmp2Eval::Enable()
{
    // Only the level sample is registered; the drivers are not, since Evaluate reads them back
    // itself.
    m_pSample->Register();
    CAlarmEval::Enable();
}

void CLevelAlarmAmp2Eval::Disable()
{
    CAlarmEval::Disable();
    m_pSample->Unregister();
}
