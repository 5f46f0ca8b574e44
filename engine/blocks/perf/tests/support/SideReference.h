#pragma once
// A reference classifier for the standards without BE (G.828 and G.829),
// written from G.828 and the blocks' own rules rather than from the side
// machine: seconds with an exclusion are dropped; unavailable time begins at
// the first of ten consecutive SES and ends at the first of ten consecutive
// seconds that are not, seen with look-ahead; an SEP is a run of three to
// nine consecutive SES in available time, counted once, even while still
// running; the errored seconds of the exit run come back with available time.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/blocks/perf/PerfSide.h"

namespace g828test {

constexpr int kTicks = 10;

// One tick of input.
struct STick {
    bool excluded = false;
    bool defect = false;
    uint32_t errors = 0;
};
using Second = std::vector<STick>;

Second Clean();
Second WithErrors(uint32_t errors);
Second WithDefectAt(int tick, uint32_t errorsPerTick);
Second WithExclusionAt(int tick, uint32_t errorsPerTick);
std::vector<Second> Repeat(const Second& s, int n);
std::vector<Second> operator+(std::vector<Second> a, const std::vector<Second>& b);
// Seconds of bursts of random kinds and lengths, so that both ten-second
// rules and severe runs of every length turn up.
std::vector<Second> RandomSeconds(uint32_t seed, size_t count, uint32_t severeErrorsPerTick);

struct SExpected {
    uint64_t es = 0, ses = 0, bbe = 0, uas = 0, as = 0, sep = 0;
    bool ratiosValid = false;  // AS > 0
    uint64_t efs = 0;
    float esr = 0, sesr = 0, bber = 0, sepi = 0;
    bool pass = false;
};

// The seconds [0, n) of a sequence classified.
SExpected Classify(const std::vector<Second>& all, size_t n, float blocks, float threshold, const SPerfLimits& limits);

// One second into a side, tick by tick.
void Feed(CPerfSide& side, const Second& s);

}  // namespace g828test
