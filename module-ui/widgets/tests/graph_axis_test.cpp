// The jitter graphs' scales: positions on logarithmic and linear axes, the
// grid walks, label texts, and the line and pulse tables they read.
#include "engine/blocks/ecarrier/E1PulseMask.h"
#include "engine/blocks/tcarrier/Ds1PulseMask.h"
#include "module-ui/widgets/GraphAxis.h"
#include "module-ui/widgets/JitterLines.h"
#include "module-ui/widgets/PulseTemplates.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Copies the text out of a local buffer, so the result outlives it and EXPECT_EQ compares
// characters instead of pointers.
std::string label(float v)
{
    char buffer[kGraphLabelSize];
    graphLabelText(buffer, v, sizeof buffer);
    return buffer;
}

// Turns the ticks of an axis into their texts, so that a whole walk can be compared with one list.
// Only the first n values are read, as the rest of the array is never set; n = 0 gives an empty
// list.
std::vector<std::string> tickLabels(const SGraphAxis& axis)
{
    float values[kGraphMaxTicks];
    const int n = graphAxisTicks(axis, values, kGraphMaxTicks);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.push_back(label(values[i]));
    return out;
}

// Whole numbers are padded on the left to three characters, except 0, and the k and M suffixes
// take over at 1000 and 1000000: 10000 becomes " 10k". Fractions are written out without padding.
TEST(GraphAxis, LabelTexts)
{
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},        {0.0001f, "0.0001"}, {0.001f, "0.001"}, {0.01f, "0.01"}, {0.1f, "0.1"},
        {1.0f, "  1"},      {10.0f, " 10"},      {-80.0f, "-80"},   {999.0f, "999"}, {1000.0f, "  1k"},
        {10000.0f, " 10k"}, {100000.0f, "100k"}, {1e6f, "  1M"},    {2e6f, "  2M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.text, label(c.value));
    }
}

// Logarithmic axes tick at powers of ten. The first tick may lie outside the span, as 19.3 starts
// at 10, or inside it, as 0.09 starts at 0.1. A maximum that is itself a decade gets a tick
// (100k), while the linear axis steps by 10 and leaves out its maximum of 10.
TEST(GraphAxis, GridWalks)
{
    struct Case {
        const char* name;
        SGraphAxis axis;
        std::vector<std::string> labels;
    } cases[] = {
        {"default log x",
         {0.0001f, 100000.0f, true},
         {"0.0001", "0.001", "0.01", "0.1", "  1", " 10", "100", "  1k", " 10k", "100k"}},
        {"default log y", {0.09f, 90.0f, true}, {"0.1", "  1", " 10"}},
        {"0.01 to 50", {0.01f, 50.0f, true}, {"0.01", "0.1", "  1", " 10"}},
        {"1 to 1M", {1.0f, 1000000.0f, true}, {"  1", " 10", "100", "  1k", " 10k", "100k", "  1M"}},
        {"19.3 to 2M", {19.3f, 2000000.0f, true}, {" 10", "100", "  1k", " 10k", "100k", "  1M"}},
        {"linear -80 to 10", {-80.0f, 10.0f, false}, {"-80", "-70", "-60", "-50", "-40", "-30", "-20", "-10", "0"}},
        {"empty", {0.0f, 0.0f, false}, {}},
        {"log from 0", {0.0f, 10.0f, true}, {}},
        {"log reversed", {10.0f, 1.0f, true}, {}},
        {"linear of 0.05", {1.0f, 1.05f, false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.labels, tickLabels(c.axis));
        // An axis without ticks has to be one that is reported as not drawable, and the other way
        // round; the last four cases cover the empty side.
        EXPECT_EQ(!c.labels.empty(), graphAxisDrawable(c.axis));
    }
}

// Values off the axis are held at its ends, and those without a logarithm (0, negatives, NaN) go
// to offset 0. Offsets run from 0 up to and including the span.
TEST(GraphAxis, PositionsAreCutAndHeldOnTheSpan)
{
    const SGraphAxis x{19.3f, 2000000.0f, true};
    const double decades = std::log10(2000000.0) - std::log10(19.3);
    // Works in double and cuts towards zero: for 100 it is (2 - 1.2856) * 315 / 5.0155 = 44.87, so
    // 44.
    auto expectLog = [&](float v) { return int((std::log10(double(v)) - std::log10(19.3)) * 315 / decades); };
    // Ninety units over 225 pixels make 2.5 pixels a unit: -40 is 40 units up, at 100, and 0 is at
    // 200.
    const SGraphAxis y{-80.0f, 10.0f, false};
    struct Case {
        const char* name;
        // Has to stay a reference, since the loop tells x from y by address to pick the span of
        // 315 or 225; a copy would give every case 225.
        const SGraphAxis& axis;
        float value;
        int offset;
    } cases[] = {
        {"decade below the minimum", x, 10.0f, 0},
        {"100 Hz", x, 100.0f, expectLog(100.0f)},
        {"1 MHz", x, 1e6f, expectLog(1e6f)},
        {"the maximum", x, 2e6f, 315},
        {"above", x, 1e9f, 315},
        {"FLT_MAX", x, FLT_MAX, 315},
        {"0 on a log axis", x, 0.0f, 0},
        {"negative on a log axis", x, -5.0f, 0},
        {"NaN on a log axis", x, std::numeric_limits<float>::quiet_NaN(), 0},
        {"linear bottom", y, -80.0f, 0},
        {"linear -40", y, -40.0f, int(40 * 225 / 90.0)},
        {"linear 0", y, 0.0f, 200},
        {"linear below", y, -200.0f, 0},
        {"linear above", y, 50.0f, 225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.offset, graphAxisOffset(c.axis, c.value, &c.axis == &x ? 315 : 225));
    }
    // With minimum equal to maximum there is no span to divide by, and the offset is 0.
    EXPECT_EQ(0, graphAxisOffset(SGraphAxis{0.0f, 0.0f, false}, 5.0f, 315));
}

// Only the ranges in the table differ from line to line. The lower end of the MTJ y axis (0.01)
// and the whole linear JTF y axis (-80 to 10) are the same for all five.
TEST(JitterLines, RowsOfEachLine)
{
    struct Case {
        eJitterLine line;
        float xMin, mtjXMax, mtjYMax, jtfXMax;
        int jtfPoints;
        uint32_t firstMtj;
    } cases[] = {
        {kJitterLineStm1, 19.3f, 2000000.0f, 50.0f, 2000000.0f, 6, 100},
        {kJitterLine2M, 1.0f, 200000.0f, 20.0f, 150000.0f, 6, 20},
        {kJitterLine34M, 1.0f, 1000000.0f, 40.0f, 900000.0f, 8, 100},
        {kJitterLine1M5, 1.0f, 60000.0f, 65.0f, 50000.0f, 7, 10},
        {kJitterLine45M, 1.0f, 600000.0f, 12.0f, 40000.0f, 5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.line));
        const SJitterLine* l = jitterLine(c.line);
        // Fatal on purpose: the checks below read through the pointer.
        ASSERT_NE(nullptr, l);
        EXPECT_FLOAT_EQ(c.xMin, l->mtjX.min);
        EXPECT_FLOAT_EQ(c.mtjXMax, l->mtjX.max);
        EXPECT_FLOAT_EQ(0.01f, l->mtjY.min);
        EXPECT_FLOAT_EQ(c.mtjYMax, l->mtjY.max);
        EXPECT_TRUE(l->mtjX.logarithmic && l->mtjY.logarithmic && l->jtfX.logarithmic);
        EXPECT_FLOAT_EQ(c.jtfXMax, l->jtfX.max);
        EXPECT_FALSE(l->jtfY.logarithmic);
        EXPECT_FLOAT_EQ(-80.0f, l->jtfY.min);
        EXPECT_FLOAT_EQ(10.0f, l->jtfY.max);
        EXPECT_EQ(c.jtfPoints, l->jtfPoints);
        EXPECT_EQ(c.firstMtj, l->mtjScan[0]);
        EXPECT_NE(nullptr, l->maxJitter);
    }
    EXPECT_EQ(nullptr, jitterLine(kJitterLineNone));
}

TEST(PulseTemplates, PointsLieAtThePixelsOfTheScales)
{
    // A 440 pixel wide box whose graph area ends on row 244.
    struct Case {
        int32_t rate;
        float time, level;
        double lastTime, vScale, offset;
    } cases[] = {
        {0, 110.0f, 1.2f, 488.0, 150.0, 37.5},      {0, 0.0f, 0.1f, 488.0, 150.0, 37.5},
        {0, 488.0f, -0.1f, 488.0, 150.0, 37.5},     {3, 323.83f, 1.15f, 1250.0, 120.0, 67.5},
        {3, 1101.04f, -0.05f, 1250.0, 120.0, 67.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " " + std::to_string(c.time));
        const SPulseTemplate* t = pulseTemplate(c.rate);
        ASSERT_NE(nullptr, t);
        const CPulseFrame frame(*t, 0, 440, 244);
        EXPECT_EQ(int(1 + c.time * (438.0 / c.lastTime)), frame.column(c.time));
        EXPECT_EQ(int(244 - c.offset - c.level * c.vScale), frame.row(c.level));
    }
    EXPECT_EQ(E1PulseMax, pulseTemplate(0)->upper);
    EXPECT_EQ(Ds1PulseMin, pulseTemplate(3)->lower);
    // Rates without a template, a negative one included, give null, so a caller has to check
    // before it builds a frame.
    for (int32_t rate : {2, 5, -1})
        EXPECT_EQ(nullptr, pulseTemplate(rate));
    // 360 samples: the last one step short of the right edge (column 439).
    const CPulseFrame e1(*pulseTemplate(0), 0, 440, 244);
    EXPECT_EQ(1, e1.sampleColumn(0, 360));
    // The step is the width over the number of samples, not over one less: 1 + 359 * 438 / 360 =
    // 437.78, cut to 437.
    EXPECT_EQ(int(1 + 359 * (438.0 / 360)), e1.sampleColumn(359, 360));
    EXPECT_EQ(437, e1.sampleColumn(359, 360));
}

}  // namespace
