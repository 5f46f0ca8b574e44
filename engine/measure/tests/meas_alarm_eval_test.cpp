// The per-test alarm evaluation on alarms raised from the stand-in's flag
// register (episodes, alarm seconds, suppression by a superior alarm, an
// alarm switched off), and the test-time evaluations on the instance's own
// test timing (a timed test of 60 seconds counted down to 0).
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ComplexTrigger.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/MeasAlarmEval.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/Sample.h"
#include "engine/measure/TestTimeEval.h"
#include "engine/measure/tests/support/EvalTestSupport.h"
#include "engine/measure/tests/support/ManualTick.h"
#include "engine/measure/tests/support/TimingFixture.h"

namespace {

using measuretest::CManualTick;
using measuretest::Commit;
using measuretest::Eventually;
using measuretest::kRxBase;
using measuretest::operator+;
using measuretest::Repeat;

typedef std::vector<std::string> Strings;

// Receive-area flag byte: bit 0 loss of signal, bit 1 AIS (below loss of signal).
const uint32_t kMeasFlags = 0x28;
const uint8_t kMeasLos = 0x01;
const uint8_t kMeasAis = 0x02;

class MeasAlarmEvalTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_tick.IsReady()); }

    void TearDown() override
    {
        if (m_run.Read(0))
            Stop();
    }

    // The flag byte of the next passes, one a pass; back to 0 on the pass after.
    void SetFlags(const std::vector<uint8_t>& flags)
    {
        std::string line = "script seq " + std::to_string(kRxBase + kMeasFlags) + " 1";
        for (uint8_t f : flags)
            line += " " + std::to_string(f);
        ASSERT_EQ(m_tick.Server().Control("script clear").rfind("ok", 0), 0u);
        ASSERT_EQ(m_tick.Server().Control(line + " 0").rfind("ok", 0), 0u);
    }

    void Start()
    {
        ASSERT_TRUE(Commit(&m_run, true));
        m_tick.Pass();
    }
    void Stop()
    {
        ASSERT_TRUE(Commit(&m_run, false));
        m_tick.Pass();
    }

    Strings Drain()
    {
        Strings out;
        while (CEvent* event = m_log.getNextEvent()) {
            const CEventStartStop* startStop = dynamic_cast<const CEventStartStop*>(event);
            out.push_back(startStop == nullptr
                              ? std::string("other")
                              : (startStop->getStart() ? "start@" : "stop@") + std::to_string(event->getTime()));
            delete event;
        }
        return out;
    }

    CManualTick m_tick;
    CErrorLogger m_logger;
    CParamManager m_params{nullptr, &m_logger};
    CResultManager m_results;
    CEventLog m_log;
    CBoolParameter m_run{&m_params, nullptr, nullptr, false};
    COnceTrigger m_trigger{&m_tick.Triggers(), &m_results, &m_tick.Samples(), &m_run, nullptr};

    CROPort8 m_flagPort{&m_tick.Rx(), kMeasFlags};
    CBoolUint8Sample m_losSample{&m_tick.Samples(), &m_flagPort, kMeasLos, kMeasLos};
    CBoolUint8Sample m_aisSample{&m_tick.Samples(), &m_flagPort, kMeasAis, kMeasAis};
    CAlarmResult* m_none[1] = {nullptr};
    CAlarmResult m_los{&m_tick.Alarms(), m_none};
    CAlarmResult* m_aboveAis[2] = {&m_los, nullptr};
    CAlarmResult m_ais{&m_tick.Alarms(), m_aboveAis};
    CBoolParameter m_aisOn{&m_params, "2M:AIS:ON", nullptr, false};
    CBoolAlarmEval m_losEval{&m_tick.Alarms(), &m_los, &m_losSample, nullptr};
    CBoolAlarmEval m_aisEval{&m_tick.Alarms(), &m_ais, &m_aisSample, &m_aisOn};

    CHistoryBoolResult m_history{&m_results, "2M:AIS:HIST"};
    CUint32Result m_seconds{&m_results, "2M:AIS:CNT", true};
    CEventStartStop m_event{&m_log, 12};
};

TEST_F(MeasAlarmEvalTest, EpisodesAndAlarmSecondsTable)
{
    struct SCase {
        const char* name;
        bool alarmOn;                          // its alarm evaluator switched on
        uint8_t atStart;                       // flags on the start pass
        std::vector<uint8_t> flags;            // one a pass from the first pass of the test
        uint32_t offAfter;                     // its evaluator switched off after this pass (0: never)
        std::map<uint32_t, uint32_t> seconds;  // alarm seconds after these passes
        Strings events;
        bool history;
    };
    const SCase cases[] = {
        {"one pass",
         true,
         0,
         Repeat(0, 2) + Repeat(kMeasAis, 1) + Repeat(0, 7),
         0,
         {{9, 0}, {10, 1}},
         {"start@3", "stop@4"},
         true},
        {"three whole seconds",
         true,
         0,
         Repeat(kMeasAis, 30) + Repeat(0, 5),
         0,
         {{10, 1}, {20, 2}, {30, 3}, {35, 3}},
         {"start@1", "stop@31"},
         true},
        {"suppressed while active",
         true,
         0,
         Repeat(kMeasAis, 14) + Repeat(kMeasAis | kMeasLos, 16) + Repeat(kMeasAis, 5),
         0,
         {{10, 1}, {20, 2}, {30, 2}},
         {"start@1", "stop@15", "start@31"},
         true},
        {"suppressed from the start", true, 0, Repeat(kMeasAis | kMeasLos, 10), 0, {{10, 0}}, {}, false},
        {"active before the start",
         true,
         kMeasAis,
         Repeat(kMeasAis, 5) + Repeat(0, 5),
         0,
         {{10, 1}},
         {"start@1", "stop@6"},
         true},
        {"alarm switched off", false, kMeasAis, Repeat(kMeasAis, 20), 0, {{10, 0}, {20, 0}}, {}, false},
        // The alarm keeps its last state once its evaluator is off; it must not count on.
        {"switched off while active",
         true,
         0,
         Repeat(kMeasAis, 30),
         12,
         {{10, 1}, {20, 2}, {30, 2}},
         {"start@1"},
         true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Commit(&m_aisOn, c.alarmOn));
        CMeasAlarmEval eval(&m_tick.Evaluations(), &m_trigger, &m_ais, &m_history, &m_seconds, &m_event, nullptr);
        SetFlags(Repeat(c.atStart, 1) + c.flags);
        Start();
        ASSERT_TRUE(m_history.IsValid(0));
        EXPECT_FALSE(m_history.Read(0));
        EXPECT_EQ(m_seconds.Read(0), 0u);
        for (uint32_t pass = 1; pass <= c.flags.size(); ++pass) {
            m_tick.Pass();
            if (pass == c.offAfter) {
                ASSERT_TRUE(Commit(&m_aisOn, false));
            }
            const auto expected = c.seconds.find(pass);
            if (expected != c.seconds.end()) {
                EXPECT_EQ(m_seconds.Read(0), expected->second) << "after pass " << pass;
            }
        }
        EXPECT_EQ(Drain(), c.events);
        ASSERT_TRUE(m_history.IsValid(0));
        EXPECT_EQ(m_history.Read(0), c.history);
        Stop();
        Drain();
    }
}

TEST_F(MeasAlarmEvalTest, EpisodeOpenAtTheStopIsForgottenAtTheNextStart)
{
    ASSERT_TRUE(Commit(&m_aisOn, true));
    CMeasAlarmEval eval(&m_tick.Evaluations(), &m_trigger, &m_ais, &m_history, &m_seconds, &m_event, nullptr);
    SetFlags(Repeat(0, 1) + Repeat(kMeasAis, 12));
    Start();
    m_tick.Passes(11);
    Stop();
    EXPECT_EQ(Drain(), Strings({"start@1"})) << "no stop event for an episode open at the stop";
    EXPECT_EQ(m_seconds.Read(0), 1u) << "kept after the stop";

    SetFlags(Repeat(0, 6) + Repeat(kMeasAis, 1));
    Start();
    m_tick.Passes(5);
    EXPECT_TRUE(Drain().empty()) << "the next start closes it silently";
    EXPECT_FALSE(m_history.Read(0));
    m_tick.Passes(2);
    EXPECT_EQ(Drain(), Strings({"start@6", "stop@7"}));
}

TEST_F(MeasAlarmEvalTest, AlarmSecondsSaturate)
{
    ASSERT_TRUE(Commit(&m_aisOn, true));
    CMeasAlarmEval eval(&m_tick.Evaluations(), &m_trigger, &m_ais, &m_history, &m_seconds, nullptr, nullptr);
    SetFlags(Repeat(0, 1) + Repeat(kMeasAis, 20));
    Start();
    m_seconds.Write(UINT32_MAX - 1, 0);
    m_tick.Passes(10);
    EXPECT_EQ(m_seconds.Read(0), UINT32_MAX);
    m_tick.Passes(10);
    EXPECT_EQ(m_seconds.Read(0), UINT32_MAX);
    EXPECT_TRUE(m_history.Read(0)) << "without an event the episode still runs";
}

TEST_F(MeasAlarmEvalTest, EnableParameterSwitchesBetweenTests)
{
    ASSERT_TRUE(Commit(&m_aisOn, true));
    CBoolParameter enable(&m_params, "2M:AIS:MEAS", nullptr, false);
    CMeasAlarmEval eval(&m_tick.Evaluations(), &m_trigger, &m_ais, &m_history, &m_seconds, &m_event, &enable);
    SetFlags(Repeat(kMeasAis, 12));
    Start();
    m_tick.Passes(10);
    EXPECT_FALSE(m_seconds.IsValid(0));
    EXPECT_FALSE(m_history.IsValid(0));
    Stop();

    ASSERT_TRUE(Commit(&enable, true));
    SetFlags(Repeat(kMeasAis, 12));
    Start();
    m_tick.Passes(10);
    EXPECT_EQ(m_seconds.Read(0), 1u);
    ASSERT_TRUE(Commit(&enable, false));
    EXPECT_FALSE(m_seconds.IsValid(0));
    EXPECT_FALSE(m_history.IsValid(0));
    EXPECT_EQ(Drain(), Strings({"start@1"}));
}

// ---- Test times on the instance's test timing.

class TestTimeEvalTest : public measuretest::TimingFixture {
protected:
    CTrigger* Trigger() { return ppTrigger1[0]; }

    CUint32Result m_startTime{&m_results, "STIM:CNT", true};
    CUint32Result m_elapsed{&m_results, "ETIM:CNT", true};
    CUint32Result m_remaining{&m_results, "RTIM:CNT", true};
};

TEST_F(TestTimeEvalTest, TimedTestCountsDownToZero)
{
    CStartEval start(&m_tick.Evaluations(), Trigger(), &m_startTime);
    CElapsedEval elapsed(&m_tick.Evaluations(), Trigger(), &m_elapsed);
    CRemainingEval remaining(&m_tick.Evaluations(), Trigger(), ppRunTime[0], &m_remaining, ppParamRunTimeValid[0]);
    ASSERT_TRUE(Commit(ppTriggerMode[0], int32_t(TRIGGER_MODE_TIMED)));
    ASSERT_TRUE(remaining.IsEnabled()) << "enabled by the run-time validity";
    ASSERT_TRUE(Commit(ppRunTime[0], uint32_t(60)));

    const uint32_t before = static_cast<uint32_t>(std::time(nullptr));
    ASSERT_TRUE(Commit(ppParamMeasure[0], true));
    m_tick.Pass();
    const uint32_t after = static_cast<uint32_t>(std::time(nullptr));
    ASSERT_TRUE(m_startTime.IsValid(0));
    EXPECT_GE(m_startTime.Read(0), before);
    EXPECT_LE(m_startTime.Read(0), after);
    EXPECT_EQ(m_elapsed.Read(0), 0u);
    EXPECT_EQ(m_remaining.Read(0), 60u);

    // The 600th pass of the test (elapsed 600) counts the last second, then
    // the clients stop; the stop status event clears the run parameter after.
    for (uint32_t pass = 1; pass < 600; ++pass) {
        m_tick.Pass();
        ASSERT_EQ(m_elapsed.Read(0), pass / 10) << "after pass " << pass;
        ASSERT_EQ(m_remaining.Read(0), 60 - pass / 10) << "after pass " << pass;
        ASSERT_EQ(ppTrigger1[0]->getRequestedState(), TRIGGER_TIMED) << "after pass " << pass;
    }
    m_tick.Pass();
    ASSERT_EQ(ppTrigger1[0]->getState(), TRIGGER_STOPPED);
    EXPECT_EQ(m_elapsed.Read(0), 60u);
    EXPECT_EQ(m_remaining.Read(0), 0u);
    ASSERT_TRUE(Eventually([] { return !ppParamMeasure[0]->Read(0); }));
    m_tick.Passes(10);
    EXPECT_EQ(m_elapsed.Read(0), 60u) << "kept after the stop";
    EXPECT_EQ(m_remaining.Read(0), 0u);

    // A continuous test has no run time: the remaining time has no value,
    // the others start again from their start values.
    ASSERT_TRUE(Commit(ppTriggerMode[0], int32_t(TRIGGER_MODE_CONT)));
    EXPECT_FALSE(m_remaining.IsValid(0));
    ASSERT_TRUE(Commit(ppParamMeasure[0], true));
    m_tick.Pass();
    EXPECT_EQ(m_elapsed.Read(0), 0u);
    m_tick.Passes(10);
    EXPECT_EQ(m_elapsed.Read(0), 1u);
    EXPECT_FALSE(m_remaining.IsValid(0));
}

// Should a second boundary pass before the stop takes effect, the remaining
// time reads 0 instead of the unsigned wrap of the difference.
TEST_F(TestTimeEvalTest, RemainingTimeStaysAtZeroPastTheRunTime)
{
    CRemainingEval remaining(&m_tick.Evaluations(), Trigger(), ppRunTime[0], &m_remaining, nullptr);
    ASSERT_TRUE(Commit(ppTriggerMode[0], int32_t(TRIGGER_MODE_TIMED)));
    ASSERT_TRUE(Commit(ppRunTime[0], uint32_t(2)));
    ASSERT_TRUE(Commit(ppTriggerMode[0], int32_t(TRIGGER_MODE_CONT)));  // runs until stopped
    ASSERT_TRUE(Commit(ppParamMeasure[0], true));
    m_tick.Pass();
    EXPECT_EQ(m_remaining.Read(0), 2u);
    const uint32_t expected[] = {1, 0, 0, 0};
    for (uint32_t value : expected) {
        m_tick.Passes(10);
        EXPECT_EQ(m_remaining.Read(0), value);
    }
}

}  // namespace
