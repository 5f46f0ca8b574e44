// Cost of a tick pass of both instances of the dual mode with every block
// built and the pattern test running, against the USB server stand-in
// (in-process, clock frozen, one tick stepped per pass outside the timing):
// instance 0 on an E1 (the main analyser), instance 1 on an SDH VC-4 in
// bulk mode (the byte analyser), both bit counters moving every tick, so
// every second books counts, events and ratios.
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass
//   usb_ops_per_pass   register operations the stand-in took per pass
#include <benchmark/benchmark.h>

#include "bench/blocks/BlockBench.h"
#include "bench/blocks/BlockLines.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using blockbench::Commit;
using blockbench::kInstances;

void BM_BertTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("bert", AllBlocks());
    if (!bench.Ready(state))
        return;
    for (int i = 0; i < kInstances; ++i) {
        Commit(i, [i] {
            if (i == 0) {
                blockbench::ReceivePdh(i, HI_2M, LO_2M);
            } else {
                blockbench::ReceiveOpticalSdh(i);
                ppParamRxSdhVcType[i]->Write(VC_VC4, 0);
                ppParamRxSdhBulk[i]->Write(true, 0);
            }
        });
        bench.Signal(i);
        bench.Count(i, {i == 0 ? "D08 4 3" : "B01 4 3", i == 0 ? "D0C 2 1" : "B01 2 1"});
    }
    bench.TimedTicksWhileRunning(state, ppStatusTrigStart, ppStatusTrigStop);
}

BENCHMARK(BM_BertTickPass)->Unit(benchmark::kMicrosecond);

}  // namespace
