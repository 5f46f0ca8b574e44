// Cutting remote-control lines out of received bytes: the rules of the line
// (CR kept, backspace, the 1023-byte limit, bytes left for the next line, a
// closed peer) whatever way the bytes are split into receives, and the same
// lines as the byte-by-byte reader of the socket layer gives for the same bytes.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>

#include <deque>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Socket.h"
#include "engine/remote/RemoteLineReader.h"

namespace {

const int kSize = 1024;  // the line server's buffer: 1023 bytes and the zero

// Delivers the chunks one per receive (cut to the length asked for), then
// the end: 0 for a closed peer, -1 for an error.
class CScriptedReceive {
public:
    CScriptedReceive(std::vector<std::string> chunks, int end) : m_chunks(chunks.begin(), chunks.end()), m_nEnd(end) {}

    int operator()(char* buffer, int length)
    {
        ++calls;
        if (m_chunks.empty())
            return m_nEnd;
        std::string& chunk = m_chunks.front();
        const int n = std::min(length, static_cast<int>(chunk.size()));
        chunk.copy(buffer, static_cast<size_t>(n));
        chunk.erase(0, static_cast<size_t>(n));
        if (chunk.empty())
            m_chunks.pop_front();
        return n;
    }

    int calls = 0;

private:
    std::deque<std::string> m_chunks;
    int m_nEnd;
};

using Results = std::vector<std::pair<int, std::string>>;  // result and line, call by call

Results ReadAll(CRemoteLineReader& reader, CScriptedReceive& receive, size_t calls)
{
    Results results;
    std::vector<char> line(kSize + 8, 'X');
    for (size_t i = 0; i < calls; ++i) {
        const int n = reader.getLine(line.data(), kSize, std::ref(receive));
        results.emplace_back(n, n > 0 ? std::string(line.data()) : std::string());
        if (n <= 0)
            break;
    }
    return results;
}

// The same bytes through the socket layer's byte-by-byte line reader.
Results ReadByteByByte(const std::string& bytes, size_t calls)
{
    CListenSocket listener(0, "127.0.0.1");
    Results results;
    if (!listener.Initialise() || !listener.Bind() || !listener.Listen())
        return results;
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(listener.getSocket(), reinterpret_cast<sockaddr*>(&address), &length);
    CClientSocket client;
    CClientSocket server;
    if (!client.Connect(ntohs(address.sin_port), "127.0.0.1") || !server.Accept(&listener))
        return results;
    std::thread writer([&] {
        client.Send(bytes.data(), static_cast<int>(bytes.size()));
        client.CloseSocket();
    });
    std::vector<char> line(kSize + 8, 'X');
    for (size_t i = 0; i < calls; ++i) {
        const int n = server.getLine(line.data(), kSize);
        results.emplace_back(n, n > 0 ? std::string(line.data()) : std::string());
        if (n <= 0)
            break;
    }
    writer.join();
    server.CloseSocket();
    listener.CloseSocket();
    return results;
}

struct SCutCase {
    const char* name;
    std::vector<std::string> receives;  // what each receive brings
    Results expected;                   // ends with the closed peer's 0
};

std::string Joined(const std::vector<std::string>& parts)
{
    std::string all;
    for (const std::string& part : parts)
        all += part;
    return all;
}

const std::string k1023(1023, 'a');
const std::string k1500(1500, 'x');

const SCutCase kCutCases[] = {
    {"CarriageReturnEndsAndIsKept", {":VER?;\r"}, {{7, ":VER?;\r"}, {0, ""}}},
    {"LineFeedOfCrLfStartsTheNextLine", {"ok\r\nok\r\n"}, {{3, "ok\r"}, {4, "\nok\r"}, {0, ""}}},
    {"LineFeedAloneIsAnOrdinaryByte", {"a\nb\r"}, {{4, "a\nb\r"}, {0, ""}}},
    {"BackspaceRemovesTheLastByte", {"AB\bC\r"}, {{3, "AC\r"}, {0, ""}}},
    {"BackspaceAtTheStartRemovesNothing", {"\b\bok\r"}, {{3, "ok\r"}, {0, ""}}},
    {"BackspacesOnlyLeaveTheCarriageReturn", {"a\b\b\b\r"}, {{1, "\r"}, {0, ""}}},
    {"LineSplitAcrossTwoReceives", {":VE", "R?;\r"}, {{7, ":VER?;\r"}, {0, ""}}},
    {"BackspaceInTheSecondReceive", {"okx", "\b\r"}, {{3, "ok\r"}, {0, ""}}},
    {"TwoLinesInOneReceive", {"one\rtwo\r"}, {{4, "one\r"}, {4, "two\r"}, {0, ""}}},
    {"LineAndAHalfThenTheRest", {"one\rtw", "o\r"}, {{4, "one\r"}, {4, "two\r"}, {0, ""}}},
    {"LineAtTheLimitLeavesItsCarriageReturn", {k1023 + "\r"}, {{1023, k1023}, {1, "\r"}, {0, ""}}},
    {"LinePastTheLimitIsCut",
     {k1500 + "\r"},
     {{1023, std::string(1023, 'x')}, {478, std::string(477, 'x') + "\r"}, {0, ""}}},
    {"LongLineOverManyReceives",
     {std::string(1000, 'x'), std::string(500, 'x') + "\rok\r"},
     {{1023, std::string(1023, 'x')}, {478, std::string(477, 'x') + "\r"}, {3, "ok\r"}, {0, ""}}},
    {"BackspaceAfterTheLimitBelongsToTheNextLine", {k1023 + "\bz\r"}, {{1023, k1023}, {2, "z\r"}, {0, ""}}},
    {"PeerClosingMidLineDropsIt", {"ok\rhal", "f"}, {{3, "ok\r"}, {0, ""}}},
    {"PeerClosingAtOnce", {}, {{0, ""}}},
};

class LineCutting : public ::testing::TestWithParam<SCutCase> {};

TEST_P(LineCutting, LinesFollowTheRulesAndMatchTheByteByByteReader)
{
    const SCutCase& c = GetParam();
    CRemoteLineReader reader;
    CScriptedReceive receive(c.receives, 0);
    const Results lines = ReadAll(reader, receive, c.expected.size() + 1);
    EXPECT_EQ(lines, c.expected);
    // One receive per chunk and one for the end: never a byte at a time.
    EXPECT_EQ(receive.calls, static_cast<int>(c.receives.size()) + 1);
    EXPECT_EQ(ReadByteByByte(Joined(c.receives), c.expected.size() + 1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LineCutting, ::testing::ValuesIn(kCutCases),
                         [](const ::testing::TestParamInfo<SCutCase>& info) { return std::string(info.param.name); });

TEST(LineReader, ReceiveErrorEndsTheLineAndBufferedBytesWait)
{
    CRemoteLineReader reader;
    CScriptedReceive receive({"one\rtwo\rthr"}, -1);
    char line[kSize];
    ASSERT_EQ(reader.getLine(line, kSize, std::ref(receive)), 4);
    // The second line waits in the buffer: no receive is needed for it.
    EXPECT_TRUE(reader.HasLine());
    ASSERT_EQ(reader.getLine(line, kSize, std::ref(receive)), 4);
    EXPECT_STREQ(line, "two\r");
    EXPECT_EQ(receive.calls, 1);
    EXPECT_FALSE(reader.HasLine()) << "an unfinished line is no whole line";
    EXPECT_LT(reader.getLine(line, kSize, std::ref(receive)), 0);

    // A new connection starts with nothing of the old one.
    CScriptedReceive next({"\rnew\r"}, 0);
    reader.Clear();
    EXPECT_FALSE(reader.HasLine());
    ASSERT_EQ(reader.getLine(line, kSize, std::ref(next)), 1);
    ASSERT_EQ(reader.getLine(line, kSize, std::ref(next)), 4);
    EXPECT_STREQ(line, "new\r");
}

TEST(LineReader, RefusesABufferWithoutRoom)
{
    CRemoteLineReader reader;
    CScriptedReceive receive({"x\r"}, 0);
    char line[2] = {'Z', 'Z'};
    EXPECT_EQ(reader.getLine(line, 1, std::ref(receive)), -1);
    EXPECT_EQ(reader.getLine(nullptr, kSize, std::ref(receive)), -1);
    EXPECT_EQ(line[0], 'Z');
    EXPECT_EQ(receive.calls, 0);
    EXPECT_EQ(reader.getLine(line, 2, std::ref(receive)), 1);
    EXPECT_STREQ(line, "x");
}

}  // namespace
