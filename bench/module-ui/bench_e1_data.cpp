// The E1 receive-data page's refresh tick over 32 timeslots: with steady
// data (nothing to repaint) and with every octet changed (each cell
// invalidated, its paint dispatched in the step). Time per tick, heap
// allocations, paints per tick.
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "kit/testing.h"
#include "module-ui/tools/pdh/CE1DataPage.h"

#include <benchmark/benchmark.h>

namespace {

// Plants a result of its own in port 0's slot, runs the page on it and puts the old pointer back.
// The argument decides whether the data are rewritten before each tick.
void tick(benchmark::State& state, bool changing)
{
    withFrame(state, [&](CBenchFrame& frame) {
        CResultManager results;
        CUint8ArrayResult data(&results, "2M:DATA", 32, false);
        // Octet i starts with the value i, and the result is validated before a page can read it.
        for (uint32_t i = 0; i < 32; ++i)
            data.Write(i, static_cast<uint8_t>(i), 0);
        data.Validate(0);
        CUint8ArrayResult* saved = ppResult2MData[0];
        ppResult2MData[0] = &data;
        {
            // The page lives in an inner block, so it is destroyed while the slot still points at
            // live data. A failed window uses the else branch and not a return, so the slot is
            // restored either way.
            CE1DataPage page(0);
            if (!page.createWindow(0, 0, 800, 420, CE1DataPage::PAGE_ID, &frame, WS_VISIBLE, 0)) {
                state.SkipWithError("no page window");
            } else {
                // The first refresh shows the starting data and its paints are drained here, so a
                // steady tick finds nothing new.
                page.updateResult();
                drain();
                uint8_t value = 0;
                long paints = 0;
                TakeAllocationCount();
                for (auto _ : state) {
                    if (changing) {
                        // All 32 octets get the same value, one higher each tick: 1, 2, 3 and so
                        // on. After 255 it wraps to 0, which still differs from the tick before.
                        // These writes are on the clock but outside the allocation count.
                        ++value;
                        for (uint32_t i = 0; i < 32; ++i)
                            data.Write(i, value, 0);
                    }
                    kit_test_trace_start();
                    CountAllocations(true);
                    page.updateResult();
                    drain();
                    CountAllocations(false);
                    KIT_TRACE_ENTRY entry;
                    // Reads the trace from entry 0 until there are no more. Each comparison adds 1
                    // for a paint and 0 for another message. The trace is started anew each tick,
                    // so no paint is counted twice.
                    for (int i = 0; kit_test_trace_get(i, &entry); ++i)
                        paints += entry.message == MSG_PAINT;
                    kit_test_trace_stop();
                }
                const double n = static_cast<double>(state.iterations());
                state.counters["allocs"] = static_cast<double>(TakeAllocationCount()) / n;
                state.counters["paints"] = static_cast<double>(paints) / n;
                page.destroyWindow(0);
            }
        }
        ppResult2MData[0] = saved;
    });
}

void BM_E1DataTickSteady(benchmark::State& state)
{
    tick(state, false);
}
BENCHMARK(BM_E1DataTickSteady)->Unit(benchmark::kMicrosecond);

void BM_E1DataTickEveryCellChanged(benchmark::State& state)
{
    tick(state, true);
}
BENCHMARK(BM_E1DataTickEveryCellChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
