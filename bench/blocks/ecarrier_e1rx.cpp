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

#include <time.h>

#include <cstdint>
#include <string>

#include "bench/blocks/BlockBench.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Fire;
using blockbench::kInstances;

const std::vector<SBlock> kReceivers = {BLOCK_OF(GenRx), BLOCK_OF(SohRx), BLOCK_OF(HPathRx), BLOCK_OF(LPathRx),
                                        BLOCK_OF(E4Rx),  BLOCK_OF(E3Rx),  BLOCK_OF(E2Rx),    BLOCK_OF(E1Rx)};

// A PCM31C 2 Mbit/s PDH line, with a signal and timeslot bytes on it.
void ReceiveE1(blockbench::CBlockBench& bench, int i)
{
    CWriteTransaction transaction(ppParameterManager[i], 0);
    ppParamRxLine[i]->Write(0, 0);       // PDH
    ppParamRxPdhHiRate[i]->Write(0, 0);  // 2M
    ppParamRxPdhLoRate[i]->Write(2, 0);  // 2M
    ppParamRx2MFraming[i]->Write(E1_PCM31C, 0);
    transaction.Commit();
    bench.Server().Control("poke " + std::string(i == 0 ? "0x4" : "0xC") + "018 0xE8 0x03");  // level 1000
    bench.Server().Control("pdh " + std::to_string(i) + " e1ts 0 0x1B 0x55 0xAA");
}

void BM_E1RxTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("e1rx", kReceivers);
    if (!bench.Ready(state))
        return;
    usbsim::CUsbServer& server = bench.Server();
    for (int i = 0; i < kInstances; ++i) {
        ReceiveE1(bench, i);
        const std::string area = i == 0 ? "0x4" : "0xC";
        for (const char* counter : {"C38 2 2", "C36 2 20", "C3A 2 3", "01A 2 7"})
            server.Control("script add " + area + counter);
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

BENCHMARK(BM_E1RxTickPass)->Unit(benchmark::kMicrosecond);

double ThreadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

void BM_E1RxPulseCapturePass(benchmark::State& state)
{
    blockbench::CBlockBench bench("e1rxpulse", kReceivers);
    if (!bench.Ready(state))
        return;
    ReceiveE1(bench, 0);
    double total = 0;
    uint64_t captures = 0;
    for (auto _ : state) {
        ppPulseStatusTrigStart[0]->FireEvent();
        ppStatusEventQueue[0]->processEvents();
        bool read = false;
        for (int pass = 0; pass < 400 && !(read && ppResult2MPulsePass[0]->IsValid(0)); ++pass) {
            bench.Server().Step();
            const bool before = ppSample2MPulse[0]->SampleComplete();
            const double start = ThreadMicroseconds();
            blockbench::CBlockBench::Pass();
            const double took = ThreadMicroseconds() - start;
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
