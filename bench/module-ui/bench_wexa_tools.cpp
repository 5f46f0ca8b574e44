// The edition's tools pages: one press from the command to the page request
// or the box shown (us; the box is closed outside the timing), and the CSU/NIU
// emulation page's 0.5 s results refresh with nothing changed (us,
// allocations), on the whole engine.
#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "bench/module-ui/GridTicks.h"
#include "gui/framework/CDialog.h"
#include "module-ui/wexa/CWexaDs1Emulation.h"
#include "module-ui/wexa/WexaToolsPages.h"
#include "module-ui/widgets/CGuiResultGrid.h"

#include <benchmark/benchmark.h>

namespace {

// A DS1 tools button: the round trip delay's checks end in a box on the
// default configuration, the pulse mask's in its page or a box.
void BM_ToolsPress(benchmark::State& state)
{
    blockbench::CBlockBench engine("wexa", AllBlocks(), 1);
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        CBrennWexaDs1Tools page("home pdh tools", 0);
        if (!page.createWindow(0, 0, 800, 460, 41162, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no page window");
            return;
        }
        drain();
        const unsigned int button = static_cast<unsigned int>(state.range(0));
        for (auto _ : state) {
            page.onCommand(button, 0, nullptr);
            state.PauseTiming();
            while (CDialog* box = frame.getPopupDialog(0)) {
                frame.closePopupDialog(box->getID(), 1);
                drain();
            }
            drain();
            state.ResumeTiming();
        }
        page.destroyWindow(0);
    });
}
BENCHMARK(BM_ToolsPress)->Arg(41405)->Arg(41401)->Unit(benchmark::kMicrosecond);

void BM_EmulationResultsRefresh(benchmark::State& state)
{
    blockbench::CBlockBench engine("wexa", AllBlocks(), 1);
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        CWexaDs1EmulationResultsGrid grid(0);
        grid.createWindow(0, 27, 560, 400, 3102, &frame, WS_VISIBLE, 0);
        drain();
        grid.onTimer(CGuiResultGrid::TIMER_ID);
        TimedGridTicks(state, grid);
        drain();
        grid.destroyWindow(0);
    });
}
BENCHMARK(BM_EmulationResultsRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
