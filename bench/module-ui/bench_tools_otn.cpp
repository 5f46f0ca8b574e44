// The OTN trace and TCM pages over the whole engine of both instances on
// OTU-1, both sides, against the USB server stand-in (in-process, clock
// frozen):
//   BM_TraceResultsTick  the RX OTU trace sheet's result grid's 0.5 s tick
//                        with nothing changed
//   BM_TcmResultsTick    a monitored TCM level's result grid's 0.5 s tick
//                        with nothing changed
//   BM_BuildTracePage    building and deleting the Trace Identifier page:
//                        its three tab controls and 16 sheets with their
//                        grids and widgets
//   allocs               allocations on the calling thread per iteration
#include <benchmark/benchmark.h>

#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "bench/module-ui/GridTicks.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "module-ui/tools/otn/COtnTcmSetup.h"
#include "module-ui/tools/otn/COtnTraceSetup.h"

namespace {

using blockbench::CBlockBench;

// Both directions of instance 0 on OTN; TCM1 monitored when `tcm`.
bool Otu1(CBlockBench& bench, bool tcm)
{
    CWriteTransaction transaction(ppParameterManager[0], 0);
    ppParamRxLine[0]->Write(2, 0);
    ppParamTxLine[0]->Write(2, 0);
    if (!transaction.Commit()) {
        bench.Fail("the OTN line was refused");
        return false;
    }
    if (!tcm)
        return true;
    CWriteTransaction enable(ppParameterManager[0], 0);
    ppParamRxTcmOtnEn[0]->Write(true, 0);
    if (!enable.Commit()) {
        bench.Fail("TCM1 was refused");
        return false;
    }
    return true;
}

template <class TGrid, class TMake>
void Tick(benchmark::State& state, bool tcm, TMake make)
{
    CBlockBench bench("otntools", AllBlocks());
    if (!bench.Ready(state) || !Otu1(bench, tcm) || !bench.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        TGrid* grid = make();
        if (!grid->createWindow(0, 0, 800, 300, 3102, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no grid window");
            delete grid;
            return;
        }
        TimedGridTicks(state, *grid);
        grid->destroyWindow(0);
        delete grid;
        drain();
    });
}

void BM_TraceResultsTick(benchmark::State& state)
{
    Tick<COtnTraceResultGrid>(state, false, [] { return new COtnTraceResultGrid(otntrace::kOtuTrace, 0, true, 0); });
}
BENCHMARK(BM_TraceResultsTick)->Unit(benchmark::kMicrosecond);

void BM_TcmResultsTick(benchmark::State& state)
{
    Tick<COtnTcmResultsGrid>(state, true, [] { return new COtnTcmResultsGrid(0, 0); });
}
BENCHMARK(BM_TcmResultsTick)->Unit(benchmark::kMicrosecond);

void BM_BuildTracePage(benchmark::State& state)
{
    CBlockBench bench("otntools", AllBlocks());
    if (!bench.Ready(state) || !Otu1(bench, false) || !bench.Ready(state))
        return;
    uint64_t allocations = 0;
    for (auto _ : state) {
        CountAllocations(true);
        auto* page = new COtnTraceSetup(0);
        benchmark::DoNotOptimize(page);
        delete page;
        CountAllocations(false);
        allocations += TakeAllocationCount();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BuildTracePage)->Unit(benchmark::kMillisecond);

}  // namespace
