// The jitter graph: one 0.5 s refresh while measuring, a new value in the
// list each time (redraw request of the two newest columns only,
// allocations counted; the screen drawn between two refreshes as on the
// unit), and one full paint of a 640 x 220 graph with a full sweep (us).
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "module-ui/tools/jitter/CJitterGraph.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 640, kHeight = 220;

struct SJitterResults {
    SJitterResults()
    {
        for (int i = 0; i < 2 * kWidth; ++i)
            list.Write(static_cast<float>(i % 100) / 10.0f, 0);
        maximum.Write(9.9f, 0);
    }
    CResultManager results;
    CFloatListResult list{&results, "L", 4096, false};
    CFloatResult maximum{&results, "M", false};
};

void BM_JitterGraphRefresh(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        SJitterResults r;
        CJitterGraph graph(&r.list, &r.maximum);
        graph.createWindow(0, 0, kWidth, kHeight, 91, &frame, WS_VISIBLE, 0);
        drain();
        TakeAllocationCount();
        float value = 0.0f;
        for (auto _ : state) {
            state.PauseTiming();
            value = value < 9.0f ? value + 0.5f : 0.0f;
            r.list.Write(value, 0);
            state.ResumeTiming();
            CountAllocations(true);
            graph.updateResult();
            CountAllocations(false);
            state.PauseTiming();
            drain();
            state.ResumeTiming();
        }
        state.counters["allocs"] = static_cast<double>(TakeAllocationCount()) / static_cast<double>(state.iterations());
        graph.destroyWindow(0);
        drain();
    });
}
BENCHMARK(BM_JitterGraphRefresh)->Unit(benchmark::kMicrosecond);

void BM_JitterGraphPaint(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        SJitterResults r;
        CJitterGraph graph(&r.list, &r.maximum);
        graph.createWindow(0, 0, kWidth, kHeight, 91, &frame, WS_VISIBLE, 0);
        drain();
        for (auto _ : state) {
            graph.invalidateRect(nullptr, 0, 0);
            drain();
        }
        graph.destroyWindow(0);
        drain();
    });
}
BENCHMARK(BM_JitterGraphPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
