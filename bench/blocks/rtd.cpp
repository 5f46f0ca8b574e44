// Cost of a tick pass of both instances of the dual mode with every block
// built and the round-trip delay running on both in repeat mode, against
// the USB server stand-in (in-process, clock frozen, one tick stepped per
// pass outside the timing): E1 pattern tests whose markers come back after
// one tick, so the passes alternate between a marker sent and one returned,
// with a pause of ten ticks after every ten markers; each pass reads the
// first counter and its flag.
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass
//   usb_ops_per_pass   register operations the stand-in took per pass
#include <benchmark/benchmark.h>

#include <string>

#include "bench/blocks/BlockBench.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/rtd/RtdRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using blockbench::kInstances;

void Rates(int i, int32_t high, int32_t low)
{
    CWriteTransaction transaction(ppParameterManager[i], 0);
    ppParamRxLine[i]->Write(0, 0);      // PDH
    ppParamRxPortType[i]->Write(0, 0);  // electrical
    ppParamRxPdhHiRate[i]->Write(high, 0);
    ppParamRxPdhLoRate[i]->Write(low, 0);
    ppParamRtdRepeat[i]->Write(true, 0);
    transaction.Commit();
}

void BM_RtdTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("rtd", AllBlocks());
    if (!bench.Ready(state))
        return;
    for (int i = 0; i < kInstances; ++i) {
        Rates(i, 1, 3);  // 34M first, so that the 2M constant is derived
        Rates(i, 0, 2);
        const std::string set = std::to_string(i);
        bench.Server().Control("rtd " + set + " first 150359");
        bench.Signal(i);
    }
    bench.TimedTicksWhileRunning(state, ppRtdStatusTrigStart, ppRtdStatusTrigStop);
}

BENCHMARK(BM_RtdTickPass)->Unit(benchmark::kMicrosecond);

}  // namespace
