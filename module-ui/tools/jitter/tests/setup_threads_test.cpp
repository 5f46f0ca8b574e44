// The jitter and wander setup threads against the real engine: the trials
// change nothing and answer by the engine's rules; a run is one
// transaction between two settle times and always ends its box; requests
// made while a run goes are run after it, each box with its own end; the
// pages' steps keep one object per page unit and port, and do nothing at
// a close while the program shuts down.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"
#include "module-ui/tools/jitter/ModeSetupPages.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/tools/jitter/tests/support/ModeSetupTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

using namespace modesetuptest;

namespace {

// One row per mode, so that the same checks run for jitter and for wander. A test that loops over
// kKinds must leave its mode off at the end of a round, because the engine refuses wander while
// jitter is on.
struct SKind {
    const char* name;
    // Called as test(port, on). True means the engine would accept the switch; the trial itself
    // must change nothing.
    bool (*test)(int, bool);
    // Returns a new object that the caller owns; the tests put it in a unique_ptr straight away.
    CModeSetupThread* (*make)(int port);
    // An array indexed by port: mode[1] is port 1's parameter, and Read(0) is used on it just as
    // on mode[0].
    CBoolParameter** mode;
    // The measurement that a run in the off direction stops together with the mode, also indexed
    // by port.
    CBoolParameter** measure;
};

// The lambdas capture nothing, which is what lets them convert to the plain function pointer in
// make.
const SKind kKinds[] = {
    {"jitter", CJitterSetupThread::Test, [](int port) -> CModeSetupThread* { return new CJitterSetupThread(port); },
     ppParamJitterNormalMode, ppJitterMeasParamMeasure},
    {"wander", CWanderSetupThread::Test, [](int port) -> CModeSetupThread* { return new CWanderSetupThread(port); },
     ppParamWander, ppWanderMeasParamMeasure},
};

// Puts the receiver on a PDH line at 2M before each test and adds the helper for a complete run.
class SetupThreads : public SetupFrame {
protected:
    void SetUp() override
    {
        // The base comes first: it has to set up the engine before Line can send it commands.
        SetupFrame::SetUp();
        ASSERT_TRUE(Line(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;"));
    }
    // A run of the thread in the direction behind a box tag, as the box
    // starts it; waits until it has ended.
    static void RunOnce(CModeSetupThread* t, bool on, LPARAM tag)
    {
        // Direction and tag are set before Start, so the run finds both when it begins.
        t->setOn(on);
        t->Request(tag);
        t->Start(nullptr);
        // A failed ASSERT here leaves only RunOnce, not the calling test, so the caller's own
        // checks still execute after a timeout.
        ASSERT_TRUE(PumpUntil([&] { return !t->IsRunning(); }));
    }
};

// Goes through all eight combinations of mode, direction and present state, including the switches
// that would change nothing, such as off while already off.
TEST_F(SetupThreads, TrialsLeaveTheTextAndTheLockAsTheyWere)
{
    for (const SKind& k : kKinds)
        for (bool on : {true, false})
            for (bool switchedOn : {false, true}) {
                SCOPED_TRACE(std::string(k.name) + (on ? " on" : " off") + (switchedOn ? ", mode on" : ", mode off"));
                // Both modes go off in a transaction of their own first. Otherwise the wander
                // rounds could start with jitter still on from the round before, and switching
                // wander on would be refused.
                ASSERT_TRUE(m_engine->Transaction({{ppParamJitterNormalMode, false}, {ppParamWander, false}}));
                ASSERT_TRUE(m_engine->Transaction({{k.mode, switchedOn}})) << m_engine->Refusal();
                // The saved text stands for the whole configuration, so a side effect on some
                // other parameter shows up too, not only one on the mode.
                const std::string before = m_engine->Saved();
                EXPECT_TRUE(k.test(0, on)) << "the rules accept the switch";
                EXPECT_EQ(m_engine->Saved(), before);
                EXPECT_EQ(k.mode[0]->Read(0), switchedOn);
                EXPECT_TRUE(TransactionFree());
            }
}

// Each case switches on one conflicting mode, expects the trial to say no, then makes the same
// switch for real to prove that the expected rule was the reason.
TEST_F(SetupThreads, TrialsAnswerByTheEnginesRules)
{
    struct SCase {
        const char* name;
        bool (*test)(int, bool);
        CBoolParameter** mode;
        CBoolParameter** other;  // switched on first
        const char* refusal;
    };
    const SCase cases[] = {
        {"jitter with wander on", CJitterSetupThread::Test, ppParamJitterNormalMode, ppParamWander,
         "Wander invalid with Jitter"},
        {"wander with jitter on", CWanderSetupThread::Test, ppParamWander, ppParamJitterNormalMode,
         "Wander invalid with Jitter"},
        {"wander with VF on", CWanderSetupThread::Test, ppParamWander, ppParamVf, "Wander invalid with Vf"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left. For example, wander is still on after the first case
        // and would make the second case's jitter switch fail.
        ASSERT_TRUE(
            m_engine->Transaction({{ppParamJitterNormalMode, false}, {ppParamWander, false}, {ppParamVf, false}}));
        ASSERT_TRUE(m_engine->Transaction({{c.other, true}})) << m_engine->Refusal();
        // Takes out the messages logged by the preparation, so that the check after the trial sees
        // only the trial's own.
        m_engine->Messages();
        const std::string before = m_engine->Saved();
        EXPECT_FALSE(c.test(0, true));
        EXPECT_TRUE(m_engine->Messages().empty()) << "the trial logs nothing";
        EXPECT_EQ(m_engine->Saved(), before);
        EXPECT_TRUE(TransactionFree());
        // The same switch made for real is refused by that rule.
        EXPECT_FALSE(m_engine->Transaction({{c.mode, true}}));
        EXPECT_EQ(m_engine->Refusal(), c.refusal);
    }
}

// A trial can also fail because of a running measurement rather than a conflicting mode. It has to
// report that without stopping the measurement.
TEST_F(SetupThreads, OffWhileAMeasurementRunsIsAnsweredAndStopsNothing)
{
    ASSERT_TRUE(m_engine->Transaction({{ppParamJitterNormalMode, true}})) << m_engine->Refusal();
    ASSERT_TRUE(Line(":START;"));
    m_engine->RunEvents();
    // A precondition: if the start had not taken effect, the refusal expected below would have no
    // cause.
    ASSERT_TRUE(ppParamMeasure[0]->Read(0));
    const std::string before = m_engine->Saved();
    // Leaving the jitter mode changes the jitter block's enable, which the
    // running test holds.
    EXPECT_FALSE(CJitterSetupThread::Test(0, false));
    // Leaving a wander mode that is not on changes nothing that it holds.
    EXPECT_TRUE(CWanderSetupThread::Test(0, false));
    EXPECT_TRUE(ppParamMeasure[0]->Read(0)) << "the measurement still runs";
    EXPECT_TRUE(ppParamJitterNormalMode[0]->Read(0));
    EXPECT_EQ(m_engine->Saved(), before);
    EXPECT_TRUE(TransactionFree());
    ASSERT_TRUE(Line(":STOP;"));
    m_engine->RunEvents();
}

// Each round does an on run and then an off run with the same object. The recorded sleeps show
// what was already written at each settle time, which places the transaction between them.
TEST_F(SetupThreads, ARunIsOneTransactionBetweenTwoSettleTimesAndEndsItsBox)
{
    for (const SKind& k : kKinds) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<CModeSetupThread> t(k.make(0));
        // Chooses the parameter whose value is noted at each sleep. The record starts afresh, so
        // two entries are expected after each run.
        RecordSleeps(k.mode);
        Trace();
        RunOnce(t.get(), true, 41);
        EXPECT_TRUE(k.mode[0]->Read(0));
        // Settled before the transaction opens and after it ended.
        ASSERT_EQ(Sleeps().size(), 2u);
        EXPECT_EQ(Sleeps()[0].ms, 100u);
        EXPECT_FALSE(Sleeps()[0].inTransaction);
        EXPECT_FALSE(Sleeps()[0].value) << "nothing written before the first settle time";
        EXPECT_EQ(Sleeps()[1].ms, 100u);
        EXPECT_FALSE(Sleeps()[1].inTransaction);
        EXPECT_TRUE(Sleeps()[1].value) << "committed before the second";
        EXPECT_EQ(Posted(), (std::vector<SPosted>{{kEndMessage, kEndWord, 41}}));

        // Off also stops the mode's measurement, in the same transaction.
        ASSERT_TRUE(m_engine->Transaction({{k.measure, true}})) << m_engine->Refusal();
        m_engine->Pass();  // the measurement's trigger takes the start
        // From here the sleeps note the measurement instead of the mode: true at the first settle
        // time and false at the second means it stopped in between.
        RecordSleeps(k.measure);
        Trace();
        RunOnce(t.get(), false, 42);
        EXPECT_FALSE(k.mode[0]->Read(0));
        EXPECT_FALSE(k.measure[0]->Read(0));
        ASSERT_EQ(Sleeps().size(), 2u);
        EXPECT_TRUE(Sleeps()[0].value) << "the measurement ran until the transaction";
        EXPECT_FALSE(Sleeps()[1].value);
        EXPECT_EQ(Posted(), (std::vector<SPosted>{{kEndMessage, kEndWord, 42}}));
        EXPECT_TRUE(TransactionFree());
    }
}

// No RecordSleeps here, so the thread's own waiting is timed. Two settle times of 100 ms give at
// least 200 ms; there is no upper bound, as a busy machine may take longer.
TEST_F(SetupThreads, ARunTakesItsTwoSettleTimesByDefault)
{
    std::unique_ptr<CModeSetupThread> t(new CJitterSetupThread(0));
    const auto start = std::chrono::steady_clock::now();
    RunOnce(t.get(), true, 5);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_TRUE(ppParamJitterNormalMode[0]->Read(0));
}

// Wander is already on, so the engine refuses jitter inside the run. Both settle times and the end
// message must still come, or the box would stay open.
TEST_F(SetupThreads, ARefusedRunChangesNothingAndStillEndsItsBox)
{
    ASSERT_TRUE(m_engine->Transaction({{ppParamWander, true}})) << m_engine->Refusal();
    const std::string before = m_engine->Saved();
    std::unique_ptr<CModeSetupThread> t(new CJitterSetupThread(0));
    RecordSleeps(ppParamJitterNormalMode);
    Trace();
    RunOnce(t.get(), true, 77);
    EXPECT_EQ(m_engine->Saved(), before);
    EXPECT_FALSE(ppParamJitterNormalMode[0]->Read(0));
    EXPECT_EQ(Sleeps().size(), 2u);
    EXPECT_EQ(Posted(), (std::vector<SPosted>{{kEndMessage, kEndWord, 77}}));
    EXPECT_TRUE(TransactionFree());
}

// Four units on two ports give eight different objects. The three jitter units share a kind but
// not an object, so a request of one page cannot overwrite the direction or tag of another.
TEST_F(SetupThreads, EachPageUnitKeepsItsOwnObjectPerPort)
{
    using namespace modesetup;
    const EPageUnit units[] = {UNIT_JITTER_SHEET, UNIT_JITTER_TOLERANCE, UNIT_JITTER_TRANSFER, UNIT_WANDER_SHEET};
    std::vector<CModeSetupThread*> seen;
    for (EPageUnit unit : units)
        for (int port : {0, 1}) {
            SCOPED_TRACE(std::to_string(unit) + " port " + std::to_string(port));
            CModeSetupThread* t = threadOf(unit, port);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(threadOf(unit, port), t) << "made once, then reused";
            EXPECT_EQ(t->getPort(), port);
            EXPECT_EQ(t->getKind(), unit == UNIT_WANDER_SHEET ? KIND_WANDER : KIND_JITTER);
            for (CModeSetupThread* other : seen)
                EXPECT_NE(other, t);
            seen.push_back(t);
        }
    // Ports just outside 0 and 1, and the unit count used as a unit, must give null rather than an
    // object.
    for (int port : {-1, 2})
        EXPECT_EQ(threadOf(UNIT_JITTER_SHEET, port), nullptr);
    EXPECT_EQ(threadOf(PAGE_UNITS, 0), nullptr);
}

// Covers a page that is closed before its entry has been carried out. The off request must neither
// overtake the on request nor replace it.
TEST_F(SetupThreads, ACloseWhileTheEntryRunWaitsRunsBothInOrder)
{
    CModeSetupThread* t = modesetup::threadOf(modesetup::UNIT_JITTER_SHEET, 0);
    RecordSleeps(ppParamJitterNormalMode);
    std::vector<LPARAM> tags;
    Trace();
    {
        // The test holds the transaction: the entry run waits in its StartWrite.
        CWriteTransaction hold(ppParameterManager[0], 0);
        ASSERT_EQ(modesetup::switchMode(modesetup::UNIT_JITTER_SHEET, 0, true), 0);
        kit_test_pump();
        // One recorded sleep means that the entry run has passed its first settle time and can get
        // no further while the transaction is held.
        ASSERT_TRUE(PumpUntil([&] { return Sleeps().size() == 1; }));
        // The result 0 comes back although the first run is still held up: the request is queued
        // on the same object without waiting.
        ASSERT_EQ(modesetup::switchMode(modesetup::UNIT_JITTER_SHEET, 0, false), 0);
        kit_test_pump();
        tags = BoxTags();
        ASSERT_EQ(tags.size(), 2u) << "each request shows its own box";
        EXPECT_TRUE(t->IsRunning());
        // Gives up the held transaction, so that the waiting run can open its own.
        hold.Recover();
    }
    // The boxes are waited for as well as the thread, since both have to be gone before the order
    // of the end messages is compared.
    ASSERT_TRUE(PumpUntil([&] { return !t->IsRunning() && BoxTags().empty(); }));
    EXPECT_EQ(Posted(), (std::vector<SPosted>{{kEndMessage, kEndWord, tags[0]}, {kEndMessage, kEndWord, tags[1]}}));
    EXPECT_FALSE(ppParamJitterNormalMode[0]->Read(0)) << "the close came last";
    // Two transactions, each between its two settle times; the entry's was made.
    const std::vector<SSleep> sleeps = Sleeps();
    ASSERT_EQ(sleeps.size(), 4u);
    EXPECT_TRUE(sleeps[1].value);
    EXPECT_FALSE(sleeps[3].value);
}

// Many requests during one run are merged: only the latest direction counts, but every tag gets
// its end message.
TEST_F(SetupThreads, TenAlternatingRequestsEndInTheLastDirection)
{
    for (bool last : {false, true}) {
        SCOPED_TRACE(last ? "last on" : "last off");
        std::unique_ptr<CModeSetupThread> t(new CWanderSetupThread(0));
        RecordSleeps(ppParamWander);
        Trace();
        std::vector<SPosted> expected;
        {
            CWriteTransaction hold(ppParameterManager[0], 0);
            for (int i = 0; i < 10; ++i) {
                // Alternates so that the tenth request has the wanted direction. With last false,
                // i = 0 gives on and i = 9 gives off; with last true it is the other way round.
                t->setOn(((i % 2) == 1) == last);
                t->Request(static_cast<LPARAM>(100 + i));
                t->Start(nullptr);
                expected.push_back({kEndMessage, kEndWord, static_cast<LPARAM>(100 + i)});
            }
            hold.Recover();
        }
        ASSERT_TRUE(PumpUntil([&] { return !t->IsRunning(); }));
        EXPECT_EQ(Posted(), expected) << "every box ends, in request order";
        EXPECT_EQ(ppParamWander[0]->Read(0), last);
        // Two sleeps for the run that was held up and two for the single run that serves the rest;
        // one run per request would give twenty.
        EXPECT_EQ(Sleeps().size(), 4u) << "the waiting requests share one more transaction";
        EXPECT_TRUE(TransactionFree());
    }
}

// Wander is switched on beforehand, so an off run that was started by mistake would show in the
// parameter.
TEST_F(SetupThreads, ACloseWhileTheProgramShutsDownShowsNoBoxAndRunsNothing)
{
    ASSERT_TRUE(m_engine->Transaction({{ppParamWander, true}})) << m_engine->Refusal();
    CModeSetupThread* t = modesetup::threadOf(modesetup::UNIT_WANDER_SHEET, 0);
    RecordSleeps(ppParamWander);
    m_frame->shutting = 1;
    Trace();
    // The result is -1 where an accepted request gives 0.
    EXPECT_EQ(modesetup::switchMode(modesetup::UNIT_WANDER_SHEET, 0, false), -1);
    kit_test_pump();
    EXPECT_TRUE(BoxTags().empty());
    EXPECT_FALSE(t->IsRunning());
    EXPECT_TRUE(Sleeps().empty());
    EXPECT_TRUE(Posted().empty());
    EXPECT_TRUE(ppParamWander[0]->Read(0));
}

TEST_F(SetupThreads, TheProgramsEndWaitsForASleepingRun)
{
    std::unique_ptr<CModeSetupThread> t(new CJitterSetupThread(0));
    RecordSleeps(ppParamJitterNormalMode, 0, 300);
    t->setOn(true);
    t->Request(9);
    t->Start(nullptr);
    // Makes sure that the run has begun and reached a sleep; the short wait below would otherwise
    // prove nothing.
    ASSERT_TRUE(PumpUntil([&] { return !Sleeps().empty(); }));
    // The first wait has to give up while the run goes on, and the second has to last until the
    // run is over. Giving up must not cancel the run, as the mode is still written.
    EXPECT_FALSE(CModeSetupThread::WaitForAll(20)) << "a run sleeps: not ended yet";
    EXPECT_TRUE(CModeSetupThread::WaitForAll(2000));
    EXPECT_FALSE(t->IsRunning());
    EXPECT_TRUE(ppParamJitterNormalMode[0]->Read(0)) << "the run was finished, not cut";
    EXPECT_TRUE(TransactionFree());
}

// Derives from SetupFrame directly, so the line setup and RunOnce of SetupThreads are not
// available here and the runs are written out.
class SetupThreadsTwoPorts : public SetupFrame {
protected:
    SetupThreadsTwoPorts() : SetupFrame(2, 2) {}  // the dual mode builds both ports
};

TEST_F(SetupThreadsTwoPorts, APortOneRunWritesOnlyPortOnesObjects)
{
    for (const SKind& k : kKinds) {
        SCOPED_TRACE(k.name);
        ASSERT_NE(k.mode[1], nullptr);
        // Taken anew for each mode, then compared after the on run: port 1's switch must not
        // appear in the saved text.
        const std::string port0 = m_engine->Saved();
        std::unique_ptr<CModeSetupThread> t(k.make(1));
        t->setOn(true);
        t->Request(1);
        t->Start(nullptr);
        ASSERT_TRUE(PumpUntil([&] { return !t->IsRunning(); }));
        EXPECT_TRUE(k.mode[1]->Read(0));
        EXPECT_FALSE(k.mode[0]->Read(0));
        EXPECT_EQ(m_engine->Saved(), port0);
        // The off run checks the other direction and also clears port 1 for the next round, where
        // wander would be refused with jitter still on.
        t->setOn(false);
        t->Request(2);
        t->Start(nullptr);
        ASSERT_TRUE(PumpUntil([&] { return !t->IsRunning(); }));
        EXPECT_FALSE(k.mode[1]->Read(0));
    }
}

}  // namespace
