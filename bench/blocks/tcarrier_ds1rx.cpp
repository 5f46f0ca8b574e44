// Cost of a tick pass of both instances of the dual mode with the generic,
// section, path, E-carrier, DS3, DS2 and DS1 receivers built, each on an
// ESF DS1 line with a measurement running, against the USB server stand-in
// (in-process, clock frozen, one tick stepped per pass outside the timing).
// The module counts CRC-6, FPS and code errors and clocks every tick, and
// the timeslot bytes are read each pass (24 address writes and 24 reads per
// instance), so every second books counts, events and ratios.
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass
//   usb_ops_per_pass   register operations the stand-in took per pass
#include <benchmark/benchmark.h>

#include <string>

#include "bench/blocks/BlockBench.h"
#include "bench/blocks/BlockLines.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/measure/AppTriggerManager.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Commit;
using blockbench::kInstances;

const std::vector<SBlock> kBlocks = {BLOCK_OF(GenRx), BLOCK_OF(SohRx), BLOCK_OF(HPathRx), BLOCK_OF(LPathRx),
                                     BLOCK_OF(E4Rx),  BLOCK_OF(E3Rx),  BLOCK_OF(E2Rx),    BLOCK_OF(Ds3Rx),
                                     BLOCK_OF(Ds2Rx), BLOCK_OF(Ds1Rx)};

void BM_Ds1RxTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("ds1rx", kBlocks);
    if (!bench.Ready(state))
        return;
    for (int i = 0; i < kInstances; ++i) {
        Commit(i, [i] {
            blockbench::ReceivePdh(i, HI_1M5, LO_1M5);
            ppParamRx1M5Framing[i]->Write(DS1_ESF, 0);
        });
        bench.Signal(i);
        bench.Server().Control("pdh " + std::to_string(i) +
                               " ds1ts 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23");
        bench.Count(i, {"C20 1 2", "C21 1 1", "01A 2 5", "010 4 77200", "C27 4 154400"});
    }
    bench.TimedTicksWhileRunning(state, ppStatusTrigStart, ppStatusTrigStop);
}

BENCHMARK(BM_Ds1RxTickPass)->Unit(benchmark::kMicrosecond);

}  // namespace
