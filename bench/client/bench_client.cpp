// The client's IPC: one synchronous exchange with the daemons' stand-in,
// the heap calls of a tunnel send once its size has been seen (none), and
// the root client's intake of one global status report.
#include <benchmark/benchmark.h>

#include "bench/gui/MallocCount.h"
#include "client/ClientOBJ_base.h"
#include "client/KestaClient.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// kesta-daemons on free ports under a root of its own, for the whole run.
class CStandIn {
public:
    CStandIn()
    {
        char dir[] = "/tmp/bench_client_XXXXXX";
        if (mkdtemp(dir))
            root_ = dir;
        daemons_.reset(new daemonsim::test::CDaemonsProcess(root_));
        std::string error;
        up_ = daemons_->Start(&error);
        engine_ = daemons_->EngineAddress();
        network_ = daemons_->NetworkAddress();
    }
    ~CStandIn()
    {
        daemons_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    bool Up() const { return up_; }
    void Use()
    {
        CClientOBJ_base::g_pEngineAddr = &engine_;
        CClientOBJ_base::g_pNetworkAddr = &network_;
    }

private:
    std::string root_;
    std::unique_ptr<daemonsim::test::CDaemonsProcess> daemons_;
    sockaddr_in engine_{};
    sockaddr_in network_{};
    bool up_ = false;
};

CStandIn& standIn()
{
    static CStandIn s;
    return s;
}

void BM_ExchangeWithTheStandIn(benchmark::State& state)
{
    if (!standIn().Up()) {
        state.SkipWithError("kesta-daemons did not start");
        return;
    }
    standIn().Use();
    static unsigned char buffer[1400];
    for (auto _ : state) {
        int type = 0;
        if (CClientOBJ_base::sendrecvIPCTunnel(-1, 1000000, 10009, 0, nullptr, 0, buffer, sizeof buffer, &type, nullptr,
                                               nullptr, nullptr) != 0 ||
            type != 20009) {
            state.SkipWithError("no about report");
            return;
        }
    }
}
BENCHMARK(BM_ExchangeWithTheStandIn)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Sends to a socket nobody reads; the heap calls per send after the first.
void BM_TunnelSendAllocations(benchmark::State& state)
{
    const int sink = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(sink, reinterpret_cast<sockaddr*>(&to), sizeof to);
    socklen_t len = sizeof to;
    getsockname(sink, reinterpret_cast<sockaddr*>(&to), &len);
    CClientOBJ_base::g_pEngineAddr = &to;
    const int sk = CClientOBJ_base::openIPCTunnel();
    std::vector<unsigned char> payload(static_cast<size_t>(state.range(0)), 0x5A);
    CClientOBJ_base::sendIPCTunnel(sk, 10000, 0, 0, payload.data(), static_cast<int>(payload.size()));
    const long before = benchMallocCount();
    for (auto _ : state)
        CClientOBJ_base::sendIPCTunnel(sk, 10000, 0, 0, payload.data(), static_cast<int>(payload.size()));
    const long calls = benchMallocCount() - before;
    state.counters["allocs/send"] = benchmark::Counter(static_cast<double>(calls) / state.iterations());
    CClientOBJ_base::closeIPCTunnel(sk);
    close(sink);
}
BENCHMARK(BM_TunnelSendAllocations)->Arg(12)->Arg(412)->Arg(1024);

void BM_StatusIntake(benchmark::State& state)
{
    CKestaClient root;
    std::vector<unsigned char> status(216, 0);
    for (size_t i = 0; i < status.size(); ++i)
        status[i] = static_cast<unsigned char>(i);
    for (auto _ : state) {
        root.addDataReport(0, 20000, status.data(), static_cast<int>(status.size()));
        benchmark::DoNotOptimize(root.getGlobalStatus()->seconds);
    }
}
BENCHMARK(BM_StatusIntake)->Unit(benchmark::kNanosecond);

}  // namespace
