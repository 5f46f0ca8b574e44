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

// The allocated objectives a side is judged by: a ratio that does not
// exceed its limit meets it. A standard without a BBER objective leaves it
// out of the pass.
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

// M.2100 and M.2101: a bringing-into-service test judges a side's ES, SES
// and (M.2101) BBE against limits S1 and S2 fixed at the start, and M.2101
// counts severely errored periods, runs of 3 to 9 SES in available time.
struct SBisoLimits {
    uint32_t s1Es = 0;
    uint32_t s1Ses = 0;
    uint32_t s1Bbe = 0;
    uint32_t s2Es = 0;
    uint32_t s2Ses = 0;
    uint32_t s2Bbe = 0;
    bool useBbe = false;
};

// The period results of a side; null where the standard has none (M.2100).
struct SBisoResults {
    CUint32Result* sep = nullptr;
    CFloatResult* sepr = nullptr;
};

// Errored blocks from which a second of `blocks` blocks is severe: at or
// above `percent` % of them, in whole blocks (rounded up), so that no
// rounding of a share in floating point moves the threshold.
uint64_t PerfSevereBlocks(uint32_t blocks, uint32_t percent);
// Bit errors from which a second at bitRate bit/s is severe: a bit error
// ratio at or above 1e-3, in whole bits; 0 (every second severe) for a rate
// not above 0, and the largest count (none severe by its errors) for a rate
// that is no number or infinite.
uint64_t PerfSevereBits(float bitRate);

class CPerfSide {
public:
    static constexpr int kWindow = 10;

    // defects make a second severe; exclusions (may be null) make the side
    // ignore it. Both lists are null-ended and borrowed.
    CPerfSide(CAlarmResult* const* defects, CAlarmResult* const* exclusions, const SPerfSideResults& results,
              CCountSample* sample);
    virtual ~CPerfSide() = default;

    // A new test: everything cleared, counts valid at 0, ratios not a number.
    // blocks: blocks per second (for BBER); severeFrom: errors from which a
    // second is severe (PerfSevereBlocks, PerfSevereBits).
    void StartSide(float blocks, uint64_t severeFrom, const SPerfLimits& limits);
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
    uint64_t getSesThreshold() const { return m_nSevereFrom; }
    const SPerfLimits& getLimits() const { return m_limits; }
    // Severely errored periods (G.828, M.2100, M.2101): runs of three to nine
    // consecutive SES in available time, counted on every side.
    uint64_t getSep() const { return m_nSep; }

    // G.828: the periods (each counted at its run's third second and taken
    // back when its tenth turns it into unavailable time) written to SEP, and
    // SEPI = SEP / AS, not a number while there is no available time. Set once,
    // before the first start; either result may be null.
    void setG828Periods(CUint32Result* sep, CFloatResult* sepi);

    // M.2100 and M.2101 (bringing-into-service). UseBiso, once: the side
    // also counts periods into results (any may be null) and judges by
    // limits, which StartBiso sets after each StartSide.
    void UseBiso(const SBisoResults& results);
    void StartBiso(const SBisoLimits& limits);
    void InvalidateBiso();
    // 0 pass, 1 uncertain, 2 fail (kBisoFail also while no second was
    // available, so a test unavailable throughout never reads as a pass);
    // kNoBisoVerdict before the first second.
    static constexpr int32_t kNoBisoVerdict = -1;
    static constexpr int32_t kBisoFail = 2;
    int32_t getBisoVerdict() const { return m_nBisoVerdict; }
    const SBisoLimits& getBisoLimits() const { return m_bisoLimits; }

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
    uint64_t m_nSevereFrom = 0;
    SPerfLimits m_limits;
    bool m_bPass = true;
    uint64_t m_window[kWindow] = {};  // newest first
    uint64_t m_nSep = 0;

    // G.828 (setG828Periods).
    void G828Publish();
    bool m_bG828Periods = false;
    CUint32Result* m_pG828Sep = nullptr;
    CFloatResult* m_pG828Sepi = nullptr;

    // M.2100 and M.2101 (bringing-into-service).
    void CloseBisoSecond();
    bool m_bBiso = false;
    SBisoLimits m_bisoLimits;
    SBisoResults m_bisoResults;
    int32_t m_nBisoVerdict = kNoBisoVerdict;
};
