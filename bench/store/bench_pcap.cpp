// The capture result saved with a 64 MiB capture: the copy's rate in MB/s
// (the whole save, the record and its report's side copy included) and the
// fsyncs of one save; and the packet index grown to 10,000 nodes, in
// microseconds.
#include <benchmark/benchmark.h>

#include "bench/store/BenchIpRoot.h"
#include "store/StoreIo.h"
#include "store/features/KestaPcapRecords.h"
#include "store/features/KestaPcapXml.h"
#include "store/features/tests/support/PcapFiles.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr size_t kCaptureBytes = 64u << 20;

// The capture of full-size frames, once.
const std::string& capturePath(const std::string& root)
{
    static const std::string path = [&root] {
        const std::string dir = root + "/tmp/pcap";
        std::filesystem::create_directories(dir);
        const std::string p = dir + "/bench.pcap";
        std::FILE* f = std::fopen(p.c_str(), "wb");
        const featuretest::SPcapPacket frame = featuretest::packetOf(1000, 1514);
        std::string bytes = featuretest::pcapBytes({});
        const std::string one = featuretest::pcapBytes({frame}).substr(bytes.size());
        while (bytes.size() + one.size() <= kCaptureBytes)
            bytes += one;
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return p;
    }();
    return path;
}

void BM_SaveWith64MiBCapture(benchmark::State& state)
{
    static CBenchIpRoot root("bench_pcap");
    auto result = root.make<CKestaResult_PCap>(12503);
    const std::string source = capturePath(kesta_fakeroot);
    const stIPC_pcap_result report = featuretest::pcapReport(source, {featuretest::packetOf(1000, 1514)});
    *static_cast<stIPC_pcap_result*>(result->getStoreBuffPtr()) = report;
    result->forceOBJValid(1);
    const size_t size = std::filesystem::file_size(source);
    const int fsyncs = qostore_io_fsyncs();
    for (auto _ : state)
        if (result->saveStore("bench") != 0)
            state.SkipWithError("save failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    state.counters["fsyncs/save"] =
        static_cast<double>(qostore_io_fsyncs() - fsyncs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveWith64MiBCapture)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_IndexTo10000Nodes(benchmark::State& state)
{
    CKestaResult_PCap result(1002);
    for (auto _ : state) {
        result.pcapNodes_init(1);
        benchmark::DoNotOptimize(result.pcapNodes_add(9999));
    }
    result.pcapNodes_init(0);
}
BENCHMARK(BM_IndexTo10000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
