// The customer edition's DS1 and DS3 summary sheets on the whole engine:
// the grid's 0.5 s tick with nothing changed (us; "allocs" of the tick,
// "repaints" of the verdict box per tick, 0 expected) and with the LOS alarm
// toggled every tick ("repaints" 1 per tick).
#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/measure/Result.h"
#include "module-ui/wexa/CWexaDs1SummaryResults.h"
#include "module-ui/wexa/CWexaDs3SummaryResults.h"
#include "module-ui/widgets/CGuiBigOkResult.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Times one tick of a summary sheet, with the LOS result left off (Arg 0) or flipped before each
// tick (Arg 1). The alarm record comes from the sheet's own lists, and writing to it is how the
// benchmark drives the sheet. Each tick is bracketed by an allocation count and a comparison of
// the verdict's state, and the sums become averages per iteration.
template <class TSheet>
void BM_WexaSummaryTick(benchmark::State& state)
{
    const bool toggle = state.range(0) != 0;
    blockbench::CBlockBench engine("wexa summary", AllBlocks());
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        TSheet sheet(0, "DS", true);
        sSummaryAlarmResult* los = sheet.getLists().los;
        if (!los || !los->pCur) {
            state.SkipWithError("no LOS record");
            return;
        }
        // Cleared before the window exists, so that the sheet's first tick starts without this
        // alarm.
        los->pCur->Write(false, 0);
        if (!sheet.createWindow(0, 0, 480, 560, 3001, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no sheet window");
            return;
        }
        drain();
        sheet.onTimer(CGuiResultGrid::TIMER_ID);
        drain();
        TakeAllocationCount();
        uint64_t allocs = 0, repaints = 0;
        bool on = false;
        for (auto _ : state) {
            if (toggle) {
                // Starts from false, so the first timed tick sees the alarm on, the second off,
                // the third on.
                on = !on;
                los->pCur->Write(on, 0);
            }
            // Read after the alarm is written and before the tick, so the comparison catches a
            // change made by the tick: four toggled ticks with four changes give 1.
            const int before = sheet.getVerdict()->getState();
            CountAllocations(true);
            sheet.onTimer(CGuiResultGrid::TIMER_ID);
            CountAllocations(false);
            allocs += TakeAllocationCount();
            repaints += sheet.getVerdict()->getState() != before ? 1 : 0;
            drain();
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["allocs"] = static_cast<double>(allocs) / n;
        state.counters["repaints"] = static_cast<double>(repaints) / n;
        // An odd number of toggled ticks ends with the alarm on, so it is switched off again here.
        los->pCur->Write(false, 0);
        sheet.destroyWindow(0);
        drain();
    });
}
BENCHMARK_TEMPLATE(BM_WexaSummaryTick, CWexaDs1SummaryResults)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WexaSummaryTick, CWexaDs3SummaryResults)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
