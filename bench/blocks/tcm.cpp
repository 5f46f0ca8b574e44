// Cost of a tick pass of both instances of the dual mode with the tandem
// connection receiver and the blocks it stands on built, against the USB
// server stand-in (in-process, clock frozen, one tick stepped per pass
// outside the timing), a measurement running.
// BM_TcmRxOtu1TickPass: both lines OTU-1. Argument 0: the receiver without
// the tandem connection block; 1: with it, every level off (its six levels'
// trace copies still run: 3 x 62 bytes, an address write and a data read
// each); 2: all six levels and their TIM on, each level's BIP-8 and BEI
// counters moving, so every alarm, count, rate, copy and mismatch of the
// levels runs.
// BM_TcmRxSdhTickPass: an optical STM-1 AU-4 with a VC-12, the high-order
// (VC-4) and low-order (VC-12) tandem connections monitored, the IEC, REI
// and OEI counters of both groups moving.
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass (none: no
//                      evaluation of the block writes an event)
//   usb_ops_per_pass   register operations the stand-in took per pass
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/blocks/BlockBench.h"
#include "bench/blocks/BlockLines.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Commit;
using blockbench::kInstances;

std::vector<SBlock> Blocks(bool withTcm)
{
    std::vector<SBlock> blocks = {BLOCK_OF(GenRx), BLOCK_OF(GenTx),   BLOCK_OF(OtnRx),  BLOCK_OF(OtnTx),
                                  BLOCK_OF(SohRx), BLOCK_OF(HPathRx), BLOCK_OF(LPathRx)};
    if (withTcm)
        blocks.push_back(BLOCK_OF(TcmRx));
    return blocks;
}

// The receive area of an instance in the stand-in's addresses.
std::string Area(int i, unsigned offset)
{
    return std::to_string((i == 0 ? 0x4000u : 0xC000u) + offset);
}

void BM_TcmRxOtu1TickPass(benchmark::State& state)
{
    const int mode = static_cast<int>(state.range(0));
    blockbench::CBlockBench bench("tcmrx", Blocks(mode != 0));
    if (!bench.Ready(state))
        return;
    usbsim::CUsbServer& server = bench.Server();
    for (int i = 0; i < kInstances; ++i) {
        CWriteTransaction transaction(ppParameterManager[i], 0);
        ppParamRxLine[i]->Write(2, 0);  // OTN, OTU-1
        for (int k = 0; mode == 2 && k < 6; ++k) {
            ppParamRxTcmOtnEn[6 * i + k]->Write(true, 0);
            ppParamRxOtnTcmTim[6 * i + k]->Write(true, 0);
        }
        transaction.Commit();
        for (int level = 1; mode == 2 && level <= 6; ++level) {
            server.Control("script add " + Area(i, 3613 + 6 * level) + " 4 3");
            server.Control("script add " + Area(i, 3616 + 6 * level) + " 4 1");
        }
    }
    bench.TimedTicksWhileRunning(state, ppStatusTrigStart, ppStatusTrigStop);
}

BENCHMARK(BM_TcmRxOtu1TickPass)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_TcmRxSdhTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("tcmrx", Blocks(true));
    if (!bench.Ready(state))
        return;
    usbsim::CUsbServer& server = bench.Server();
    for (int i = 0; i < kInstances; ++i) {
        Commit(i, [i] {
            blockbench::ReceiveStm1Au4(i, VC_VC12);
            ppParamRxTcmHpEn[i]->Write(true, 0);
            ppParamRxTcmLpEn[i]->Write(true, 0);
        });
        for (unsigned group : {0x120u, 0x140u}) {
            for (unsigned counter : {3u, 5u, 7u})
                server.Control("script add " + Area(i, group + counter) + " 2 2");
        }
    }
    bench.TimedTicksWhileRunning(state, ppStatusTrigStart, ppStatusTrigStop);
}

BENCHMARK(BM_TcmRxSdhTickPass)->Unit(benchmark::kMicrosecond);

}  // namespace
