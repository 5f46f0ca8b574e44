// Configuration lines through the engine's own line server: the single-port
// engine with every block built and reset, the USB server stand-in in-process
// (clock frozen, no tick pass runs), a client on loopback. Each line changes
// the receive rate, so its executables run, switch the rate's evaluations and
// send the batch to the module.
//   BM_ConfigLines/0   serial: each line answered before the next is sent
//   BM_ConfigLines/1   pipelined: 100 lines sent before the first answer is read
//   lines_per_s        lines answered per second of wall time
//   cpu_us_per_line    processor time of the whole process (engine, stand-in
//                      and client) per line
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "base/qoio.h"
#include "bench/blocks/BlockBench.h"
#include "bench/engine_remote/LoopbackClient.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/TelnetRemoteClient.h"
#include "engine/remote/tests/support/RcmdLoopback.h"

namespace {

const char* const kLines[] = {":RX:LINE SDH;:RX:SDH:RATE STM4;\r", ":RX:LINE SDH;:RX:SDH:RATE STM1;\r"};
const int kPipelined = 100;
const std::string kOk = "OK\n\r";

double ProcessCpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The whole engine serving its remote port.
class CServedEngine : public blockbench::CBlockBench {
public:
    CServedEngine() : CBlockBench("lines", AllBlocks(), 1)
    {
        if (!Built())
            return;
        m_nPort = RcmdFreePort();
        pRemoteClient->Start(&m_nPort);
        if (!Connect())
            Fail("no connection to the line server");
    }

    ~CServedEngine()
    {
        if (m_fd != -1)
            ::close(m_fd);
        if (m_nPort != 0)
            pRemoteClient->Stop(true);
    }

    bool Send(const std::string& bytes) { return qo_send_all(m_fd, bytes.data(), bytes.size()); }

    // Reads until count answers have ended in "OK" (a "FAIL" is a failure).
    bool ReceiveOks(int count)
    {
        int oks = 0;
        while (oks < count) {
            char buffer[4096];
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                return false;
            m_received.append(buffer, static_cast<size_t>(n));
            for (size_t at = m_received.find(kOk); at != std::string::npos; at = m_received.find(kOk)) {
                if (at != 0)
                    return false;  // a reply other than "OK": the line failed
                m_received.erase(0, kOk.size());
                ++oks;
            }
        }
        return true;
    }

private:
    bool Connect()
    {
        m_fd = ConnectLoopback(m_nPort);
        char greeting[25];
        size_t got = 0;
        while (m_fd != -1 && got < sizeof greeting) {
            const ssize_t n = ::recv(m_fd, greeting + got, sizeof greeting - got, 0);
            if (n <= 0)
                return false;
            got += static_cast<size_t>(n);
        }
        return m_fd != -1;
    }

    uint16_t m_nPort = 0;
    int m_fd = -1;
    std::string m_received;
};

void BM_ConfigLines(benchmark::State& state)
{
    CServedEngine engine;
    if (!engine.Ready(state))
        return;
    const bool pipelined = state.range(0) != 0;
    const int perIteration = pipelined ? kPipelined : 1;
    std::string batch;
    for (int i = 0; i < kPipelined; ++i)
        batch += kLines[i & 1];
    size_t n = 0;
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        const bool ok = pipelined ? engine.Send(batch) : engine.Send(kLines[n++ & 1]);
        if (!ok || !engine.ReceiveOks(perIteration)) {
            state.SkipWithError("connection lost or a line failed");
            break;
        }
    }
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    const double lines = static_cast<double>(state.iterations()) * perIteration;
    state.SetItemsProcessed(static_cast<int64_t>(lines));
    state.counters["lines_per_s"] = benchmark::Counter(lines, benchmark::Counter::kIsRate);
    state.counters["cpu_us_per_line"] = lines > 0 ? cpu * 1e6 / lines : 0.0;
}
BENCHMARK(BM_ConfigLines)->ArgName("pipelined")->Arg(0)->Arg(1)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
