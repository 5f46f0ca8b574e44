// The shared side machine with G.828's severely errored periods against the
// reference classifier: on the edge cases of periods and unavailable time,
// and on seeded random sequences, every count, ratio, SEP, SEPI and pass
// published at each second boundary equals the reference's; no BE is written.
#include <gtest/gtest.h>

#include <vector>

#include "engine/blocks/perf/PerfSide.h"
#include "engine/blocks/perf/tests/support/SideReference.h"
#include "engine/measure/Result.h"

namespace {

using namespace sidetest;

// A G.828 side with its own results, as the evaluation wires one.
struct SG828Side {
    // The results are declared ahead of the side, so they are constructed before it and destroyed
    // after it. The side holds their addresses and writes through them at every second, so this
    // order must stay.
    CUint32Result es{nullptr, "ES", false}, ses{nullptr, "SES", false}, bbe{nullptr, "BBE", false},
        uas{nullptr, "UAS", false}, sep{nullptr, "SEP", false}, efs{nullptr, "EFS", false};
    CFloatResult esr{nullptr, "ESR", false}, sesr{nullptr, "SESR", false}, bber{nullptr, "BBER", false},
        sepi{nullptr, "SEPI", false};
    // The entries left null are results this side does not have. SEP and SEPI are not part of this
    // set; they are handed over separately in the constructor.
    CPerfSide side{nullptr, nullptr,
                   SPerfSideResults{&es, &ses, nullptr, &bbe, &uas, &esr, &sesr, &bber, &efs, nullptr}, nullptr};

    // The period results are attached before the start, because StartSide already publishes a
    // valid SEP of 0. The severe threshold is 30 % of the blocks: 2400 for 8000 blocks.
    SG828Side(float blocks, const SPerfLimits& limits)
    {
        side.setG828Periods(&sep, &sepi);
        side.StartSide(blocks, SevereFromShare(static_cast<uint64_t>(blocks), 30), limits);
    }
};

// The allocation is a percentage that scales all three limits. With 100 and the defaults they are
// 0.04 for ESR, 0.002 for SESR and 0.0001 for BBER; with 50 each is halved, and with 0 each is 0.
// Only the ESR and BBER objectives can be chosen by the caller.
SPerfLimits G828Limits(double alloc, double esr = 0.04, double bber = 0.0001)
{
    SPerfLimits l;
    l.sesr = static_cast<float>(alloc * 0.002 / 100);
    l.esr = static_cast<float>(alloc * esr / 100);
    l.bber = static_cast<float>(alloc * bber / 100);
    return l;
}

// The counts, SEP and the pass are compared even when no second is available. SEP is checked
// twice, in the side's own count and in the published result.
void ExpectSame(const SG828Side& s, const SExpected& e)
{
    EXPECT_EQ(s.side.getCounts().as, e.as);
    EXPECT_EQ(s.side.getSep(), e.sep);
    EXPECT_EQ(s.es.Read(0), e.es);
    EXPECT_EQ(s.ses.Read(0), e.ses);
    EXPECT_EQ(s.bbe.Read(0), e.bbe);
    EXPECT_EQ(s.uas.Read(0), e.uas);
    EXPECT_EQ(s.sep.Read(0), e.sep);
    EXPECT_TRUE(s.sep.IsValid(0));
    EXPECT_EQ(s.side.getPass(), e.pass);
    // Without an available second the ratios have no value to compare, so their state is checked
    // instead and the function returns before reading them.
    if (!e.ratiosValid) {
        ExpectNoAvailableSecond(s.efs, {&s.esr, &s.sesr, &s.bber, &s.sepi});
        return;
    }
    EXPECT_EQ(s.efs.Read(0), e.efs);
    ExpectRatio(s.esr, e.esr);
    ExpectRatio(s.sesr, e.sesr);
    ExpectRatio(s.bber, e.bber);
    ExpectRatio(s.sepi, e.sepi);
}

// The side gets each second once and carries its state along, while the reference classifies the
// first n seconds afresh each time. Comparing after every second also covers the moments when
// earlier seconds are reclassified, which a comparison at the end alone would miss.
void RunAndCompare(const std::vector<Second>& seconds, float blocks, const SPerfLimits& limits)
{
    SG828Side s(blocks, limits);
    for (size_t n = 1; n <= seconds.size(); ++n) {
        Feed(s.side, seconds[n - 1]);
        SCOPED_TRACE(testing::Message() << "after second " << n);
        ExpectSame(s, Classify(seconds, n, blocks, SevereFromShare(static_cast<uint64_t>(blocks), 30), limits));
    }
}

// VC-4: 8000 blocks, severe from 2400 errored blocks.
const Second kSevere = WithErrors(2400);

TEST(G828Side, EdgeSequencesMatchTheReference)
{
    // The rows hold sequences only; what is expected comes from the reference. They sit on either
    // side of the limits: two or three severe seconds for a period, nine or ten for unavailable
    // time, and 2399 or 2400 errored blocks for a severe second.
    struct SCase {
        const char* name;
        std::vector<Second> seconds;
    } cases[] = {
        {"three SES then a clean second", Repeat(kSevere, 3) + Repeat(Clean(), 1)},
        {"two SES are no period", Repeat(kSevere, 2) + Repeat(Clean(), 1)},
        {"nine SES then a clean second", Repeat(kSevere, 9) + Repeat(Clean(), 1)},
        {"ten SES from the start", Repeat(kSevere, 10)},
        {"eleven SES from the start", Repeat(kSevere, 11)},
        {"unavailable time left through ten with three errored",
         Repeat(Clean(), 2) + Repeat(kSevere, 12) + Repeat(WithErrors(7), 1) + Repeat(Clean(), 3) +
             Repeat(WithErrors(11), 1) + Repeat(Clean(), 2) + Repeat(WithErrors(5), 1) + Repeat(Clean(), 2)},
        {"two periods apart", Repeat(kSevere, 4) + Repeat(WithErrors(3), 1) + Repeat(kSevere, 3) + Repeat(Clean(), 2)},
        {"a period interrupted by an excluded second",
         Repeat(kSevere, 2) + Repeat(WithExclusionAt(5, 300), 1) + Repeat(kSevere, 1) + Repeat(Clean(), 1)},
        {"exactly the threshold", Repeat(WithErrors(2399), 1) + Repeat(WithErrors(2400), 1) + Repeat(Clean(), 1)},
        {"a defect stops the counting", Repeat(WithDefectAt(3, 10), 1) + Repeat(WithErrors(3), 1)},
        {"unavailable exit interrupted",
         Repeat(kSevere, 10) + Repeat(Clean(), 9) + Repeat(kSevere, 1) + Repeat(Clean(), 10) + Repeat(kSevere, 5)},
        {"every available second severe", Repeat(kSevere, 5)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunAndCompare(c.seconds, 8000.0f, G828Limits(100));
    }
}

// The numbers here are written out by hand, so a mistake shared by the side and the reference
// would still show.
TEST(G828Side, StatedOutcomesOfTheEdgeCases)
{
    {
        SCOPED_TRACE("three SES and a clean second");
        SG828Side s(8000.0f, G828Limits(100));
        for (const Second& sec : Repeat(kSevere, 3) + Repeat(Clean(), 1))
            Feed(s.side, sec);
        EXPECT_EQ(s.ses.Read(0), 3u);
        EXPECT_EQ(s.es.Read(0), 3u);
        EXPECT_EQ(s.sep.Read(0), 1u);
        EXPECT_EQ(s.side.getCounts().as, 4u);
        // One period over four available seconds. 0.25 is exact in a float, so plain equality will
        // do.
        EXPECT_EQ(s.sepi.Read(0), 0.25f);
    }
    {
        SCOPED_TRACE("nine SES count one period");
        SG828Side s(8000.0f, G828Limits(100));
        for (const Second& sec : Repeat(kSevere, 9) + Repeat(Clean(), 1))
            Feed(s.side, sec);
        // Nine severe seconds in a row are one period, not three, and are one short of making the
        // time unavailable.
        EXPECT_EQ(s.sep.Read(0), 1u);
        EXPECT_EQ(s.ses.Read(0), 9u);
    }
    {
        SCOPED_TRACE("ten SES from the start: counted at the third, taken back at the tenth");
        SG828Side s(8000.0f, G828Limits(100));
        // The third severe second completes the period, so SEP is 1 before the time is known to be
        // unavailable.
        for (int k = 0; k < 3; ++k)
            Feed(s.side, kSevere);
        EXPECT_EQ(s.sep.Read(0), 1u);
        for (int k = 3; k < 10; ++k)
            Feed(s.side, kSevere);
        // The tenth severe second moves all ten into unavailable time. Their ES, SES and the
        // period already published are taken back, which leaves no available second for the
        // ratios.
        EXPECT_EQ(s.uas.Read(0), 10u);
        EXPECT_EQ(s.ses.Read(0), 0u);
        EXPECT_EQ(s.es.Read(0), 0u);
        EXPECT_EQ(s.sep.Read(0), 0u);
        EXPECT_EQ(s.side.getCounts().as, 0u);
        ExpectNoAvailableSecond(s.efs, {&s.esr, &s.sesr, &s.bber, &s.sepi});
        EXPECT_FALSE(s.side.getPass());
    }
    {
        SCOPED_TRACE("ten seconds end unavailable time, three with errors");
        SG828Side s(8000.0f, G828Limits(100));
        for (int k = 0; k < 12; ++k)
            Feed(s.side, kSevere);
        const uint32_t uasBefore = s.uas.Read(0);
        // At most 20 errors against a threshold of 2400, so none of the ten seconds is severe and
        // the tenth ends the unavailable time. All ten then count as available: three errored,
        // with 5 + 9 + 20 = 34 background errors.
        for (uint32_t errors : {0u, 5u, 0u, 0u, 9u, 0u, 0u, 0u, 20u, 0u})
            Feed(s.side, WithErrors(errors));
        EXPECT_EQ(s.uas.Read(0), uasBefore);
        EXPECT_EQ(s.es.Read(0), 3u);
        EXPECT_EQ(s.bbe.Read(0), 34u);
        EXPECT_EQ(s.side.getCounts().as, 10u);
    }
}

TEST(G828Side, SeededRandomSequencesMatchTheReference)
{
    // The fixed seeds make a failure repeatable. The allocation goes round with them: 50 for seed
    // 1, 100 for seed 2, 0 for seed 3.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const std::vector<Second> seconds = RandomSeconds(seed, 150, 300);
        RunAndCompare(seconds, 8000.0f, G828Limits(50.0 * (seed % 3)));
    }
}

TEST(G828Side, AllocationHalvesTheLimitsAndZeroAllowsNoError)
{
    // Half of 0.01, 0.002 and 0.00005. The block count of 2000 has no part in the limits.
    SG828Side half(2000.0f, G828Limits(50, 0.01, 5e-05));
    EXPECT_EQ(half.side.getLimits().esr, 0.005f);
    EXPECT_EQ(half.side.getLimits().sesr, 0.001f);
    EXPECT_EQ(half.side.getLimits().bber, 2.5e-05f);
    // Limits of 0: ratios of 0 do not exceed them, the first errored
    // second does.
    SG828Side none(2000.0f, G828Limits(0));
    Feed(none.side, Clean());
    EXPECT_TRUE(none.side.getPass());
    // One errored second out of two available ones gives an ESR of 0.5, above the limit of 0.
    Feed(none.side, WithErrors(1));
    EXPECT_FALSE(none.side.getPass());
}

TEST(G828Side, ANewStartClearsThePeriods)
{
    SG828Side s(8000.0f, G828Limits(100));
    // The period is counted at the third second; the fourth only lengthens it.
    for (int k = 0; k < 4; ++k)
        Feed(s.side, kSevere);
    ASSERT_EQ(s.sep.Read(0), 1u);
    // The period results are not attached again, so this also shows that they stay attached across
    // a start. SEP is valid at 0 straight away, whereas SEPI has no available second to divide by.
    s.side.StartSide(8000.0f, 2400, G828Limits(100));
    EXPECT_EQ(s.side.getSep(), 0u);
    EXPECT_TRUE(s.sep.IsValid(0));
    EXPECT_EQ(s.sep.Read(0), 0u);
    EXPECT_FALSE(s.sepi.IsValid(0));
    s.side.InvalidateResults();
    EXPECT_FALSE(s.sep.IsValid(0));
}

}  // namespace
