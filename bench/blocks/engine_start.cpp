// Cost of building and tearing down the whole engine of the dual mode: the
// managers and every block, for both instances, against the USB server
// stand-in (in-process, clock frozen). Argument 0: built and torn down;
// argument 1: each instance also reset as the bring-up resets it (every
// executable writes its setting, the optics wait their 100 ms steps).
//   cpu time           processor time of one build and teardown
//   real time          wall time of the same, waits included
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/AppManager.h"
#include "engine/blocks/BlockList.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/remote/RemoteServicePath.h"
#include "platform/usb-server/UsbServer.h"

namespace {

constexpr int kInstances = 2;

void BM_EngineStart(benchmark::State& state)
{
    usbsim::CUsbServerOptions options;
    options.frozen = true;
    usbsim::CUsbServer server(options);
    std::string directory = "/tmp/bench-start-XXXXXX";
    if (!server.Start() || ::mkdtemp(directory.data()) == nullptr) {
        state.SkipWithError("stand-in or temporary directory missing");
        return;
    }
    const int savedTestMode = g_nTestMode;
    g_nTestMode = 2;
    SetRemoteModuleDirectory(directory.c_str());
    const bool reset = state.range(0) != 0;
    const std::vector<SBlock> blocks = AllBlocks();
    for (auto _ : state) {
        AppManagerCtor(kInstances, server.Port());
        BuildBlocks(blocks, kInstances);
        if (reset) {
            for (int i = 0; i < kInstances; ++i)
                ppParameterManager[i]->Reset(0);
        }
        TearDownBlocks(blocks);
        AppManagerDtor();
    }
    SetRemoteModuleDirectory(nullptr);
    g_nTestMode = savedTestMode;
    server.Stop();
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

BENCHMARK(BM_EngineStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
