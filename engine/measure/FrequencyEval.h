// Frequency of a received signal and its offset from nominal in parts per
// million, from a hardware counter of the signal's clock (or of a fixed
// division of it) read every tick through a count sample. The counts of the
// last ten ticks, a sliding second, are the measured count per second.
//
// The continuous forms write the frequency and the offset on every tick; the
// measurement forms keep the smallest and the largest offset of a test. The
// 32-bit forms serve the plesiochronous rates, the 64-bit forms the SDH and
// OTN line rates, whose counters count a divided clock.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/measure/Evaluation.h"
#include "engine/measure/Result.h"

class CCountSample;

// The last ten per-tick counts, oldest first, each with the flag of a pass
// that was inhibited. At construction every slot is inhibited, so nothing is
// usable before ten passes have filled it; nothing else clears it.
template <typename TCount>
class CFrequencyWindow {
public:
    static const uint32_t kSlots = 10;

    CFrequencyWindow()
    {
        for (uint32_t i = 0; i < kSlots; ++i) {
            m_bInhibited[i] = true;
            m_nCount[i] = 0;
        }
    }

    // Drops the oldest slot and appends this pass's. Returns whether none of
    // the ten slots is inhibited; total is the sum of the ten counts, held at
    // the largest value rather than wrapping.
    bool Push(bool inhibited, TCount count, TCount* total)
    {
        bool usable = !inhibited;
        TCount sum = count;
        for (uint32_t i = 0; i + 1 < kSlots; ++i) {
            m_bInhibited[i] = m_bInhibited[i + 1];
            m_nCount[i] = m_nCount[i + 1];
            usable = usable && !m_bInhibited[i];
            const TCount room = static_cast<TCount>(~TCount(0)) - sum;
            sum = m_nCount[i] > room ? static_cast<TCount>(~TCount(0)) : sum + m_nCount[i];
        }
        m_bInhibited[kSlots - 1] = inhibited;
        m_nCount[kSlots - 1] = count;
        *total = sum;
        return usable;
    }

private:
    bool m_bInhibited[kSlots];
    TCount m_nCount[kSlots];
};

// The arithmetic of the two widths, with their single-precision steps.
struct SFrequency32 {
    using Count = uint32_t;
    using FrequencyResult = CUint32Result;
    // (total - nominal) x 1000000 / nominal from the exact integers.
    static float Offset(uint32_t total, uint32_t nominalCount);
    // false when the quotient is no finite value of the integer's range
    // (only with a nominal count of 0).
    static bool Frequency(uint32_t total, uint32_t nominalCount, uint32_t nominalFrequency, uint32_t* hertz);
};

struct SFrequency64 {
    using Count = uint64_t;
    using FrequencyResult = CUint64Result;
    // Total and nominal count are first rounded to single precision.
    static float Offset(uint64_t total, uint64_t nominalCount);
    static bool Frequency(uint64_t total, uint64_t nominalCount, uint64_t nominalFrequency, uint64_t* hertz);
};

// Frequency and offset on every tick while enabled. A pass after missed
// ticks leaves the window and both results as they are.
template <typename TWidth>
class CContFrequencyEvalOf : public CContEvaluation {
public:
    using Count = typename TWidth::Count;
    using FrequencyResult = typename TWidth::FrequencyResult;

    bool Execute() override;
    void Evaluate() override;
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

protected:
    CContFrequencyEvalOf(CEvaluationManager* manager, CAlarmResult* const* inhibitList, FrequencyResult* frequency,
                         CFloatResult* offset, CCountSample* sample, Count nominalCount, Count nominalFrequency);

private:
    CAlarmResult* const* m_ppInhibitList;
    CCountSample* m_pSample;
    FrequencyResult* m_pFrequency;
    CFloatResult* m_pOffset;
    Count m_nNominalCount;
    Count m_nNominalFrequency;
    CFrequencyWindow<Count> m_window;  // tick thread only
};

// Smallest and largest offset of a test. A pass after missed ticks counts as
// inhibited; the first usable window after a start, an invalidation or an
// inhibited pass is discarded.
template <typename TWidth>
class CMeasFrequencyEvalOf : public CMeasEvaluation {
public:
    using Count = typename TWidth::Count;

    bool Execute() override;
    void Evaluate() override;
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

protected:
    CMeasFrequencyEvalOf(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                         CFloatResult* minimum, CFloatResult* maximum, CCountSample* sample, Count nominalCount,
                         Count nominalFrequency);

private:
    CAlarmResult* const* m_ppInhibitList;
    CCountSample* m_pSample;
    std::atomic<bool> m_bSkipNext;  // set by the write transaction too
    CFloatResult* m_pMinimum;
    CFloatResult* m_pMaximum;
    Count m_nNominalCount;
    Count m_nNominalFrequency;         // kept with the nominal count; not used here
    CFrequencyWindow<Count> m_window;  // tick thread only
};

extern template class CContFrequencyEvalOf<SFrequency32>;
extern template class CContFrequencyEvalOf<SFrequency64>;
extern template class CMeasFrequencyEvalOf<SFrequency32>;
extern template class CMeasFrequencyEvalOf<SFrequency64>;

// The enable parameter may be null: the evaluation is then on for its whole life.
class CContFrequencyEval final : public CContFrequencyEvalOf<SFrequency32> {
public:
    CContFrequencyEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CUint32Result* frequency,
                       CFloatResult* offset, CCountSample* sample, uint32_t nominalCount, uint32_t nominalFrequency,
                       CBoolParameter* enable);
    ~CContFrequencyEval() override;
};

class CCont64FrequencyEval final : public CContFrequencyEvalOf<SFrequency64> {
public:
    CCont64FrequencyEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CUint64Result* frequency,
                         CFloatResult* offset, CCountSample* sample, uint64_t nominalCount, uint64_t nominalFrequency,
                         CBoolParameter* enable);
    ~CCont64FrequencyEval() override;
};

class CMeasFrequencyEval final : public CMeasFrequencyEvalOf<SFrequency32> {
public:
    CMeasFrequencyEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                       CFloatResult* minimum, CFloatResult* maximum, CCountSample* sample, uint32_t nominalCount,
                       uint32_t nominalFrequency, CBoolParameter* enable);
    ~CMeasFrequencyEval() override;
};

class CMeas64FrequencyEval final : public CMeasFrequencyEvalOf<SFrequency64> {
public:
    CMeas64FrequencyEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                         CFloatResult* minimum, CFloatResult* maximum, CCountSample* sample, uint64_t nominalCount,
                         uint64_t nominalFrequency, CBoolParameter* enable);
    ~CMeas64FrequencyEval() override;
};
