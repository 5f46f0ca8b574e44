#include "engine/blocks/sequence/Ds1MultiBertSequence.h"

#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/Result.h"

namespace {

constexpr uint32_t kSlotCount = kMultiBertSlots;
constexpr uint32_t kTotal = kMultiBertSlots;

}  // namespace

CDs1MultiBertSequence::CDs1MultiBertSequence(
    CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run, CSequenceClient* client,
    CBoolParameter* const* enabled, CEnumParameter* const* patterns, CUint32Parameter* const* times,
    CBoolParameter* continuous, CUint32Parameter* passes, CEnumParameter* rxPattern, CEnumParameter* txPattern,
    CUint64Result* bitCount, CUint64Result* codeCount, CUint64Result* fasCount, CUint64Result* esCount,
    CUint32Result* elapsed, CUint64Result* const* slotBit, CUint64Result* const* slotCode,
    CUint64Result* const* slotFas, CUint64Result* const* slotEs, CUint32Result* const* slotElapsed,
    CUint64Result* totalBit, CUint64Result* totalCode, CUint64Result* totalFas, CUint64Result* totalEs,
    CUint32Result* totalElapsed, CUint32Result* slotUnderTest, CBoolParameter* enable)
    : CWorkerSequence(manager, stopEvent, run, client, enable), m_ppEnabled(enabled), m_ppPatterns(patterns),
      m_ppTimes(times), m_pContinuous(continuous), m_pPasses(passes), m_pRxPattern(rxPattern),
      m_pTxPattern(txPattern), m_counts{{bitCount, slotBit, totalBit},
                                        {codeCount, slotCode, totalCode},
                                        {fasCount, slotFas, totalFas},
                                        {esCount, slotEs, totalEs}},
      m_elapsed{elapsed, slotElapsed, totalElapsed}, m_pSlotUnderTest(slotUnderTest)
{
    setName("CDs1MultiBertSequence");
}

CDs1MultiBertSequence::~CDs1MultiBertSequence()
{
    JoinWorker();
}

bool CDs1MultiBertSequence::SlotEnabled(uint32_t slot) const
{
    return m_ppEnabled[slot]->Read(0);
}

void CDs1MultiBertSequence::SequenceStart()
{
    m_nPasses = 0;
    for (auto& sums : m_sums)
        for (uint64_t& sum : sums)
            sum = 0;
    for (uint32_t& sum : m_elapsedSums)
        sum = 0;

    m_nSlot = 0;
    while (m_nSlot < kSlotCount && !SlotEnabled(m_nSlot))
        ++m_nSlot;

    for (const auto& count : m_counts) {
        for (uint32_t s = 0; s < kSlotCount; ++s)
            count.slots[s]->Invalidate(0);
        count.total->Invalidate(0);
    }
    for (uint32_t s = 0; s < kSlotCount; ++s)
        m_elapsed.slots[s]->Invalidate(0);
    m_elapsed.total->Invalidate(0);
    m_pSlotUnderTest->Invalidate(0);

    if (m_nSlot >= kSlotCount) {
        // Nothing to run: ends on this tick with every result invalid.
        m_nSlot = 0;
        m_nStep = STEP_ENDING;
    } else {
        m_nStep = STEP_START;
        m_pSlotUnderTest->Write(m_nSlot, 0);
    }
    CWorkerSequence::SequenceStart();
}

void CDs1MultiBertSequence::SequenceUpdate()
{
    switch (m_nStep) {
    case STEP_START:
        m_nStep = STEP_APPLYING;
        StartWorker();
        break;
    case STEP_APPLYING:
        if (WorkerRunning())
            break;
        if (WriteAccepted()) {
            StartClient();
            m_nStep = STEP_MEASURING;
        } else {
            // The refused patterns were restored; the slots done keep their results.
            StopClient();
            m_nStep = STEP_ENDING;
        }
        break;
    case STEP_ENDING: FireStopWhenIdle(); break;
    case STEP_MEASURING: Measure(); break;
    default: break;
    }
}

void CDs1MultiBertSequence::Measure()
{
    const uint32_t s = m_nSlot;
    for (int c = 0; c < kErrorCounts; ++c) {
        const SMultiBertCount<CUint64Result>& count = m_counts[c];
        if (!count.running->IsValid(0))
            continue;
        const uint64_t running = count.running->Read(0);
        count.slots[s]->Write(m_sums[c][s] + running, 0);
        count.total->Write(m_sums[c][kTotal] + running, 0);
    }
    if (!m_elapsed.running->IsValid(0))
        return;
    const uint32_t elapsed = m_elapsed.running->Read(0);
    m_elapsed.slots[s]->Write(m_elapsedSums[s] + elapsed, 0);
    m_elapsed.total->Write(m_elapsedSums[kTotal] + elapsed, 0);

    if (elapsed < m_ppTimes[s]->Read(0))
        return;
    StopClient();
    for (int c = 0; c < kErrorCounts; ++c) {
        const SMultiBertCount<CUint64Result>& count = m_counts[c];
        if (!count.running->IsValid(0))
            continue;
        const uint64_t running = count.running->Read(0);
        m_sums[c][s] += running;
        m_sums[c][kTotal] += running;
    }
    m_elapsedSums[s] += elapsed;
    m_elapsedSums[kTotal] += elapsed;
    NextPattern();
}

void CDs1MultiBertSequence::NextPattern()
{
    // At most one full turn: the slot just run is the last candidate.
    for (uint32_t n = 0; n < kSlotCount; ++n) {
        m_nSlot = (m_nSlot + 1) % kSlotCount;
        if (m_nSlot == 0)
            ++m_nPasses;
        if (SlotEnabled(m_nSlot))
            break;
    }
    const bool more = m_pContinuous->Read(0) || m_nPasses < m_pPasses->Read(0);
    if (!more) {
        m_nStep = STEP_ENDING;
        return;
    }
    m_pSlotUnderTest->Write(m_nSlot, 0);
    m_nStep = STEP_APPLYING;
    StartWorker();
}

bool CDs1MultiBertSequence::InLastStep() const
{
    return m_nStep == STEP_ENDING;
}

void CDs1MultiBertSequence::onWithdrawn()
{
    m_nStep = STEP_ENDING;
}

void CDs1MultiBertSequence::WriteStep(uint8_t group)
{
    if (m_nStep != STEP_APPLYING)
        return;
    const int32_t pattern = m_ppPatterns[m_nSlot]->Read(group);
    m_pRxPattern->Write(pattern, group);
    m_pTxPattern->Write(pattern, group);
}
