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
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxExecutables.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Fire;
using blockbench::kInstances;

const std::vector<SBlock> kBlocks = {BLOCK_OF(GenRx),   BLOCK_OF(GenTx), BLOCK_OF(SohRx), BLOCK_OF(HPathRx),
                                     BLOCK_OF(LPathRx), BLOCK_OF(E4Rx),  BLOCK_OF(E3Rx),  BLOCK_OF(E2Rx),
                                     BLOCK_OF(Ds3Rx),   BLOCK_OF(Ds3Tx), BLOCK_OF(Ds2Rx), BLOCK_OF(Ds2Tx),
                                     BLOCK_OF(Ds1Rx),   BLOCK_OF(Ds1Tx)};

// Instance i receives and sends an ESF DS1 (SF for sf), with the VF channel for vf.
bool Ds1Both(int i, bool sf, bool vf)
{
    CWriteTransaction transaction(ppParameterManager[i], 0);
    ppParamRxLine[i]->Write(0, 0);       // PDH
    ppParamRxPdhHiRate[i]->Write(3, 0);  // 1M5
    ppParamRxPdhLoRate[i]->Write(5, 0);  // 1M5
    ppParamRx1M5Framing[i]->Write(sf ? DS1_SF : DS1_ESF, 0);
    ppParamTxLine[i]->Write(0, 0);
    ppParamTxPdhHiRate[i]->Write(3, 0);
    ppParamTxPdhLoRate[i]->Write(5, 0);
    ppParamTx1M5Framing[i]->Write(sf ? DS1_SF : DS1_ESF, 0);
    ppParamVf[i]->Write(vf, 0);
    return transaction.Commit();
}

void BM_Ds1TxTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("ds1tx", kBlocks);
    if (!bench.Ready(state))
        return;
    usbsim::CUsbServer& server = bench.Server();
    for (int i = 0; i < kInstances; ++i) {
        if (!Ds1Both(i, false, false)) {
            state.SkipWithError("the DS1 lines were refused");
            return;
        }
        const std::string area = i == 0 ? "0x4" : "0xC";
        server.Control("poke " + area + "018 0xE8 0x03");  // level 1000
        server.Control("pdh " + std::to_string(i) +
                       " ds1ts 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23");
        for (const char* counter : {"C20 1 2", "C21 1 1", "01A 2 5", "010 4 77200", "C27 4 154400"})
            server.Control("script add " + area + counter);
    }
    Fire(ppStatusTrigStart);
    bench.Tick();

    const uint64_t before = server.Log().NextSeq();
    const uint64_t passes = bench.TimedTicks(state);
    state.counters["usb_ops_per_pass"] =
        passes ? static_cast<double>(server.Log().NextSeq() - before) / static_cast<double>(passes) : 0.0;

    Fire(ppStatusTrigStop);
    bench.Tick();
}

BENCHMARK(BM_Ds1TxTickPass)->Unit(benchmark::kMicrosecond);

bool Signalling(int32_t type)
{
    CWriteTransaction transaction(ppParameterManager[0], 0);
    ppParamTx1M5VfABType[0]->Write(type, 0);
    return transaction.Commit();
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
