// The DS1 transmitter's costs against the USB server stand-in (in-process,
// clock frozen):
// BM_Ds1TxTickPass: a tick pass of both instances of the dual mode with the
//   receivers and transmitters down to DS1 built, each instance receiving
//   and sending an ESF DS1, the measurement running and
//   the module counting errors as in BM_Ds1RxTickPass. The transmitter has
//   no samples: the pass should cost what the receivers' pass costs.
//   cpu time, allocs_per_pass, usb_ops_per_pass as there.
// BM_Ds1TxTransactionMeetsAWink: a signalling transaction (off-hook) that
//   finds the wink a previous one started running: it stops the wink, waits
//   for its thread and writes the 24 channels. Only that transaction is
//   timed (real time); the wink's start is outside the timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/blocks/BlockBench.h"
#include "bench/blocks/BlockLines.h"
#include "engine/blocks/tcarrier/Ds1TxExecutables.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using blockbench::Commit;
using blockbench::kInstances;

const std::vector<SBlock> kBlocks = {BLOCK_OF(GenRx),   BLOCK_OF(GenTx), BLOCK_OF(SohRx), BLOCK_OF(HPathRx),
                                     BLOCK_OF(LPathRx), BLOCK_OF(E4Rx),  BLOCK_OF(E3Rx),  BLOCK_OF(E2Rx),
                                     BLOCK_OF(Ds3Rx),   BLOCK_OF(Ds3Tx), BLOCK_OF(Ds2Rx), BLOCK_OF(Ds2Tx),
                                     BLOCK_OF(Ds1Rx),   BLOCK_OF(Ds1Tx)};

// Instance i receives and sends an ESF DS1 (SF for sf), with the VF channel for vf.
bool Ds1Both(int i, bool sf, bool vf)
{
    return Commit(i, [=] {
        blockbench::BothWaysDs1(i, sf ? DS1_SF : DS1_ESF);
        ppParamVf[i]->Write(vf, 0);
    });
}

void BM_Ds1TxTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("ds1tx", kBlocks);
    if (!bench.Ready(state))
        return;
    for (int i = 0; i < kInstances; ++i) {
        if (!Ds1Both(i, false, false)) {
            state.SkipWithError("the DS1 lines were refused");
            return;
        }
        bench.Signal(i);
        bench.Server().Control("pdh " + std::to_string(i) +
                               " ds1ts 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23");
        bench.Count(i, {"C20 1 2", "C21 1 1", "01A 2 5", "010 4 77200", "C27 4 154400"});
    }
    bench.TimedTicksWhileRunning(state, ppStatusTrigStart, ppStatusTrigStop);
}

BENCHMARK(BM_Ds1TxTickPass)->Unit(benchmark::kMicrosecond);

bool Signalling(int32_t type)
{
    return Commit(0, [type] { ppParamTx1M5VfABType[0]->Write(type, 0); });
}

void BM_Ds1TxTransactionMeetsAWink(benchmark::State& state)
{
    blockbench::CBlockBench bench("ds1wink", kBlocks);
    if (!bench.Ready(state))
        return;
    if (!Ds1Both(0, true, true)) {
        state.SkipWithError("the SF DS1 line was refused");
        return;
    }
    uint64_t met = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool started = Signalling(DS1_SIG_WINK) && ppVfAbExec[0]->IsRunning();
        state.ResumeTiming();
        if (!started || !Signalling(DS1_SIG_OFFHOOK)) {
            state.SkipWithError("the wink or the off-hook state was refused");
            break;
        }
        met += started ? 1 : 0;
    }
    state.counters["winks_met"] = static_cast<double>(met);
}

BENCHMARK(BM_Ds1TxTransactionMeetsAWink)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
