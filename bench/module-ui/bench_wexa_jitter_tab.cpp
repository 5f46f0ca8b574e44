// The customer edition's jitter sheet on the whole engine: its 0.5 s tick
// while a measurement runs, with new values each tick (us; "allocs" per
// tick) and while stopped (the tick reads nothing).
#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "module-ui/wexa/CWexaJitterMeasSheet.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Times one refresh of the jitter sheet with the engine's measure parameter on (Arg 1) or off (Arg
// 0). The parameter is written and committed before the sheet is created, and set to false again
// at the end. An iteration writes a new value to one jitter result, calls the sheet's timer
// handler by hand and drains the messages, all inside the timed loop. Allocations are counted
// around the handler alone.
void BM_WexaJitterSheetTick(benchmark::State& state)
{
    const bool measuring = state.range(0) != 0;
    blockbench::CBlockBench engine("wexa jitter sheet", AllBlocks());
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        CFloatResult* current = ppResultJitterMeasCurHp1[0];
        if (!current) {
            state.SkipWithError("no jitter results");
            return;
        }
        ppParamMeasure[0]->Write(measuring, 0);
        ppParamMeasure[0]->Commit(0);
        CWexaJitterMeasSheet sheet(0, true);
        if (!sheet.createWindow(0, 0, 480, 400, 3000, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no sheet window");
            return;
        }
        drain();
        // Drops what was counted before the loop, so that the first tick adds just its own
        // allocations.
        TakeAllocationCount();
        uint64_t allocs = 0;
        float value = 0.0f;
        for (auto _ : state) {
            // Steps through 0.125, 0.25 and so on up to 2.125, then 0 and up again: 18 values, so
            // no tick writes the same value as the tick before it.
            value = value > 2.0f ? 0.0f : value + 0.125f;
            current->Write(value, 0);
            CountAllocations(true);
            sheet.onTimer(CWexaJitterMeasSheet::TIMER_REFRESH);
            CountAllocations(false);
            allocs += TakeAllocationCount();
            drain();
        }
        state.counters["allocs"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
        sheet.destroyWindow(0);
        drain();
        ppParamMeasure[0]->Write(false, 0);
        ppParamMeasure[0]->Commit(0);
    });
}
BENCHMARK(BM_WexaJitterSheetTick)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
