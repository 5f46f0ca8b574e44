// Cost of a tick pass of both instances of the dual mode with every block
// built and the largest M.2101 object running on each: the STM-16 section's
// B2 with its far end from MS-REI, in a timed test, against the USB server
// stand-in (in-process, clock frozen, one tick stepped per pass outside the
// timing). Both counters move every tick, so every tenth pass closes a
// second on every side. Argument 0: the same without an analysis, the
// baseline of the signal's own blocks.
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass
#include <benchmark/benchmark.h>

#include "bench/blocks/BlockBench.h"
#include "bench/blocks/BlockLines.h"
#include "engine/blocks/perf/M2101RxParams.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using blockbench::Commit;
using blockbench::kInstances;

void BM_M2101Stm16TickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("perf-m2101", AllBlocks());
    if (!bench.Ready(state))
        return;
    for (int i = 0; i < kInstances; ++i) {
        Commit(i, [i] {
            blockbench::ReceiveOpticalSdh(i);
            ppParamRxSdhRate[i]->Write(SDH_STM16, 0);
            ppParamRxSdhAuType[i]->Write(AU_TYPE_AU4, 0);
            ppParamRxSdhVcType[i]->Write(VC_VC4, 0);
            ppTriggerMode[i]->Write(1, 0);  // TIMED
            ppRunTimeNumber[i]->Write(60, 0);
            ppRunTimeUnit[i]->Write(3, 0);  // DAY
        });
        const bool m2101 = state.range(0) != 0;
        if (m2101) {
            Commit(i, [i] {
                ppParamAnalType[i]->Write(6, 0);     // M2101
                ppParamRxM2101Type[i]->Write(1, 0);  // B2
            });
        }
        if (ppParamRxM2101B2[i]->Read(0) != m2101 || !ppParamRxSdhStm16[i]->Read(0)) {
            state.SkipWithError("M.2101 B2 on the STM-16 section was not chosen");
            return;
        }
        bench.Count(i, {"20C 4 3", "20F 4 2"});  // B2 errors, MS-REI
    }
    bench.FireAndTick(ppStatusTrigStart);
    bench.TimedTicks(state);
    bench.FireAndTick(ppStatusTrigStop);
}

BENCHMARK(BM_M2101Stm16TickPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
