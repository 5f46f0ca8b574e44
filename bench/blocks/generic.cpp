// Cost of a tick pass of both instances of the dual mode with the generic
// receiver built (argument 0: nothing measured but its own continuous
// results) and its two heavy evaluations running (argument 1), against the USB server
// stand-in (in-process, clock frozen, one tick stepped per pass outside the
// timing): on each instance the wander recording reads the whole FIFO (512
// records of 9 bytes) and writes its 30 new records a tick to its MTIE file,
// and the VF analysis takes a capture of 512 codec values a tick and
// transforms each complete one of 8192 (one every 17 ticks: 16 to read it, one
// to restart it). The benchmark thread runs the passes, so the stand-in's
// own threads are not counted.
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass; only the
//                      captures handed over to the analysis allocate (1/17
//                      per instance)
//   passes_per_transform  passes between two VF transforms of an instance
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/blocks/BlockBench.h"
#include "engine/app/AppManager.h"
#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxConverters.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/VfEval.h"
#include "engine/blocks/generic/WanderSaveEval.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/WriteTransaction.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/TickThread.h"
#include "engine/remote/RemoteServicePath.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::kInstances;

// What a receive block that measures wander and VF builds on an instance.
struct SInstanceUsers {
    explicit SInstanceUsers(int i)
        : fileName(ppParameterManager[i], nullptr, nullptr, i == 0 ? "bench0" : "bench1"),
          rate(ppParameterManager[i], 4, nullptr, nullptr, &ecWanderRate, 0),
          saveWanted(ppParameterManager[i], nullptr, nullptr, false),
          coding(ppParameterManager[i], 2, nullptr, nullptr, nullptr, 0),
          vfWanted(ppParameterManager[i], nullptr, nullptr, false),
          level(ppResultManager[i], i == 0 ? "BENCH0:VF:LEV" : "BENCH1:VF:LEV", false),
          frequency(ppResultManager[i], i == 0 ? "BENCH0:VF:FREQ" : "BENCH1:VF:FREQ", false),
          signal{ppAlarmResultLos[i], nullptr}, reference{ppAlarmResultWanderExtClockSyncLoss[i], nullptr},
          save(ppEvaluationManager[i], ppWanderMeasTrigger1[i], signal, reference, ppSampleV4Wander[i], &fileName,
               &rate, ppResultWanderState[i], ppWanderMeasStatusTrigStop[i], 0.21192762f, "E1 WANDER", &saveWanted),
          vf(ppEvaluationManager[i], signal, &coding, &level, &frequency, ppSampleAudio[i], &vfWanted)
    {
        CWriteTransaction transaction(ppParameterManager[i], 0);
        saveWanted.Write(true, 0);
        vfWanted.Write(true, 0);
        transaction.Commit();
    }

    CStringParameter fileName;
    CEnumParameter rate;
    CBoolParameter saveWanted;
    CEnumParameter coding;
    CBoolParameter vfWanted;
    CFloatResult level;
    CUint32Result frequency;
    CAlarmResult* signal[2];
    CAlarmResult* reference[2];
    CWanderSaveEval save;
    CVfEval vf;
};

uint32_t CapturesStarted(usbsim::CUsbServer& server, int set)
{
    usbsim::CAudioState audio;
    server.Module().WithCaptures([&](usbsim::CCaptures& c) { return c.Audio(set, &audio); });
    return audio.writeResets;
}

void BM_GenRxTickPassWanderAndVf(benchmark::State& state)
{
    blockbench::CBlockBench bench("genrx", {BLOCK_OF(GenRx)});
    if (!bench.Ready(state))
        return;
    usbsim::CUsbServer& server = bench.Server();
    const bool heavy = state.range(0) != 0;
    {
        std::vector<std::unique_ptr<SInstanceUsers>> users;
        for (int set = 0; set < kInstances && heavy; ++set) {
            users.emplace_back(new SInstanceUsers(set));
            const std::string s = std::to_string(set);
            server.Control("wander " + s + " feed 30 0 1");
            server.Control("audio " + s + " ready 1");
            server.Control("audio " + s + " tone 1000 16384");
        }
        for (int i = 0; i < kInstances; ++i) {
            ppWanderMeasStatusTrigStart[i]->FireEvent();
            ppStatusEventQueue[i]->processEvents();
        }
        bench.Tick();

        const uint32_t capturesBefore = CapturesStarted(server, 0);
        const uint64_t passes = bench.TimedTicks(state);
        const uint32_t transforms = CapturesStarted(server, 0) - capturesBefore;
        state.counters["passes_per_transform"] = transforms ? static_cast<double>(passes) / transforms : 0.0;
        if (heavy)
            state.counters["recording"] = ppResultWanderState[0]->Read(0) == WANDER_RECORDING ? 1 : 0;
        for (int i = 0; i < kInstances; ++i) {
            ppWanderMeasStatusTrigStop[i]->FireEvent();
            ppStatusEventQueue[i]->processEvents();
        }
        bench.Tick();
    }
}

BENCHMARK(BM_GenRxTickPassWanderAndVf)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
