// Triggers and the test timing, built by the test-timing builder, with the
// manual tick and a real status-event thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Parameter.h"
#include "engine/core/tests/support/EnteredExecutable.h"
#include "engine/core/tests/support/ExpectEnds.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Evaluation.h"
#include "engine/measure/Result.h"
#include "engine/measure/TestTimeEval.h"
#include "engine/measure/TickThread.h"
#include "engine/measure/tests/support/EvalTestSupport.h"
#include "engine/measure/tests/support/TimingFixture.h"

namespace {

using measuretest::Commit;
using measuretest::CPassCountEval;
using measuretest::CRecordingClient;
using measuretest::CRecordingStatusClient;
using measuretest::Eventually;
using Strings = std::vector<std::string>;
using States = std::vector<eTriggerState>;

// Adds three observers of the main trigger to the built timing: a client that records start and
// stop calls, a status client that records state changes, and an evaluation that counts its
// passes. Tests drive the passes by hand, while status events run on the queue's own thread, so
// whatever an event changes has to be waited for.
class TriggerTest : public measuretest::TimingFixture {
protected:
    void SetUp() override
    {
        // The base must come first: it runs the builder that fills ppTrigger1[0], to which the
        // three observers are attached.
        TimingFixture::SetUp();
        m_pClient.reset(new CRecordingClient(ppTrigger1[0]));
        m_pClient->EnableTrigger();
        m_pStatus.reset(new CRecordingStatusClient(ppTrigger1[0]));
        m_pEval.reset(
            new CPassCountEval(&m_tick.Evaluations(), ppTrigger1[0], &m_results, "EVAL:CNT", nullptr, CEnabling()));
    }
    void TearDown() override
    {
        // The observers go in the reverse of their creation order and before the base's TearDown,
        // which destroys the triggers they were built on.
        m_pEval.reset();
        m_pStatus.reset();
        m_pClient.reset();
        TimingFixture::TearDown();
    }

    CComplexSequenceTrigger& Trigger() { return *ppTrigger1[0]; }
    bool Running() { return ppParamMeasure[0]->Read(0); }
    bool WaitStopped()
    {
        // The run parameter of a test that ends by itself is cleared on the status-event thread,
        // so a single read straight after the pass could still see true.
        return Eventually([this] { return !Running(); });
    }

    std::unique_ptr<CRecordingClient> m_pClient;
    std::unique_ptr<CRecordingStatusClient> m_pStatus;
    std::unique_ptr<CPassCountEval> m_pEval;
};

TEST_F(TriggerTest, BuilderWiresKeysAndValidityAutos)
{
    EXPECT_EQ(m_params.Find("TRIG:MODE"), ppTriggerMode[0]);
    EXPECT_EQ(m_params.Find("TRIG:STOP:TIME"), ppRunTimeNumber[0]);
    EXPECT_EQ(m_params.Find("TRIG:STOP:UNIT"), ppRunTimeUnit[0]);
    EXPECT_EQ(m_params.Find("TRIG:START:TIME"), ppStartTime[0]);
    EXPECT_EQ(m_params.Find("RX:PDH:WAN:TRIG:MODE"), ppWanderMeasTriggerMode[0]);
    EXPECT_EQ(m_params.Find("RX:PDH:WAN:TRIG:STOP:TIME"), ppWanderMeasRunTimeNumber[0]);
    EXPECT_EQ(m_params.Find("RX:PDH:WAN:TRIG:STOP:UNIT"), ppWanderMeasRunTimeUnit[0]);
    // The fixture leaves the second element of its links empty, and the builder makes nothing for
    // that instance.
    EXPECT_EQ(ppTriggerManager[1], nullptr);
    EXPECT_EQ(ppTrigger1[1], nullptr);
    EXPECT_STREQ(Trigger().getName(), "CComplexSequenceTrigger");
    EXPECT_STREQ(ppPulseTrigger1[0]->getName(), "COnceTrigger");
    EXPECT_STREQ(ppJitterMeasTrigger1[0]->getName(), "COnceSequenceTrigger");

    struct SCase {
        int32_t mode;
        bool runTimeValid;
        bool startTimeValid;
    };
    // A run time matters in the timed and automatic modes, a start time only in the automatic one,
    // and a continuous test uses neither. Each parameter's own validity has to follow its flag.
    const SCase cases[] = {
        {TRIGGER_MODE_TIMED, true, false}, {TRIGGER_MODE_AUTO, true, true}, {TRIGGER_MODE_CONT, false, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(Commit(ppTriggerMode[0], c.mode));
        EXPECT_EQ(ppParamRunTimeValid[0]->Read(0), c.runTimeValid);
        EXPECT_EQ(ppParamStartTimeValid[0]->Read(0), c.startTimeValid);
        EXPECT_EQ(ppRunTime[0]->IsValid(0), c.runTimeValid);
        EXPECT_EQ(ppStartTime[0]->IsValid(0), c.startTimeValid);
    }
    ASSERT_TRUE(Commit(ppWanderMeasTriggerMode[0], int32_t(TRIGGER_MODE_TIMED)));
    EXPECT_TRUE(ppWanderMeasParamRunTimeValid[0]->Read(0));
    EXPECT_FALSE(Commit(ppWanderMeasTriggerMode[0], int32_t(TRIGGER_MODE_AUTO))) << "the wander test has no AUTO";
}

// A continuous test started by its start status event on the status-event thread.
TEST_F(TriggerTest, ContinuousTimeline)
{
    ppStatusTrigStart[0]->FireEvent();
    ASSERT_TRUE(Eventually([this] { return Running(); }));
    EXPECT_TRUE(m_pClient->Calls().empty()) << "only recorded until the next pass";

    // Ten passes make one second, so within these 25 passes the boundary flag is set on passes 10
    // and 20 alone. The remaining time stays 0 because a continuous test has no end to count down
    // to.
    for (uint32_t pass = 1; pass <= 25; ++pass) {
        m_tick.Pass();
        ASSERT_EQ(Trigger().getState(), TRIGGER_RUNNING);
        EXPECT_EQ(Trigger().getElapsedTime(), pass);
        EXPECT_EQ(Trigger().isSecondBoundary(), pass % 10 == 0) << pass;
        EXPECT_EQ(m_pEval->isSecondBoundary(), pass % 10 == 0);
        EXPECT_EQ(Trigger().getRemainingTime(), 0u);
    }
    EXPECT_EQ(m_pClient->Calls(), Strings({"start@0"}));
    // The count of evaluated passes trails the trigger by one: 24 after 25 passes. The pass that
    // stops the test brings the 25th, so no elapsed tick goes unevaluated.
    EXPECT_EQ(m_pEval->Evaluated(), 24u);

    ppStatusTrigStop[0]->FireEvent();
    ASSERT_TRUE(WaitStopped());
    // The stopping pass adds no tick to the elapsed time, which is why the stop carries 25
    // although this is the 26th pass.
    m_tick.Pass();
    EXPECT_EQ(Trigger().getState(), TRIGGER_STOPPED);
    EXPECT_EQ(m_pClient->Calls(), Strings({"start@0", "stop@25"}));
    EXPECT_EQ(m_pStatus->States(), States({TRIGGER_RUNNING, TRIGGER_STOPPED}));
    EXPECT_EQ(Drain(m_eventLog), Strings({"start@0", "stop@25"}));
    EXPECT_EQ(m_pEval->Evaluated(), 25u);
}

// What a remote start or stop waits for: its firing is carried out only once
// a pass took it, so that whoever looks next finds the test started or
// stopped, its status word so and its event in the log. The same for a test
// on a sub-queue (the round-trip delay's).
TEST_F(TriggerTest, AFiringIsCarriedOutOnlyOnceAPassTookIt)
{
    struct SCase {
        const char* name;
        CBoolStatusEvent* start;
        CBoolStatusEvent* stop;
        std::function<eTriggerState()> state;
        // The main test's events own bit 0 of the head queue. The round-trip delay's sub-queue is
        // attached to the head at bit 7, so activity inside it shows there, whatever bit the event
        // has in the sub-queue itself.
        uint32_t bit;  // in the head queue's word
    };
    const SCase cases[] = {
        {"main", ppStatusTrigStart[0], ppStatusTrigStop[0], [] { return ppTrigger1[0]->getState(); }, 1u},
        {"round-trip delay", ppRtdStatusTrigStart[0], ppRtdStatusTrigStop[0],
         [] { return ppRtdTrigger1[0]->getState(); }, 1u << 7},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // FireAndRun returns once a marker fired behind the event has run, so the event itself is
        // finished here. That separates the two stages: the status bit is already set, but the
        // request still waits for a pass.
        const uint64_t start = FireAndRun(c.start);
        EXPECT_NE(m_queue.getStatus() & c.bit, 0u);
        EXPECT_FALSE(c.start->IsCarriedOut(start)) << "no pass took the start yet";
        EXPECT_EQ(c.state(), TRIGGER_STOPPED);
        m_tick.Pass();
        EXPECT_TRUE(c.start->IsCarriedOut(start));
        EXPECT_EQ(c.state(), TRIGGER_RUNNING);

        const uint64_t stop = FireAndRun(c.stop);
        EXPECT_EQ(m_queue.getStatus() & c.bit, 0u);
        EXPECT_FALSE(c.stop->IsCarriedOut(stop)) << "no pass took the stop yet";
        m_tick.Pass();
        EXPECT_TRUE(c.stop->IsCarriedOut(stop));
        EXPECT_EQ(c.state(), TRIGGER_STOPPED);
    }
    // The log is drained once after both cases, so this also shows that the round-trip delay test
    // wrote nothing to it. One pass lay between start and stop, hence stop@1.
    EXPECT_EQ(Drain(m_eventLog), Strings({"start@0", "stop@1"})) << "the main test's events, the stop among them";

    // With the tick stopping no pass will come: nothing waits for one.
    const uint64_t start = FireAndRun(ppStatusTrigStart[0]);
    EXPECT_FALSE(ppStatusTrigStart[0]->IsCarriedOut(start));
    // No pass has run since the firing, so only this flag can change the answer for the same
    // firing number.
    ppTriggerManager[0]->SetTickStopping(true);
    EXPECT_TRUE(ppStatusTrigStart[0]->IsCarriedOut(start));
    ppTriggerManager[0]->SetTickStopping(false);
}

// Notes whether the run parameter still read true when the clients stopped.
class CRunAtStopClient : public CTriggerClient {
public:
    CRunAtStopClient(CTrigger* trigger, CBoolParameter* run) : CTriggerClient(trigger), m_pRun(run) {}
    void Start() override {}
    // The clients are stopped from inside the pass, so this reads the run parameter at the moment
    // the trigger ends the test, before the waiting test code could look.
    void Stop() override { m_runAtStop.push_back(m_pRun->Read(0)); }
    const std::vector<bool>& RunAtStop() const { return m_runAtStop; }

private:
    CBoolParameter* m_pRun;
    std::vector<bool> m_runAtStop;
};

// A timed test of N seconds ends on the pass after the elapsed ticks reached
// 10 N, once its evaluations have run on 10 N passes; only then does its stop
// status event clear the run parameter, so the test never reads stopped
// before its last second is counted.
TEST_F(TriggerTest, TimedTimelineTable)
{
    struct SCase {
        uint32_t runTime;
        uint32_t stopPass;
    };
    // At ten ticks a second, 10 s end after elapsed tick 100 and 1 s after tick 10. A run time of
    // 0 still gets one timed pass: elapsed reaches 1 on it, and the next pass ends the test.
    const SCase cases[] = {{10, 100}, {1, 10}, {0, 1}};
    CRunAtStopClient runAtStop(&Trigger(), ppParamMeasure[0]);
    runAtStop.EnableTrigger();
    // The mode is committed before the start because a test keeps the mode and run time it was
    // started with.
    ASSERT_TRUE(Commit(ppTriggerMode[0], int32_t(TRIGGER_MODE_TIMED)));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.runTime);
        m_pClient->Clear();
        ASSERT_TRUE(Commit(ppRunTime[0], c.runTime));
        // The evaluation counts on across the cases, so each case compares the difference and not
        // the total.
        const uint32_t evaluatedBefore = m_pEval->Evaluated();
        ASSERT_TRUE(Commit(ppParamMeasure[0], true));
        for (uint32_t pass = 1; pass <= c.stopPass; ++pass) {
            m_tick.Pass();
            // The state stays timed up to and including the last counted pass. For 10 s, pass 100
            // already shows 0 s remaining, yet the trigger leaves the timed state only on pass
            // 101.
            ASSERT_EQ(Trigger().getState(), TRIGGER_TIMED);
            ASSERT_TRUE(Running()) << "stopped early, at pass " << pass;
            EXPECT_EQ(Trigger().getRemainingTime(), RemainingSeconds(c.runTime, pass));
        }
        EXPECT_EQ(Trigger().getElapsedTime(), c.stopPass);
        // This extra pass gives the evaluations their turn on the last elapsed tick and then ends
        // the test, so the count below comes to the full 10 N.
        m_tick.Pass();
        EXPECT_EQ(Trigger().getState(), TRIGGER_STOPPED);
        EXPECT_EQ(m_pClient->Calls(), Strings({"start@0", "stop@" + std::to_string(c.stopPass)}));
        EXPECT_EQ(Drain(m_eventLog), Strings({"start@0", "stop@" + std::to_string(c.stopPass)}));
        EXPECT_EQ(m_pEval->Evaluated() - evaluatedBefore, c.stopPass) << "evaluated on 10 N passes";
        ASSERT_TRUE(WaitStopped()) << "the stop status event did not fire";
        // Further passes must neither repeat the stop nor start the test again: the call list
        // keeps its one start and one stop.
        m_tick.Passes(3);
        EXPECT_EQ(m_pClient->Calls().size(), 2u) << "one stop";
    }
    // One entry for each of the three timed runs, as this client stayed enabled through the whole
    // table.
    EXPECT_EQ(runAtStop.RunAtStop(), std::vector<bool>({true, true, true})) << "the run parameter was cleared first";
    EXPECT_EQ(m_pStatus->States(),
              States({TRIGGER_TIMED, TRIGGER_STOPPED, TRIGGER_TIMED, TRIGGER_STOPPED, TRIGGER_TIMED, TRIGGER_STOPPED}));
    // The client is a local object and the trigger outlives it, so it is taken off the trigger
    // before it goes.
    runAtStop.DisableTrigger();
}

// The last second is in the test-time results before the test reads stopped,
// whenever a reader on another thread looks.
TEST_F(TriggerTest, TimedTestReadsStoppedOnlyWithItsLastSecondCounted)
{
    CUint32Result elapsed(&m_results, "ETIM:CNT", false);
    CUint32Result remaining(&m_results, "RTIM:CNT", false);
    CElapsedEval elapsedEval(&m_tick.Evaluations(), &Trigger(), &elapsed);
    CRemainingEval remainingEval(&m_tick.Evaluations(), &Trigger(), ppRunTime[0], &remaining, nullptr);
    ASSERT_TRUE(Commit(ppTriggerMode[0], int32_t(TRIGGER_MODE_TIMED)));
    ASSERT_TRUE(Commit(ppRunTime[0], uint32_t(2)));
    ppStatusTrigStart[0]->FireEvent();
    // The reader may start only after the test has been seen running. Otherwise it would take the
    // time before the start for the end of the test and count its empty results as wrong.
    ASSERT_TRUE(Eventually([this] { return Running(); }));

    // The reader: as the remote status query, the status word, then the results.
    std::atomic<bool> done(false);
    std::atomic<int> stoppedReads(0);
    std::atomic<int> wrongReads(0);
    std::thread reader([&] {
        while (!done.load()) {
            // Both signs must read stopped before the results are looked at. Reading the results
            // first would prove nothing, since the test could end between the two reads.
            if ((m_queue.getStatus() & 1u) != 0 || Running())
                continue;
            stoppedReads++;
            if (elapsed.Read(0) != 2 || remaining.Read(0) != 0)
                wrongReads++;
        }
    });
    // A 2 s test reaches elapsed 20 on pass 20 and ends on pass 21. The limit of 30 only keeps a
    // test that never ends from looping forever.
    for (int pass = 0; pass < 30 && Running(); ++pass) {
        m_tick.Pass();
        // Room for the stop status event to run before the next pass.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(WaitStopped());
    // Gives the reader thread time to meet the stopped state, without which stoppedReads could
    // stay 0 and the check on wrongReads would hold for no reason.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    done.store(true);
    reader.join();
    EXPECT_EQ(Trigger().getState(), TRIGGER_STOPPED);
    EXPECT_EQ(elapsed.Read(0), 2u);
    EXPECT_EQ(remaining.Read(0), 0u);
    EXPECT_GT(stoppedReads.load(), 0);
    EXPECT_EQ(wrongReads.load(), 0) << "read stopped while the last second was not yet counted";
}

TEST_F(TriggerTest, AutomaticStartWaitsForTheStartTime)
{
    CUint32Result other(&m_results, "OTHER:CNT", false);
    // The result is made valid beforehand, so that its invalidation by the start request can be
    // observed while the trigger is still waiting.
    other.Write(7, 0);
    ASSERT_TRUE(Commit(ppTriggerMode[0], int32_t(TRIGGER_MODE_AUTO)));
    ASSERT_TRUE(Commit(ppRunTime[0], uint32_t(1)));
    // std::time drops the fraction of a second, so one second ahead might be only a few
    // milliseconds away. Two leaves more than one second, enough for the first pass to find the
    // trigger waiting.
    ASSERT_TRUE(Commit(ppStartTime[0], static_cast<uint32_t>(std::time(nullptr) + 2)));
    ASSERT_TRUE(Commit(ppParamMeasure[0], true));

    m_tick.Pass();
    EXPECT_EQ(Trigger().getState(), TRIGGER_WAITING);
    EXPECT_FALSE(other.IsValid(0)) << "results are invalidated at once";
    EXPECT_EQ(m_pStatus->States(), States({TRIGGER_WAITING}));
    EXPECT_EQ(Trigger().getRemainingTime(), 1u);
    uint32_t waitingPasses = 1;
    // The condition itself runs a pass at every look, about 20 ms apart, and ends with the first
    // pass that leaves the waiting state. Waiting passes add nothing to the elapsed time and do
    // not start the clients.
    ASSERT_TRUE(Eventually([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        m_tick.Pass();
        if (Trigger().getState() == TRIGGER_WAITING) {
            ++waitingPasses;
            EXPECT_TRUE(m_pClient->Calls().empty());
            EXPECT_EQ(Trigger().getElapsedTime(), 0u);
        }
        return Trigger().getState() != TRIGGER_WAITING;
    }));
    EXPECT_GT(waitingPasses, 1u);
    EXPECT_EQ(m_pStatus->States(), States({TRIGGER_WAITING, TRIGGER_TIMED}));
    EXPECT_EQ(m_pClient->Calls(), Strings({"start@0"}));
    // Time counts from the pass that left the waiting state, not from the request, so that pass is
    // tick 1 however long the wait was.
    EXPECT_EQ(Trigger().getElapsedTime(), 1u);

    m_tick.Passes(9);  // elapsed 10: the run time of 1 s is over
    m_tick.Pass();     // its last second counted, the test ends
    EXPECT_EQ(m_pClient->Calls(), Strings({"start@0", "stop@10"}));
    ASSERT_TRUE(WaitStopped());
    EXPECT_EQ(m_pStatus->States(), States({TRIGGER_WAITING, TRIGGER_TIMED, TRIGGER_STOPPED}));
}

TEST_F(TriggerTest, StartTimeInThePastStartsOnTheFirstPass)
{
    ASSERT_TRUE(Commit(ppTriggerMode[0], int32_t(TRIGGER_MODE_AUTO)));
    // Second 1 of the system clock is long past, so the wait is over as soon as it is checked.
    ASSERT_TRUE(Commit(ppStartTime[0], uint32_t(1)));
    ASSERT_TRUE(Commit(ppParamMeasure[0], true));
    m_tick.Pass();
    EXPECT_EQ(Trigger().getState(), TRIGGER_TIMED);
    // The waiting state is still entered and reported, although the same pass goes on to the timed
    // state. Status clients therefore see the same sequence as with a start time ahead.
    EXPECT_EQ(m_pStatus->States(), States({TRIGGER_WAITING, TRIGGER_TIMED}));
    EXPECT_EQ(Trigger().getElapsedTime(), 1u);
}

TEST_F(TriggerTest, StopWhileWaitingStopsClientsAndWritesStopEvent)
{
    ASSERT_TRUE(Commit(ppTriggerMode[0], int32_t(TRIGGER_MODE_AUTO)));
    // The largest start time the parameter's type can hold keeps the trigger waiting for as long
    // as this test runs.
    ASSERT_TRUE(Commit(ppStartTime[0], uint32_t(UINT32_MAX)));
    ASSERT_TRUE(Commit(ppParamMeasure[0], true));
    m_tick.Passes(3);
    ASSERT_EQ(Trigger().getState(), TRIGGER_WAITING);
    ASSERT_TRUE(Commit(ppParamMeasure[0], false));
    m_tick.Pass();
    EXPECT_EQ(Trigger().getState(), TRIGGER_STOPPED);
    // The clients are stopped although they were never started, and the log likewise gets a stop
    // without a start. A client's Stop must cope with having had no Start.
    EXPECT_EQ(m_pClient->Calls(), Strings({"stop@0"}));
    EXPECT_EQ(Drain(m_eventLog), Strings({"stop@0"}));
    EXPECT_EQ(m_pStatus->States(), States({TRIGGER_WAITING, TRIGGER_STOPPED}));
    EXPECT_EQ(m_pEval->Evaluated(), 0u);
}

TEST_F(TriggerTest, ModeAndRunTimeChangesWaitForTheNextStart)
{
    ASSERT_TRUE(Commit(ppParamMeasure[0], true));  // CONT
    m_tick.Pass();
    ASSERT_TRUE(Commit(ppTriggerMode[0], int32_t(TRIGGER_MODE_TIMED)));
    // A timed test with run time 0 would be over by its second pass. If the running test took up
    // either change, the passes below would end it.
    ASSERT_TRUE(Commit(ppRunTime[0], uint32_t(0)));
    m_tick.Passes(30);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // room for a wrong stop event to run
    m_tick.Pass();
    EXPECT_EQ(Trigger().getState(), TRIGGER_RUNNING);
    EXPECT_TRUE(Running());
    ASSERT_TRUE(Commit(ppParamMeasure[0], false));
    m_tick.Pass();

    // Now timed with 1 s; lengthening the run time during the test changes nothing.
    ASSERT_TRUE(Commit(ppRunTime[0], uint32_t(1)));
    ASSERT_TRUE(Commit(ppParamMeasure[0], true));
    m_tick.Pass();
    ASSERT_EQ(Trigger().getState(), TRIGGER_TIMED);
    ASSERT_TRUE(Commit(ppRunTime[0], uint32_t(60)));
    ASSERT_TRUE(Commit(ppTriggerMode[0], int32_t(TRIGGER_MODE_CONT)));
    // One pass has run, so nine more bring the elapsed time to 10 and the tenth ends the test.
    // With the new 60 s it would still be running.
    m_tick.Passes(10);
    EXPECT_EQ(Trigger().getState(), TRIGGER_STOPPED);
    // The client still holds the calls of the continuous test before this one, so only the last
    // entry belongs to the timed run.
    EXPECT_EQ(m_pClient->Calls().back(), "stop@10");
    ASSERT_TRUE(WaitStopped());
}

TEST_F(TriggerTest, SecondRequestWaitsUntilThePassTookTheFirst)
{
    ASSERT_TRUE(Commit(ppParamMeasure[0], true));
    std::atomic<bool> done(false);
    // The stop request goes on a thread of its own because Commit blocks while an earlier request
    // is waiting for a pass, and the passes come from this thread.
    std::thread second([&] {
        Commit(ppParamMeasure[0], false);
        done.store(true);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(250));  // more than two of its 100 ms waits
    EXPECT_FALSE(done.load()) << "a request was replaced before the tick took it";
    m_tick.Pass();
    EXPECT_TRUE(Eventually([&] { return done.load(); }));
    second.join();
    // The pass took the start, which freed the slot for the stop. The stop is thus recorded but
    // not yet acted on, and needs the next pass.
    EXPECT_EQ(Trigger().getRequestedState(), TRIGGER_STOPPED);
    m_tick.Pass();
    EXPECT_EQ(m_pClient->Calls(), Strings({"start@0", "stop@1"}));
}

TEST_F(TriggerTest, PendingRequestGivesUpWhenItsThreadStops)
{
    coretest::CEnteredExecutable entered(ppParamMeasure[0]);
    // No pass runs: the start stays pending, and the stop after it waits.
    ppStatusTrigStart[0]->FireEvent();
    ppStatusTrigStop[0]->FireEvent();
    // Both executions of the run parameter must have been entered before the queue is stopped: the
    // first has recorded the start, and the second is the one held up behind it.
    ASSERT_TRUE(Eventually([&] { return entered.Entered() == 2; }));
    coretest::ExpectEndsWithin(std::chrono::seconds(5), "stopping the status-event thread",
                               [this] { m_queue.Stop(true); });
    EXPECT_FALSE(m_queue.IsRunning());
    // The stop was given up, not recorded over the start no pass took.
    EXPECT_EQ(Trigger().getRequestedState(), TRIGGER_RUNNING);
    // The requested and the actual state differ here: the start is still on record, but without a
    // pass the trigger never left the stopped state.
    EXPECT_EQ(Trigger().getState(), TRIGGER_STOPPED);
}

TEST_F(TriggerTest, PendingRequestGivesUpWhenTheTickStops)
{
    // A tick thread of these triggers that is stopped (it never ran).
    CTick tick(nullptr, &m_tick.Samples(), ppTriggerManager[0], &m_tick.Sequences(), &m_tick.Evaluations(),
               &m_tick.Alarms());
    // Stopping the tick thread object tells its trigger manager that no more passes will come,
    // even though the thread was never started.
    tick.Stop(true);
    ASSERT_TRUE(Commit(ppParamMeasure[0], true));
    // The start above is still pending and no pass will take it, so this commit has to return by
    // giving up. The time limit turns a wait without end into a failure.
    coretest::ExpectEndsWithin(std::chrono::seconds(5), "a stop request with the tick stopped",
                               [] { Commit(ppParamMeasure[0], false); });
    EXPECT_EQ(Trigger().getRequestedState(), TRIGGER_RUNNING);

    // A tick thread that runs again takes requests again.
    ppTriggerManager[0]->SetTickStopping(false);
    std::atomic<bool> done(false);
    std::thread again([&] {
        Commit(ppParamMeasure[0], true);
        Commit(ppParamMeasure[0], false);
        done.store(true);
    });
    m_tick.Pass();
    EXPECT_TRUE(Eventually([&] { return done.load(); }));
    again.join();
    // This time the stop is recorded, whereas the one given up earlier had left the start in
    // place.
    EXPECT_EQ(Trigger().getRequestedState(), TRIGGER_STOPPED);
}

TEST_F(TriggerTest, ClientEnabledDuringTestStartsAtTheNextStart)
{
    CRecordingClient late(ppTrigger1[0]);
    ASSERT_TRUE(Commit(ppParamMeasure[0], true));
    m_tick.Pass();
    late.EnableTrigger();
    m_tick.Passes(2);
    EXPECT_TRUE(late.Calls().empty());
    ASSERT_TRUE(Commit(ppParamMeasure[0], false));
    m_tick.Pass();
    ASSERT_TRUE(Commit(ppParamMeasure[0], true));
    m_tick.Pass();
    // A client enabled in mid-test misses that test's start but does get its stop, here after
    // three passes. Its first start comes with the following test.
    EXPECT_EQ(late.Calls(), Strings({"stop@3", "start@0"}));
    late.DisableTrigger();
}

// Decision: the remaining time of a timed test stops at 0 and never wraps,
// also after the test ended while its stop event waits.
TEST_F(TriggerTest, RemainingTimeStopsAtZero)
{
    struct SCase {
        uint32_t runTime;
        uint32_t elapsedTicks;
        uint32_t remaining;
    };
    // Only whole elapsed seconds are taken off: 9 ticks of a 10 s test leave 10, and 10 ticks
    // leave 9. With 250 ticks, 25 s have gone by of the 10, and the answer is held at 0 where an
    // unsigned subtraction would wrap to a huge number.
    const SCase cases[] = {
        {10, 0, 10},       {10, 9, 10}, {10, 10, 9}, {10, 100, 0}, {10, 250, 0}, {0, 0, 0}, {UINT32_MAX, 0, UINT32_MAX},
        {1, UINT32_MAX, 0}};
    for (const SCase& c : cases)
        EXPECT_EQ(RemainingSeconds(c.runTime, c.elapsedTicks), c.remaining) << c.runTime << " " << c.elapsedTicks;

    ASSERT_TRUE(Commit(ppTriggerMode[0], int32_t(TRIGGER_MODE_TIMED)));
    ASSERT_TRUE(Commit(ppRunTime[0], uint32_t(1)));
    ASSERT_TRUE(Commit(ppParamMeasure[0], true));
    // Hold the instance's transaction so that the stop event cannot run yet:
    // the test ends on its own all the same.
    m_params.StartWrite(0);
    for (uint32_t pass = 1; pass <= 35; ++pass) {
        m_tick.Pass();
        // Pass 10 reaches the run time, and pass 11 ends the test without waiting for its stop
        // event. The remaining time already reads 0 on pass 10, one pass before the state changes.
        ASSERT_EQ(Trigger().getState(), pass <= 10 ? TRIGGER_TIMED : TRIGGER_STOPPED) << pass;
        EXPECT_EQ(Trigger().getRemainingTime(), pass < 10 ? 1u : 0u) << pass;
    }
    // The trigger has been stopped since pass 11, but the run parameter can be cleared only in a
    // transaction, and this thread holds the instance's.
    EXPECT_TRUE(Running());
    // Ends the transaction without having written anything, which lets the waiting stop event go
    // ahead.
    m_params.Recover(0);
    ASSERT_TRUE(WaitStopped());
    m_tick.Pass();
    EXPECT_EQ(Trigger().getState(), TRIGGER_STOPPED);
    EXPECT_EQ(m_pClient->Calls(), Strings({"start@0", "stop@10"}));
}

// What a lost module link does: every test of the instance stops as by its stop command.
TEST_F(TriggerTest, StopTestsStopsEveryRunningTestAndClearsTheirStatus)
{
    // These four may run side by side: the rule of one test at a time binds the main test to the
    // pulse and APS tests, none of which joins it here.
    CBoolParameter* const runs[] = {ppParamMeasure[0], ppRtdParamMeasure[0], ppByteCapParamMeasure[0],
                                    ppWanderMeasParamMeasure[0]};
    for (CBoolStatusEvent* start :
         {ppStatusTrigStart[0], ppRtdStatusTrigStart[0], ppByteCapStatusTrigStart[0], ppWanderMeasStatusTrigStart[0]})
        start->FireEvent();
    ASSERT_TRUE(Eventually([&] {
        for (CBoolParameter* run : runs)
            if (!run->Read(0))
                return false;
        return true;
    }));
    // This pass takes the four starts. Without it the stops would have to wait behind requests no
    // pass had taken.
    m_tick.Pass();
    ASSERT_EQ(Trigger().getState(), TRIGGER_RUNNING);
    ASSERT_NE(m_queue.getStatus(), 0u);

    AppTriggerStopTests(0);
    AppTriggerStopTests(1);  // no such instance here: nothing
    AppTriggerStopTests(-1);
    // The run parameters and the status word are cleared on the status-event thread, ahead of any
    // pass. The triggers themselves stop only on the pass that follows.
    ASSERT_TRUE(Eventually([&] {
        for (CBoolParameter* run : runs)
            if (run->Read(0))
                return false;
        return m_queue.getStatus() == 0;
    })) << std::hex
        << m_queue.getStatus();
    m_tick.Pass();
    EXPECT_EQ(Trigger().getState(), TRIGGER_STOPPED);
    EXPECT_EQ(ppRtdTrigger1[0]->getState(), TRIGGER_STOPPED);
    EXPECT_EQ(m_pClient->Calls(), Strings({"start@0", "stop@1"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TriggerTest, SingleTestRuleTable)
{
    struct SWrite {
        CBoolParameter* parameter;
        bool value;
    };
    // Each case first brings the tests into a starting state and then puts its writes to the vote
    // as one transaction, because the rule judges the outcome of the whole transaction and not
    // single writes.
    struct SCase {
        const char* name;
        std::vector<SWrite> preset;  // committed first, one by one
        std::vector<SWrite> writes;  // then in one transaction
        bool accepted;
    };
    CBoolParameter* main = ppParamMeasure[0];
    CBoolParameter* pulse = ppPulseParamMeasure[0];
    CBoolParameter* aps = ppApsParamMeasure[0];
    CBoolParameter* rtd = ppRtdParamMeasure[0];
    const SCase cases[] = {
        {"main alone", {}, {{main, true}}, true},
        {"main and pulse together", {}, {{main, true}, {pulse, true}}, false},
        {"main while pulse runs", {{pulse, true}}, {{main, true}}, false},
        {"aps while main runs", {{main, true}}, {{aps, true}}, false},
        {"all three", {}, {{main, true}, {pulse, true}, {aps, true}}, false},
        {"switch from pulse to aps in one go", {{pulse, true}}, {{pulse, false}, {aps, true}}, true},
        {"round-trip delay beside main", {{main, true}}, {{rtd, true}}, true},
    };
    CBoolParameter* all[] = {main, pulse, aps, rtd};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (CBoolParameter* p : all)
            ASSERT_TRUE(Commit(p, false));
        // The triggers must take the stops before the next case: a stop still pending would block
        // the start that follows it.
        m_tick.Pass();
        for (const SWrite& w : c.preset)
            ASSERT_TRUE(Commit(w.parameter, w.value));
        m_tick.Pass();
        // Empties the logger, so that the messages checked below come from this case's vote alone.
        Errors();

        bool before[4];
        for (int i = 0; i < 4; ++i)
            before[i] = all[i]->Read(0);
        m_params.StartWrite(0);
        for (const SWrite& w : c.writes)
            w.parameter->Write(w.value, 0);
        // Switching from pulse to APS passes the vote because only one test is left running once
        // both writes count. Setting main and pulse together fails, although neither ran before.
        const bool accepted = m_params.Vote(0);
        if (accepted)
            m_params.Execute(0);
        else
            m_params.Recover(0);
        EXPECT_EQ(accepted, c.accepted);
        m_tick.Pass();  // takes any start request before the next reset
        if (!c.accepted) {
            // A refused transaction logs its message once, also when all three tests were asked
            // for together.
            EXPECT_EQ(Errors(), Strings({"Only 1 test can run at a time"}));
            // Recover drops the writes of a refused transaction: with pulse running, a refused
            // main start leaves pulse true and main false.
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(all[i]->Read(0), before[i]) << "nothing changed";
        } else {
            EXPECT_TRUE(Errors().empty());
        }
    }
    for (CBoolParameter* p : all)
        ASSERT_TRUE(Commit(p, false));
    m_tick.Pass();
}

// Every further test: its run parameter is set and cleared by its own status
// events on its own queue and status bit, and starts and stops only its trigger.
TEST_F(TriggerTest, OnceTestWiringTable)
{
    struct SCase {
        const char* name;
        CBoolParameter* run;
        CBoolStatusEvent* start;
        CBoolStatusEvent* stop;
        COnceTrigger* trigger;
        CStatusEventQueue* queue;
        // The position in the event's own queue, not in the head's word. The round-trip delay and
        // the supplementary scan can both have 0 because they sit on different sub-queues.
        uint8_t bit;
        CEventLog* log;
    };
    const SCase cases[] = {
        {"pulse", ppPulseParamMeasure[0], ppPulseStatusTrigStart[0], ppPulseStatusTrigStop[0], ppPulseTrigger1[0],
         &m_queue, 4, nullptr},
        {"aps", ppApsParamMeasure[0], ppApsStatusTrigStart[0], ppApsStatusTrigStop[0], ppApsTrigger1[0], &m_queue, 5,
         nullptr},
        {"rtd", ppRtdParamMeasure[0], ppRtdStatusTrigStart[0], ppRtdStatusTrigStop[0], ppRtdTrigger1[0], &m_rtdQueue, 0,
         nullptr},
        {"rtd cal", ppRtdCalParamMeasure[0], ppRtdCalStatusTrigStart[0], ppRtdCalStatusTrigStop[0], ppRtdCalTrigger1[0],
         &m_rtdQueue, 1, nullptr},
        {"supp scan", ppParamIsdnSuppScanMeasure[0], ppSuppScanStatusTrigStart[0], ppSuppScanStatusTrigStop[0],
         ppSuppScanTrigger1[0], &m_isdnQueue, 0, nullptr},
        {"multi call", ppParamIsdnMultiCallMeasure[0], ppMultiCallStatusTrigStart[0], ppMultiCallStatusTrigStop[0],
         ppMultiCallTrigger1[0], &m_isdnQueue, 1, nullptr},
        {"list call", ppParamIsdnListCallMeasure[0], ppListCallStatusTrigStart[0], ppListCallStatusTrigStop[0],
         ppListCallTrigger1[0], &m_isdnQueue, 2, nullptr},
        {"byte capture", ppByteCapParamMeasure[0], ppByteCapStatusTrigStart[0], ppByteCapStatusTrigStop[0],
         ppByteCapTrigger1[0], &m_queue, 6, &m_byteCapEventLog},
        {"jitter", ppJitterMeasParamMeasure[0], ppJitterMeasStatusTrigStart[0], ppJitterMeasStatusTrigStop[0],
         ppJitterMeasTrigger1[0], &m_queue, 8, nullptr},
        {"wander", ppWanderMeasParamMeasure[0], ppWanderMeasStatusTrigStart[0], ppWanderMeasStatusTrigStop[0],
         ppWanderMeasTrigger1[0], &m_queue, 9, nullptr},
        {"ds1 emulation", ppWexaEmulationParamMeasure[0], ppWexaEmulationStatusTrigStart[0],
         ppWexaEmulationStatusTrigStop[0], ppWexaEmulationTrigger1[0], &m_ds1EmulQueue, 0, nullptr},
        {"atm", ppParamAtmMeasure[0], ppAtmMeasureTrigStart[0], ppAtmMeasureTrigStop[0], ppAtmMeasureTrigger1[0],
         &m_queue, 0, nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordingClient client(c.trigger);
        client.EnableTrigger();
        const uint32_t mask = uint32_t(1) << c.bit;

        c.start->FireEvent();
        // The event sets the parameter and the status bit on its own thread, so the wait ends only
        // when one look finds both.
        ASSERT_TRUE(Eventually([&] { return c.run->Read(0) && (c.queue->getStatus() & mask) != 0; }));
        m_tick.Passes(3);
        EXPECT_EQ(c.trigger->getState(), TRIGGER_RUNNING);
        EXPECT_EQ(c.trigger->getElapsedTime(), 3u);
        EXPECT_EQ(Trigger().getState(), TRIGGER_STOPPED) << "the main test stays stopped";

        c.stop->FireEvent();
        ASSERT_TRUE(Eventually([&] { return !c.run->Read(0) && (c.queue->getStatus() & mask) == 0; }));
        m_tick.Pass();
        EXPECT_EQ(c.trigger->getState(), TRIGGER_STOPPED);
        EXPECT_EQ(client.Calls(), Strings({"start@0", "stop@3"}));
        if (c.log != nullptr) {
            EXPECT_EQ(Drain(*c.log), Strings({"start@0", "stop@3"}));
        }
        // Drain has just emptied the log of a test that has one, so both logs must be empty in
        // every case. Anything found here was written by a test to a log that is not its own.
        EXPECT_TRUE(Drain(m_eventLog).empty());
        EXPECT_TRUE(Drain(m_byteCapEventLog).empty());
        // The client lives for one turn of the loop while its trigger stays, so it is detached
        // before it is destroyed.
        client.DisableTrigger();
    }
}

// A test of its own starts with an event log that holds none of an earlier
// test's events, though no one took them; the main test and a once-test
// with a log alike.
TEST_F(TriggerTest, ANewTestsEventLogHoldsNoneOfAnEarlierTestsEvents)
{
    struct SCase {
        const char* name;
        CBoolParameter* run;
        CTrigger* trigger;
        CEventLog* log;
    };
    const SCase cases[] = {
        {"measurement", ppParamMeasure[0], ppTrigger1[0], &m_eventLog},
        {"byte capture", ppByteCapParamMeasure[0], ppByteCapTrigger1[0], &m_byteCapEventLog},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CUint32Event errors(c.log, 801);
        // Nothing drains the log between the two runs. Each leaves a start, a counter event and a
        // stop, so a log that was not cleared at the second start would hold six entries in place
        // of three.
        for (int test = 0; test < 2; ++test) {
            ASSERT_TRUE(Commit(c.run, true));
            m_tick.Passes(3);
            errors.Write(20, 5);
            ASSERT_TRUE(Commit(c.run, false));
            m_tick.Pass();
        }
        EXPECT_EQ(Drain(*c.log), Strings({"start@0", "other", "stop@3"})) << "the second test's only";
    }
}

}  // namespace
