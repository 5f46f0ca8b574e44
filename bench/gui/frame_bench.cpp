// One step of the frame's main loop with an empty queue: the message peek,
// the real-time check, the IPC step (here without a wait) and the second's
// check. The counter shows the heap allocations a step makes. The same step
// on a frame of many painted controls, with or without one hidden control
// that keeps a region it never painted (the peek then walks the windows).
#include "BenchFrame.h"

#include "kit/window.h"

namespace {

void BM_ExecStepEmptyQueue(benchmark::State& state)
{
    guibench::withFrame<guibench::CBenchFrame>(
        state, [&](guibench::CBenchFrame& frame) { guibench::timeSteps(state, frame); });
}
BENCHMARK(BM_ExecStepEmptyQueue);

void BM_ExecStepEmptyQueueOverControls(benchmark::State& state)
{
    guibench::withFrame<guibench::CBenchFrame>(state, [&](guibench::CBenchFrame& frame) {
        const int n = static_cast<int>(state.range(0));
        for (int i = 0; i < n; ++i)
            CreateWindowEx("static", "", WS_VISIBLE, 0, 100 + i, (i % 16) * 40, (i / 16) * 20, 40, 20, frame.getHwnd(),
                           0);
        if (state.range(1)) {
            HWND hidden = CreateWindowEx("static", "", WS_VISIBLE, 0, 99, 0, 400, 40, 20, frame.getHwnd(), 0);
            InvalidateRect(hidden, nullptr, TRUE);
            ShowWindow(hidden, SW_HIDE);
        }
        guibench::timeSteps(state, frame);
    });
}
BENCHMARK(BM_ExecStepEmptyQueueOverControls)->ArgNames({"controls", "hidden"})->Args({256, 0})->Args({256, 1});

}  // namespace
