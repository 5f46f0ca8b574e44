/*
 * Raises an alarm when the received OTN identification differs from what the user expects. A
 * commit runs Execute, which follows the enable parameter and refreshes the private copies of the
 * expected values. The tick runs Evaluate, which compares the samples with those copies and writes
 * the alarm result only on a difference. Enable and Disable register and unregister the samples,
 * so the two have to stay paired.
 */
#include "engine/blocks/otn/OtnAlarmEvals.h"

#include "engine/core/Parameter.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Sample.h"

COtnTraceAlarmEval::COtnTraceAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CAbstractUint8ArraySample* sapi,
                                       CAbstractUint8ArraySample* dapi, CUint8ArrayParameter* expectedSapi,
                                       CUint8ArrayParameter* expectedDapi, CBoolParameter* enable)
    : CAlarmEval(manager, alarm), m_pSapi(sapi), m_pDapi(dapi), m_pExpectedSapi(expectedSapi),
      m_pExpectedDapi(expectedDapi), m_pEnable(enable), m_registration(this, {expectedSapi, expectedDapi})
{
    setName("COtnTraceAlarmEval");
    AttachBoolEnabling(enable, m_registration);
    // Fills the copies at once: until a commit runs Execute they would otherwise hold zeros, and
    // the first comparisons would run against those.
    CopyExpected();
}

COtnTraceAlarmEval::~COtnTraceAlarmEval()
{
    // Called here because a virtual call from the base destructor would no longer reach this
    // class's Disable, which unregisters the two samples.
    DisableOnDestroy();
}

void COtnTraceAlarmEval::CopyExpected()
{
    // One lock spans both copies, so Evaluate cannot compare against a new SAPI paired with an old
    // DAPI.
    COSMutexGuard guard(m_copyMutex);
    m_pExpectedSapi->Read(m_sapi, kApiLength, 0);
    m_pExpectedDapi->Read(m_dapi, kApiLength, 0);
}

bool COtnTraceAlarmEval::Execute()
{
    if (m_pEnable != nullptr)
        FollowWanted(m_pEnable->Read(0));
    CopyExpected();
    return true;
}

void COtnTraceAlarmEval::Evaluate()
{
    COSMutexGuard guard(m_copyMutex);
    for (uint32_t k = 0; k < kApiLength; ++k) {
        if (m_pSapi->Read(k) != m_sapi[k] || m_pDapi->Read(k) != m_dapi[k]) {
            m_pAlarmResult->Write(true);
            return;
        }
    }
}

void COtnTraceAlarmEval::Enable()
{
    CAlarmEval::Enable();
    m_pSapi->Register();
    m_pDapi->Register();
}

void COtnTraceAlarmEval::Disable()
{
    CAlarmEval::Disable();
    m_pSapi->Unregister();
    m_pDapi->Unregister();
}

COtnPlmAlarmEval::COtnPlmAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CAbstractUint8Sample* payloadType,
                                   CUint8Parameter* label, CBoolParameter* enable)
    : CAlarmEval(manager, alarm), m_pPayloadType(payloadType), m_pLabel(label), m_pEnable(enable),
      m_registration(this, {label})
{
    setName("COtnPlmAlarmEval");
    AttachBoolEnabling(enable, m_registration);
    m_nLabel = m_pLabel->Read(0);
}

COtnPlmAlarmEval::~COtnPlmAlarmEval()
{
    DisableOnDestroy();
}

bool COtnPlmAlarmEval::Execute()
{
    if (m_pEnable != nullptr)
        FollowWanted(m_pEnable->Read(0));
    m_nLabel = m_pLabel->Read(0);
    return true;
}

void COtnPlmAlarmEval::Evaluate()
{
    // The label is a single atomic byte, so no lock is needed. Received 0x03 against an expected
    // 0x02 writes true; equal values write nothing.
    if (m_pPayloadType->Read() != m_nLabel)
        m_pAlarmResult->Write(true);
}

void COtnPlmAlarmEval::Enable()
{
    CAlarmEval::Enable();
    m_pPayloadType->Register();
}

void COtnPlmAlarmEval::Disable()
{
    CAlarmEval::Disable();
    m_pPayloadType->Unregister();
}
