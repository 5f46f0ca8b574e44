#include "engine/blocks/section/ApsProtEval.h"

#include "engine/blocks/section/SohSamples.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Port.h"
#include "engine/measure/Event.h"

namespace {

// An index the hardware shows is taken within the ring.
uint32_t RingIndex(uint32_t index)
{
    return index & (CApsProtEval::kRingEntries - 1);
}

}  // namespace

CApsProtEval::CApsProtEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                           CUint16Sample* lastWriteAddress, CPort16* readAddress, CPort16* frameCount, CPort16* value,
                           CValueEventExt* event, CStm1K1K2Sample* k1k2, CBoolParameter* enable)
    : CMeasEvaluation(manager, trigger), m_ppInhibitList(inhibitList), m_pEnable(enable),
      m_pLastWriteAddress(lastWriteAddress), m_pReadAddress(readAddress), m_pFrameCount(frameCount), m_pValue(value),
      m_pEvent(event), m_pK1K2(k1k2), m_nLastReported(0), m_nStartWord(0), m_registration(this, {enable})
{
    setName("CApsProtEval");
}

CApsProtEval::~CApsProtEval()
{
    Follow(false);
}

bool CApsProtEval::Execute()
{
    Follow(m_pEnable->Read(0));
    return true;
}

void CApsProtEval::Follow(bool wanted)
{
    if (wanted == IsEnabled())
        return;
    if (wanted) {
        m_pLastWriteAddress->Register();
        m_pK1K2->Register();
        FollowWanted(true);
    } else {
        FollowWanted(false);
        m_pK1K2->Unregister();
        m_pLastWriteAddress->Unregister();
    }
}

void CApsProtEval::onStart()
{
    // What the ring held before the start is not this test's.
    m_nLastReported = RingIndex(m_pLastWriteAddress->Read());
    m_nStartWord = m_pK1K2->Read();
}

void CApsProtEval::Evaluate()
{
    const uint32_t last = RingIndex(m_pLastWriteAddress->Read());
    // Entries written during MS-AIS are not reported.
    if (IsInhibited(m_ppInhibitList)) {
        m_nLastReported = last;
        return;
    }
    if (getElapsedTime() == 1)
        m_pEvent->Write(0, m_nStartWord, 0);
    // At most one ring's worth: from the entry after the last reported up to
    // the last written, across the wrap.
    for (uint32_t index = m_nLastReported; index != last;) {
        index = RingIndex(index + 1);
        ProcessEvent(index);
    }
    m_nLastReported = last;
}

void CApsProtEval::ProcessEvent(uint32_t index)
{
    m_pReadAddress->Write(static_cast<uint16_t>(index));
    // The entry is read directly, once the index has reached the module.
    m_pReadAddress->FlushBeforeWait();
    const uint16_t value = m_pValue->Read();
    const uint16_t frames = m_pFrameCount->Read();
    m_pEvent->Write(getElapsedTime(), value, frames);
}
