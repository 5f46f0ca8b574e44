// The side machine of a bringing-into-service test against the reference
// classifier (SideReference.h): counts, SEP and the verdict at each second
// boundary on the edge cases, at the limits, on seeded random sequences and
// past 32 bits.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/blocks/perf/PerfSide.h"
#include "engine/blocks/perf/tests/support/SideReference.h"

namespace {

using namespace sidetest;

constexpr int32_t kNone = CPerfSide::kNoBisoVerdict;

// Sets up a side with empty result sets, so the tests read it through its getters. The threshold
// is the number of errored blocks from which a second is severe, and blocks is the number of
// blocks in a second.
void Start(CPerfSide& side, float blocks, uint64_t threshold, const SBisoLimits& limits)
{
    side.UseBiso(SBisoResults{});
    side.StartSide(blocks, threshold, SPerfLimits{});
    side.StartBiso(limits);
}

// The expected verdict is worked out from the reference counts and the limits, not from the
// machine's own counts, so a wrong count cannot hide behind a verdict that agrees with it.
void ExpectSame(const CPerfSide& side, const SExpected& e, const SBisoLimits& limits)
{
    const SPerfCounts& c = side.getCounts();
    EXPECT_EQ(c.es, e.es);
    EXPECT_EQ(c.ses, e.ses);
    EXPECT_EQ(c.bbe, e.bbe);
    EXPECT_EQ(c.uas, e.uas);
    EXPECT_EQ(c.as, e.as);
    EXPECT_EQ(side.getSep(), e.sep);
    EXPECT_EQ(side.getBisoVerdict(), BisoVerdict(e, limits));
}

// Runs the machine second by second and checks every prefix.
void RunAndCompare(const std::vector<Second>& seconds, uint64_t threshold, const SBisoLimits& limits)
{
    CPerfSide side(nullptr, nullptr, SPerfSideResults{}, nullptr);
    Start(side, 2048.0f, threshold, limits);
    // n is the length of the prefix, so the second just fed is at n - 1. The reference classifies
    // the whole prefix afresh each time, which also checks counts that a later second takes back,
    // as the tenth severe one in a row does.
    for (size_t n = 1; n <= seconds.size(); ++n) {
        Feed(side, seconds[n - 1]);
        SCOPED_TRACE(testing::Message() << "after second " << n);
        ExpectSame(side, Classify(seconds, n, 2048.0f, threshold, SPerfLimits{}), limits);
    }
}

// The arguments go in pairs, S1 before S2, for ES, SES and BBE. All are plain integers, so a
// swapped pair would compile. With useBbe false the BBE pair plays no part in the verdict.
SBisoLimits Limits(uint32_t s1Es, uint32_t s2Es, uint32_t s1Ses, uint32_t s2Ses, uint32_t s1Bbe, uint32_t s2Bbe,
                   bool useBbe)
{
    SBisoLimits l;
    l.s1Es = s1Es;
    l.s2Es = s2Es;
    l.s1Ses = s1Ses;
    l.s2Ses = s2Ses;
    l.s1Bbe = s1Bbe;
    l.s2Bbe = s2Bbe;
    l.useBbe = useBbe;
    return l;
}

// 15 percent of 2048 is 307.2, so the first severe count is 308; the threshold case feeds 307 and
// then 308.
const uint64_t kThreshold = SevereFromShare(2048, 15);
const Second kM2100Severe = WithErrors(2000);
const SBisoLimits kM2101Day = Limits(805, 922, 30, 56, 17017, 17542, true);

// Each sequence runs under two sets of limits, since the same counts must lead to different
// verdicts. Three severe seconds are within the first set, with SES 3 against an S1 of 30, but
// fail the second, whose S2 for SES is 1.
TEST(M2100Side, EdgeSequencesMatchTheReference)
{
    const struct {
        const char* name;
        std::vector<Second> seconds;
    } cases[] = {
        {"two SES then a clean second", Repeat(kM2100Severe, 2) + Repeat(Clean(), 1)},
        {"three SES then a clean second", Repeat(kM2100Severe, 3) + Repeat(Clean(), 1)},
        {"nine SES then a clean second", Repeat(kM2100Severe, 9) + Repeat(Clean(), 1)},
        {"ten SES from the start", Repeat(kM2100Severe, 10)},
        {"ten SES from an available state", Repeat(WithErrors(4), 5) + Repeat(kM2100Severe, 10) + Repeat(Clean(), 2)},
        {"unavailable time left through ten seconds, four with 37 errors",
         Repeat(kM2100Severe, 12) + Repeat(WithErrors(10), 1) + Repeat(Clean(), 2) + Repeat(WithErrors(9), 1) +
             Repeat(Clean(), 2) + Repeat(WithErrors(8), 1) + Repeat(WithErrors(10), 1) + Repeat(Clean(), 2)},
        {"a severe second restarts the ten of unavailable time",
         Repeat(kM2100Severe, 10) + Repeat(Clean(), 9) + Repeat(kM2100Severe, 1) + Repeat(Clean(), 10)},
        {"two runs of periods",
         Repeat(kM2100Severe, 4) + Repeat(Clean(), 1) + Repeat(kM2100Severe, 3) + Repeat(Clean(), 1)},
        {"an exclusion at one tick inside a run",
         Repeat(kM2100Severe, 2) + Repeat(WithExclusionAt(4, 300), 1) + Repeat(kM2100Severe, 1) + Repeat(Clean(), 1)},
        {"exactly the threshold", Repeat(WithErrors(307), 1) + Repeat(WithErrors(308), 1) + Repeat(Clean(), 1)},
        {"a defect stops the counting", Repeat(WithDefectAt(3, 10), 1) + Repeat(WithErrors(3), 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunAndCompare(c.seconds, kThreshold, kM2101Day);
        RunAndCompare(c.seconds, kThreshold, Limits(0, 3, 0, 1, 0, 0, false));
    }
}

// Gives the outcomes as plain numbers, so an error shared by the machine and the reference would
// still show. The steps build on each other: the same side goes on from available time into
// unavailable time and out again.
TEST(M2100Side, StatedOutcomesOfTheEdgeCases)
{
    CPerfSide side(nullptr, nullptr, SPerfSideResults{}, nullptr);
    Start(side, 2048.0f, kThreshold, kM2101Day);
    for (int k = 0; k < 3; ++k)
        Feed(side, kM2100Severe);
    Feed(side, Clean());
    EXPECT_EQ(side.getCounts().ses, 3u);
    EXPECT_EQ(side.getCounts().es, 3u);
    // The three severe seconds in a row make one period, not three; the clean second ends the run
    // and brings AS to 4.
    EXPECT_EQ(side.getSep(), 1u);
    EXPECT_EQ(side.getCounts().as, 4u);

    // Ten more from an available state: all back as they were, UAS 10, the
    // period raised at the third taken back at the tenth.
    for (int k = 0; k < 10; ++k)
        Feed(side, kM2100Severe);
    EXPECT_EQ(side.getCounts().ses, 3u);
    EXPECT_EQ(side.getCounts().es, 3u);
    EXPECT_EQ(side.getCounts().as, 4u);
    EXPECT_EQ(side.getCounts().uas, 10u);
    EXPECT_EQ(side.getSep(), 1u);

    // Out again through ten seconds of which four had errors, 37 blocks.
    for (uint32_t errors : {10u, 0u, 0u, 9u, 0u, 0u, 8u, 10u, 0u, 0u})
        Feed(side, WithErrors(errors));
    EXPECT_EQ(side.getCounts().es, 3u + 4u);
    // 10 + 9 + 8 + 10 makes 37. None of these seconds reaches the threshold of 308, so none breaks
    // the run of ten that ends unavailable time.
    EXPECT_EQ(side.getCounts().bbe, 37u);
    EXPECT_EQ(side.getCounts().as, 14u);
    // The first nine of the ten seconds count as unavailable until the tenth ends that state. The
    // nine are then taken back and all ten go to AS, from 4 to 14.
    EXPECT_EQ(side.getCounts().uas, 10u + 9u - 9u);

    CPerfSide fromStart(nullptr, nullptr, SPerfSideResults{}, nullptr);
    Start(fromStart, 2048.0f, kThreshold, kM2101Day);
    for (int k = 0; k < 10; ++k)
        Feed(fromStart, kM2100Severe);
    EXPECT_EQ(fromStart.getCounts().uas, 10u);
    EXPECT_EQ(fromStart.getCounts().as, 0u);
    EXPECT_EQ(fromStart.getSep(), 0u);
    // ES and SES are 0 here and within every limit, so the counts alone would pass; the failure
    // comes from there being no available second.
    EXPECT_EQ(fromStart.getBisoVerdict(), CPerfSide::kBisoFail) << "a test unavailable throughout never passes";
}

// The verdict is 0 up to and including S1, 1 above S1 up to and including S2, and 2 above S2; the
// worse of ES and SES decides. ES 3 gives 0, 4 and 15 give 1, and 16 gives 2.
TEST(M2100Side, TheVerdictAtTheLimits)
{
    // S1 and S2 of ES 3 and 15, SES 0 and 1 (900 s of 2M:CRC).
    const SBisoLimits limits = Limits(3, 15, 0, 1, 0, 0, false);
    const struct {
        const char* name;
        // A severe second is an errored one too, so the last case reaches ES 17. Two severe
        // seconds give only ES 2, within S1, which leaves SES to decide.
        int errored, severe;
        int32_t verdict;
    } cases[] = {
        {"ES at S1", 3, 0, 0},
        {"one ES above S1", 4, 0, 1},
        {"ES at S2", 15, 0, 1},
        {"ES above S2", 16, 0, 2},
        {"SES one above S1", 0, 1, 1},
        {"SES above S2", 0, 2, 2},
        {"ES above S2 whatever SES", 16, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfSide side(nullptr, nullptr, SPerfSideResults{}, nullptr);
        Start(side, 1000.0f, 300, limits);
        EXPECT_EQ(side.getBisoVerdict(), kNone);
        for (int k = 0; k < c.severe; ++k) {
            Feed(side, WithErrors(300));
            // The clean second keeps the severe ones apart, so they do not join into a run.
            Feed(side, Clean());
        }
        for (int k = 0; k < c.errored; ++k)
            Feed(side, WithErrors(1));
        Feed(side, Clean());
        EXPECT_EQ(side.getBisoVerdict(), c.verdict);
    }
}

// The seed is traced, so a failing sequence can be run again on its own.
TEST(M2100Side, SeededRandomSequencesMatchTheReference)
{
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 rng(seed);
        auto pick = [&rng](uint32_t from, uint32_t to) {
            return std::uniform_int_distribution<uint32_t>(from, to)(rng);
        };
        const std::vector<Second> seconds = RandomSeconds(rng, 150, SBurstShape{10, 25, 60, 400});
        const uint32_t es1 = pick(0, 40), ses1 = pick(0, 10), bbe1 = pick(0, 400);
        // Each S2 is its S1 plus a draw from 0 upwards, so S2 is never below S1 but may equal it,
        // which leaves no room for verdict 1. Even seeds judge BBE, odd ones do not.
        const SBisoLimits limits =
            Limits(es1, es1 + pick(0, 30), ses1, ses1 + pick(0, 10), bbe1, bbe1 + pick(0, 300), seed % 2 == 0);
        RunAndCompare(seconds, kThreshold, limits);
    }
}

TEST(M2100Side, ACountPastThirtyTwoBitsStillFails)
{
    // Block errors just below the severe fraction at a rate where BBE passes
    // 2^32 within the run: against the largest limit the verdict stays 2.
    const float blocks = 2.0e7f;
    CPerfSide side(nullptr, nullptr, SPerfSideResults{}, nullptr);
    // The severe threshold is 6000000 blocks, so the 5000000 errors of each second count as BBE.
    // SES stays 0 and ES reaches 1000, both within their limits, which leaves BBE alone to bring
    // the verdict to 2.
    Start(side, blocks, blocks * 0.3f, Limits(4294967295u, 4294967295u, 0, 0, 4294967295u, 4294967295u, true));
    // 1000 seconds of 5000000 errors make 5000000000, past the limit of 4294967295. Cut to 32 bits
    // the count would be 705032704, and the test would pass its limits.
    for (int k = 0; k < 1000; ++k)
        Feed(side, WithErrors(5000000));
    EXPECT_GT(side.getCounts().bbe, 0xFFFFFFFFull);
    EXPECT_EQ(side.getBisoVerdict(), 2);
}

}  // namespace
