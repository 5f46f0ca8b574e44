// The network discovery's merge at its largest: a /24 subnet's stream of
// 254 devices through the ARP sweep, SNMP, ping and NetBIOS phases, then
// the finished report, merged into one result block (ns per report, heap
// calls counted); and the summary over a full device table made once (µs).
#include <benchmark/benchmark.h>

#include "bench/gui/MallocCount.h"
#include "store/iptools/IpDiscBlocks.h"
#include "store/iptools/IpDiscMerge.h"

#include <string>
#include <vector>

namespace {

stIPC_NWDISC_device device(int i)
{
    stIPC_NWDISC_device d;
    d.ipaddress()[0] = 192;
    d.ipaddress()[2] = 2;
    d.ipaddress()[3] = static_cast<uint8_t>(i + 1);
    const uint8_t mac[6] = {0x02, 0x00, 0x5E, 0x00, 0x00, static_cast<uint8_t>(i)};
    d.set_macaddress(mac);
    // Names in twelve workgroups, every third device without SNMP.
    d.set_attribute(i % 3 ? ("host model " + std::to_string(i)).c_str() : "N/A");
    d.set_machinename(("PC-" + std::to_string(i)).c_str());
    d.set_groupname(("GROUP" + std::to_string(i % 12)).c_str());
    d.set_ping(i % 2);
    return d;
}

std::vector<stIPC_NWDISC_report> fullStream()
{
    std::vector<stIPC_NWDISC_report> stream;
    for (int phase : {2, 5, 8, 11})
        for (int i = 0; i < KESTA_NWDISC_DEVICES; ++i) {
            stIPC_NWDISC_report r;
            r.set_status(KESTA_STEP_INPROGRESS);
            r.set_phase(phase);
            r.set_devindex(i);
            r.set_txframes(i * 4);
            r.set_rxframes(i * 3);
            r.set_devicesfound(i + 1);
            r.set_networksfound(1);
            const stIPC_NWDISC_device d = device(i);
            record_put_bytes(r.device(), stIPC_NWDISC_device::kSize, d.wire);
            stream.push_back(r);
        }
    stIPC_NWDISC_report end;
    end.set_status(KESTA_STEP_PASS);
    end.set_phase(12);
    end.set_devicesfound(KESTA_NWDISC_DEVICES);
    stream.push_back(end);
    return stream;
}

void BM_MergeStream254(benchmark::State& state)
{
    const std::vector<stIPC_NWDISC_report> stream = fullStream();
    static stIPC_NWDISC_result result;
    long allocs = 0;
    for (auto _ : state) {
        result = {};
        const long before = benchMallocCount();
        for (const stIPC_NWDISC_report& r : stream)
            kesta_disc_merge_report(&result, r.wire, stIPC_NWDISC_report::kSize);
        allocs += benchMallocCount() - before;
        benchmark::DoNotOptimize(result.domains());
    }
    if (result.domains() != 12)
        state.SkipWithError("wrong summary");
    const double reports = static_cast<double>(stream.size());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
    state.counters["ns_per_report"] = benchmark::Counter(reports * static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MergeStream254)->Unit(benchmark::kMicrosecond);

void BM_Summary254(benchmark::State& state)
{
    static stIPC_NWDISC_result result;
    for (const stIPC_NWDISC_report& r : fullStream())
        if (r.status() != KESTA_STEP_PASS)
            kesta_disc_merge_report(&result, r.wire, stIPC_NWDISC_report::kSize);
    for (auto _ : state) {
        result.set_hosts(0);
        result.set_server(0);
        kesta_disc_summary(&result);
        benchmark::DoNotOptimize(result.domains());
    }
    state.counters["devices"] = kesta_disc_devcount(result);
}
BENCHMARK(BM_Summary254)->Unit(benchmark::kMicrosecond);

}  // namespace
