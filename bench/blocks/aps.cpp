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
#include "engine/blocks/aps/ApsRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Fire;
using blockbench::kInstances;

void BM_ApsTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("aps", AllBlocks());
    if (!bench.Ready(state))
        return;
    usbsim::CUsbServer& server = bench.Server();
    for (int i = 0; i < kInstances; ++i) {
        CWriteTransaction transaction(ppParameterManager[i], 0);
        ppParamRxLine[i]->Write(1, 0);       // SDH
        ppParamRxPortType[i]->Write(1, 0);   // optical
        ppParamRxSdhRate[i]->Write(0, 0);    // STM1
        ppParamRxSdhVcType[i]->Write(4, 0);  // VC4
        ppParamRxApsSensor[i]->Write(APS_MS_AIS, 0);
        ppParamRxApsT2[i]->Write(200, 0);
        ppParamRxApsRepeat[i]->Write(true, 0);
        transaction.Commit();
    }
    // A defect of 30 ms in every 1000, for 20000 passes.
    for (int i = 0; i < kInstances; ++i)
        for (int second = 0; second < 2000; ++second)
            server.Control("apsmem " + std::to_string(i) + " defect " + std::to_string(1000 * second + 500) + " 30");
    Fire(ppApsStatusTrigStart);
    bench.Tick();
    const uint64_t before = server.Log().NextSeq();
    const uint64_t passes = bench.TimedTicks(state);
    state.counters["usb_ops_per_pass"] =
        passes ? static_cast<double>(server.Log().NextSeq() - before) / static_cast<double>(passes) : 0.0;
    Fire(ppApsStatusTrigStop);
    bench.Tick();
}

BENCHMARK(BM_ApsTickPass)->Unit(benchmark::kMicrosecond);

}  // namespace
