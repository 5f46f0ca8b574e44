// The TCP line server over a real loopback connection: greeting, answers, line
// cutting, backspaces, peers that go away or never read, one client at a
// time, stopping, listen retries and the peer, bind and send time-out
// settings; the answer of a line in one send, and no answer lost to a stop.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Thread.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/TelnetRemoteClient.h"
#include "engine/remote/tests/support/RcmdLoopback.h"

namespace {

const std::string kGreeting("Remote Control Enabled\n\r\0", 25);

// Answers by the line's text (without the LF left from a CR LF pair and the CR):
// "ok" succeeds, "reply TEXT" writes TEXT and succeeds, "replies A B ..."
// writes each word and succeeds, "failing A B ..." writes each word and
// fails, "flood N" writes N replies of 1000 bytes, "hold" waits until
// Release() and then replies "held;", ":quit;" quits, anything else fails.
// Keeps every line as received.
class CScriptedProcessor : public CRemoteProcessor {
public:
    explicit CScriptedProcessor(COSSemaphore* quit) : CRemoteProcessor(nullptr, nullptr, nullptr, quit, 1, 1) {}

    // The "hold" line: wait until it is being processed, then let it go on.
    void WaitUntilHeld()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_bHeld; });
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bReleased = true;
        m_changed.notify_all();
    }

    bool processLine(const char* line, CRemoteWriter* writer) override
    {
        std::string text(line);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(text);
        }
        if (!text.empty() && text.front() == '\n')
            text.erase(0, 1);
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text == ":quit;") {
            Quit();
            return true;
        }
        if (text.rfind("reply ", 0) == 0) {
            writer->Write(text.substr(6));
            return true;
        }
        if (text.rfind("replies ", 0) == 0 || text.rfind("failing ", 0) == 0) {
            std::istringstream words(text.substr(8));
            for (std::string word; words >> word;)
                writer->Write(word);
            return text[0] == 'r';
        }
        if (text.rfind("flood ", 0) == 0) {
            const std::string reply(1000, 'f');
            for (int i = std::stoi(text.substr(6)); i > 0; --i)
                writer->Write(reply);
            return true;
        }
        if (text == "hold") {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_bHeld = true;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_bReleased; });
            writer->Write("held;");
            return true;
        }
        return text == "ok";
    }

    std::vector<std::string> Lines()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bHeld = false;
    bool m_bReleased = false;
    std::vector<std::string> m_lines;
};

// Notes every send of the server (the greeting leaves before the connection
// is served and is not one of them).
class CCountingServer : public CTelnetRemoteClient {
public:
    using CTelnetRemoteClient::CTelnetRemoteClient;
    // The server thread calls Send until it is stopped: stopped before this
    // part of the object goes.
    ~CCountingServer() override { Stop(true); }

    bool Send(const char* data, int length) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_sends.emplace_back(data, static_cast<size_t>(length));
        }
        return CTelnetRemoteClient::Send(data, length);
    }

    std::vector<std::string> Sends()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sends;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_sends;
};

class LineServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        port = RcmdFreePort();
        ASSERT_NE(port, 0);
    }

    void TearDown() override { server.reset(); }

    // A server on the test's port, with its settings applied before it starts.
    void Start(const char* peers = nullptr, const char* bind = nullptr)
    {
        server.reset(new CCountingServer(&processor));
        if (sendTimeoutMs != 0)
            server->SetSendTimeoutMs(sendTimeoutMs);
        if (peers)
            server->SetAllowedPeers(peers);
        if (bind)
            server->SetBindAddress(bind);
        server->Start(&port);
    }

    // Connects and takes the greeting.
    void Greeted(CRcmdLoopbackClient& client)
    {
        ASSERT_TRUE(client.Connect(port));
        ASSERT_EQ(client.Read(kGreeting.size()), kGreeting);
    }

    COSSemaphore quit{1};
    CScriptedProcessor processor{&quit};
    uint16_t port = 0;
    unsigned long sendTimeoutMs = 0;  // 0: the server's own
    std::unique_ptr<CCountingServer> server;
};

TEST_F(LineServer, GreetsThenAnswersEveryLineWithItsRepliesAndOkOrFail)
{
    Start();
    CRcmdLoopbackClient client;
    Greeted(client);
    EXPECT_EQ(server->getPort(), port);
    EXPECT_FALSE(client.HasData(100)) << "exactly 25 greeting bytes";

    ASSERT_TRUE(client.Send("ok\r"));
    EXPECT_EQ(client.Read(4), "OK\n\r");
    ASSERT_TRUE(client.Send("nonsense\r"));
    EXPECT_EQ(client.Read(6), "FAIL\n\r");
    ASSERT_TRUE(client.Send("reply 12;\r"));
    EXPECT_EQ(client.Read(9), "12;\n\rOK\n\r");

    // The LF of a CR LF pair starts the next line.
    ASSERT_TRUE(client.Send("ok\r\nok\r"));
    EXPECT_EQ(client.Read(8), "OK\n\rOK\n\r");
    const std::vector<std::string> lines = processor.Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "ok\r");
    EXPECT_EQ(lines[4], "\nok\r");
}

TEST_F(LineServer, TheAnswerOfALineLeavesInOneSendAndInOrder)
{
    Start();
    CRcmdLoopbackClient client;
    Greeted(client);

    // Replies and the closing word together, whether the line succeeds or fails.
    const std::string good = "1;\n\r2;\n\r3;\n\rOK\n\r";
    ASSERT_TRUE(client.Send("replies 1; 2; 3;\r"));
    EXPECT_EQ(client.Read(good.size()), good);
    const std::string bad = "no\n\rFAIL\n\r";
    ASSERT_TRUE(client.Send("failing no\r"));
    EXPECT_EQ(client.Read(bad.size()), bad);
    EXPECT_EQ(server->Sends(), (std::vector<std::string>{good, bad}));

    // Lines that arrive together: every answer whole, in order, at most one
    // send per line and no send that splits an answer.
    std::string lines;
    std::string expected;
    for (int i = 0; i < 20; ++i) {
        lines += "replies a" + std::to_string(i) + " b" + std::to_string(i) + "\r";
        expected += "a" + std::to_string(i) + "\n\rb" + std::to_string(i) + "\n\rOK\n\r";
    }
    ASSERT_TRUE(client.Send(lines));
    EXPECT_EQ(client.Read(expected.size()), expected);
    std::vector<std::string> sends = server->Sends();
    // The two sends of the lines before, then this batch's.
    ASSERT_GE(sends.size(), 3u);
    sends.erase(sends.begin(), sends.begin() + 2);
    EXPECT_GE(sends.size(), 1u);
    EXPECT_LE(sends.size(), 20u);
    std::string joined;
    for (const std::string& send : sends) {
        EXPECT_EQ(send.substr(send.size() - 4), "OK\n\r") << send;
        joined += send;
    }
    EXPECT_EQ(joined, expected);
    EXPECT_FALSE(client.HasData(50)) << "nothing else was sent";
}

TEST_F(LineServer, CutsLongLinesAt1023BytesAndAppliesBackspaces)
{
    Start();
    CRcmdLoopbackClient client;
    Greeted(client);

    ASSERT_TRUE(client.Send(std::string(1500, 'x') + "\r"));
    EXPECT_EQ(client.Read(12), "FAIL\n\rFAIL\n\r");
    // Backspaces remove the byte before them, and nothing at the start of a line.
    ASSERT_TRUE(client.Send("AB\bC\r"));
    ASSERT_TRUE(client.Send("\b\bokk\b\r"));
    EXPECT_EQ(client.Read(10), "FAIL\n\rOK\n\r");

    const std::vector<std::string> lines = processor.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string(1023, 'x'));
    EXPECT_EQ(lines[1], std::string(477, 'x') + "\r");
    EXPECT_EQ(lines[2], "AC\r");
    EXPECT_EQ(lines[3], "ok\r");
}

TEST_F(LineServer, PeerThatGoesAwayIsDroppedAndTheNextOneServed)
{
    Start();
    {
        // Closes in the middle of a line: the half line is never processed.
        CRcmdLoopbackClient client;
        Greeted(client);
        ASSERT_TRUE(client.Send("reply half"));
    }
    {
        // Gone before its replies are sent: the server survives the failed send.
        CRcmdLoopbackClient client;
        Greeted(client);
        ASSERT_TRUE(client.Send("reply " + std::string(200, 'y') + "\r"));
    }
    CRcmdLoopbackClient client;
    Greeted(client);
    ASSERT_TRUE(client.Send("ok\r"));
    EXPECT_EQ(client.Read(4), "OK\n\r");
    for (const std::string& line : processor.Lines())
        EXPECT_EQ(line.find("half"), std::string::npos) << line;
}

TEST_F(LineServer, SecondClientWaitsUntilTheFirstLeaves)
{
    Start();
    CRcmdLoopbackClient first;
    Greeted(first);
    CRcmdLoopbackClient second;
    ASSERT_TRUE(second.Connect(port));

    // The first is being served while the second waits in the backlog.
    ASSERT_TRUE(first.Send("ok\r"));
    EXPECT_EQ(first.Read(4), "OK\n\r");
    EXPECT_FALSE(second.HasData(200)) << "no greeting while another client is served";

    first.Close();
    EXPECT_EQ(second.Read(kGreeting.size()), kGreeting);
    ASSERT_TRUE(second.Send("ok\r"));
    EXPECT_EQ(second.Read(4), "OK\n\r");
}

TEST_F(LineServer, PeerThatTakesNoAnswerIsDroppedAndTheNextOneServed)
{
    sendTimeoutMs = 300;
    Start();
    CRcmdLoopbackClient silent;
    Greeted(silent);
    // 50 MB of answers, far more than the socket buffers hold, and a line
    // behind them that must not run once its client is given up.
    ASSERT_TRUE(silent.Send("flood 50000\rreply late\r"));
    CRcmdLoopbackClient next;
    ASSERT_TRUE(next.Connect(port));
    EXPECT_EQ(next.Read(kGreeting.size(), 30000), kGreeting) << "the silent client still holds the port";
    ASSERT_TRUE(next.Send("ok\r"));
    EXPECT_EQ(next.Read(4), "OK\n\r");
    EXPECT_TRUE(silent.WaitClosed(30000));
    for (const std::string& line : processor.Lines())
        EXPECT_EQ(line.find("late"), std::string::npos) << line;
}

TEST_F(LineServer, PeerThatReadsSlowlyGetsEveryAnswer)
{
    // Each read makes room, so the time-out never runs out however long the whole answer takes.
    sendTimeoutMs = 2000;
    Start();
    CRcmdLoopbackClient client;
    Greeted(client);
    const int replies = 4000;
    ASSERT_TRUE(client.Send("flood " + std::to_string(replies) + "\r"));
    const size_t expected = static_cast<size_t>(replies) * 1002 + 4;
    std::string received;
    while (received.size() < expected) {
        const std::string chunk = client.Read(std::min<size_t>(expected - received.size(), 32768));
        if (chunk.empty())
            break;
        received += chunk;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(received.size(), expected);
    EXPECT_EQ(received.substr(expected - 4), "OK\n\r");
    ASSERT_TRUE(client.Send("ok\r"));
    EXPECT_EQ(client.Read(4), "OK\n\r");
}

TEST_F(LineServer, QuitIsAnsweredAndEndsTheThreadWithTheConnectionOpen)
{
    Start();
    CRcmdLoopbackClient client;
    Greeted(client);
    ASSERT_TRUE(client.Send(":quit;\r"));
    EXPECT_EQ(client.Read(4), "OK\n\r");
    server->WaitForStop();
    EXPECT_FALSE(server->IsRunning());
    EXPECT_TRUE(processor.ShouldQuit());
    EXPECT_EQ(quit.getValue(), 1) << "the quit semaphore is released";
    EXPECT_FALSE(client.HasData(100)) << "the connection stays until the server is deleted";
    server.reset();
    EXPECT_TRUE(client.WaitClosed());
}

TEST_F(LineServer, QuitIsAnsweredAlthoughTheStopFollowsAtOnce)
{
    // The engine server program stops the line server as soon as the quit
    // semaphore is released, while the line is still being answered.
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        COSSemaphore quitting(1);
        CScriptedProcessor quitter(&quitting);
        const uint16_t at = RcmdFreePort();
        CTelnetRemoteClient served(&quitter);
        served.Start(const_cast<uint16_t*>(&at));
        std::thread stopper([&] {
            quitting.Wait();
            served.Stop(true);
        });
        CRcmdLoopbackClient client;
        ASSERT_TRUE(client.Connect(at));
        ASSERT_EQ(client.Read(kGreeting.size()), kGreeting);
        ASSERT_TRUE(client.Send(":quit;\r\n"));
        EXPECT_EQ(client.Read(4), "OK\n\r");
        stopper.join();
        EXPECT_FALSE(served.IsRunning());
    }
}

TEST_F(LineServer, StopDuringALineLetsItBeAnsweredFirst)
{
    Start();
    CRcmdLoopbackClient client;
    Greeted(client);
    ASSERT_TRUE(client.Send("hold\r"));
    processor.WaitUntilHeld();
    server->Stop(false);
    processor.Release();
    EXPECT_EQ(client.Read(11), "held;\n\rOK\n\r");
    server->WaitForStop();
    EXPECT_FALSE(server->IsRunning());
}

TEST_F(LineServer, StopEndsASendToAPeerThatDoesNotRead)
{
    Start();
    CRcmdLoopbackClient client;
    Greeted(client);
    // Far more than the socket buffers hold: the server waits for room.
    ASSERT_TRUE(client.Send("flood 50000\r"));
    std::future<void> stopped = std::async(std::launch::async, [this] { server->Stop(true); });
    const bool inTime = stopped.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    EXPECT_TRUE(inTime) << "the stop waits for a peer that never reads";
    client.Close();  // lets a stop that hangs end, so the test can go on
    stopped.wait();
    EXPECT_FALSE(server->IsRunning());
}

TEST_F(LineServer, StopEndsAPendingAcceptOrRead)
{
    // Stopped right after the start, before or while it listens.
    Start();
    server->Stop(true);
    EXPECT_FALSE(server->IsRunning());

    // Stopped while waiting for a client.
    Start();
    CRcmdLoopbackClient probe;
    Greeted(probe);
    probe.Close();
    server->Stop(true);
    EXPECT_FALSE(server->IsRunning());

    // Stopped while a connected client stays silent.
    Start();
    CRcmdLoopbackClient client;
    Greeted(client);
    server->Stop(true);
    EXPECT_FALSE(server->IsRunning());
    EXPECT_TRUE(client.WaitClosed());

    // Restarted after a stop, on the same port.
    server->Start(&port);
    CRcmdLoopbackClient again;
    Greeted(again);
    ASSERT_TRUE(again.Send("ok\r"));
    EXPECT_EQ(again.Read(4), "OK\n\r");
}

TEST_F(LineServer, ListenRetriesUntilThePortIsFree)
{
    const int blocker = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_NE(blocker, -1);
    sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    ASSERT_EQ(::bind(blocker, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(blocker, 1), 0);

    Start();
    // Give the server a failed listen before the port comes free.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::close(blocker);

    CRcmdLoopbackClient client;
    Greeted(client);
    ASSERT_TRUE(client.Send("ok\r"));
    EXPECT_EQ(client.Read(4), "OK\n\r");
}

struct PeerCase {
    const char* list;
    bool understood;
    bool served;  // a loopback client
};

class LineServerPeers : public LineServer, public ::testing::WithParamInterface<PeerCase> {};

TEST_P(LineServerPeers, AcceptOnlyThePeersOfTheSetting)
{
    const PeerCase& c = GetParam();
    {
        CTelnetRemoteClient parse(&processor);
        EXPECT_EQ(parse.SetAllowedPeers(c.list), c.understood) << c.list;
    }
    Start(c.list);
    CRcmdLoopbackClient client;
    ASSERT_TRUE(client.Connect(port));
    if (c.served) {
        EXPECT_EQ(client.Read(kGreeting.size()), kGreeting) << c.list;
    } else {
        EXPECT_TRUE(client.WaitClosed()) << c.list;
        // The server goes on accepting: a refused peer does not end it.
        CRcmdLoopbackClient next;
        ASSERT_TRUE(next.Connect(port));
        EXPECT_TRUE(next.WaitClosed()) << c.list;
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, LineServerPeers,
                         ::testing::Values(PeerCase{"", true, true}, PeerCase{"127.0.0.1", true, true},
                                           PeerCase{"10.0.0.0/8, 127.0.0.0/8", true, true},
                                           PeerCase{"0.0.0.0/0", true, true},
                                           PeerCase{"10.0.0.0/8,192.168.1.7", true, false},
                                           PeerCase{"127.0.0.2", true, false}, PeerCase{"127.0.0.1/33", false, false},
                                           PeerCase{"300.1.1.1", false, false}, PeerCase{"127.0.0.1/", false, false}));

TEST_F(LineServer, SettingsComeFromTheEnvironmentAndTheBindAddressIsUsed)
{
    ::setenv(CTelnetRemoteClient::kAllowedPeersEnv, "10.1.2.3", 1);
    Start();
    ::unsetenv(CTelnetRemoteClient::kAllowedPeersEnv);
    CRcmdLoopbackClient refused;
    ASSERT_TRUE(refused.Connect(port));
    EXPECT_TRUE(refused.WaitClosed());
    server.reset();

    Start(nullptr, "127.0.0.1");
    CRcmdLoopbackClient client;
    Greeted(client);
    ASSERT_TRUE(client.Send("ok\r"));
    EXPECT_EQ(client.Read(4), "OK\n\r");
}

struct STimeoutCase {
    const char* text;
    bool understood;
    unsigned long ms;  // the time-out afterwards
};

TEST(LineServerSendTimeout, SecondsAboveZeroUpToADayAreTaken)
{
    const STimeoutCase cases[] = {
        {"10", true, 10000},     {"0.25", true, 250},   {"2.0001", true, 2001}, {"86400", true, 86400000},
        {"0", false, 10000},     {"-1", false, 10000},  {"", false, 10000},     {"5s", false, 10000},
        {"abc", false, 10000},   {"nan", false, 10000}, {"inf", false, 10000},  {"86401", false, 10000},
        {"1e300", false, 10000},
    };
    COSSemaphore quit(1);
    CScriptedProcessor processor(&quit);
    for (const STimeoutCase& c : cases) {
        CTelnetRemoteClient server(&processor);
        EXPECT_EQ(server.getSendTimeoutMs(), CTelnetRemoteClient::kDefaultSendTimeoutMs);
        EXPECT_EQ(server.SetSendTimeout(c.text), c.understood) << c.text;
        EXPECT_EQ(server.getSendTimeoutMs(), c.ms) << c.text;
    }
    ::setenv(CTelnetRemoteClient::kSendTimeoutEnv, "0.5", 1);
    CTelnetRemoteClient fromEnvironment(&processor);
    ::setenv(CTelnetRemoteClient::kSendTimeoutEnv, "never", 1);
    CTelnetRemoteClient refused(&processor);
    ::unsetenv(CTelnetRemoteClient::kSendTimeoutEnv);
    EXPECT_EQ(fromEnvironment.getSendTimeoutMs(), 500u);
    EXPECT_EQ(refused.getSendTimeoutMs(), CTelnetRemoteClient::kDefaultSendTimeoutMs);
}

TEST(LineServerWriter, WritesWithoutAConnectionAreDropped)
{
    COSSemaphore quit(1);
    CScriptedProcessor processor(&quit);
    CTelnetRemoteClient server(&processor);
    EXPECT_EQ(server.getPort(), 27015);
    EXPECT_FALSE(server.Send("x", 1));
    server.getWriter()->Write("dropped");
    server.getWriter()->Write(std::string("dropped"));
}

}  // namespace
