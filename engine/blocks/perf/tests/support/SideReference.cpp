/*
 * Works out, from a sequence of seconds of ten ticks each, the counts, ratios and verdicts a
 * CPerfSide is expected to show. Feed gives a second to the side tick by tick, while Classify
 * reduces the same seconds in three passes: each to its errors and severity, then to available or
 * not, then to totals. BisoVerdict and ExpectRatio take those results on to a verdict or a
 * comparison with the measured ones.
 */
#include "engine/blocks/perf/tests/support/SideReference.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/measure/Result.h"

namespace sidetest {

Second Clean()
{
    return Second(kTicks);
}

Second WithErrors(uint32_t errors)
{
    Second s(kTicks);
    s[0].errors = errors;
    return s;
}

// Classify counts only the ticks before the defect: tick 3 with 5 errors a tick gives 15. A tick
// outside 0 to 9 leaves the second without a defect.
Second WithDefectAt(int tick, uint32_t errorsPerTick)
{
    Second s(kTicks);
    for (int t = 0; t < kTicks; ++t) {
        s[t].errors = errorsPerTick;
        s[t].defect = t == tick;
    }
    return s;
}

Second WithExclusionAt(int tick, uint32_t errorsPerTick)
{
    Second s(kTicks);
    for (int t = 0; t < kTicks; ++t) {
        s[t].errors = errorsPerTick;
        s[t].excluded = t == tick;
    }
    return s;
}

std::vector<Second> Repeat(const Second& s, int n)
{
    return std::vector<Second>(n, s);
}

std::vector<Second> operator+(std::vector<Second> a, const std::vector<Second>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Kinds 0 to 3 are clean, 4 to 6 errored and 7 to 9 severe. Bursts are kept whole, so up to 13
// seconds more than count may come back.
std::vector<Second> RandomSeconds(std::mt19937& rng, size_t count, const SBurstShape& shape)
{
    std::vector<Second> seconds;
    while (seconds.size() < count) {
        const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
        const int len = std::uniform_int_distribution<int>(1, 14)(rng);
        for (int k = 0; k < len; ++k) {
            Second s(kTicks);
            for (STick& t : s) {
                if (kind < 4)
                    t.errors = 0;
                else if (kind < 7)
                    t.errors = std::uniform_int_distribution<uint32_t>(0, shape.erroredMax)(rng);
                else if (shape.severeMin == shape.severeMax)
                    t.errors = shape.severeMin;
                else
                    t.errors = std::uniform_int_distribution<uint32_t>(shape.severeMin, shape.severeMax)(rng);
                // Only kind 9 draws for a defect, 1 in 31 a tick. Adding or dropping a draw shifts
                // all that follow it for the same seed.
                t.defect = kind == 9 && std::uniform_int_distribution<int>(0, 30)(rng) == 0;
                t.excluded = std::uniform_int_distribution<uint32_t>(0, shape.exclusionOdds)(rng) == 0;
            }
            seconds.push_back(s);
        }
    }
    return seconds;
}

std::vector<Second> RandomSeconds(uint32_t seed, size_t count, uint32_t severeErrorsPerTick)
{
    std::mt19937 rng(seed);
    SBurstShape shape;
    shape.severeMin = shape.severeMax = severeErrorsPerTick;
    return RandomSeconds(rng, count, shape);
}

uint64_t SevereFromShare(uint64_t blocks, uint32_t percent)
{
    // Rounds the share up: 30 % of 33 blocks is 9.9, which truncates to 9, and as 900 is less than
    // 990 the result is 10.
    uint64_t n = blocks * percent / 100;
    if (n * 100 < blocks * percent)
        ++n;
    return n;
}

SExpected Classify(const std::vector<Second>& all, size_t n, float blocks, uint64_t severeFrom,
                   const SPerfLimits& limits)
{
    struct SSec {
        bool severe;
        uint64_t errors;
    };
    std::vector<SSec> secs;
    for (size_t k = 0; k < n; ++k) {
        bool excluded = false, defect = false;
        uint64_t errors = 0;
        for (const STick& t : all[k]) {
            // The defect is latched before the errors are added, so those of its own tick are left
            // out too.
            excluded = excluded || t.excluded;
            defect = defect || t.defect;
            if (!defect)
                errors += t.errors;
        }
        // Dropped seconds leave no gap: those on either side become neighbours, and a run of ten
        // may span the place.
        if (excluded)
            continue;
        secs.push_back({defect || errors >= severeFrom, errors});
    }
    auto runOf = [&](size_t i, bool severe) {
        // Fewer than ten seconds left never make a run, so nine SES at the end of the sequence
        // stay available.
        if (i + 10 > secs.size())
            return false;
        for (size_t j = i; j < i + 10; ++j)
            if (secs[j].severe != severe)
                return false;
        return true;
    };
    std::vector<bool> unavailable(secs.size(), false);
    bool inUnavailable = false;
    // Take twelve severe seconds and then ten clean ones: 0 to 9 turn unavailable at once, 10 and
    // 11 follow singly, and the run found at 12 ends it, its ten left at false. That gives 12 UAS
    // and 10 AS.
    for (size_t i = 0; i < secs.size();) {
        if (!inUnavailable && runOf(i, true)) {
            for (size_t j = i; j < i + 10; ++j)
                unavailable[j] = true;
            inUnavailable = true;
            i += 10;
        } else if (inUnavailable && runOf(i, false)) {
            inUnavailable = false;
            i += 10;
        } else {
            unavailable[i] = inUnavailable;
            ++i;
        }
    }
    SExpected e;
    uint64_t run = 0;
    // No upper limit is needed, as ten SES in a row are already unavailable time.
    auto endRun = [&] {
        if (run >= 3)
            ++e.sep;
        run = 0;
    };
    for (size_t i = 0; i < secs.size(); ++i) {
        if (unavailable[i]) {
            endRun();
            ++e.uas;
            continue;
        }
        ++e.as;
        e.be += secs[i].errors;
        if (secs[i].severe) {
            ++run;
            ++e.ses;
            ++e.es;
        } else {
            endRun();
            if (secs[i].errors > 0) {
                ++e.es;
                e.bbe += secs[i].errors;
            }
        }
    }
    endRun();
    if (e.as > 0) {
        const double as = static_cast<double>(e.as);
        e.ratiosValid = true;
        e.efs = e.as - e.es;
        e.esr = static_cast<float>(e.es / as);
        e.sesr = static_cast<float>(e.ses / as);
        e.sepi = static_cast<float>(e.sep / as);
        // With only severe seconds available there are no background blocks and BBER is not a
        // number. A comparison with that is false, so the side does not pass where useBber is set.
        const double bg = static_cast<double>(e.as - e.ses) * blocks;
        e.bber = bg > 0 ? static_cast<float>(e.bbe / bg) : NAN;
        e.pass = e.esr <= limits.esr && e.sesr <= limits.sesr && (!limits.useBber || e.bber <= limits.bber);
    }
    return e;
}

int32_t BisoVerdict(const SExpected& e, const SBisoLimits& limits)
{
    if (e.as == 0)
        return CPerfSide::kBisoFail;
    auto within = [&](uint32_t es, uint32_t ses, uint32_t bbe) {
        return e.es <= es && e.ses <= ses && (!limits.useBbe || e.bbe <= bbe);
    };
    return within(limits.s1Es, limits.s1Ses, limits.s1Bbe)   ? 0
           : within(limits.s2Es, limits.s2Ses, limits.s2Bbe) ? 1
                                                             : 2;
}

void Feed(CPerfSide& side, const Second& s)
{
    // The last tick carries the end-of-second flag, and s must hold all kTicks entries.
    for (int t = 0; t < kTicks; ++t)
        side.Tick(s[t].excluded, s[t].defect, s[t].errors, t == kTicks - 1);
}

void ExpectRatio(const CFloatResult& r, float expected)
{
    // NaN equals nothing, itself included, so EXPECT_EQ could not check it.
    if (std::isnan(expected)) {
        EXPECT_TRUE(!r.IsValid(0) || r.IsNaN(0)) << r.getName();
        return;
    }
    ASSERT_TRUE(r.IsValid(0)) << r.getName();
    EXPECT_FALSE(r.IsNaN(0)) << r.getName();
    EXPECT_EQ(r.Read(0), expected) << r.getName();
}

void ExpectNoAvailableSecond(const CUint32Result& efs, std::initializer_list<const CFloatResult*> ratios)
{
    EXPECT_TRUE(efs.IsValid(0)) << efs.getName();
    EXPECT_EQ(efs.Read(0), 0u) << efs.getName();
    for (const CFloatResult* r : ratios)
        EXPECT_TRUE(r->IsValid(0) && r->IsNaN(0)) << r->getName();
}

}  // namespace sidetest
