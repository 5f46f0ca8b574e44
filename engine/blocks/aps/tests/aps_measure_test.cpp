// The switch-time measurement on sensor-memory timelines of the stand-in:
// arming after a clean gate, a defect before it, the span of the defect
// inside the gate against T1, repeat mode with its extremes, the loss of
// signal, and late ticks and the address wrap; both instances built and
// torn down.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/blocks/aps/ApsEval.h"
#include "engine/blocks/aps/ApsSensors.h"
#include "engine/blocks/aps/tests/support/ApsTestSupport.h"
#include "engine/blocks/section/tests/support/SohRxTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/TickThread.h"
#include "platform/usb-server/ApsMemory.h"

namespace {

using apstest::CApsEngine;

// The stand-in writes 100 entries a pass; the gate in the tests below.
constexpr uint32_t kT1 = 50;
constexpr uint32_t kT2 = 200;

// Passes until the condition holds, at most max; whether it held.
bool PassUntil(CApsEngine& engine, const std::function<bool()>& condition, int max = 50)
{
    for (int n = 0; n < max; ++n) {
        if (condition())
            return true;
        engine.Pass();
    }
    return condition();
}

// An STM-1 line, MS-AIS sensed, the measurement started and armed.
void Armed(CApsEngine& engine, bool repeat, uint32_t t1 = kT1, uint32_t t2 = kT2)
{
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.ReceiveStm1());
    ASSERT_TRUE(engine.Configure(APS_MS_AIS, t1, t2, repeat)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.StartAps()) << engine.Generic().Refusal();
    ASSERT_EQ(engine.Result(), APS_CHECKING);
    ASSERT_TRUE(PassUntil(engine, [&] { return engine.Result() == APS_ARMED; }));
}

std::string Defect(uint32_t after, uint32_t length)
{
    return "defect " + std::to_string(after) + " " + std::to_string(length);
}

TEST(ApsMeasure, ACleanGateArmsAfterT2Milliseconds)
{
    CApsEngine engine;
    ASSERT_TRUE(engine.ReceiveStm1());
    ASSERT_TRUE(engine.Configure(APS_MS_AIS, kT1, kT2, false));
    ASSERT_TRUE(engine.StartAps());
    EXPECT_EQ(engine.Result(), APS_CHECKING);
    // 100 clean entries a pass: one pass short of the gate, still checking.
    engine.Pass();
    EXPECT_EQ(engine.Result(), APS_CHECKING);
    engine.Pass();
    EXPECT_EQ(engine.Result(), APS_ARMED);
    EXPECT_EQ(engine.Time(), -1);
    EXPECT_TRUE(engine.Running());
}

TEST(ApsMeasure, ADefectBeforeArmingEndsASingleTestWithAnErrorAndOneStop)
{
    CApsEngine engine;
    ASSERT_TRUE(engine.ReceiveStm1());
    ASSERT_TRUE(engine.Configure(APS_MS_AIS, kT1, kT2, false));
    ASSERT_TRUE(engine.StartAps());
    ASSERT_EQ(engine.Memory(Defect(150, 5)), "ok");
    engine.Pass(2);
    EXPECT_EQ(engine.Result(), APS_ERROR);
    // The result stands while the stop waits, whatever the memory shows.
    ASSERT_EQ(engine.Memory(Defect(0, 400)), "ok");
    engine.Pass(3);
    EXPECT_EQ(engine.Result(), APS_ERROR);
    EXPECT_TRUE(engine.Running());
    engine.RunEvents();
    EXPECT_FALSE(engine.Running());
    EXPECT_EQ(engine.Result(), APS_ERROR);
    EXPECT_EQ(engine.MaxTime(), -1);
    // No second stop is queued: a new measurement is not stopped by it.
    engine.Pass(5);
    ASSERT_TRUE(engine.StartAps());
    engine.RunEvents();
    EXPECT_TRUE(engine.Running());
    EXPECT_EQ(engine.Result(), APS_CHECKING);
}

TEST(ApsMeasure, OneDefectiveMillisecondTimesOneOnceTheGateHasPassed)
{
    CApsEngine engine;
    ASSERT_NO_FATAL_FAILURE(Armed(engine, false));
    ASSERT_EQ(engine.Memory(Defect(50, 1)), "ok");
    engine.Pass();
    EXPECT_EQ(engine.Result(), APS_TIMING);
    // The gate of 200 ms from ms 50 closes in the second pass after.
    engine.Pass();
    EXPECT_EQ(engine.Result(), APS_TIMING);
    EXPECT_EQ(engine.Time(), -1);
    engine.Pass();
    EXPECT_EQ(engine.Time(), 1);
    EXPECT_EQ(engine.MaxTime(), 1);
    EXPECT_EQ(engine.MinTime(), 1);
    EXPECT_EQ(engine.Result(), APS_PASS);
    // Ended: a loss of signal before the stop has run changes nothing.
    ASSERT_EQ(engine.Control("poke " + std::to_string(sohrxtest::kOptical) + " 0x02"), "ok");
    engine.Pass(2);
    EXPECT_EQ(engine.Result(), APS_PASS);
    engine.RunEvents();
    EXPECT_FALSE(engine.Running());
    EXPECT_EQ(engine.Result(), APS_PASS);
    EXPECT_EQ(engine.Time(), 1);
}

// The span from the first to the last defective millisecond inside the
// gate, both counted; a switch that does not exceed T1 passes (W = T1 too),
// one above fails; a defect past the gate is not part of the switch.
TEST(ApsMeasure, TheSpanInsideTheGateAgainstT1)
{
    struct SBurst {
        uint32_t after;
        uint32_t length;
    };
    const struct {
        const char* name;
        uint32_t t1;
        SBurst first;
        SBurst second;  // length 0: none
        uint32_t time;
    } cases[] = {
        {"two bursts 30 ms apart", kT1, {10, 5}, {45, 5}, 49 - 10 + 1},
        {"W = T1", 60, {20, 60}, {0, 0}, 60},
        {"W = T1 - 1", 60, {20, 59}, {0, 0}, 59},
        {"W = T1 + 1", 60, {20, 61}, {0, 0}, 61},
        {"50 ms against the least T1", 50, {20, 50}, {0, 0}, 50},
        {"51 ms against the least T1", 50, {20, 51}, {0, 0}, 51},
        {"the second burst after the gate", kT1, {10, 5}, {10 + kT2, 5}, 5},
        {"the last ms of the gate", 199, {10, 1}, {10 + kT2 - 1, 1}, kT2},
        {"the last ms of the gate at T1", kT2, {10, 1}, {10 + kT2 - 1, 1}, kT2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int verdict = c.time <= c.t1 ? APS_PASS : APS_FAIL;
        CApsEngine engine;
        ASSERT_NO_FATAL_FAILURE(Armed(engine, false, c.t1));
        ASSERT_EQ(engine.Memory(Defect(c.first.after, c.first.length)), "ok");
        if (c.second.length != 0) {
            ASSERT_EQ(engine.Memory(Defect(c.second.after, c.second.length)), "ok");
        }
        ASSERT_TRUE(PassUntil(engine, [&] { return engine.Time() != -1; }));
        EXPECT_EQ(engine.Time(), c.time);
        EXPECT_EQ(engine.Result(), verdict);
        engine.RunEvents();
        EXPECT_FALSE(engine.Running());
        EXPECT_EQ(engine.Result(), verdict);
    }
}

TEST(ApsMeasure, RepeatModeKeepsTheExtremesAndTheStopGivesTheMaximumsVerdict)
{
    CApsEngine engine;
    ASSERT_NO_FATAL_FAILURE(Armed(engine, true, kT1, 100));
    // Switch after switch: each shows checking again at once.
    const uint32_t times[] = {20, 70, 30};
    uint32_t most = 0, least = UINT32_MAX;
    for (uint32_t t : times) {
        SCOPED_TRACE(t);
        ASSERT_TRUE(PassUntil(engine, [&] { return engine.Result() == APS_ARMED; }));
        ASSERT_EQ(engine.Memory(Defect(10, t)), "ok");
        ASSERT_TRUE(PassUntil(engine, [&] { return engine.Time() == t; }));
        most = std::max(most, t);
        least = std::min(least, t);
        EXPECT_EQ(engine.Result(), APS_CHECKING);
        EXPECT_EQ(engine.MaxTime(), most);
        EXPECT_EQ(engine.MinTime(), least);
        EXPECT_TRUE(engine.Running());
    }
    // A defect while checking only restarts the clean count.
    ASSERT_EQ(engine.Memory(Defect(0, 5)), "ok");
    engine.Pass();
    EXPECT_EQ(engine.Result(), APS_CHECKING);
    EXPECT_TRUE(engine.Running());
    EXPECT_FALSE(engine.StopAps());
    EXPECT_EQ(engine.Result(), APS_FAIL) << "70 ms is above 50";
    EXPECT_EQ(engine.MaxTime(), 70);
    EXPECT_EQ(engine.MinTime(), 20);
}

// The rest of the tick that completes a switch already counts towards the
// next clean gate: the second switch, 106 ms after the first gate closed,
// finds the measurement armed again.
TEST(ApsMeasure, RepeatModeGoesOnCheckingInTheTickOfASwitch)
{
    CApsEngine engine;
    ASSERT_NO_FATAL_FAILURE(Armed(engine, true, kT1, 100));
    // The first gate runs from ms 10 to 109; clean from 110, armed at 209.
    ASSERT_EQ(engine.Memory(Defect(10, 20)), "ok");
    ASSERT_EQ(engine.Memory(Defect(215, 30)), "ok");
    ASSERT_TRUE(PassUntil(engine, [&] { return engine.Time() == 30; }));
    EXPECT_EQ(engine.MinTime(), 20);
    EXPECT_EQ(engine.MaxTime(), 30);
}

TEST(ApsMeasure, AStopWithoutASwitchLeavesNoVerdict)
{
    CApsEngine engine;
    ASSERT_NO_FATAL_FAILURE(Armed(engine, true));
    EXPECT_FALSE(engine.StopAps());
    EXPECT_EQ(engine.Result(), -1);
    EXPECT_EQ(engine.Time(), -1);
}

// The loss of signal faults the measurement unless LOS is the sensor.
TEST(ApsMeasure, TheLossOfSignalFaultsUnlessItIsTheSensor)
{
    const struct {
        int32_t sensor;
        bool repeat;
        int result;
        bool running;
    } cases[] = {
        {APS_MS_AIS, false, APS_ERROR, false},
        {APS_MS_AIS, true, APS_CHECKING, true},
        {APS_LOS, false, APS_ARMED, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ecApsSensor.getValueString(c.sensor));
        SCOPED_TRACE(c.repeat);
        CApsEngine engine;
        ASSERT_TRUE(engine.ReceiveStm1());
        ASSERT_TRUE(engine.Configure(c.sensor, kT1, kT2, c.repeat));
        ASSERT_TRUE(engine.StartAps());
        ASSERT_TRUE(PassUntil(engine, [&] { return engine.Result() == APS_ARMED; }));
        ASSERT_EQ(engine.Control("poke " + std::to_string(sohrxtest::kOptical) + " 0x02"), "ok");
        engine.Pass(3);
        EXPECT_EQ(engine.Result(), c.result);
        engine.RunEvents();
        EXPECT_EQ(engine.Running(), c.running);
    }
}

// A tick 250 entries late reads all 350 new ones, and the address wraps
// from 16383 to 0 without a gap: the switch keeps its whole span.
TEST(ApsMeasure, LateTicksAndTheAddressWrapLoseNothing)
{
    const struct {
        const char* name;
        uint32_t address;
        uint32_t late;
    } cases[] = {
        {"on time", 0, 0},
        {"250 entries late", 0, 250},
        {"across the wrap", 16384 - 450, 0},
        {"late across the wrap", 16384 - 420, 250},
        {"most of the memory late", 5, 16000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CApsEngine engine;
        ASSERT_EQ(engine.Memory("address " + std::to_string(c.address)), "ok");
        ASSERT_NO_FATAL_FAILURE(Armed(engine, false));
        ASSERT_EQ(engine.Memory(Defect(120, 5)), "ok");
        ASSERT_EQ(engine.Memory(Defect(300, 1)), "ok");
        if (c.late != 0) {
            ASSERT_TRUE(engine.Generic().Server().Module().WithApsMemory(
                [&](usbsim::CApsMemory& m) { return m.Advance(0, c.late); }));
        } else {
            engine.Pass(2);
        }
        ASSERT_TRUE(PassUntil(engine, [&] { return engine.Time() != -1; }));
        EXPECT_EQ(engine.Time(), 300 - 120 + 1);
    }
}

// Ticks that come before the memory has moved on 100 entries read only the
// new ones: inside the gate no millisecond is counted twice.
TEST(ApsMeasure, EarlyTicksRepeatNothing)
{
    const struct {
        const char* name;
        uint32_t moved[3];  // entries written before each early tick
    } cases[] = {
        {"40 and 30 entries", {40, 30, 0}},
        {"no entry, then 1 and 99", {0, 1, 99}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CApsEngine engine;
        ASSERT_NO_FATAL_FAILURE(Armed(engine, false));
        ASSERT_EQ(engine.Memory(Defect(20, 1)), "ok");
        ASSERT_EQ(engine.Memory(Defect(190, 1)), "ok");
        engine.Pass();
        ASSERT_EQ(engine.Result(), APS_TIMING);
        for (uint32_t ms : c.moved) {
            engine.Generic().Mark();
            ASSERT_TRUE(engine.Generic().Server().Module().WithApsMemory(
                [&](usbsim::CApsMemory& m) { return m.Advance(0, ms); }));
            for (CTick* tick : ppTimingManager)
                if (tick != nullptr)
                    tick->Pass();
        }
        ASSERT_TRUE(PassUntil(engine, [&] { return engine.Time() != -1; }));
        EXPECT_EQ(engine.Time(), 190 - 20 + 1);
    }
}

// A test that may run beside it (the round-trip delay) starting or
// stopping does not move the place the sample has read to: the late tick
// after it still reads every entry.
TEST(ApsMeasure, AnotherTestsStartAndStopLoseNothing)
{
    const auto fire = [](CApsEngine& engine, CBoolStatusEvent** event) {
        event[0]->FireEvent();
        engine.RunEvents();
    };
    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stop" : "start");
        CApsEngine engine;
        ASSERT_NO_FATAL_FAILURE(Armed(engine, false));
        if (stop)
            fire(engine, ppRtdStatusTrigStart);
        ASSERT_EQ(ppRtdParamMeasure[0]->Read(0), stop);
        // That test's pass reads entries 0 to 99; the switch comes in the late tick after it.
        ASSERT_EQ(engine.Memory(Defect(120, 5)), "ok");
        ASSERT_EQ(engine.Memory(Defect(300, 1)), "ok");
        fire(engine, stop ? ppRtdStatusTrigStop : ppRtdStatusTrigStart);
        ASSERT_NE(ppRtdParamMeasure[0]->Read(0), stop);
        ASSERT_TRUE(
            engine.Generic().Server().Module().WithApsMemory([&](usbsim::CApsMemory& m) { return m.Advance(0, 250); }));
        ASSERT_TRUE(PassUntil(engine, [&] { return engine.Time() != -1; }));
        EXPECT_EQ(engine.Time(), 300 - 120 + 1);
    }
}

TEST(ApsMeasure, BothInstancesBuiltAndTornDown)
{
    CApsEngine engine(2);
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.ReceiveStm1());
    ASSERT_TRUE(engine.Configure(APS_MS_AIS, kT1, kT2, false));
    ASSERT_TRUE(engine.StartAps());
    engine.Pass(3);
    EXPECT_EQ(engine.Result(), APS_ARMED);
}

}  // namespace
