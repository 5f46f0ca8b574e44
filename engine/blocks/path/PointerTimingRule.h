// Refuses pointer sequence timings whose unsigned counts would wrap into
// waits of hours, for the sequence type in force only: REG:ADD needs
// T3 + 2 <= T2 and T4 >= 2 T2, REG:CNL T4 >= 2 T2, BURST N T2 + 1 <= T4 and
// TRANS:BURST 3 T2 + (N - 3) T3 + 1 <= T4. Stored settings of the other
// sequence types are left alone.
#pragma once

#include <cstdint>

#include "engine/core/Registration.h"
#include "engine/core/Rule.h"

class CEnumParameter;
class CUint32Parameter;

// The timings a rule checks, of one pointer generator.
struct SPointerTimings {
    CUint32Parameter* regT2;
    CUint32Parameter* regT3;
    CUint32Parameter* regT4;
    CUint32Parameter* burstN;
    CUint32Parameter* burstT2;
    CUint32Parameter* burstT4;
    CUint32Parameter* transN;
    CUint32Parameter* transT2;
    CUint32Parameter* transT3;
    CUint32Parameter* transT4;
};

class CPointerTimingRule : public CRule {
public:
    CPointerTimingRule(const char* message, CEnumParameter* seqType, const SPointerTimings& timings);
    bool Vote(uint8_t group) override;

    // Whether the timings of a sequence type leave every count of its
    // program without a wrap.
    static bool Fits(int32_t seqType, uint64_t t2, uint64_t t3, uint64_t t4, uint64_t n);

private:
    CEnumParameter* m_pSeqType;
    SPointerTimings m_timings;
    CRegistration m_registration;
};
