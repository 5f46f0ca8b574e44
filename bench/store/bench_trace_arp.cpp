// The trace-route and ARP-wizard results at their largest: a management-port
// trace of 60 hops and an ARP sweep of 254 records (a /24 subnet), each
// saved (document and HTML copy written and synced), loaded and reported
// with its connection sections, in microseconds.
#include <benchmark/benchmark.h>

#include "bench/store/BenchIpRoot.h"
#include "bench/store/BenchReport.h"
#include "store/iptools/IpTraceHops.h"
#include "store/iptools/KestaResult_IpArpWiz.h"
#include "store/iptools/KestaResult_IpTraceRT.h"

#include <arpa/inet.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kArpRecords = 254;

CBenchIpRoot& root()
{
    static CBenchIpRoot r("bench_trace_arp");
    return r;
}

// The snapshot of a fresh setup connected in 192.0.2.0/24.
void connect(CKestaResult_IpTools* result)
{
    CKestaResult_NetStat* status = result->getNetStatOBJ(1);
    auto setup = root().make<CKestaProfile_NetSetup>(10101);
    if (setup && setup->initDefault() == 0)
        status->fillSetup(setup.get());
    stIPC_IPV4_result* v4 = status->getPtr_IPv4();
    v4->set_allstep(KESTA_STEP_PASS);
    v4->set_iptype(2);
    inet_pton(AF_INET, "192.0.2.10", v4->ipaddr());
    inet_pton(AF_INET, "255.255.255.0", v4->ipmask());
    result->forceOBJValid(1);
}

std::unique_ptr<CKestaResult_IpTraceRT> fullTrace()
{
    auto result = root().make<CKestaResult_IpTraceRT>(12102);
    if (!result)
        return nullptr;
    stIPC_TRACERT_result* r = result->getPtr_Result();
    inet_pton(AF_INET, "198.51.100.80", r->dst_addr4());
    r->set_hop_num(KESTA_TRACERT_HOPS);
    for (int i = 0; i < KESTA_TRACERT_HOPS; ++i) {
        stIPC_TRACERT_hop hop;
        hop.set_hop_resp(i % 7 ? 3 + i : 0);
        const std::string address = "198.51.100." + std::to_string(i + 1);
        if (i % 7)
            inet_pton(AF_INET, address.c_str(), hop.hop_addr());
        kesta_trace_sethop(r, i, hop);
    }
    connect(result.get());
    return result;
}

std::unique_ptr<CKestaResult_IpArpWiz> fullSweep()
{
    auto result = root().make<CKestaResult_IpArpWiz>(12103);
    if (!result)
        return nullptr;
    result->resetArpRecords(kArpRecords);
    for (int i = 0; i < kArpRecords; ++i) {
        stIPC_ARPWIZ_record rec;
        rec.set_subindex(i + 1);
        const std::string address = "192.0.2." + std::to_string(i + 1);
        inet_pton(AF_INET, address.c_str(), rec.dst_addr4());
        // One host in three answers.
        if (i % 3 == 0) {
            rec.set_host_resp(800 + i);
            const uint8_t mac[6] = {0x02, 0x00, 0x5E, 0x00, 0x00, static_cast<uint8_t>(i)};
            rec.set_mac_addr(mac);
        }
        result->addArpRecord(i, rec.data());
    }
    connect(result.get());
    return result;
}

template <class R>
void saveBench(benchmark::State& state, std::unique_ptr<R> result, const char* type)
{
    if (!result) {
        state.SkipWithError("no result");
        return;
    }
    for (auto _ : state)
        if (result->saveStore("bench") != 0) {
            state.SkipWithError("not saved");
            break;
        }
    std::error_code ec;
    state.counters["doc_bytes"] = static_cast<double>(
        std::filesystem::file_size(root().home(std::string("kesta-rslt/manport/") + type + "/bench"), ec));
}

template <class R>
void loadBench(benchmark::State& state, std::unique_ptr<R> result, int type)
{
    if (!result || result->saveStore("bench") != 0) {
        state.SkipWithError("no saved result");
        return;
    }
    auto back = root().make<R>(type);
    for (auto _ : state)
        if (!back || back->loadStore("bench") != 0) {
            state.SkipWithError("not loaded");
            break;
        }
}

void BM_SaveTrace60(benchmark::State& state)
{
    saveBench(state, fullTrace(), "iptrace-result");
}
BENCHMARK(BM_SaveTrace60)->Unit(benchmark::kMicrosecond);

void BM_LoadTrace60(benchmark::State& state)
{
    loadBench(state, fullTrace(), 12102);
}
BENCHMARK(BM_LoadTrace60)->Unit(benchmark::kMicrosecond);

void BM_ReportTrace60(benchmark::State& state)
{
    auto result = fullTrace();
    reportBench(state, result.get());
}
BENCHMARK(BM_ReportTrace60)->Unit(benchmark::kMicrosecond);

void BM_SaveArp254(benchmark::State& state)
{
    saveBench(state, fullSweep(), "iparpwiz-result");
}
BENCHMARK(BM_SaveArp254)->Unit(benchmark::kMicrosecond);

void BM_LoadArp254(benchmark::State& state)
{
    loadBench(state, fullSweep(), 12103);
}
BENCHMARK(BM_LoadArp254)->Unit(benchmark::kMicrosecond);

void BM_ReportArp254(benchmark::State& state)
{
    auto result = fullSweep();
    reportBench(state, result.get());
}
BENCHMARK(BM_ReportArp254)->Unit(benchmark::kMicrosecond);

}  // namespace
