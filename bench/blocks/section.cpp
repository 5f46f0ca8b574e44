// Cost of a tick pass of both instances of the dual mode with the generic
// and section receivers built and a measurement and a byte-capture test
// running, against the USB server stand-in (in-process, clock frozen, one
// tick stepped per pass outside the timing). Argument 0: STM-1 optical with
// RS-TIM on a 16-byte trace and the module writing 4 K1/K2 entries a tick
// (each one a write and two direct reads); argument 1: STM-16, whose first
// STM-1 overhead and viewed channel are captured (162 operations each).
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/blocks/BlockBench.h"
#include "engine/app/AppManager.h"
#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/section/SohRx.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/WriteTransaction.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/TickThread.h"
#include "engine/remote/RemoteServicePath.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Fire;
using blockbench::kInstances;

void BM_SohRxTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("sohrx", {BLOCK_OF(GenRx), BLOCK_OF(SohRx)});
    if (!bench.Ready(state))
        return;
    usbsim::CUsbServer& server = bench.Server();
    const bool stm16 = state.range(0) != 0;
    for (int i = 0; i < kInstances; ++i) {
        CWriteTransaction transaction(ppParameterManager[i], 0);
        ppParamRxLine[i]->Write(1, 0);  // SDH
        ppParamRxSdhRate[i]->Write(stm16 ? 2 : 0, 0);
        ppParamRxPortType[i]->Write(1, 0);  // optical
        ppParamRxSdhRsTraceLen[i]->Write(1, 0);
        ppParamRxSdhRsTim[i]->Write(true, 0);
        ppParamRxSdhViewChanStm16[i]->Write(5, 0);
        transaction.Commit();
        server.Control("aps " + std::to_string(i) + " feed 4 0x1000 1");
    }
    Fire(ppStatusTrigStart);
    Fire(ppByteCapStatusTrigStart);
    bench.Tick();

    bench.TimedTicks(state);

    Fire(ppByteCapStatusTrigStop);
    Fire(ppStatusTrigStop);
    bench.Tick();
}

BENCHMARK(BM_SohRxTickPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
