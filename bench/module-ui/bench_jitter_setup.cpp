// The jitter and wander setup on the whole engine: the trial a menu press
// makes on the user-interface thread (us), and one switch run without its
// two settle times, alternately on and off (us).
#include "bench/blocks/BlockBench.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"

#include <benchmark/benchmark.h>

namespace {

void noSleep(unsigned long) {}

void BM_Trial(benchmark::State& state)
{
    blockbench::CBlockBench engine("jitter-setup", AllBlocks(), 1);
    if (!engine.Ready(state))
        return;
    const bool jitter = state.range(0) == 0;
    bool accepted = false;
    for (auto _ : state) {
        accepted = jitter ? CJitterSetupThread::Test(0, true) : CWanderSetupThread::Test(0, true);
        benchmark::DoNotOptimize(accepted);
    }
    if (!accepted)
        state.SkipWithError("the engine refused the switch");
}
BENCHMARK(BM_Trial)->Arg(0)->Arg(1)->ArgName("wander")->Unit(benchmark::kMicrosecond);

void BM_RunWithoutSettling(benchmark::State& state)
{
    blockbench::CBlockBench engine("jitter-setup", AllBlocks(), 1);
    if (!engine.Ready(state))
        return;
    modesetup::setSleep(noSleep);
    {
        CJitterSetupThread thread(0);
        bool on = true;
        for (auto _ : state) {
            thread.setOn(on);
            thread.Request(1);
            thread.Run(nullptr);
            on = !on;
        }
        if (ppParamJitterNormalMode[0]->Read(0) == on)
            state.SkipWithError("the last switch was not made");
    }
    modesetup::setSleep(nullptr);
}
BENCHMARK(BM_RunWithoutSettling)->Unit(benchmark::kMicrosecond);

}  // namespace
