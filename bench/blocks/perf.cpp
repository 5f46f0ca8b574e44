// Cost of a tick pass of both instances of the dual mode with every block
// built and G.821 and G.826 running beside the pattern test, against the
// USB server stand-in (in-process, clock frozen, one tick stepped per pass
// outside the timing): instance 0 on an E1 with CRC-4, G.826 on the CRC
// with its far end from the E bits; instance 1 on an SDH VC-4 in bulk mode,
// G.826 out of service on the byte analyser's blocks. Every counter moves
// every tick, so every tenth pass closes a second on every side.
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass
#include <benchmark/benchmark.h>

#include <string>

#include "bench/blocks/BlockBench.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/perf/G826RxParams.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Fire;
using blockbench::kInstances;

void BM_PerfTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("perf", AllBlocks());
    if (!bench.Ready(state))
        return;
    usbsim::CUsbServer& server = bench.Server();
    for (int i = 0; i < kInstances; ++i) {
        {
            CWriteTransaction transaction(ppParameterManager[i], 0);
            if (i == 0) {
                ppParamRxLine[i]->Write(0, 0);       // PDH
                ppParamRxPdhHiRate[i]->Write(0, 0);  // 2M
                ppParamRxPdhLoRate[i]->Write(2, 0);  // 2M
                ppParamRx2MFraming[i]->Write(2, 0);  // PCM31 with CRC-4
            } else {
                ppParamRxLine[i]->Write(1, 0);       // SDH
                ppParamRxPortType[i]->Write(1, 0);   // optical
                ppParamRxSdhVcType[i]->Write(4, 0);  // VC4
                ppParamRxSdhBulk[i]->Write(true, 0);
            }
            transaction.Commit();
        }
        {
            CWriteTransaction transaction(ppParameterManager[i], 0);
            ppParamAnalType[i]->Write(2, 0);                 // G826
            ppParamRxG826Type[i]->Write(i == 0 ? 2 : 0, 0);  // 2M:CRC, OOS
            transaction.Commit();
        }
        const std::string area = i == 0 ? "0x4" : "0xC";
        server.Control("poke " + area + "018 0xE8 0x03");  // level 1000
        if (i == 0) {
            server.Control("script add 0x4D08 4 3");  // bit errors
            server.Control("script add 0x4C36 2 2");  // CRC-4 errors
            server.Control("script add 0x4C3A 2 1");  // E bits
        } else {
            server.Control("script add 0xCB01 4 3");
        }
    }
    Fire(ppStatusTrigStart);
    bench.Tick();
    bench.TimedTicks(state);
    Fire(ppStatusTrigStop);
    bench.Tick();
}

BENCHMARK(BM_PerfTickPass)->Unit(benchmark::kMicrosecond);

}  // namespace
