// Cost of a tick pass of both instances of the dual mode with the generic,
// section and high-order path receivers built, on an optical STM-1 carrying
// an AU-4 with its VC-4, HP-TIM on, and a measurement running, against the
// USB server stand-in (in-process, clock frozen, one tick stepped per pass
// outside the timing). The module counts 5 B3 errors, 2 HP-REI, one
// positive and one negative justification a tick, so every second books
// counts, events and the pointer offset.
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass (event records only)
//   usb_ops_per_pass   register operations the stand-in took per pass
#include <benchmark/benchmark.h>

#include <string>

#include "bench/blocks/BlockBench.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Fire;
using blockbench::kInstances;

void BM_HPathRxTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("hpathrx", {BLOCK_OF(GenRx), BLOCK_OF(SohRx), BLOCK_OF(HPathRx)});
    if (!bench.Ready(state))
        return;
    usbsim::CUsbServer& server = bench.Server();
    for (int i = 0; i < kInstances; ++i) {
        CWriteTransaction transaction(ppParameterManager[i], 0);
        ppParamRxLine[i]->Write(1, 0);       // SDH
        ppParamRxSdhRate[i]->Write(0, 0);    // STM-1
        ppParamRxPortType[i]->Write(1, 0);   // optical
        ppParamRxSdhAuType[i]->Write(1, 0);  // AU-4
        ppParamRxSdhVcType[i]->Write(4, 0);  // VC-4
        ppParamRxSdhHpTim[i]->Write(true, 0);
        transaction.Commit();
        const std::string area = i == 0 ? "0x4" : "0xC";
        for (const char* counter : {"650 2 5", "654 2 2", "50C 2 1", "50A 2 1"})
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

BENCHMARK(BM_HPathRxTickPass)->Unit(benchmark::kMicrosecond);

// The same with the low-order path receiver on a VC-12 of the AU-4, LP-TIM
// on: the module counts 5 LP-BIP errors, 2 LP-REI, one positive and one
// negative TU-12 justification a tick.
void BM_LPathRxTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("lpathrx", {BLOCK_OF(GenRx), BLOCK_OF(SohRx), BLOCK_OF(HPathRx), BLOCK_OF(LPathRx)});
    if (!bench.Ready(state))
        return;
    usbsim::CUsbServer& server = bench.Server();
    for (int i = 0; i < kInstances; ++i) {
        CWriteTransaction transaction(ppParameterManager[i], 0);
        ppParamRxLine[i]->Write(1, 0);       // SDH
        ppParamRxSdhRate[i]->Write(0, 0);    // STM-1
        ppParamRxPortType[i]->Write(1, 0);   // optical
        ppParamRxSdhAuType[i]->Write(1, 0);  // AU-4
        ppParamRxSdhVcType[i]->Write(2, 0);  // VC-12
        ppParamRxSdhLpTim[i]->Write(true, 0);
        transaction.Commit();
        const std::string area = i == 0 ? "0x4" : "0xC";
        for (const char* counter : {"94C 2 5", "952 2 2", "944 2 1", "946 2 1"})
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

BENCHMARK(BM_LPathRxTickPass)->Unit(benchmark::kMicrosecond);

}  // namespace
