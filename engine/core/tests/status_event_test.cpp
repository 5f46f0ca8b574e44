#include "engine/core/StatusEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/tests/support/RecordingExecutable.h"
#include "engine/core/tests/support/TransactionFree.h"

namespace {

// Polls until the condition holds; gives up after a generous bound so that a
// fault fails the test instead of hanging it.
bool eventually(const std::function<bool()>& condition)
{
    for (int i = 0; i < 10000; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

// Counts its runs; optionally blocks inside Execute until released.
class CCountingEvent : public CStatusEvent {
public:
    CCountingEvent(CStatusEventQueue* queue, uint8_t bit, bool action) : CStatusEvent(queue, bit), m_bAction(action) {}
    explicit CCountingEvent(CStatusEventQueue* queue) : CStatusEvent(queue), m_bAction(false) {}

    void Execute() override
    {
        ++runs;
        if (log)
            log->push_back(name);
        if (blocking) {
            std::unique_lock<std::mutex> lock(m_mutex);
            entered = true;
            m_cv.wait(lock, [this] { return released; });
        }
    }
    bool getAction() override { return m_bAction; }

    void Release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        released = true;
        m_cv.notify_all();
    }

    std::atomic<int> runs{0};
    std::atomic<bool> entered{false};
    bool blocking = false;
    std::vector<std::string>* log = nullptr;
    std::string name;

private:
    bool m_bAction;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool released = false;
};

// A manager with a bool (refused while `refuse` is set) and an enum of four
// values, each applied by an executable.
class StatusEventTransaction : public ::testing::Test {
protected:
    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};
    CBoolParameter run{&manager, "TEST:RUN", nullptr, false};
    CEnumParameter mode{&manager, 4, "TEST:MODE", nullptr, nullptr, 1};
    bool refuse = false;
    CFunctionRule rule{"refused", {&run}, [this](uint8_t) { return !refuse; }};
    std::vector<std::string> log;
    CRecordingExecutable runExe{"run", &log, {&run}};
    CRecordingExecutable modeExe{"mode", &log, {&mode}};
    CStatusEventQueueHead head;
};

TEST_F(StatusEventTransaction, BoolEventWritesAndSetsItsBit)
{
    CBoolStatusEvent start(&head, 3, &run, true, 0);
    CBoolStatusEvent stop(&head, 3, &run, false, 0);

    start.FireEvent();
    head.processEvents();
    EXPECT_TRUE(run.Read(0));
    EXPECT_EQ(head.getStatus(), 1u << 3);
    EXPECT_EQ(runExe.runs, 1);
    EXPECT_FALSE(manager.InTransaction(0));

    stop.FireEvent();
    head.processEvents();
    EXPECT_FALSE(run.Read(0));
    EXPECT_EQ(head.getStatus(), 0u);
    EXPECT_EQ(runExe.runs, 2);
    EXPECT_EQ(logger.GetErrorCount(), 0u);
}

// A refused write started nothing, so it sets no bit: the word reads what
// was taken, and the firing tells its refusal with the rule's message.
TEST_F(StatusEventTransaction, RefusedBoolEventRecoversAndLeavesItsBit)
{
    refuse = true;
    CBoolStatusEvent start(&head, 3, &run, true, 0);
    const uint64_t firing = start.FireEvent();
    EXPECT_FALSE(start.Refused(firing)) << "not run yet";
    head.processEvents();
    EXPECT_FALSE(run.Read(0));
    EXPECT_FALSE(run.ReadNew(0));
    EXPECT_EQ(runExe.runs, 0);
    EXPECT_EQ(head.getStatus(), 0u);
    std::string reason;
    EXPECT_TRUE(start.Refused(firing, &reason));
    EXPECT_EQ(reason, "refused");
    EXPECT_TRUE(start.IsCarriedOut(firing)) << "nothing left to wait for";
    ASSERT_EQ(logger.GetErrorCount(), 1u);
    char* message = logger.GetError();
    EXPECT_STREQ(message, "refused");
    free(message);
    // The transaction was ended: another writer gets in.
    EXPECT_FALSE(manager.InTransaction(0));
    coretest::ExpectTransactionFree(manager, "a status event's refused vote");
}

// Each firing has its own outcome, and a refusal leaves the bit as the last
// taken write left it, set or clear.
TEST_F(StatusEventTransaction, ARefusalLeavesTheBitAsTheLastTakenWriteLeftIt)
{
    CBoolStatusEvent start(&head, 3, &run, true, 0);
    CBoolStatusEvent stop(&head, 3, &run, false, 0);
    const struct {
        const char* name;
        CBoolStatusEvent* event;
        bool refused;
        bool running;  // the parameter and the bit afterwards
    } steps[] = {
        {"a start taken", &start, false, true},       {"a stop refused", &stop, true, true},
        {"a stop taken", &stop, false, false},        {"a start refused", &start, true, false},
        {"a start taken again", &start, false, true},
    };
    uint64_t lastRefusedStart = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        refuse = step.refused;
        const uint64_t firing = step.event->FireEvent();
        head.processEvents();
        EXPECT_EQ(step.event->Refused(firing), step.refused);
        EXPECT_EQ(run.Read(0), step.running);
        EXPECT_EQ(head.getStatus(), step.running ? 1u << 3 : 0u);
        EXPECT_EQ(logger.GetErrorCount(), step.refused ? 1u : 0u);
        logger.Clear();
        if (step.event == &start && step.refused)
            lastRefusedStart = firing;
    }
    EXPECT_TRUE(start.Refused(lastRefusedStart)) << "still told after a later firing was taken";

    // The vote is the run's: a rule that changes before the run decides then.
    refuse = true;
    const uint64_t late = stop.FireEvent();
    refuse = false;
    head.processEvents();
    EXPECT_FALSE(stop.Refused(late));
    EXPECT_FALSE(run.Read(0));
}

// What a firing would meet, tried without firing: nothing is written,
// logged or left open, and the answer follows the rule.
TEST_F(StatusEventTransaction, ATrialTellsARefusalWithoutWritingOrLogging)
{
    CBoolStatusEvent start(&head, 3, &run, true, 0);
    std::string reason;
    EXPECT_FALSE(start.WouldBeRefused(&reason));
    refuse = true;
    EXPECT_TRUE(start.WouldBeRefused(&reason));
    EXPECT_EQ(reason, "refused");
    EXPECT_FALSE(run.Read(0));
    EXPECT_FALSE(run.ReadNew(0));
    EXPECT_EQ(runExe.runs, 0);
    EXPECT_EQ(logger.GetErrorCount(), 0u);
    EXPECT_EQ(head.getStatus(), 0u);
    EXPECT_EQ(start.getFired(), 0u) << "nothing fired";
    coretest::ExpectTransactionFree(manager, "a trial");

    CBoolStatusEvent loose(&head, 3, nullptr, true, 0);
    EXPECT_FALSE(loose.WouldBeRefused(&reason)) << "no parameter: nothing to refuse";
    CCountingEvent counting(&head);
    EXPECT_FALSE(counting.WouldBeRefused(&reason)) << "a kind that writes nothing";
}

TEST_F(StatusEventTransaction, EnumEventWritesWithoutStatusBit)
{
    struct Case {
        int32_t value;
        int32_t expected;
        size_t errors;
    } cases[] = {
        {3, 3, 0},
        {-1, 3, 1},  // refused both ways
        {4, 3, 1},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        logger.Clear();
        CEnumStatusEvent event(&head, &mode, c.value, 0);
        EXPECT_FALSE(event.getUpdateStatus());
        event.FireEvent();
        head.processEvents();
        EXPECT_EQ(mode.Read(0), c.expected);
        EXPECT_EQ(mode.ReadNew(0), c.expected);
        EXPECT_EQ(logger.GetErrorCount(), c.errors);
        EXPECT_EQ(head.getStatus(), 0u);
    }
    EXPECT_EQ(modeExe.runs, 2);
}

// Stands for a trigger: takes each change of its parameter and holds it
// until a pass (the test) carries it out.
class CDeferringExecutable : public CExecutable {
public:
    explicit CDeferringExecutable(CParameter* parameter) : m_pParameter(parameter) { m_pParameter->Register(this); }
    ~CDeferringExecutable() override { m_pParameter->Unregister(this); }
    bool Execute() override
    {
        pending = true;
        return true;
    }
    bool IsPending() const override { return pending.load(); }

    std::atomic<bool> pending{false};

private:
    CParameter* m_pParameter;
};

// A firing is carried out once it ran, its word reads it and what it wrote
// was taken up; each firing counts, and a refused one is done as well.
TEST_F(StatusEventTransaction, AFiringIsCarriedOutOnceItRanAndWasTakenUp)
{
    CDeferringExecutable trigger(&run);
    CBoolStatusEvent start(&head, 3, &run, true, 0);
    CBoolStatusEvent stop(&head, 3, &run, false, 0);

    const uint64_t first = start.FireEvent();
    EXPECT_FALSE(start.IsCarriedOut(first)) << "not run yet";
    head.processEvents();
    EXPECT_EQ(head.getStatus(), 1u << 3);
    EXPECT_FALSE(start.IsCarriedOut(first)) << "run, but not taken up";
    trigger.pending = false;
    EXPECT_TRUE(start.IsCarriedOut(first));

    const uint64_t second = start.FireEvent();
    const uint64_t third = start.FireEvent();
    EXPECT_EQ(second + 1, third);
    head.processEvents();
    EXPECT_TRUE(start.IsCarriedOut(second)) << "the same value again: nothing for the trigger";
    EXPECT_FALSE(start.IsCarriedOut(third));
    head.processEvents();
    EXPECT_TRUE(start.IsCarriedOut(third));

    const uint64_t stopped = stop.FireEvent();
    head.processEvents();
    EXPECT_EQ(head.getStatus(), 0u);
    EXPECT_FALSE(stop.IsCarriedOut(stopped));
    trigger.pending = false;
    EXPECT_TRUE(stop.IsCarriedOut(stopped));

    refuse = true;
    const uint64_t refused = start.FireEvent();
    head.processEvents();
    EXPECT_FALSE(run.Read(0));
    EXPECT_TRUE(start.IsCarriedOut(refused)) << "a refused change gives the trigger nothing to do";

    CBoolStatusEvent nowhere(nullptr, 0, &run, true, 0);
    EXPECT_TRUE(nowhere.IsCarriedOut(nowhere.FireEvent())) << "no queue: nothing to wait for";
}

// An event holds once firing it would change nothing: its parameter and its
// bit read its value, its own firings are carried out, and nothing of its
// queue waits or runs.
TEST_F(StatusEventTransaction, AnEventHoldsOnlyOnceFiringItWouldChangeNothing)
{
    CDeferringExecutable trigger(&run);
    CBoolStatusEvent start(&head, 3, &run, true, 0);
    CBoolStatusEvent stop(&head, 3, &run, false, 0);
    CCountingEvent other(&head);
    EXPECT_TRUE(stop.Holds()) << "stopped";
    EXPECT_FALSE(start.Holds());

    other.FireEvent();
    EXPECT_FALSE(stop.Holds()) << "an event of its queue waits";
    head.processEvents();
    EXPECT_TRUE(stop.Holds());

    start.FireEvent();
    EXPECT_FALSE(start.Holds()) << "not run yet";
    head.processEvents();
    EXPECT_FALSE(start.Holds()) << "not taken up yet";
    trigger.pending = false;
    EXPECT_TRUE(start.Holds());
    EXPECT_FALSE(stop.Holds());
    head.Reset();
    EXPECT_FALSE(start.Holds()) << "its bit reads otherwise";

    // A refused start leaves the test stopped with its bit clear: a stop
    // has nothing to do.
    stop.FireEvent();
    head.processEvents();
    trigger.pending = false;
    ASSERT_TRUE(stop.Holds());
    refuse = true;
    start.FireEvent();
    head.processEvents();
    ASSERT_FALSE(run.Read(0));
    ASSERT_EQ(head.getStatus(), 0u);
    EXPECT_TRUE(stop.Holds());
    EXPECT_FALSE(start.Holds());
    refuse = false;

    // While an event of its queue runs.
    head.Start(nullptr);
    stop.FireEvent();
    ASSERT_TRUE(eventually([&] { return stop.Holds(); }));
    other.blocking = true;
    other.FireEvent();
    ASSERT_TRUE(eventually([&] { return other.entered.load(); }));
    EXPECT_FALSE(stop.Holds()) << "an event of its queue runs";
    other.Release();
    EXPECT_TRUE(eventually([&] { return stop.Holds(); }));
    head.Stop(true);

    CBoolStatusEvent nowhere(nullptr, 0, &run, false, 0);
    EXPECT_FALSE(nowhere.Holds()) << "no queue";
}

TEST_F(StatusEventTransaction, EventsOnTheThreadWaitForAnOpenTransaction)
{
    CBoolStatusEvent start(&head, 0, &run, true, 0);
    manager.StartWrite(0);  // another writer holds the group
    head.Start(nullptr);
    start.FireEvent();
    mode.Write(2, 0);
    ASSERT_TRUE(manager.Vote(0));
    manager.Execute(0);
    ASSERT_TRUE(eventually([&] { return head.getStatus() == 1u; }));
    EXPECT_TRUE(run.Read(0));
    EXPECT_EQ(mode.Read(0), 2);
    head.Stop(true);
}

TEST(StatusEventQueue, FiredTwiceRunsTwiceInOrder)
{
    CStatusEventQueueHead head;
    std::vector<std::string> log;
    CCountingEvent a(&head, 1, true);
    CCountingEvent b(&head, 2, true);
    a.log = b.log = &log;
    a.name = "a";
    b.name = "b";
    a.FireEvent();
    b.FireEvent();
    a.FireEvent();
    EXPECT_EQ(a.runs, 0);  // nothing runs before the thread starts
    head.Start(nullptr);
    ASSERT_TRUE(eventually([&] { return a.runs == 2 && b.runs == 1; }));
    head.Stop(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(head.getStatus(), (1u << 1) | (1u << 2));
}

TEST(StatusEventQueue, ManyFiringThreadsEachRunOnce)
{
    CStatusEventQueueHead head;
    CCountingEvent e(&head);
    head.Start(nullptr);
    std::vector<std::thread> firers;
    for (int t = 0; t < 4; ++t)
        firers.emplace_back([&] {
            for (int i = 0; i < 250; ++i)
                e.FireEvent();
        });
    for (std::thread& t : firers)
        t.join();
    ASSERT_TRUE(eventually([&] { return e.runs == 1000; }));
    head.Stop(true);
    EXPECT_EQ(e.runs, 1000);
}

TEST(StatusEventQueue, StatusBitOutsideTheWordIsIgnored)
{
    CStatusEventQueueHead head;
    CCountingEvent top(&head, 31, true);
    CCountingEvent outside(&head, 32, true);
    top.FireEvent();
    outside.FireEvent();
    head.processEvents();
    head.processEvents();
    EXPECT_EQ(outside.runs, 1);
    EXPECT_EQ(head.getStatus(), 1u << 31);
    head.processEvents();  // empty queue: nothing happens
    EXPECT_EQ(top.runs, 1);
}

TEST(StatusEventQueue, StopIsPromptAndLeavesQueuedEvents)
{
    CStatusEventQueueHead head;
    // Idle thread: Stop wakes it.
    head.Start(nullptr);
    head.Stop(true);
    EXPECT_FALSE(head.IsRunning());

    // Busy thread: the running event ends, the queued ones wait.
    CCountingEvent busy(&head);
    busy.blocking = true;
    CCountingEvent later(&head);
    head.Start(nullptr);
    busy.FireEvent();
    ASSERT_TRUE(eventually([&] { return busy.entered.load(); }));
    later.FireEvent();
    later.FireEvent();
    head.Stop(false);
    busy.Release();
    head.WaitForStop();
    EXPECT_FALSE(head.IsRunning());
    EXPECT_EQ(busy.runs, 1);
    EXPECT_EQ(later.runs, 0);

    head.processEvents();
    head.processEvents();
    EXPECT_EQ(later.runs, 2);

    // Restarted, it serves new firings again.
    head.Start(nullptr);
    later.FireEvent();
    ASSERT_TRUE(eventually([&] { return later.runs == 3; }));
    head.Stop(true);
}

TEST(StatusEventQueue, SubQueueBitFollowsSubQueueWord)
{
    CStatusEventQueueHead head;
    CStatusEventQueueSub ptr(&head, 11);
    CCountingEvent on2(&ptr, 2, true);
    CCountingEvent on5(&ptr, 5, true);
    CCountingEvent off2(&ptr, 2, false);
    CCountingEvent off5(&ptr, 5, false);
    CCountingEvent headBit(&head, 0, true);

    struct Step {
        CCountingEvent* event;
        uint32_t sub;
        uint32_t head;
    } steps[] = {
        {&on2, 1u << 2, 1u << 11},
        {&headBit, 1u << 2, (1u << 11) | 1u},
        {&on5, (1u << 2) | (1u << 5), (1u << 11) | 1u},
        {&off2, 1u << 5, (1u << 11) | 1u},
        {&off5, 0u, 1u},
        {&off5, 0u, 1u},
    };
    for (const Step& s : steps)
        s.event->FireEvent();
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        head.processEvents();
        EXPECT_EQ(ptr.getStatus(), s.sub);
        EXPECT_EQ(head.getStatus(), s.head);
    }
    EXPECT_EQ(off5.runs, 2);
}

// An event of a sub-queue is carried out only once the parent's word reads
// it too, that is once the parent ran the announcement.
TEST(StatusEventQueue, SubQueueEventIsCarriedOutOnceTheParentWordReadsIt)
{
    CStatusEventQueueHead head;
    CStatusEventQueueSub loop(&head, 18);
    CCountingEvent up(&loop, 0, true);
    const uint64_t firing = up.FireEvent();
    loop.processEvents();  // as the announcement does, before the parent's word follows
    ASSERT_EQ(up.runs, 1);
    EXPECT_EQ(loop.getStatus(), 1u);
    EXPECT_EQ(head.getStatus(), 0u);
    EXPECT_FALSE(up.IsCarriedOut(firing));
    head.processEvents();  // the announcement: the sub-queue is empty, the word follows
    EXPECT_EQ(up.runs, 1);
    EXPECT_EQ(head.getStatus(), 1u << 18);
    EXPECT_TRUE(up.IsCarriedOut(firing));
}

TEST(StatusEventQueue, ResetClearsOnlyItsOwnWord)
{
    CStatusEventQueueHead head;
    CStatusEventQueueSub rtd(&head, 7);
    CCountingEvent on(&rtd, 4, true);
    CCountingEvent headBit(&head, 9, true);
    on.FireEvent();
    headBit.FireEvent();
    head.processEvents();
    head.processEvents();
    ASSERT_EQ(head.getStatus(), (1u << 7) | (1u << 9));
    head.Reset();
    EXPECT_EQ(head.getStatus(), 0u);
    EXPECT_EQ(rtd.getStatus(), 1u << 4);
}

TEST(StatusEventQueue, SubQueueEventsRunOnTheHeadThread)
{
    CStatusEventQueueHead head;
    CStatusEventQueueSub isdn(&head, 13);
    std::vector<std::string> log;
    CCountingEvent sub(&isdn, 0, true);
    CCountingEvent own(&head, 1, true);
    sub.log = own.log = &log;
    sub.name = "sub";
    own.name = "own";
    head.Start(nullptr);
    sub.FireEvent();
    own.FireEvent();
    sub.FireEvent();
    ASSERT_TRUE(eventually([&] { return sub.runs == 2 && own.runs == 1; }));
    head.Stop(true);
    EXPECT_EQ(log, (std::vector<std::string>{"sub", "own", "sub"}));
    EXPECT_EQ(head.getStatus(), (1u << 13) | (1u << 1));
}

TEST(StatusEventQueue, DestroyedEventsLeaveTheQueue)
{
    CStatusEventQueueHead head;
    auto sub = std::make_unique<CStatusEventQueueSub>(&head, 12);
    auto gone = std::make_unique<CCountingEvent>(&head);
    auto inSub = std::make_unique<CCountingEvent>(sub.get(), 1, true);
    CCountingEvent kept(&head, 0, true);

    gone->FireEvent();
    inSub->FireEvent();  // announces itself in the head queue
    kept.FireEvent();
    gone.reset();
    inSub.reset();
    sub.reset();  // its announcement goes with it

    head.processEvents();
    EXPECT_EQ(kept.runs, 1);
    EXPECT_EQ(head.getStatus(), 1u);
    head.processEvents();  // nothing left
}

}  // namespace
