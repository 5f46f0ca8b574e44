// The SDH/SONET Tools menu and its Jitter & Wander menu: a press from the
// command to the page request and to the shown error box (us, heap
// allocations), and the making of each menu's window with its buttons. No
// engine but one planted TU-12 flag: "Tributary Scan" opens, and "Round Trip
// Delay" refuses (its lines read as not set).
#include "bench/module-ui/BenchMenus.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CDialog.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/tools/sdh/BrennSdhToolsMenus.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

constexpr int kTributaryScan = 41207, kRoundTripDelay = 41209;

// The menu's window in a 640 x 440 page area of the frame, the platform
// shell's button size.
std::unique_ptr<CBrennSdhMenu> makeMenu(CBenchFrame& frame, int id)
{
    g_stUIScheme.secondItemWidth = 240;
    g_stUIScheme.secondItemHeight = 80;
    std::unique_ptr<CBrennSdhMenu> menu;
    if (id == 41112)
        menu.reset(new CBrennSdhTools("SDH/SONET Tools", 0));
    else
        menu.reset(new CBrennSdhJitWanTools("SDH/SONET Tools>Jitter/Wander", 0));
    if (menu->createWindow(0, 0, 640, 440, id, &frame, WS_VISIBLE, 0) != 1)
        menu.reset();
    return menu;
}

// The receive TU-12 flag of port 0, set, for the bench's life.
class CPlantedTu12 {
public:
    CPlantedTu12() : m_saved(ppParamRxSdhTu12[0])
    {
        m_param.Write(true, 0);
        m_param.Commit(0);
        ppParamRxSdhTu12[0] = &m_param;
    }
    ~CPlantedTu12() { ppParamRxSdhTu12[0] = m_saved; }

private:
    CParamManager m_manager{nullptr, nullptr};
    CBoolParameter m_param{&m_manager, nullptr, nullptr, false};
    CBoolParameter* m_saved;
};

void BM_SdhPressToPageRequest(benchmark::State& state)
{
    InitBrennProfiles();
    CPlantedTu12 tu12;
    timeMenuPress(state, &makeMenu, 41112, kTributaryScan, [](CBenchFrame&) { drain(); });
}
BENCHMARK(BM_SdhPressToPageRequest)->Unit(benchmark::kMicrosecond);

void BM_SdhPressToErrorBox(benchmark::State& state)
{
    InitBrennProfiles();
    CPlantedTu12 tu12;
    timeMenuPress(state, &makeMenu, 41112, kRoundTripDelay, [&](CBenchFrame& frame) {
        if (frame.getPopupDialog(CBrennSdhMenu::ERROR_DIALOG_ID) == nullptr)
            state.SkipWithError("no error box");
        frame.closePopupDialog(CBrennSdhMenu::ERROR_DIALOG_ID, 1);
        drain();
    });
}
BENCHMARK(BM_SdhPressToErrorBox)->Unit(benchmark::kMicrosecond);

// The menu's window and its buttons made, then taken down again (untimed).
void BM_SdhMakeMenu(benchmark::State& state)
{
    InitBrennProfiles();
    timeMenuMaking(state, &makeMenu);
}
BENCHMARK(BM_SdhMakeMenu)->Arg(41112)->Arg(41210)->Unit(benchmark::kMicrosecond);

}  // namespace
