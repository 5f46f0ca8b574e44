// The OTN receiver's two comparing alarms: trace identifier mismatch (the
// received SAPI and DAPI against the expected ones) and payload label
// mismatch (the received payload type against the expected label). The
// expected values are copied when a transaction commits a change, so the
// per-tick comparison reads only its copies and the samples.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/Registration.h"
#include "engine/core/Thread.h"
#include "engine/measure/AlarmEval.h"

class CAbstractUint8ArraySample;
class CAbstractUint8Sample;
class CUint8ArrayParameter;
class CUint8Parameter;

class COtnTraceAlarmEval : public CAlarmEval {
public:
    static constexpr uint32_t kApiLength = 15;

    // enable may be null: enabled for good.
    COtnTraceAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CAbstractUint8ArraySample* sapi,
                       CAbstractUint8ArraySample* dapi, CUint8ArrayParameter* expectedSapi,
                       CUint8ArrayParameter* expectedDapi, CBoolParameter* enable);
    ~COtnTraceAlarmEval() override;

    bool Execute() override;
    // Exact, byte by byte; the operator-specific part never takes part.
    void Evaluate() override;
    void Enable() override;
    void Disable() override;

private:
    void CopyExpected();

    CAbstractUint8ArraySample* m_pSapi;
    CAbstractUint8ArraySample* m_pDapi;
    CUint8ArrayParameter* m_pExpectedSapi;
    CUint8ArrayParameter* m_pExpectedDapi;
    CBoolParameter* m_pEnable;
    // The copies are written by commits and read by the tick.
    COSMutex m_copyMutex;
    uint8_t m_sapi[kApiLength] = {};
    uint8_t m_dapi[kApiLength] = {};
    CRegistration m_registration;
};

class COtnPlmAlarmEval : public CAlarmEval {
public:
    // enable may be null: enabled for good.
    COtnPlmAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CAbstractUint8Sample* payloadType,
                     CUint8Parameter* label, CBoolParameter* enable);
    ~COtnPlmAlarmEval() override;

    bool Execute() override;
    void Evaluate() override;
    void Enable() override;
    void Disable() override;

private:
    CAbstractUint8Sample* m_pPayloadType;
    CUint8Parameter* m_pLabel;
    CBoolParameter* m_pEnable;
    std::atomic<uint8_t> m_nLabel{0};  // written by commits, read by the tick
    CRegistration m_registration;
};
