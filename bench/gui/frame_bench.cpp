// One step of the frame's main loop with an empty queue: the message peek,
// the real-time check, the IPC step (here without a wait) and the second's
// check. The counter shows the heap allocations a step makes.
#include "BenchFrame.h"
#include "MallocCount.h"

namespace {

void BM_ExecStepEmptyQueue(benchmark::State& state)
{
    guibench::withFrame<guibench::CBenchFrame>(state, [&](guibench::CBenchFrame& frame) {
        int quit = 0;
        for (int i = 0; i < 100; ++i)  // the start's messages and paints
            frame.execStep(&quit);
        long before = benchMallocCount();
        long steps = 0;
        for (auto _ : state) {
            frame.execStep(&quit);
            ++steps;
        }
        state.counters["allocs_per_step"] =
            steps ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(steps) : 0.0;
    });
}
BENCHMARK(BM_ExecStepEmptyQueue);

}  // namespace
