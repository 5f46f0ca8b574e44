// Cost of a tick pass of both instances of the dual mode with every block
// built and the pattern test running, against the USB server stand-in
// (in-process, clock frozen, one tick stepped per pass outside the timing):
// instance 0 on an E1 (the main analyser), instance 1 on an SDH VC-4 in
// bulk mode (the byte analyser), both bit counters moving every tick, so
// every second books counts, events and ratios.
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass
//   usb_ops_per_pass   register operations the stand-in took per pass
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/blocks/BlockBench.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Fire;
using blockbench::kInstances;

void BM_BertTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("bert", AllBlocks());
    if (!bench.Ready(state))
        return;
    usbsim::CUsbServer& server = bench.Server();
    for (int i = 0; i < kInstances; ++i) {
        CWriteTransaction transaction(ppParameterManager[i], 0);
        if (i == 0) {
            ppParamRxLine[i]->Write(0, 0);       // PDH
            ppParamRxPdhHiRate[i]->Write(0, 0);  // 2M
            ppParamRxPdhLoRate[i]->Write(2, 0);  // 2M
        } else {
            ppParamRxLine[i]->Write(1, 0);       // SDH
            ppParamRxPortType[i]->Write(1, 0);   // optical
            ppParamRxSdhVcType[i]->Write(4, 0);  // VC4
            ppParamRxSdhBulk[i]->Write(true, 0);
        }
        transaction.Commit();
        const std::string area = i == 0 ? "0x4" : "0xC";
        server.Control("poke " + area + "018 0xE8 0x03");  // level 1000
        server.Control("script add " + area + (i == 0 ? "D08 4 3" : "B01 4 3"));
        server.Control("script add " + area + (i == 0 ? "D0C 2 1" : "B01 2 1"));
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

BENCHMARK(BM_BertTickPass)->Unit(benchmark::kMicrosecond);

}  // namespace
