// The SDH/SONET tool pages over the whole engine of both instances (dual
// mode) on an optical STM-1 with an AU-4 carrying VC-12s, against the USB
// server stand-in (in-process, clock frozen):
//   BM_BuildPointerPage  building and deleting the Pointer Tasks page: its
//                        three tab controls and six grids with their widgets
//   BM_BuildLabelPage    the same for the Payload Label page (three tab
//                        controls, six grids)
//   BM_LabelWrite        one sent C2 label chosen on its widget: the write
//                        transaction with its vote, execute and executable
//   BM_ApsSequenceTick   the K1/K2 list's 0.5 s tick on the last page of a
//                        full capture (256 events), without a new event
//                        (/0) and with the capture's last one just taken (/1)
//   BM_TcmResultsTick    the TCM results grid's 0.5 s tick, HP enabled
//   BM_BuildTracePage    building and deleting the Trace Identifier page with
//                        all eight trace sheets (each made, shown or not)
//   BM_TraceResultsTick  the J1 result grid's 0.5 s tick with the received
//                        trace unchanged
//   allocs               allocations on the calling thread per iteration (in
//                        the list's tick each event copy is one)
#include <benchmark/benchmark.h>

#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "bench/module-ui/GridTicks.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "module-ui/tools/sdh/CApsEventSheet.h"
#include "module-ui/tools/sdh/CLabelGrids.h"
#include "module-ui/tools/sdh/CLabelSetup.h"
#include "module-ui/tools/sdh/CPointerSetup.h"
#include "module-ui/tools/sdh/CTcmGrids.h"
#include "module-ui/tools/sdh/CTraceSetup.h"
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/CGuiLabelParameter.h"

namespace {

using blockbench::CBlockBench;

// Both directions of instance 0: STM-1, AU-4, VC-12.
bool Stm1Vc12(CBlockBench& bench)
{
    CWriteTransaction transaction(ppParameterManager[0], 0);
    ppParamRxLine[0]->Write(1, 0);
    ppParamRxPortType[0]->Write(1, 0);
    ppParamTxLine[0]->Write(1, 0);
    ppParamTxPortType[0]->Write(1, 0);
    ppParamRxSdhRate[0]->Write(0, 0);
    ppParamTxSdhRate[0]->Write(0, 0);
    ppParamRxSdhAuType[0]->Write(1, 0);
    ppParamTxSdhAuType[0]->Write(1, 0);
    ppParamRxSdhVcType[0]->Write(2, 0);
    ppParamTxSdhVcType[0]->Write(2, 0);
    if (!transaction.Commit()) {
        bench.Fail("the STM-1 VC-12 structure was refused");
        return false;
    }
    return true;
}

template <class TPage>
void BuildPage(benchmark::State& state)
{
    CBlockBench bench("sdhtools", AllBlocks());
    if (!bench.Ready(state) || !Stm1Vc12(bench) || !bench.Ready(state))
        return;
    uint64_t allocations = 0;
    for (auto _ : state) {
        CountAllocations(true);
        auto* page = new TPage(0);
        benchmark::DoNotOptimize(page);
        delete page;
        CountAllocations(false);
        allocations += TakeAllocationCount();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_BuildPointerPage(benchmark::State& state)
{
    BuildPage<CPointerSetup>(state);
}
BENCHMARK(BM_BuildPointerPage)->Unit(benchmark::kMillisecond);

void BM_BuildLabelPage(benchmark::State& state)
{
    BuildPage<CLabelSetup>(state);
}
BENCHMARK(BM_BuildLabelPage)->Unit(benchmark::kMillisecond);

void BM_LabelWrite(benchmark::State& state)
{
    CBlockBench bench("sdhtools", AllBlocks());
    if (!bench.Ready(state) || !Stm1Vc12(bench) || !bench.Ready(state))
        return;
    CHpLabelGrid grid(0, false);
    auto* c2 = dynamic_cast<CGuiLabelParameter*>(grid.getRow(1));
    if (!c2) {
        bench.Fail("no sent C2 widget");
        bench.Ready(state);
        return;
    }
    // Two known values in turn, so that each choice writes.
    const uint8_t values[2] = {0x13, 0x1B};
    int next = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        CountAllocations(true);
        const bool written = c2->setValue(values[next]);
        CountAllocations(false);
        allocations += TakeAllocationCount();
        if (!written) {
            state.SkipWithError("the label write was refused");
            break;
        }
        next ^= 1;
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LabelWrite)->Unit(benchmark::kMicrosecond);

constexpr unsigned kCaptureCapacity = 256;

// The list over a store of the capture's start and `values` K1/K2 changes.
void Fill(CEventLog& log, CEventStore& store, unsigned values)
{
    log.Add(new CEventStartStop(0, 0, true));
    for (unsigned i = 1; i <= values; ++i)
        log.Add(new CValueEventExt(209, i, 0x0A61, i % 800));
    store.updateData();
}

void BM_ApsSequenceTick(benchmark::State& state)
{
    const bool withNewEvent = state.range(0) != 0;
    withFrame(state, [&](CBenchFrame& frame) {
        CEventLog log;
        CEventStore store(kCaptureCapacity, nullptr, &log);
        CApsEventSheet sheet(0, &store);
        if (!sheet.createWindow(0, 0, 800, 380, 3001, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no sheet window");
            return;
        }
        const auto lastPage = [&](unsigned values) {
            store.clearData();
            Fill(log, store, values);
            drain();
            sheet.updateResult();  // the list follows to the last page
            drain();
        };
        lastPage(kCaptureCapacity - 1);
        TakeAllocationCount();
        uint64_t allocations = 0;
        for (auto _ : state) {
            if (withNewEvent) {
                // The last place of the store is taken between two ticks.
                state.PauseTiming();
                lastPage(kCaptureCapacity - 2);
                log.Add(new CValueEventExt(209, kCaptureCapacity, 0x0A61, 1));
                store.updateData();
                state.ResumeTiming();
            }
            CountAllocations(true);
            sheet.updateResult();
            CountAllocations(false);
            allocations += TakeAllocationCount();
            state.PauseTiming();
            drain();
            state.ResumeTiming();
        }
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
        sheet.destroyWindow(0);
        drain();
    });
}
BENCHMARK(BM_ApsSequenceTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TcmResultsTick(benchmark::State& state)
{
    CBlockBench bench("sdhtools", AllBlocks());
    if (!bench.Ready(state) || !Stm1Vc12(bench) || !bench.Ready(state))
        return;
    {
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamRxTcmHpEn[0]->Write(true, 0);
        if (!transaction.Commit()) {
            bench.Fail("TCM of the high-order path was refused");
            bench.Ready(state);
            return;
        }
    }
    withFrame(state, [&](CBenchFrame& frame) {
        CTcmResultsGrid grid(0, true);
        if (!grid.createWindow(0, 0, 800, 300, 3102, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no grid window");
            return;
        }
        TimedGridTicks(state, grid);
        grid.destroyWindow(0);
        drain();
    });
}
BENCHMARK(BM_TcmResultsTick)->Unit(benchmark::kMicrosecond);

void BM_BuildTracePage(benchmark::State& state)
{
    BuildPage<CTraceSetup>(state);
}
BENCHMARK(BM_BuildTracePage)->Unit(benchmark::kMillisecond);

void BM_TraceResultsTick(benchmark::State& state)
{
    CBlockBench bench("sdhtools", AllBlocks());
    if (!bench.Ready(state) || !Stm1Vc12(bench) || !bench.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        CHpTraceResultGrid grid(0, true);
        if (!grid.createWindow(0, 0, 800, 160, 3102, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no grid window");
            return;
        }
        TimedGridTicks(state, grid);
        grid.destroyWindow(0);
        drain();
    });
}
BENCHMARK(BM_TraceResultsTick)->Unit(benchmark::kMicrosecond);

}  // namespace
