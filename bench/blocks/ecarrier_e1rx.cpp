// Cost of a tick pass of both instances of the dual mode with the receivers
// down to 2 Mbit/s built, on a PCM31C 2 Mbit/s line with a measurement
// running, against the USB server stand-in (in-process, clock frozen, one
// tick stepped per pass outside the timing). The module counts 2 FAS,
// 20 CRC-4, 3 E-bit and 7 code errors a tick, so every second books counts,
// events and ratios; the timeslot bytes are read every pass (32 address
// writes and 32 reads an instance).
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass (event records only)
//   usb_ops_per_pass   register operations the stand-in took per pass
// And the pulse test's capture on instance 0: the pass that reads the whole
// capture in one locked batch (2048 address writes and 2048 reads), timed on
// the passing thread:
//   capture_pass_us    the processor time of that pass
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/blocks/BlockBench.h"
#include "bench/blocks/BlockLines.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using blockbench::Commit;
using blockbench::kInstances;

const std::vector<SBlock> kReceivers = {BLOCK_OF(GenRx), BLOCK_OF(SohRx), BLOCK_OF(HPathRx), BLOCK_OF(LPathRx),
                                        BLOCK_OF(E4Rx),  BLOCK_OF(E3Rx),  BLOCK_OF(E2Rx),    BLOCK_OF(E1Rx)};

// A PCM31C 2 Mbit/s PDH line, with a signal and timeslot bytes on it.
void ReceiveLine(blockbench::CBlockBench& bench, int i)
{
    Commit(i, [i] { blockbench::ReceiveE1(i, E1_PCM31C); });
    bench.Signal(i);
    bench.Server().Control("pdh " + std::to_string(i) + " e1ts 0 0x1B 0x55 0xAA");
}

void BM_E1RxTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("e1rx", kReceivers);
    if (!bench.Ready(state))
        return;
    for (int i = 0; i < kInstances; ++i) {
        ReceiveLine(bench, i);
        bench.Count(i, {"C38 2 2", "C36 2 20", "C3A 2 3", "01A 2 7"});
    }
    bench.TimedTicksWhileRunning(state, ppStatusTrigStart, ppStatusTrigStop);
}

BENCHMARK(BM_E1RxTickPass)->Unit(benchmark::kMicrosecond);

void BM_E1RxPulseCapturePass(benchmark::State& state)
{
    blockbench::CBlockBench bench("e1rxpulse", kReceivers);
    if (!bench.Ready(state))
        return;
    ReceiveLine(bench, 0);
    double total = 0;
    uint64_t captures = 0;
    for (auto _ : state) {
        ppPulseStatusTrigStart[0]->FireEvent();
        ppStatusEventQueue[0]->processEvents();
        bool read = false;
        for (int pass = 0; pass < 400 && !(read && ppResult2MPulsePass[0]->IsValid(0)); ++pass) {
            bench.Server().Step();
            const bool before = ppSample2MPulse[0]->SampleComplete();
            const double start = blockbench::ThreadMicroseconds();
            blockbench::CBlockBench::Pass();
            const double took = blockbench::ThreadMicroseconds() - start;
            if (!before && ppSample2MPulse[0]->SampleComplete()) {
                read = true;
                total += took;
                ++captures;
                state.SetIterationTime(took / 1e6);
            }
        }
        if (!read || !ppResult2MPulsePass[0]->IsValid(0)) {
            state.SkipWithError("the capture was never read, or the test never ended");
            break;
        }
        // The verdict's stop event ends the test.
        ppStatusEventQueue[0]->processEvents();
        bench.Tick();
    }
    state.counters["capture_pass_us"] = captures ? total / static_cast<double>(captures) : 0.0;
}

BENCHMARK(BM_E1RxPulseCapturePass)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
