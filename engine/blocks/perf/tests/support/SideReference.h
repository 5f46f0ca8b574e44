#pragma once
// A reference classifier for the side machine of every standard, written
// from the standards and the blocks' own rules rather than from the
// machine: seconds with an exclusion are dropped; a second is severe from
// its threshold of errored blocks (a whole count) or with a defect, and no errors count after
// the defect's tick; unavailable time begins at the first of ten
// consecutive SES and ends at the first of ten consecutive seconds that are
// not, seen with look-ahead; ES, SES, BE and BBE only in available time,
// BBE without the blocks of SES; an SEP is a run of three to nine
// consecutive SES in available time, counted once, even while still
// running; the errored seconds of the exit run come back with available
// time. A side passes while no ratio exceeds its limit. The
// bringing-into-service verdict is 0 within every S1, 1 within
// every S2, else 2, and 2 while no second is available.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

#include "engine/blocks/perf/PerfSide.h"

class CFloatResult;
class CUint32Result;

namespace sidetest {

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

// The bursts of RandomSeconds: the errors a tick of an errored burst has at
// most, those of a severe burst (drawn between the two, or always the one
// value where they are equal), and one tick in exclusionOdds + 1 excluded.
struct SBurstShape {
    uint32_t erroredMax = 20;
    uint32_t severeMin = 0;
    uint32_t severeMax = 0;
    uint32_t exclusionOdds = 300;
};
// Seconds of bursts of random kinds and lengths from rng, so that both
// ten-second rules and severe runs of every length turn up.
std::vector<Second> RandomSeconds(std::mt19937& rng, size_t count, const SBurstShape& shape);
// The same from a seed, with severe bursts of one value.
std::vector<Second> RandomSeconds(uint32_t seed, size_t count, uint32_t severeErrorsPerTick);

struct SExpected {
    uint64_t es = 0, ses = 0, be = 0, bbe = 0, uas = 0, as = 0, sep = 0;
    bool ratiosValid = false;  // AS > 0
    uint64_t efs = 0;
    float esr = 0, sesr = 0, bber = 0, sepi = 0;
    bool pass = false;
};

// The errors from which a second of `blocks` blocks is severe: the least
// whole count whose share of the blocks is at or above percent %.
uint64_t SevereFromShare(uint64_t blocks, uint32_t percent);

// The seconds [0, n) of a sequence classified.
// severeFrom: the errors from which a second is severe.
SExpected Classify(const std::vector<Second>& all, size_t n, float blocks, uint64_t severeFrom,
                   const SPerfLimits& limits);
// The verdict of a classified sequence against the limits.
int32_t BisoVerdict(const SExpected& e, const SBisoLimits& limits);

// One second into a side, tick by tick.
void Feed(CPerfSide& side, const Second& s);

// A ratio as expected; one with no value reads as not a number, whether or
// not it had one.
void ExpectRatio(const CFloatResult& r, float expected);

// While no second was available: EFS reads 0 and each ratio over the
// available seconds is 0/0, measured and not a number.
void ExpectNoAvailableSecond(const CUint32Result& efs, std::initializer_list<const CFloatResult*> ratios);

}  // namespace sidetest
