// The byte-capture series (its values, its inhibition by an alarm, the done
// event) and the extended alarm evaluation (start/stop events with their
// extra values, alarm seconds), on alarms raised from the stand-in's flag
// register, in tick passes run by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/ByteCaptureEval.h"
#include "engine/measure/ComplexTrigger.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/ExtAlarmEval.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/Sample.h"
#include "engine/measure/tests/support/EvalTestSupport.h"
#include "engine/measure/tests/support/ManualTick.h"

namespace {

using measuretest::CManualTick;
using measuretest::Commit;
using measuretest::kRxBase;
using measuretest::operator+;
using measuretest::Repeat;

typedef std::vector<std::string> Strings;

// Receive-area flag byte: bit 0 loss of signal, bit 1 AIS (below loss of signal).
const uint32_t kFlags = 0x28;
// Each mask is a single bit of the flag byte, so a table row can raise both alarms on one pass
// with AIS | LOS, which is 0x03.
const uint8_t LOS = 0x01;
const uint8_t AIS = 0x02;

// Counts the firings of the events queued on it; runs none.
class CCountingQueue : public CStatusEventQueue {
public:
    // The event put on the queue is a member of the fixture, so it is neither kept nor deleted
    // here.
    void AddEvent(CStatusEvent*) override { ++m_nFired; }
    uint32_t Fired() const { return m_nFired; }

private:
    uint32_t m_nFired = 0;
};

// The tick driver is declared first because the triggers, samples, ports and alarms below hold
// pointers into it. Members are destroyed in reverse order, so it outlives them all.
class AlarmFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tick.IsReady()); }

    void TearDown() override
    {
        // A test may end while its run is still on, by design or after a failed assertion. The
        // evaluation local to the test body is already destroyed by then, so the stop pass runs
        // without it.
        if (run.Read(0))
            Stop();
    }

    // The flag byte of the next passes, one a pass; back to 0 on the pass after.
    void SetFlags(const std::vector<uint8_t>& flags)
    {
        // The script line is "script seq", address, width in bytes, then the values. Each pass
        // takes the next value, including the passes made by Start() and Stop().
        std::string line = "script seq " + std::to_string(kRxBase + kFlags) + " 1";
        for (uint8_t f : flags)
            line += " " + std::to_string(f);
        // rfind with position 0 can match only at the start of the reply, so this tests for the
        // prefix "ok". Clearing first keeps leftovers of an earlier sequence out of the new one.
        ASSERT_EQ(tick.Server().Control("script clear").rfind("ok", 0), 0u);
        ASSERT_EQ(tick.Server().Control(line + " 0").rfind("ok", 0), 0u);
    }

    void Start()
    {
        // The committed parameter takes effect in the next pass. That pass uses up one scripted
        // flag, which is why the tests put Repeat(0, 1) in front of the flags of pass 1.
        ASSERT_TRUE(Commit(&run, true));
        tick.Pass();
    }
    void Stop()
    {
        ASSERT_TRUE(Commit(&run, false));
        tick.Pass();
    }

    CManualTick tick;
    CErrorLogger logger;
    CParamManager params{nullptr, &logger};
    CResultManager results;
    CEventLog log;
    CBoolParameter run{&params, nullptr, nullptr, false};
    COnceTrigger trigger{&tick.Triggers(), &results, &tick.Samples(), &run, nullptr};

    CROPort8 flagPort{&tick.Rx(), kFlags};
    CBoolUint8Sample losSample{&tick.Samples(), &flagPort, LOS, LOS};
    CBoolUint8Sample aisSample{&tick.Samples(), &flagPort, AIS, AIS};
    // The alarm lists end with a null pointer, so this one is empty: nothing stands above loss of
    // signal.
    CAlarmResult* none[1] = {nullptr};
    CAlarmResult los{&tick.Alarms(), none};
    // Loss of signal stands above AIS, so a pass with both bits set leaves AIS suppressed.
    CAlarmResult* aboveAis[2] = {&los, nullptr};
    CAlarmResult ais{&tick.Alarms(), aboveAis};
    CBoolParameter aisOn{&params, "2M:AIS:ON", nullptr, false};
    CBoolAlarmEval losEval{&tick.Alarms(), &los, &losSample, nullptr};
    CBoolAlarmEval aisEval{&tick.Alarms(), &ais, &aisSample, &aisOn};
};

// ---- Byte capture

class ByteCapture : public AlarmFixture {
protected:
    // "value@time" of each logged event, emptying the log.
    Strings Drain()
    {
        Strings out;
        while (CEvent* event = log.getNextEvent()) {
            const CUint32Event* value = dynamic_cast<const CUint32Event*>(event);
            out.push_back(value == nullptr
                              ? std::string("other")
                              : std::to_string(value->getValue()) + "@" + std::to_string(event->getTime()));
            // The log hands over the event it returns, so it is deleted here once its text is
            // built. A null pointer means the log is empty and ends the loop.
            delete event;
        }
        return out;
    }

    CUint32Event valueEvent{&log, 21};
    CBoolParameter done{&params, "BYTECAP:DONE", nullptr, false};
    CCountingQueue queue;
    CBoolStatusEvent doneEvent{&queue, 5, &done, true, 0};
    CAlarmResult* inhibit[2] = {&los, nullptr};
};

TEST_F(ByteCapture, LogsItsSeriesOnFreePassesThenReportsDone)
{
    struct SCase {
        const char* name;
        uint32_t inhibitedFrom, inhibitedTo;  // passes with loss of signal (0: none)
        uint32_t passes;
        // Done fires on every pass after the 253rd value. In the free case that is passes 254 to
        // 260, so 7 firings; with ten of 270 passes inhibited, 260 free ones are left and the
        // number is again 7.
        uint32_t doneFirings;
    };
    const SCase cases[] = {
        {"free", 0, 0, 260, 7},
        {"ten passes inhibited", 10, 19, 270, 7},
        {"every pass inhibited", 1, 300, 300, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CByteCapEval eval(&tick.Evaluations(), &trigger, inhibit, &valueEvent, &doneEvent, nullptr);
        std::vector<uint8_t> flags;
        // Passes count from 1, so the range 0 to 0 of the free case matches none of them.
        for (uint32_t pass = 1; pass <= c.passes; ++pass)
            flags.push_back(pass >= c.inhibitedFrom && pass <= c.inhibitedTo ? LOS : 0);
        SetFlags(Repeat(0, 1) + flags);
        // The queue lives as long as the fixture and its count is never reset, so each case
        // compares against the count at its own start.
        const uint32_t firedBefore = queue.Fired();
        Start();
        tick.Passes(c.passes);

        // The counted pass k (of the free ones) logs 19 k, stamped with the
        // test's elapsed ticks.
        Strings expected;
        // The value follows the free passes but the time follows all passes. With passes 10 to 19
        // inhibited, pass 9 logs 171@9 and the next value is 190@20. The series ends at 19 * 253 =
        // 4807.
        uint32_t counted = 0;
        for (uint32_t pass = 1; pass <= c.passes && counted < 253; ++pass)
            if (!(pass >= c.inhibitedFrom && pass <= c.inhibitedTo))
                expected.push_back(std::to_string(19 * ++counted) + "@" + std::to_string(pass));
        const Strings logged = Drain();
        EXPECT_EQ(logged, expected);
        // The fully inhibited case logs nothing, and back() on an empty vector is undefined. The
        // size assertion guards the same call in the other cases.
        if (c.inhibitedFrom != 1) {
            ASSERT_EQ(logged.size(), 253u);
            EXPECT_EQ(logged.back().substr(0, 5), "4807@");
        }
        EXPECT_EQ(queue.Fired() - firedBefore, c.doneFirings);
        Stop();
    }
}

TEST_F(ByteCapture, EachTestStartsItsSeriesAgain)
{
    CByteCapEval eval(&tick.Evaluations(), &trigger, inhibit, &valueEvent, &doneEvent, nullptr);
    SetFlags(Repeat(0, 1));
    Start();
    // One pass more than the 253 values of the series, so done has fired exactly once.
    tick.Passes(254);
    EXPECT_EQ(queue.Fired(), 1u);
    Stop();
    // Taken after the stop pass, so that the final check covers the second test alone.
    const uint32_t fired = queue.Fired();
    Drain();

    Start();
    tick.Passes(2);
    // The first series had run to its end, so starting over at 19 with time 1 shows that both the
    // value and the elapsed ticks are reset by the new start.
    EXPECT_EQ(Drain(), Strings({"19@1", "38@2"}));
    EXPECT_EQ(queue.Fired(), fired);
}

// ---- Extended alarm

class ExtAlarm : public AlarmFixture {
protected:
    // "start@time/extra" and "stop@time/extra", emptying the log.
    Strings Drain()
    {
        Strings out;
        while (CEvent* event = log.getNextEvent()) {
            const CEventStartStopExt* e = dynamic_cast<const CEventStartStopExt*>(event);
            // The extra value tells the transitions apart: 55 on a start, 33 when the alarm itself
            // has gone, 22 when loss of signal begins to suppress it.
            out.push_back(e == nullptr ? std::string("other")
                                       : (e->getStart() ? "start@" : "stop@") + std::to_string(event->getTime()) + "/" +
                                             std::to_string(e->getFrame()));
            delete event;
        }
        return out;
    }

    CUint32Result seconds{&results, "2M:AIS:SEC", true};
    CEventStartStopExt event{&log, 14};
};

TEST_F(ExtAlarm, EventsAndAlarmSecondsTable)
{
    struct SCase {
        const char* name;
        bool alarmOn;                          // its alarm evaluator switched on
        std::vector<uint8_t> flags;            // one a pass from the first pass of the test
        uint32_t preset;                       // written into the seconds after the start (0: none)
        // Alarm seconds are booked on every tenth pass. An alarm on passes 3 to 5 still reads 0
        // after pass 9 and 1 after pass 10, and a second with a single active pass counts in full.
        std::map<uint32_t, uint32_t> seconds;  // alarm seconds after these passes
        Strings events;
    };
    const SCase cases[] = {
        {"passes 3 to 5",
         true,
         Repeat(0, 2) + Repeat(AIS, 3) + Repeat(0, 5),
         0,
         {{9, 0}, {10, 1}},
         {"start@3/55", "stop@6/33"}},
        {"suppressed while active, then free again",
         true,
         Repeat(AIS, 14) + Repeat(AIS | LOS, 16) + Repeat(AIS, 5) + Repeat(0, 5),
         0,
         {{10, 1}, {20, 2}, {30, 2}, {40, 3}},
         {"start@1/55", "stop@15/22", "start@31/55", "stop@36/33"}},
        {"suppressed from the start", true, Repeat(AIS | LOS, 10), 0, {{10, 0}}, {}},
        {"alarm not enabled", false, Repeat(AIS, 20), 0, {{10, 0}, {20, 0}}, {}},
        {"seconds saturate",
         true,
         Repeat(AIS, 20),
         4294967294u,
         {{10, 4294967295u}, {20, 4294967295u}},
         {"start@1/55"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The switch is shared by all the cases and keeps its last value, so each case sets it
        // before its test starts.
        ASSERT_TRUE(Commit(&aisOn, c.alarmOn));
        CMeasAlarmExtEval eval(&tick.Evaluations(), &trigger, &ais, &seconds, &event, nullptr);
        SetFlags(Repeat(0, 1) + c.flags);
        Start();
        ASSERT_TRUE(seconds.IsValid(0));
        EXPECT_EQ(seconds.Read(0), 0u);
        // The start writes 0 into the result, so a preset has to come after it. From 4294967294
        // the first booked second reaches the 32-bit maximum and the second one must not wrap to
        // 0.
        if (c.preset != 0)
            seconds.Write(c.preset, 0);
        for (uint32_t pass = 1; pass <= c.flags.size(); ++pass) {
            tick.Pass();
            // Passes without an entry in the map are run but not checked.
            const auto expected = c.seconds.find(pass);
            if (expected != c.seconds.end()) {
                EXPECT_EQ(seconds.Read(0), expected->second) << "after pass " << pass;
            }
        }
        EXPECT_EQ(Drain(), c.events);
        Stop();
        // The flags are back at 0 on the stop pass, so the log is emptied again to keep anything
        // from that pass out of the next case.
        Drain();
    }
}

TEST_F(ExtAlarm, EventOpenAtTheStopStaysOpenAndTheNextTestStartsAfresh)
{
    ASSERT_TRUE(Commit(&aisOn, true));
    CMeasAlarmExtEval eval(&tick.Evaluations(), &trigger, &ais, &seconds, &event, nullptr);
    // One 0 for the start pass, eleven AIS passes in the test and a twelfth for the stop pass, so
    // the alarm is still active when the test stops.
    SetFlags(Repeat(0, 1) + Repeat(AIS, 12));
    Start();
    tick.Passes(11);
    Stop();
    EXPECT_EQ(Drain(), Strings({"start@1/55"}));
    EXPECT_EQ(seconds.Read(0), 1u) << "kept after the stop";

    // The start pass takes the first 0, so AIS falls on pass 3 and is gone on pass 4. The event
    // left open by the first test adds no stop of its own.
    SetFlags(Repeat(0, 3) + Repeat(AIS, 1));
    Start();
    EXPECT_EQ(seconds.Read(0), 0u);
    tick.Passes(4);
    EXPECT_EQ(Drain(), Strings({"start@3/55", "stop@4/33"}));
}

TEST_F(ExtAlarm, WithoutAnEventOnlyTheSecondsCount)
{
    ASSERT_TRUE(Commit(&aisOn, true));
    CMeasAlarmExtEval eval(&tick.Evaluations(), &trigger, &ais, &seconds, nullptr, nullptr);
    // AIS is active on passes 1 to 3 and again on pass 12, so each of the two seconds holds some
    // alarm and books one.
    SetFlags(Repeat(0, 1) + Repeat(AIS, 3) + Repeat(0, 8) + Repeat(AIS, 1));
    Start();
    tick.Passes(10);
    EXPECT_EQ(seconds.Read(0), 1u);
    tick.Passes(10);
    EXPECT_EQ(seconds.Read(0), 2u);
    EXPECT_EQ(log.getNumberEvents(), 0u);
}

}  // namespace
