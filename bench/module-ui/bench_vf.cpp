// The VF Tasks page on the whole engine with an E1 PCM30 line in VF mode:
// the measurement grid's 0.5 s tick with the results unchanged (us; the
// tick's own allocations "allocs", the kit's repaint of the rows
// "paint_allocs", the paints it dispatches "paints"), and the VF trial a
// menu press makes on the user-interface thread (us).
#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "kit/testing.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/tools/pdh/CVfSetup.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Both directions of port 0 an E1 PCM30 line, VF on when asked.
bool e1Line(bool vf)
{
    CWriteTransaction t(ppParameterManager[0], 0);
    ppParamRxLine[0]->Write(LINE_PDH, 0);
    ppParamRxPdhHiRate[0]->Write(HI_2M, 0);
    ppParamRxPdhLoRate[0]->Write(LO_2M, 0);
    ppParamRx2MFraming[0]->Write(E1_PCM30, 0);
    ppParamTxLine[0]->Write(LINE_PDH, 0);
    ppParamTxPdhHiRate[0]->Write(HI_2M, 0);
    ppParamTxPdhLoRate[0]->Write(LO_2M, 0);
    ppParamTx2MFraming[0]->Write(E1_PCM30, 0);
    ppParamVf[0]->Write(vf, 0);
    return t.Commit();
}

void BM_VfMeasurementTick(benchmark::State& state)
{
    blockbench::CBlockBench engine("vf", AllBlocks(), 1);
    if (!e1Line(true))
        engine.Fail("the engine refused the E1 line in VF mode");
    if (!engine.Ready(state))
        return;
    engine.Tick();
    withFrame(state, [&](CBenchFrame& frame) {
        CVfMeasurementGrid grid(0, true);
        if (!grid.createWindow(0, 250, 800, 230, CVfSetup::RESULTS_ID, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no grid window");
            return;
        }
        drain();
        TakeAllocationCount();
        uint64_t tick = 0, paint = 0, paints = 0;
        for (auto _ : state) {
            kit_test_trace_start();
            CountAllocations(true);
            grid.onTimer(CGuiResultGrid::TIMER_ID);
            CountAllocations(false);
            tick += TakeAllocationCount();
            CountAllocations(true);
            drain();
            CountAllocations(false);
            paint += TakeAllocationCount();
            KIT_TRACE_ENTRY entry;
            for (int i = 0; kit_test_trace_get(i, &entry); ++i)
                paints += entry.message == MSG_PAINT;
            kit_test_trace_stop();
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["allocs"] = static_cast<double>(tick) / n;
        state.counters["paint_allocs"] = static_cast<double>(paint) / n;
        state.counters["paints"] = static_cast<double>(paints) / n;
        grid.destroyWindow(0);
        drain();
    });
}
BENCHMARK(BM_VfMeasurementTick)->Unit(benchmark::kMicrosecond);

void BM_VfTrial(benchmark::State& state)
{
    blockbench::CBlockBench engine("vf-trial", AllBlocks(), 1);
    if (!e1Line(false))
        engine.Fail("the engine refused the E1 line");
    if (!engine.Ready(state))
        return;
    const bool on = state.range(0) != 0;
    bool accepted = false;
    for (auto _ : state) {
        accepted = CVfSetupThread::Test(0, on);
        benchmark::DoNotOptimize(accepted);
    }
    if (!accepted)
        state.SkipWithError("the engine refused the switch");
}
BENCHMARK(BM_VfTrial)->Arg(1)->Arg(0)->ArgName("on")->Unit(benchmark::kMicrosecond);

}  // namespace
