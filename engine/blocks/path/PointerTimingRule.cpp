#include "engine/blocks/path/PointerTimingRule.h"

#include "engine/blocks/path/PointerSequences.h"
#include "engine/core/Parameter.h"

CPointerTimingRule::CPointerTimingRule(const char* message, CEnumParameter* seqType, const SPointerTimings& timings)
    : CRule(message), m_pSeqType(seqType), m_timings(timings),
      m_registration(this, {seqType, timings.regT2, timings.regT3, timings.regT4, timings.burstN, timings.burstT2,
                            timings.burstT4, timings.transN, timings.transT2, timings.transT3, timings.transT4})
{
}

bool CPointerTimingRule::Fits(int32_t seqType, uint64_t t2, uint64_t t3, uint64_t t4, uint64_t n)
{
    switch (seqType) {
    case PTR_SEQ_REG_ADD: return t3 + 2 <= t2 && t4 >= 2 * t2;
    case PTR_SEQ_REG_CNL: return t4 >= 2 * t2;
    case PTR_SEQ_BURST: return n * t2 + 1 <= t4;
    // N is at least 6 (its minimum), so N - 3 does not wrap.
    case PTR_SEQ_TRANS_BURST: return n >= 3 && 3 * t2 + (n - 3) * t3 + 1 <= t4;
    default: return true;
    }
}

bool CPointerTimingRule::Vote(uint8_t group)
{
    const int32_t seqType = m_pSeqType->ReadNew(group);
    const SPointerTimings& t = m_timings;
    switch (seqType) {
    case PTR_SEQ_REG_ADD:
    case PTR_SEQ_REG_CNL:
        return Fits(seqType, t.regT2->ReadNew(group), t.regT3->ReadNew(group), t.regT4->ReadNew(group), 0);
    case PTR_SEQ_BURST:
        return Fits(seqType, t.burstT2->ReadNew(group), 0, t.burstT4->ReadNew(group), t.burstN->ReadNew(group));
    case PTR_SEQ_TRANS_BURST:
        return Fits(seqType, t.transT2->ReadNew(group), t.transT3->ReadNew(group), t.transT4->ReadNew(group),
                    t.transN->ReadNew(group));
    default: return true;
    }
}
