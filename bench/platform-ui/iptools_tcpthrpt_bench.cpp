// The TCP throughput pages: each caption function (ns per call, heap calls
// per call: 0 expected), and one 20118 report taken by the sub-client and
// the Throughput page refreshed and repainted (µs, heap calls per report
// after warm-up).
#include "bench/gui/BenchFrame.h"
#include "client/KestaNetTestClient_tcpthrpt.h"
#include "platform-ui/iptools/KestaTCPThrpt_Pages.h"
#include "store/iptools/IpCaptions.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

template <class F>
void countCalls(benchmark::State& state, F call)
{
    const long before = benchMallocCount();
    for (auto _ : state)
        call();
    state.counters["mallocs/call"] =
        benchmark::Counter(static_cast<double>(benchMallocCount() - before) / static_cast<double>(state.iterations()));
}

void BM_TcpTimeCaption(benchmark::State& state)
{
    char text[256];
    uint32_t ms = 1234;
    countCalls(state, [&] {
        _tcpthrpt_time2cap(1, ms, text);
        benchmark::DoNotOptimize(text);
        ms += 997;
    });
}
BENCHMARK(BM_TcpTimeCaption);

void BM_TcpSizeCaption(benchmark::State& state)
{
    char a[256], b[256];
    uint32_t size = 1u << 20;
    countCalls(state, [&] {
        _tcpthrpt_size2cap(1, size, a, b);
        benchmark::DoNotOptimize(a);
        size += 4097;
    });
}
BENCHMARK(BM_TcpSizeCaption);

void BM_TcpBigSizeCaption(benchmark::State& state)
{
    char a[256], b[256];
    uint64_t size = 5ull << 40;
    countCalls(state, [&] {
        _tcpthrpt_bigsize2cap(1, size, a, b);
        benchmark::DoNotOptimize(a);
        size += 1ull << 33;
    });
}
BENCHMARK(BM_TcpBigSizeCaption);

void BM_TcpSpeedCaption(benchmark::State& state)
{
    char a[256], b[256];
    int32_t speed = 1000000;
    countCalls(state, [&] {
        _tcpthrpt_speed2cap(1, speed, a, b);
        benchmark::DoNotOptimize(a);
        speed += 97;
    });
}
BENCHMARK(BM_TcpSpeedCaption);

void put(std::vector<uint8_t>* b, size_t at, uint32_t v)
{
    std::memcpy(b->data() + at, &v, sizeof v);
}

void BM_TcpReportToThroughputPage(benchmark::State& state)
{
    guibench::withFrame<guibench::CBenchFrame>(state, [&](guibench::CBenchFrame& frame) {
        CKestaNetTestClient_tcpthrpt client(1002);
        auto* page = new CKestaTCPThrpt_Throughput("Throughput", &client);
        if (!page->createWindow(0, 0, 516, 330, 4001, &frame, WS_VISIBLE, 0)) {
            delete page;
            state.SkipWithError("no page window");
            return;
        }
        int quit = 0;
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        // A running client result; each report one interval on.
        std::vector<uint8_t> report(168, 0);
        put(&report, 0, 1);
        put(&report, 4, 1);
        put(&report, 68, 1);
        put(&report, 72, 1);
        uint32_t k = 0;
        const auto oneReport = [&] {
            ++k;
            put(&report, 68 + 24, 1000 * k);
            put(&report, 68 + 28, 1000 * (k - 1));
            put(&report, 68 + 32, 1000 * k);
            for (size_t at = 36; at <= 64; at += 4)
                put(&report, 68 + at, 1000000 + 4097 * (k % 100));
            client.addDataReport(1002, 20118, report.data(), static_cast<int>(report.size()));
            page->onMaintain(0);
            frame.execStep(&quit);
        };
        for (int i = 0; i < 200; ++i)
            oneReport();
        const long before = benchMallocCount();
        for (auto _ : state)
            oneReport();
        state.counters["mallocs/report"] = benchmark::Counter(static_cast<double>(benchMallocCount() - before) /
                                                              static_cast<double>(state.iterations()));
        page->destroyWindow(0);
    });
}
BENCHMARK(BM_TcpReportToThroughputPage)->Unit(benchmark::kMicrosecond);

}  // namespace
