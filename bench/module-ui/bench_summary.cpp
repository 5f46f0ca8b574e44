// The summary tab on the whole engine: the summary grid's 0.5 s tick with
// every record of its lists valid and the repaint it asks for (us); the
// tick's judging makes no allocation ("allocs"), the kit's repaint of the
// rows some ("paint_allocs"); and one paint of each mapping diagram (us).
#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/measure/Result.h"
#include "module-ui/results/summary/CMappingSheets.h"
#include "module-ui/results/summary/CSummaryResults.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Walks a list that ends at the first record with a null pCur; a null list is taken as empty. A
// record with pCur must have pCnt as well, since it is used unchecked.
template <class TRecord>
void validate(TRecord* records)
{
    for (TRecord* r = records; r && r->pCur; ++r) {
        r->pCur->Validate(0);
        r->pCnt->Validate(0);
    }
}

void BM_SummaryTick(benchmark::State& state)
{
    blockbench::CBlockBench engine("summary", AllBlocks());
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        CSummaryResults grid(0, nullptr);
        // All lists are made valid, whichever of them the grid shows, and before the window
        // exists, so the first paint already meets valid records.
        for (int list = 0; list < CSummaryResults::LISTS; ++list) {
            validate(grid.getAlarmList(list));
            validate(grid.getErrorList(list));
        }
        if (!grid.createWindow(0, 0, 520, 400, 3001, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no grid window");
            return;
        }
        drain();
        // Drops what was counted up to here, so the first tick starts from zero.
        TakeAllocationCount();
        uint64_t tick = 0, paint = 0;
        for (auto _ : state) {
            CountAllocations(true);
            grid.onTimer(CGuiResultGrid::TIMER_ID);
            CountAllocations(false);
            // Taking the count between the two phases is what separates them; otherwise the tick's
            // allocations would show up in the paint's total. Both phases are in the time.
            tick += TakeAllocationCount();
            CountAllocations(true);
            drain();
            CountAllocations(false);
            paint += TakeAllocationCount();
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["allocs"] = static_cast<double>(tick) / n;
        state.counters["paint_allocs"] = static_cast<double>(paint) / n;
        grid.destroyWindow(0);
        drain();
    });
}
BENCHMARK(BM_SummaryTick)->Unit(benchmark::kMicrosecond);

template <class TSheet>
void BM_DiagramPaint(benchmark::State& state)
{
    blockbench::CBlockBench engine("diagram", AllBlocks());
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        TSheet sheet(0, true);
        if (!sheet.createWindow(0, 0, 560, 330, 3001, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no diagram window");
            return;
        }
        // Gets the first paint of the new window out of the way, so the loop times repaints.
        drain();
        for (auto _ : state) {
            // Marks the sheet for repainting again in each pass; without it drain() would have no
            // paint to run.
            sheet.invalidateRect(nullptr, 0, 0);
            drain();
        }
        sheet.destroyWindow(0);
        drain();
    });
}
BENCHMARK_TEMPLATE(BM_DiagramPaint, CSdhMappingSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DiagramPaint, CSonetMappingSheet)->Unit(benchmark::kMicrosecond);

}  // namespace
