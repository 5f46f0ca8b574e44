// Cost of a tick pass of both instances of the dual mode with every block
// built and G.828 on the B3 of a VC-4 with its far end from HP-REI on both,
// the largest G.828 object, against the USB server stand-in (in-process,
// clock frozen, one tick stepped per pass outside the timing). Both counters
// move every tick, so every tenth pass closes a second on all four sides.
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass
#include <benchmark/benchmark.h>

#include <string>

#include "bench/blocks/BlockBench.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/perf/G828RxParams.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Fire;
using blockbench::kInstances;

void BM_PerfG828Vc4TickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("perfg828", AllBlocks());
    if (!bench.Ready(state))
        return;
    usbsim::CUsbServer& server = bench.Server();
    for (int i = 0; i < kInstances; ++i) {
        {
            CWriteTransaction transaction(ppParameterManager[i], 0);
            ppParamRxLine[i]->Write(1, 0);       // SDH
            ppParamRxPortType[i]->Write(1, 0);   // optical
            ppParamRxSdhAuType[i]->Write(1, 0);  // AU-4
            ppParamRxSdhVcType[i]->Write(4, 0);  // VC4
            transaction.Commit();
        }
        {
            CWriteTransaction transaction(ppParameterManager[i], 0);
            ppParamAnalType[i]->Write(3, 0);    // G828
            ppParamRxG828Type[i]->Write(1, 0);  // B3
            transaction.Commit();
        }
        if (!ppParamRxG828Hp[i]->Read(0) || !ppParamRxSdhAu4[i]->Read(0)) {
            state.SkipWithError("G.828 B3 on a VC-4 was not taken");
            return;
        }
        const std::string area = i == 0 ? "0x4" : "0xC";
        server.Control("script add " + area + "658 2 3");  // B3 block errors
        server.Control("script add " + area + "65A 2 1");  // HP-REI block errors
    }
    Fire(ppStatusTrigStart);
    bench.Tick();
    bench.TimedTicks(state);
    Fire(ppStatusTrigStop);
    bench.Tick();
}

BENCHMARK(BM_PerfG828Vc4TickPass)->Unit(benchmark::kMicrosecond);

}  // namespace
