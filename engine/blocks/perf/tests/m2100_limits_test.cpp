// The bringing-into-service limits against the standards' own arithmetic:
// the BISO value of a test period is the reference objective times the
// period times the allocation (as a fraction) times the multiplier, halved
// (M.2101: a tenth for ES and BBE on a section), and S1 and S2 are that
// value minus and plus twice its square root, truncated, S1 never below 0.
// Also the objectives by bit rate and the severe thresholds of every source.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/blocks/perf/M2100Eval.h"
#include "engine/blocks/perf/M2101Eval.h"

namespace {

// S1 and S2 from the standard, in double.
SBisoBounds Reference(double biso)
{
    // Meant for values from 0 up whose upper bound fits 32 bits, as there is no clamping here. For
    // 864 the root term is 58.8, so the bounds are 805.2 and 922.8, truncated to 805 and 922.
    const double root = 2.0 * std::sqrt(biso);
    SBisoBounds b;
    // Compared before the cast, since converting a negative double to an unsigned type is
    // undefined. A value of 1 gives 1 - 2 = -1 and so 0.
    b.s1 = biso - root > 0 ? static_cast<uint32_t>(biso - root) : 0;
    b.s2 = static_cast<uint32_t>(biso + root);
    return b;
}

// The limits must equal the double reference to the unit: a rounding error that carries a bound
// across a whole number fails here.
void ExpectBounds(uint32_t s1, uint32_t s2, const SBisoBounds& reference)
{
    EXPECT_EQ(s1, reference.s1);
    EXPECT_EQ(s2, reference.s2);
}

TEST(M2100Limits, TheBoundsOfOneBisoValue)
{
    // The largest 32-bit unsigned value, where bounds too large for the type are held.
    constexpr uint32_t kTop = 4294967295u;
    // NaN and infinity give 0 for both bounds, while a finite value that is too large gives the
    // top value. The last row is the largest float below 2^32: its root term is 131072, so S1
    // still fits and S2 alone is clamped.
    const struct {
        float x;
        uint32_t s1, s2;
    } cases[] = {
        {1.0f, 0, 3},  // X - D is -1: held as 0
        {9.0f, 3, 15},
        {864.0f, 805, 922},
        {0.45f, 0, 1},
        {0.0f, 0, 0},
        {-1.0f, 0, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0},
        {std::numeric_limits<float>::infinity(), 0, 0},
        {-std::numeric_limits<float>::infinity(), 0, 0},
        {5.0e9f, kTop, kTop},
        {3.0e38f, kTop, kTop},
        {4294967040.0f, 4294967040u - 131072u, kTop},  // the bound beyond 32 bits is clamped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        const SBisoBounds b = BisoBounds(c.x);
        EXPECT_EQ(b.s1, c.s1);
        EXPECT_EQ(b.s2, c.s2);
    }
}

TEST(M2100Limits, FromTheRunTimeTheAllocationAndTheMultiplier)
{
    // The second, fifth and sixth parameters scale each other: half the allocation over two days
    // and twice the multiplier over half a day both come to 86400 effective seconds, hence the
    // same limits as the plain day.
    const struct {
        const char* name;
        double esObjective;
        uint32_t runTime;
        float alloc, multiplier;
        uint32_t s1Es, s2Es, s1Ses, s2Ses;  // as the standard's examples give them
    } cases[] = {
        {"2M:CRC over a day", 0.02, 86400, 100, 1, 805, 922, 30, 56},
        {"2M:CRC over 900 s", 0.02, 900, 100, 1, 3, 15, 0, 1},
        {"100 s", 0.02, 100, 100, 1, 0, 3, 0, 0},
        {"20 s", 0.02, 20, 100, 1, 0, 1, 0, 0},
        {"half the allocation over two days", 0.02, 172800, 50, 1, 805, 922, 30, 56},
        {"multiplier 2 over half a day", 0.02, 43200, 100, 2, 805, 922, 30, 56},
        {"34M:FAS over an hour", 0.0375, 3600, 100, 1, 51, 83, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The allocation is a percentage, so 100 leaves the run time as it is. For the day, ES is
        // 0.02 * 86400 / 2 = 864 and SES is 0.001 * 86400 / 2 = 43.2, which gives 30 and 56.
        const double f = static_cast<double>(c.runTime) * c.alloc / 100.0 * c.multiplier;
        const SBisoLimits l = CM2100Eval::Limits(SPerfObjectives{0.001f, static_cast<float>(c.esObjective), 0.0f},
                                                 c.runTime, c.alloc, c.multiplier);
        ExpectBounds(l.s1Es, l.s2Es, Reference(c.esObjective * f / 2.0));
        ExpectBounds(l.s1Ses, l.s2Ses, Reference(0.001 * f / 2.0));
        // The literal numbers are checked as well as the formula, so a mistake shared by the
        // reference and the code would still show.
        EXPECT_EQ(l.s1Es, c.s1Es);
        EXPECT_EQ(l.s2Es, c.s2Es);
        EXPECT_EQ(l.s1Ses, c.s1Ses);
        EXPECT_EQ(l.s2Ses, c.s2Ses);
        // M.2100 sets no BBE limits, so the BBE objective passed is 0 and the flag must stay off.
        EXPECT_FALSE(l.useBbe);
    }
}

TEST(M2100Limits, ProductsThatAreNoNumberNegativeOrHuge)
{
    constexpr uint32_t kTop = 4294967295u;
    // The sign and size of the product decide. 3e38 * 3e38 overflows a float to infinity, which
    // counts as no number and gives 0, while 1e30 stays finite and is clamped to the top.
    const struct {
        const char* name;
        float alloc, multiplier;
        uint32_t limit;  // every S1 and S2
    } cases[] = {
        {"a negative allocation", -100.0f, 1.0f, 0},
        {"a negative multiplier", 100.0f, -1.0f, 0},
        {"no allocation", 0.0f, 1.0f, 0},
        {"a product beyond the float range", 3.0e38f, 3.0e38f, 0},
        {"a huge finite product", 1.0e30f, 1.0f, kTop},
        {"a huge negative product", -1.0e30f, 1.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SBisoLimits m = CM2100Eval::Limits(SPerfObjectives{0.001f, 0.02f, 0.0f}, 86400, c.alloc, c.multiplier);
        const SBisoLimits n =
            CM2101Eval::Limits(SPerfObjectives{0.001f, 0.02f, 5e-5f}, 192000, true, 86400, c.alloc, c.multiplier);
        // M.2101 adds its BBE pair to the list. M.2100 has none to check.
        for (uint32_t v : {m.s1Es, m.s2Es, m.s1Ses, m.s2Ses, n.s1Es, n.s2Es, n.s1Ses, n.s2Ses, n.s1Bbe, n.s2Bbe})
            EXPECT_EQ(v, c.limit);
    }
}

TEST(M2101Limits, PathsHalveTheObjectivesAndSectionsTakeATenth)
{
    // The STM-1 row shows the section rule: ES is 0.02 * 86400 / 10 = 172.8, giving 146 and 199,
    // where the path of the same day gets 805 and 922.
    const struct {
        const char* name;
        double sesr, esr, bber;
        uint32_t blocks;
        bool section;
        uint32_t runTime;
        uint32_t es1, es2, ses1, ses2, bbe1, bbe2;  // as the standard's examples give them
    } cases[] = {
        {"VC-4 over a day", 0.001, 0.02, 5e-5, 8000, false, 86400, 805, 922, 30, 56, 17017, 17542},
        {"STM-1 B2 over a day", 0.001, 0.02, 5e-5, 192000, true, 86400, 146, 199, 30, 56, 82368, 83520},
        {"VC-4 over 2000 s", 0.001, 0.02, 5e-5, 8000, false, 2000, 11, 28, 0, 3, 360, 440},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The divisor for ES and BBE only. SES is halved on a section too, which is why both day
        // rows expect 30 and 56.
        const double d = c.section ? 10.0 : 2.0;
        const double f = c.runTime;
        const SPerfObjectives objectives{static_cast<float>(c.sesr), static_cast<float>(c.esr),
                                         static_cast<float>(c.bber)};
        const SBisoLimits l = CM2101Eval::Limits(objectives, c.blocks, c.section, c.runTime, 100.0f, 1.0f);
        ExpectBounds(l.s1Es, l.s2Es, Reference(c.esr * f / d));
        ExpectBounds(l.s1Ses, l.s2Ses, Reference(c.sesr * f / 2.0));
        // BBE is a share of blocks, not of seconds, so the block rate comes in. For STM-1 over a
        // day the value is 82944 with a root of 288, hence 82368 and 83520.
        ExpectBounds(l.s1Bbe, l.s2Bbe, Reference(c.bber * f * c.blocks / d));
        EXPECT_EQ(l.s1Es, c.es1);
        EXPECT_EQ(l.s2Es, c.es2);
        EXPECT_EQ(l.s1Ses, c.ses1);
        EXPECT_EQ(l.s2Ses, c.ses2);
        EXPECT_EQ(l.s1Bbe, c.bbe1);
        EXPECT_EQ(l.s2Bbe, c.bbe2);
        EXPECT_TRUE(l.useBbe);
    }
}

TEST(M2100Limits, OutOfServiceObjectivesByBitRate)
{
    // The rows lie on both sides of the steps. At 6312000 the M.2100 objective rises to 0.025
    // while the M.2101 ESR keeps 0.005, and at 8448000 both rise. BBER doubles at 139264000.
    const struct {
        float rate;
        float m2100Es;
        float m2101Esr, m2101Bber;
    } cases[] = {
        {1544000.0f, 0.02f, 0.005f, 2.5e-5f},   {2048000.0f, 0.02f, 0.005f, 2.5e-5f},
        {6312000.0f, 0.025f, 0.005f, 2.5e-5f},  {8448000.0f, 0.0375f, 0.01f, 2.5e-5f},
        {34368000.0f, 0.0375f, 0.01f, 2.5e-5f}, {139264000.0f, 0.08f, 0.02f, 5e-5f},
        {599040000.0f, 1.0f, 1.0f, 5e-5f},      {2488320000.0f, 1.0f, 1.0f, 5e-5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(CM2100EvalOos::EsObjectiveAt(c.rate), c.m2100Es);
        const SPerfObjectives o = CM2101EvalOos::ObjectivesAt(c.rate);
        // The same at every rate, unlike the two ratios below.
        EXPECT_EQ(o.sesr, 0.001f);
        EXPECT_EQ(o.esr, c.m2101Esr);
        EXPECT_EQ(o.bber, c.m2101Bber);
    }
    EXPECT_EQ(CM2100EvalOos::kSesObjective, 0.001f);
}

TEST(M2100Limits, SevereThresholdsOfEverySource)
{
    // A share of the blocks per second at or above the SES share, in whole
    // blocks: exactly 15 % of STM-1's 192000 and 30 % of STM-16's 3072000
    // are severe; 34M's 30 % is 671.1 and 140M's 1426.8.
    const struct {
        // The percentages of the M.2100 and out of service rows come from the evaluation classes,
        // so a change of those constants fails here. The other M.2101 rows give their share by
        // hand, as it differs by layer.
        const char* name;
        uint32_t blocks;
        uint32_t percent;
        uint32_t severeFrom;
    } cases[] = {
        {"M.2100 OOS at 2.048 Mbit/s", 2048, CM2100Eval::kSesPercent, 615},
        {"M.2100 2M:CRC", 1000, CM2100Eval::kSesPercent, 300},
        {"M.2100 2M:FAS", 4000, CM2100Eval::kSesPercent, 1200},
        {"M.2100 34M:FAS", 2237, CM2100Eval::kSesPercent, 672},
        {"M.2100 140M:FAS", 4756, CM2100Eval::kSesPercent, 1427},
        {"M.2101 OOS at 2.048 Mbit/s", 2048, CM2101EvalOos::kSesPercent, 308},
        {"M.2101 VC-12", 2000, 15, 300},
        {"M.2101 VC-3 and VC-4", 8000, 15, 1200},
        {"M.2101 STM-0 B2", 64000, 15, 9600},
        {"M.2101 STM-1 B2", 192000, 15, 28800},
        {"M.2101 STM-4 B2", 768000, 25, 192000},
        {"M.2101 STM-16 B2", 3072000, 30, 921600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PerfSevereBlocks(c.blocks, c.percent), c.severeFrom);
        // This line and the next prove the expected number is the smallest severe one, in whole
        // numbers and without a division. For 34M:FAS, 672 * 100 = 67200 reaches 2237 * 30 = 67110
        // and 671 * 100 = 67100 does not.
        EXPECT_GE(uint64_t{c.severeFrom} * 100, uint64_t{c.blocks} * c.percent);
        EXPECT_LT(uint64_t{c.severeFrom - 1} * 100, uint64_t{c.blocks} * c.percent);
    }
}

}  // namespace
