// Cost of the DS1 loop-code sequences: a tick pass of both instances of the
// dual mode with every block built and a CSU loop-down watching for its word
// to go on each instance's DS1 line against the USB server stand-in
// (in-process, clock frozen, one tick stepped per pass outside the timing;
// the far end keeps the word, so each run watches its 100 ticks; the end of
// a run, its restore and the next start happen outside the timing), and the
// processor time of one worker transaction (the twelve pattern settings,
// pre-configuration and restore in turn) on the bench's thread.
//   cpu time           one pass of both instances / one transaction
//   allocs_per_pass    allocations on the passing thread per pass
#include <benchmark/benchmark.h>

#include <string>

#include "bench/blocks/BlockBench.h"
#include "bench/blocks/BlockLines.h"
#include "bench/engine_measure/AllocationCount.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/sequence/Ds1LoopState.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/sequence/SequenceSequences.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/WriteTransaction.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Commit;
using blockbench::kInstances;

// Both instances sending and receiving a DS1 with in-band loop codes, a
// signal, and the pattern found.
void Ds1Lines(blockbench::CBlockBench& bench)
{
    for (int i = 0; i < kInstances; ++i) {
        Commit(i, [i] {
            blockbench::BothWaysPdh(i, HI_1M5, LO_1M5);
            ppParamTxDs1InjLoopType[i]->Write(0, 0);  // in-band
        });
        bench.Signal(i);
        bench.Count(i, {"C27 4 154400"});
        bench.Server().Control(std::string("poke ") + blockbench::Area(i) + "D07 0");
    }
}

bool Watching(int i)
{
    return ppDs1LoopNiuCsuDownSequence[i]->IsRunning() && !ppDs1LoopNiuCsuDownSequence[i]->WorkerRunning() &&
           ppResultDs1LoopState[i]->Read(0) == DS1_LOOP_STATE_RUNNING && ppParamTxPrbsDword[i]->Read(0) == 0x4;
}

// Untimed: ends the runs that have stopped watching and starts the next
// ones until every instance watches again.
void Restart(blockbench::CBlockBench& bench)
{
    for (int n = 0; n < 400; ++n) {
        bool all = true;
        for (int i = 0; i < kInstances; ++i) {
            ppDs1LoopNiuCsuDownSequence[i]->WaitForWorker();
            ppStatusEventQueue[i]->processEvents();
            if (!ppDs1LoopNiuCsuDownSequence[i]->IsRunning() && !ppDs1LoopInbandDownParam[i]->Read(0)) {
                ppDs1LoopInbandDownStatusTrigStart[i]->FireEvent();
                ppStatusEventQueue[i]->processEvents();
            }
            all = all && Watching(i);
        }
        if (all)
            return;
        bench.Tick();
    }
}

void BM_SequenceDs1LoopTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("sequence-ds1loop", AllBlocks());
    if (!bench.Ready(state))
        return;
    Ds1Lines(bench);
    bench.Tick();
    Restart(bench);
    uint64_t passes = 0;
    TakeAllocationCount();
    CountAllocations(true);
    for (auto _ : state) {
        bench.Tick(&state);
        ++passes;
        if (!Watching(0) || !Watching(1)) {
            state.PauseTiming();
            CountAllocations(false);
            Restart(bench);
            CountAllocations(true);
            state.ResumeTiming();
        }
    }
    CountAllocations(false);
    state.counters["allocs_per_pass"] = passes ? static_cast<double>(TakeAllocationCount()) / passes : 0.0;
    bench.StopSequences(ppDs1LoopInbandDownStatusTrigStop, ppDs1LoopNiuCsuDownSequence);
}

void BM_SequenceDs1LoopTransaction(benchmark::State& state)
{
    blockbench::CBlockBench bench("sequence-ds1loop-step", AllBlocks());
    if (!bench.Ready(state))
        return;
    Ds1Lines(bench);
    bench.Tick();
    // The pre-configuration and the restore in turn, so every transaction
    // changes all twelve settings.
    uint32_t n = 0;
    for (auto _ : state) {
        const bool check = n % 2 == 0;
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamTxPdhLoRate[0]->Write(5, 0);
        ppParamTxPrbsPatt[0]->Write(check ? 14 : 5, 0);
        ppParamTxPrbsDword[0]->Write(check ? 0x1D5 : 0, 0);
        ppParamTxPrbsDwordBits[0]->Write(check ? 9 : 3, 0);
        ppParamTxPrbsInvert[0]->Write(!check, 0);
        ppParamRxPdhLoRate[0]->Write(5, 0);
        ppParamRxPrbsPatt[0]->Write(check ? 14 : 5, 0);
        ppParamRxPrbsDword[0]->Write(check ? 0x1D5 : 0, 0);
        ppParamRxPrbsDwordBits[0]->Write(check ? 9 : 3, 0);
        ppParamRxPrbsInvert[0]->Write(!check, 0);
        ppParamRxPrbsOos[0]->Write(check, 0);
        ppParamWexaQuick[0]->Write(false, 0);
        benchmark::DoNotOptimize(transaction.Commit());
        ++n;
    }
}

BENCHMARK(BM_SequenceDs1LoopTickPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SequenceDs1LoopTransaction)->Unit(benchmark::kMicrosecond);

}  // namespace
