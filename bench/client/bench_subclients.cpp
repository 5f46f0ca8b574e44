// The intake of one report by each sub-client of a port (the heap calls per
// report: none unless a count changes), and a capture of 100,000 packets in
// 1,000 reports through the packet index.
#include <benchmark/benchmark.h>

#include "base/kestacfg.h"
#include "bench/gui/MallocCount.h"
#include "client/KestaClientOBJ_Bluetooth.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetClient_wifi.h"
#include "client/tools/ProbeClient.h"
#include "client/tools/ProbeStoreManager.h"
#include "store/StoreWire.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// A root client with ports 1002 and 1003 under a root of its own.
class CRoot {
public:
    CRoot()
    {
        char dir[] = "/tmp/bench_subclients_XXXXXX";
        if (mkdtemp(dir))
            m_dir = dir;
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_dir.c_str());
        g_pKestaClient = &m_root;
        stKestaClient_InitArgs args = {0, 0, nullptr, nullptr, nullptr};
        m_root.initOBJ(&args);
        m_root.addNetClient(1002, 0);
        m_root.addNetClient(1003, 0);
        // Captures are opened only inside the capture folder.
        std::filesystem::create_directories(m_dir + "/tmp/pcap");
        std::ofstream(capturePath()) << "pcap";
    }
    ~CRoot()
    {
        m_root.cleanOBJ();
        g_pKestaClient = nullptr;
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    CKestaNetClient& net(int port) { return *m_root.getNetClientOBJ(port); }
    CKestaClientOBJ_base& bluetooth() { return *m_root.getBthClientOBJ(); }
    std::string capturePath() const { return m_dir + "/tmp/pcap/capture.pcap"; }

private:
    std::string m_dir;
    CProbeClient m_root;
};

CRoot& root()
{
    static CRoot r;
    return r;
}

struct SIntake {
    const char* name;
    int port;
    int type;
    int size;
    CKestaClientOBJ_base* (*client)();
};

std::vector<uint8_t> reportOf(const SIntake& in)
{
    std::vector<uint8_t> r(static_cast<size_t>(in.size), 0);
    qostore_put32(r.data(), 1);
    if (in.type == 20118) {
        qostore_put32(r.data() + 4 * 5, 1);  // server mode, 4 sessions
        qostore_put32(r.data() + 4 * 8, 4);
    } else if (in.type == 20502) {
        qostore_put32(r.data() + 4 * 5, 3);  // 3 devices, record 1
        qostore_put32(r.data() + 4 * 6, 1);
    } else if (in.type == 20210) {
        qostore_put32(r.data() + 4 * 5, 5);  // 5 access points, record 2
        qostore_put32(r.data() + 4 * 6, 2);
    }
    return r;
}

const SIntake kIntakes[] = {
    {"ping", 1002, 20112, 80, [] { return root().net(1002).getClient_ping(); }},
    {"tracert", 1002, 20113, 1252, [] { return root().net(1002).getClient_tracert(); }},
    {"ftpget", 1002, 20114, 172, [] { return root().net(1002).getClient_ftpget(); }},
    {"ftpput", 1002, 20115, 172, [] { return root().net(1002).getClient_ftpput(); }},
    {"httpget", 1002, 20116, 168, [] { return root().net(1002).getClient_httpget(); }},
    {"tcpthrpt", 1002, 20118, 168, [] { return root().net(1002).getClient_tcpthrpt(); }},
    {"nwdiscover", 1002, 20120, 116, [] { return root().net(1002).getClient_nwdiscover(); }},
    {"voip", 1002, 20303, 39976, [] { return root().net(1002).getClient_voip(); }},
    {"iptv", 1002, 20400, 7684, [] { return root().net(1002).getClient_iptv(); }},
    {"wifi", 1003, 20210, 220, [] { return static_cast<CKestaClientOBJ_base*>(&root().net(1003)); }},
    {"bluetooth", 0, 20502, 296, [] { return &root().bluetooth(); }},
};

void BM_SubClientIntake(benchmark::State& state)
{
    const SIntake& in = kIntakes[state.range(0)];
    state.SetLabel(in.name);
    CKestaClientOBJ_base* client = in.client();
    const std::vector<uint8_t> report = reportOf(in);
    // The first report may size the records.
    client->addDataReport(in.port, in.type, report.data(), in.size);
    const long before = benchMallocCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(client->addDataReport(in.port, in.type, report.data(), in.size));
    state.counters["allocs/report"] =
        benchmark::Counter(static_cast<double>(benchMallocCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SubClientIntake)->DenseRange(0, sizeof kIntakes / sizeof kIntakes[0] - 1)->Unit(benchmark::kNanosecond);

// 1,000 reports of 100 new packets each, from an empty index.
void BM_CaptureIndex(benchmark::State& state)
{
    CKestaClientOBJ_base* pcap = root().net(1002).getClient_netpcap();
    std::vector<uint8_t> report(268, 0);
    const std::string path = root().capturePath();
    std::memcpy(report.data() + 4, path.data(), path.size() < 127 ? path.size() : 127);
    qostore_put32(report.data() + 4 * 33, 1);
    qostore_put32(report.data() + 4 * 37, 100);
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pcap->resetResult();
        qostore_put32(report.data(), 2);
        pcap->addDataReport(1002, 20121, report.data(), 268);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        qostore_put32(report.data(), 3);
        for (int32_t n = 1; n <= 1000; ++n) {
            qostore_put32(report.data() + 4 * 35, n * 4096);
            qostore_put32(report.data() + 4 * 62, n * 100);
            pcap->addDataReport(1002, 20121, report.data(), 268);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["us/report"] =
        benchmark::Counter(seconds * 1e6 / (1000.0 * static_cast<double>(state.iterations())));
}
BENCHMARK(BM_CaptureIndex)->Unit(benchmark::kMillisecond);

}  // namespace
