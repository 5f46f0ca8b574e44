// Cost of a tick pass of both instances of the dual mode with the generic,
// section, path, E-carrier, DS3 and DS2 blocks built, each instance taking
// a DS1 out of an M13 DS3 with a measurement running, against the USB
// server stand-in (in-process, clock frozen, one tick stepped per pass
// outside the timing). The DS3 shows idle and yellow, the DS2 AIS, idle and
// yellow, so both levels' alarm evaluations and suppression work every pass.
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass
//   usb_ops_per_pass   register operations the stand-in took per pass
// And one FEAC transaction on a C-bit DS3 line (BM_Ds3TxFeac): two status
// messages in turn, each a vote, the FEAC executable and the batch sent:
//   starts_per_transaction  fresh sends the stand-in's FEAC sender saw, per
//                           transaction (1: every one reached the module)
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "bench/blocks/BlockBench.h"
#include "bench/blocks/BlockLines.h"
#include "engine/blocks/tcarrier/Ds3Framing.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Commit;
using blockbench::kInstances;

const std::vector<SBlock> kBlocks = {BLOCK_OF(GenRx),   BLOCK_OF(GenTx), BLOCK_OF(SohRx), BLOCK_OF(HPathRx),
                                     BLOCK_OF(LPathRx), BLOCK_OF(E4Rx),  BLOCK_OF(E3Rx),  BLOCK_OF(E2Rx),
                                     BLOCK_OF(Ds3Rx),   BLOCK_OF(Ds3Tx), BLOCK_OF(Ds2Rx), BLOCK_OF(Ds2Tx)};

void BM_Ds1InDs3TickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("ds2rx", kBlocks);
    if (!bench.Ready(state))
        return;
    usbsim::CUsbServer& server = bench.Server();
    for (int i = 0; i < kInstances; ++i) {
        // A 1M5 low rate forces M13 and a framed DS2.
        if (!Commit(i, [i] { blockbench::BothWaysPdh(i, HI_45M, LO_1M5); })) {
            state.SkipWithError("the DS1 in DS3 structure was refused");
            return;
        }
        bench.Signal(i, "028");
        const std::string area = blockbench::Area(i);
        server.Control("poke " + area + "D46 0x06");  // DS3 idle and yellow
        server.Control("poke " + area + "C54 0x0E");  // DS2 AIS, idle and yellow
    }
    bench.TimedTicksWhileRunning(state, ppStatusTrigStart, ppStatusTrigStop);
}

BENCHMARK(BM_Ds1InDs3TickPass)->Unit(benchmark::kMicrosecond);

// The fresh sends the FEAC sender of instance 0 has seen, once the module has
// carried out everything sent so far.
uint32_t Starts(blockbench::CBlockBench& bench)
{
    blockbench::CarriedOut();
    const std::string status = bench.Server().Control("feac 0");
    const size_t last = status.find_last_of(' ');
    return last == std::string::npos ? 0 : static_cast<uint32_t>(std::strtoul(status.c_str() + last + 1, nullptr, 10));
}

void BM_Ds3TxFeac(benchmark::State& state)
{
    blockbench::CBlockBench bench("ds3feac", kBlocks);
    if (!bench.Ready(state))
        return;
    const bool cbit = Commit(0, [] {
        blockbench::TransmitPdh(0, HI_45M, LO_45M);
        ppParamTx45MFraming[0]->Write(DS3_CBIT, 0);
    });
    if (!cbit) {
        state.SkipWithError("the C-bit DS3 line was refused");
        return;
    }
    const uint32_t before = Starts(bench);
    uint64_t transactions = 0;
    int32_t message = 1;
    for (auto _ : state) {
        ++transactions;
        message = message == 1 ? 3 : 1;  // DS3:LOS and DS3:AIS in turn
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamTx45MFeac[0]->Write(message, 0);
        if (!transaction.Commit()) {
            state.SkipWithError("the FEAC message was refused");
            break;
        }
    }
    state.counters["starts_per_transaction"] =
        transactions ? static_cast<double>(Starts(bench) - before) / static_cast<double>(transactions) : 0.0;
}

BENCHMARK(BM_Ds3TxFeac)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
