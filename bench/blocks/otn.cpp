// Cost of a tick pass of both instances of the dual mode with the generic and
// the OTN receiver built, against the USB server stand-in (in-process, clock
// frozen, one tick stepped per pass outside the timing). Argument 0: the
// lines are not OTN, so the OTN block reads nothing; argument 1: both lines
// OTN at OTU-1 with TIM and PLM wanted and a measurement running: every
// alarm, error, copy and frequency evaluation of the block runs, and each
// instance reads its 64 overhead bytes, six trace fields, two FTFL bytes,
// defect bits and counters in the tick's batch.
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass: only the
//                      event log's records of the seconds with errors (two
//                      counters of two instances, once a second: 0.4)
//   ohs_valid          1 when both instances' overhead results were written
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "bench/blocks/BlockBench.h"
#include "engine/app/AppManager.h"
#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/TickThread.h"
#include "engine/remote/RemoteServicePath.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::kInstances;
constexpr int32_t kLineOtn = 2;

void BM_OtnRxTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("otnrx", {BLOCK_OF(GenRx), BLOCK_OF(OtnRx)});
    if (!bench.Ready(state))
        return;
    usbsim::CUsbServer& server = bench.Server();
    if (state.range(0) != 0) {
        for (int i = 0; i < kInstances; ++i) {
            {
                CWriteTransaction transaction(ppParameterManager[i], 0);
                ppParamRxLine[i]->Write(kLineOtn, 0);
                ppParamRxOtuTim[i]->Write(true, 0);
                ppParamRxOduTim[i]->Write(true, 0);
                ppParamRxOpuPlm[i]->Write(true, 0);
                transaction.Commit();
            }
            // The line may not change while measuring: started on its own.
            CWriteTransaction transaction(ppParameterManager[i], 0);
            ppParamMeasure[i]->Write(true, 0);
            transaction.Commit();
            const std::string base = i == 0 ? "0x4E" : "0xCE";
            server.Control("script add " + base + "17 4 5");
            server.Control("script add " + base + "47 4 11");
            server.Control(std::string("script add ") + (i == 0 ? "0x0054" : "0x8054") + " 4 16662857");
        }
    }
    bench.Tick();

    bench.TimedTicks(state);
    state.counters["ohs_valid"] = ppResultOtnOh[0]->IsValid(0) && ppResultOtnOh[1]->IsValid(0) ? 1 : 0;
}

BENCHMARK(BM_OtnRxTickPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
