// Cost of the loop-code sequences: a tick pass of both instances of the
// dual mode with every block built and an HDSL long-loop query counting on
// each instance's DS1 line against the USB server stand-in (in-process,
// clock frozen, one tick stepped per pass outside the timing), the query's
// own step alone, and the processor time of one worker transaction that
// puts a check word on both pattern pairs (the E1 loop's set-up, against a
// restore, so every transaction changes the settings), on the bench's thread.
//   cpu time           one pass of both instances / one step / one transaction
//   allocs_per_pass    allocations on the passing thread per pass
#include <benchmark/benchmark.h>

#include "bench/blocks/BlockBench.h"
#include "bench/blocks/BlockLines.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/sequence/LoopSettings.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceSequences.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds1TxValues.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"

namespace {

using blockbench::Commit;
using blockbench::Fire;
using blockbench::kInstances;

// Both instances on a DS1 line with the HDSL long-loop codes.
void Ds1HdslLong()
{
    for (int i = 0; i < kInstances; ++i) {
        Commit(i, [i] {
            blockbench::BothWaysPdh(i, HI_1M5, LO_1M5);
            ppParamTxDs1InjLoopType[i]->Write(DS1_LOOP_HDSL_LONG, 0);
        });
    }
}

// Until both queries count (their set-up's worker has ended).
void QueriesCounting(blockbench::CBlockBench& bench)
{
    Fire(ppDs1LoopAdtranQueryLoopStatusTrigStart);
    for (int n = 0; n < 3; ++n) {
        bench.Tick();
        for (int i = 0; i < kInstances; ++i)
            ppDs1LoopAdtranQueryLoopSequence[i]->WaitForWorker();
    }
}

void QueriesEnd(blockbench::CBlockBench& bench)
{
    bench.StopSequences(ppDs1LoopAdtranQueryLoopStatusTrigStop, ppDs1LoopAdtranQueryLoopSequence);
}

void BM_SequenceLoopQueryTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("sequence-loop", AllBlocks());
    if (!bench.Ready(state))
        return;
    Ds1HdslLong();
    QueriesCounting(bench);
    bench.TimedTicks(state);
    QueriesEnd(bench);
}

void BM_SequenceLoopQueryStep(benchmark::State& state)
{
    blockbench::CBlockBench bench("sequence-loop-step", AllBlocks());
    if (!bench.Ready(state))
        return;
    Ds1HdslLong();
    QueriesCounting(bench);
    CDs1LoopAdtranQuerySequence* query = ppDs1LoopAdtranQueryLoopSequence[0];
    for (auto _ : state)
        query->Sequence();
    QueriesEnd(bench);
}

void BM_SequenceLoopSetUpTransaction(benchmark::State& state)
{
    blockbench::CBlockBench bench("sequence-loop-transaction", AllBlocks());
    if (!bench.Ready(state))
        return;
    Ds1HdslLong();
    bench.Tick();
    CLoopSettings settings(
        SLoopSettings::Patterns(ppParamTxPrbsPatt[0], ppParamTxPrbsDword[0], ppParamTxPrbsDwordBits[0],
                                ppParamTxPrbsInvert[0], ppParamRxPrbsPatt[0], ppParamRxPrbsDword[0],
                                ppParamRxPrbsDwordBits[0], ppParamRxPrbsInvert[0], ppParamRxPrbsOos[0]));
    settings.Save();
    uint32_t n = 0;
    for (auto _ : state) {
        CWriteTransaction transaction(ppParameterManager[0], 0);
        if (n % 2 == 0)
            settings.WritePreconfiguration(0xD5, 8, 0);
        else
            settings.WriteSaved(0);
        benchmark::DoNotOptimize(transaction.Commit());
        ++n;
    }
}

BENCHMARK(BM_SequenceLoopQueryTickPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SequenceLoopQueryStep)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_SequenceLoopSetUpTransaction)->Unit(benchmark::kMicrosecond);

}  // namespace
