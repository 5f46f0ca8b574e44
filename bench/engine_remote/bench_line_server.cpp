// Lines per second over a loopback TCP connection: the line server reads the
// line, the language runs it, the replies and "OK" come back to the client.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "engine/core/EnumConverter.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/TelnetRemoteClient.h"
#include "engine/remote/tests/lang/TestBranch.h"
#include "engine/remote/tests/lang/TestRemoteProcessor.h"

namespace {

const char* const kSdhRates[] = {"STM1", "STM4", "STM16", "STM0"};
const char kAnswerEnd[] = "OK\n\r";

uint16_t FreeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    uint16_t port = 0;
    if (fd != -1 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd != -1)
        ::close(fd);
    return port;
}

// One instance with the SDH rate bound to a command and a query, served on a
// loopback port.
struct SServedEngine {
    SServedEngine()
        : manager(nullptr, &logger), converter(kSdhRates, 4), rate(&manager, 4, "TX:SDH:RATE", nullptr, &converter, 0),
          processor(&logger, managers, nullptr, nullptr, 513, 501),
          command(&processor, 0, TestBranch::kTxSdhRate, &rate), query(&processor, 0, TestBranch::kTxSdhRate, &rate),
          server(&processor), port(FreeLoopbackPort())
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
        for (int attempt = 0; attempt < 500; ++attempt) {
            fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address;
            std::memset(&address, 0, sizeof address);
            address.sin_family = AF_INET;
            address.sin_port = htons(port);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                int on = 1;
                ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                char greeting[25];
                return Receive(greeting, sizeof greeting);
            }
            ::close(fd);
            fd = -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    bool Receive(char* buffer, size_t count)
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

    // Sends one line and reads its whole answer, up to the final "OK".
    bool RoundTrip(const std::string& line)
    {
        if (::send(fd, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size()))
            return false;
        answer.clear();
        char buffer[256];
        while (answer.size() < 4 || answer.compare(answer.size() - 4, 4, kAnswerEnd) != 0) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                return false;
            answer.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }

    CErrorLogger logger;
    CParamManager manager;
    CParamManager* managers[2] = {&manager, nullptr};
    CEnumConverter converter;
    CEnumParameter rate;
    CTestRemoteProcessor processor;
    CRemoteEnumCommand command;
    CRemoteEnumQuery query;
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

}  // namespace
