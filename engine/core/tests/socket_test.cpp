/*
 * Runs the socket classes against each other over real TCP connections on the loopback interface,
 * with listening ports picked by the kernel so that parallel runs do not collide. The fixture
 * provides a connected pair, while the tests about double closing, failed connects and binding
 * build their own sockets. Line reading and interrupted sending need both ends active at once, so
 * a second thread sends while the test thread reads, and it is joined before the test ends.
 */
#include "engine/core/Socket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// Finds the port the kernel picked for a socket bound to port 0. Returns 0 on failure, which no
// bound socket has, so callers can test for it.
unsigned short boundPort(int fd)
{
    sockaddr_in a{};
    socklen_t len = sizeof a;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return 0;
    return ntohs(a.sin_port);
}

// A listener on a free loopback port with one connection: `client` dialled
// in, `server` is the accepted end.
class LoopbackPair : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(listener.Initialise());
        ASSERT_TRUE(listener.Bind());
        ASSERT_TRUE(listener.Listen());
        port = boundPort(listener.getSocket());
        ASSERT_NE(port, 0);
        // Connect can finish before Accept is called on this same thread, because the kernel
        // completes the handshake for a listening socket. Without the earlier Listen it would be
        // refused.
        ASSERT_TRUE(client.Connect(port, "127.0.0.1"));
        ASSERT_TRUE(server.Accept(&listener));
    }
    void TearDown() override
    {
        client.CloseSocket();
        server.CloseSocket();
        listener.CloseSocket();
    }

    CListenSocket listener{0, "127.0.0.1"};
    CClientSocket client;
    CClientSocket server;
    unsigned short port = 0;
};

struct LineCase {
    const char* name;
    std::vector<std::string> chunks;  // separate sends, paced apart
    bool closeAfter;
    // Size passed to getLine, terminating null included: 4 leaves room for three bytes.
    int size;
    // Without closeAfter, a row must not expect more calls than the sent bytes can answer, or the
    // extra getLine would wait for data that never comes.
    std::vector<std::pair<int, std::string>> expected;  // result and line per call
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineReader : public LoopbackPair, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineReader, ReadsLines)
{
    const LineCase& c = GetParam();
    std::thread writer([&] {
        for (size_t i = 0; i < c.chunks.size(); ++i) {
            if (i > 0)  // let the reader block between pieces
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            EXPECT_TRUE(client.Send(c.chunks[i].data(), static_cast<int>(c.chunks[i].size())));
        }
        if (c.closeAfter)
            client.CloseSocket();
    });
    // Filled with 'X' so that the terminator has to come from getLine; a zeroed buffer would hide
    // a missing one.
    std::vector<char> buffer(static_cast<size_t>(c.size) + 8, 'X');
    for (size_t i = 0; i < c.expected.size(); ++i) {
        int n = server.getLine(buffer.data(), c.size);
        EXPECT_EQ(n, c.expected[i].first) << "call " << i;
        if (n > 0) {
            EXPECT_EQ(std::string(buffer.data()), c.expected[i].second) << "call " << i;
        }
    }
    // The writer uses c and client by reference, so it must end before this function returns.
    writer.join();
}

// A line includes its closing '\r', a line feed is an ordinary byte, and a backspace deletes the
// byte before it, if there is one. BackspaceBeforeLimit with size 4: a, b, backspace, c, d leaves
// "acd", which fills the buffer, so the call returns 3 and the next one returns the '\r' alone. In
// PeerClosesMidLine the partial "ab" is given up and the result is 0.
const LineCase kLineCases[] = {
    {"BackspaceRemovesLastByte", {std::string("ab\bc\r")}, false, 64, {{3, "ac\r"}}},
    {"BackspaceFirstIsIgnored", {std::string("\b\bab\r")}, false, 64, {{3, "ab\r"}}},
    {"BackspacesEmptyTheLine", {std::string("a\b\b\bx\r")}, false, 64, {{2, "x\r"}}},
    {"SizeLimitSplitsLine", {std::string("abcdef\r")}, false, 4, {{3, "abc"}, {3, "def"}, {1, "\r"}}},
    {"BackspaceBeforeLimit", {std::string("ab\bcd\r")}, false, 4, {{3, "acd"}, {1, "\r"}}},
    {"LineFeedStartsNextLine", {std::string("ab\r\ncd\r")}, false, 64, {{3, "ab\r"}, {4, "\ncd\r"}}},
    {"PeerClosesMidLine", {std::string("ab")}, true, 64, {{0, ""}}},
    {"PeerClosesAfterLine", {std::string("ok\r")}, true, 64, {{3, "ok\r"}, {0, ""}}},
    {"PartialSends",
     {std::string("a"), std::string("b\b"), std::string("c"), std::string("\r")},
     false,
     64,
     {{3, "ac\r"}}},
    {"SmallestBuffer", {std::string("xy")}, false, 2, {{1, "x"}, {1, "y"}}},
};

INSTANTIATE_TEST_SUITE_P(Loopback, LineReader, ::testing::ValuesIn(kLineCases),
                         [](const ::testing::TestParamInfo<LineCase>& i) { return std::string(i.param.name); });

// Nothing has been sent, so the refusal must come before any read or the call would block. A size
// of 1 has room for the terminator only.
TEST_F(LoopbackPair, GetLineRefusesBufferWithoutRoom)
{
    char b[1] = {'Z'};
    EXPECT_EQ(server.getLine(b, 1), -1);
    EXPECT_EQ(b[0], 'Z');
    EXPECT_EQ(server.getLine(b, 0), -1);
}

TEST_F(LoopbackPair, ReceiveReportsEndOfStream)
{
    ASSERT_TRUE(client.Send("xyz", 3));
    client.CloseSocket();
    char b[16];
    std::string got;
    int n;
    // TCP may deliver the three bytes in pieces. The loop stops on 0 and on errors alike; the
    // check below tells them apart.
    while ((n = server.Receive(b, sizeof b)) > 0)
        got.append(b, static_cast<size_t>(n));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(got, "xyz");
}

// Has to be installed although it does nothing: the default action of SIGUSR1 ends the process,
// and an ignored signal would interrupt no call.
void onUsr1(int) {}

// A blocked send interrupted by signals returns short counts or EINTR; every
// byte must still arrive, in order.
TEST_F(LoopbackPair, SendDeliversEverythingThroughInterruptions)
{
    struct sigaction sa {};
    struct sigaction old {};
    sa.sa_handler = onUsr1;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART: interrupted calls return early
    ASSERT_EQ(sigaction(SIGUSR1, &sa, &old), 0);

    std::string payload(8 * 1024 * 1024, '\0');
    // The pattern shifts by one from one 4096-byte block to the next: byte 0 is 0, byte 4096 is
    // 28672 + 1, which is 1 modulo 256. A lost block or two swapped neighbours therefore show in
    // the comparison.
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>(i * 7 + i / 4096);

    std::atomic<bool> done{false};
    bool sent = false;
    std::thread sender([&] {
        sent = client.Send(payload.data(), static_cast<int>(payload.size()));
        done = true;
        client.Shutdown();  // ends the reader's loop even after a short send
    });
    pthread_t handle = sender.native_handle();

    std::string got;
    got.reserve(payload.size());
    std::vector<char> b(4096);
    for (;;) {
        // One signal per received chunk while the sender is at work. The handle stays valid until
        // join, even if the thread ends right after this check.
        if (!done)
            pthread_kill(handle, SIGUSR1);
        int n = server.Receive(b.data(), static_cast<int>(b.size()));
        if (n <= 0)
            break;
        got.append(b.data(), static_cast<size_t>(n));
    }
    sender.join();
    // Restored only after the join: a signal still on its way to the sender would otherwise meet
    // the previous action, which by default ends the process.
    sigaction(SIGUSR1, &old, nullptr);
    EXPECT_TRUE(sent);
    EXPECT_EQ(got.size(), payload.size());
    EXPECT_TRUE(got == payload);
}

TEST_F(LoopbackPair, SendToClosedPeerFailsWithoutSigpipe)
{
    server.CloseSocket();
    // The first sends may still be buffered; once the reset is back, Send must
    // report it (a SIGPIPE would end the test program here).
    const std::string chunk(4096, 'q');
    bool failed = false;
    // Bounded at 2000 tries with 2 ms between them, about four seconds of waiting, so a failure
    // that never comes cannot hang the test.
    for (int i = 0; i < 2000 && !failed; ++i) {
        failed = !client.Send(chunk.data(), static_cast<int>(chunk.size()));
        if (!failed)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(failed);
}

TEST_F(LoopbackPair, SendRejectsBadArguments)
{
    EXPECT_FALSE(client.Send(nullptr, 3));
    EXPECT_FALSE(client.Send("abc", -1));
    EXPECT_TRUE(client.Send("abc", 0));
}

TEST_F(LoopbackPair, ShutdownEndsPeerStream)
{
    ASSERT_TRUE(client.Shutdown());
    char b[4];
    EXPECT_EQ(server.getLine(b, sizeof b), 0);
}

TEST_F(LoopbackPair, AcceptKeepsPeerAddress)
{
    char text[INET_ADDRSTRLEN] = {};
    ASSERT_NE(inet_ntop(AF_INET, &server.getPeer().sin_addr, text, sizeof text), nullptr);
    EXPECT_STREQ(text, "127.0.0.1");
}

TEST_F(LoopbackPair, SetNoDelayOnOpenSocket)
{
    client.SetNoDelay(true);
    int flag = 0;
    socklen_t len = sizeof flag;
    ASSERT_EQ(getsockopt(client.getSocket(), IPPROTO_TCP, TCP_NODELAY, &flag, &len), 0);
    EXPECT_NE(flag, 0);
    client.SetNoDelay(false);
    ASSERT_EQ(getsockopt(client.getSocket(), IPPROTO_TCP, TCP_NODELAY, &flag, &len), 0);
    EXPECT_EQ(flag, 0);
}

TEST(ClientSocket, CloseTwiceClosesOnce)
{
    CListenSocket l(0, "127.0.0.1");
    ASSERT_TRUE(l.Initialise());
    ASSERT_TRUE(l.Bind());
    ASSERT_TRUE(l.Listen());
    CClientSocket c;
    ASSERT_TRUE(c.Connect(boundPort(l.getSocket()), "127.0.0.1"));
    c.CloseSocket();
    EXPECT_EQ(c.getSocket(), -1);
    // A descriptor opened afterwards (likely the same number) must survive.
    int other = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_NE(other, -1);
    // The kernel hands out the lowest free descriptor number, so other probably has c's old one.
    // If this call closed by that number, F_GETFD on other would return -1.
    c.CloseSocket();
    EXPECT_NE(fcntl(other, F_GETFD), -1);
    ::close(other);

    l.CloseSocket();
    EXPECT_EQ(l.getSocket(), -1);
    l.CleanUp();
    EXPECT_EQ(l.getSocket(), -1);
}

TEST(ClientSocket, ConnectFailures)
{
    // A port that was free a moment ago: nothing listens there now.
    CListenSocket l(0, "127.0.0.1");
    ASSERT_TRUE(l.Initialise());
    ASSERT_TRUE(l.Bind());
    unsigned short port = boundPort(l.getSocket());
    l.CloseSocket();

    CClientSocket refused;
    EXPECT_FALSE(refused.Connect(port, "127.0.0.1"));
    refused.CloseSocket();

    CClientSocket badAddress;
    EXPECT_FALSE(badAddress.Connect(port, "not.an.address"));
    EXPECT_FALSE(badAddress.Connect(port, nullptr));
    EXPECT_EQ(badAddress.getSocket(), -1);
}

TEST(ListenSocket, BindAddressSetting)
{
    // Null binds to all interfaces. A numeric address must have all four parts, so "127.0.0" is
    // refused, and a host name is not looked up.
    struct Case {
        const char* address;
        bool binds;
        const char* boundTo;
    } cases[] = {
        {nullptr, true, "0.0.0.0"},  {"", true, "0.0.0.0"},         {"127.0.0.1", true, "127.0.0.1"},
        {"127.0.0", false, nullptr}, {"localhost", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address ? c.address : "(none)");
        CListenSocket l(0, c.address);
        ASSERT_TRUE(l.Initialise());
        EXPECT_EQ(l.Bind(), c.binds);
        if (c.binds) {
            sockaddr_in a{};
            socklen_t len = sizeof a;
            ASSERT_EQ(getsockname(l.getSocket(), reinterpret_cast<sockaddr*>(&a), &len), 0);
            char text[INET_ADDRSTRLEN] = {};
            inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
            EXPECT_STREQ(text, c.boundTo);
            EXPECT_TRUE(l.Listen());
        }
        // Needed after a refused Bind as well, since Initialise had already succeeded.
        l.CloseSocket();
    }
}

}  // namespace
