#include "engine/blocks/perf/tests/support/G828Reference.h"

#include <cmath>
#include <random>

namespace g828test {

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

std::vector<Second> RandomSeconds(uint32_t seed, size_t count, uint32_t severeErrorsPerTick)
{
    std::mt19937 rng(seed);
    std::vector<Second> seconds;
    while (seconds.size() < count) {
        const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
        const int len = std::uniform_int_distribution<int>(1, 14)(rng);
        for (int k = 0; k < len; ++k) {
            Second s(kTicks);
            for (STick& t : s) {
                t.errors = kind < 4   ? 0
                           : kind < 7 ? std::uniform_int_distribution<uint32_t>(0, 20)(rng)
                                      : severeErrorsPerTick;
                t.defect = kind == 9 && std::uniform_int_distribution<int>(0, 30)(rng) == 0;
                t.excluded = std::uniform_int_distribution<int>(0, 300)(rng) == 0;
            }
            seconds.push_back(s);
        }
    }
    return seconds;
}

SExpected Classify(const std::vector<Second>& all, size_t n, float blocks, float threshold, const SPerfLimits& limits)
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
            excluded = excluded || t.excluded;
            defect = defect || t.defect;
            if (!defect)
                errors += t.errors;
        }
        if (excluded)
            continue;
        secs.push_back({defect || static_cast<float>(errors) >= threshold, errors});
    }
    auto runOf = [&](size_t i, bool severe) {
        if (i + 10 > secs.size())
            return false;
        for (size_t j = i; j < i + 10; ++j)
            if (secs[j].severe != severe)
                return false;
        return true;
    };
    std::vector<bool> unavailable(secs.size(), false);
    bool inUnavailable = false;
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
        const double bg = static_cast<double>(e.as - e.ses) * blocks;
        e.bber = bg > 0 ? static_cast<float>(e.bbe / bg) : NAN;
        e.pass = e.esr < limits.esr && e.sesr < limits.sesr && e.bber < limits.bber;
    }
    return e;
}

void Feed(CPerfSide& side, const Second& s)
{
    for (int t = 0; t < kTicks; ++t)
        side.Tick(s[t].excluded, s[t].defect, s[t].errors, t == kTicks - 1);
}

}  // namespace g828test
