// Cost of a tick pass of both instances of the dual mode with the generic,
// section, path and the 140, 34 and 8 Mbit/s receivers built, on a
// 34 Mbit/s line carrying a framed 8 Mbit/s, with a measurement running,
// against the USB server stand-in (in-process, clock frozen, one tick
// stepped per pass outside the timing). The module counts 10 34M and 5 8M
// FAS errors and 3 code errors a tick, so every second books counts, events
// and ratios.
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass (event records only)
//   usb_ops_per_pass   register operations the stand-in took per pass
// The same pass with the 140, 34 and 8 Mbit/s transmitters built as well
// (BM_ERxTickPassWithTransmitters): they add nothing to the pass. And a
// clock-source change of the 34 Mbit/s transmitter (BM_ETxClockSource): one
// transaction, the PLL programmed and its lock polled, in real time.
// And the 34 Mbit/s pulse-mask test on instance 0, whole tests from start
// to verdict, each pass timed on the passing thread:
//   largest_pass_us    the processor time of the test's dearest pass
//   passes_per_test    passes from the start to the verdict
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "bench/blocks/BlockBench.h"
#include "bench/blocks/BlockLines.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using blockbench::Commit;
using blockbench::kInstances;

const std::vector<SBlock> kReceivers = {BLOCK_OF(GenRx), BLOCK_OF(SohRx), BLOCK_OF(HPathRx), BLOCK_OF(LPathRx),
                                        BLOCK_OF(E4Rx),  BLOCK_OF(E3Rx),  BLOCK_OF(E2Rx)};

// A 34 Mbit/s PDH line with the given low rate, with a signal on it.
void Receive34M(blockbench::CBlockBench& bench, int i, int32_t low)
{
    Commit(i, [i, low] {
        blockbench::ReceivePdh(i, HI_34M, low);
        ppParamRx8MFraming[i]->Write(FRAMED_G751, 0);
    });
    bench.Signal(i, "028");
}

const std::vector<SBlock> kWithTransmitters = {BLOCK_OF(GenRx),   BLOCK_OF(GenTx), BLOCK_OF(SohRx), BLOCK_OF(HPathRx),
                                               BLOCK_OF(LPathRx), BLOCK_OF(E4Rx),  BLOCK_OF(E4Tx),  BLOCK_OF(E3Rx),
                                               BLOCK_OF(E3Tx),    BLOCK_OF(E2Rx),  BLOCK_OF(E2Tx)};

void TickPass(benchmark::State& state, const std::vector<SBlock>& blocks)
{
    blockbench::CBlockBench bench("erx", blocks);
    if (!bench.Ready(state))
        return;
    for (int i = 0; i < kInstances; ++i) {
        Receive34M(bench, i, LO_8M);
        bench.Count(i, {"C60 2 10", "C40 2 5", "02A 2 3"});
    }
    bench.TimedTicksWhileRunning(state, ppStatusTrigStart, ppStatusTrigStop);
}

void BM_ERxTickPass(benchmark::State& state)
{
    TickPass(state, kReceivers);
}

void BM_ERxTickPassWithTransmitters(benchmark::State& state)
{
    TickPass(state, kWithTransmitters);
}

BENCHMARK(BM_ERxTickPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ERxTickPassWithTransmitters)->Unit(benchmark::kMicrosecond);

void BM_ETxClockSource(benchmark::State& state)
{
    blockbench::CBlockBench bench("etx", kWithTransmitters);
    if (!bench.Ready(state))
        return;
    Commit(0, [] { blockbench::TransmitPdh(0, HI_34M, LO_34M); });
    int32_t source = 0;
    for (auto _ : state) {
        source = source == 0 ? 3 : 0;  // INT and OFF in turn
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamTx34MClkSrc[0]->Write(source, 0);
        if (!transaction.Commit()) {
            state.SkipWithError("the clock source was refused");
            break;
        }
    }
}

BENCHMARK(BM_ETxClockSource)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// A line of isolated marks of both polarities, as the pulse tests load it.
std::string PulseCapture()
{
    const double uiNs = 1e9 / 34368000.0;
    const int period[] = {1, 0, 0, -1, 0, 0};
    std::string line = "pulse 0 1 points 0";
    for (uint32_t i = 0; i < kPulsePoints; ++i) {
        const double t = i / 4.0044694 * uiNs;
        const int64_t ui = static_cast<int64_t>(t / uiNs);
        double level = 0;
        for (int64_t k = std::max<int64_t>(ui - 1, 0); k <= ui + 1; ++k) {
            const double a = std::fabs(t - (k + 0.5) * uiNs);
            level += period[k % 6] * (a <= 5 ? 1.0 : (a >= 7.5 ? 0.0 : (7.5 - a) / 2.5));
        }
        line += " " + std::to_string(std::lround(256 + 90 * level));
    }
    return line;
}

void BM_ERxPulseLargestPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("erxpulse", kReceivers);
    if (!bench.Ready(state))
        return;
    Receive34M(bench, 0, LO_34M);
    bench.Server().Control(PulseCapture());
    bench.LargestPulsePass(state, ppResult34MPulsePass[0], 400);
}

BENCHMARK(BM_ERxPulseLargestPass)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
