// Cost of the DS1 multi-pattern test: a tick pass of both instances of the
// dual mode with every block built and the test running continuously on each
// instance's DS1 line through all eight slots of 1 s against the USB server
// stand-in (in-process, clock frozen, one tick stepped per pass outside the
// timing; settling time 0, so a slot's measurement starts as soon as its
// pattern's worker ends).
//   cpu time           one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass
#include <benchmark/benchmark.h>

#include <string>

#include "bench/blocks/BlockBench.h"
#include "bench/blocks/BlockLines.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceSequences.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Commit;
using blockbench::kInstances;

// Both instances on a DS1 line with a signal, every slot of 1 s, continuous.
bool Ds1MultiPattern(blockbench::CBlockBench& bench)
{
    for (int i = 0; i < kInstances; ++i) {
        const bool taken = Commit(i, [i] {
            blockbench::BothWaysPdh(i, HI_1M5, LO_1M5);
            ppParamDs1MultiBert[i]->Write(true, 0);
            for (int k = 0; k < kMultiBertSlots; ++k) {
                ppParamDs1MultiBertEn[kMultiBertSlots * i + k]->Write(true, 0);
                ppParamDs1MultiBertTime[kMultiBertSlots * i + k]->Write(1, 0);
            }
            ppParamDs1MultiBertContinuous[i]->Write(true, 0);
        });
        if (!taken)
            return false;
        bench.Signal(i);
    }
    return true;
}

void BM_SequenceMultiBertTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("multibert", AllBlocks());
    if (!bench.Ready(state))
        return;
    CWorkerSequence::SetSettlingTime(0);
    if (!Ds1MultiPattern(bench)) {
        state.SkipWithError("the settings were refused");
        CWorkerSequence::SetSettlingTime(1000);
        return;
    }
    bench.FireAndTick(ppDs1MultiBertStatusTrigStart);
    bench.TimedTicks(state);
    bench.StopSequences(ppDs1MultiBertStatusTrigStop, ppDs1MultiBertSequence);
    CWorkerSequence::SetSettlingTime(1000);
}

BENCHMARK(BM_SequenceMultiBertTickPass)->Unit(benchmark::kMicrosecond);

}  // namespace
