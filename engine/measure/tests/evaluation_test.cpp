// The evaluation base, its two families, enabling parameters, inhibit lists
// and the evaluation manager's pass, driven by the manual tick.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/EnumConverter.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/ComplexTrigger.h"
#include "engine/measure/Evaluation.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/tests/support/EvalTestSupport.h"
#include "engine/measure/tests/support/ManualTick.h"

namespace {

using measuretest::CCountingSample;
using measuretest::CManualTick;
using measuretest::Commit;
using measuretest::CPassCountEval;

// Counts its passes and remembers whether the pass it ran in was in sync.
class CProbeEval : public CContEvaluation {
public:
    // Attaching is left to the constructor body, where m_result already exists and virtual calls
    // reach this class, so whatever attaching sets off finds a complete probe.
    CProbeEval(CEvaluationManager* manager, CResultManager* results, const CEnabling& enabling)
        : CContEvaluation(manager), m_result(results, "PROBE:CUR", false)
    {
        AttachEnabling(enabling);
    }
    // Detaches while m_result and the overrides below still exist; by the time a base destructor
    // ran, both would be gone.
    ~CProbeEval() override { DetachEnabling(); }

    // Adds nothing to the base's handling of the enabling, so the switching seen by the tests is
    // that of CContEvaluation.
    bool Execute() override { return FollowEnabling(); }
    void Evaluate() override
    {
        ++m_nEvaluated;
        // Has to be read inside the pass: the flag belongs to the current pass, and the next one
        // may change it.
        m_notSync.push_back(m_pEvaluationManager->isNotSync());
        // Writes the running count to the same index that InvalidateResults clears, so a valid
        // result shows that a pass ran after the last invalidation.
        m_result.Write(m_nEvaluated, 0);
    }
    void InvalidateResults() override
    {
        ++m_nInvalidated;
        m_result.Invalidate(0);
    }

    // Neither counter is reset, so expected values in the tests are totals over every switch on
    // and off.
    uint32_t m_nEvaluated = 0;
    uint32_t m_nInvalidated = 0;
    std::vector<bool> m_notSync;
    CUint32Result m_result;
};

// Member order matters here. m_tick is declared first and so destroyed last, after the result and
// parameter managers, and m_params takes the address of m_logger, which must come before it.
// Evaluations are locals of the test bodies and are gone before any of these.
class EvaluationTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a tick that is
    // not ready.
    void SetUp() override { ASSERT_TRUE(m_tick.IsReady()); }

    CManualTick m_tick;
    CErrorLogger m_logger;
    CParamManager m_params{nullptr, &m_logger};
    CResultManager m_results;
};

TEST_F(EvaluationTest, ManagerRunsListedEvaluationsAndUnregisterRemovesEveryEntry)
{
    CProbeEval probe(&m_tick.Evaluations(), &m_results, CEnabling());  // always on: listed once
    m_tick.Evaluations().Register(&probe);
    m_tick.Pass();
    EXPECT_EQ(probe.m_nEvaluated, 2u) << "registered twice runs twice per pass";

    // The total stays at 2. Had one of the two entries survived, the pass below would have raised
    // it to 3.
    m_tick.Evaluations().Unregister(&probe);
    m_tick.Pass();
    EXPECT_EQ(probe.m_nEvaluated, 2u) << "one Unregister removes both entries";
}

// One row of the sync table. steps and notSync must have the same length, since each step yields
// one recorded flag, and notSync must not be empty because the test reads its last element.
struct SSyncCase {
    const char* name;
    uint32_t leadIn;              // in-sync passes before the checked ones
    std::vector<uint32_t> steps;  // hardware ticks per checked pass
    std::vector<bool> notSync;    // expected flag of each checked pass
};

// A pass is in sync when exactly one hardware tick lies between it and the pass before. The count
// wraps after 255: with a lead-in of 253, steps 1, 1, 1 land on 254, 255, 0 and stay in sync,
// while steps 1, 3 land on 254 and then 1, which is a miss. A step of 256 brings the count back to
// the same value, so it has to be flagged just like a step of 0.
TEST_F(EvaluationTest, NotInSyncTable)
{
    const SSyncCase cases[] = {
        {"first passes", 0, {1, 1}, {false, false}},
        {"254, 255, 0 wrap in sync", 253, {1, 1, 1}, {false, false, false}},
        {"254 then 1", 253, {1, 3}, {false, true}},
        {"one tick missed", 5, {2, 1}, {true, false}},
        {"no tick since the last pass", 5, {0, 1}, {true, false}},
        {"a whole wrap missed", 5, {256, 1}, {true, false}},
    };
    for (const SSyncCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A tick of its own for each row, because the lead-in counts from a fresh start; the
        // fixture's m_tick would carry the count over from row to row.
        CManualTick tick;
        ASSERT_TRUE(tick.IsReady());
        tick.Passes(c.leadIn);
        // Created after the lead-in, so m_notSync holds the checked passes and nothing before
        // them. Being declared after tick, it is also destroyed before the manager it is listed
        // in.
        CProbeEval probe(&tick.Evaluations(), &m_results, CEnabling());
        for (uint32_t step : c.steps)
            tick.Pass(step);
        EXPECT_EQ(probe.m_notSync, c.notSync);
        EXPECT_EQ(tick.NotSync(), c.notSync.back());
    }
}

TEST_F(EvaluationTest, ContinuousBoolEnablingSwitchesAndInvalidates)
{
    CBoolParameter flag(&m_params, "PROBE:EN", nullptr, false);
    CProbeEval probe(&m_tick.Evaluations(), &m_results, CEnabling(&flag));
    m_tick.Pass();
    EXPECT_EQ(probe.m_nEvaluated, 0u) << "off until the parameter is executed true";

    // The commit alone does the switching: the probe is enabled and invalidated before the next
    // pass runs.
    ASSERT_TRUE(Commit(&flag, true));
    EXPECT_TRUE(probe.IsEnabled());
    EXPECT_EQ(probe.m_nInvalidated, 1u) << "starts from no value";
    m_tick.Passes(3);
    EXPECT_EQ(probe.m_nEvaluated, 3u);
    EXPECT_TRUE(probe.m_result.IsValid(0));

    ASSERT_TRUE(Commit(&flag, false));
    // Checked before any pass, so the invalidation has to come from the switch itself and not from
    // a later evaluation step.
    EXPECT_FALSE(probe.m_result.IsValid(0)) << "switched off reads as no value";
    m_tick.Passes(2);
    EXPECT_EQ(probe.m_nEvaluated, 3u);
    EXPECT_FALSE(probe.m_result.IsValid(0));
}

TEST_F(EvaluationTest, ContinuousEnumEnablingTable)
{
    const char* const names[] = {"A", "B", "C", "D", "E", "F"};
    CEnumConverter converter(names, 6);
    CEnumParameter value(&m_params, 6, "PROBE:MODE", nullptr, &converter, 0);
    // The values that enable, closed by -1. Modes 2 and 5 switch the probe on, the other modes
    // used below switch it off.
    const int32_t list[] = {2, 5, -1};
    CProbeEval probe(&m_tick.Evaluations(), &m_results, CEnabling(&value, list));

    struct SStep {
        int32_t value;
        bool enabled;
        uint32_t invalidated;  // running total
    };
    // Invalidation follows a change of the enabled state, not a change of value. From 0 (off), 2
    // switches on (1), 5 is also listed and changes nothing (still 1), 3 switches off (2), 0 stays
    // off (still 2) and 5 switches on again (3).
    const SStep steps[] = {{2, true, 1}, {5, true, 1}, {3, false, 2}, {0, false, 2}, {5, true, 3}};
    uint32_t evaluated = 0;
    for (const SStep& s : steps) {
        SCOPED_TRACE(s.value);
        ASSERT_TRUE(Commit(&value, s.value));
        EXPECT_EQ(probe.IsEnabled(), s.enabled);
        EXPECT_EQ(probe.m_nInvalidated, s.invalidated);
        m_tick.Pass();
        // Grows in enabled steps alone, so the expected totals are 1, 2, 2, 2, 3.
        evaluated += s.enabled ? 1 : 0;
        EXPECT_EQ(probe.m_nEvaluated, evaluated);
    }
}

TEST_F(EvaluationTest, AlwaysOnEvaluationRunsFromConstructionWithoutInvalidating)
{
    CProbeEval probe(&m_tick.Evaluations(), &m_results, CEnabling());
    EXPECT_TRUE(probe.IsEnabled());
    // There was no switch from off to on, hence no invalidation, unlike a probe enabled through a
    // parameter.
    EXPECT_EQ(probe.m_nInvalidated, 0u);
    m_tick.Pass();
    EXPECT_EQ(probe.m_nEvaluated, 1u);
}

TEST_F(EvaluationTest, RapidUpdateIsTheManagersFlag)
{
    CProbeEval probe(&m_tick.Evaluations(), &m_results, CEnabling());
    EXPECT_FALSE(probe.isRapidUpdate());
    // Set after the probe was built, so the probe must ask its manager each time and not keep a
    // copy from construction.
    m_tick.Evaluations().setRapidUpdate(true);
    EXPECT_TRUE(probe.isRapidUpdate());
}

// There is no expectation to fail: a leftover entry would show as a crash or a sanitizer report in
// the pass. The constructor made the first entry, so destruction has to remove two.
TEST_F(EvaluationTest, DeletedEvaluationLeavesThePass)
{
    auto probe = std::make_unique<CProbeEval>(&m_tick.Evaluations(), &m_results, CEnabling());
    m_tick.Evaluations().Register(probe.get());  // a stray second entry
    probe.reset();
    m_tick.Pass();  // would run a deleted evaluation
}

// Inhibit lists read the alarm states of the current tick.
TEST_F(EvaluationTest, InhibitListTable)
{
    // Lists of alarms end with a null pointer, so this one is empty.
    CAlarmResult* const none[] = {nullptr};
    CAlarmResult los(&m_tick.Alarms(), none);
    CAlarmResult* const losAbove[] = {&los, nullptr};

    struct SCase {
        const char* name;
        bool enabled;
        bool active;
        bool suppressed;
        bool inhibited;
    };
    const SCase cases[] = {
        {"enabled and active", true, true, false, true},
        {"enabled and suppressed", true, false, true, true},
        {"enabled, inactive, not suppressed", true, false, false, false},
        {"active but not enabled", false, true, false, false},
        {"suppressed but not enabled", false, false, true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CAlarmResult alarm(&m_tick.Alarms(), losAbove);
        if (c.enabled)
            alarm.Register();
        // los outlives the loop, so it is cleared for each row; otherwise the state of one row
        // could reach the next.
        los.Clear();
        alarm.Clear();
        // Suppression comes from the alarm above: los must be registered and true at the moment
        // alarm.Suppress() looks at it. Afterwards los is released and cleared, which leaves the
        // suppressed state with alarm alone.
        if (c.suppressed) {
            los.Register();
            los.Write(true);
            alarm.Suppress();
            los.Unregister();
            los.Clear();
        }
        if (c.active)
            alarm.Write(true);
        // A precondition of the row: if the setup missed the wanted state, the inhibit results
        // below would mean nothing.
        ASSERT_EQ(alarm.IsSuppressed(), c.suppressed);

        CAlarmResult* const single[] = {&alarm, nullptr};
        EXPECT_EQ(IsInhibited(single), c.inhibited);
        // Neither registered nor written, so it inhibits nothing. It stands first in the list, so
        // a check that looked no further than the first entry would fail here.
        CAlarmResult quiet(&m_tick.Alarms(), none);
        CAlarmResult* const second[] = {&quiet, &alarm, nullptr};
        EXPECT_EQ(IsInhibited(second), c.inhibited) << "any entry of the list";
        if (c.enabled)
            alarm.Unregister();
    }
    EXPECT_FALSE(IsInhibited(nullptr));
    EXPECT_FALSE(IsInhibited(none));
}

// Measurement evaluations against a once trigger of their own.
class MeasEvaluationTest : public EvaluationTest {
protected:
    // m_trigger takes the address of m_run and must be declared after it. Committing m_run true or
    // false is how the tests start and stop a test; the trigger acts on it in the next pass.
    CBoolParameter m_run{&m_params, nullptr, nullptr, false};
    COnceTrigger m_trigger{&m_tick.Triggers(), &m_results, &m_tick.Samples(), &m_run, nullptr};
    CBoolParameter m_flag{&m_params, "EVAL:EN", nullptr, true};
};

TEST_F(MeasEvaluationTest, RunsOnlyDuringTheTestAndKeepsItsResultsAfter)
{
    CPassCountEval eval(&m_tick.Evaluations(), &m_trigger, &m_results, "EVAL:CNT", nullptr, CEnabling(&m_flag));
    // m_flag starts out true, so false is committed first to make the following true a real switch
    // on.
    ASSERT_TRUE(Commit(&m_flag, false));
    ASSERT_TRUE(Commit(&m_flag, true));
    m_tick.Passes(3);
    EXPECT_EQ(eval.Evaluated(), 0u) << "enabled, but no test yet";

    ASSERT_TRUE(Commit(&m_run, true));
    m_tick.Pass();  // start pass: the evaluation step came before the start
    EXPECT_EQ(eval.Evaluated(), 0u);
    m_tick.Passes(5);
    EXPECT_EQ(eval.Evaluated(), 5u);

    // The stop, like the start, takes effect after the evaluation step of its pass. That gives 5 +
    // 1 = 6 evaluations, and the three passes after it add none. The result stays valid at 6.
    ASSERT_TRUE(Commit(&m_run, false));
    m_tick.Pass();  // evaluated once more, then stopped
    m_tick.Passes(3);
    EXPECT_EQ(eval.Evaluated(), 6u);
    EXPECT_TRUE(eval.Result().IsValid(0));
    EXPECT_EQ(eval.Result().Read(0), 6u);
}

// The fixture's trigger does start here, but this evaluation is no client of it. The elapsed time
// and the second boundary must still be readable without a trigger, as 0 and false.
TEST_F(MeasEvaluationTest, NullTriggerIsNeverStarted)
{
    CPassCountEval eval(&m_tick.Evaluations(), nullptr, &m_results, "EVAL:CNT", nullptr, CEnabling());
    ASSERT_TRUE(Commit(&m_run, true));
    m_tick.Passes(3);
    EXPECT_EQ(eval.Evaluated(), 0u);
    EXPECT_EQ(eval.getElapsedTime(), 0u);
    EXPECT_FALSE(eval.isSecondBoundary());
}

// Regression: a Stop without its own Start must not unregister a sample that
// another evaluation still uses. Here a client joins during a running test,
// so it gets the test's Stop but never had its Start.
TEST_F(MeasEvaluationTest, StopWithoutStartLeavesSharedSampleRegistered)
{
    CCountingSample sample(&m_tick.Samples());
    CBoolParameter lateFlag(&m_params, "LATE:EN", nullptr, false);
    CPassCountEval early(&m_tick.Evaluations(), &m_trigger, &m_results, "EARLY:CNT", &sample, CEnabling());
    CPassCountEval late(&m_tick.Evaluations(), &m_trigger, &m_results, "LATE:CNT", &sample, CEnabling(&lateFlag));

    ASSERT_TRUE(Commit(&m_run, true));
    m_tick.Pass();
    ASSERT_TRUE(Commit(&lateFlag, true));  // joins the running test: no Start for it
    m_tick.Passes(2);
    EXPECT_EQ(late.Starts(), 0u);
    EXPECT_EQ(late.Evaluated(), 0u);
    ASSERT_TRUE(Commit(&m_run, false));
    // This pass delivers the Stop to both clients, although late had no Start to match it.
    m_tick.Pass();
    EXPECT_FALSE(early.IsStarted());

    // The next test starts both; stopping it must leave nothing registered,
    // and a third start must register the sample again.
    ASSERT_TRUE(Commit(&m_run, true));
    // lateFlag is still true, so this time both evaluations get a Start and both use the sample.
    m_tick.Pass();
    const uint32_t before = sample.Sampled();
    m_tick.Passes(2);
    // Two users, yet one sample per pass: registering is counted, and sampling does not multiply
    // with the number of users.
    EXPECT_EQ(sample.Sampled(), before + 2);
    ASSERT_TRUE(Commit(&m_run, false));
    m_tick.Pass();
    const uint32_t stopped = sample.Sampled();
    m_tick.Passes(2);
    EXPECT_EQ(sample.Sampled(), stopped) << "both started evaluations let go";

    // A continuous user of the sample, and an evaluation joining a test late:
    // the late one's stop must not take the sample from the continuous user.
    sample.Register();
    // Takes late off the trigger before the start, so that it misses the Start once more.
    ASSERT_TRUE(Commit(&lateFlag, false));
    ASSERT_TRUE(Commit(&m_run, true));
    m_tick.Pass();
    // No pass lies between these two commits: late joins after the start was handled and before
    // the stop is, and so receives a Stop alone.
    ASSERT_TRUE(Commit(&lateFlag, true));
    ASSERT_TRUE(Commit(&m_run, false));
    m_tick.Pass();
    const uint32_t after = sample.Sampled();
    m_tick.Passes(3);
    EXPECT_EQ(sample.Sampled(), after + 3) << "a stop without start unregistered the sample";
    // Gives back the test's own registration before the sample goes out of scope.
    sample.Unregister();
}

// Regression: a stop while waiting for the start time stops clients that
// were never started; the evaluations must not let go of shared samples.
TEST_F(EvaluationTest, StopWhileWaitingLeavesSharedSampleRegistered)
{
    const char* const modes[] = {"CONT", "TIMED", "AUTO"};
    CEnumConverter converter(modes, 3);
    CBoolParameter run(&m_params, nullptr, nullptr, false);
    CEnumParameter mode(&m_params, 3, "TRIG:MODE", nullptr, &converter, TRIGGER_MODE_AUTO);
    CUint32Parameter runTime(&m_params, nullptr, nullptr, 10, UINT32_MAX, 0);
    CUint32Parameter startTime(&m_params, nullptr, nullptr, UINT32_MAX, UINT32_MAX, 0);  // far ahead
    CComplexTrigger trigger(&m_tick.Triggers(), &m_results, &m_tick.Samples(), nullptr, nullptr, &run, &mode, &runTime,
                            &startTime, nullptr);
    CCountingSample sample(&m_tick.Samples());
    CPassCountEval eval(&m_tick.Evaluations(), &trigger, &m_results, "EVAL:CNT", &sample, CEnabling());
    sample.Register();  // the continuous user

    ASSERT_TRUE(Commit(&run, true));
    m_tick.Pass();
    // Both state checks prove that the scenario took place: the trigger went from waiting to
    // stopped without reaching the start time, so the evaluation had no Start.
    ASSERT_EQ(trigger.getState(), TRIGGER_WAITING);
    ASSERT_TRUE(Commit(&run, false));
    m_tick.Pass();
    ASSERT_EQ(trigger.getState(), TRIGGER_STOPPED);
    const uint32_t after = sample.Sampled();
    m_tick.Passes(2);
    // The registration made by the test is the one that counts here. If the stop had released it,
    // the number would stand still instead of growing by 2.
    EXPECT_EQ(sample.Sampled(), after + 2);
    EXPECT_EQ(eval.Evaluated(), 0u);
    sample.Unregister();
}

// Regression: switched off and on during a test, an evaluation is in the
// pass once and counts once per tick.
TEST_F(MeasEvaluationTest, SwitchedOffAndOnDuringTestCountsOncePerTick)
{
    CCountingSample sample(&m_tick.Samples());
    CPassCountEval eval(&m_tick.Evaluations(), &m_trigger, &m_results, "EVAL:CNT", &sample, CEnabling(&m_flag));
    // Off and on before the test begins: an entry left behind in the trigger's list would start
    // the evaluation twice and show as a doubled count.
    ASSERT_TRUE(Commit(&m_flag, false));
    ASSERT_TRUE(Commit(&m_flag, true));

    ASSERT_TRUE(Commit(&m_run, true));
    m_tick.Pass();
    m_tick.Passes(2);
    ASSERT_EQ(eval.Evaluated(), 2u);

    ASSERT_TRUE(Commit(&m_flag, false));
    EXPECT_FALSE(eval.Result().IsValid(0));
    m_tick.Passes(2);
    EXPECT_EQ(eval.Evaluated(), 2u) << "off the trigger, no Stop will come: out of the pass at once";
    const uint32_t sampled = sample.Sampled();
    m_tick.Pass();
    EXPECT_EQ(sample.Sampled(), sampled) << "and its sample let go";

    ASSERT_TRUE(Commit(&m_flag, true));
    m_tick.Passes(2);
    EXPECT_EQ(eval.Evaluated(), 2u) << "joined during the test: waits for the next start";
    ASSERT_TRUE(Commit(&m_run, false));
    m_tick.Pass();

    ASSERT_TRUE(Commit(&m_run, true));
    m_tick.Pass();
    // Evaluated() runs on across tests, while the result counts from the start of the current one.
    // The difference is therefore taken from here, and the result itself reads 4; an evaluation
    // listed twice would give 8.
    const uint32_t atStart = eval.Evaluated();
    m_tick.Passes(4);
    EXPECT_EQ(eval.Evaluated(), atStart + 4) << "once per tick";
    EXPECT_EQ(eval.Result().Read(0), 4u);
    ASSERT_TRUE(Commit(&m_run, false));
    m_tick.Pass();
    // Read after the stopping pass, because that pass still evaluates once.
    const uint32_t done = eval.Evaluated();
    m_tick.Passes(2);
    EXPECT_EQ(eval.Evaluated(), done) << "the stop took it out completely";
}

TEST_F(MeasEvaluationTest, StartTwiceWithoutStopEntersThePassOnce)
{
    CPassCountEval eval(&m_tick.Evaluations(), &m_trigger, &m_results, "EVAL:CNT", nullptr, CEnabling());
    // The constructor has already entered this always-on evaluation, so the trigger now reaches it
    // twice at the start. The second Start must be ignored; otherwise three passes would count 6.
    eval.EnableTrigger();  // a second entry in the trigger's list
    ASSERT_TRUE(Commit(&m_run, true));
    m_tick.Pass();
    EXPECT_EQ(eval.Starts(), 1u);
    m_tick.Passes(3);
    EXPECT_EQ(eval.Evaluated(), 3u);
}

}  // namespace
