// The wander page on the whole engine in its wander mode: the one-second
// refresh of the result grid with new values each time (us, allocations
// counted; the screen drawn between two refreshes as on the unit), and the
// setup grid's refresh after the mode changed between "Manual" and "Timed",
// the Duration row made or taken down and drawn (us).
#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/tools/jitter/CWanderMeasSheet.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// The page on the frame once its entry run has put the engine in the wander
// mode; false (the benchmark skipped) otherwise.
bool withSheet(benchmark::State& state, const std::function<void(CWanderMeasSheet&)>& body)
{
    blockbench::CBlockBench engine("wander-sheet", AllBlocks(), 1);
    if (!engine.Ready(state))
        return false;
    bool ran = false;
    withFrame(state, [&](CBenchFrame& frame) {
        CWanderMeasSheet sheet(0);
        if (sheet.createWindow(0, 0, 660, 400, 41212, &frame, WS_VISIBLE, 0) != 1) {
            state.SkipWithError("no page window");
            return;
        }
        do
            drain();
        while (!CModeSetupThread::WaitForAll(10));
        drain();
        if (!ppParamWander[0]->Read(0)) {
            state.SkipWithError("the entry run did not switch the wander mode on");
        } else {
            body(sheet);
            ran = true;
        }
        sheet.destroyWindow(0);
        drain();
    });
    return ran;
}

void BM_WanderResultRefresh(benchmark::State& state)
{
    withSheet(state, [&](CWanderMeasSheet& sheet) {
        TakeAllocationCount();
        uint32_t second = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ++second;
            ppResultWanderEtimCnt[0]->Write(second, 0);
            ppResultWanderEtimCnt[0]->Validate(0);
            const float tie = static_cast<float>(second % 200) - 100.0f;
            ppResultWanderMeasCurTie[0]->Write(tie, 0);
            ppResultWanderMeasMaxTie[0]->Write(100.0f, 0);
            ppResultWanderMeasMinTie[0]->Write(-100.0f, 0);
            ppResultWanderMeasMTie[0]->Write(200.0f, 0);
            state.ResumeTiming();
            CountAllocations(true);
            sheet.onTimer(wander::TIMER_ID);
            CountAllocations(false);
            state.PauseTiming();
            drain();
            state.ResumeTiming();
        }
        state.counters["allocs"] = static_cast<double>(TakeAllocationCount()) / static_cast<double>(state.iterations());
    });
}
BENCHMARK(BM_WanderResultRefresh)->Unit(benchmark::kMicrosecond);

void BM_WanderSetupRefreshAfterAModeChange(benchmark::State& state)
{
    withSheet(state, [&](CWanderMeasSheet& sheet) {
        int32_t mode = 0;
        for (auto _ : state) {
            state.PauseTiming();
            mode = 1 - mode;
            {
                CWriteTransaction transaction(ppParameterManager[0], 0);
                ppWanderMeasTriggerMode[0]->Write(mode, 0);
                if (!transaction.Commit()) {
                    state.SkipWithError("the engine refused the mode");
                    break;
                }
            }
            drain();
            state.ResumeTiming();
            sheet.onCommand(0, UICODE_CHANGED, nullptr);
            drain();
        }
    });
}
BENCHMARK(BM_WanderSetupRefreshAfterAModeChange)->Unit(benchmark::kMicrosecond);

}  // namespace
