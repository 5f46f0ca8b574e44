/*
 * Drives a parameter manager through whole transactions and checks what is stored, executed,
 * logged and locked at the end. StartWrite takes the lock, writes set pending values and run the
 * autos, Vote asks the limits and rules, and Execute commits and runs the scheduled executables,
 * while Recover puts the old values back. The fixture holds one logger, one manager and four
 * parameters; recording executables append their names to a log, which shows the order of
 * execution. Further tests cover resets, objects deleted early and competing threads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/BatchSender.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/Executable.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/ResetFunc.h"
#include "engine/core/Thread.h"
#include "engine/core/tests/support/RecordingExecutable.h"
#include "engine/core/tests/support/TransactionFree.h"

namespace {

// Empties the logger, oldest message first, and frees each one after copying it.
std::vector<std::string> Drain(CErrorLogger& logger)
{
    std::vector<std::string> out;
    while (char* m = logger.GetError()) {
        out.emplace_back(m);
        free(m);
    }
    return out;
}

class ParamManagerTest : public ::testing::Test {
protected:
    // Declared before the manager that points to it, and the manager before its parameters, so
    // that each is destroyed after its users.
    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};
    // The numbers are default, maximum and minimum: a starts at 1, with limits of 0 and 100.
    CUint8Parameter a{&manager, "A", nullptr, 1, 100, 0};
    CUint8Parameter b{&manager, "B", nullptr, 2, 100, 0};
    CUint8Parameter c{&manager, "C", nullptr, 3, 100, 0};
    CBoolParameter derived{&manager, "DERIVED", nullptr, false};
    std::vector<std::string> log;
};

TEST_F(ParamManagerTest, RefusedVoteRestoresEveryValueAndLeavesTheFirstMessage)
{
    // Runs at the write and uses the pending value of a, so derived is already true after the
    // write of 70 and before the vote.
    CFunctionAuto follow(&derived, {&a}, [&](uint8_t g) { derived.WriteCalc(a.ReadNew(g) > 50, g); });
    CFunctionRule first("first refusal", {&a}, [&](uint8_t g) { return a.ReadNew(g) < 60; });
    CFunctionRule second("second refusal", {&a}, [](uint8_t) { return false; });
    CRecordingExecutable exe("EXE", &log, {&a, &b, &derived});
    manager.StartWrite(0);
    a.Write(70, 0);
    b.Write(9, 0);
    b.Write(10, 0);
    EXPECT_TRUE(derived.ReadNew(0));
    EXPECT_FALSE(manager.Vote(0));
    manager.Recover(0);
    EXPECT_EQ(Drain(logger), std::vector<std::string>{"first refusal"});
    // 70 fails the first rule, and the vote ends there without asking the second.
    EXPECT_EQ(second.votes, 0);
    EXPECT_EQ(a.ReadNew(0), 1);
    EXPECT_EQ(b.ReadNew(0), 2);  // two writes, back to the value before the transaction
    EXPECT_FALSE(derived.ReadNew(0));
    for (CParameter* p : manager.getParameterList()) {
        EXPECT_FALSE(p->HasChanged(0));
        EXPECT_FALSE(p->IsDirectWrite(0));
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(ParamManagerTest, SeveralRefusalsInOneVoteLeaveOneMessage)
{
    manager.StartWrite(0);
    a.Write(200, 0);
    b.Write(201, 0);
    EXPECT_FALSE(manager.Vote(0));
    manager.Recover(0);
    // Both 200 and 201 break the limit of 100, yet the one vote leaves one message.
    EXPECT_EQ(logger.GetErrorCount(), 1u);
    // Three refused votes in a row leave three messages, oldest first.
    for (uint8_t v : {101, 102, 103}) {
        manager.StartWrite(0);
        c.Write(v, 0);
        EXPECT_FALSE(manager.Vote(0));
        manager.Recover(0);
    }
    Drain(logger).swap(log);
    EXPECT_EQ(log.size(), 4u);
    // Entry 0 comes from the double refusal above, so 101, 102 and 103 stand at 1, 2 and 3. The
    // text gives minimum, value and maximum.
    EXPECT_EQ(log[1], "Number C out of range 0<101<100");
    EXPECT_EQ(log[3], "Number C out of range 0<103<100");
}

TEST_F(ParamManagerTest, EveryEndOfATransactionReleasesItsLock)
{
    struct SEnd {
        const char* what;
        bool refused;  // the written value fails the vote
        bool execute;  // ended with Execute, else with Recover
    };
    const SEnd ends[] = {
        {"a refused vote and Recover", true, false},
        {"a passed vote and Execute", false, true},
        {"Recover without a vote", false, false},
    };
    for (const SEnd& end : ends) {
        SCOPED_TRACE(end.what);
        manager.StartWrite(0);
        a.Write(end.refused ? 200 : 20, 0);
        // The last row skips the vote, so there Recover alone has to release the lock.
        if (end.refused || end.execute) {
            EXPECT_EQ(manager.Vote(0), !end.refused);
        }
        if (end.execute)
            manager.Execute(0);
        else
            manager.Recover(0);
        EXPECT_FALSE(manager.InTransaction(0));
        coretest::ExpectTransactionFree(manager, end.what);
    }
}

TEST_F(ParamManagerTest, TestWithoutLoggerReportsNothingAndChangesNothing)
{
    manager.StartWrite(0);
    a.Write(150, 0);
    // With a null logger the answer is all the caller gets; the manager's own logger stays empty
    // too.
    EXPECT_FALSE(manager.Test(0, nullptr));
    manager.Recover(0);
    EXPECT_EQ(logger.GetErrorCount(), 0u);
    EXPECT_EQ(a.Read(0), 1);
}

TEST_F(ParamManagerTest, SharedExecutableRunsOnce)
{
    CRecordingExecutable shared("SHARED", &log, {&a, &b, &c});
    manager.StartWrite(0);
    a.Write(10, 0);
    b.Write(20, 0);
    c.Write(3, 0);  // unchanged: schedules nothing by itself
    EXPECT_TRUE(manager.Vote(0));
    manager.Execute(0);
    // Both a and b have changed and mark the same executable; it runs once, and its mark is gone
    // afterwards.
    EXPECT_EQ(shared.runs, 1);
    EXPECT_FALSE(shared.IsScheduled());
}

TEST_F(ParamManagerTest, PrioritiesRunOneToFourWithDependenciesFirst)
{
    // The executables are created out of priority order, so an order taken from registration would
    // show in the log.
    CRecordingExecutable p4("P4", &log, {&a}, EXEC_PRIORITY_4);
    CRecordingExecutable p3("P3", &log, {&a}, EXEC_PRIORITY_3);
    CRecordingExecutable p2("P2", &log, {&b}, EXEC_PRIORITY_2);
    CRecordingExecutable dep4("DEP4", &log, {&c}, EXEC_PRIORITY_4);
    CRecordingExecutable p1("P1", &log, {&a}, EXEC_PRIORITY_1);
    CRecordingExecutable notScheduled("IDLE", &log, {}, EXEC_PRIORITY_1);
    p2.AddDependency(&dep4);
    // A dependency is run ahead only if it is scheduled itself. Nothing schedules IDLE, so P2 does
    // not bring it in.
    p2.AddDependency(&notScheduled);
    p3.AddDependency(&p1);  // already run in the first pass: not again
    manager.StartWrite(0);
    a.Write(11, 0);
    b.Write(12, 0);
    c.Write(13, 0);
    manager.Execute(0);
    // P1 goes first by priority. P2 then pulls DEP4 forward from priority 4, and DEP4 does not run
    // again in its own pass.
    EXPECT_EQ(log, (std::vector<std::string>{"P1", "DEP4", "P2", "P3", "P4"}));
    EXPECT_EQ(p1.runs, 1);
    EXPECT_EQ(dep4.runs, 1);
    EXPECT_EQ(notScheduled.runs, 0);
}

TEST_F(ParamManagerTest, LaterDependencyRunsBeforeAnEarlierDependent)
{
    CRecordingExecutable p3("P3", &log, {&a}, EXEC_PRIORITY_3);
    CRecordingExecutable p1("P1", &log, {&b}, EXEC_PRIORITY_1);
    // A dependency outranks the priority: P3 runs first although P1 belongs to an earlier pass.
    p1.AddDependency(&p3);
    manager.StartWrite(0);
    a.Write(11, 0);
    b.Write(12, 0);
    manager.Execute(0);
    EXPECT_EQ(log, (std::vector<std::string>{"P3", "P1"}));
}

TEST_F(ParamManagerTest, DebugFlagTracesDependenciesAndExecutions)
{
    CRecordingExecutable d1("D1", &log, {&a});
    CRecordingExecutable d2("D2", &log, {&a});
    CRecordingExecutable top("TOP", &log, {&b}, EXEC_PRIORITY_1);
    top.AddDependency(&d1);
    top.AddDependency(&d2);
    manager.StartWrite(0);
    a.Write(11, 0);
    b.Write(12, 0);
    // The flag is global, so it is cleared again after the capture, or later tests would print the
    // trace too.
    g_bDebug = true;
    testing::internal::CaptureStdout();
    manager.Execute(0);
    const std::string out = testing::internal::GetCapturedStdout();
    g_bDebug = false;
    // A dependency leaves two lines, one when it is pulled in and one when it runs; TOP leaves
    // just the second.
    EXPECT_EQ(out, "Dependency D1\nExecute D1\nDependency D2\nExecute D2\nExecute TOP\n");
    EXPECT_EQ(log, (std::vector<std::string>{"D1", "D2", "TOP"}));
}

TEST_F(ParamManagerTest, PriorityZeroRunsAFullReconfiguration)
{
    CRecordingExecutable zero("ZERO", &log, {&a}, EXEC_PRIORITY_RECONFIG);
    CRecordingExecutable other("OTHER", &log, {&b}, EXEC_PRIORITY_3);
    CRecordingExecutable first("FIRST", &log, {&c}, EXEC_PRIORITY_1);
    CRecordingExecutable blocked("BLOCKED", &log, {&c}, EXEC_PRIORITY_1);
    // No pass runs this priority, so it stays idle although the change of a schedules it. Its mark
    // has to be cleared all the same.
    CRecordingExecutable outside("OUTSIDE", &log, {&c, &a}, static_cast<eExecPriority>(7));
    blocked.setBlockInReconfig();
    manager.StartWrite(0);
    a.Write(50, 0);
    manager.Execute(0);
    // Only a has changed, and still FIRST and OTHER run: a scheduled executable of priority zero
    // brings in the others whether their parameters changed or not. BLOCKED stays out through
    // setBlockInReconfig.
    EXPECT_EQ(log, (std::vector<std::string>{"ZERO", "FIRST", "OTHER"}));
    // Nothing that did not run stays marked for the next transaction.
    EXPECT_FALSE(zero.IsScheduled());
    EXPECT_FALSE(outside.IsScheduled());
    log.clear();
    manager.StartWrite(0);
    b.Write(51, 0);
    manager.Execute(0);
    EXPECT_EQ(log, std::vector<std::string>{"OTHER"});
}

// Counts the batches a manager ends.
class CCountingSender : public CBatchSender {
public:
    void SendNow() override { ++sent; }
    int sent = 0;
};

TEST_F(ParamManagerTest, UnchangedTransactionRunsNothingButSendsAndCommits)
{
    CCountingSender sender;
    CParamManager withUsb(nullptr, &logger);
    withUsb.SetBatchSender(&sender);
    CUint8Parameter p(&withUsb, "P", nullptr, 4, 10, 0);
    CRecordingExecutable exe("EXE", &log, {&p});
    withUsb.StartWrite(0);
    // Writes the value that p already has. Nothing is scheduled, yet the transaction still ends
    // with a batch.
    p.Write(4, 0);
    EXPECT_TRUE(withUsb.Vote(0));
    withUsb.Execute(0);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(p.IsDirectWrite(0));
    EXPECT_EQ(sender.sent, 1);
    withUsb.Reset(0);
    EXPECT_EQ(sender.sent, 2);
    // A refused transaction sends nothing.
    withUsb.StartWrite(0);
    p.Write(11, 0);
    EXPECT_FALSE(withUsb.Vote(0));
    withUsb.Recover(0);
    EXPECT_EQ(sender.sent, 2);
    manager.StartWrite(0);  // not linked: nothing sent
    manager.Execute(0);
    EXPECT_EQ(sender.sent, 2);
}

class CWriteOnReset : public CResetFunc {
public:
    // Passing the manager to the base class registers the object; the manager calls Reset until
    // the object is destroyed.
    CWriteOnReset(CParamManager* manager, CUint8Parameter* target) : CResetFunc(manager), m_pTarget(target) {}
    void Reset(uint8_t group) override
    {
        ++calls;
        m_pTarget->Write(42, group);
    }
    int calls = 0;

private:
    CUint8Parameter* m_pTarget;
};

TEST_F(ParamManagerTest, ResetAppliesEveryDefaultThroughEveryExecutable)
{
    CRecordingExecutable ea("EA", &log, {&a}, EXEC_PRIORITY_1);
    CRecordingExecutable eb("EB", &log, {&b, &c}, EXEC_PRIORITY_3);
    CRecordingExecutable zero("ZERO", &log, {&c}, EXEC_PRIORITY_RECONFIG);
    CRecordingExecutable resetExec("RESET", &log, {}, EXEC_PRIORITY_2);
    // RESET watches no parameter, so no change can schedule it. Registered here, it takes part in
    // a reset at its own priority, between EA and EB.
    manager.RegisterResetExec(&resetExec);
    manager.StartWrite(0);
    a.Write(9, 0);
    manager.Execute(0);
    log.clear();
    {
        CWriteOnReset resetFunc(&manager, &b);
        manager.Reset(0);
        EXPECT_EQ(resetFunc.calls, 1);
    }
    // ZERO is left out although it watches c: a reset does not run the priority zero executable.
    EXPECT_EQ(log, (std::vector<std::string>{"EA", "RESET", "EB"}));
    EXPECT_EQ(a.Read(0), 1);
    EXPECT_EQ(b.Read(0), 42);  // written by the reset function, committed
    EXPECT_FALSE(b.IsDirectWrite(0));
    EXPECT_FALSE(zero.IsScheduled());
    log.clear();
    manager.UnregisterResetExec(&resetExec);
    manager.Reset(0);  // the reset function is gone with its scope
    EXPECT_EQ(log, (std::vector<std::string>{"EA", "EB"}));
    EXPECT_EQ(b.Read(0), 2);
}

TEST_F(ParamManagerTest, ResetInsideAnOpenTransactionKeepsItOpenForItsOwner)
{
    manager.StartWrite(0);
    a.Write(30, 0);
    // The owner's own reset does not wait for the lock. It drops the pending 30 and leaves the end
    // of the transaction to the owner.
    manager.Reset(0);
    EXPECT_TRUE(manager.InTransaction(0));
    EXPECT_EQ(a.ReadNew(0), 1);
    EXPECT_FALSE(a.IsDirectWrite(0));
    EXPECT_TRUE(manager.Vote(0));
    manager.Execute(0);
    EXPECT_FALSE(manager.InTransaction(0));
    EXPECT_EQ(a.Read(0), 1);
    manager.StartWrite(0);  // the lock was released exactly once
    manager.Recover(0);
}

TEST_F(ParamManagerTest, EndingWithoutATransactionReleasesNoLock)
{
    // No StartWrite came before these two calls, so they must leave the lock alone; the
    // transaction opened next has to work as usual.
    manager.Recover(0);
    manager.Execute(0);
    EXPECT_FALSE(manager.InTransaction(0));
    manager.StartWrite(0);
    EXPECT_TRUE(manager.InTransaction(0));
    manager.Recover(0);
}

TEST_F(ParamManagerTest, FindReturnsTheFirstRegisteredName)
{
    CUint8Parameter twin(&manager, "B", nullptr, 7, 10, 0);
    CUint8Parameter unnamed(&manager, nullptr, nullptr, 7, 10, 0);
    // Two parameters are named B, and the earlier one wins. Case matters, and a null name finds
    // nothing even though an unnamed parameter is registered.
    EXPECT_EQ(manager.Find("B"), &b);
    EXPECT_EQ(manager.Find("b"), nullptr);
    EXPECT_EQ(manager.Find("MISSING"), nullptr);
    EXPECT_EQ(manager.Find(nullptr), nullptr);
}

TEST_F(ParamManagerTest, ParameterDeletedDuringATransactionLeavesTheChangedSet)
{
    auto temporary = std::make_unique<CUint8Parameter>(&manager, "TEMP", nullptr, 1, 10, 0);
    manager.StartWrite(0);
    temporary->Write(5, 0);
    a.Write(6, 0);
    // The manager counts this parameter among the changed ones. Its destruction has to take it
    // out, or Vote and Execute would reach an object that is gone.
    temporary.reset();
    EXPECT_TRUE(manager.Vote(0));
    manager.Execute(0);
    EXPECT_EQ(a.Read(0), 6);
    EXPECT_EQ(manager.Find("TEMP"), nullptr);
}

TEST(ParamManager, ParameterOutlivingItsManagerIsSafe)
{
    auto manager = std::make_unique<CParamManager>(nullptr, nullptr);
    CUint8Parameter survivor(manager.get(), "S", nullptr, 1, 10, 0);
    // The manager clears the pointer its parameter holds, so survivor has no dead manager to turn
    // to when it is destroyed later.
    manager.reset();
    EXPECT_EQ(survivor.getManager(), nullptr);
}

// Read-modify-write transactions from two threads: a lost update shows that
// they interleaved.
class CWriter : public CThread {
public:
    CWriter(CParamManager& manager, CUint32Parameter& counter, std::atomic<int>& inside, std::atomic<int>& overlaps)
        : CThread(0), m_manager(manager), m_counter(counter), m_inside(inside), m_overlaps(overlaps)
    {
    }
    ~CWriter() override { Stop(true); }
    void Run(void*) override
    {
        for (int i = 0; i < 2000; ++i) {
            m_manager.StartWrite(0);
            // Counts the threads between StartWrite and Vote; a result other than 1 means that the
            // lock let both in.
            if (++m_inside != 1)
                ++m_overlaps;
            // If both threads read the same value, one increment is lost and the total falls short
            // of 4000.
            m_counter.Write(m_counter.Read(0) + 1, 0);
            m_manager.Vote(0);
            // Has to come before Execute, which releases the lock: the other thread may enter at
            // once and would otherwise count an overlap that did not happen.
            --m_inside;
            m_manager.Execute(0);
        }
    }

private:
    CParamManager& m_manager;
    CUint32Parameter& m_counter;
    std::atomic<int>& m_inside;
    std::atomic<int>& m_overlaps;
};

TEST(ParamManager, TwoThreadsTransactionsSerialise)
{
    CErrorLogger logger;
    CParamManager manager(nullptr, &logger);
    CUint32Parameter counter(&manager, "COUNT", nullptr, 0, 1000000, 0);
    std::atomic<int> executions{0};
    CRecordingExecutable exe("COUNT", nullptr, {&counter});
    exe.onExecute = [&] { ++executions; };
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    CWriter first(manager, counter, inside, overlaps);
    CWriter second(manager, counter, inside, overlaps);
    first.Start(nullptr);
    second.Start(nullptr);
    first.WaitForStop();
    second.WaitForStop();
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_EQ(counter.Read(0), 4000u);
    // Each of the 2 * 2000 transactions changes the counter, so each runs the executable once.
    EXPECT_EQ(executions.load(), 4000);
}

class CResetter : public CThread {
public:
    explicit CResetter(CParamManager& manager) : CThread(0), m_manager(manager) {}
    ~CResetter() override { Stop(true); }
    void Run(void*) override { m_manager.Reset(0); }

private:
    CParamManager& m_manager;
};

TEST(ParamManager, ResetFromAnotherThreadWaitsForTheOpenTransaction)
{
    CParamManager manager(nullptr, nullptr);
    CUint8Parameter value(&manager, "V", nullptr, 1, 100, 0);
    manager.StartWrite(0);
    value.Write(30, 0);
    CResetter resetter(manager);
    resetter.Start(nullptr);
    // Gives the other thread time to reach the lock. It is still running afterwards because Reset
    // waits for the transaction opened above.
    CThread::Sleep(20);
    EXPECT_TRUE(resetter.IsRunning());
    EXPECT_EQ(value.ReadNew(0), 30);
    // Commits the 30 and releases the lock, which lets the waiting reset go on.
    manager.Execute(0);
    resetter.WaitForStop();
    EXPECT_EQ(value.Read(0), 1);  // the reset came after the commit
}

}  // namespace
