// Cost of the 2 Mbit/s transmitter against the USB server stand-in
// (in-process, clock frozen), both instances of the dual mode built:
// - BM_E1TxAbcdTransaction: a transaction on instance 0 that changes the VF
//   channel of a PCM30 line with its signalling on, so that the whole ABCD
//   memory is rewritten (30 timeslots x 4 bits = 120 writes, with the
//   channel's 32 timeslot switches) and sent in one batch; real time of the
//   whole transaction up to a read that returns once the stand-in has
//   carried the batch out.
//     usb_ops_per_transaction   register operations of the transaction's batch
// - BM_E1RxTickPassWithE1Tx: the tick pass of both instances on a PCM31C
//   line with a measurement running, the 2 Mbit/s receiver built, with and
//   without the transmit blocks: the transmitter has no samples or
//   evaluations, so it must add neither time nor allocations.
//     allocs_per_pass    allocations on the passing thread per pass
//     usb_ops_per_pass   register operations the stand-in took per pass
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/blocks/BlockBench.h"
#include "bench/blocks/BlockLines.h"
#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/hw/DirectArea.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AppTriggerManager.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Commit;
using blockbench::kInstances;

const std::vector<SBlock> kReceivers = {BLOCK_OF(GenRx), BLOCK_OF(SohRx), BLOCK_OF(HPathRx), BLOCK_OF(LPathRx),
                                        BLOCK_OF(E4Rx),  BLOCK_OF(E3Rx),  BLOCK_OF(E2Rx),    BLOCK_OF(E1Rx)};

std::vector<SBlock> WithTransmitters()
{
    std::vector<SBlock> blocks = kReceivers;
    for (const SBlock& b : {BLOCK_OF(GenTx), BLOCK_OF(E4Tx), BLOCK_OF(E3Tx), BLOCK_OF(E2Tx), BLOCK_OF(E1Tx)})
        blocks.push_back(b);
    return blocks;
}

void BM_E1TxAbcdTransaction(benchmark::State& state)
{
    blockbench::CBlockBench bench("e1txabcd", WithTransmitters());
    if (!bench.Ready(state))
        return;
    {
        CWriteTransaction transaction(ppParameterManager[0], 0);
        blockbench::TransmitPdh(0, HI_2M, LO_2M);
        ppParamTx2MFraming[0]->Write(E1_PCM30, 0);
        ppParamVf[0]->Write(true, 0);
        ppParamTx2MVfABCDType[0]->Write(E1_ABCD_SEIZE, 0);
        if (!transaction.Commit()) {
            state.SkipWithError("the VF channel was refused");
            return;
        }
    }
    usbsim::CUsbServer& server = bench.Server();
    // A register no map uses: its read is answered after the batch before it.
    CROPort8 sync(ppUsbAreaTx[0], 0x3FFF);
    const uint16_t syncAddress = static_cast<uint16_t>(ppUsbAreaTx[0]->getBase() + 0x3FFF);
    uint8_t channel = 1;
    uint64_t ops = 0, transactions = 0;
    for (auto _ : state) {
        channel = channel == 1 ? 5 : 1;
        const uint64_t before = server.Log().NextSeq();
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamTx2MVfChannel[0]->Write(channel, 0);
        if (!transaction.Commit()) {
            state.SkipWithError("the VF channel was refused");
            break;
        }
        sync.Read();
        state.PauseTiming();
        for (const usbsim::CLogEntry& e : server.Log().Entries(before)) {
            if (e.op == usbsim::ELogOp::Read && e.address == syncAddress)
                break;
            ++ops;
        }
        ++transactions;
        state.ResumeTiming();
    }
    state.counters["usb_ops_per_transaction"] =
        transactions ? static_cast<double>(ops) / static_cast<double>(transactions) : 0.0;
}

BENCHMARK(BM_E1TxAbcdTransaction)->Unit(benchmark::kMicrosecond)->UseRealTime();

void TickPass(benchmark::State& state, const std::vector<SBlock>& blocks)
{
    blockbench::CBlockBench bench("e1tx", blocks);
    if (!bench.Ready(state))
        return;
    for (int i = 0; i < kInstances; ++i) {
        Commit(i, [i] { blockbench::ReceiveE1(i, E1_PCM31C); });
        bench.Signal(i);
        bench.Count(i, {"C38 2 2", "C36 2 20", "C3A 2 3"});
    }
    bench.TimedTicksWhileRunning(state, ppStatusTrigStart, ppStatusTrigStop);
}

void BM_E1RxTickPassWithoutE1Tx(benchmark::State& state)
{
    TickPass(state, kReceivers);
}

void BM_E1RxTickPassWithE1Tx(benchmark::State& state)
{
    TickPass(state, WithTransmitters());
}

BENCHMARK(BM_E1RxTickPassWithoutE1Tx)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_E1RxTickPassWithE1Tx)->Unit(benchmark::kMicrosecond);

}  // namespace
