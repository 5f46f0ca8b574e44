// Sequences: the run/enable state machine, the per-pass step, the stop status
// event, and taking over and releasing the test triggers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Sequence.h"
#include "engine/measure/SequenceManager.h"
#include "engine/measure/tests/support/EvalTestSupport.h"
#include "engine/measure/tests/support/TimingFixture.h"

namespace {

using measuretest::Commit;
using measuretest::CRecordingClient;
using measuretest::Eventually;
using Strings = std::vector<std::string>;

// A procedure that records its calls. With a client, its first step starts
// the client's measurement; it can end a step and fire its stop event at
// given updates.
class CRecordingSequence : public COnceClientSequence {
public:
    CRecordingSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                       CSequenceClient* client, CBoolParameter* enable)
        : COnceClientSequence(manager, stopEvent, run, client, enable)
    {
    }

    void SequenceUpdate() override
    {
        ++m_nUpdates;
        m_calls.push_back("update" + std::to_string(m_nUpdates));
        if (m_pClient != nullptr && (m_nUpdates == 1 || m_nUpdates == m_nRestartStepAt))
            m_pClient->SequenceStart();
        if (m_pClient != nullptr && m_nUpdates == m_nStopStepAt)
            m_pClient->SequenceStop();
        if (m_nUpdates == m_nFinishAt && m_pStopEvent != nullptr)
            m_pStopEvent->FireEvent();
    }
    void SequenceStart() override
    {
        m_nUpdates = 0;
        m_calls.push_back("start");
        COnceClientSequence::SequenceStart();
    }
    void SequenceStop() override
    {
        m_calls.push_back("stop");
        COnceClientSequence::SequenceStop();
    }

    Strings TakeCalls()
    {
        Strings out;
        out.swap(m_calls);
        return out;
    }

    uint32_t m_nStopStepAt = 0;
    uint32_t m_nRestartStepAt = 0;
    uint32_t m_nFinishAt = 0;

private:
    uint32_t m_nUpdates = 0;
    Strings m_calls;
};

class SequenceTest : public measuretest::TimingFixture {
protected:
    void SetUp() override
    {
        TimingFixture::SetUp();
        m_pStopEvent.reset(new CBoolStatusEvent(&m_queue, 20, &m_run, false, 0));
    }
    void TearDown() override
    {
        m_queue.Stop(true);
        m_pStopEvent.reset();
        TimingFixture::TearDown();
    }

    CBoolParameter m_run{&m_params, nullptr, nullptr, false};
    CBoolParameter m_enable{&m_params, nullptr, nullptr, false};
    std::unique_ptr<CBoolStatusEvent> m_pStopEvent;
};

// A script of setting changes and passes; each pass lists the calls it made.
TEST_F(SequenceTest, StateMachineTable)
{
    struct SStep {
        const char* op;  // "run+", "run-", "en+", "en-" or "pass"
        Strings calls;   // for a pass
    };
    struct SCase {
        const char* name;
        bool gated;
        std::vector<SStep> steps;
    };
    const SCase cases[] = {
        {"first step on the start pass, one step per pass, stop on the next pass",
         false,
         {{"run+", {}},
          {"pass", {"start", "update1"}},
          {"pass", {"update2"}},
          {"run-", {}},
          {"pass", {"stop"}},
          {"pass", {}}}},
        {"run set while not enabled starts nothing; enabling later starts",
         true,
         {{"run+", {}}, {"pass", {}}, {"en+", {}}, {"pass", {"start", "update1"}}}},
        {"enable cleared while running stops at the next pass",
         true,
         {{"en+", {}},
          {"run+", {}},
          {"pass", {"start", "update1"}},
          {"en-", {}},
          {"pass", {"stop"}},
          {"en+", {}},
          {"pass", {"start", "update1"}}}},
        {"enable set without run starts nothing", true, {{"en+", {}}, {"pass", {}}, {"pass", {}}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Commit(&m_run, false));
        ASSERT_TRUE(Commit(&m_enable, false));
        CRecordingSequence sequence(&m_tick.Sequences(), m_pStopEvent.get(), &m_run, nullptr,
                                    c.gated ? &m_enable : nullptr);
        int index = 0;
        for (const SStep& s : c.steps) {
            SCOPED_TRACE(index++);
            const std::string op = s.op;
            if (op == "pass") {
                m_tick.Pass();
                EXPECT_EQ(sequence.TakeCalls(), s.calls);
            } else {
                ASSERT_TRUE(Commit(op[0] == 'r' ? &m_run : &m_enable, op.back() == '+'));
            }
        }
    }
}

// Regression: a run parameter set and cleared before the next pass must not
// leave a sequence running with its run parameter false.
TEST_F(SequenceTest, RunSetAndClearedBeforeThePassDoesNotKeepRunning)
{
    CRecordingSequence sequence(&m_tick.Sequences(), m_pStopEvent.get(), &m_run, nullptr, nullptr);
    ASSERT_TRUE(Commit(&m_run, true));
    ASSERT_TRUE(Commit(&m_run, false));
    m_tick.Passes(3);
    EXPECT_FALSE(sequence.IsRunning());
    EXPECT_EQ(sequence.TakeCalls(), Strings());

    // And the other way round: cleared and set again while running, it runs on.
    ASSERT_TRUE(Commit(&m_run, true));
    m_tick.Pass();
    ASSERT_TRUE(Commit(&m_run, false));
    ASSERT_TRUE(Commit(&m_run, true));
    m_tick.Pass();
    EXPECT_TRUE(sequence.IsRunning());
    EXPECT_EQ(sequence.TakeCalls(), Strings({"start", "update1", "update2"}));
}

// What a remote start or stop of a sequence waits for: the firing is carried
// out once a pass started or stopped the sequence.
TEST_F(SequenceTest, AFiringIsCarriedOutOnceAPassTookIt)
{
    CRecordingSequence sequence(&m_tick.Sequences(), m_pStopEvent.get(), &m_run, nullptr, nullptr);
    CBoolStatusEvent start(&m_queue, 20, &m_run, true, 0);
    const uint32_t bit = 1u << 20;
    const uint64_t started = FireAndRun(&start);
    EXPECT_NE(m_queue.getStatus() & bit, 0u);
    EXPECT_FALSE(start.IsCarriedOut(started));
    m_tick.Pass();
    EXPECT_TRUE(sequence.IsRunning());
    EXPECT_TRUE(start.IsCarriedOut(started));

    const uint64_t stopped = FireAndRun(m_pStopEvent.get());
    EXPECT_EQ(m_queue.getStatus() & bit, 0u);
    EXPECT_FALSE(m_pStopEvent->IsCarriedOut(stopped));
    m_tick.Pass();
    EXPECT_FALSE(sequence.IsRunning());
    EXPECT_TRUE(m_pStopEvent->IsCarriedOut(stopped));
    EXPECT_EQ(sequence.TakeCalls(), Strings({"start", "update1", "stop"}));
}

// What the loss of the module link does to the sequences: each running one
// is stopped by its stop event, as by its stop command; a stopped one is
// left alone (no firing, no transaction), and one without a stop event too.
TEST_F(SequenceTest, StopSequencesFiresTheStopOfEachRunningSequence)
{
    CBoolParameter idleRun{&m_params, nullptr, nullptr, false};
    CBoolStatusEvent idleStop(&m_queue, 21, &idleRun, false, 0);
    CRecordingSequence running(&m_tick.Sequences(), m_pStopEvent.get(), &m_run, nullptr, nullptr);
    CRecordingSequence idle(&m_tick.Sequences(), &idleStop, &idleRun, nullptr, nullptr);
    CRecordingSequence unstoppable(&m_tick.Sequences(), nullptr, &m_run, nullptr, nullptr);
    CBoolStatusEvent start(&m_queue, 20, &m_run, true, 0);
    FireAndRun(&start);
    m_tick.Pass();
    ASSERT_TRUE(running.IsRunning());
    ASSERT_TRUE(m_tick.Sequences().SequencesStopped()) << "nothing was fired to stop yet";
    ASSERT_TRUE(Eventually([this] { return m_queue.IsIdle(); }));
    const uint64_t stopsBefore = m_pStopEvent->getFired();

    m_tick.Sequences().StopSequences();
    EXPECT_EQ(m_pStopEvent->getFired(), stopsBefore + 1);
    EXPECT_EQ(idleStop.getFired(), 0u);
    ASSERT_TRUE(Eventually([this] { return !m_run.Read(0); }));
    EXPECT_EQ(m_queue.getStatus() & (1u << 20), 0u);
    // Stopped once a pass has carried the stop out.
    EXPECT_FALSE(m_tick.Sequences().SequencesStopped());
    {
        CWriteTransaction wait(&m_params, 0);  // the stop's transaction has ended
    }
    m_tick.Pass();
    EXPECT_TRUE(m_tick.Sequences().SequencesStopped());
    EXPECT_FALSE(running.IsRunning());
    EXPECT_FALSE(unstoppable.IsRunning());
    EXPECT_EQ(running.TakeCalls(), Strings({"start", "update1", "stop"}));
    EXPECT_EQ(idle.TakeCalls(), Strings());

    // Nothing left running: nothing is fired.
    m_tick.Sequences().StopSequences();
    EXPECT_EQ(m_pStopEvent->getFired(), stopsBefore + 1);
}

TEST_F(SequenceTest, FinishedProcedureStopsThroughItsStopEvent)
{
    CRecordingSequence sequence(&m_tick.Sequences(), m_pStopEvent.get(), &m_run, nullptr, nullptr);
    sequence.m_nFinishAt = 3;
    ASSERT_TRUE(Commit(&m_run, true));
    m_tick.Passes(3);
    ASSERT_TRUE(Eventually([this] { return !m_run.Read(0); })) << "the status-event thread clears the run parameter";
    // Its transaction may still be running the sequence's executables: a
    // transaction of our own waits for it to end (and recovers).
    {
        CWriteTransaction wait(&m_params, 0);
    }
    m_tick.Pass();
    EXPECT_FALSE(sequence.IsRunning());
    EXPECT_EQ(sequence.TakeCalls(), Strings({"start", "update1", "update2", "update3", "stop"}));
}

TEST_F(SequenceTest, ManagerStepsInRegistrationOrderAndTwiceWhenRegisteredTwice)
{
    CRecordingSequence first(&m_tick.Sequences(), nullptr, &m_run, nullptr, nullptr);
    CRecordingSequence second(&m_tick.Sequences(), nullptr, &m_run, nullptr, nullptr);
    ASSERT_TRUE(Commit(&m_run, true));
    m_tick.Sequences().Register(&first);
    m_tick.Pass();
    EXPECT_EQ(first.TakeCalls(), Strings({"start", "update1", "update2"}));
    EXPECT_EQ(second.TakeCalls(), Strings({"start", "update1"}));
    m_tick.Sequences().Unregister(&first);
    m_tick.Pass();
    EXPECT_EQ(first.TakeCalls(), Strings());
    EXPECT_EQ(second.TakeCalls(), Strings({"update2"}));
}

// A client sequence takes over a sequence trigger: a running test is stopped
// (clients and stop event), the procedure times its steps by the trigger's
// clock, the run parameter is ignored, and the release stops a running step.
TEST_F(SequenceTest, TakeoverAndReleaseTable)
{
    struct SCase {
        const char* name;
        CTrigger* trigger;
        CSequenceClient* client;
        CBoolParameter* run;
        std::function<eTriggerState()> state;
        bool hasEventLog;
    };
    const SCase cases[] = {
        {"measurement trigger", ppTrigger1[0], ppTrigger1[0], ppParamMeasure[0],
         [] { return ppTrigger1[0]->getState(); }, true},
        {"jitter trigger", ppJitterMeasTrigger1[0], ppJitterMeasTrigger1[0], ppJitterMeasParamMeasure[0],
         [] { return ppJitterMeasTrigger1[0]->getState(); }, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordingClient client(c.trigger);
        client.EnableTrigger();
        CRecordingSequence sequence(&m_tick.Sequences(), m_pStopEvent.get(), &m_run, c.client, nullptr);
        sequence.m_nStopStepAt = 13;
        sequence.m_nRestartStepAt = 15;

        ASSERT_TRUE(Commit(c.run, true));
        m_tick.Passes(5);
        ASSERT_EQ(c.state(), TRIGGER_RUNNING);
        Drain(m_eventLog);

        // Takeover (after this pass's trigger step): the test stops, and the
        // first step starts on the same pass.
        ASSERT_TRUE(Commit(&m_run, true));
        m_tick.Pass();
        EXPECT_TRUE(c.client->IsSequenceEnabled());
        EXPECT_EQ(client.Calls(), Strings({"start@0", "stop@6", "start@0"}));
        if (c.hasEventLog) {
            EXPECT_EQ(Drain(m_eventLog), Strings({"stop@6", "start@0"}));
        }
        EXPECT_EQ(c.state(), TRIGGER_RUNNING) << "the state machine rests where it was";

        // The run parameter is ignored, without blocking the transaction.
        ASSERT_TRUE(Commit(c.run, false));
        for (uint32_t pass = 1; pass <= 10; ++pass) {
            m_tick.Pass();
            EXPECT_EQ(sequence.getClientElapsedTime(), pass);
            EXPECT_EQ(sequence.isClientSecondBoundary(), pass == 10);
        }
        EXPECT_EQ(c.state(), TRIGGER_RUNNING);

        // The procedure ends its step (no stop event) and starts another;
        // the steps are one test, whose log keeps the earlier step's events.
        CUint32Event errors(&m_eventLog, 801);
        errors.Write(11, 5);
        m_tick.Passes(4);
        EXPECT_EQ(client.Calls(), Strings({"start@0", "stop@6", "start@0", "stop@12", "start@0"}));
        if (c.hasEventLog) {
            EXPECT_EQ(Drain(m_eventLog), Strings({"other", "start@0"}));
        } else {
            Drain(m_eventLog);
        }

        // Release: the running step stops, the trigger is free again.
        ASSERT_TRUE(Commit(&m_run, false));
        m_tick.Pass();
        EXPECT_FALSE(c.client->IsSequenceEnabled());
        EXPECT_EQ(client.Calls().back(), "stop@1");
        if (c.hasEventLog) {
            EXPECT_TRUE(Drain(m_eventLog).empty());
        }
        ASSERT_TRUE(Commit(c.run, true));
        ASSERT_TRUE(Commit(c.run, false));
        m_tick.Pass();
        EXPECT_EQ(c.state(), TRIGGER_STOPPED);
        Drain(m_eventLog);
        client.DisableTrigger();
    }
}

TEST_F(SequenceTest, RunParameterDoesNotStartATakenOverTrigger)
{
    CRecordingClient client(ppTrigger1[0]);
    client.EnableTrigger();
    CRecordingSequence sequence(&m_tick.Sequences(), m_pStopEvent.get(), &m_run, ppTrigger1[0], nullptr);
    sequence.m_nStopStepAt = 1;  // the procedure's first step ends at once
    ASSERT_TRUE(Commit(&m_run, true));
    m_tick.Pass();
    client.Clear();
    ASSERT_TRUE(Commit(ppParamMeasure[0], true));
    m_tick.Passes(3);
    EXPECT_EQ(ppTrigger1[0]->getState(), TRIGGER_STOPPED);
    EXPECT_TRUE(client.Calls().empty());
    ASSERT_TRUE(Commit(&m_run, false));
    m_tick.Pass();
    ASSERT_TRUE(Commit(ppParamMeasure[0], false));
    client.DisableTrigger();
}

}  // namespace
