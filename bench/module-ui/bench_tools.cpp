// The PDH and DS1/3 tools menus: a press from the command to the page
// request and to the shown error box (us, heap allocations), and the making
// of each menu's window with its buttons. No engine: an unbuilt flag reads
// as not set, so "E1 Receive Data" refuses and "V.54" opens.
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "gui/framework/CDialog.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/tools/pdh/BrennToolsMenus.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

constexpr int kE1ReceiveData = 41306, kV54 = 41310;

// The menu's window in a 640 x 440 page area of the frame, the platform
// shell's button size.
std::unique_ptr<CBrennToolsMenu> makeMenu(CBenchFrame& frame, int id)
{
    g_stUIScheme.secondItemWidth = 240;
    g_stUIScheme.secondItemHeight = 80;
    std::unique_ptr<CBrennToolsMenu> menu;
    switch (id) {
    case 41114: menu.reset(new CBrennPdhTools("home pdh tools", 0)); break;
    case 41116: menu.reset(new CBrennDs13Tools("home ds1/3 tools", 0)); break;
    case 41308: menu.reset(new CBrennPdhJitWanTools("PDH Tools>Jitter/Wander", 0)); break;
    default: menu.reset(new CBrennDs13JitWanTools("DS1/3 Tools>Jitter/Wander", 0)); break;
    }
    if (menu->createWindow(0, 0, 640, 440, id, &frame, WS_VISIBLE, 0) != 1)
        menu.reset();
    return menu;
}

void destroy(std::unique_ptr<CBrennToolsMenu>& menu)
{
    if (menu)
        menu->destroyWindow(0);
    menu.reset();
    drain();
}

// One press of the button per iteration; `after` (untimed) takes away what
// the press left.
void timePress(benchmark::State& state, int button, const std::function<void(CBenchFrame&)>& after)
{
    withFrame(state, [&](CBenchFrame& frame) {
        std::unique_ptr<CBrennToolsMenu> menu = makeMenu(frame, 41114);
        if (!menu) {
            state.SkipWithError("no menu window");
            return;
        }
        drain();
        uint64_t allocations = 0;
        for (auto _ : state) {
            CountAllocations(true);
            menu->onCommand(button, 0, nullptr);
            CountAllocations(false);
            state.PauseTiming();
            allocations += TakeAllocationCount();
            after(frame);
            state.ResumeTiming();
        }
        state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
        destroy(menu);
    });
}

void BM_PressToPageRequest(benchmark::State& state)
{
    timePress(state, kV54, [](CBenchFrame&) { drain(); });
}
BENCHMARK(BM_PressToPageRequest)->Unit(benchmark::kMicrosecond);

void BM_PressToErrorBox(benchmark::State& state)
{
    timePress(state, kE1ReceiveData, [&](CBenchFrame& frame) {
        if (frame.getPopupDialog(CBrennToolsMenu::ERROR_DIALOG_ID) == nullptr)
            state.SkipWithError("no error box");
        frame.closePopupDialog(CBrennToolsMenu::ERROR_DIALOG_ID, 1);
        drain();
    });
}
BENCHMARK(BM_PressToErrorBox)->Unit(benchmark::kMicrosecond);

// The menu's window and its buttons made, then taken down again (untimed).
void BM_MakeMenu(benchmark::State& state)
{
    const int id = static_cast<int>(state.range(0));
    withFrame(state, [&](CBenchFrame& frame) {
        uint64_t allocations = 0;
        for (auto _ : state) {
            CountAllocations(true);
            std::unique_ptr<CBrennToolsMenu> menu = makeMenu(frame, id);
            CountAllocations(false);
            state.PauseTiming();
            allocations += TakeAllocationCount();
            if (!menu)
                state.SkipWithError("no menu window");
            destroy(menu);
            state.ResumeTiming();
        }
        state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    });
}
BENCHMARK(BM_MakeMenu)->Arg(41114)->Arg(41116)->Arg(41308)->Arg(41408)->Unit(benchmark::kMicrosecond);

}  // namespace
