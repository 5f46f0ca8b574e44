// Cost of the jitter tolerance scan: a tick pass of both instances of the
// dual mode with every block built and a scan running on each instance's
// E1 line against the USB server stand-in (in-process, clock frozen, one
// tick stepped per pass outside the timing; no errors, so every step
// measures its 50 ticks and passes; settling time 0, so the scan moves on as
// soon as a step's worker ends), and the processor time of one step's
// settings transaction (frequency, amplitude, jitter on) on the bench's
// thread.
//   cpu time           one pass of both instances / one transaction
//   allocs_per_pass    allocations on the passing thread per pass
#include <benchmark/benchmark.h>

#include <string>

#include "bench/blocks/BlockBench.h"
#include "bench/blocks/BlockLines.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceSequences.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Commit;
using blockbench::kInstances;

// Both instances on an E1 line with line jitter and a signal.
void E1WithJitter(blockbench::CBlockBench& bench)
{
    for (int i = 0; i < kInstances; ++i) {
        Commit(i, [i] {
            blockbench::BothWaysPdh(i, HI_2M, LO_2M);
            ppParamJitterNormalMode[i]->Write(true, 0);
        });
        bench.Signal(i);
    }
}

void BM_SequenceMtjTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("sequence", AllBlocks());
    if (!bench.Ready(state))
        return;
    CWorkerSequence::SetSettlingTime(0);
    E1WithJitter(bench);
    bench.FireAndTick(ppMtjStatusTrigStart);
    bench.TimedTicks(state);
    bench.StopSequences(ppMtjStatusTrigStop, ppMtj2MSequence);
    CWorkerSequence::SetSettlingTime(1000);
}

void BM_SequenceMtjStepTransaction(benchmark::State& state)
{
    blockbench::CBlockBench bench("sequence-step", AllBlocks());
    if (!bench.Ready(state))
        return;
    E1WithJitter(bench);
    bench.Tick();
    // Alternating between two steps, so every transaction changes the settings.
    uint32_t n = 0;
    for (auto _ : state) {
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamTx2MJitterFrequency[0]->Write(n % 2 ? 200 : 800, 0);
        ppParamTx2MJitterAmp[0]->Write(n % 2 ? 0.5f : 1.25f, 0);
        ppParamTxJitter[0]->Write(true, 0);
        benchmark::DoNotOptimize(transaction.Commit());
        ++n;
    }
}

BENCHMARK(BM_SequenceMtjTickPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SequenceMtjStepTransaction)->Unit(benchmark::kMicrosecond);

}  // namespace
