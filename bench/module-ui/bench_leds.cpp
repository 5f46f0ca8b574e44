// The module's once-a-second LED update of both ports on the whole engine,
// every table entry made ("entries"): as the bring-up leaves the results
// (a clear LED reads its current table, its history table, then its current
// table up to the first valid result), and with the loss of signal of both
// ports set (the Signal LEDs stop at their first entry); and a reset of the
// bottom bar's TX and RX captions. Time and heap allocations (the update
// makes none).
#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/hw/ModuleGlobals.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/aux-pages/BrennBottomBar.h"
#include "module-ui/aux-pages/BrennLed.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

void timeCalls(benchmark::State& state, const std::function<void()>& call)
{
    TakeAllocationCount();
    for (auto _ : state) {
        CountAllocations(true);
        call();
        CountAllocations(false);
    }
    state.counters["allocs"] = static_cast<double>(TakeAllocationCount()) / static_cast<double>(state.iterations());
}

void timeLedUpdate(benchmark::State& state, bool lossOfSignal)
{
    blockbench::CBlockBench engine("leds", AllBlocks());
    if (!engine.Ready(state))
        return;
    const int savedMode = g_nTestMode;
    g_nTestMode = 2;
    CBrennLed leds;
    leds.Init();
    if (lossOfSignal)
        for (CBoolResult* los : ppResultLosCur)
            if (los)
                los->Write(true, 0);
    timeCalls(state, [&] { leds.Update(nullptr); });
    int made = 0;
#define LED_ROW(Led, Group, Current, History) made += Current[0] && Current[1] && History[0] && History[1] ? 1 : 0;
#include "module-ui/aux-pages/BrennLedTables.def"
#undef LED_ROW
    state.counters["entries"] = made;
    g_nTestMode = savedMode;
}

void BM_LedUpdateBothPortsAfterBringUp(benchmark::State& state)
{
    timeLedUpdate(state, false);
}
BENCHMARK(BM_LedUpdateBothPortsAfterBringUp)->Unit(benchmark::kMicrosecond);

void BM_LedUpdateBothPortsLossOfSignal(benchmark::State& state)
{
    timeLedUpdate(state, true);
}
BENCHMARK(BM_LedUpdateBothPortsLossOfSignal)->Unit(benchmark::kMicrosecond);

void BM_BottomBarReset(benchmark::State& state)
{
    blockbench::CBlockBench engine("bars", {BLOCK_OF(GenRx), BLOCK_OF(GenTx)});
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        CBrennBottomBar bar("bottom");
        if (!bar.createWindow(0, 0, 800, 30, 30116, &frame, WS_VISIBLE, 0) || !bar.getChild(CBrennBottomBar::IDC_RX)) {
            state.SkipWithError("no bottom bar with its buttons");
            return;
        }
        drain();
        timeCalls(state, [&] { bar.resetContent(-1); });
        drain();
        bar.destroyWindow(0);
    });
}
BENCHMARK(BM_BottomBarReset)->Unit(benchmark::kMicrosecond);

}  // namespace
