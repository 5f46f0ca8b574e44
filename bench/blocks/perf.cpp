// Cost of a tick pass of both instances of the dual mode with every block
// built and G.821 and G.826 running beside the pattern test, against the
// USB server stand-in (in-process, clock frozen, one tick stepped per pass
// outside the timing): instance 0 on an E1 with CRC-4, G.826 on the CRC
// with its far end from the E bits; instance 1 on an SDH VC-4 in bulk mode,
// G.826 out of service on the byte analyser's blocks. Every counter moves
// every tick, so every tenth pass closes a second on every side.
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass
#include <benchmark/benchmark.h>

#include "bench/blocks/BlockBench.h"
#include "bench/blocks/BlockLines.h"
#include "engine/blocks/perf/G826RxParams.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using blockbench::Commit;
using blockbench::kInstances;

void BM_PerfTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("perf", AllBlocks());
    if (!bench.Ready(state))
        return;
    for (int i = 0; i < kInstances; ++i) {
        Commit(i, [i] {
            if (i == 0) {
                blockbench::ReceiveE1(i, E1_PCM31C);
            } else {
                blockbench::ReceiveOpticalSdh(i);
                ppParamRxSdhVcType[i]->Write(VC_VC4, 0);
                ppParamRxSdhBulk[i]->Write(true, 0);
            }
        });
        Commit(i, [i] {
            ppParamAnalType[i]->Write(2, 0);                 // G826
            ppParamRxG826Type[i]->Write(i == 0 ? 2 : 0, 0);  // 2M:CRC, OOS
        });
        bench.Signal(i);
        if (i == 0)
            bench.Count(i, {"D08 4 3", "C36 2 2", "C3A 2 1"});  // bit, CRC-4 and E-bit errors
        else
            bench.Count(i, {"B01 4 3"});
    }
    bench.FireAndTick(ppStatusTrigStart);
    bench.TimedTicks(state);
    bench.FireAndTick(ppStatusTrigStop);
}

BENCHMARK(BM_PerfTickPass)->Unit(benchmark::kMicrosecond);

}  // namespace
