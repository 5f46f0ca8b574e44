// The per-line transaction of the remote processor, through whole lines with
// real parameters and the typed enumeration commands, and its tables.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ErrorLogger.h"
#include "engine/core/Executable.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/Thread.h"
#include "engine/core/tests/support/ExpectEnds.h"
#include "engine/core/tests/support/TransactionFree.h"
#include "engine/hw/RegisterMap.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/tests/lang/TestBranch.h"
#include "engine/remote/tests/lang/TestRemoteProcessor.h"

namespace {

class CCountingClient : public CRemoteProcessorClient {
public:
    void RemoteUpdate() override { ++updates; }
    int updates = 0;
};

class CCountingExecutable : public CExecutable {
public:
    bool Execute() override
    {
        ++runs;
        return true;
    }
    int runs = 0;
};

// Replies whether the instance's write transaction is open at that moment.
class CTransactionProbe : public CRemoteQuery {
public:
    CTransactionProbe(CRemoteProcessor* processor, int instance, int number, CParamManager* manager)
        : CRemoteQuery(processor, instance, number), m_pManager(manager)
    {
    }
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override { writer->Write(m_pManager->InTransaction(0) ? "open;" : "closed;"); }

private:
    CParamManager* m_pManager;
};

// Stands for a start or stop: its effect is done once `done` says so; with
// `pass`, a tick pass of instance 0 carries it out.
// With `undone`, what it asks once the wait has ended.
class CAwaitingCommand : public CRemoteCommand {
public:
    CAwaitingCommand(CRemoteProcessor* processor, int number, std::function<bool()> done, bool pass = false,
                     CRemoteProcessor::TUndone undone = nullptr)
        : CRemoteCommand(processor, 0, number), m_done(std::move(done)), m_bPass(pass), m_undone(std::move(undone))
    {
    }
    using CRemoteCommand::Command;
    bool Command() override
    {
        if (m_bPass)
            m_pProcessor->AwaitPass(0, m_done, m_undone);
        else
            m_pProcessor->AwaitDone(m_done, m_undone);
        return true;
    }

private:
    std::function<bool()> m_done;
    bool m_bPass;
    CRemoteProcessor::TUndone m_undone;
};

// Per instance: "TX:SDH:RATE" takes the four SDH rates, "RX:SDH:RATE" only the
// first two, so that STM16 (code 2) is refused by the vote.
struct SInstance {
    SInstance(CRemoteProcessor* processor, int instance, CErrorLogger* logger)
        : manager(nullptr, logger), txRate(&manager, 4, "TX:SDH:RATE", nullptr, nullptr, 0),
          rxRate(&manager, 2, "RX:SDH:RATE", nullptr, nullptr, 0),
          txCommand(processor, instance, TestBranch::kTxSdhRate, &txRate),
          rxCommand(processor, instance, TestBranch::kRxSdhRate, &rxRate)
    {
        txRate.Register(&txExecutable);
    }
    ~SInstance() { txRate.Unregister(&txExecutable); }

    CParamManager manager;
    CEnumParameter txRate;
    CEnumParameter rxRate;
    CCountingExecutable txExecutable;
    CRemoteEnumCommand txCommand;
    CRemoteEnumCommand rxCommand;
};

class ProcessorTest : public ::testing::Test {
protected:
    ProcessorTest()
        : m_quit(1), m_processor(&m_logger, m_managers, m_queues, &m_quit, 513, 501), m_a(&m_processor, 0, &m_logger),
          m_b(&m_processor, 1, &m_logger), m_probeA(&m_processor, 0, TestBranch::kTxSdhRate, &m_a.manager),
          m_probeB(&m_processor, 1, TestBranch::kTxSdhRate, &m_b.manager)
    {
        nCurrentPort = 0;
        m_processor.RegisterClient(&m_client);
    }
    ~ProcessorTest() override
    {
        m_processor.UnregisterClient(&m_client);
        nCurrentPort = 0;
    }

    bool Line(const char* line)
    {
        m_writer.lines.clear();
        return m_processor.processLine(line, &m_writer);
    }

    // The processor keeps these arrays by pointer; they are filled before any
    // line runs.
    CParamManager* m_managers[2] = {nullptr, nullptr};
    CStatusEventQueueHead* m_queues[2] = {&m_queueA, &m_queueB};
    CStatusEventQueueHead m_queueA;
    CStatusEventQueueHead m_queueB;
    CErrorLogger m_logger;
    COSSemaphore m_quit;
    CTestRemoteProcessor m_processor;
    SInstance m_a;
    SInstance m_b;
    CTransactionProbe m_probeA;
    CTransactionProbe m_probeB;
    CCountingClient m_client;
    CCollectingWriter m_writer;

    void SetUp() override
    {
        m_managers[0] = &m_a.manager;
        m_managers[1] = &m_b.manager;
    }
};

TEST_F(ProcessorTest, SecondWriteRefusedRollsBackTheFirst)
{
    EXPECT_FALSE(Line(":TX:SDH:RATE STM4;:RX:SDH:RATE STM16;"));
    EXPECT_EQ(m_a.txRate.Read(0), 0);
    EXPECT_EQ(m_a.rxRate.Read(0), 0);
    EXPECT_EQ(m_a.txExecutable.runs, 0);
    EXPECT_EQ(m_client.updates, 0);
    // The refusal waits in the error logger; nothing of it goes to the client.
    EXPECT_EQ(m_logger.GetErrorCount(), 1u);
    EXPECT_TRUE(m_writer.lines.empty());
    EXPECT_FALSE(m_a.manager.InTransaction(0));
    coretest::ExpectTransactionFree(m_a.manager, "a line whose vote was refused");

    // The same writes without the refused one go through together.
    EXPECT_TRUE(Line(":TX:SDH:RATE STM4;:RX:SDH:RATE STM1;"));
    EXPECT_EQ(m_a.txRate.Read(0), 1);
    EXPECT_EQ(m_a.txExecutable.runs, 1);
    EXPECT_EQ(m_client.updates, 1);
}

TEST_F(ProcessorTest, LastOfTwoWritesToOneParameterIsVoted)
{
    EXPECT_TRUE(Line(":RX:SDH:RATE STM16;:RX:SDH:RATE STM4;"));
    EXPECT_EQ(m_a.rxRate.Read(0), 1);
    EXPECT_EQ(m_client.updates, 1);
}

TEST_F(ProcessorTest, InstancesAreSeparateTransactions)
{
    // Instance 0 passes and stays in force although instance 1 is refused.
    EXPECT_FALSE(Line("::1:TX:SDH:RATE STM4;::2:TX:SDH:RATE STM16;:RX:SDH:RATE STM16;"));
    EXPECT_EQ(m_a.txRate.Read(0), 1);
    EXPECT_EQ(m_b.txRate.Read(0), 0);
    EXPECT_EQ(m_b.rxRate.Read(0), 0);
    EXPECT_EQ(m_client.updates, 1);
    EXPECT_EQ(m_b.txExecutable.runs, 0);

    // Told once per executed instance.
    EXPECT_TRUE(Line("::1:TX:SDH:RATE STM1;::2:TX:SDH:RATE STM0;"));
    EXPECT_EQ(m_a.txRate.Read(0), 0);
    EXPECT_EQ(m_b.txRate.Read(0), 3);
    EXPECT_EQ(m_client.updates, 3);
}

TEST_F(ProcessorTest, RefusalOnInstanceZeroRollsBackInstanceOneUnvoted)
{
    EXPECT_FALSE(Line("::2:TX:SDH:RATE STM4;:RX:SDH:RATE STM16;::1:RX:SDH:RATE STM16;"));
    EXPECT_EQ(m_b.txRate.Read(0), 0);
    // Only instance 0 was voted.
    EXPECT_EQ(m_logger.GetErrorCount(), 1u);
    EXPECT_EQ(m_client.updates, 0);
    EXPECT_FALSE(m_b.manager.InTransaction(0));
}

TEST_F(ProcessorTest, SyntaxErrorAfterWritesLeavesThemUnchanged)
{
    EXPECT_FALSE(Line(":TX:SDH:RATE STM4;::2:TX:SDH:RATE STM4;:XYZ;"));
    EXPECT_EQ(m_a.txRate.Read(0), 0);
    EXPECT_EQ(m_b.txRate.Read(0), 0);
    EXPECT_EQ(m_logger.GetErrorCount(), 0u);
    EXPECT_EQ(m_client.updates, 0);
    EXPECT_FALSE(m_a.manager.InTransaction(0));
    EXPECT_FALSE(m_b.manager.InTransaction(0));
}

TEST_F(ProcessorTest, TransactionStaysOpenUntilTheLineEnds)
{
    // Queries alone open nothing.
    EXPECT_TRUE(Line(":TX:SDH:RATE?;"));
    EXPECT_EQ(m_writer.lines, std::vector<std::string>{"closed;"});
    EXPECT_EQ(m_client.updates, 0);

    EXPECT_TRUE(Line(":TX:SDH:RATE STM4;:TX:SDH:RATE?;::2:TX:SDH:RATE?;"));
    EXPECT_EQ(m_writer.lines, (std::vector<std::string>{"open;", "closed;"}));
    EXPECT_FALSE(m_a.manager.InTransaction(0));
}

TEST_F(ProcessorTest, ObjectFailingTheLineRollsItBack)
{
    m_processor.UnregisterQuery(0, TestBranch::kFtflUser);
    std::vector<std::string> log;
    CRecordingQuery failing(&m_processor, 0, TestBranch::kFtflUser, &log);
    failing.FailLine(true);
    EXPECT_FALSE(Line(":TX:SDH:RATE STM4;:TX:OTU:FTFL:BACK:USER 40?;"));
    EXPECT_EQ(m_a.txRate.Read(0), 0);
    EXPECT_TRUE(m_writer.lines.empty());
    EXPECT_EQ(m_client.updates, 0);
}

TEST_F(ProcessorTest, ProcessEndFalseRollsBackBothWithoutVote)
{
    m_processor.Writing(0);
    m_a.rxRate.Write(2, 0);
    m_processor.Writing(1);
    m_processor.Writing(1);
    m_b.txRate.Write(3, 0);
    EXPECT_FALSE(m_processor.ProcessEnd(false));
    EXPECT_EQ(m_a.rxRate.Read(0), 0);
    EXPECT_EQ(m_b.txRate.Read(0), 0);
    EXPECT_EQ(m_logger.GetErrorCount(), 0u);
    EXPECT_EQ(m_client.updates, 0);
    // Nothing stays open for the next line.
    EXPECT_TRUE(m_processor.ProcessEnd(true));
    EXPECT_FALSE(m_a.manager.InTransaction(0));
}

// A line whose command hands a wait is answered once the effect is done:
// at once for a line that writes nothing (the rest of the line sees it
// done), after the line's transaction for one that writes, which the effect
// may need; and a wait that never ends fails the line with its reason.
TEST_F(ProcessorTest, ALineIsAnsweredOnceTheEffectItAwaitsIsDone)
{
    std::vector<std::string> seen;
    int checks = 0;
    CAwaitingCommand stop(&m_processor, TestBranch::kCommandStop, [&] {
        seen.push_back(std::to_string(m_a.txRate.Read(0)) + (m_a.manager.InTransaction(0) ? " open" : " closed"));
        return ++checks % 3 == 0;
    });
    m_processor.UnregisterQuery(0, TestBranch::kFtflUser);
    std::vector<std::string> log;
    CRecordingQuery after(&m_processor, 0, TestBranch::kFtflUser, &log);

    EXPECT_TRUE(Line(":STOP;:TX:OTU:FTFL:BACK:USER 40?;"));
    EXPECT_EQ(seen, (std::vector<std::string>{"0 closed", "0 closed", "0 closed"}));
    ASSERT_EQ(log.size(), 1u) << "the query after it ran";

    seen.clear();
    EXPECT_TRUE(Line(":TX:SDH:RATE STM4;:STOP;"));
    EXPECT_EQ(seen, (std::vector<std::string>{"1 closed", "1 closed", "1 closed"}))
        << "awaited after the line's write was executed";
    EXPECT_EQ(m_writer.lines, std::vector<std::string>{});

    m_processor.SetDoneWaitMs(50);
    CAwaitingCommand never(&m_processor, TestBranch::kCommandStart, [] { return false; });
    for (const char* line : {":START;", ":TX:SDH:RATE STM1;:START;"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(Line(line));
        EXPECT_EQ(m_writer.lines, std::vector<std::string>{CRemoteProcessor::kNotDoneReason});
    }
    EXPECT_EQ(m_a.txRate.Read(0), 0) << "the line's write stands; only its effect is not confirmed";
    EXPECT_FALSE(m_a.manager.InTransaction(0));

    // Once no pass of the instance is coming, a wait for one ends at once;
    // a wait for anything else does not.
    std::vector<int> asked;
    m_processor.SetNoPassComing([&](int instance) {
        asked.push_back(instance);
        return true;
    });
    EXPECT_FALSE(Line(":START;"));
    EXPECT_TRUE(asked.empty());
    CAwaitingCommand pass(
        &m_processor, TestBranch::kCommandStop, [] { return false; }, true);
    EXPECT_TRUE(Line(":STOP;"));
    EXPECT_EQ(asked, std::vector<int>{0});
    m_processor.SetNoPassComing(nullptr);
}

// A wait that ended, but whose effect did not stand (the module link went
// meanwhile), fails the line with the reason, at once or after the line's
// write; the loss is said once however many waits it undid, and the next
// line is not touched by it.
TEST_F(ProcessorTest, AnEffectUndoneWhileAwaitedFailsTheLineWithTheReason)
{
    const char* undoneBy = kModuleLinkLostReason;
    const auto undone = [&] { return undoneBy; };
    CAwaitingCommand start(
        &m_processor, TestBranch::kCommandStart, [] { return true; }, true, undone);
    CAwaitingCommand stop(
        &m_processor, TestBranch::kCommandStop, [] { return true; }, false, undone);
    struct SUndoneCase {
        const char* line;
        int rate;  // the line's write stands: only its effect is not confirmed
    };
    const SUndoneCase cases[] = {
        {":START;", 0},
        {":TX:SDH:RATE STM4;:START;", 1},
        {":START;:STOP;", 1},
        {":TX:SDH:RATE STM1;:START;:STOP;", 0},
    };
    for (const SUndoneCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_FALSE(Line(c.line));
        EXPECT_EQ(m_writer.lines, std::vector<std::string>{kModuleLinkLostReason});
        EXPECT_EQ(m_a.txRate.Read(0), c.rate);
        EXPECT_FALSE(m_a.manager.InTransaction(0));
        EXPECT_TRUE(Line(":TX:SDH:RATE?;"));
        EXPECT_EQ(m_writer.lines, std::vector<std::string>{"closed;"});
    }

    // Another reason is said as it comes.
    undoneBy = "Gone";
    EXPECT_FALSE(Line(":TX:SDH:RATE STM4;:START;:STOP;"));
    EXPECT_EQ(m_writer.lines, (std::vector<std::string>{"Gone", "Gone"}));
    // An effect that stands: OK.
    undoneBy = nullptr;
    EXPECT_TRUE(Line(":TX:SDH:RATE STM1;:START;:STOP;"));
    EXPECT_EQ(m_writer.lines, std::vector<std::string>{});
}

// A quit, or a stop of the remote-control thread, ends a wait at once.
TEST_F(ProcessorTest, AWaitEndsOnAQuitOrAStopOfItsThread)
{
    std::atomic<int> checks{0};
    CAwaitingCommand never(&m_processor, TestBranch::kCommandStart, [&] {
        ++checks;
        return false;
    });
    m_processor.SetDoneWaitMs(60000);
    coretest::ExpectEndsWithin(std::chrono::seconds(20), "a wait with a quit in the line",
                               [this] { EXPECT_TRUE(Line(":TX:SDH:RATE STM4;:START;:QUIT;")); });

    class CLineThread : public CThread {
    public:
        explicit CLineThread(std::function<bool()> line) : CThread(1), m_line(std::move(line)) {}
        void Run(void*) override { answered = m_line(); }
        std::atomic<bool> answered{false};

    private:
        std::function<bool()> m_line;
    } thread([this] { return Line(":START;"); });
    checks = 0;
    thread.Start(nullptr);
    while (checks.load() == 0)
        CThread::Sleep(1);
    coretest::ExpectEndsWithin(std::chrono::seconds(20), "a wait whose thread is stopped", [&] { thread.Stop(true); });
    EXPECT_TRUE(thread.answered.load()) << "not failed: nobody reads the answer";
}

TEST_F(ProcessorTest, ResetReturnsTheSelectedInstanceToItsStart)
{
    CBoolParameter running(&m_b.manager, nullptr, nullptr, false);
    CBoolStatusEvent start(&m_queueB, 0, &running, true, 0);
    start.FireEvent();
    m_queueB.processEvents();
    ASSERT_EQ(m_queueB.getStatus(), 1u);
    ASSERT_TRUE(Line("::1:TX:SDH:RATE STM4;::2:TX:SDH:RATE STM4;"));

    EXPECT_TRUE(Line(":RESET;"));
    EXPECT_EQ(m_b.txRate.Read(0), 0);
    EXPECT_FALSE(running.Read(0));
    EXPECT_EQ(m_queueB.getStatus(), 0u);
    EXPECT_EQ(m_a.txRate.Read(0), 1);
}

TEST_F(ProcessorTest, QuitReleasesTheSemaphoreTakenAtConstruction)
{
    EXPECT_EQ(m_quit.getValue(), 0);
    EXPECT_FALSE(m_processor.ShouldQuit());
    EXPECT_TRUE(Line(":QUIT;"));
    EXPECT_TRUE(m_processor.ShouldQuit());
    EXPECT_EQ(m_quit.getValue(), 1);
}

TEST(RemoteProcessor, BaseKnowsOnlyQuit)
{
    COSSemaphore quit(1);
    CRemoteProcessor processor(nullptr, nullptr, nullptr, &quit, 513, 501);
    CCollectingWriter writer;
    EXPECT_FALSE(processor.processLine(":QUIT;", &writer));
    EXPECT_FALSE(processor.processLine(":quit; ", &writer));
    EXPECT_FALSE(processor.ShouldQuit());
    EXPECT_TRUE(processor.processLine(":quit;", &writer));
    EXPECT_TRUE(processor.ShouldQuit());
    EXPECT_EQ(quit.getValue(), 1);
    EXPECT_TRUE(writer.lines.empty());
}

TEST(RemoteProcessor, TablesPerInstanceAndNumberSpace)
{
    CRemoteProcessor processor(nullptr, nullptr, nullptr, nullptr, 513, 501);
    std::vector<std::string> log;
    CRecordingCommand command(&processor, 0, 3, &log);
    CRecordingQuery query(&processor, 0, 500, &log);
    CRecordingCommand last(&processor, 0, 512, &log);

    EXPECT_EQ(processor.GetCommand(0, 3), &command);
    EXPECT_EQ(processor.GetQuery(0, 3), nullptr);  // separate number spaces
    EXPECT_EQ(processor.GetCommand(1, 3), nullptr);
    EXPECT_EQ(processor.GetQuery(0, 500), &query);
    EXPECT_EQ(processor.GetCommand(0, 512), &last);
    for (int instance : {-1, 2}) {
        EXPECT_EQ(processor.GetCommand(instance, 3), nullptr);
    }
    EXPECT_EQ(processor.GetCommand(0, 513), nullptr);
    EXPECT_EQ(processor.GetQuery(0, 501), nullptr);
    EXPECT_EQ(processor.GetCommand(0, -1), nullptr);

    // Registering outside the tables is ignored; a second object replaces the first.
    CRecordingCommand outside(&processor, 0, 513, &log);
    CRecordingCommand replacing(&processor, 0, 3, &log);
    EXPECT_EQ(processor.GetCommand(0, 3), &replacing);
    processor.UnregisterCommand(0, 3);
    EXPECT_EQ(processor.GetCommand(0, 3), nullptr);
}

// Two blocks may register objects under one number: each leaves only its own
// registration, and the object a later one covered answers again.
TEST(RemoteProcessor, AnObjectLeavesOnlyItsOwnRegistration)
{
    CRemoteProcessor processor(nullptr, nullptr, nullptr, nullptr, 513, 501);
    std::vector<std::string> log;
    auto first = std::make_unique<CRecordingCommand>(&processor, 0, 7, &log);
    auto second = std::make_unique<CRecordingCommand>(&processor, 0, 7, &log);
    auto third = std::make_unique<CRecordingCommand>(&processor, 0, 7, &log);
    CRecordingCommand other(&processor, 1, 7, &log);
    EXPECT_EQ(processor.GetCommand(0, 7), third.get());
    second.reset();  // covered: the slot keeps the latest
    EXPECT_EQ(processor.GetCommand(0, 7), third.get());
    third.reset();
    EXPECT_EQ(processor.GetCommand(0, 7), first.get());
    EXPECT_EQ(processor.GetCommand(1, 7), &other);
    first.reset();
    EXPECT_EQ(processor.GetCommand(0, 7), nullptr);

    // The earlier one torn down first: the later keeps answering.
    auto earlier = std::make_unique<CRecordingQuery>(&processor, 1, 9, &log);
    auto later = std::make_unique<CRecordingQuery>(&processor, 1, 9, &log);
    earlier.reset();
    EXPECT_EQ(processor.GetQuery(1, 9), later.get());
    later.reset();
    EXPECT_EQ(processor.GetQuery(1, 9), nullptr);

    // Emptying a number forgets what it covered too.
    CRecordingQuery kept(&processor, 0, 9, &log);
    {
        CRecordingQuery covering(&processor, 0, 9, &log);
        processor.UnregisterQuery(0, 9);
        EXPECT_EQ(processor.GetQuery(0, 9), nullptr);
    }
    EXPECT_EQ(processor.GetQuery(0, 9), nullptr);
}

TEST(RemoteProcessor, UnregisterClientLeavesAnotherInPlace)
{
    CCountingClient registered;
    CCountingClient other;
    CParamManager manager(nullptr, nullptr);
    CParamManager* managers[2] = {&manager, nullptr};
    CRemoteProcessor withManager(managers, nullptr, nullptr, nullptr, 513, 501);
    withManager.RegisterClient(&registered);
    withManager.UnregisterClient(&other);
    withManager.Writing(0);
    EXPECT_TRUE(withManager.ProcessEnd(true));
    EXPECT_EQ(registered.updates, 1);
    withManager.UnregisterClient(&registered);
    withManager.Writing(0);
    EXPECT_TRUE(withManager.ProcessEnd(true));
    EXPECT_EQ(registered.updates, 1);
    // Writing to an instance the engine does not run opens nothing.
    withManager.Writing(1);
    EXPECT_TRUE(withManager.ProcessEnd(true));
}

}  // namespace
