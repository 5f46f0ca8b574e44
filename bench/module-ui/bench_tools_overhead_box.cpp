// The plain overhead byte box's half-second refresh over a received section
// overhead of the benchmark's own (an analyser's box, which does not edit):
//   BM_ByteBoxRefresh  one refresh: the byte unchanged (/0: no field set, so
//                      nothing repaints) or changed since the last one (/1:
//                      both value fields set and repainted)
//   fields             fields set per refresh
//   allocs             allocations on the calling thread per refresh
#include <benchmark/benchmark.h>

#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "module-ui/tools/overhead/CNormalMsgBox.h"
#include "module-ui/tools/overhead/CUint8ArrayAccess.h"
#include "module-ui/tools/overhead/OhBoxFrame.h"

namespace {

constexpr uint32_t kE1 = 9 * 1 + 3;

void BM_ByteBoxRefresh(benchmark::State& state)
{
    CResultManager results;
    CUint8ArrayResult soh(&results, "BENCH:SOH", 81, false);
    CUint8ArrayResult* table[1] = {&soh};
    CRxUint8MultiArrayAccess access(table, nullptr, 9, 1);
    soh.Write(kE1, 0x5A, 0);
    soh.Validate(0);
    withFrame(state, [&](CBenchFrame& frame) {
        CNormalMsgBox box(0, "Byte Decoder", "E1", &access, 1, 3, 0, false);
        if (!box.createWindow(0, 0, 660, 420, CNormalMsgBox::PAGE_ID, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no box window");
            return;
        }
        drain();
        TakeAllocationCount();
        uint64_t allocations = 0, fields = 0;
        uint8_t value = 0x5A;
        for (auto _ : state) {
            if (state.range(0)) {
                state.PauseTiming();
                soh.Write(kE1, ++value, 0);
                state.ResumeTiming();
            }
            CountAllocations(true);
            fields += static_cast<uint64_t>(box.frame().refresh(&box, false));
            CountAllocations(false);
            allocations += TakeAllocationCount();
            if (state.range(0)) {
                state.PauseTiming();
                drain();  // the repaints of the fields set
                state.ResumeTiming();
            }
        }
        state.counters["fields"] = benchmark::Counter(static_cast<double>(fields), benchmark::Counter::kAvgIterations);
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
        box.destroyWindow(0);
        drain();
    });
}
BENCHMARK(BM_ByteBoxRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
