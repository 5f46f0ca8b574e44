// The pulse-mask page of a DS3 port on the whole engine: one full paint of
// the template (153 and 206 points) and a 422-sample trace (us), and the
// one-second refresh of the shown grid (us, allocations).
#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "gui/framework/CDC.h"
#include "module-ui/aux-pages/CPulseSheet.h"
#include "module-ui/widgets/CGuiObject.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

namespace {

// A pulse over the whole window in each of the port's two arrays.
bool fillSamples()
{
    const uint8_t group = CGuiObject::getGroup();
    for (CFloatArrayResult* samples : {ppResult45MPosPulse[0], ppResult45MNegPulse[0]}) {
        if (!samples || samples->getSize(group) != 422)
            return false;
        for (uint32_t i = 0; i < 422; ++i)
            samples->Write(i, float(std::sin(3.14159 * i / 421.0)), group);
        samples->Validate(group);
    }
    return true;
}

template <class TStep>
void onDs3Page(benchmark::State& state, TStep step)
{
    blockbench::CBlockBench engine("pulse-sheet", AllBlocks());
    if (!engine.Ready(state))
        return;
    if (!fillSamples()) {
        state.SkipWithError("no DS3 sample arrays of 422");
        return;
    }
    withFrame(state, [&](CBenchFrame& frame) {
        CPulseSheet page(0, kPulseDs3);
        if (page.createWindow(0, 0, 640, 440, 41404, &frame, WS_VISIBLE, 0) != 1) {
            state.SkipWithError("no pulse page window");
            return;
        }
        drain();
        uint64_t allocations = 0;
        for (auto _ : state) {
            CountAllocations(true);
            step(page);
            CountAllocations(false);
            allocations += TakeAllocationCount();
        }
        state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
        page.destroyWindow(0);
        drain();
    });
}

void BM_PulsePagePaint(benchmark::State& state)
{
    onDs3Page(state, [](CPulseSheet& page) {
        CDC dc(&page, 0);
        page.onPaint(&dc);
    });
}
BENCHMARK(BM_PulsePagePaint)->Unit(benchmark::kMicrosecond);

void BM_PulsePageRefresh(benchmark::State& state)
{
    onDs3Page(state, [](CPulseSheet& page) { page.onTimer(CPulseSheet::TIMER_REFRESH); });
}
BENCHMARK(BM_PulsePageRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
