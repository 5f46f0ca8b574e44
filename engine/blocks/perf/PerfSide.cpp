/*
 * Counts one direction of a signal second by second and judges it. Evaluate gathers alarms and the
 * error count of a tick, Tick collects them until the second ends, and CloseSecond sorts the
 * second into available or unavailable time, moving earlier seconds across when a run of ten is
 * complete. Publish then writes the results and the pass verdict, and CloseBisoSecond the
 * bringing-into-service ones. StartSide must run before the first tick, and the optional G.828 and
 * BISO results must be wired before that.
 */
#include "engine/blocks/perf/PerfSide.h"

#include <cmath>
#include <limits>

#include "engine/measure/Evaluation.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

namespace {

// Counts are kept in 64 bits and stop at the top of the 32-bit result instead of wrapping:
// 4294967296 is shown as 4294967295. A null result is skipped, so a standard wires just the ones
// it has.
void WriteCount(CUint32Result* result, uint64_t value)
{
    if (result == nullptr)
        return;
    const uint64_t top = std::numeric_limits<uint32_t>::max();
    result->Write(static_cast<uint32_t>(value < top ? value : top), 0);
}

// A ratio over nothing (0/0) once a second was measured: valid and not a
// number. The flag goes first, so that no reader sees an old number.
void WriteNoRatio(CFloatResult* result)
{
    if (result == nullptr)
        return;
    result->WriteNaN(0);
    result->Validate(0);
}

void WriteRatio(CFloatResult* result, float value)
{
    if (std::isnan(value))
        WriteNoRatio(result);
    else if (result != nullptr)
        result->Write(value, 0);
}

void Invalidate(CResult* result)
{
    if (result != nullptr)
        result->Invalidate(0);
}

// Unlike WriteNoRatio this does not call Validate: it serves the start of a test, when no second
// has been measured yet.
void MarkNaN(CFloatResult* result)
{
    if (result != nullptr)
        result->WriteNaN(0);
}

}  // namespace

CPerfSide::CPerfSide(CAlarmResult* const* defects, CAlarmResult* const* exclusions, const SPerfSideResults& results,
                     CCountSample* sample)
    : m_ppDefects(defects), m_ppExclusions(exclusions), m_results(results), m_pSample(sample)
{
}

// Rounds up, so that the threshold is never below the given share: 1001 blocks at 15 % are 150.15,
// giving 151. The product is formed in 64 bits because it can exceed 32. With 0 blocks the
// threshold is 0, and every second that is not excluded then counts as severe.
uint64_t PerfSevereBlocks(uint32_t blocks, uint32_t percent)
{
    return (static_cast<uint64_t>(blocks) * percent + 99) / 100;
}

// A thousandth of the bit rate, rounded up: 64000 bit/s gives 64, 1500 gives 2. A NaN gives the
// largest threshold, which error counts do not reach in practice; zero or a negative rate gives 0,
// which every count reaches.
uint64_t PerfSevereBits(float bitRate)
{
    if (std::isnan(bitRate))
        return std::numeric_limits<uint64_t>::max();
    if (!(bitRate > 0.0f))
        return 0;
    // A rate beyond 64 bits of errors a second (an infinity) is none.
    const double bits = std::ceil(static_cast<double>(bitRate) / 1000.0);
    // Compared with 2 to the 64th before the cast, as converting a larger double would be
    // undefined.
    return bits < 18446744073709551616.0 ? static_cast<uint64_t>(bits) : std::numeric_limits<uint64_t>::max();
}

void CPerfSide::StartSide(float blocks, uint64_t severeFrom, const SPerfLimits& limits)
{
    InvalidateResults();
    m_bExcluded = m_bSevere = m_bUnavailable = false;
    m_nRunCount = 0;
    m_nErrors = 0;
    m_counts = SPerfCounts{};
    // The side counts as passing until its first second closes.
    m_bPass = true;
    m_fBlocks = blocks;
    m_nSevereFrom = severeFrom;
    m_limits = limits;
    for (uint64_t& entry : m_window)
        entry = 0;
    WriteCount(m_results.es, 0);
    WriteCount(m_results.ses, 0);
    WriteCount(m_results.be, 0);
    WriteCount(m_results.bbe, 0);
    WriteCount(m_results.uas, 0);
    WriteCount(m_results.efs, 0);
    WriteCount(m_results.as, 0);
    MarkNaN(m_results.esr);
    MarkNaN(m_results.sesr);
    MarkNaN(m_results.bber);
    // Reset whether or not G.828 is in use, because the BISO results are taken from the same
    // counter.
    m_nSep = 0;
    if (m_bG828Periods) {
        WriteCount(m_pG828Sep, 0);
        MarkNaN(m_pG828Sepi);
    }
}

void CPerfSide::Evaluate(bool secondBoundary)
{
    // Both conditions hold until the second ends, so a list is not checked again once its answer
    // is known. Exclusion is tested first because it overrides a defect.
    const bool excluded = !m_bExcluded && IsInhibited(m_ppExclusions);
    const bool defect = !(m_bExcluded || excluded) && !m_bSevere && IsInhibited(m_ppDefects);
    // The sample is read on every tick so that it never carries a count over.
    const uint32_t count = m_pSample != nullptr ? m_pSample->Read() : 0;
    Tick(excluded, defect, count, secondBoundary);
}

void CPerfSide::Tick(bool excludedNow, bool defectNow, uint32_t count, bool secondBoundary)
{
    if (excludedNow)
        m_bExcluded = true;
    if (!m_bExcluded && defectNow)
        m_bSevere = true;
    // Errors from ticks before a defect stay in the sum; those from the defect's own tick onwards
    // are left out.
    if (!m_bExcluded && !m_bSevere)
        m_nErrors += count;
    if (!secondBoundary)
        return;
    // The boundary tick still belongs to the second it ends, and the flags may be cleared only
    // after CloseSecond has read them.
    CloseSecond();
    m_bExcluded = m_bSevere = false;
    m_nErrors = 0;
}

void CPerfSide::CloseSecond()
{
    // An excluded second counts nowhere.
    if (m_bExcluded)
        return;
    const uint64_t errors = m_nErrors;
    const bool severe = m_bSevere || errors >= m_nSevereFrom;
    // Kept because the branches below may change the state, while the period count needs the state
    // the second began in.
    const bool wasUnavailable = m_bUnavailable;
    // Newest entry first. Each run that completes has replaced all the entries, so no older second
    // is left in the sums below.
    auto push = [this](uint64_t value) {
        for (int k = kWindow - 1; k > 0; --k)
            m_window[k] = m_window[k - 1];
        m_window[0] = value;
    };

    // m_nRunCount has two uses. In available time it counts severe seconds in a row upwards; in
    // unavailable time it counts down the non-severe seconds still needed. Each change of state
    // leaves it at the right start for the other use. An excluded second never gets here, so it
    // neither breaks nor extends a run.
    if (m_bUnavailable) {
        if (!severe) {
            push(errors);
            if (--m_nRunCount == 0) {
                m_bUnavailable = false;
                uint64_t n = 0;
                uint64_t s = 0;
                for (uint64_t entry : m_window) {
                    n += entry != 0 ? 1 : 0;
                    s += entry;
                }
                // The whole run moves into available time. None of its seconds was severe, so all
                // their errors are background errors, and each second with errors is an ES.
                m_counts.es += n;
                m_counts.bbe += s;
                m_counts.be += s;
                m_counts.as += kWindow;
                // Nine of the ten were already counted as unavailable, the present one was not.
                // Ten severe seconds followed by ten clean ones bring UAS to 10, then 19, and back
                // to 10 here.
                m_counts.uas -= kWindow - 1;
            } else {
                m_counts.uas += 1;
            }
        } else {
            // A severe second restarts the countdown. Its errors are not pushed, as they can never
            // return to available time.
            m_nRunCount = kWindow;
            m_counts.uas += 1;
        }
    } else {
        // Added before the second is sorted; if it completes a run of ten, its errors come off
        // again with the others through the window.
        m_counts.be += errors;
        if (!severe) {
            m_nRunCount = 0;
            if (errors > 0) {
                m_counts.es += 1;
                m_counts.bbe += errors;
            }
            m_counts.as += 1;
        } else {
            m_nRunCount += 1;
            push(errors);
            if (m_nRunCount != kWindow) {
                m_counts.as += 1;
                m_counts.ses += 1;
                m_counts.es += 1;
            } else {
                // The nine before this one were counted as available; move
                // all ten into unavailable time.
                uint64_t s = 0;
                for (uint64_t entry : m_window)
                    s += entry;
                m_bUnavailable = true;
                // The present second has not been added to AS, SES or ES, so nine come off those,
                // while all ten go to UAS. BBE needs no correction, because severe seconds never
                // added to it.
                m_counts.uas += kWindow;
                m_counts.as -= kWindow - 1;
                m_counts.ses -= kWindow - 1;
                m_counts.es -= kWindow - 1;
                m_counts.be -= s;
            }
        }
    }
    if (!wasUnavailable && severe) {
        // A period begins at a run's third SES in available time; the tenth
        // turns the run into unavailable time and takes the period back.
        if (m_bUnavailable)
            m_nSep -= 1;
        else if (m_nRunCount == 3)
            m_nSep += 1;
    }
    // Follows the period step above, since both calls write m_nSep.
    Publish();
    CloseBisoSecond();
}

void CPerfSide::Publish()
{
    WriteCount(m_results.es, m_counts.es);
    WriteCount(m_results.ses, m_counts.ses);
    WriteCount(m_results.be, m_counts.be);
    WriteCount(m_results.bbe, m_counts.bbe);
    WriteCount(m_results.uas, m_counts.uas);
    WriteCount(m_results.as, m_counts.as);
    // Stands before the early return so that the G.828 results are also written when no second was
    // available.
    if (m_bG828Periods)
        G828Publish();
    if (m_counts.as == 0) {
        // No second was available: none was error-free, the ratios over the
        // available seconds are 0/0, and a path unavailable throughout fails.
        WriteCount(m_results.efs, 0);
        WriteNoRatio(m_results.esr);
        WriteNoRatio(m_results.sesr);
        WriteNoRatio(m_results.bber);
        m_bPass = false;
        return;
    }
    const double as = static_cast<double>(m_counts.as);
    const float esr = static_cast<float>(static_cast<double>(m_counts.es) / as);
    const float sesr = static_cast<float>(static_cast<double>(m_counts.ses) / as);
    // Blocks sent in the available seconds that were not severe: 100 available, 2 of them severe,
    // at 8000 blocks a second make 784000, so a BBE of 392 gives a BBER of 0.0005.
    const double background = static_cast<double>(m_counts.as - m_counts.ses) * m_fBlocks;
    // Every available second severe: BBER has no value, and the side fails.
    const float bber = background > 0.0 ? static_cast<float>(static_cast<double>(m_counts.bbe) / background)
                                        : std::numeric_limits<float>::quiet_NaN();
    // Every SES was also counted as an ES, so subtracting ES alone leaves the error-free seconds.
    WriteCount(m_results.efs, m_counts.as - m_counts.es);
    WriteRatio(m_results.esr, esr);
    WriteRatio(m_results.sesr, sesr);
    WriteRatio(m_results.bber, bber);
    // A ratio that does not exceed its limit meets it; comparisons with NaN
    // are false, so a ratio that is no number fails.
    m_bPass = esr <= m_limits.esr && sesr <= m_limits.sesr && (!m_limits.useBber || bber <= m_limits.bber);
}

void CPerfSide::Enable()
{
    // Without a sample the side still runs, on its alarms alone and with a count of 0.
    if (m_pSample != nullptr)
        m_pSample->Register();
}

void CPerfSide::Disable()
{
    if (m_pSample != nullptr)
        m_pSample->Unregister();
}

void CPerfSide::InvalidateResults()
{
    // The BISO results are not in this list; InvalidateBiso handles those.
    CResult* all[] = {m_results.es,  m_results.ses,  m_results.be,   m_results.bbe, m_results.uas,
                      m_results.esr, m_results.sesr, m_results.bber, m_results.efs, m_results.as};
    for (CResult* result : all)
        Invalidate(result);
    // G.828
    Invalidate(m_pG828Sep);
    Invalidate(m_pG828Sepi);
}

// G.828 ------------------------------------------------------------------

void CPerfSide::setG828Periods(CUint32Result* sep, CFloatResult* sepi)
{
    // To be called before StartSide, which sets the two results to their start values only when
    // this flag is set.
    m_bG828Periods = true;
    m_pG828Sep = sep;
    m_pG828Sepi = sepi;
}

void CPerfSide::G828Publish()
{
    WriteCount(m_pG828Sep, m_nSep);
    if (m_counts.as == 0)
        WriteNoRatio(m_pG828Sepi);
    else
        WriteRatio(m_pG828Sepi, static_cast<float>(static_cast<double>(m_nSep) / static_cast<double>(m_counts.as)));
}

// M.2100 and M.2101 (bringing-into-service).

void CPerfSide::UseBiso(const SBisoResults& results)
{
    // Without this call CloseBisoSecond returns at once and the verdict is never updated.
    m_bBiso = true;
    m_bisoResults = results;
}

void CPerfSide::StartBiso(const SBisoLimits& limits)
{
    // Does not reset m_nSep or the counts the verdict is drawn from; StartSide does that, so a new
    // test needs both calls.
    m_bisoLimits = limits;
    m_nBisoVerdict = kNoBisoVerdict;
    WriteCount(m_bisoResults.sep, 0);
    MarkNaN(m_bisoResults.sepr);
}

void CPerfSide::InvalidateBiso()
{
    Invalidate(m_bisoResults.sep);
    Invalidate(m_bisoResults.sepr);
}

void CPerfSide::CloseBisoSecond()
{
    if (!m_bBiso)
        return;
    WriteCount(m_bisoResults.sep, m_nSep);
    if (m_counts.as == 0) {
        WriteNoRatio(m_bisoResults.sepr);
        // With no available second the counts are all low and would pass the limits, so the
        // failure is set explicitly.
        m_nBisoVerdict = kBisoFail;
        return;
    }
    WriteRatio(m_bisoResults.sepr, static_cast<float>(static_cast<double>(m_nSep) / static_cast<double>(m_counts.as)));
    // The wide counts: a count past 32 bits still exceeds every limit.
    const SBisoLimits& l = m_bisoLimits;
    // Each second the totals so far are held against limits fixed at the start. A total equal to
    // its limit is still within it, and BBE takes part only where useBbe is set.
    const bool withinS1 = m_counts.es <= l.s1Es && m_counts.ses <= l.s1Ses && (!l.useBbe || m_counts.bbe <= l.s1Bbe);
    const bool withinS2 = m_counts.es <= l.s2Es && m_counts.ses <= l.s2Ses && (!l.useBbe || m_counts.bbe <= l.s2Bbe);
    // 0 is within S1, 1 is past S1 but within S2, 2 is past S2. One count is enough to worsen the
    // verdict: with ES limits of 5 and 15, 9 errored seconds give 1 even if SES and BBE are zero.
    m_nBisoVerdict = withinS1 ? 0 : withinS2 ? 1 : 2;
}
