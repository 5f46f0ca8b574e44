// One step of the frame's main loop with an empty queue: the message peek,
// the real-time check, the IPC step (here without a wait) and the second's
// check. The counter shows the heap allocations a step makes.
#include "BenchFrame.h"

namespace {

void BM_ExecStepEmptyQueue(benchmark::State& state)
{
    guibench::withFrame<guibench::CBenchFrame>(
        state, [&](guibench::CBenchFrame& frame) { guibench::timeSteps(state, frame); });
}
BENCHMARK(BM_ExecStepEmptyQueue);

}  // namespace
