// The timed ticks of a result grid or sheet over the bench frame.
#pragma once

#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "gui/framework/CWnd.h"
#include "module-ui/widgets/CGuiResultGrid.h"

#include <benchmark/benchmark.h>

// The grid's (or sheet's) timer ticks, timed, the screen drawn between two
// ticks outside the timing as on the unit; sets the counter "allocs", the
// heap calls of a tick.
inline void TimedGridTicks(benchmark::State& state, CWnd& grid, int timer = CGuiResultGrid::TIMER_ID)
{
    drain();
    TakeAllocationCount();
    for (auto _ : state) {
        CountAllocations(true);
        grid.onTimer(timer);
        CountAllocations(false);
        state.PauseTiming();
        drain();
        state.ResumeTiming();
    }
    state.counters["allocs"] = static_cast<double>(TakeAllocationCount()) / static_cast<double>(state.iterations());
}
