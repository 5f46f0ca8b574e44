// The OTN overhead analyser's map: one 50 ms refresh over its 64 cells with
// nothing changed (no area drawn, no allocation) and with every byte
// changed (areas drawn), and one full paint of the map. Time per step (us).
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "module-ui/tools/otn/COtnOverheadPages.h"

#include <benchmark/benchmark.h>

namespace {

// The steps differ in what the timed loop of runMap does. The two tick steps go through updateData
// and its counters, while kFullPaint takes a path of its own.
enum EStep { kNothingChanged, kEveryByteChanged, kFullPaint };

void runMap(benchmark::State& state, EStep step)
{
    withFrame(state, [&](CBenchFrame& frame) {
        CUint8ArrayResult oh(nullptr, nullptr, 64, false);
        oh.Validate(0);
        CUint8ArrayResult* saved = ppResultOtnOh[0];
        // The port 0 slot has to point at the bench's own array before the sheet is made for port
        // 0. In a full run the inner block ends the sheet's life before the saved pointer goes
        // back, so the sheet does not outlive the array it was given.
        ppResultOtnOh[0] = &oh;
        {
            COtnAnalysisSheet sheet(0);
            if (!sheet.createWindow(0, 0, 656, 352, 3000, &frame, WS_VISIBLE, 0)) {
                state.SkipWithError("no sheet window");
                ppResultOtnOh[0] = saved;
                return;
            }
            drain();
            // One refresh ahead of the loop takes in the first values, so that kNothingChanged
            // starts from a sheet that is already up to date.
            sheet.updateData();
            uint8_t value = 0;
            long drawn = 0;
            // The result is dropped on purpose: taking the count clears what was gathered earlier.
            TakeAllocationCount();
            for (auto _ : state) {
                // A paint pass leaves by continue before the counting, so drawn stays 0 for this
                // step and no allocations are counted.
                if (step == kFullPaint) {
                    HDC hdc = GetClientDC(sheet.getHwnd());
                    {
                        // The inner block destroys the CDC before the handle it wraps is released.
                        CDC dc(&sheet, hdc);
                        sheet.onPaint(&dc);
                    }
                    ReleaseDC(hdc);
                    continue;
                }
                if (step == kEveryByteChanged) {
                    // The byte wraps from 255 to 0, which still differs from the value before, so
                    // each pass changes all 64 cells. The writes are part of the measured time but
                    // not of the allocation count.
                    ++value;
                    for (uint32_t i = 0; i < 64; ++i)
                        oh.Write(i, value, 0);
                }
                CountAllocations(true);
                sheet.updateData();
                CountAllocations(false);
                drawn += sheet.getLastDrawn();
            }
            const double n = static_cast<double>(state.iterations());
            state.counters["allocs"] = static_cast<double>(TakeAllocationCount()) / n;
            state.counters["drawn"] = static_cast<double>(drawn) / n;
            sheet.destroyWindow(0);
        }
        ppResultOtnOh[0] = saved;
    });
}

void BM_OtnAnalyserTickNothingChanged(benchmark::State& state)
{
    runMap(state, kNothingChanged);
}
BENCHMARK(BM_OtnAnalyserTickNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_OtnAnalyserTickEveryByteChanged(benchmark::State& state)
{
    runMap(state, kEveryByteChanged);
}
BENCHMARK(BM_OtnAnalyserTickEveryByteChanged)->Unit(benchmark::kMicrosecond);

void BM_OtnMapFullPaint(benchmark::State& state)
{
    runMap(state, kFullPaint);
}
BENCHMARK(BM_OtnMapFullPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
