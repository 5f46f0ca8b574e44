// Engine notifications to windows: the words the GUI executables, the trigger
// status client and the remote-update client post, which changes post
// nothing, and that a burst of remote lines leaves one refresh in the queue.
#include "module-ui/widgets/CGuiBoolExecutable.h"
#include "module-ui/widgets/CGuiBoolOrExecutable.h"
#include "module-ui/widgets/CGuiEnumExecutable.h"
#include "module-ui/widgets/CGuiRemoteUpdate.h"
#include "module-ui/widgets/CGuiStatusClient.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include "engine/measure/Trigger.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace widgetstest;

namespace {

// Counts its runs; priority 0 turns a change of its parameter into a full
// reconfiguration of the instance.
class CCountingExecutable : public CExecutable {
public:
    // The priority is fixed in the constructor, before a test can register the object with a
    // parameter.
    explicit CCountingExecutable(eExecPriority priority) { setPriority(priority); }
    bool Execute() override
    {
        ++runs;
        return true;
    }
    int runs = 0;
};

// The parameters start at false, false and 0, so the first commit of true or of a nonzero number
// is a real change. They are declared after the manager because they are built on it.
class NotificationsTest : public FrameFixture {
protected:
    CParamManager m_manager{nullptr, nullptr};
    CBoolParameter m_a{&m_manager, "A", nullptr, false};
    CBoolParameter m_b{&m_manager, "B", nullptr, false};
    CEnumParameter m_e{&m_manager, 8, "E", nullptr, nullptr, 0};
};

TEST_F(NotificationsTest, EachKindPostsItsValueInTheHighHalfAndItsIdInTheLowHalf)
{
    CGuiBoolExecutable alarm(m_frame, 41602, &m_a, false);
    CGuiBoolOrExecutable laser(m_frame, 41604, &m_a, &m_b, false);
    CGuiEnumExecutable type(m_frame, 41611, &m_e, false);
    EXPECT_STREQ("CGuiBoolExecutable", alarm.getName());
    EXPECT_STREQ("CGuiBoolOrExecutable", laser.getName());
    EXPECT_STREQ("CGuiEnumExecutable", type.getName());
    EXPECT_EQ(EXEC_PRIORITY_2, alarm.getPriority());

    // The cases build on one another and must stay in this order. "A false" still expects 1 from
    // the or, because the case before it set B, and the repeated 5 is no change only after the
    // first 5.
    struct SCase {
        const char* what;
        std::function<bool()> write;
        std::vector<SCommand> posted;  // in the order the manager runs them
    } cases[] = {
        // 0x1A282: A true watched by 41602, and the or of 41604 now 1.
        {"A true", [&] { return Commit(&m_a, true); }, {{41602, 1}, {41604, 1}}},
        {"B true, A still true", [&] { return Commit(&m_b, true); }, {{41604, 1}}},
        // 0xA282.
        {"A false", [&] { return Commit(&m_a, false); }, {{41602, 0}, {41604, 1}}},
        {"B false: both false", [&] { return Commit(&m_b, false); }, {{41604, 0}}},
        {"enum 5", [&] { return Commit(&m_e, 5); }, {{41611, 5}}},
        {"same value again: no change", [&] { return Commit(&m_e, 5); }, {}},
    };
    // The queue is emptied after each case, so a surplus command shows up under the case that
    // posted it and not under the next.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.write());
        pump();
        EXPECT_EQ(c.posted, taken());
    }
}

TEST_F(NotificationsTest, TheWordCarriesTheValueAsItWasWhenTheTransactionExecuted)
{
    CGuiBoolExecutable watch(m_frame, 41602, &m_a, false);
    // Both commits run before the queue is pumped. A window that read the parameter on arrival
    // would see false twice; the expected 1 and then 0 can only come from the posted words.
    ASSERT_TRUE(Commit(&m_a, true));
    ASSERT_TRUE(Commit(&m_a, false));
    pump();
    EXPECT_EQ((std::vector<SCommand>{{41602, 1}, {41602, 0}}), taken());
}

TEST_F(NotificationsTest, WhileDisabledOrWithoutATargetWindowNothingIsPosted)
{
    CGuiBoolExecutable watch(m_frame, 41602, &m_a, false);
    // The switch is static and shared by the GUI executables, so it has to be put back within the
    // test or later tests would post nothing.
    CGuiExecutable::bDisabled = true;
    EXPECT_FALSE(watch.Execute());
    // The commit succeeds although the executable returns false while disabled: a notification
    // that is not posted does not fail the transaction.
    ASSERT_TRUE(Commit(&m_a, true));
    CGuiExecutable::bDisabled = false;
    // Pumped after the switch is back, which shows that the change made meanwhile is not posted
    // later.
    pump();
    EXPECT_TRUE(taken().empty());

    // An object whose window was not created, as distinct from the null target below. Both must
    // make Execute return false.
    CWnd windowless("none");
    CGuiBoolExecutable orphan(&windowless, 41603, &m_b, false);
    EXPECT_FALSE(orphan.Execute());
    CGuiBoolExecutable nobody(nullptr, 41603, &m_b, false);
    EXPECT_FALSE(nobody.Execute());
}

TEST_F(NotificationsTest, ADestroyedExecutableHasLeftItsParameters)
{
    {
        // The inner scope ends the executable before the commits. If it stayed registered with
        // either parameter, that commit would call a destroyed object, so it has to leave both A
        // and B.
        CGuiBoolOrExecutable gone(m_frame, 41605, &m_a, &m_b, false);
    }
    ASSERT_TRUE(Commit(&m_a, true));
    ASSERT_TRUE(Commit(&m_b, true));
    pump();
    EXPECT_TRUE(taken().empty());
}

TEST_F(NotificationsTest, AFullReconfigurationSkipsTheBlockedMeasurementHook)
{
    // Declared before the executable that watches it, so it is still there when that one leaves
    // its parameter on destruction.
    CBoolParameter measure(&m_manager, nullptr, nullptr, false);
    CGuiBoolExecutable running(m_frame, 41601, &measure, true);
    CGuiBoolExecutable injection(m_frame, 41602, &m_a, false);
    EXPECT_TRUE(running.getBlockInReconfig());
    EXPECT_FALSE(injection.getBlockInReconfig());
    CCountingExecutable reconfigure(EXEC_PRIORITY_RECONFIG);
    // Committing B now runs the reconfiguration, which calls executables whose own parameters did
    // not change.
    m_b.Register(&reconfigure);

    ASSERT_TRUE(Commit(&m_b, true));
    EXPECT_EQ(1, reconfigure.runs);
    pump();
    // A was not written, yet 41602 posts its present value 0 because the reconfiguration runs it
    // too. 41601 is missing since it was built with the block flag set.
    EXPECT_EQ((std::vector<SCommand>{{41602, 0}}), taken());

    // Its own parameter still reaches it.
    ASSERT_TRUE(Commit(&measure, true));
    pump();
    EXPECT_EQ((std::vector<SCommand>{{41601, 1}}), taken());
    // The parameter belongs to the fixture and outlives this local executable, so the registration
    // must be withdrawn before the function ends.
    m_b.Unregister(&reconfigure);
}

TEST_F(NotificationsTest, TheStatusClientPostsEveryStateOfItsTrigger)
{
    // Declared outside the scope of the client, which leaves the trigger's list when it is
    // destroyed.
    CManualTrigger trigger;
    {
        CGuiStatusClient status(m_frame, 41606, &trigger);
        // 0x3A286 for a run without set duration.
        for (eTriggerState s : {TRIGGER_RUNNING, TRIGGER_STOPPED, TRIGGER_WAITING, TRIGGER_TIMED})
            trigger.change(s);
        pump();
        // The word carries the state's number, and the states were changed out of numerical order
        // on purpose of the check: 3, 0, 1, 2 must arrive as sent. For 41606, which is 0xA286,
        // state 3 gives 0x3A286.
        EXPECT_EQ((std::vector<SCommand>{{41606, 3}, {41606, 0}, {41606, 1}, {41606, 2}}), taken());
    }
    EXPECT_TRUE(trigger.getStatusClientList().empty());
    trigger.change(TRIGGER_RUNNING);
    pump();
    EXPECT_TRUE(taken().empty());
}

TEST_F(NotificationsTest, APostFromAnEngineThreadReachesTheWindowOnTheUserInterfaceThread)
{
    CGuiEnumExecutable type(m_frame, 41611, &m_e, false);
    std::thread engine([&] { EXPECT_TRUE(Commit(&m_e, 3)); });
    // Joined before the check, so the commit is complete and an empty command list means that the
    // post is waiting in the queue, not that it has yet to be made.
    engine.join();
    EXPECT_TRUE(m_frame->commands.empty());  // nothing ran the window's code yet
    pump();
    EXPECT_EQ((std::vector<SCommand>{{41611, 3}}), taken());
}

// The processor's end of a remote line, on a remote-control thread of the test's own.
class RemoteUpdateTest : public NotificationsTest {
protected:
    // One line that writes the enumeration; the processor's verdict.
    bool line(int32_t value)
    {
        // Writing opens the line for instance 0 and must come before the parameter is written.
        // ProcessEnd closes it and returns whether the values were taken.
        m_processor.Writing(0);
        m_e.Write(value, 0);
        return m_processor.ProcessEnd(true);
    }
    // Sends the lines from one extra thread and joins it before returning, so the result can be
    // read without a lock and the posts are already queued.
    bool lines(int count, int32_t first)
    {
        bool all = true;
        std::thread remote([&] {
            // The value alternates between first and first + 1, so neighbouring lines differ and
            // each one is a real change. The call stands left of && so that a line still runs
            // after an earlier one has failed.
            for (int i = 0; i < count; ++i)
                all = line(first + i % 2) && all;
        });
        remote.join();
        return all;
    }

    // The processor gets a pointer to this array, so the array comes first. Slot 0 is the manager
    // the lines write to; slot 1 holds none.
    CParamManager* m_managers[CRemoteProcessor::INSTANCES] = {&m_manager, nullptr};
    CRemoteProcessor m_processor{m_managers, nullptr, nullptr, nullptr, 4, 4};
};

TEST_F(RemoteUpdateTest, AThousandLinesLeaveOneRefreshAndTheNextBurstPostsAgain)
{
    CGuiRemoteUpdate update(&m_processor);
    // Values 1, 2, 1, 2 and so on. The first line posts and sets the pending mark; the other 999
    // find it set and post nothing.
    ASSERT_TRUE(lines(1000, 1));
    // The mark stays until RefreshTaken is called. The test frame only records the command, so the
    // test makes that call itself further down.
    EXPECT_TRUE(update.isRefreshPending());
    pump();
    EXPECT_EQ((std::vector<SCommand>{{0, 0x2001}}), taken());

    // The frame took it: the next line posts again.
    update.RefreshTaken();
    // Writes 4, 5, 4: again three changes and one post, now that the mark is cleared.
    ASSERT_TRUE(lines(3, 4));
    pump();
    EXPECT_EQ((std::vector<SCommand>{{0, 0x2001}}), taken());
}

TEST_F(RemoteUpdateTest, ARefusedLinePostsNothing)
{
    CGuiRemoteUpdate update(&m_processor);
    EXPECT_FALSE(lines(1, 8));  // the enumeration has 8 values: 8 is refused
    EXPECT_EQ(0, m_e.Read(0));
    pump();
    EXPECT_TRUE(taken().empty());
    // A mark left by a refused line would suppress the post of the next accepted one, as no
    // refresh would come to clear it.
    EXPECT_FALSE(update.isRefreshPending());
}

TEST_F(RemoteUpdateTest, OnlyTheLastRegisteredClientIsToldAndItLeavesOnDestruction)
{
    // Held by pointer so that it can be destroyed before the client registered after it, against
    // the usual order of scopes.
    auto first = std::make_unique<CGuiRemoteUpdate>(&m_processor);
    {
        // Registering takes the place of the first client, so from here on a line marks this one
        // and leaves the first unmarked.
        CGuiRemoteUpdate second(&m_processor);
        ASSERT_TRUE(lines(1, 1));
        EXPECT_TRUE(second.isRefreshPending());
        EXPECT_FALSE(first->isRefreshPending());
        // The first goes while the second is registered: the second stays.
        first.reset();
        // Clears the mark from the line before, so that the next check proves a new notification
        // and not the old one.
        second.RefreshTaken();
        ASSERT_TRUE(lines(1, 2));
        EXPECT_TRUE(second.isRefreshPending());
    }
    // None left: the line still succeeds.
    ASSERT_TRUE(lines(1, 3));
    pump();
    // Two commands for three lines: values 1 and 2 were told to the second client, and value 3 ran
    // with no client registered.
    EXPECT_EQ((std::vector<SCommand>{{0, 0x2001}, {0, 0x2001}}), taken());
}

// Uses no frame fixture, so there is no main window to post to. The mark must stay clear then:
// with nobody to take the refresh it would hold back later posts for good.
TEST(RemoteUpdateWithoutFrame, AnExecutedLinePostsNothingAndLeavesNothingPending)
{
    ASSERT_EQ(nullptr, AfxGetMainFrame());
    CParamManager manager(nullptr, nullptr);
    CBoolParameter flag(&manager, "F", nullptr, false);
    CParamManager* managers[CRemoteProcessor::INSTANCES] = {&manager, nullptr};
    CRemoteProcessor processor(managers, nullptr, nullptr, nullptr, 4, 4);
    CGuiRemoteUpdate update(&processor);
    processor.Writing(0);
    flag.Write(true, 0);
    EXPECT_TRUE(processor.ProcessEnd(true));
    EXPECT_TRUE(flag.Read(0));
    EXPECT_FALSE(update.isRefreshPending());
}

}  // namespace
