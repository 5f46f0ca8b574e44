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
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceSequences.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Fire;
using blockbench::kInstances;

// Both instances on a DS1 line with a signal, every slot of 1 s, continuous.
bool Ds1MultiPattern(blockbench::CBlockBench& bench)
{
    for (int i = 0; i < kInstances; ++i) {
        CWriteTransaction transaction(ppParameterManager[i], 0);
        ppParamRxLine[i]->Write(0, 0);       // PDH
        ppParamRxPdhHiRate[i]->Write(3, 0);  // 1M5
        ppParamRxPdhLoRate[i]->Write(5, 0);  // 1M5
        ppParamTxLine[i]->Write(0, 0);
        ppParamTxPdhHiRate[i]->Write(3, 0);
        ppParamTxPdhLoRate[i]->Write(5, 0);
        ppParamDs1MultiBert[i]->Write(true, 0);
        for (int k = 0; k < kMultiBertSlots; ++k) {
            ppParamDs1MultiBertEn[kMultiBertSlots * i + k]->Write(true, 0);
            ppParamDs1MultiBertTime[kMultiBertSlots * i + k]->Write(1, 0);
        }
        ppParamDs1MultiBertContinuous[i]->Write(true, 0);
        if (!transaction.Commit())
            return false;
        bench.Server().Control(std::string("poke ") + (i == 0 ? "0x4" : "0xC") + "018 0xE8 0x03");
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
    Fire(ppDs1MultiBertStatusTrigStart);
    bench.Tick();
    bench.TimedTicks(state);
    Fire(ppDs1MultiBertStatusTrigStop);
    for (int n = 0; n < 3; ++n) {
        for (int i = 0; i < kInstances; ++i)
            ppDs1MultiBertSequence[i]->WaitForWorker();
        bench.Tick();
    }
    CWorkerSequence::SetSettlingTime(1000);
}

BENCHMARK(BM_SequenceMultiBertTickPass)->Unit(benchmark::kMicrosecond);

}  // namespace
