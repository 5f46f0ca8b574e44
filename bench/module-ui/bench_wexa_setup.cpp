// The edition's Interface sheets: building one with its window over the
// page (ms), and its refresh with nothing changed (us), on the engine of
// one instance in each family's operating mode.
#include "bench/blocks/BlockBench.h"
#include "bench/module-ui/BenchFrame.h"
#include "module-ui/wexa/CWexaConfigureSetup.h"
#include "module-ui/wexa/WexaSetupThreads.h"

#include <benchmark/benchmark.h>

namespace {

// Puts the engine into a family's operating mode through its setup thread, then times that
// family's sheet. Each benchmark pairs a sheet type with its thread type, and enterMode must
// finish before the sheet is constructed, so that the sheet is built for the right mode. One
// benchmark builds and destroys the sheet in every iteration; the other keeps one sheet and times
// its refresh alone.
template <class TThread>
void enterMode()
{
    TThread* t = TThread::of(0);
    t->Request(0);
    t->Start(nullptr);
    // Keeps handing out messages while the thread runs, at least once even if it has already
    // ended.
    do
        drain();
    while (t->IsRunning());
    // Picks up messages posted between the last pass of the loop and the end of the thread, which
    // would otherwise fall into the timing.
    drain();
}

template <class TSheet, class TThread>
void BM_BuildSheet(benchmark::State& state)
{
    blockbench::CBlockBench engine("wexa", AllBlocks(), 1);
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        enterMode<TThread>();
        for (auto _ : state) {
            // Local to the iteration, so construction, window, message handling and destruction
            // are all timed.
            TSheet sheet(0);
            sheet.createWindow(0, 0, 800, 460, 201, &frame, WS_VISIBLE, 0);
            drain();
            sheet.destroyWindow(0);
        }
    });
}
BENCHMARK(BM_BuildSheet<CWexaDs1ConfigureSetup, CDs1WexaSetupThread>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildSheet<CWexaDs3ConfigureSetup, CDs3WexaSetupThread>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildSheet<CWexaSonetConfigureSetup, CSonetWexaSetupThread>)->Unit(benchmark::kMillisecond);

template <class TSheet, class TThread>
void BM_RefreshUnchanged(benchmark::State& state)
{
    blockbench::CBlockBench engine("wexa", AllBlocks(), 1);
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        enterMode<TThread>();
        TSheet sheet(0);
        if (!sheet.createWindow(0, 0, 800, 460, 201, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no sheet window");
            return;
        }
        drain();
        for (auto _ : state)
            sheet.updateData();
        sheet.destroyWindow(0);
    });
}
BENCHMARK(BM_RefreshUnchanged<CWexaDs1ConfigureSetup, CDs1WexaSetupThread>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshUnchanged<CWexaDs3ConfigureSetup, CDs3WexaSetupThread>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshUnchanged<CWexaSonetConfigureSetup, CSonetWexaSetupThread>)->Unit(benchmark::kMicrosecond);

}  // namespace
