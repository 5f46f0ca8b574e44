// The module frame's tool-box and top-bar resets, as a page change or an
// engine notification makes them: time, heap allocations (none: no window is
// made) and the icons' repaints (none while nothing changed, one per change).
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CMainPage.h"
#include "gui/kit-ext/KitExt.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/aux-pages/BrennTopBarIcons.h"
#include "module-ui/engine/PendingArrays.h"
#include "module-ui/shell/BrennMainFrame.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// The frame without engine on the kit's dummy engines, a page with a tool
// box shown.
void withModuleFrame(benchmark::State& state, const std::function<void(CBrennMainFrame&)>& body)
{
    quorspec_mg_withgui = 0;
    if (InitGUI(0, nullptr) != 0) {
        state.SkipWithError("the kit did not start");
        return;
    }
    quorspec_cpluspluswnd_proc_ptr = CWnd::winProc;
    {
        CBrennMainFrame frame("2g5", nullptr, 0, 1);
        frame.onInitUIScheme();
        if (!frame.createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 30001, nullptr, WS_VISIBLE, 0)) {
            state.SkipWithError("no frame window");
        } else {
            drain();
            frame.gotoPage(41113, nullptr, 0, 0, 0, 0);
            drain();
            if (frame.getToolBox() == nullptr || frame.getTopBar() == nullptr)
                state.SkipWithError("no bars");
            else
                body(frame);
        }
        frame.destroyWindow(0);
    }
    quorspec_cpluspluswnd_proc_ptr = nullptr;
    TerminateGUI(0);
}

// One reset per iteration; every 64th flips the error injection when asked,
// so the top bar's error icon has a change to repaint.
void timeResets(benchmark::State& state, const std::function<void()>& reset, bool flip)
{
    CParamManager manager(nullptr, nullptr);
    CBoolParameter error(&manager, "ERROR", nullptr, false);
    CBoolParameter* saved = ppParamTxInjError[0];
    ppParamTxInjError[0] = &error;
    uint64_t allocations = 0, resets = 0, changes = 0;
    const long before = CBrennStateIcon::repaints();
    for (auto _ : state) {
        if (flip && ++resets % 64 == 0) {
            state.PauseTiming();
            error.Write(!error.Read(0), 0);
            error.Commit(0);
            ++changes;
            state.ResumeTiming();
        }
        CountAllocations(true);
        reset();
        CountAllocations(false);
        if (state.iterations() % 256 == 0) {
            state.PauseTiming();
            allocations += TakeAllocationCount();
            drain();
            state.ResumeTiming();
        }
    }
    allocations += TakeAllocationCount();
    drain();
    ppParamTxInjError[0] = saved;
    const double n = static_cast<double>(state.iterations());
    state.counters["allocs"] = allocations / n;
    state.counters["repaints"] = static_cast<double>(CBrennStateIcon::repaints() - before) / n;
    state.counters["changes"] = static_cast<double>(changes) / n;
}

void BM_ToolBoxReset(benchmark::State& state)
{
    withModuleFrame(state, [&](CBrennMainFrame& frame) {
        timeResets(
            state, [&] { frame.resetToolBox(-1); }, false);
    });
}
BENCHMARK(BM_ToolBoxReset)->Unit(benchmark::kNanosecond);

void BM_TopBarReset(benchmark::State& state)
{
    withModuleFrame(state, [&](CBrennMainFrame& frame) {
        timeResets(
            state, [&] { frame.resetTopBar(-1); }, false);
    });
}
BENCHMARK(BM_TopBarReset)->Unit(benchmark::kNanosecond);

void BM_TopBarResetWithChanges(benchmark::State& state)
{
    withModuleFrame(state, [&](CBrennMainFrame& frame) {
        timeResets(
            state, [&] { frame.resetTopBar(-1); }, true);
    });
}
BENCHMARK(BM_TopBarResetWithChanges)->Unit(benchmark::kNanosecond);

}  // namespace
