// The DS1 multi-pattern test: the enabled slots in index order, each with
// its pattern applied to both pattern halves (one worker transaction, then
// the settling time) and measured for its time, once, a number of passes or
// continuously. Per slot and in total it keeps the bit, code, frame and
// errored-second counts and the elapsed seconds of the measurements done,
// with the running measurement's counts added on every tick.
#pragma once

#include <cstdint>

#include "engine/blocks/sequence/SequenceSlots.h"
#include "engine/blocks/sequence/WorkerSequence.h"

class CEnumParameter;
class CUint32Parameter;
class CUint32Result;
class CUint64Result;

// One count that the test keeps: the running measurement's result, the
// slots' results (kMultiBertSlots) and the total.
template <typename TResult>
struct SMultiBertCount {
    TResult* running;
    TResult* const* slots;
    TResult* total;
};

class CDs1MultiBertSequence : public CWorkerSequence {
public:
    // The slot arrays hold kMultiBertSlots entries each.
    CDs1MultiBertSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                          CSequenceClient* client, CBoolParameter* const* enabled, CEnumParameter* const* patterns,
                          CUint32Parameter* const* times, CBoolParameter* continuous, CUint32Parameter* passes,
                          CEnumParameter* rxPattern, CEnumParameter* txPattern, CUint64Result* bitCount,
                          CUint64Result* codeCount, CUint64Result* fasCount, CUint64Result* esCount,
                          CUint32Result* elapsed, CUint64Result* const* slotBit, CUint64Result* const* slotCode,
                          CUint64Result* const* slotFas, CUint64Result* const* slotEs,
                          CUint32Result* const* slotElapsed, CUint64Result* totalBit, CUint64Result* totalCode,
                          CUint64Result* totalFas, CUint64Result* totalEs, CUint32Result* totalElapsed,
                          CUint32Result* slotUnderTest, CBoolParameter* enable);
    ~CDs1MultiBertSequence() override;

    void SequenceUpdate() override;
    void SequenceStart() override;

    enum EStep : uint32_t { STEP_START = 0, STEP_MEASURING = 1, STEP_APPLYING = 2, STEP_ENDING = 3 };
    uint32_t Step() const { return m_nStep; }
    uint32_t Slot() const { return m_nSlot; }
    uint32_t CompletedPasses() const { return m_nPasses; }

protected:
    bool InLastStep() const override;
    void onWithdrawn() override;
    void WriteStep(uint8_t group) override;

private:
    // The four error counts, then the elapsed seconds.
    static constexpr int kErrorCounts = 4;

    void Measure();
    void NextPattern();
    bool SlotEnabled(uint32_t slot) const;

    CBoolParameter* const* m_ppEnabled;
    CEnumParameter* const* m_ppPatterns;
    CUint32Parameter* const* m_ppTimes;
    CBoolParameter* m_pContinuous;
    CUint32Parameter* m_pPasses;
    CEnumParameter* m_pRxPattern;
    CEnumParameter* m_pTxPattern;
    SMultiBertCount<CUint64Result> m_counts[kErrorCounts];
    SMultiBertCount<CUint32Result> m_elapsed;
    CUint32Result* m_pSlotUnderTest;

    uint32_t m_nStep = STEP_START;
    // The finished measurements of this run, per slot and (last) over all.
    uint64_t m_sums[kErrorCounts][kMultiBertSlots + 1] = {};
    uint32_t m_elapsedSums[kMultiBertSlots + 1] = {};
    uint32_t m_nSlot = 0;
    uint32_t m_nPasses = 0;
};
