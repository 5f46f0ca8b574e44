// A profile save and load of port 1's full configuration (every block built,
// both instances), in the bench's private module directory: the save writes
// the configuration text and its HTML copy through temporary files renamed
// over them; the load reads the text back without following links and
// applies it in one strict transaction. Time per operation, in ms.
#include "bench/blocks/BlockBench.h"
#include "bench/module-ui/Quiet.h"
#include "module-ui/report/HtmlDocuments.h"
#include "module-ui/widgets/CGuiProfile.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// A save writes its HTML copy, as ostrum's frame has it do.
const bool g_profileReport = (installProfileReport(), true);

void BM_ProfileSave(benchmark::State& state)
{
    blockbench::CBlockBench engine("profiles", AllBlocks());
    if (!engine.Ready(state))
        return;
    CQuiet quiet;
    for (auto _ : state)
        if (CGuiProfile::SaveProfile("ostrum-prof", "bench", 0, 0) != 1)
            state.SkipWithError("not saved");
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMillisecond);

void BM_ProfileLoad(benchmark::State& state)
{
    blockbench::CBlockBench engine("profiles", AllBlocks());
    if (!engine.Ready(state))
        return;
    CQuiet quiet;
    if (CGuiProfile::SaveProfile("ostrum-prof", "bench", 0, 0) != 1) {
        state.SkipWithError("not saved");
        return;
    }
    for (auto _ : state)
        if (CGuiProfile::LoadProfile("ostrum-prof", "bench", 0, 0) != 1)
            state.SkipWithError("not loaded");
}
BENCHMARK(BM_ProfileLoad)->Unit(benchmark::kMillisecond);

}  // namespace
