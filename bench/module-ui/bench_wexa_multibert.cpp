// The customer edition on the whole engine: the multi-BERT results grid's
// 0.5 s tick with nothing changed (us; "allocs" per tick, 0 expected), and
// building the alarm and error insertion box to its first paint and closing
// it (us).
#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "module-ui/wexa/CDs1MultiBertResults.h"
#include "module-ui/wexa/CWexaInjectBox.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Times the results grid's timer handler on an idle engine, and the full life of an insertion box.
// The grid is created once and ticked by hand; allocations are counted around the handler alone,
// while the time also covers draining its messages. The box is built anew in each iteration, so
// its cost includes construction, display and closing.
void BM_MultiBertGridTick(benchmark::State& state)
{
    blockbench::CBlockBench engine("wexa multi-bert", AllBlocks());
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        CDs1MultiBertResultGrid grid(0);
        if (!grid.createWindow(0, 0, 600, 420, 391, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no grid window");
            return;
        }
        drain();
        // The first tick may fill cells and allocate for them. Running and draining it here leaves
        // the timed ticks with nothing new to show.
        grid.onTimer(CGuiResultGrid::TIMER_ID);
        drain();
        TakeAllocationCount();
        uint64_t allocs = 0;
        for (auto _ : state) {
            CountAllocations(true);
            grid.onTimer(CGuiResultGrid::TIMER_ID);
            CountAllocations(false);
            allocs += TakeAllocationCount();
            drain();
        }
        state.counters["allocs"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
        grid.destroyWindow(0);
        drain();
    });
}
BENCHMARK(BM_MultiBertGridTick)->Unit(benchmark::kMicrosecond);

void BM_InjectBoxBuild(benchmark::State& state)
{
    blockbench::CBlockBench engine("wexa inject box", AllBlocks());
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        for (auto _ : state) {
            auto* box = new CWexaInjectBox(0);
            // A box whose show failed is deleted here; one that was shown is closed through the
            // frame by its ID instead.
            if (!box->show(CWexaInjectBox::DIALOG_ID, CWexaInjectBox::DIALOG_FLAGS, 0, 0)) {
                delete box;
                state.SkipWithError("no box");
                return;
            }
            // Hands out the messages posted by show, the first paint among them, before the box is
            // closed.
            drain();
            frame.closePopupDialog(CWexaInjectBox::DIALOG_ID, 1);
            drain();
        }
    });
}
BENCHMARK(BM_InjectBoxBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
