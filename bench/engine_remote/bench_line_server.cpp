// The line server over a loopback TCP connection: the server reads the line,
// the language runs it, the replies and "OK" come back to the client.
//   BM_SetAndQueryLineOverTcp        a typical set-and-read-back line
//   BM_VersionRoundTripAgainstEcho   ":VER?;" against a bare line echo server
//                                    in the same run ("ratio": medians)
//   BM_PipelinedVersionLines         10,000 ":VER?;" lines sent before the
//                                    first answer is read (lines per second)
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "base/qoio.h"
#include "bench/engine_remote/LoopbackClient.h"
#include "engine/core/EnumConverter.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/TelnetRemoteClient.h"
#include "engine/remote/tests/lang/TestBranch.h"
#include "engine/remote/tests/lang/TestRemoteProcessor.h"
#include "engine/remote/tests/support/RcmdLoopback.h"

namespace {

const char* const kSdhRates[] = {"STM1", "STM4", "STM16", "STM0"};
const char kAnswerEnd[] = "OK\n\r";
const std::string kVersionLine = ":VER?;\r";
const int kPipelinedLines = 10000;

bool ReceiveExactly(int fd, char* buffer, size_t count)
{
    size_t got = 0;
    while (got < count) {
        const ssize_t n = ::recv(fd, buffer + got, count - got, 0);
        if (n <= 0)
            return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

// Reads until the bytes received end with end.
bool ReceiveUntil(int fd, const std::string& end, std::string& bytes)
{
    bytes.clear();
    char buffer[256];
    while (bytes.size() < end.size() || bytes.compare(bytes.size() - end.size(), end.size(), end) != 0) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

// The bare line echo server: what one receive brings is sent straight back.
class CEchoServer {
public:
    CEchoServer() : m_listener(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address;
        std::memset(&address, 0, sizeof address);
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener == -1 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 1) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_nPort = ntohs(address.sin_port);
        m_thread = std::thread([this] {
            const int fd = ::accept(m_listener, nullptr, nullptr);
            if (fd == -1)
                return;
            int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            char buffer[4096];
            for (;;) {
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0 || ::send(fd, buffer, static_cast<size_t>(n), MSG_NOSIGNAL) != n)
                    break;
            }
            ::close(fd);
        });
    }
    ~CEchoServer()
    {
        if (m_listener != -1) {
            ::shutdown(m_listener, SHUT_RDWR);
            if (m_thread.joinable())
                m_thread.join();
            ::close(m_listener);
        }
    }
    uint16_t Port() const { return m_nPort; }

private:
    int m_listener;
    uint16_t m_nPort = 0;
    std::thread m_thread;
};

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One instance with the SDH rate bound to a command and a query, served on a
// loopback port.
struct SServedEngine {
    SServedEngine()
        : manager(nullptr, &logger), converter(kSdhRates, 4), rate(&manager, 4, "TX:SDH:RATE", nullptr, &converter, 0),
          processor(&logger, managers, nullptr, nullptr, 513, 501),
          command(&processor, 0, TestBranch::kTxSdhRate, &rate), query(&processor, 0, TestBranch::kTxSdhRate, &rate),
          version(&processor, 0, TestBranch::kQueryVersion), server(&processor), port(RcmdFreePort())
    {
        nCurrentPort = 0;
        server.Start(&port);
    }
    ~SServedEngine()
    {
        if (fd != -1)
            ::close(fd);
        server.Stop(true);
    }

    // Connects (retrying while the server comes up) and takes the greeting.
    bool Connect()
    {
        fd = ConnectLoopback(port);
        char greeting[25];
        return fd != -1 && ReceiveExactly(fd, greeting, sizeof greeting);
    }

    // Sends one line and reads its whole answer, up to the final "OK".
    bool RoundTrip(const std::string& line)
    {
        return qo_send_all(fd, line.data(), line.size()) && ReceiveUntil(fd, kAnswerEnd, answer);
    }

    CErrorLogger logger;
    CParamManager manager;
    CParamManager* managers[2] = {&manager, nullptr};
    CEnumConverter converter;
    CEnumParameter rate;
    CTestRemoteProcessor processor;
    CRemoteEnumCommand command;
    CRemoteEnumQuery query;
    CRemoteVersionQuery version;
    CTelnetRemoteClient server;
    uint16_t port;
    int fd = -1;
    std::string answer;
};

// The typical line: set a value and read it back, a new value every line.
void BM_SetAndQueryLineOverTcp(benchmark::State& state)
{
    SServedEngine engine;
    if (!engine.Connect()) {
        state.SkipWithError("no connection to the line server");
        return;
    }
    const std::string lines[] = {":TX:SDH:RATE STM16;:TX:SDH:RATE?;\r", ":TX:SDH:RATE STM4;:TX:SDH:RATE?;\r"};
    size_t n = 0;
    for (auto _ : state) {
        if (!engine.RoundTrip(lines[n++ & 1])) {
            state.SkipWithError("connection lost");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_SetAndQueryLineOverTcp)->UseRealTime();

// One ":VER?;" round trip per iteration, each next to one round trip of the
// same line through the echo server; the reported time is the query's.
void BM_VersionRoundTripAgainstEcho(benchmark::State& state)
{
    SServedEngine engine;
    CEchoServer echo;
    const int echoFd = ConnectLoopback(echo.Port());
    if (!engine.Connect() || echoFd == -1) {
        state.SkipWithError("no connection to the line server or the echo server");
        if (echoFd != -1)
            ::close(echoFd);
        return;
    }
    std::vector<double> echoTimes;
    std::vector<double> versionTimes;
    std::vector<double> ratios;
    std::string echoed;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const bool echoOk =
            qo_send_all(echoFd, kVersionLine.data(), kVersionLine.size()) && ReceiveUntil(echoFd, "\r", echoed);
        const auto t1 = std::chrono::steady_clock::now();
        const bool versionOk = engine.RoundTrip(kVersionLine);
        const auto t2 = std::chrono::steady_clock::now();
        if (!echoOk || !versionOk || engine.answer != "X86 Debug;\n\rOK\n\r") {
            state.SkipWithError("connection lost or unexpected answer");
            break;
        }
        const double echoTime = std::chrono::duration<double>(t1 - t0).count();
        const double versionTime = std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(versionTime);
        echoTimes.push_back(echoTime);
        versionTimes.push_back(versionTime);
        ratios.push_back(versionTime / echoTime);
    }
    ::close(echoFd);
    state.counters["echo_us"] = Median(echoTimes) * 1e6;
    state.counters["version_us"] = Median(versionTimes) * 1e6;
    state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_VersionRoundTripAgainstEcho)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Every line of a batch is on the wire before the first answer is read; the
// client's receive buffer holds all the answers, so neither side waits.
void BM_PipelinedVersionLines(benchmark::State& state)
{
    SServedEngine engine;
    engine.fd = ConnectLoopback(engine.port, 1 << 20);
    char greeting[25];
    if (engine.fd == -1 || !ReceiveExactly(engine.fd, greeting, sizeof greeting)) {
        state.SkipWithError("no connection to the line server");
        return;
    }
    std::string batch;
    for (int i = 0; i < kPipelinedLines; ++i)
        batch += kVersionLine;
    const std::string answer = std::string("X86 Debug;\n\rOK\n\r");
    std::string received;
    for (auto _ : state) {
        if (!qo_send_all(engine.fd, batch.data(), batch.size())) {
            state.SkipWithError("connection lost");
            break;
        }
        received.clear();
        char buffer[65536];
        const size_t expected = answer.size() * kPipelinedLines;
        while (received.size() < expected) {
            const ssize_t n = ::recv(engine.fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            received.append(buffer, static_cast<size_t>(n));
        }
        if (received.size() != expected || received.compare(0, answer.size(), answer) != 0 ||
            received.compare(expected - answer.size(), answer.size(), answer) != 0) {
            state.SkipWithError("answers lost or out of order");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kPipelinedLines);
    state.counters["lines_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kPipelinedLines, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PipelinedVersionLines)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
