// Cost of a tick pass of both instances of the dual mode with every block
// built and G.828 on the B3 of a VC-4 with its far end from HP-REI on both,
// the largest G.828 object, against the USB server stand-in (in-process,
// clock frozen, one tick stepped per pass outside the timing). Both counters
// move every tick, so every tenth pass closes a second on all four sides.
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass
#include <benchmark/benchmark.h>

#include "bench/blocks/BlockBench.h"
#include "bench/blocks/BlockLines.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/perf/G828RxParams.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using blockbench::Commit;
using blockbench::kInstances;

void BM_PerfG828Vc4TickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("perfg828", AllBlocks());
    if (!bench.Ready(state))
        return;
    for (int i = 0; i < kInstances; ++i) {
        Commit(i, [i] {
            blockbench::ReceiveOpticalSdh(i);
            ppParamRxSdhAuType[i]->Write(AU_TYPE_AU4, 0);
            ppParamRxSdhVcType[i]->Write(VC_VC4, 0);
        });
        Commit(i, [i] {
            ppParamAnalType[i]->Write(3, 0);    // G828
            ppParamRxG828Type[i]->Write(1, 0);  // B3
        });
        if (!ppParamRxG828Hp[i]->Read(0) || !ppParamRxSdhAu4[i]->Read(0)) {
            state.SkipWithError("G.828 B3 on a VC-4 was not taken");
            return;
        }
        bench.Count(i, {"658 2 3", "65A 2 1"});  // B3 and HP-REI block errors
    }
    bench.FireAndTick(ppStatusTrigStart);
    bench.TimedTicks(state);
    bench.FireAndTick(ppStatusTrigStop);
}

BENCHMARK(BM_PerfG828Vc4TickPass)->Unit(benchmark::kMicrosecond);

}  // namespace
