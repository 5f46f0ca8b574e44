#include "engine/blocks/perf/PerfSide.h"

#include <cmath>
#include <limits>

#include "engine/measure/Evaluation.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

namespace {

void WriteCount(CUint32Result* result, uint64_t value)
{
    if (result == nullptr)
        return;
    const uint64_t top = std::numeric_limits<uint32_t>::max();
    result->Write(static_cast<uint32_t>(value < top ? value : top), 0);
}

void WriteRatio(CFloatResult* result, float value)
{
    if (result == nullptr)
        return;
    if (std::isnan(value))
        result->WriteNaN(0);
    else
        result->Write(value, 0);
}

void Invalidate(CResult* result)
{
    if (result != nullptr)
        result->Invalidate(0);
}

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

void CPerfSide::StartSide(float blocks, float sesThreshold, const SPerfLimits& limits)
{
    InvalidateResults();
    m_bExcluded = m_bSevere = m_bUnavailable = false;
    m_nRunCount = 0;
    m_nErrors = 0;
    m_counts = SPerfCounts{};
    m_bPass = true;
    m_fBlocks = blocks;
    m_fSesThreshold = sesThreshold;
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
}

void CPerfSide::Evaluate(bool secondBoundary)
{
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
    if (!m_bExcluded && !m_bSevere)
        m_nErrors += count;
    if (!secondBoundary)
        return;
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
    const bool severe = m_bSevere || static_cast<float>(errors) >= m_fSesThreshold;
    auto push = [this](uint64_t value) {
        for (int k = kWindow - 1; k > 0; --k)
            m_window[k] = m_window[k - 1];
        m_window[0] = value;
    };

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
                m_counts.es += n;
                m_counts.bbe += s;
                m_counts.be += s;
                m_counts.as += kWindow;
                m_counts.uas -= kWindow - 1;
            } else {
                m_counts.uas += 1;
            }
        } else {
            m_nRunCount = kWindow;
            m_counts.uas += 1;
        }
    } else {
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
                m_counts.uas += kWindow;
                m_counts.as -= kWindow - 1;
                m_counts.ses -= kWindow - 1;
                m_counts.es -= kWindow - 1;
                m_counts.be -= s;
            }
        }
    }
    Publish();
}

void CPerfSide::Publish()
{
    WriteCount(m_results.es, m_counts.es);
    WriteCount(m_results.ses, m_counts.ses);
    WriteCount(m_results.be, m_counts.be);
    WriteCount(m_results.bbe, m_counts.bbe);
    WriteCount(m_results.uas, m_counts.uas);
    WriteCount(m_results.as, m_counts.as);
    if (m_counts.as == 0) {
        Invalidate(m_results.efs);
        Invalidate(m_results.esr);
        Invalidate(m_results.sesr);
        Invalidate(m_results.bber);
        m_bPass = false;
        return;
    }
    const double as = static_cast<double>(m_counts.as);
    const float esr = static_cast<float>(static_cast<double>(m_counts.es) / as);
    const float sesr = static_cast<float>(static_cast<double>(m_counts.ses) / as);
    const double background = static_cast<double>(m_counts.as - m_counts.ses) * m_fBlocks;
    // Every available second severe: BBER has no value, and the side fails.
    const float bber = background > 0.0 ? static_cast<float>(static_cast<double>(m_counts.bbe) / background)
                                        : std::numeric_limits<float>::quiet_NaN();
    WriteCount(m_results.efs, m_counts.as - m_counts.es);
    WriteRatio(m_results.esr, esr);
    WriteRatio(m_results.sesr, sesr);
    WriteRatio(m_results.bber, bber);
    // Comparisons with NaN are false, so a ratio that is no number fails.
    m_bPass = esr < m_limits.esr && sesr < m_limits.sesr && (!m_limits.useBber || bber < m_limits.bber);
}

void CPerfSide::Enable()
{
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
    CResult* all[] = {m_results.es,  m_results.ses,  m_results.be,   m_results.bbe, m_results.uas,
                      m_results.esr, m_results.sesr, m_results.bber, m_results.efs, m_results.as};
    for (CResult* result : all)
        Invalidate(result);
}
