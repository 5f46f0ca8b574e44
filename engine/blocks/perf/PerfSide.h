// One end (near or far) of a per-second error-performance evaluation: the
// machine that every standard shares. Each tick it notes exclusion, defects
// and the error count; at a second boundary it classifies the second into
// errored, severely errored or unavailable time (ten severe seconds enter
// unavailable time, ten that are not leave it, both counted back) and
// publishes the counts, the ratios and its pass.
//
// Counts are kept in 64 bits: the 32-bit results saturate at all ones, while
// the ratios and the pass come from the wide counts, so a wrap never turns a
// failing path into a passing one. Tick thread only.
#pragma once

#include <cstdint>

class CAlarmResult;
class CCountSample;
class CFloatResult;
class CUint32Result;

// The results one side writes; any may be null (a standard without BE, a
// side without published AS).
struct SPerfSideResults {
    CUint32Result* es = nullptr;
    CUint32Result* ses = nullptr;
    CUint32Result* be = nullptr;
    CUint32Result* bbe = nullptr;
    CUint32Result* uas = nullptr;
    CFloatResult* esr = nullptr;
    CFloatResult* sesr = nullptr;
    CFloatResult* bber = nullptr;
    CUint32Result* efs = nullptr;
    CUint32Result* as = nullptr;
};

// The allocated objectives a side is judged by; a standard without a BBER
// objective leaves it out of the pass.
struct SPerfLimits {
    float sesr = 0.0f;
    float esr = 0.0f;
    float bber = 0.0f;
    bool useBber = true;
};

// The wide counts, as the machine holds them.
struct SPerfCounts {
    uint64_t es = 0;
    uint64_t ses = 0;
    uint64_t be = 0;
    uint64_t bbe = 0;
    uint64_t uas = 0;
    uint64_t as = 0;
};

class CPerfSide {
public:
    static constexpr int kWindow = 10;

    // defects make a second severe; exclusions (may be null) make the side
    // ignore it. Both lists are null-ended and borrowed.
    CPerfSide(CAlarmResult* const* defects, CAlarmResult* const* exclusions, const SPerfSideResults& results,
              CCountSample* sample);
    virtual ~CPerfSide() = default;

    // A new test: everything cleared, counts valid at 0, ratios not a number.
    // blocks: blocks per second (for BBER); sesThreshold: errors from which a
    // second is severe.
    void StartSide(float blocks, float sesThreshold, const SPerfLimits& limits);
    // One tick, from the alarm lists and the sample.
    void Evaluate(bool secondBoundary);
    // One tick from given states (the same steps as Evaluate).
    void Tick(bool excludedNow, bool defectNow, uint32_t count, bool secondBoundary);

    void Enable();
    void Disable();
    void InvalidateResults();

    bool getPass() const { return m_bPass; }
    const SPerfCounts& getCounts() const { return m_counts; }
    bool isUnavailable() const { return m_bUnavailable; }
    float getSesThreshold() const { return m_fSesThreshold; }
    const SPerfLimits& getLimits() const { return m_limits; }

private:
    void CloseSecond();
    void Publish();

    CAlarmResult* const* m_ppDefects;
    CAlarmResult* const* m_ppExclusions;
    SPerfSideResults m_results;
    CCountSample* m_pSample;
    bool m_bExcluded = false;
    bool m_bSevere = false;
    bool m_bUnavailable = false;
    uint32_t m_nRunCount = 0;
    uint64_t m_nErrors = 0;
    SPerfCounts m_counts;
    float m_fBlocks = 0.0f;
    float m_fSesThreshold = 0.0f;
    SPerfLimits m_limits;
    bool m_bPass = true;
    uint64_t m_window[kWindow] = {};  // newest first
};
