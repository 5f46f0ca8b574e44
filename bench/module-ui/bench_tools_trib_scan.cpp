// The tributary scan page on the whole engine of both instances (dual mode)
// on an optical STM-1 with an AU-4 and VC-12s, against the USB server
// stand-in (in-process, clock frozen):
//   BM_TribScanStep   a whole scan of 63 clean TU-12s (eleven timer steps
//                     each: waits, checks and one re-tuning transaction);
//                     step: the time of one step (s)
//   BM_TribScanPaint  one paint of a full page of nine recorded rows
//   allocs            allocations on the calling thread per scan, the paint
//                     between scans not counted: 0 after the warm-up scan
//                     has grown the kit's invalid-region lists
#include <benchmark/benchmark.h>

#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "module-ui/tools/sdh/CTribScanPage.h"

namespace {

using blockbench::CBlockBench;

bool Stm1Vc12(CBlockBench& bench)
{
    CWriteTransaction transaction(ppParameterManager[0], 0);
    ppParamRxLine[0]->Write(1, 0);
    ppParamRxPortType[0]->Write(1, 0);
    ppParamRxSdhRate[0]->Write(0, 0);
    ppParamRxSdhAuType[0]->Write(1, 0);
    ppParamRxSdhVcType[0]->Write(2, 0);
    if (!transaction.Commit()) {
        bench.Fail("the STM-1 VC-12 structure was refused");
        return false;
    }
    return true;
}

template <class TBody>
void WithScan(benchmark::State& state, TBody body)
{
    CBlockBench bench("trib scan", AllBlocks());
    if (!bench.Ready(state) || !Stm1Vc12(bench) || !bench.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        // About 400 KB: not on the stack.
        auto* page = new CTribScanPage(0, true, false);
        if (!page->createWindow(0, 0, 800, 420, 41207, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no page window");
            delete page;
            return;
        }
        drain();
        page->onCommand(CTribScanPage::ID_START, 0, nullptr);
        drain();
        TakeAllocationCount();
        body(*page);
        page->destroyWindow(0);
        delete page;
        drain();
    });
}

void BM_TribScanStep(benchmark::State& state)
{
    WithScan(state, [&](CTribScanPage& page) {
        // One scan first, uncounted: the kit's invalid region grows its lists.
        for (int i = 0; i < 63 * 11; ++i)
            page.onTimer(CTribScanPage::TIMER_ID);
        page.onCommand(CTribScanPage::ID_STOP, 0, nullptr);
        uint64_t allocations = 0, steps = 0;
        for (auto _ : state) {
            state.PauseTiming();
            drain();
            page.onCommand(CTribScanPage::ID_START, 0, nullptr);
            TakeAllocationCount();
            state.ResumeTiming();
            // A whole STM-1 scan of clean tributaries: 63 x 11 steps.
            CountAllocations(true);
            for (int i = 0; i < 63 * 11; ++i)
                page.onTimer(CTribScanPage::TIMER_ID);
            CountAllocations(false);
            allocations += TakeAllocationCount();
            steps += 63 * 11;
        }
        if (!page.getRecord(62).recorded)
            state.SkipWithError("the scan did not reach 1.3.7.3");
        // Per step: the scan's time over its steps.
        state.counters["step"] =
            benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    });
}
BENCHMARK(BM_TribScanStep)->Unit(benchmark::kMicrosecond);

void BM_TribScanPaint(benchmark::State& state)
{
    WithScan(state, [&](CTribScanPage& page) {
        // Nine rows recorded: the first page full.
        for (int step = 0; step < 9 * 11 && page.isRunning(); ++step)
            page.onTimer(CTribScanPage::TIMER_ID);
        page.onCommand(CTribScanPage::ID_STOP, 0, nullptr);
        drain();
        for (auto _ : state) {
            page.invalidateRect(nullptr, 0, 0);
            drain();
        }
    });
}
BENCHMARK(BM_TribScanPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
