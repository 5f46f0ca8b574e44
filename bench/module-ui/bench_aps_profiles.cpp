// The APS timing sheet's sensor list refreshed with nothing changed on an
// STM-1 line (us; the engine's trials per refresh, at most one per value),
// and the Profiles page's first listing of a family of 128 profiles, its
// window made over the frame (ms).
#include "bench/blocks/BlockBench.h"
#include "bench/module-ui/BenchFrame.h"
#include "bench/module-ui/Quiet.h"
#include "engine/blocks/aps/ApsRxParams.h"
#include "engine/remote/RemoteServicePath.h"
#include "module-ui/aux-pages/CApsTimingGrids.h"
#include "module-ui/aux-pages/CProfileSheet.h"
#include "module-ui/report/HtmlDocuments.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiProfile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A save writes its HTML copy, as ostrum's frame has it do.
const bool g_profileReport = (installProfileReport(), true);

// The sheet's sensor row as the setup grid builds it, counting the trials.
class CCountingSensorList : public CGuiReorderEnumParameter {
public:
    CCountingSensorList(CEnumParameter* p, const char* const* names)
        : CGuiReorderEnumParameter(p, "Sensor", names, CApsTimingSetupGrid::nApsSensorOrder, nullptr)
    {
    }
    bool Test(int value) override
    {
        ++trials;
        return CGuiReorderEnumParameter::Test(value);
    }
    long trials = 0;
};

void BM_ApsSensorListRefresh(benchmark::State& state)
{
    blockbench::CBlockBench engine("aps", AllBlocks());
    if (!engine.Ready(state))
        return;
    const char* names[CApsTimingSetupGrid::SENSORS];
    for (int v = 0; v < CApsTimingSetupGrid::SENSORS; ++v)
        names[v] = CApsTimingSetupGrid::sensorName(v, false);
    withFrame(state, [&](CBenchFrame& frame) {
        CCountingSensorList list(ppParamRxApsSensor[0], names);
        if (list.createWindow(0, 0, 400, 30, 4001, &frame, WS_VISIBLE, 0) != 1) {
            state.SkipWithError("no sensor list window");
            return;
        }
        drain();
        list.trials = 0;
        for (auto _ : state)
            list.updateData();
        state.counters["trials"] =
            benchmark::Counter(static_cast<double>(list.trials), benchmark::Counter::kAvgIterations);
        list.destroyWindow(0);
        drain();
    });
}
BENCHMARK(BM_ApsSensorListRefresh)->Unit(benchmark::kMicrosecond);

void BM_ProfilesFirstListing(benchmark::State& state)
{
    blockbench::CBlockBench engine("profiles-page", AllBlocks());
    if (!engine.Ready(state))
        return;
    CQuiet quiet;
    const char* family = "ostrum-prof";
    if (CGuiProfile::SaveProfile(family, "p000", 0, 0) != 1) {
        state.SkipWithError("not saved");
        return;
    }
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(GetRemoteModuleDirectory()) / family;
    std::error_code error;
    for (int i = 1; i < 128 && !error; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "p%03d", i);
        fs::copy_file(folder / "p000", folder / name, fs::copy_options::overwrite_existing, error);
    }
    if (error) {
        state.SkipWithError("no family of 128");
        return;
    }
    withFrame(state, [&](CBenchFrame& frame) {
        for (auto _ : state) {
            auto page = std::make_unique<CProfileSheet>(0, family);
            if (page->createWindow(0, 0, 640, 440, CProfileSheet::PAGE_ID, &frame, WS_VISIBLE, 0) != 1)
                state.SkipWithError("no page window");
            state.PauseTiming();
            if (page->getProfile()->getNameCount() != CGuiProfile::MAX_NAMES)
                state.SkipWithError("not the whole list");
            page->destroyWindow(0);
            page.reset();
            drain();
            state.ResumeTiming();
        }
    });
}
BENCHMARK(BM_ProfilesFirstListing)->Unit(benchmark::kMillisecond);

}  // namespace
