// Frequency evaluations driven by the manual tick: the stand-in's register
// holds each tick's count, a loss-of-signal byte drives the inhibiting alarm.
// Expected values were worked out by hand with the single-precision steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/ComplexTrigger.h"
#include "engine/measure/FrequencyEval.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/Sample.h"
#include "engine/measure/tests/support/EvalTestSupport.h"
#include "engine/measure/tests/support/ManualTick.h"

namespace {

using measuretest::CManualTick;
using measuretest::Commit;

// Offsets in the receive area.
const uint32_t kCountOffset = 0x100;
// Lies clear of the four count bytes at 0x100 to 0x103, so writing one register never disturbs the
// other.
const uint32_t kLosOffset = 0x110;

// Ten of these counts add up to k2M, so a window of ten has offset 0. One count more or less in
// the total moves the offset by 1 / 2048000, which is 0.48828125 ppm.
const uint32_t k2MTick = 204800;  // 2.048 Mbit/s, per tick
const uint32_t k2M = 2048000;

// Wires one count register and one alarm into the evaluations under test. Each test builds its own
// evaluation on these shared samples and results, then steps it pass by pass.
class FrequencyEvalTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_tick.IsReady()); }

    // One pass with this tick's count; with the alarm active when inhibited.
    // ticks other than 1 make it a pass after missed ticks.
    void Pass(uint32_t count, bool inhibited = false, uint32_t ticks = 1)
    {
        // Both registers must be written before the tick runs, because the pass samples what they
        // hold at that moment.
        const uint32_t address = measuretest::kRxBase + kCountOffset;
        // The count goes in least significant byte first, as the 32-bit port reads it back.
        ASSERT_TRUE(m_tick.Server().Module().SetRead(
            address, {static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count >> 16),
                      static_cast<uint8_t>(count >> 24)}));
        // Written on every pass, also with 0, so an inhibited pass does not leave the alarm raised
        // for the next one.
        ASSERT_TRUE(m_tick.Server().Module().SetRead(measuretest::kRxBase + kLosOffset,
                                                     {static_cast<uint8_t>(inhibited ? 1 : 0)}));
        m_tick.Pass(ticks);
    }
    void Passes(uint32_t passes, uint32_t count)
    {
        for (uint32_t i = 0; i < passes; ++i)
            Pass(count);
    }

    // Declared first because the ports, samples and alarms below are built from its parts; members
    // are destroyed in reverse order, so it also outlives them.
    CManualTick m_tick;
    CErrorLogger m_logger;
    CParamManager m_params{nullptr, &m_logger};
    CResultManager m_results;

    CROPort32 m_countPort{&m_tick.Rx(), kCountOffset};
    CUint32CountSample m_count{&m_tick.Samples(), &m_countPort};
    CROPort8 m_losPort{&m_tick.Rx(), kLosOffset};
    CBoolUint8Sample m_losSample{&m_tick.Samples(), &m_losPort, 0x01, 0x01};
    CAlarmResult m_los{&m_tick.Alarms(), nullptr};
    CBoolAlarmEval m_losEval{&m_tick.Alarms(), &m_los, &m_losSample, static_cast<CBoolParameter*>(nullptr)};
    // Handed over without a length, so the null entry has to stay last.
    CAlarmResult* const m_inhibit[2] = {&m_los, nullptr};

    CUint32Result m_frequency{&m_results, "2M:FREQ", false};
    // The wide class needs this type: one row of the table expects 687194767360 Hz, which no
    // 32-bit result can hold.
    CUint64Result m_frequency64{&m_results, "SDH:FREQ", false};
    CFloatResult m_offset{&m_results, "2M:FREQ:OFF", false};
    CFloatResult m_minimum{&m_results, "2M:FREQ:MIN", false};
    CFloatResult m_maximum{&m_results, "2M:FREQ:MAX", false};
};

// ---- Continuous

struct SContCase {
    const char* name;
    bool wide;  // the 64-bit class
    uint64_t nominalCount;
    uint64_t nominalFrequency;
    uint32_t tick;  // count of each of the first nine ticks
    uint32_t last;  // count of the tenth
    // Separate from the offset's validity: a total held at its limit or a nominal count of 0 still
    // gives a valid offset, but no frequency.
    bool hertzValid;
    uint64_t hertz;
    // In ppm of nominal. For 204810 a tick the total is 2048100, and 100 / 2048000 is 48.828125
    // ppm.
    float offset;
};

TEST_F(FrequencyEvalTest, ContinuousValuesAfterTenPassesTable)
{
    const float inf = std::numeric_limits<float>::infinity();
    // The rows pin where rounding happens. At 139.264M the total is 139265393; the frequency
    // becomes 139265392 because floats are 16 apart there, while the offset still uses all 1393
    // extra counts. In the wide class the total itself is rounded: 155520008 lies halfway between
    // two floats and falls to the even one, 155520000, whereas 155520009 goes up to 155520016,
    // which is 256 Hz at 2488.32M.
    const SContCase cases[] = {
        {"2.048M fast", false, k2M, k2M, 204810, 204810, true, 2048100, 48.828125f},
        {"2.048M slow", false, k2M, k2M, 204790, 204790, true, 2047900, -48.828125f},
        {"139.264M, frequency through a float", false, 139264000, 139264000, 13926539, 13926542, true, 139265392,
         10.002585411071777f},
        {"44.736M, offset from the exact integers", false, 44736000, 44736000, 4473600, 4473601, true, 44736000,
         0.022353362292051315f},
        {"1.544M", false, 1544000, 1544000, 154399, 154402, true, 1543993, -4.5336785316467285f},
        {"32-bit total held at its largest value", false, k2M, k2M, 0xFFFFFFFFu, 0xFFFFFFFFu, false, 0, 2096151936.0f},
        {"nominal count 0", false, 0, k2M, k2MTick, k2MTick, false, 0, inf},
        {"2488.32M, 16 counts are one step", true, 155520000, 2488320000u, 15552001, 15552007, true, 2488320256u,
         0.10288065671920776f},
        {"2488.32M, 8 counts round to nominal", true, 155520000, 2488320000u, 15552000, 15552008, true, 2488320000u,
         0.0f},
        {"2488.32M, 9 counts round up a step", true, 155520000, 2488320000u, 15552000, 15552009, true, 2488320256u,
         0.10288065671920776f},
        {"2488.32M slow", true, 155520000, 2488320000u, 15552000, 15551984, true, 2488319744u, -0.10288065671920776f},
        {"155.52M through a divider of 8", true, 19440000, 155520000, 1944000, 1944001, true, 155520000, 0.0f},
        {"OTN", true, 166628571, 2666057142u, 16662867, 16662868, true, 2666058752u, 0.5761316418647766f},
        {"64-bit total beyond 32 bits", true, 155520000, 2488320000u, 0xFFFFFFFFu, 0xFFFFFFFFu, true, 687194767360u,
         275168160.0f},
    };
    for (const SContCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new evaluation for each row starts with an empty window, so no counts carry over from
        // the row before.
        std::unique_ptr<CContEvaluation> eval;
        if (c.wide)
            eval.reset(new CCont64FrequencyEval(&m_tick.Evaluations(), m_inhibit, &m_frequency64, &m_offset, &m_count,
                                                c.nominalCount, c.nominalFrequency, nullptr));
        else
            eval.reset(new CContFrequencyEval(&m_tick.Evaluations(), m_inhibit, &m_frequency, &m_offset, &m_count,
                                              static_cast<uint32_t>(c.nominalCount),
                                              static_cast<uint32_t>(c.nominalFrequency), nullptr));
        // The cast gives both branches the common base type; the two result classes could not
        // share one conditional expression otherwise.
        CResult& frequency = c.wide ? static_cast<CResult&>(m_frequency64) : m_frequency;
        // The results belong to the fixture and outlive the row's evaluation. Without this, values
        // from the previous row would fail the checks that nothing is valid during the first nine
        // passes.
        m_frequency.Invalidate(0);
        m_frequency64.Invalidate(0);
        m_offset.Invalidate(0);
        for (int i = 0; i < 9; ++i) {
            Pass(c.tick);
            ASSERT_FALSE(frequency.IsValid(0)) << "pass " << i + 1;
            ASSERT_FALSE(m_offset.IsValid(0)) << "pass " << i + 1;
        }
        Pass(c.last);
        EXPECT_TRUE(m_offset.IsValid(0));
        // Compared exactly, not within a tolerance, so a change in the order or precision of the
        // float steps shows up here.
        EXPECT_EQ(m_offset.Read(0), c.offset);
        EXPECT_EQ(frequency.IsValid(0), c.hertzValid);
        if (c.hertzValid) {
            EXPECT_EQ(c.wide ? m_frequency64.Read(0) : m_frequency.Read(0), c.hertz);
        }
    }
}

TEST_F(FrequencyEvalTest, ContinuousInhibitedPassInvalidatesForTenPasses)
{
    CContFrequencyEval eval(&m_tick.Evaluations(), m_inhibit, &m_frequency, &m_offset, &m_count, k2M, k2M, nullptr);
    Passes(10, 204810);
    ASSERT_TRUE(m_offset.IsValid(0));

    // The window is full and valid at this point, so the alarm alone is what takes the results
    // away.
    Pass(204810, true);
    for (int i = 0; i < 9; ++i) {
        Pass(204790);
        ASSERT_FALSE(m_frequency.IsValid(0)) << "pass " << i + 2 << " after the inhibited one";
        ASSERT_FALSE(m_offset.IsValid(0));
    }
    Pass(204790);
    EXPECT_TRUE(m_frequency.IsValid(0));
    // 2047900 is ten times 204790: none of the fast counts from before the alarm is left in the
    // total.
    EXPECT_EQ(m_frequency.Read(0), 2047900u);
    EXPECT_EQ(m_offset.Read(0), -48.828125f);
}

TEST_F(FrequencyEvalTest, ContinuousPassAfterMissedTicksTouchesNothing)
{
    CContFrequencyEval eval(&m_tick.Evaluations(), m_inhibit, &m_frequency, &m_offset, &m_count, k2M, k2M, nullptr);
    Passes(10, 204810);
    ASSERT_EQ(m_frequency.Read(0), 2048100u);

    // Three ticks in one pass put it out of sync. The count is dropped, and the old results stay
    // valid instead of being invalidated as they are by an alarm.
    Pass(204790, false, 3);
    ASSERT_TRUE(m_tick.NotSync());
    EXPECT_TRUE(m_frequency.IsValid(0));
    EXPECT_EQ(m_frequency.Read(0), 2048100u);
    EXPECT_EQ(m_offset.Read(0), 48.828125f);

    // Had the window moved, it would now hold two slow counts.
    Pass(204790);
    // One slow count among nine fast ones: 9 x 204810 + 204790 = 2048080, and 80 / 2048000 is
    // 39.0625 ppm. Two slow counts would give 2048060.
    EXPECT_EQ(m_frequency.Read(0), 2048100u - 20u);
    EXPECT_EQ(m_offset.Read(0), 39.0625f);
}

TEST_F(FrequencyEvalTest, ContinuousEnablingLeavesTheWindowAlone)
{
    CBoolParameter enable(&m_params, "2M:FREQ:EN", nullptr, false);
    CContFrequencyEval eval(&m_tick.Evaluations(), m_inhibit, &m_frequency, &m_offset, &m_count, k2M, k2M, &enable);
    // Twelve passes would be more than enough to fill the window, so the missing result comes from
    // the disabled state.
    Passes(12, 204810);
    EXPECT_FALSE(m_offset.IsValid(0)) << "never enabled";

    ASSERT_TRUE(Commit(&enable, true));
    Passes(10, 204810);
    ASSERT_EQ(m_frequency.Read(0), 2048100u);

    ASSERT_TRUE(Commit(&enable, false));
    // Disabling invalidates at the commit itself, with no pass in between.
    EXPECT_FALSE(m_frequency.IsValid(0));
    EXPECT_FALSE(m_offset.IsValid(0));
    Passes(5, 204790);
    EXPECT_FALSE(m_offset.IsValid(0));

    // The ten counts from before the switch are still there.
    ASSERT_TRUE(Commit(&enable, true));
    Pass(204790);
    EXPECT_TRUE(m_offset.IsValid(0));
    // Just one slow count has entered. Had the five disabled passes moved the window, six slow
    // counts would give 2047980; had enabling emptied it, one pass could not give a valid result.
    EXPECT_EQ(m_frequency.Read(0), 2048100u - 20u);
}

// ---- Measurement

class MeasFrequencyEvalTest : public FrequencyEvalTest {
protected:
    // The start pass puts the evaluation in the pass at its end.
    void StartTest()
    {
        // The trigger sees the parameter in the pass that follows, so the commit needs that pass
        // to take effect. Its count is not evaluated.
        ASSERT_TRUE(Commit(&m_run, true));
        Pass(k2MTick);
    }
    void StopTest()
    {
        // The evaluation still runs in the stop pass, so this nominal count enters the window.
        ASSERT_TRUE(Commit(&m_run, false));
        Pass(k2MTick);
    }

    CBoolParameter m_run{&m_params, nullptr, nullptr, false};
    COnceTrigger m_trigger{&m_tick.Triggers(), &m_results, &m_tick.Samples(), &m_run, nullptr};
};

TEST_F(MeasFrequencyEvalTest, FirstUsableWindowOfATestIsDiscardedThenSetsBothTable)
{
    struct SCase {
        const char* name;
        bool wide;
        uint32_t nominalCount;
        uint32_t tick;
        float offset;
    };
    // In the 64-bit row the total is 155520020, which rounds to the float 155520016. The offset is
    // therefore that of 16 counts, 0.10288 ppm, and not the 0.1286 ppm of 20.
    const SCase cases[] = {
        {"32-bit", false, k2M, 204810, 48.828125f},
        {"64-bit, total rounded down a step", true, 155520000, 15552002, 0.10288065671920776f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CMeasEvaluation> eval;
        if (c.wide)
            eval.reset(new CMeas64FrequencyEval(&m_tick.Evaluations(), &m_trigger, m_inhibit, &m_minimum, &m_maximum,
                                                &m_count, c.nominalCount, 2488320000u, nullptr));
        else
            eval.reset(new CMeasFrequencyEval(&m_tick.Evaluations(), &m_trigger, m_inhibit, &m_minimum, &m_maximum,
                                              &m_count, c.nominalCount, c.nominalCount, nullptr));
        // The start invalidates the previous row's minimum and maximum, so they need no reset by
        // hand as in the continuous table.
        StartTest();
        // The tenth pass completes the window, but that first window is discarded; the eleventh is
        // the first to give a value, and it sets both results.
        for (int i = 0; i < 10; ++i) {
            Pass(c.tick);
            ASSERT_FALSE(m_minimum.IsValid(0)) << "pass " << i + 1;
            ASSERT_FALSE(m_maximum.IsValid(0)) << "pass " << i + 1;
        }
        Pass(c.tick);
        EXPECT_TRUE(m_minimum.IsValid(0));
        EXPECT_EQ(m_minimum.Read(0), c.offset);
        EXPECT_EQ(m_maximum.Read(0), c.offset);
        // Returns the run parameter to false, so the next row's start is a real change again.
        StopTest();
    }
}

TEST_F(MeasFrequencyEvalTest, MinimumAndMaximumFollowStrictComparisons)
{
    CMeasFrequencyEval eval(&m_tick.Evaluations(), &m_trigger, m_inhibit, &m_minimum, &m_maximum, &m_count, k2M, k2M,
                            nullptr);
    StartTest();
    Passes(11, k2MTick);
    ASSERT_EQ(m_minimum.Read(0), 0.0f);
    ASSERT_EQ(m_maximum.Read(0), 0.0f);

    // An equal offset leaves the stored value alone: the marks stay.
    m_minimum.WriteNaN(0);
    m_maximum.WriteNaN(0);
    Pass(k2MTick);
    EXPECT_TRUE(m_minimum.IsNaN(0));
    EXPECT_TRUE(m_maximum.IsNaN(0));

    // 10 / 2048000 is 4.8828125 ppm, above the maximum of 0, so the mark on the maximum is
    // overwritten while the one on the minimum survives.
    Pass(k2MTick + 10);  // total + 10
    EXPECT_TRUE(m_minimum.IsNaN(0)) << "not below the minimum";
    EXPECT_FALSE(m_maximum.IsNaN(0));
    EXPECT_EQ(m_maximum.Read(0), 4.8828125f);

    // The window now holds both the +10 and the -30 count, and -20 / 2048000 is -9.765625 ppm.
    Pass(k2MTick - 30);  // total - 20
    EXPECT_FALSE(m_minimum.IsNaN(0));
    EXPECT_EQ(m_minimum.Read(0), -9.765625f);
    EXPECT_EQ(m_maximum.Read(0), 4.8828125f);

    // Stopped: both keep their values.
    StopTest();
    // Counts high enough to show: a single evaluated pass would bring the total to +80 and raise
    // the maximum to 39.0625.
    Passes(3, k2MTick + 100);
    EXPECT_EQ(m_minimum.Read(0), -9.765625f);
    EXPECT_EQ(m_maximum.Read(0), 4.8828125f);
}

TEST_F(MeasFrequencyEvalTest, InhibitedOrMissedPassSkipsElevenPassesTable)
{
    struct SCase {
        const char* name;
        bool inhibited;
        uint32_t ticks;
    };
    // Both disturbances cost the same here, unlike in the continuous evaluation, where missed
    // ticks leave the window and its results as they were.
    const SCase cases[] = {
        {"alarm", true, 1},
        {"missed ticks", false, 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CMeasFrequencyEval eval(&m_tick.Evaluations(), &m_trigger, m_inhibit, &m_minimum, &m_maximum, &m_count, k2M,
                                k2M, nullptr);
        StartTest();
        Passes(11, k2MTick);
        ASSERT_EQ(m_maximum.Read(0), 0.0f);

        // Every count from the disturbed pass on is one higher: a window
        // that was evaluated would raise the maximum.
        Pass(k2MTick + 1, c.inhibited, c.ticks);
        // Together with the disturbed pass these make eleven without a value. A single higher
        // count in an evaluated window would already give 0.48828125 ppm.
        for (int i = 0; i < 10; ++i) {
            Pass(k2MTick + 1);
            ASSERT_EQ(m_maximum.Read(0), 0.0f) << "pass " << i + 2 << " of the disturbance";
        }
        Pass(k2MTick + 1);
        // Ten counts, each one higher, make the total 10 too high. The minimum stays at 0 because
        // this offset is not below it.
        EXPECT_EQ(m_maximum.Read(0), 4.8828125f);
        EXPECT_EQ(m_minimum.Read(0), 0.0f);
        StopTest();
    }
}

TEST_F(MeasFrequencyEvalTest, NewTestDiscardsTheWindowLeftFromTheLastOne)
{
    // One evaluation serves both tests, so its window carries over from the first to the second.
    CMeasFrequencyEval eval(&m_tick.Evaluations(), &m_trigger, m_inhibit, &m_minimum, &m_maximum, &m_count, k2M, k2M,
                            nullptr);
    StartTest();
    Passes(11, 204810);
    ASSERT_EQ(m_maximum.Read(0), 48.828125f);
    StopTest();          // the stop pass still evaluates one nominal count
    Passes(5, k2MTick);  // not evaluated: the window keeps nine fast counts

    ASSERT_TRUE(Commit(&m_run, true));
    Pass(k2MTick);  // not evaluated either; the start invalidates
    EXPECT_FALSE(m_minimum.IsValid(0));
    EXPECT_FALSE(m_maximum.IsValid(0));
    Pass(k2MTick);  // usable window (eight fast counts), discarded
    EXPECT_FALSE(m_maximum.IsValid(0));
    Pass(k2MTick);  // seven fast counts: total + 70
    EXPECT_TRUE(m_maximum.IsValid(0));
    // 70 / 2048000 is 34.1796875 ppm. It is lower than the first test's 48.828125 and is stored
    // all the same, so the old maximum no longer counts. Two passes suffice here because the
    // window was already full.
    EXPECT_EQ(m_maximum.Read(0), 34.1796875f);
    EXPECT_EQ(m_minimum.Read(0), 34.1796875f);
}

}  // namespace
