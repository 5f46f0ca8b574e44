// The PDH and DS1/3 tools menus: a press from the command to the page
// request and to the shown error box (us, heap allocations), and the making
// of each menu's window with its buttons. No engine: an unbuilt flag reads
// as not set, so "E1 Receive Data" refuses and "V.54" opens.
#include "bench/module-ui/BenchMenus.h"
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

void BM_PressToPageRequest(benchmark::State& state)
{
    timeMenuPress(state, &makeMenu, 41114, kV54, [](CBenchFrame&) { drain(); });
}
BENCHMARK(BM_PressToPageRequest)->Unit(benchmark::kMicrosecond);

void BM_PressToErrorBox(benchmark::State& state)
{
    timeMenuPress(state, &makeMenu, 41114, kE1ReceiveData, [&](CBenchFrame& frame) {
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
    timeMenuMaking(state, &makeMenu);
}
BENCHMARK(BM_MakeMenu)->Arg(41114)->Arg(41116)->Arg(41308)->Arg(41408)->Unit(benchmark::kMicrosecond);

}  // namespace
