// The shared side machine as G.829 runs it, against the reference
// classifier: no BE and no periods, the SES share of each layer, and a
// second boundary that leaves no available time reading EFS 0 and ratios
// that are not a number (0/0), even where available seconds came before.
#include <gtest/gtest.h>

#include <vector>

#include "engine/blocks/perf/PerfSide.h"
#include "engine/blocks/perf/tests/support/SideReference.h"
#include "engine/measure/Result.h"

namespace {

using namespace sidetest;

// One side machine with its own results and no engine around it. A null in the result list stands
// for a result that G.829 does not have.
struct SG829Side {
    CUint32Result es{nullptr, "ES", false}, ses{nullptr, "SES", false}, bbe{nullptr, "BBE", false},
        uas{nullptr, "UAS", false}, efs{nullptr, "EFS", false};
    CFloatResult esr{nullptr, "ESR", false}, sesr{nullptr, "SESR", false}, bber{nullptr, "BBER", false};
    // Declared after the results it points to: members are built in order and destroyed in
    // reverse, so the results outlive the machine.
    CPerfSide side{nullptr, nullptr,
                   SPerfSideResults{&es, &ses, nullptr, &bbe, &uas, &esr, &sesr, &bber, &efs, nullptr}, nullptr};

    SG829Side(uint32_t blocks, uint32_t percent)
    {
        // The side has to be started with its block count and threshold before the first second is
        // fed. RunAndCompare gives the reference the same three values.
        side.StartSide(static_cast<float>(blocks), SevereFromShare(blocks, percent), SPerfLimits{});
    }
};

// Without available time the ratios have no value to compare, so that case is checked on its own
// and ends the function.
void ExpectShown(const SG829Side& s, const SExpected& e)
{
    if (!e.ratiosValid) {
        ExpectNoAvailableSecond(s.efs, {&s.esr, &s.sesr, &s.bber});
        return;
    }
    EXPECT_EQ(s.efs.Read(0), e.efs);
    const std::pair<const CFloatResult*, float> ratios[] = {{&s.esr, e.esr}, {&s.sesr, e.sesr}, {&s.bber, e.bber}};
    for (const auto& [r, value] : ratios)
        ExpectRatio(*r, value);
}

// The machine runs on from second to second, while the reference classifies the first n seconds
// afresh each time. Comparing after every second catches counts that must be taken back when a
// tenth severe second turns the nine before it unavailable.
void RunAndCompare(const std::vector<Second>& seconds, uint32_t blocks, uint32_t percent)
{
    SG829Side s(blocks, percent);
    const uint64_t threshold = SevereFromShare(blocks, percent);
    for (size_t n = 1; n <= seconds.size(); ++n) {
        Feed(s.side, seconds[n - 1]);
        SCOPED_TRACE(testing::Message() << "after second " << n);
        const SExpected e = Classify(seconds, n, static_cast<float>(blocks), threshold, SPerfLimits{});
        EXPECT_EQ(s.es.Read(0), e.es);
        EXPECT_EQ(s.ses.Read(0), e.ses);
        EXPECT_EQ(s.bbe.Read(0), e.bbe);
        EXPECT_EQ(s.uas.Read(0), e.uas);
        // Available seconds have no result of their own, so they are read from the machine's
        // counts.
        EXPECT_EQ(s.side.getCounts().as, e.as);
        ExpectShown(s, e);
    }
}

TEST(G829Side, EdgeSequencesMatchTheReference)
{
    // STM-1 B2: 192000 blocks at 15 %, severe from 28800.
    const Second severe = WithErrors(28800);
    // In the first case three seconds of 4 errors give ES 3 and BBE 12. Nine severe ones raise ES
    // to 12 and SES to 9, and the tenth takes all ten back: ES 3, SES 0, UAS 10. In the fourth
    // case the severe second after six clean ones restarts the count, so the ten errored seconds
    // after it become available and UAS ends at 17.
    struct SCase {
        const char* name;
        std::vector<Second> seconds;
    } cases[] = {
        {"ten SES from an available state", Repeat(WithErrors(4), 3) + Repeat(severe, 10) + Repeat(Clean(), 2)},
        {"ten SES from the start: no ratio", Repeat(severe, 10) + Repeat(Clean(), 4)},
        {"nine SES, then back to no available time",
         Repeat(severe, 9) + Repeat(severe, 1) + Repeat(Clean(), 9) + Repeat(WithErrors(3), 1)},
        {"a severe second restarts the count of ten",
         Repeat(severe, 10) + Repeat(Clean(), 6) + Repeat(severe, 1) + Repeat(WithErrors(2), 10)},
        {"28799 is not severe, 28800 is", Repeat(WithErrors(28799), 1) + Repeat(WithErrors(28800), 1)},
        {"an exclusion at one tick", Repeat(WithErrors(5), 2) + Repeat(WithExclusionAt(9, 3000), 1)},
        {"a defect stops the counting", Repeat(WithDefectAt(2, 100), 1) + Repeat(WithErrors(1), 1)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunAndCompare(c.seconds, 192000, 15);
    }
}

TEST(G829Side, SeededRandomSequencesMatchTheReferenceOnEveryLayer)
{
    // Severe bursts of exactly the threshold over the ten ticks of a second.
    const struct {
        // Ten ticks must reach the layer's threshold: 240 a tick is 2400, 30 % of 8000. For 2048
        // blocks the threshold is 308, so 31 a tick gives 310, where 30 would stay below it.
        uint32_t blocks;
        uint32_t percent;
        uint32_t severePerTick;
    } layers[] = {{8000, 30, 240},     {64000, 15, 960},     {192000, 15, 2880},
                  {768000, 25, 19200}, {3072000, 30, 92160}, {2048, 15, 31}};
    for (const auto& layer : layers) {
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            // The seed is in the trace so that a failing sequence can be run again by itself.
            SCOPED_TRACE(testing::Message() << layer.blocks << " blocks, seed " << seed);
            RunAndCompare(RandomSeconds(seed, 120, layer.severePerTick), layer.blocks, layer.percent);
        }
    }
}

TEST(G829Side, TheSesThresholdsOfTheLayers)
{
    // The share of the blocks in whole blocks: exactly 15 % of STM-1's
    // 192000 is severe, as is exactly 30 % of STM-16's 3072000.
    const struct {
        // A share that is not whole is rounded up: 15 % of 2048 is 307.2, so 307 blocks are not
        // severe and 308 are.
        uint32_t blocks;
        uint32_t percent;
        uint64_t threshold;
        uint32_t notSevere, severe;
    } cases[] = {
        {8000, 30, 2400, 2399, 2400},         {64000, 15, 9600, 9599, 9600},         {192000, 15, 28800, 28799, 28800},
        {768000, 25, 192000, 191999, 192000}, {3072000, 30, 921600, 921599, 921600}, {2048, 15, 308, 307, 308},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocks);
        SG829Side s(c.blocks, c.percent);
        EXPECT_EQ(s.side.getSesThreshold(), c.threshold);
        // Two seconds on one machine, the first a block below the threshold and the second on it.
        // Both count as ES, the second alone as SES.
        Feed(s.side, WithErrors(c.notSevere));
        EXPECT_EQ(s.ses.Read(0), 0u);
        Feed(s.side, WithErrors(c.severe));
        EXPECT_EQ(s.ses.Read(0), 1u);
        EXPECT_EQ(s.es.Read(0), 2u);
        // The errors of a severe second stay out of BBE: for STM-1 it holds the 28799 of the first
        // second and nothing of the 28800.
        EXPECT_EQ(s.bbe.Read(0), c.notSevere);
    }
}

}  // namespace
