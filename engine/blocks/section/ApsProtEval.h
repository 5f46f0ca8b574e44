// Protection-switching (K1/K2) event capture: on every change of K1/K2 the
// receiver writes an entry (the K1/K2 word and the frame count) into a ring
// of 2048 and shows the index it wrote last. During a byte-capture test each
// tick reports the new entries, one event each, after a first event that
// carries the K1/K2 bytes received at the start.
#pragma once

#include <cstdint>

#include "engine/core/Registration.h"
#include "engine/measure/Evaluation.h"

class CCountSample;
class CPort16;
class CStm1K1K2Sample;
class CUint16Sample;
class CValueEventExt;

class CApsProtEval : public CMeasEvaluation {
public:
    static const uint32_t kRingEntries = 2048;

    CApsProtEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                 CUint16Sample* lastWriteAddress, CPort16* readAddress, CPort16* frameCount, CPort16* value,
                 CValueEventExt* event, CStm1K1K2Sample* k1k2, CBoolParameter* enable);
    ~CApsProtEval() override;

    // The rate flag: on, a client of the trigger with both samples read; off,
    // neither.
    bool Execute() override;
    void Evaluate() override;
    void InvalidateResults() override {}

    // Reads entry index of the ring and logs it.
    void ProcessEvent(uint32_t index);

protected:
    void onStart() override;

private:
    void Follow(bool wanted);

    CAlarmResult* const* m_ppInhibitList;
    CBoolParameter* m_pEnable;
    CUint16Sample* m_pLastWriteAddress;
    CPort16* m_pReadAddress;
    CPort16* m_pFrameCount;
    CPort16* m_pValue;
    CValueEventExt* m_pEvent;
    CStm1K1K2Sample* m_pK1K2;
    uint32_t m_nLastReported;
    uint16_t m_nStartWord;
    CRegistration m_registration;
};
