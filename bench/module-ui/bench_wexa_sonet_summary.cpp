// The customer edition's SONET summary sheets on the whole engine: the
// grid's 0.5 s tick with nothing changed (us; "allocs" of the tick and
// "repaints" of the verdict box per tick, 0 expected for both).
#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "module-ui/wexa/CWexaSonetSummarySheets.h"
#include "module-ui/widgets/CGuiBigOkResult.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Times one tick of a SONET summary sheet on an idle engine, for each of three sheet types. The
// sheet is created once and its timer handler is called by hand. Around each call the benchmark
// counts allocations and compares the verdict box's state, and both sums are divided by the number
// of iterations at the end.
template <class TSheet>
void BM_WexaSonetSummaryTick(benchmark::State& state)
{
    blockbench::CBlockBench engine("wexa sonet summary", AllBlocks());
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        TSheet sheet("SONET", 0);
        if (!sheet.createWindow(0, 0, 480, 560, 3001, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no sheet window");
            return;
        }
        drain();
        // An untimed first tick lets the sheet reach its settled state; otherwise its first fill
        // would show up in the averages.
        sheet.onTimer(CGuiResultGrid::TIMER_ID);
        drain();
        TakeAllocationCount();
        uint64_t allocs = 0, repaints = 0;
        for (auto _ : state) {
            const int before = sheet.getVerdict()->getState();
            CountAllocations(true);
            sheet.onTimer(CGuiResultGrid::TIMER_ID);
            CountAllocations(false);
            allocs += TakeAllocationCount();
            // A repaint is counted as a change of the verdict's state across the tick, not as a
            // paint message: one change in 200 ticks gives 0.005.
            repaints += sheet.getVerdict()->getState() != before ? 1 : 0;
            drain();
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["allocs"] = static_cast<double>(allocs) / n;
        state.counters["repaints"] = static_cast<double>(repaints) / n;
        sheet.destroyWindow(0);
        drain();
    });
}
BENCHMARK_TEMPLATE(BM_WexaSonetSummaryTick, CWexaSonetSummaryResults)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WexaSonetSummaryTick, CWexaSonetQuickBertSummaryResults)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WexaSonetSummaryTick, CWexaSts1MonitorSummaryResults)->Unit(benchmark::kMicrosecond);

}  // namespace
