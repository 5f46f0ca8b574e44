// The overhead analyser on the whole engine of both instances (dual mode) on
// an optical STM-16 with an AU-4, against the USB server stand-in
// (in-process, clock frozen):
//   BM_OverheadAnalyserTick  one 30 ms tick of the SOH map: one row of the
//                            shown channel, nothing changed (/0: no cell
//                            drawn) or every byte changed since the last
//                            tick (/1: nine cells drawn, the kit's text and
//                            box drawing allocating)
//   BM_OverheadMapPaint      one full paint of the SOH map
//   allocs                   allocations on the calling thread per iteration
#include <benchmark/benchmark.h>

#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "module-ui/tools/overhead/TOhAlyTab.h"

namespace {

using blockbench::CBlockBench;

bool Stm16(CBlockBench& bench)
{
    CWriteTransaction transaction(ppParameterManager[0], 0);
    ppParamRxLine[0]->Write(1, 0);
    ppParamRxPortType[0]->Write(1, 0);
    ppParamRxSdhRate[0]->Write(2, 0);
    ppParamRxSdhAuType[0]->Write(1, 0);
    ppParamRxSdhVcType[0]->Write(4, 0);
    if (!transaction.Commit()) {
        bench.Fail("the STM-16 structure was refused");
        return false;
    }
    return true;
}

// Every byte of channel 0 set to `value`, the result valid.
void Fill(uint8_t value)
{
    CUint8ArrayResult* r = ppResultSdhSohStm16[0];
    for (uint32_t i = 0; i < kSohBytes; ++i)
        r->Write(i, value, 0);
    r->Validate(0);
}

template <class TBody>
void WithAnalyser(benchmark::State& state, TBody body)
{
    CBlockBench bench("overhead", AllBlocks());
    if (!bench.Ready(state) || !Stm16(bench) || !bench.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        Fill(0);
        TOhAlyTab page(0, true, false);
        if (!page.createWindow(0, 0, 800, 420, TOhAlyTab::ANALYZER_PAGE, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no page window");
            return;
        }
        drain();
        TakeAllocationCount();
        body(page);
        page.destroyWindow(0);
        drain();
    });
}

void BM_OverheadAnalyserTick(benchmark::State& state)
{
    WithAnalyser(state, [&](TOhAlyTab& page) {
        uint64_t allocations = 0;
        uint8_t value = 0;
        for (auto _ : state) {
            // With /1 every byte changed since the last tick: the row draws all nine cells.
            if (state.range(0)) {
                state.PauseTiming();
                Fill(++value);
                state.ResumeTiming();
            }
            CountAllocations(true);
            page.onTimer(TOhAlyTab::REFRESH_TIMER);
            CountAllocations(false);
            allocations += TakeAllocationCount();
        }
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    });
}
BENCHMARK(BM_OverheadAnalyserTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_OverheadMapPaint(benchmark::State& state)
{
    WithAnalyser(state, [&](TOhAlyTab& page) {
        for (auto _ : state) {
            page.invalidateRect(nullptr, 0, 0);
            drain();
        }
    });
}
BENCHMARK(BM_OverheadMapPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
