// A windowed frame over the kit on its dummy engines, for one benchmark: the
// UI scheme at this instrument's values, the framework's window procedure
// installed, all undone at the end. Its IPC step returns at once.
#pragma once

#include "MallocCount.h"
#include "gui/framework/CMainFrame.h"
#include "gui/kit-ext/KitExt.h"
#include "gui/scheme/UIScheme.h"

#include <benchmark/benchmark.h>

namespace guibench {

class CBenchFrame : public CMainFrame {
public:
    CBenchFrame() : CMainFrame("bench frame") {}
    int init(const char*) override
    {
        kestaUISchemeDefaults(&g_stUIScheme, g_rcScr);
        return 0;
    }
};

// Runs body(frame) on a frame of the kind Frame; skips the benchmark when the
// kit or the window does not come up.
template <class Frame, typename F>
void withFrame(benchmark::State& state, F&& body)
{
    quorspec_mg_withgui = 0;
    if (InitGUI(0, nullptr) != 0) {
        state.SkipWithError("the kit did not start");
        return;
    }
    quorspec_cpluspluswnd_proc_ptr = CWnd::winProc;
    {
        Frame frame;
        frame.init(nullptr);
        if (!frame.createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 30001, nullptr, WS_VISIBLE, 0))
            state.SkipWithError("no frame window");
        else
            body(frame);
        frame.destroyWindow(0);
    }
    quorspec_cpluspluswnd_proc_ptr = nullptr;
    TerminateGUI(0);
}

// Times one main-loop step of the frame after the start's messages and
// paints; the counter shows the heap allocations a step makes.
template <class Frame>
void timeSteps(benchmark::State& state, Frame& frame)
{
    int quit = 0;
    for (int i = 0; i < 100; ++i)
        frame.execStep(&quit);
    const long before = benchMallocCount();
    long steps = 0;
    for (auto _ : state) {
        frame.execStep(&quit);
        ++steps;
    }
    state.counters["allocs_per_step"] =
        steps ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(steps) : 0.0;
}

}  // namespace guibench
