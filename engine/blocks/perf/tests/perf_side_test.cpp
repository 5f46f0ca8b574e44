// The per-second machine against a reference classifier written from the
// standard's annex: whole sequences of seconds are classified offline (with
// look-ahead for the ten-second rules) and every count, ratio and pass must
// equal what the machine published at each second boundary.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/blocks/perf/PerfSide.h"
#include "engine/blocks/perf/tests/support/SideReference.h"
#include "engine/measure/Result.h"

namespace {

using namespace sidetest;

// A side with every result of its own, as the G.826 evaluation wires one.
struct SG826Side {
    // The results come before `side` because it is handed their addresses: members are built in
    // declaration order and destroyed in reverse, so each result outlives the machine that
    // publishes into it.
    CUint32Result es{nullptr, "ES", false}, ses{nullptr, "SES", false}, be{nullptr, "BE", false},
        bbe{nullptr, "BBE", false}, uas{nullptr, "UAS", false}, efs{nullptr, "EFS", false};
    CFloatResult esr{nullptr, "ESR", false}, sesr{nullptr, "SESR", false}, bber{nullptr, "BBER", false};
    // The list is positional and holds several pointers of one type, so a swapped pair would
    // compile and show only as wrong values. EFS stands after the three ratios although it is
    // declared with the counts.
    CPerfSide side{nullptr, nullptr, SPerfSideResults{&es, &ses, &be, &bbe, &uas, &esr, &sesr, &bber, &efs, nullptr},
                   nullptr};

    SG826Side(float blocks, uint64_t severeFrom, const SPerfLimits& limits)
    {
        side.StartSide(blocks, severeFrom, limits);
    }
};

// Checks the wide counts and the published results separately, since a count can be right while
// its result is wrong. The ratios come last: without an available second they have no denominator,
// so no ratio or EFS value is compared then.
void ExpectSame(const SG826Side& s, const SExpected& e)
{
    const SPerfCounts& c = s.side.getCounts();
    EXPECT_EQ(c.es, e.es);
    EXPECT_EQ(c.ses, e.ses);
    EXPECT_EQ(c.be, e.be);
    EXPECT_EQ(c.bbe, e.bbe);
    EXPECT_EQ(c.uas, e.uas);
    EXPECT_EQ(c.as, e.as);
    EXPECT_EQ(s.es.Read(0), e.es);
    EXPECT_EQ(s.ses.Read(0), e.ses);
    EXPECT_EQ(s.be.Read(0), e.be);
    EXPECT_EQ(s.bbe.Read(0), e.bbe);
    EXPECT_EQ(s.uas.Read(0), e.uas);
    EXPECT_EQ(s.side.getPass(), e.pass);
    if (!e.ratiosValid) {
        ExpectNoAvailableSecond(s.efs, {&s.esr, &s.sesr, &s.bber});
        return;
    }
    EXPECT_EQ(s.efs.Read(0), e.efs);
    ExpectRatio(s.esr, e.esr);
    ExpectRatio(s.sesr, e.sesr);
    ExpectRatio(s.bber, e.bber);
}

// Runs the machine second by second and checks every prefix; severe from
// 30 % of the blocks unless severeFrom is given.
void RunAndCompareG826(const std::vector<Second>& seconds, float blocks, const SPerfLimits& limits,
                       int64_t severeFrom = -1)
{
    // A negative severeFrom means none was given, which leaves 0 usable as a real threshold. With
    // 2048 blocks the default is 615: 30 % is 614.4 and only a whole count can reach it.
    const uint64_t from =
        severeFrom < 0 ? SevereFromShare(static_cast<uint64_t>(blocks), 30) : static_cast<uint64_t>(severeFrom);
    SG826Side s(blocks, from, limits);
    // The reference runs afresh on the first n seconds each time, so a value that is wrong at one
    // boundary fails even if a later second would put it right.
    for (size_t n = 1; n <= seconds.size(); ++n) {
        Feed(s.side, seconds[n - 1]);
        SCOPED_TRACE(testing::Message() << "after second " << n);
        ExpectSame(s, Classify(seconds, n, blocks, from, limits));
    }
}

SPerfLimits G826Limits(double alloc)
{
    // `alloc` is a percentage: at 100 the ESR limit is 0.04, at 50 it is 0.02 and at 0 each limit
    // is 0. The arithmetic is done in double and narrowed once.
    SPerfLimits l;
    l.sesr = static_cast<float>(alloc * 0.002 / 100);
    l.esr = static_cast<float>(alloc * 0.04 / 100);
    l.bber = static_cast<float>(alloc * 0.0002 / 100);
    return l;
}

const Second kG826Severe = WithErrors(2000);

TEST(PerfSide, EdgeSequencesMatchTheReference)
{
    // The sequences sit around the two ten-second rules. Nine severe seconds stay available time,
    // while ten turn unavailable from the first of them. Errored seconds that are not severe still
    // count towards the ten that end unavailability: 4 + 1 + 3 + 1 and the next clean second make
    // ten. A severe second after nine clean ones starts that count again.
    struct SCase {
        const char* name;
        std::vector<Second> seconds;
    } cases[] = {
        {"nine SES then a clean second", Repeat(kG826Severe, 9) + Repeat(Clean(), 1)},
        {"ten SES from the start", Repeat(kG826Severe, 10)},
        {"eleven SES from the start", Repeat(kG826Severe, 11)},
        {"left through ten clean of which two errored",
         Repeat(Clean(), 3) + Repeat(kG826Severe, 12) + Repeat(Clean(), 4) + Repeat(WithErrors(7), 1) +
             Repeat(Clean(), 3) + Repeat(WithErrors(11), 1) + Repeat(Clean(), 2) + Repeat(Clean(), 3)},
        {"an exclusion at one tick",
         Repeat(WithErrors(5), 2) + Repeat(WithExclusionAt(4, 300), 1) + Repeat(Clean(), 2)},
        {"exactly the threshold", Repeat(WithErrors(614), 1) + Repeat(WithErrors(615), 1) + Repeat(Clean(), 1)},
        {"a defect stops the counting", Repeat(WithDefectAt(3, 10), 1) + Repeat(WithErrors(3), 1)},
        {"severe run broken at nine", Repeat(kG826Severe, 9) + Repeat(WithErrors(1), 1) + Repeat(kG826Severe, 10)},
        {"unavailable exit interrupted",
         Repeat(kG826Severe, 10) + Repeat(Clean(), 9) + Repeat(kG826Severe, 1) + Repeat(Clean(), 10)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunAndCompareG826(c.seconds, 2048.0f, G826Limits(100));
    }
}

TEST(PerfSide, StatedOutcomesOfTheEdgeCases)
{
    // Literal numbers stand here instead of the reference, so a mistake shared by the machine and
    // the reference would still show.
    SG826Side s(2048.0f, SevereFromShare(2048, 30), G826Limits(100));
    for (int k = 0; k < 10; ++k)
        Feed(s.side, kG826Severe);
    // The tenth severe second makes all ten unavailable, so what the first nine might have added
    // to ES, SES and BE must not remain in the counts.
    EXPECT_EQ(s.uas.Read(0), 10u);
    EXPECT_EQ(s.side.getCounts().as, 0u);
    EXPECT_EQ(s.ses.Read(0), 0u);
    EXPECT_EQ(s.es.Read(0), 0u);
    EXPECT_EQ(s.be.Read(0), 0u);
    ExpectNoAvailableSecond(s.efs, {&s.esr, &s.sesr, &s.bber});
    EXPECT_FALSE(s.side.getPass());
    Feed(s.side, Clean());
    // One clean second does not end unavailability, which takes ten in a row that are not severe,
    // so it counts as the eleventh unavailable second.
    EXPECT_EQ(s.uas.Read(0), 11u);

    CPerfSide nine(nullptr, nullptr, SPerfSideResults{}, nullptr);
    nine.StartSide(2048.0f, SevereFromShare(2048, 30), G826Limits(100));
    for (int k = 0; k < 9; ++k)
        Feed(nine, kG826Severe);
    Feed(nine, Clean());
    // Nine is one short of the rule, and the clean second settles them as available. Each severe
    // second is also an errored one, so ES and SES are both 9 while AS takes in the clean second
    // as well.
    EXPECT_EQ(nine.getCounts().ses, 9u);
    EXPECT_EQ(nine.getCounts().es, 9u);
    EXPECT_EQ(nine.getCounts().uas, 0u);
    EXPECT_EQ(nine.getCounts().as, 10u);
}

TEST(PerfSide, ASecondIsSevereFromItsThreshold)
{
    // Severe from 30 % of the blocks: 2M:CRC's 300 is reached exactly.
    struct SCase {
        // 30 % of 2237 is 671.1, so 672 is the least severe count; of 4756 it is 1426.8, so 1427.
        // For 1000 and 4000 the share is a whole number, and reaching it exactly is already
        // severe.
        float blocks;
        uint32_t errors;
        bool severe;
    } cases[] = {
        {1000, 300, true},  {1000, 299, false}, {4000, 1200, true},  {4000, 1199, false}, {2237, 672, true},
        {2237, 671, false}, {4756, 1427, true}, {4756, 1426, false}, {2048, 615, true},   {2048, 614, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.errors << " of " << c.blocks);
        SG826Side s(c.blocks, SevereFromShare(static_cast<uint64_t>(c.blocks), 30), G826Limits(100));
        Feed(s.side, WithErrors(c.errors));
        // ES is 1 on both sides of the threshold. BE takes the errored blocks either way, whereas
        // BBE leaves out those of a severe second.
        EXPECT_EQ(s.es.Read(0), 1u);
        EXPECT_EQ(s.ses.Read(0), c.severe ? 1u : 0u);
        EXPECT_EQ(s.be.Read(0), c.errors);
        EXPECT_EQ(s.bbe.Read(0), c.severe ? 0u : c.errors);
    }
}

TEST(PerfSide, EachRatioNotExceedingItsLimitPasses)
{
    // A VC-4's 8000 blocks a second against ESR 0.04, SESR 0.002 and BBER
    // 1e-4 at ALLOC 100: one errored second of `blocks` errored blocks (or
    // one severe second), the rest clean. The verdict in whole counts: ES x
    // 25 <= AS, SES x 500 <= AS, BBE x 10000 <= (AS - SES) x 8000.
    SPerfLimits limits;
    // The objective starts as a float, is widened, scaled by the ALLOC of 100 and narrowed again.
    // A ratio that lies exactly on the objective, such as 1 / 25 for ESR, must not come out above
    // the result.
    limits.esr = static_cast<float>(100.0 * static_cast<double>(0.04f) / 100.0);
    limits.sesr = static_cast<float>(100.0 * static_cast<double>(0.002f) / 100.0);
    limits.bber = static_cast<float>(100.0 * static_cast<double>(0.0001f) / 100.0);
    struct SCase {
        const char* name;
        uint32_t blocks;  // of the errored second
        bool severe;
        // Counts the errored second too. The SESR rows have an ESR of about 1 / 500, far under its
        // limit, and the BBER rows have an ESR of exactly 0.04, which still passes, so in each
        // group only the named ratio can decide.
        uint64_t seconds;
    } cases[] = {
        {"ESR at 0.04", 1, false, 25},   {"ESR above", 1, false, 24},   {"ESR below", 1, false, 26},
        {"SESR at 0.002", 0, true, 500}, {"SESR above", 0, true, 499},  {"SESR below", 0, true, 501},
        {"BBER at 1e-4", 20, false, 25}, {"BBER above", 21, false, 25}, {"BBER below", 19, false, 25},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SG826Side s(8000.0f, SevereFromShare(8000, 30), limits);
        // The severe second comes from a defect and not from a block count, so its row has 0
        // blocks, which is also the BBE expected of it.
        Feed(s.side, c.severe ? WithDefectAt(0, 0) : WithErrors(c.blocks));
        for (uint64_t k = 1; k < c.seconds; ++k)
            Feed(s.side, Clean());
        const uint64_t as = c.seconds, es = 1, ses = c.severe ? 1 : 0, bbe = c.blocks;
        // The verdict below is worked out from these counts, so a mismatch ends the test before
        // the pass is compared.
        ASSERT_EQ(s.side.getCounts().as, as);
        ASSERT_EQ(s.side.getCounts().bbe, bbe);
        // Cross-multiplied so that no rounding enters the expected verdict. For BBER, 20 blocks
        // give 200000 on the left against (25 - 1 x 0) x 8000 = 200000 and pass, while 21 give
        // 210000 and fail.
        const bool pass = es * 25 <= as && ses * 500 <= as && bbe * 10000 <= (as - ses) * 8000;
        EXPECT_EQ(s.side.getPass(), pass);
    }
}

TEST(PerfSide, SeededRandomSequencesMatchTheReference)
{
    // Fixed seeds make a failure repeatable from the traced number, but only with the same
    // standard library: the engine's output is standardised, that of the distributions is not.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 rng(seed);
        // Bursts of severe seconds of random length make both ten-second rules fire.
        const std::vector<Second> seconds = RandomSeconds(rng, 120, SBurstShape{20, 40, 90, 400});
        // ALLOC is 0, 50 or 100, drawn from the same generator after the seconds, so a change in
        // how many numbers RandomSeconds draws also changes the limits of a seed.
        RunAndCompareG826(seconds, 2048.0f, G826Limits(std::uniform_int_distribution<int>(0, 2)(rng) * 50.0));
    }
}

TEST(PerfSide, AllocationZeroFailsAtTheFirstErroredSecond)
{
    // Limits of 0: a clean second's ratios of 0 do not exceed them.
    CPerfSide side(nullptr, nullptr, SPerfSideResults{}, nullptr);
    side.StartSide(1000.0f, SevereFromShare(1000, 30), G826Limits(0));
    Feed(side, Clean());
    EXPECT_TRUE(side.getPass());
    // ES is now 1 in 2 available seconds, and any ratio above 0 exceeds a limit of 0.
    Feed(side, WithErrors(1));
    EXPECT_FALSE(side.getPass());
}

TEST(PerfSide, WideCountsKeepAFailingPathFailingPastThirtyTwoBits)
{
    // Nearly every block errored but below the severe fraction, at a rate
    // where BE passes 2^32 within the run: the pass must not come back.
    const float blocks = 2.0e7f;
    CPerfSide side(nullptr, nullptr, SPerfSideResults{}, nullptr);
    side.StartSide(blocks, SevereFromShare(20000000, 30), G826Limits(100));
    // 5000000 errored blocks stay under the 6000000 that make a second severe, so each second adds
    // to BE. The total passes 2^32 in second 859 and ends at 5000000000.
    for (int k = 0; k < 1000; ++k)
        Feed(side, WithErrors(5000000));
    EXPECT_GT(side.getCounts().be, 0xFFFFFFFFull);
    EXPECT_EQ(side.getCounts().be, 1000ull * 5000000ull);
    EXPECT_FALSE(side.getPass());
}

TEST(PerfSide, ThirtyTwoBitResultsSaturateWhileTheRatiosComeFromTheWideCounts)
{
    const float blocks = 2.0e7f;
    SG826Side s(blocks, SevereFromShare(20000000, 30), G826Limits(100));
    const uint64_t perSecond = 5000000;
    for (int k = 0; k < 1000; ++k)
        Feed(s.side, WithErrors(perSecond));
    EXPECT_EQ(s.be.Read(0), 4294967295u);
    EXPECT_EQ(s.bbe.Read(0), 4294967295u);
    EXPECT_EQ(s.es.Read(0), 1000u);
    // The wide count gives 5e9 / 2e10 = 0.25, which a float holds exactly. The saturated
    // 4294967295 would give about 0.215, so equality shows which count the ratio used.
    EXPECT_EQ(s.bber.Read(0), static_cast<float>(1000.0 * perSecond / (1000.0 * blocks)));
    EXPECT_FALSE(s.side.getPass());
}

SPerfLimits G821Limits(double alloc)
{
    SPerfLimits l;
    l.sesr = static_cast<float>(alloc * 0.002 / 100);
    l.esr = static_cast<float>(alloc * 0.08 / 100);
    // The G.821 tests count bit errors and start the side with 0 blocks, which would leave a BBER
    // without a denominator.
    l.useBber = false;
    return l;
}

TEST(PerfSide, G821OnBitErrorsMatchesTheReference)
{
    // 2.048 Mbit/s: severe from 2048 bit errors in a second (ratio 1e-3).
    const int64_t threshold = 2048000 / 1000;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 rng(seed);
        std::vector<Second> seconds;
        // Whole runs are appended, so a sequence ends up with 100 to 112 seconds. Run lengths of 1
        // to 13 fall on both sides of ten.
        while (seconds.size() < 100) {
            const int kind = std::uniform_int_distribution<int>(0, 3)(rng);
            const int len = std::uniform_int_distribution<int>(1, 13)(rng);
            for (int k = 0; k < len; ++k) {
                Second s(kTicks);
                for (STick& t : s) {
                    // Kind 0 is clean, kind 1 has 0 to 3 errors a tick, and kinds 2 and 3 have
                    // 210. Kind 3 also puts a defect on about one tick in 21.
                    t.errors = kind == 0 ? 0 : kind == 1 ? std::uniform_int_distribution<uint32_t>(0, 3)(rng) : 210;
                    t.defect = kind == 3 && std::uniform_int_distribution<int>(0, 20)(rng) == 0;
                }
                seconds.push_back(s);
            }
        }
        RunAndCompareG826(seconds, 0.0f, G821Limits(100), threshold);
    }
    RunAndCompareG826(Repeat(WithErrors(2047), 1) + Repeat(WithErrors(2048), 1), 0.0f, G821Limits(100), threshold);
}

TEST(PerfSide, G821AnEsrNotExceedingItsLimitPasses)
{
    // ESR objective 0.08 scaled by ALLOC %: 2 errored seconds in 25 are
    // exactly the limit at ALLOC 100, 1 in 25 at ALLOC 50. The verdict in
    // whole seconds: ES / AS <= ALLOC x 8 / 10000.
    struct SCase {
        int alloc;
        int errored, clean;
    } cases[] = {{100, 2, 23}, {100, 2, 22}, {100, 2, 24}, {100, 3, 22}, {100, 1, 24},
                 {50, 1, 24},  {50, 1, 23},  {50, 1, 49},  {25, 1, 49},  {25, 1, 48}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alloc << " " << c.errored << "/" << c.clean);
        const int as = c.errored + c.clean;
        // For ALLOC 100, 2 errored of 25 give 20000 <= 20000 and pass; 2 of 24 give 20000 against
        // 19200 and fail. At ALLOC 25, 1 of 50 is exactly on the limit.
        const bool pass = c.errored * 10000 <= c.alloc * 8 * as;
        CPerfSide side(nullptr, nullptr, SPerfSideResults{}, nullptr);
        side.StartSide(0.0f, 2048, G821Limits(c.alloc));
        // One bit error is far below the 2048 that are severe, so SESR stays 0 and the ESR alone
        // decides.
        for (int k = 0; k < c.errored; ++k)
            Feed(side, WithErrors(1));
        for (int k = 0; k < c.clean; ++k)
            Feed(side, Clean());
        EXPECT_EQ(side.getPass(), pass);
    }
    // Halving the objectives must land on the same floats as the literals, or the cases that sit
    // exactly on a limit would test a slightly different one.
    EXPECT_EQ(G821Limits(50).esr, 0.04f);
    EXPECT_EQ(G821Limits(50).sesr, 0.001f);
}

}  // namespace
