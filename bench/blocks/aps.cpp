// Cost of a tick pass of both instances of the dual mode with every block
// built and the APS measurement running on both, against the USB server
// stand-in (in-process, clock frozen, one tick stepped per pass outside the
// timing): optical STM-1 lines sensed for MS-AIS, repeat mode, the sensor
// memories moving on 100 entries a tick with a 30 ms defect every second,
// so every pass reads the current address directly and 100 address and
// data pairs, and the measurement arms, times and restarts.
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass
//   usb_ops_per_pass   register operations the stand-in took per pass
#include <benchmark/benchmark.h>

#include <string>

#include "bench/blocks/BlockBench.h"
#include "bench/blocks/BlockLines.h"
#include "engine/blocks/aps/ApsRxParams.h"
#include "engine/measure/AppTriggerManager.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Commit;
using blockbench::kInstances;

void BM_ApsTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("aps", AllBlocks());
    if (!bench.Ready(state))
        return;
    for (int i = 0; i < kInstances; ++i) {
        Commit(i, [i] {
            blockbench::ReceiveOpticalSdh(i);
            ppParamRxSdhRate[i]->Write(SDH_STM1, 0);
            ppParamRxSdhVcType[i]->Write(VC_VC4, 0);
            ppParamRxApsSensor[i]->Write(APS_MS_AIS, 0);
            ppParamRxApsT2[i]->Write(200, 0);
            ppParamRxApsRepeat[i]->Write(true, 0);
        });
    }
    // A defect of 30 ms in every 1000, for 20000 passes.
    for (int i = 0; i < kInstances; ++i)
        for (int second = 0; second < 2000; ++second)
            bench.Server().Control("apsmem " + std::to_string(i) + " defect " + std::to_string(1000 * second + 500) +
                                   " 30");
    bench.TimedTicksWhileRunning(state, ppApsStatusTrigStart, ppApsStatusTrigStop);
}

BENCHMARK(BM_ApsTickPass)->Unit(benchmark::kMicrosecond);

}  // namespace
