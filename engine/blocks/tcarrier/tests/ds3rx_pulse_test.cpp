// The DSX-1 and DSX-3 pulse template tests on captures synthesised at the
// samplers' rates from a model pulse (the middle of the template's band, as
// T1.102 gives it): verdicts, the fits' limits and window order, the
// template tables, and the DS1 evaluation built over pulse unit 0 as the
// DS1 receiver will build it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/tcarrier/Ds1PulseEval.h"
#include "engine/blocks/tcarrier/Ds1PulseMask.h"
#include "engine/blocks/tcarrier/Ds3PulseEval.h"
#include "engine/blocks/tcarrier/Ds3PulseMask.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/tests/support/Ds3RxTestSupport.h"
#include "engine/blocks/tcarrier/tests/support/PulseMaskLimit.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/PulseSample.h"
#include "engine/measure/SampleManager.h"
#include "engine/measure/Trigger.h"

namespace {

using namespace ds3rxtest;
using blocktest::values::HI_2M;
using blocktest::values::LO_2M;
using tcarriertest::MaskLimit;

// Standard C++ does not promise M_PI in cmath, so the sine limits below use this constant.
constexpr double kPi = 3.14159265358979323846;

// The DSX-3 limits (T1.102) at t unit intervals from the pulse centre.
double Dsx3Upper(double t)
{
    // Outside this span both limits are 0, so a mark adds nothing to a point further away from its
    // centre. The mask tables cover -0.5 to 0.5 and do not reach these edges.
    if (t < -0.85 || t > 1.4)
        return 0.0;
    if (t <= -0.68)
        return 0.03;
    // At the centre the sine is 1 and the limit is 1.03. At -0.68 it is -1 and the limit is 0.03,
    // which joins the flat part without a step.
    if (t <= 0.36)
        return 0.5 * (1 + std::sin(kPi / 2 * (1 + t / 0.34))) + 0.03;
    return 0.08 + 0.407 * std::exp(-1.84 * (t - 0.36));
}

double Dsx3Lower(double t)
{
    if (t < -0.85 || t > 1.4)
        return 0.0;
    // The sine part also reaches -0.03 at 0.36 on either side, so the branches meet. At the centre
    // it gives 0.97.
    if (std::fabs(t) >= 0.36)
        return -0.03;
    return 0.5 * (1 + std::sin(kPi / 2 * (1 + t / 0.18))) - 0.03;
}

// A line of isolated marks (+1, three spaces, -1, three spaces ...) of a
// pulse shape over unit intervals from its centre; `bump` added over
// bumpFrom..bumpTo (unit intervals), `positiveOnly` drops the negative marks.
struct SLine {
    // The tests fill these members by position, so their order matters: rate, shape, bump, then
    // the two ends of the bump.
    double samplesPerUi;
    double (*shape)(double);
    double bump = 0;
    double bumpFrom = 0, bumpTo = 0;
    bool positiveOnly = false;
    // Drops all marks, so each point of the capture sits at the middle value.
    bool flat = false;
    int forced = -1;  // a point forced to this value
};

double Ds3Shape(double t)
{
    // At the centre this is (1.03 + 0.97) / 2 = 1.0, so a mark has unit height.
    return (Dsx3Upper(t) + Dsx3Lower(t)) / 2;
}

// The DSX-1 origin lies 0.77 unit interval before the centre.
double Ds1Shape(double t)
{
    // The mask table is in nanoseconds from its own origin. With a unit interval of 647.67 ns, the
    // centre t = 0 falls at about 498.7 ns.
    const double ns = (t + 0.77) * 647.67;
    return (MaskLimit(Ds1PulseMax, Ds1PulseMaxPoints, ns) + MaskLimit(Ds1PulseMin, Ds1PulseMinPoints, ns)) / 2;
}

std::string Capture(const SLine& line, int unit)
{
    // The marks alternate in sign four unit intervals apart, and the pattern repeats every eight.
    // The wide spacing keeps the pulses clear of each other.
    const int period[] = {1, 0, 0, 0, -1, 0, 0, 0};
    std::string load = "pulse 0 " + std::to_string(unit) + " points 0";
    for (uint32_t i = 0; i < kDs3PulsePoints; ++i) {
        const double t = i / line.samplesPerUi;
        const int64_t ui = static_cast<int64_t>(t);
        double level = 0;
        // A pulse reaches from 0.85 unit interval before its centre to 1.4 after it, beyond its
        // own interval. The neighbours on both sides are therefore summed into each point.
        for (int64_t k = ui - 2; k <= ui + 2 && !line.flat; ++k) {
            // There is no mark before the start of the line, and a negative k would give a
            // negative remainder and index outside the pattern.
            if (k < 0)
                continue;
            int mark = period[k % 8];
            if (line.positiveOnly && mark < 0)
                mark = 0;
            // A mark is centred in the middle of its unit interval, so the first one peaks at t =
            // 0.5.
            const double d = t - (k + 0.5);
            double shape = line.shape(d);
            // The bump joins the shape before the sign of the mark is applied, so on a negative
            // mark it points downwards and is an overshoot there too.
            if (d >= line.bumpFrom && d <= line.bumpTo)
                shape += line.bump;
            level += mark * shape;
        }
        // The middle is 256 and a unit of level is 90 counts: a positive peak lands at 346, a
        // negative one at 166, and a peak raised to 1.4 at 382. The plain pulses thus keep well
        // away from 0 and 512.
        int v = static_cast<int>(std::lround(256 + 90 * level));
        // A single point is replaced after its level is computed, so the rest of the capture
        // remains a good pulse line.
        if (line.forced >= 0 && i == 1000)
            v = line.forced;
        load += " " + std::to_string(v);
    }
    return load;
}

// ---- Tables

TEST(DsxTemplates, PointCountsAndEnds)
{
    // The counts are asserted first, because the checks below index the last points, 152 and 205,
    // directly.
    ASSERT_EQ(Ds3PulseMaxPoints, 153);
    ASSERT_EQ(Ds3PulseMinPoints, 206);
    EXPECT_FLOAT_EQ(Ds3PulseMax[0].fTime, 0.0f);
    EXPECT_FLOAT_EQ(Ds3PulseMax[0].fLevel, 0.19f);
    EXPECT_FLOAT_EQ(Ds3PulseMax[152].fTime, 22.35f);
    EXPECT_FLOAT_EQ(Ds3PulseMax[152].fLevel, 0.39f);
    EXPECT_FLOAT_EQ(Ds3PulseMin[0].fTime, 0.0f);
    EXPECT_FLOAT_EQ(Ds3PulseMin[0].fLevel, -0.03f);
    EXPECT_FLOAT_EQ(Ds3PulseMin[205].fTime, 22.35f);
    EXPECT_FLOAT_EQ(Ds3PulseMin[205].fLevel, -0.03f);
    // Every point lies within 0.01 of the formula, in time order.
    const struct {
        const SPulseMaskPoint* mask;
        int32_t count;
        double (*limit)(double);
    } tables[] = {{Ds3PulseMax, Ds3PulseMaxPoints, Dsx3Upper}, {Ds3PulseMin, Ds3PulseMinPoints, Dsx3Lower}};
    for (const auto& table : tables) {
        for (int32_t k = 0; k < table.count; ++k) {
            SCOPED_TRACE(k);
            if (k > 0) {
                // Equal neighbouring times are allowed, since a vertical step in a mask is two
                // points at one time.
                EXPECT_GE(table.mask[k].fTime, table.mask[k - 1].fTime);
            }
            // The table time is turned into unit intervals from the centre, 11.175 ns into a 22.35
            // ns interval. The tolerance takes up rounding to two decimals: at time 0 the upper
            // formula gives 0.193 and the table holds 0.19.
            EXPECT_NEAR(table.mask[k].fLevel, table.limit((table.mask[k].fTime - 11.175) / 22.35), 0.0051);
        }
    }
    ASSERT_EQ(Ds1PulseMaxPoints, 10);
    ASSERT_EQ(Ds1PulseMinPoints, 12);
}

// ---- DS3

class Ds3Pulse : public ::testing::Test {
protected:
    // The verdict of a pulse test on the line's capture in pulse unit 1.
    int32_t Verdict(const SLine& line)
    {
        // These are EXPECT checks because googletest's fatal ASSERT works only in functions that
        // return void, and this one returns the verdict.
        EXPECT_TRUE(engine.Ds3Line(DS3_UNFRAM));
        EXPECT_TRUE(engine.SignalPresent());
        EXPECT_EQ(engine.Control(Capture(line, 1)), "ok");
        engine.StartPulse();
        // The evaluation spreads over several passes, so the loop runs until the verdict becomes
        // valid. The bound of 400 keeps a test without a verdict from hanging, and -1 is then
        // returned.
        for (int pass = 0; pass < 400 && !ppResult45MPulsePass[0]->IsValid(0); ++pass)
            engine.Pass();
        return ppResult45MPulsePass[0]->IsValid(0) ? ppResult45MPulsePass[0]->Read(0) : -1;
    }
    CDs3PulseEval* Evaluation() const
    {
        // The one on the pulse trigger of a DS3 line.
        for (CTriggerClient* client : ppPulseTrigger1[0]->getClientList())
            if (auto* eval = dynamic_cast<CDs3PulseEval*>(client))
                return eval;
        return nullptr;
    }
    CDs3RxEngine engine;
};

TEST_F(Ds3Pulse, TemplateShapedPulsePasses)
{
    SLine line{3.0214593, Ds3Shape};
    EXPECT_EQ(Verdict(line), PULSE_PASS);
    EXPECT_TRUE(ppResult45MPosPulse[0]->IsValid(0));
    // The band's middle is half as high 0.2 UI or so either side of its centre.
    EXPECT_NEAR(ppResult45MPosPulseWidth[0]->Read(0), 10.0, 2.0);
    EXPECT_NEAR(ppResult45MPosPulse[0]->Read(211, 0), 1.0, 0.03) << "the peak at the centre";
    EXPECT_NEAR(ppResult45MNegPulse[0]->Read(211, 0), 1.0, 0.03) << "the negative pulse upright";
}

TEST_F(Ds3Pulse, OvershootFailsAfterAtMostSixteenChanges)
{
    // The bump lifts the centre from 1.0 to 1.4, far above the upper limit of 1.03, over a tenth
    // of a unit interval. No small shift or scaling brings that inside the band.
    SLine line{3.0214593, Ds3Shape, 0.4, -0.05, 0.05};
    EXPECT_EQ(Verdict(line), PULSE_FAIL);
    ASSERT_NE(Evaluation(), nullptr);
    EXPECT_LE(Evaluation()->Changes(), 16.0f);
}

TEST(Ds3PulseCaptures, UnusableOnesEndTheTest)
{
    SLine positiveOnly{3.0214593, Ds3Shape};
    positiveOnly.positiveOnly = true;
    SLine flat{3.0214593, Ds3Shape};
    flat.flat = true;
    SLine zero{3.0214593, Ds3Shape};
    zero.forced = 0;
    SLine clipped{3.0214593, Ds3Shape};
    clipped.forced = 512;
    const struct {
        const char* name;
        SLine line;
        int32_t verdict;
    } cases[] = {
        {"one polarity", positiveOnly, PULSE_NOT_BUILT},
        {"flat", flat, PULSE_NOT_BUILT},
        {"a point at 0", zero, PULSE_OUT_OF_RANGE},
        {"a point at 512", clipped, PULSE_OUT_OF_RANGE},
    };
    // Each capture gets an engine of its own, so a verdict left by one row cannot satisfy the wait
    // of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDs3RxEngine e;
        ASSERT_TRUE(e.Ds3Line(DS3_UNFRAM));
        ASSERT_TRUE(e.SignalPresent());
        ASSERT_EQ(e.Control(Capture(c.line, 1)), "ok");
        e.StartPulse();
        for (int pass = 0; pass < 400 && !ppResult45MPulsePass[0]->IsValid(0); ++pass)
            e.Pass();
        // An unusable capture must still end in a valid verdict that names the reason. Without
        // one, the test would wait for good.
        ASSERT_TRUE(ppResult45MPulsePass[0]->IsValid(0));
        EXPECT_EQ(ppResult45MPulsePass[0]->Read(0), c.verdict);
        // The verdict is there before the test has stopped. The stop waits as an event, so the
        // measure flag is read after the events have run.
        e.Generic().RunEvents();
        EXPECT_FALSE(ppPulseParamMeasure[0]->Read(0)) << "the stop event ended the test";
    }
}

// ---- DS1, over pulse unit 0

class Ds1Pulse : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A 2M line: the DS3 evaluation is off the pulse trigger.
        ASSERT_TRUE(engine.ReceivePdh(HI_2M, LO_2M));
        ASSERT_TRUE(engine.Poke(ds3rxtest::kRx + 0x018, 1000, 2));
        // The sample is made before the evaluation, which is handed a bare pointer to it.
        sample.reset(new CPulseSample(ppSampleManager[0], pUsbArea, ppPortRxPulseAddr[0], ppPortRxPulseData[0],
                                      ppPortRxPulseStart[0], 2048));
        eval = Make(0.2933638f);
        ASSERT_TRUE(engine.Write([this] { run.Write(true, 0); }));
    }
    void TearDown() override
    {
        // The evaluation goes first because it still points at the sample. The fixture's results
        // and engine are destroyed after both.
        eval.reset();
        sample.reset();
    }
    // The bins per nanosecond are left open so that a test can place a bin at a chosen time. The
    // fixture's 0.2933638 over 647.67 ns comes to 190 bins.
    std::unique_ptr<CDs1PulseEval> Make(float binsPerNs)
    {
        return std::unique_ptr<CDs1PulseEval>(
            new CDs1PulseEval(ppEvaluationManager[0], ppPulseTrigger1[0], inhibit, &pos, &posWidth, &posRise, &posFall,
                              &posOver, &posUnder, &neg, &negWidth, &negRise, &negFall, &negOver, &negUnder, &pass,
                              sample.get(), binsPerNs, 11.937824f, Ds1PulseMax, Ds1PulseMaxPoints, Ds1PulseMin,
                              Ds1PulseMinPoints, 190, ppPulseStatusTrigStop[0], &run));
    }
    int32_t Verdict(const SLine& line, int passes = 4000)
    {
        // The capture is loaded into unit 0, which the fixture's sample reads, while the DS3 tests
        // load unit 1. It has to be in place before the pulse test starts.
        EXPECT_EQ(engine.Control(Capture(line, 0)), "ok");
        engine.StartPulse();
        for (int p = 0; p < passes && !pass.IsValid(0); ++p)
            engine.Pass();
        return pass.IsValid(0) ? pass.Read(0) : -1;
    }

    // The engine is declared first so that it is built before the results and parameter below,
    // which take its managers in their initialisers, and is destroyed after them.
    CDs3RxEngine engine;
    // The list of inhibiting alarms ends with a null entry.
    CAlarmResult* inhibit[2] = {ppAlarmResultLos[0], nullptr};
    CFloatArrayResult pos{ppResultManager[0], "T:POS", 366, false};
    CFloatResult posWidth{ppResultManager[0], "T:POS:WIDTH", false};
    CFloatResult posRise{ppResultManager[0], "T:POS:RISE", false};
    CFloatResult posFall{ppResultManager[0], "T:POS:FALL", false};
    CFloatResult posOver{ppResultManager[0], "T:POS:OVER", false};
    CFloatResult posUnder{ppResultManager[0], "T:POS:UNDER", false};
    CFloatArrayResult neg{ppResultManager[0], "T:NEG", 366, false};
    CFloatResult negWidth{ppResultManager[0], "T:NEG:WIDTH", false};
    CFloatResult negRise{ppResultManager[0], "T:NEG:RISE", false};
    CFloatResult negFall{ppResultManager[0], "T:NEG:FALL", false};
    CFloatResult negOver{ppResultManager[0], "T:NEG:OVER", false};
    CFloatResult negUnder{ppResultManager[0], "T:NEG:UNDER", false};
    CEnumResult pass{ppResultManager[0], "T:PASS", nullptr, false};
    CBoolParameter run{ppParameterManager[0], nullptr, nullptr, false};
    std::unique_ptr<CPulseSample> sample;
    std::unique_ptr<CDs1PulseEval> eval;
};

TEST_F(Ds1Pulse, TemplateShapedPulsePassesAtTheFirstPosition)
{
    EXPECT_EQ(Verdict(SLine{11.937824, Ds1Shape}), PULSE_PASS);
    ASSERT_GE(eval->PositionCount(), 1);
    // A good pulse is accepted at position 10, where the search begins, so no other position has
    // to be tried first.
    EXPECT_EQ(eval->Positions()[0], 10);
    EXPECT_TRUE(pos.IsValid(0));
    EXPECT_TRUE(posWidth.IsValid(0));
}

TEST_F(Ds1Pulse, OvershootTriesEveryPositionThenGivesUp)
{
    // 1.4 before the template's 1.15 plateau ends (420.98 ns, 0.12 UI before the centre).
    SLine line{11.937824, Ds1Shape, 0.4, -0.2, -0.1};
    EXPECT_EQ(Verdict(line), PULSE_FAIL);
    // The search starts at 10 and steps outwards, later before earlier, until the whole range from
    // 0 to 20 has been tried. These 21 positions are the longest search.
    const std::vector<int32_t> expected = {10, 11, 9, 12, 8, 13, 7, 14, 6, 15, 5, 16, 4, 17, 3, 18, 2, 19, 1, 20, 0};
    EXPECT_EQ(std::vector<int32_t>(eval->Positions(), eval->Positions() + eval->PositionCount()), expected);
}

TEST_F(Ds1Pulse, OnePolarityAndClippedCaptures)
{
    SLine positiveOnly{11.937824, Ds1Shape};
    positiveOnly.positiveOnly = true;
    EXPECT_EQ(Verdict(positiveOnly), PULSE_NOT_BUILT);
    // Both captures run on one engine, so the stop event of the first test is carried out before
    // the second test starts.
    engine.Generic().RunEvents();
    SLine clipped{11.937824, Ds1Shape};
    clipped.forced = 512;
    EXPECT_EQ(Verdict(clipped), PULSE_OUT_OF_RANGE);
}

TEST_F(Ds1Pulse, UpperLimitAtTheVerticalStep)
{
    // Bins per ns that put a bin at exactly 323.83 ns, with bins less
    // than 0.5 ns apart.
    float binsPerNs = 0.0f;
    int32_t bin = 0;
    // Float rounding makes the division miss 323.83 for some values of i, so the loop looks for
    // one that returns it exactly. From i = 1000 the bins are at most 0.32 ns apart.
    for (int32_t i = 1000; i < 100000 && bin == 0; ++i) {
        const float g = static_cast<float>(i) / 323.83f;
        if (static_cast<float>(i) / g == 323.83f) {
            binsPerNs = g;
            bin = i;
        }
    }
    ASSERT_NE(bin, 0);
    // A second evaluation is made for its mask lookup alone and is not run. As a local it is gone
    // before TearDown frees the sample it points at.
    std::unique_ptr<CDs1PulseEval> lookup = Make(binsPerNs);
    EXPECT_FLOAT_EQ(lookup->getMaxMask(bin), 0.80f) << "the first of the two points";
    // Two points of the upper mask share the time 323.83 ns. A bin exactly there takes the lower
    // one, 0.80, and the next bin is already up near 1.15.
    EXPECT_GT(lookup->getMaxMask(bin + 1), 1.14f) << "just after it";
    EXPECT_LT(lookup->getMaxMask(bin - 1), 0.80f);
}

}  // namespace
