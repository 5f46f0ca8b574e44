// The ping records: a management-port result's report with its connection
// sections (the HTML the store writes beside every saved result), and a
// profile's save (file and HTML copy written and synced) and load, in
// microseconds.
#include <benchmark/benchmark.h>

#include "bench/store/BenchIpRoot.h"
#include "bench/store/BenchReport.h"
#include "store/iptools/KestaProfile_IpPing.h"
#include "store/iptools/KestaResult_IpPing.h"

#include <arpa/inet.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

CBenchIpRoot& root()
{
    static CBenchIpRoot r("bench_ping");
    return r;
}

// A finished test with the snapshot of a connected DHCP port.
std::unique_ptr<CKestaResult_IpPing> measuredResult()
{
    auto result = root().make<CKestaResult_IpPing>(12101);
    auto setup = root().make<CKestaProfile_NetSetup>(10101);
    if (!result || !setup || setup->initDefault() != 0)
        return nullptr;
    stIPC_PING_result* r = result->getPtr_Result();
    inet_pton(AF_INET, "192.0.2.7", r->dst_addr());
    r->set_pkt_sent(10);
    r->set_pkt_recv(9);
    r->set_pkt_miss(1);
    r->set_rtp_cur(1180);
    r->set_rtp_avg(1125);
    r->set_rtp_min(980);
    r->set_rtp_max(1530);
    CKestaResult_NetStat* status = result->getNetStatOBJ(1);
    status->fillSetup(setup.get());
    stIPC_IPV4_result* v4 = status->getPtr_IPv4();
    v4->set_allstep(KESTA_STEP_PASS);
    v4->set_iptype(1);
    v4->set_leasetime(86400);
    inet_pton(AF_INET, "192.0.2.10", v4->ipaddr());
    inet_pton(AF_INET, "255.255.255.0", v4->ipmask());
    result->forceOBJValid(1);
    return result;
}

void BM_PingResultReport(benchmark::State& state)
{
    auto result = measuredResult();
    reportBench(state, result.get(), "no ping result");
}
BENCHMARK(BM_PingResultReport)->Unit(benchmark::kMicrosecond);

void BM_SavePingProfile(benchmark::State& state)
{
    auto profile = root().make<CKestaProfile_IpPing>(10102);
    if (!profile || profile->initDefault() != 0) {
        state.SkipWithError("no ping profile");
        return;
    }
    for (auto _ : state)
        if (profile->saveStore("bench") != 0) {
            state.SkipWithError("not saved");
            break;
        }
    std::error_code ec;
    state.counters["doc_bytes"] =
        static_cast<double>(std::filesystem::file_size(root().home("kesta-prof/manport/ipping-setup/bench"), ec));
}
BENCHMARK(BM_SavePingProfile)->Unit(benchmark::kMicrosecond);

void BM_LoadPingProfile(benchmark::State& state)
{
    auto profile = root().make<CKestaProfile_IpPing>(10102);
    if (!profile || profile->initDefault() != 0 || profile->saveStore("bench") != 0) {
        state.SkipWithError("no saved ping profile");
        return;
    }
    for (auto _ : state)
        if (profile->loadStore("bench") != 0) {
            state.SkipWithError("not loaded");
            break;
        }
}
BENCHMARK(BM_LoadPingProfile)->Unit(benchmark::kMicrosecond);

}  // namespace
