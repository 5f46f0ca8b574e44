// The pulse-mask evaluation with the 2 Mbit/s constants: its phase and mask
// helpers, single steps on hand-made templates and shapes, and whole
// measurements on synthetic line signals that the stand-in's pulse capture
// serves, one fixture per verdict.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/ComplexTrigger.h"
#include "engine/measure/PulseMaskEval.h"
#include "engine/measure/PulseSample.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/Sample.h"
#include "engine/measure/tests/support/EvalTestSupport.h"
#include "engine/measure/tests/support/ManualTick.h"

namespace {

using measuretest::CManualTick;
using measuretest::Commit;
using measuretest::kRxBase;

// 2 Mbit/s, unbalanced line.
const float kA = 214.5f;
const float kG = 0.73770493f;  // 360 / 488
const float kS = 11.612904f;   // 360 / 31
const int32_t kP = 360;
const int32_t kM = 10;
const uint32_t kN = 2048;
const double kUiNs = 488.0;

const SPulseMaskPoint kUpper[] = {{0, 0.1f},   {110, 0.5f}, {110, 1.2f}, {244, 1.1f},
                                  {378, 1.2f}, {378, 0.5f}, {488, 0.1f}};
const SPulseMaskPoint kLower[] = {{0, -0.1f}, {160, -0.1f}, {160, 0.8f}, {328, 0.8f}, {328, -0.1f}, {488, -0.1f}};
const int32_t kUpperCount = sizeof(kUpper) / sizeof(kUpper[0]);
const int32_t kLowerCount = sizeof(kLower) / sizeof(kLower[0]);

// Receive-area flag byte: bit 0 loss of signal (the inhibiting alarm).
const uint32_t kPulseFlags = 0x28;

// Keeps the stop event's firings until the test runs them.
class CHeldStopQueue : public CStatusEventQueue {
public:
    void AddEvent(CStatusEvent* event) override
    {
        COSMutexGuard guard(m_lock);
        m_queue.push_back(event);
        ++m_nFired;
    }
    uint32_t Fired() const { return m_nFired; }
    void RunAll()
    {
        for (;;) {
            bool empty;
            {
                COSMutexGuard guard(m_lock);
                empty = m_queue.empty();
            }
            if (empty)
                return;
            processEvents();
        }
    }

private:
    uint32_t m_nFired = 0;
};

// The evaluation with its steps and working fields in reach, as a derived
// evaluation of another line rate has them.
class CPulseProbe : public CMeasUint8PulseEval {
public:
    using CMeasUint8PulseEval::CMeasUint8PulseEval;
    using CMeasUint8PulseEval::Collect;
    using CMeasUint8PulseEval::FitPos;
    using CMeasUint8PulseEval::Interpolate;
    using CMeasUint8PulseEval::Smooth;
    using CMeasUint8PulseEval::STATE_COLLECT;
    using CMeasUint8PulseEval::STATE_DONE;
    using CMeasUint8PulseEval::STATE_EVAL;
    using CMeasUint8PulseEval::STATE_FIT_NEG;
    using CMeasUint8PulseEval::STATE_FIT_POS;
    using CMeasUint8PulseEval::STATE_SMOOTH;
    using CMeasUint8PulseEval::STATE_WAIT;

    uint32_t State() const { return m_nState; }
    int32_t CentrePhase() const { return m_nCentrePhase; }
    uint32_t Captures() const { return m_nCaptures; }
    void SetMidLevel(float level) { m_fMidLevel = level; }
    float* PosTemplate() { return m_pPosAccumulator.get(); }
    uint32_t* PosCount() { return m_pPosCount.get(); }
    float* NegTemplate() { return m_pNegAccumulator.get(); }
    uint32_t* NegCount() { return m_pNegCount.get(); }
    float* PosAverage() { return m_pPosAverage.get(); }
    void SetCaptures(uint32_t n) { m_nCaptures = n; }
};

// The results of one evaluation, and the evaluation on the manual tick's
// pulse capture (unit 1 of the first receive area).
class PulseMaskBase : public ::testing::Test {
protected:
    struct SSide {
        SSide(CResultManager* results, const std::string& prefix, uint32_t traceSize)
            : names{prefix + ":TRACE", prefix + ":WIDTH", prefix + ":RISE",
                    prefix + ":FALL",  prefix + ":OVER",  prefix + ":UNDER"},
              trace(results, names[0].c_str(), traceSize, false), width(results, names[1].c_str(), false),
              rise(results, names[2].c_str(), false), fall(results, names[3].c_str(), false),
              overshoot(results, names[4].c_str(), false), undershoot(results, names[5].c_str(), false)
        {
        }
        bool AnyValid() const
        {
            return trace.IsValid(0) || width.IsValid(0) || rise.IsValid(0) || fall.IsValid(0) || overshoot.IsValid(0) ||
                   undershoot.IsValid(0);
        }
        std::string names[6];
        CFloatArrayResult trace;
        CFloatResult width, rise, fall, overshoot, undershoot;
    };

    void SetUp() override { ASSERT_TRUE(tick.IsReady()); }

    // An evaluation with the given shape constants over the capture.
    std::unique_ptr<CPulseProbe> Make(int32_t points, int32_t margin, float g, const SPulseMaskPoint* upper,
                                      int32_t upperCount, const SPulseMaskPoint* lower, int32_t lowerCount,
                                      CBoolParameter* isolated = nullptr)
    {
        pos.reset();
        neg.reset();
        pos.reset(new SSide(&results, "POS", static_cast<uint32_t>(points)));
        neg.reset(new SSide(&results, "NEG", static_cast<uint32_t>(points)));
        return std::unique_ptr<CPulseProbe>(
            new CPulseProbe(&tick.Evaluations(), &trigger, inhibit, &pos->trace, &pos->width, &pos->rise, &pos->fall,
                            &pos->overshoot, &pos->undershoot, &neg->trace, &neg->width, &neg->rise, &neg->fall,
                            &neg->overshoot, &neg->undershoot, &verdict, &pulse, kA, g, kS, upper, upperCount, lower,
                            lowerCount, points, &stop, nullptr, margin, isolated));
    }

    CManualTick tick;
    CErrorLogger logger;
    CParamManager params{nullptr, &logger};
    CResultManager results;
    CBoolParameter run{&params, "RX:PDH:2M:PULSE:RUN", nullptr, false};
    CBoolParameter isolatedOn{&params, "RX:PDH:2M:PULSE:ENHA", nullptr, true};
    COnceTrigger trigger{&tick.Triggers(), &results, &tick.Samples(), &run, nullptr};
    CHeldStopQueue queue;
    CBoolStatusEvent stop{&queue, 3, &run, false, 0};

    CROPort8 flagPort{&tick.Rx(), kPulseFlags};
    CBoolUint8Sample losSample{&tick.Samples(), &flagPort, 0x01, 0x01};
    CAlarmResult los{&tick.Alarms(), nullptr};
    CBoolAlarmEval losEval{&tick.Alarms(), &los, &losSample, nullptr};
    CAlarmResult* inhibit[2] = {&los, nullptr};

    CWOPort16 address{&tick.Rx(), 0x042, 0};
    CROPort16 data{&tick.Rx(), 0x040};
    CWOPort8 start{&tick.Rx(), 0x040, 0};
    CPulseSample pulse{&tick.Samples(), &tick.Usb(), &address, &data, &start, kN};

    CEnumResult verdict{&results, "VERDICT", nullptr, false};
    std::unique_ptr<SSide> pos;
    std::unique_ptr<SSide> neg;
};

// ---- Helpers

class PulseMaskHelpers : public PulseMaskBase {};

TEST_F(PulseMaskHelpers, DataPositionRoundsInSinglePrecision)
{
    std::unique_ptr<CPulseProbe> eval = Make(kP, kM, kG, kUpper, kUpperCount, kLower, kLowerCount);
    // 1 / S * 360 is 30.999998 in single precision.
    EXPECT_EQ(eval->DataPosition(0), 0);
    EXPECT_EQ(eval->DataPosition(1), 30);
    EXPECT_EQ(eval->DataPosition(12), 12);
    uint32_t below = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(kN); ++i) {
        const int32_t exact = (31 * i) % 360;
        const int32_t got = eval->DataPosition(i);
        ASSERT_TRUE(got == exact || got == (exact + 359) % 360) << i;
        below += got != exact;
    }
    EXPECT_EQ(below, 750u);
}

TEST_F(PulseMaskHelpers, MaskLookupTable)
{
    std::unique_ptr<CPulseProbe> eval = Make(kP, kM, kG, kUpper, kUpperCount, kLower, kLowerCount);
    // 109.8 ns between (0, 0.1) and (110, 0.5); 111.16 ns after the vertical
    // edge at 110 ns; 244 ns exactly on a corner; past the last corner.
    EXPECT_NEAR(eval->getMaxMask(81), 0.4993, 1e-4);
    EXPECT_NEAR(eval->getMaxMask(82), 1.1991, 1e-4);
    EXPECT_EQ(eval->getMaxMask(180), 1.1f);
    EXPECT_EQ(eval->getMaxMask(0), 0.1f);
    EXPECT_EQ(eval->getMaxMask(400), 0.0f);
    EXPECT_EQ(eval->getMinMask(150), 0.8f);

    // One point per nanosecond: lookups exactly at a vertical edge and
    // before a mask that starts late.
    const SPulseMaskPoint edge[] = {{2, 0.3f}, {5, 0.2f}, {5, 0.9f}, {10, 0.9f}, {20, 0.0f}};
    std::unique_ptr<CPulseProbe> unit = Make(kP, kM, 1.0f, edge, 5, edge, 5);
    EXPECT_EQ(unit->getMaxMask(5), 0.2f);
    EXPECT_EQ(unit->getMaxMask(15), 0.45f);
    EXPECT_EQ(unit->getMaxMask(0), 0.3f);
    EXPECT_EQ(unit->getMaxMask(21), 0.0f);
}

// ---- Single steps

class PulseMaskSteps : public PulseMaskBase {
protected:
    void TearDown() override
    {
        if (eval)
            eval->Disable();
    }
    void Use(std::unique_ptr<CPulseProbe> e)
    {
        eval = std::move(e);
        eval->Enable();
    }
    std::unique_ptr<CPulseProbe> eval;
};

TEST_F(PulseMaskSteps, InterpolateBridgesHolesUpTo79Points)
{
    struct SCase {
        const char* name;
        int32_t holeOnPos;  // empty indices after index 100 on that side (0: none)
        int32_t holeOnNeg;
        bool built;
    };
    const SCase cases[] = {
        {"79 on the positive side", 79, 0, true},
        {"79 on the negative side", 0, 79, true},
        {"80 on the positive side", 80, 0, false},
        {"80 on the negative side", 0, 80, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Use(Make(kP, kM, kG, kUpper, kUpperCount, kLower, kLowerCount));
        const uint32_t firedBefore = queue.Fired();
        eval->SetMidLevel(0.0f);
        // Levels 0 everywhere with samples on every index, 1.0 before the
        // hole, the first index empty; the hole runs down to 0.
        for (int32_t b = 1; b < 3 * kP; ++b) {
            eval->PosCount()[b] = eval->NegCount()[b] = 2;
            eval->PosTemplate()[b] = eval->NegTemplate()[b] = 0.0f;
        }
        eval->PosTemplate()[100] = eval->NegTemplate()[100] = 2 * kA;
        for (int32_t k = 1; k <= c.holeOnPos; ++k)
            eval->PosCount()[100 + k] = 0;
        for (int32_t k = 1; k <= c.holeOnNeg; ++k)
            eval->NegCount()[100 + k] = 0;
        const int32_t hole = c.holeOnPos + c.holeOnNeg;
        eval->Interpolate();

        if (!c.built) {
            EXPECT_EQ(eval->State(), CPulseProbe::STATE_DONE);
            EXPECT_EQ(verdict.Read(0), PULSE_NOT_BUILT);
            EXPECT_EQ(queue.Fired(), firedBefore + 1);
        } else {
            EXPECT_EQ(eval->State(), CPulseProbe::STATE_COLLECT);
            EXPECT_EQ(queue.Fired(), firedBefore);
            const float* side = c.holeOnPos != 0 ? eval->PosTemplate() : eval->NegTemplate();
            EXPECT_EQ(side[0], 0.0f);  // before the first sample: left alone
            EXPECT_EQ(side[100], 1.0f);
            for (int32_t k = 1; k <= hole; ++k)
                EXPECT_NEAR(side[100 + k], 1.0 - k / double(hole + 1), 1e-6) << k;
            EXPECT_EQ(side[101 + hole], 0.0f);
        }
        eval->Disable();
        eval.reset();
    }
}

TEST_F(PulseMaskSteps, InterpolateWithoutSamplesOnASideIsNotBuilt)
{
    Use(Make(kP, kM, kG, kUpper, kUpperCount, kLower, kLowerCount));
    for (int32_t b = 0; b < 3 * kP; ++b)
        eval->PosCount()[b] = 1;
    eval->Interpolate();
    EXPECT_EQ(eval->State(), CPulseProbe::STATE_DONE);
    EXPECT_EQ(verdict.Read(0), PULSE_NOT_BUILT);
    EXPECT_EQ(queue.Fired(), 1u);
}

TEST_F(PulseMaskSteps, CollectEndsAShapeThatLeavesTheTemplateUnbuilt)
{
    // Normalised positive templates: a pulse from index `rise` to `fall`.
    struct SCase {
        const char* name;
        int32_t rise, fall;  // -1: none
        bool built;
    };
    const SCase cases[] = {
        {"centred", 450, 630, true},
        {"no value above half", -1, -1, false},
        {"never falls again", 450, -1, false},
        {"leaves the template at its end", 1000, 1075, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Use(Make(kP, kM, kG, kUpper, kUpperCount, kLower, kLowerCount));
        for (int32_t b = 0; b < 3 * kP; ++b) {
            const bool high = c.rise >= 0 && b >= c.rise && (c.fall < 0 || b < c.fall);
            eval->PosTemplate()[b] = high ? 1.0f : 0.0f;
            eval->NegTemplate()[b] = high ? -1.0f : 0.0f;
        }
        eval->Collect();
        EXPECT_EQ(eval->Captures(), 1u);
        if (c.built) {
            // Index 0 of the shape is template index (rise + fall - P) / 2 - M.
            EXPECT_EQ(eval->State(), CPulseProbe::STATE_WAIT);
            const float* average = eval->PosAverage();
            const int32_t shift = (c.rise + c.fall - kP) / 2 - kM;
            EXPECT_EQ(average[c.rise - shift - 1], 0.0f);
            EXPECT_EQ(average[c.rise - shift], 1.0f);
            EXPECT_EQ(average[c.fall - shift - 1], 1.0f);
            EXPECT_EQ(average[c.fall - shift], 0.0f);
        } else {
            EXPECT_EQ(eval->State(), CPulseProbe::STATE_DONE);
            EXPECT_EQ(verdict.Read(0), PULSE_NOT_BUILT);
        }
        eval->Disable();
        eval.reset();
    }
}

TEST_F(PulseMaskSteps, SmoothingMeansFivePointsBehindItsDelayLine)
{
    // Eight points and a margin of 2: twelve elements of k * k. The mean
    // centred on c is c * c + 2, landing one element after c (two near the end).
    const SPulseMaskPoint flat[] = {{0, 1.0f}, {20, 1.0f}};
    Use(Make(8, 2, 1.0f, flat, 2, flat, 2));
    for (int32_t k = 0; k < 12; ++k)
        eval->PosAverage()[k] = float(k * k);
    eval->Smooth();
    const float expected[12] = {0, 1, 4, 6, 11, 18, 27, 49, 38, 51, 66, 121};
    for (int32_t k = 0; k < 12; ++k)
        EXPECT_EQ(eval->PosAverage()[k], expected[k]) << k;
    EXPECT_EQ(eval->State(), CPulseProbe::STATE_FIT_POS);
}

TEST_F(PulseMaskSteps, FitTriesOffsetsAroundTheCentre)
{
    // Twenty points of 1 ns, margin 2 (offsets 2, 3, 1, 4): the lower mask
    // asks for 0.5 at trace index 5. The upper corner at 20 ns lies one past
    // the shape at offset 4: that offset cannot pass and nothing is read there.
    const SPulseMaskPoint upper[] = {{0, 1.0f}, {20, 1.0f}};
    const SPulseMaskPoint lower[] = {{0, -1.0f}, {5, -1.0f}, {5, 0.5f}, {5.5f, 0.5f}, {5.5f, -1.0f}, {20, -1.0f}};
    struct SCase {
        const char* name;
        int32_t peak;        // the one element of the shape at 1.0
        int32_t traceIndex;  // where the trace shows it
    };
    const SCase cases[] = {
        {"at the centre offset", 7, 5},
        {"one later", 8, 5},
        {"one earlier", 6, 5},
        {"two later: the corner falls past the shape", 9, 7},
        {"nowhere: the centre offset", 15, 13},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Use(Make(20, 2, 1.0f, upper, 2, lower, 6));
        for (int32_t k = 0; k < 24; ++k)
            eval->PosAverage()[k] = k == c.peak ? 1.0f : 0.0f;
        eval->FitPos();
        EXPECT_EQ(eval->State(), CPulseProbe::STATE_FIT_NEG);
        EXPECT_TRUE(pos->trace.IsValid(0));
        for (uint32_t i = 0; i < 20; ++i)
            EXPECT_EQ(pos->trace.Read(i, 0), int32_t(i) == c.traceIndex ? 1.0f : 0.0f) << i;
        eval->Disable();
        eval.reset();
    }
}

// ---- Whole measurements on synthetic captures

// A return-to-zero line: a mark is a trapezoid of 244 ns at half height with
// 40 ns edges, centred in its unit interval; `tail` is a level of the opposite
// sign 250 to 400 ns after a mark's centre (into the next interval, before its
// centre), as a line with inter-symbol interference shows.
struct SLine {
    std::vector<int> marks;  // per unit interval
    double top = 214;        // sample units of a mark above the mid level
    double tail = 0;
};

double PulseAt(double tauNs, double tail)
{
    const double a = std::fabs(tauNs);
    double level = a <= 102 ? 1.0 : (a >= 142 ? 0.0 : (142 - a) / 40);
    if (tauNs >= 250 && tauNs <= 400)
        level -= tail;
    return level;
}

std::vector<uint16_t> Capture(const SLine& line)
{
    std::vector<uint16_t> points(kN);
    for (uint32_t i = 0; i < kN; ++i) {
        const double t = i * 31.0 / 360.0 * kUiNs;
        const int64_t ui = static_cast<int64_t>(t / kUiNs);
        double level = 0;
        for (int64_t k = ui - 1; k <= ui + 1; ++k)
            if (k >= 0 && k < static_cast<int64_t>(line.marks.size()))
                level += line.marks[k] * PulseAt(t - (k + 0.5) * kUiNs, line.tail);
        points[i] = static_cast<uint16_t>(std::lround(256 + line.top * level));
    }
    return points;
}

// Repeats a pattern over the capture's unit intervals.
std::vector<int> Pattern(const std::vector<int>& period, size_t count = 180)
{
    std::vector<int> marks;
    while (marks.size() < count)
        marks.push_back(period[marks.size() % period.size()]);
    return marks;
}

class PulseMaskMeasurement : public PulseMaskBase {
protected:
    void TearDown() override
    {
        if (run.Read(0)) {
            ASSERT_TRUE(Commit(&run, false));
            tick.Pass();
        }
    }

    void Load(const std::vector<uint16_t>& points)
    {
        std::string line = "pulse 0 1 points 0";
        for (uint16_t v : points)
            line += " " + std::to_string(v);
        ASSERT_EQ(tick.Server().Control(line).rfind("ok", 0), 0u);
    }

    void SetLos(bool on)
    {
        tick.Server().Control("poke " + std::to_string(kRxBase + kPulseFlags) + (on ? " 1" : " 0"));
    }

    // Start pulses the capture has seen.
    uint32_t Starts()
    {
        tick.Usb().ReadEeprom(0x7F);  // everything sent so far carried out
        const std::string answer = tick.Server().Control("pulse 0 1");
        return static_cast<uint32_t>(std::stoul(answer.substr(3)));
    }

    // Starts the test and runs passes until the evaluation finishes (at
    // most `limit`); returns the passes run.
    uint32_t RunToEnd(CPulseProbe* eval, uint32_t limit = 80)
    {
        EXPECT_TRUE(Commit(&run, true));
        tick.Pass();
        uint32_t passes = 0;
        while (eval->State() != CPulseProbe::STATE_DONE && passes < limit) {
            tick.Pass();
            ++passes;
        }
        return passes;
    }

    // The stop event ends the test at the next pass.
    void StopByEvent()
    {
        queue.RunAll();
        EXPECT_FALSE(run.Read(0));
        tick.Pass();
        EXPECT_FALSE(eval->IsStarted());
    }

    std::unique_ptr<CPulseProbe> eval;
};

const std::vector<int> kIsolated = {1, 0, 0, -1, 0, 0};

TEST_F(PulseMaskMeasurement, VerdictFixtures)
{
    struct SCase {
        const char* name;
        SLine line;
        int32_t forced;  // a point forced to this value (-1: none)
        int32_t verdict;
        uint32_t starts;  // captures taken
    };
    SLine inside;
    inside.marks = Pattern(kIsolated);
    SLine overshoot = inside;
    overshoot.top = 246;  // 1.147 of the nominal amplitude
    SLine noMarks;
    noMarks.marks = Pattern({0});
    // Only pairs, which the isolated-mark template ignores, but for a last
    // isolated mark whose following interval the capture ends in.
    SLine hole;
    hole.marks = Pattern({1, 1, 0, 0, -1, -1, 0, 0}, 168);
    for (int m : {0, 0, 0, -1, 0, 0, 0, 1, 0, 0, 0, 0})
        hole.marks.push_back(m);
    ASSERT_EQ(hole.marks[175], 1);

    const SCase cases[] = {
        {"inside the mask", inside, -1, PULSE_PASS, 5},
        {"overshoot", overshoot, -1, PULSE_FAIL, 5},
        {"no marks", noMarks, -1, PULSE_NOT_BUILT, 1},
        {"a hole after the last mark", hole, -1, PULSE_NOT_BUILT, 1},
        {"a sample at 0", inside, 0, PULSE_OUT_OF_RANGE, 1},
        {"a sample at 512", inside, 512, PULSE_OUT_OF_RANGE, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint16_t> points = Capture(c.line);
        if (c.forced >= 0)
            points[1500] = static_cast<uint16_t>(c.forced);
        Load(points);
        const uint32_t startsBefore = Starts();
        const uint32_t firedBefore = queue.Fired();
        eval = Make(kP, kM, kG, kUpper, kUpperCount, kLower, kLowerCount);

        RunToEnd(eval.get());
        ASSERT_EQ(eval->State(), CPulseProbe::STATE_DONE);
        EXPECT_TRUE(verdict.IsValid(0));
        EXPECT_EQ(verdict.Read(0), c.verdict);
        EXPECT_EQ(Starts() - startsBefore, c.starts);
        const bool built = c.verdict == PULSE_PASS || c.verdict == PULSE_FAIL;
        EXPECT_EQ(pos->trace.IsValid(0), built);
        EXPECT_EQ(neg->overshoot.IsValid(0), built);
        if (!built) {
            EXPECT_FALSE(pos->AnyValid());
            EXPECT_FALSE(neg->AnyValid());
        }
        if (c.line.marks == noMarks.marks) {
            EXPECT_EQ(eval->CentrePhase(), 0);  // no rising edge seen
        }

        EXPECT_EQ(queue.Fired(), firedBefore + 1);
        queue.RunAll();
        EXPECT_FALSE(run.Read(0));
        tick.Pass();
        EXPECT_FALSE(eval->IsStarted());
        eval.reset();
    }
}

TEST_F(PulseMaskMeasurement, ShapeInsideTheMaskIsMeasured)
{
    Load(Capture(SLine{Pattern(kIsolated)}));
    eval = Make(kP, kM, kG, kUpper, kUpperCount, kLower, kLowerCount);
    // Per capture: its start, its read with the search, two passes of
    // collation, the gap filling, the collection; then smoothing, two fits
    // and two passes of evaluation over the 360 points.
    EXPECT_TRUE(Commit(&run, true));
    tick.Pass();
    for (uint32_t capture = 1; capture <= 5; ++capture) {
        tick.Passes(5);
        EXPECT_EQ(eval->Captures(), capture - 1);
        EXPECT_FALSE(pos->trace.IsValid(0));
        tick.Pass();
        EXPECT_EQ(eval->Captures(), capture);
    }
    EXPECT_EQ(eval->State(), CPulseProbe::STATE_SMOOTH);
    EXPECT_EQ(Starts(), 5u);
    tick.Passes(3);
    EXPECT_EQ(eval->State(), CPulseProbe::STATE_EVAL);
    EXPECT_TRUE(pos->trace.IsValid(0));
    EXPECT_FALSE(verdict.IsValid(0));
    tick.Passes(2);
    ASSERT_EQ(eval->State(), CPulseProbe::STATE_DONE);
    EXPECT_EQ(verdict.Read(0), PULSE_PASS);

    // A trapezoid of 244 ns at half height, 32 ns from 10 % to 90 %, its top
    // at 214 of 214.5, centred; the negative pulse mirrors it.
    for (SSide* side : {pos.get(), neg.get()}) {
        SCOPED_TRACE(side->names[0]);
        EXPECT_NEAR(side->width.Read(0), 244.0, 2 / kG);
        EXPECT_NEAR(side->rise.Read(0), 32.0, 3 / kG);
        EXPECT_NEAR(side->fall.Read(0), 32.0, 3 / kG);
        EXPECT_EQ(side->overshoot.Read(0), 0.0f);
        EXPECT_EQ(side->undershoot.Read(0), 0.0f);
        EXPECT_NEAR(side->trace.Read(180, 0), 214 / 214.5, 1e-5);
        EXPECT_EQ(side->trace.Read(5, 0), 0.0f);
        EXPECT_EQ(side->trace.Read(355, 0), 0.0f);
    }
    EXPECT_EQ(queue.Fired(), 1u);
    StopByEvent();
}

TEST_F(PulseMaskMeasurement, IsolatedMarksKeepNeighboursOutOfTheTemplate)
{
    // Isolated marks and pairs; each mark's tail reaches into the next
    // interval, so a mark after a mark starts from a lowered level.
    SLine line;
    line.marks = Pattern({1, 0, 0, -1, 0, 0, 1, 1, 0, 0, -1, -1, 0, 0});
    line.tail = 0.45;
    Load(Capture(line));
    struct SCase {
        const char* name;
        bool isolated;
        int32_t verdict;
    };
    const SCase cases[] = {{"isolated marks only", true, PULSE_PASS}, {"every mark", false, PULSE_FAIL}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Commit(&isolatedOn, c.isolated));
        eval = Make(kP, kM, kG, kUpper, kUpperCount, kLower, kLowerCount, &isolatedOn);
        RunToEnd(eval.get());
        ASSERT_EQ(eval->State(), CPulseProbe::STATE_DONE);
        EXPECT_EQ(verdict.Read(0), c.verdict);
        queue.RunAll();
        tick.Pass();
        eval.reset();
    }
}

TEST_F(PulseMaskMeasurement, AnAlarmHoldsTheStepAndTheResultsComeOutTheSame)
{
    Load(Capture(SLine{Pattern(kIsolated)}));
    eval = Make(kP, kM, kG, kUpper, kUpperCount, kLower, kLowerCount);
    RunToEnd(eval.get());
    ASSERT_EQ(verdict.Read(0), PULSE_PASS);
    const float width = pos->width.Read(0);
    const float rise = neg->rise.Read(0);
    std::vector<float> trace;
    for (uint32_t i = 0; i < uint32_t(kP); ++i)
        trace.push_back(pos->trace.Read(i, 0));
    queue.RunAll();
    tick.Pass();
    eval.reset();

    // Again, with loss of signal over two passes in the middle of the
    // evaluation of the points.
    eval = Make(kP, kM, kG, kUpper, kUpperCount, kLower, kLowerCount);
    EXPECT_TRUE(Commit(&run, true));
    tick.Pass();
    for (uint32_t n = 0; n < 80 && eval->State() != CPulseProbe::STATE_EVAL; ++n)
        tick.Pass();
    ASSERT_EQ(eval->State(), CPulseProbe::STATE_EVAL);
    tick.Pass();  // the first 250 points
    SetLos(true);
    tick.Passes(2);
    EXPECT_EQ(eval->State(), CPulseProbe::STATE_EVAL);
    EXPECT_FALSE(pos->trace.IsValid(0));
    EXPECT_FALSE(verdict.IsValid(0));
    SetLos(false);
    tick.Pass();  // from point 0 again: 250 points
    EXPECT_EQ(eval->State(), CPulseProbe::STATE_EVAL);
    tick.Pass();
    ASSERT_EQ(eval->State(), CPulseProbe::STATE_DONE);
    EXPECT_EQ(verdict.Read(0), PULSE_PASS);
    EXPECT_EQ(pos->width.Read(0), width);
    EXPECT_EQ(neg->rise.Read(0), rise);
    EXPECT_TRUE(pos->trace.IsValid(0));
    EXPECT_TRUE(neg->trace.IsValid(0));
    for (uint32_t i = 0; i < uint32_t(kP); ++i)
        ASSERT_EQ(pos->trace.Read(i, 0), trace[i]) << i;

    // The verdict stands until the stop event has ended the test, even when
    // the alarm comes back in between.
    SetLos(true);
    tick.Pass();
    EXPECT_TRUE(verdict.IsValid(0));
    EXPECT_TRUE(pos->width.IsValid(0));
    EXPECT_EQ(queue.Fired(), 2u);
    StopByEvent();
    SetLos(false);
}

}  // namespace
