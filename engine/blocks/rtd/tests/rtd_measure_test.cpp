// The delay measurement and the calibration against the stand-in's counter
// pairs, passes run by hand: the arithmetic from the counts, single and
// repeat runs with their statistics, a lost marker, the pattern lost before
// and during a run, the calibration's integer mean, counts whose sum passes
// 32 bits, the constant of the default line from the start and after a
// reset, and both instances built and torn down.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/rtd/RtdRxParams.h"
#include "engine/blocks/rtd/tests/support/RtdTestSupport.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using namespace rtdtest;

// The 2 Mbit/s counter clock in kHz and the module's own delay there.
constexpr double k2mClock = 147456.0;
// In counter ticks: 2903 / 147456 kHz is about 0.0197 ms.
constexpr uint32_t k2mConstant = 2903;
// The end states as plain numbers, equal to RTD_FAILED, RTD_TIMED_OUT and RTD_COMPLETE; 0 is a
// running measurement.
constexpr int kStopped = 1, kTimedOut = 2, kComplete = 3;

// Each test gets a fresh engine, left on the 2 Mbit/s structure with delay type 2 and constant
// 2903.
class RtdMeasure : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running on an engine that was not
        // built.
        ASSERT_TRUE(e.IsReady());
        // From another structure, so that the autos derive the 2 Mbit/s type and constant.
        ASSERT_TRUE(e.ReceivePdh(HI_34M, LO_34M));
        ASSERT_TRUE(e.ReceivePdh(HI_2M, LO_2M));
    }

    // Writes both parameters, so a call without the second argument also switches repeat off
    // again.
    bool Mode(int32_t mode, bool repeat = false)
    {
        return e.Write([&] {
            ppParamRtdCal[0]->Write(mode, 0);
            ppParamRtdRepeat[0]->Write(repeat, 0);
        });
    }
    bool Constant(uint32_t ticks)
    {
        return e.Write([&] { ppParamRtdCalConst[0]->Write(ticks, 0); });
    }
    // Runs a single measurement to its end; the passes it took, -1 if none.
    int RunToEnd(int limit = 200)
    {
        // Any state above 0 is an end. The run has by then queued its own stop, which takes effect
        // when RunEvents handles it.
        if (!e.Start())
            return -1;
        const int passes = e.PassUntil([] { return State() > 0; }, limit);
        e.RunEvents();
        return passes;
    }

    CRtdEngine e;
};

// The count is 2903 + 147456 = 150359; less the constant, 147456 ticks at 147456 kHz are 1 ms.
TEST_F(RtdMeasure, TenMarkersOfTheConstantPlusOneMillisecondReadOneMillisecond)
{
    EXPECT_EQ(ppParamRtdType[0]->Read(0), 2);
    EXPECT_EQ(ppParamRtdCalConst[0]->Read(0), k2mConstant);
    ASSERT_EQ(e.Counter("first " + std::to_string(k2mConstant + 147456)), "ok");
    // Ten sends have nine gaps of at least two ticks, and the last marker needs one more tick to
    // return: 9 * 2 + 1 = 19.
    ASSERT_GE(RunToEnd(), 19);  // at least two ticks a marker
    EXPECT_EQ(State(), kComplete);
    EXPECT_FLOAT_EQ(Time(), 1.0f);
    EXPECT_EQ(e.Markers(), 10u);
    // The stop event has ended the run; single mode keeps the statistics empty.
    EXPECT_FALSE(e.Running());
    EXPECT_TRUE(std::isnan(MaxTime()));
    EXPECT_TRUE(std::isnan(MinTime()));
    EXPECT_TRUE(std::isnan(AveTime()));
    // Twenty further passes must neither send a marker nor change the state of the ended run.
    e.Pass(20);
    EXPECT_EQ(e.Markers(), 10u);
    EXPECT_EQ(State(), kComplete);
}

// Mode 0 subtracts the constant and stops at zero, mode 1 subtracts it and keeps the sign, and
// mode 2 shows the mean count itself. A count of 1000 against 2903 thus reads 0 in mode 0 and
// -1903 / 147456, about -0.0129 ms, in mode 1.
TEST_F(RtdMeasure, TheModesTurnTheMeanIntoATime)
{
    const struct {
        const char* name;
        int32_t mode;
        uint32_t constant;
        uint32_t count;
    } cases[] = {
        {"OFF above", 0, 2903, 2903 + 73728},
        {"OFF at the constant", 0, 2903, 2903},
        {"OFF below", 0, 2903, 1000},
        {"OFF constant 0", 0, 0, 147456},
        {"DIFF below", 1, 2903, 1000},
        {"DIFF above", 1, 2903, 300000},
        {"VAL", 2, 2903, 150359},
        {"VAL below", 2, 5000, 1000},
    };
    // All cases share one engine, so each sets the mode, constant and count it depends on. All ten
    // markers return the same count, which makes the mean equal to it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Mode(c.mode));
        ASSERT_TRUE(Constant(c.constant));
        ASSERT_EQ(e.Counter("first " + std::to_string(c.count)), "ok");
        ASSERT_GT(RunToEnd(), 0);
        EXPECT_EQ(State(), kComplete);
        double expected = c.count;
        if (c.mode != 2)
            expected = (c.count > c.constant || c.mode == 1) ? (double(c.count) - c.constant) / k2mClock : 0.0;
        // The relative part allows for the result being a float; the absolute part leaves some
        // room where the expected time is 0.
        EXPECT_NEAR(Time(), expected, std::fabs(expected) * 1e-6 + 1e-9);
        if (c.mode == 1 && c.count < c.constant) {
            EXPECT_LT(Time(), 0.0f);
        }
    }
}

// The sum is 5,000,000,000, above the 32-bit limit of 4,294,967,295. Wrapped, it would be
// 705,032,704 and read about 478 ms instead of about 3390.8 ms.
TEST_F(RtdMeasure, TenCountsOfHalfAMilliardDoNotWrap)
{
    ASSERT_EQ(e.Counter("first 500000000"), "ok");
    ASSERT_GT(RunToEnd(), 0);
    EXPECT_EQ(State(), kComplete);
    EXPECT_NEAR(Time(), (500000000.0 - k2mConstant) / k2mClock, 0.01);
}

TEST_F(RtdMeasure, RepeatKeepsTheExtremesAndTheAverageOverEveryMarker)
{
    ASSERT_TRUE(Mode(0, true));
    // Less the constant these are 1 ms, 2 ms and 0.5 ms, so the maximum comes in the second run
    // and the minimum in the third.
    const uint32_t counts[] = {k2mConstant + 147456, k2mConstant + 2 * 147456, k2mConstant + 73728};
    ASSERT_EQ(e.Counter("first " + std::to_string(counts[0])), "ok");
    ASSERT_TRUE(e.Start());
    uint64_t total = 0;
    uint32_t markers = 0;
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const uint32_t count = counts[k];
        markers += 10;
        // The marker count reaches its new total when the tenth marker is sent; the result follows
        // once that marker is back, hence the second wait.
        ASSERT_GE(e.PassUntil([&] { return e.Markers() == markers; }, 100), 0);
        const double expected = (count - k2mConstant) / k2mClock;
        ASSERT_GE(e.PassUntil([&] { return std::fabs(Time() - expected) < 1e-6; }, 5), 0);
        total += 10ull * count;
        // The new count has to be set in the pause between runs, before the next marker goes out,
        // or one run would mix two counts.
        if (k + 1 < 3) {
            ASSERT_EQ(e.Counter("first " + std::to_string(counts[k + 1])), "ok");
        }
        // The next run's marker goes out on the tenth tick after the result.
        EXPECT_EQ(e.PassUntil([&] { return e.Markers() != markers; }, 20), 10);
    }
    EXPECT_TRUE(e.Running());
    EXPECT_EQ(State(), 0);
    EXPECT_FLOAT_EQ(MaxTime(), 2.0f);
    EXPECT_FLOAT_EQ(MinTime(), 0.5f);
    // The average is taken over the raw counts and converted once: 5,248,050 / 30 = 174,935, less
    // 2903 is 172,032 ticks, about 1.1667 ms.
    EXPECT_NEAR(AveTime(), (double(total) / markers - k2mConstant) / k2mClock, 1e-5);
    // The stop leaves a running state complete.
    EXPECT_FALSE(e.Stop());
    EXPECT_EQ(State(), kComplete);
}

// Time and maximum show the raw count of 150359, while the average still has the constant taken
// off: (150359 - 2903) / 147456 = 1 ms.
TEST_F(RtdMeasure, InValueModeTheAverageStaysInMilliseconds)
{
    ASSERT_TRUE(Mode(2, true));
    ASSERT_EQ(e.Counter("first 150359"), "ok");
    ASSERT_TRUE(e.Start());
    // The average is not a number until the first run has finished, so this waits for one complete
    // run.
    ASSERT_GT(e.PassUntil([] { return !std::isnan(AveTime()); }, 100), 0);
    EXPECT_FLOAT_EQ(Time(), 150359.0f);
    EXPECT_FLOAT_EQ(MaxTime(), 150359.0f);
    EXPECT_FLOAT_EQ(AveTime(), 1.0f);
}

TEST_F(RtdMeasure, ALostMarkerTimesOutOnTheHundredAndFirstTick)
{
    // A timeout ends a repeat run as well: no new run follows it, unlike after a pattern loss.
    for (bool repeat : {false, true}) {
        SCOPED_TRACE(repeat);
        ASSERT_TRUE(Mode(0, repeat));
        ASSERT_EQ(e.Counter("first none"), "ok");
        // The engine is shared by both rounds and its marker count runs on, so the second round
        // compares with the count at its start.
        const uint32_t before = e.Markers();
        ASSERT_TRUE(e.Start());
        ASSERT_GE(e.PassUntil([&] { return e.Markers() == before + 1; }, 3), 0);
        // Counting starts after the pass that sent the marker. A marker may be out for 100 ticks,
        // so tick 101 is the first that times out.
        EXPECT_EQ(e.PassUntil([] { return State() == kTimedOut; }, 200), 101);
        e.RunEvents();
        EXPECT_FALSE(e.Running());
        e.Pass(30);
        EXPECT_EQ(e.Markers(), before + 1);
        EXPECT_EQ(State(), kTimedOut);
    }
}

TEST_F(RtdMeasure, PatternLostBeforeAnyReturnFailsWithoutAMarker)
{
    e.Lss(true);
    // Gives the loss time to reach the alarm before the start, so that the run meets it on its
    // first tick instead of sending a marker.
    e.Pass(2);
    ASSERT_TRUE(e.Start());
    ASSERT_GE(e.PassUntil([] { return State() == kStopped; }, 3), 0);
    e.RunEvents();
    EXPECT_FALSE(e.Running());
    EXPECT_EQ(e.Markers(), 0u);
    // The return of the pattern must not revive a run that has already failed.
    e.Lss(false);
    e.Pass(5);
    EXPECT_EQ(e.Markers(), 0u);
    EXPECT_EQ(State(), kStopped);
}

// The loss comes after the first marker is sent and before it is back; a single run then fails for
// good, with no further marker.
TEST_F(RtdMeasure, PatternLostInFlightFailsASingleRun)
{
    ASSERT_EQ(e.Counter("first 150359 50"), "ok");
    ASSERT_TRUE(e.Start());
    ASSERT_GE(e.PassUntil([&] { return e.Markers() == 1; }, 3), 0);
    e.Pass(3);
    e.Lss(true);
    ASSERT_GE(e.PassUntil([] { return State() == kStopped; }, 5), 0);
    e.RunEvents();
    EXPECT_FALSE(e.Running());
    e.Lss(false);
    e.Pass(20);
    EXPECT_EQ(e.Markers(), 1u);
}

TEST_F(RtdMeasure, PatternLostInFlightRestartsARepeatRunTenTicksLater)
{
    ASSERT_TRUE(Mode(0, true));
    ASSERT_EQ(e.Counter("first 150359 50"), "ok");
    ASSERT_TRUE(e.Start());
    ASSERT_GE(e.PassUntil([&] { return e.Markers() == 1; }, 3), 0);
    e.Lss(true);
    e.Pass(2);  // the analyser's alarm, then the evaluation
    e.Lss(false);
    // No marker has come back yet, so the restarted run has no time to show, but it still counts
    // as running.
    EXPECT_TRUE(std::isnan(Time()));
    EXPECT_TRUE(e.Running());
    EXPECT_EQ(State(), 0);
    // The pause of ten ticks may already have begun during the two passes above, so 8 to 10 passes
    // are left until the new run's first marker.
    const int passes = e.PassUntil([&] { return e.Markers() == 2; }, 20);
    EXPECT_GE(passes, 8);
    EXPECT_LE(passes, 10);
}

// The counts 1000 to 1009 add up to 10045; a tenth of that is 1004.5, and integer division gives
// 1004. The constant is not subtracted here.
TEST_F(RtdMeasure, CalibrationGivesTheIntegerMeanOfItsCounts)
{
    ASSERT_EQ(e.Counter("first 1000"), "ok");
    ASSERT_TRUE(e.Start(true));
    // Each marker comes back with the next count: 1000 to 1009.
    ASSERT_GT(e.PassUntil(
                  [&] {
                      // Checked after each pass: once marker m is out, its count is set to 999 + m
                      // before it returns, so marker 1 brings 1000 and marker 10 brings 1009.
                      const uint32_t m = e.Markers();
                      if (m >= 1 && m <= 10)
                          e.Counter("first " + std::to_string(999 + m));
                      return CalState() == kComplete;
                  },
                  100),
              0);
    e.RunEvents();
    EXPECT_EQ(CalTime(), 1004);
    EXPECT_EQ(e.Markers(), 10u);
    EXPECT_FALSE(e.Running(true));
    // The delay results are the delay measurement's own.
    EXPECT_EQ(State(), -1);
}

TEST_F(RtdMeasure, CalibrationFailsOnAPatternLossAndTimesOut)
{
    // Two passes let the alarm take up the loss before the calibration starts.
    e.Lss(true);
    e.Pass(2);
    ASSERT_TRUE(e.Start(true));
    ASSERT_GE(e.PassUntil([] { return CalState() == kStopped; }, 3), 0);
    e.RunEvents();
    EXPECT_FALSE(e.Running(true));
    e.Lss(false);
    e.Pass(2);
    ASSERT_EQ(e.Counter("first none"), "ok");
    ASSERT_TRUE(e.Start(true));
    EXPECT_GT(e.PassUntil([] { return CalState() == kTimedOut; }, 110), 99);
    e.RunEvents();
    EXPECT_FALSE(e.Running(true));
    // Neither the failed nor the timed-out run produced a mean, so the result still reads -1.
    EXPECT_EQ(CalTime(), -1);
}

// However long an ended run waits for its stop, it queued one: the next
// start is the next event and runs.
TEST_F(RtdMeasure, AnEndedRunQueuesOneStop)
{
    const struct {
        const char* name;
        bool calibration;
        const char* counter;
        bool lss;
        int state;
    } cases[] = {
        {"complete", false, "first 150359", false, kComplete},
        {"timed out", false, "first none", false, kTimedOut},
        {"pattern lost", false, "first 150359", true, kStopped},
        {"calibration complete", true, "first 1000", false, kComplete},
        {"calibration timed out", true, "first none", false, kTimedOut},
        {"calibration pattern lost", true, "first 1000", true, kStopped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Picks the state reader of the measurement under test, since the delay and the
        // calibration keep separate states.
        const auto state = c.calibration ? CalState : State;
        ASSERT_EQ(e.Counter(c.counter), "ok");
        e.Lss(c.lss);
        e.Pass(2);
        ASSERT_TRUE(e.Start(c.calibration));
        ASSERT_GE(e.PassUntil([&] { return state() > 0; }, 200), 0);
        EXPECT_EQ(state(), c.state);
        // Passes go on while the ended run still waits for its stop; an evaluation that queued a
        // stop on each of them would leave extra ones behind.
        e.Pass(3);
        e.RunEvents();
        EXPECT_FALSE(e.Running(c.calibration));
        // The pattern has to be back before the next start, or the new run would fail at once and
        // hide what is tested.
        e.Lss(false);
        e.Pass(2);
        EXPECT_TRUE(e.Start(c.calibration));
        e.Pass(2);
        // A leftover stop would have ended this new run; still running with state 0 shows that
        // there was none.
        EXPECT_TRUE(e.Running(c.calibration));
        EXPECT_EQ(state(), 0);
        EXPECT_FALSE(e.Stop(c.calibration));
    }
}

// A stop while a marker is out switches the pattern injector off again.
TEST_F(RtdMeasure, AStopInFlightEndsTheMarker)
{
    // The transmitter's bit-error insertion of the pattern: 0xD02, bit 2.
    constexpr uint16_t kPatternErrors = 0xD02;
    constexpr int kInsert = 0x04;
    for (bool calibration : {false, true}) {
        SCOPED_TRACE(calibration ? "calibration" : "delay");
        ASSERT_EQ(e.Counter("first 150359 50"), "ok");
        // The marker count carries over from the delay round to the calibration round, so each
        // compares with its own start.
        const uint32_t before = e.Markers();
        ASSERT_TRUE(e.Start(calibration));
        ASSERT_GE(e.PassUntil([&] { return e.Markers() == before + 1; }, 3), 0);
        e.Pass(2);
        // First shows that the insertion is on while the marker is out; without that, finding it
        // off after the stop would prove nothing.
        EXPECT_EQ(e.Written(kPatternErrors) & kInsert, kInsert);
        EXPECT_FALSE(e.Stop(calibration));
        EXPECT_EQ(e.Written(kPatternErrors) & kInsert, 0);
        // The stop also cancels the rest of the run: none of the other nine markers is sent.
        e.Pass(5);
        EXPECT_EQ(e.Markers(), before + 1);
    }
}

TEST(RtdInstances, BothInstancesAreBuiltAndTornDown)
{
    // The teardown of both instances runs when the engine goes out of scope at the end of the
    // test.
    CRtdEngine e(2);
    ASSERT_TRUE(e.IsReady());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(ppParamRtdType[i], nullptr);
        EXPECT_EQ(ppParamRtdType[i]->Read(0), 2);
        EXPECT_EQ(ppParamRtdCalConst[i]->Read(0), k2mConstant);
    }
}

// Leaves out the fixture's detour through 34 Mbit/s, so the constant has to be right from the
// start-up values alone: 150359 - 2903 = 147456 ticks, 1 ms.
TEST(RtdStartUp, TheDefaultE1LineReadsOneMillisecondWithoutASwitchOfRate)
{
    CRtdEngine e;
    ASSERT_TRUE(e.IsReady());
    EXPECT_EQ(ppParamRtdCalConst[0]->Read(0), k2mConstant);
    // The rates it starts with: nothing changes, so no auto runs.
    ASSERT_TRUE(e.ReceivePdh(HI_2M, LO_2M));
    EXPECT_EQ(ppParamRtdType[0]->Read(0), 2);
    EXPECT_EQ(ppParamRtdCalConst[0]->Read(0), k2mConstant);
    ASSERT_EQ(e.Counter("first " + std::to_string(k2mConstant + 147456)), "ok");
    ASSERT_TRUE(e.Start());
    ASSERT_GE(e.PassUntil([] { return State() > 0; }, 200), 0);
    e.RunEvents();
    EXPECT_EQ(State(), kComplete);
    EXPECT_FLOAT_EQ(Time(), 1.0f);
}

TEST(RtdStartUp, AResetBringsBackTheDefaultStructuresConstant)
{
    CRtdEngine e;
    ASSERT_TRUE(e.IsReady());
    ASSERT_TRUE(e.ReceivePdh(HI_34M, LO_34M));
    // Shows that the constant has really moved away from 2903; otherwise the check after the reset
    // would pass without the reset doing anything.
    ASSERT_NE(ppParamRtdCalConst[0]->Read(0), k2mConstant);
    ppParameterManager[0]->Reset(0);
    EXPECT_EQ(ppParamRxPdhLoRate[0]->Read(0), LO_2M);
    EXPECT_EQ(ppParamRxPdhHiRate[0]->Read(0), HI_2M);
    EXPECT_EQ(ppParamRtdCalConst[0]->Read(0), k2mConstant);
}

}  // namespace
