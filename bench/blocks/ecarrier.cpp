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

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "bench/blocks/BlockBench.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/WriteTransaction.h"
#include "engine/hw/DirectArea.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AppTriggerManager.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Fire;
using blockbench::kInstances;

const std::vector<SBlock> kReceivers = {BLOCK_OF(GenRx), BLOCK_OF(SohRx), BLOCK_OF(HPathRx), BLOCK_OF(LPathRx),
                                        BLOCK_OF(E4Rx),  BLOCK_OF(E3Rx),  BLOCK_OF(E2Rx)};

// A 34 Mbit/s PDH line with the given low rate, with a signal on it.
void Receive34M(blockbench::CBlockBench& bench, int i, int32_t low)
{
    CWriteTransaction transaction(ppParameterManager[i], 0);
    ppParamRxLine[i]->Write(0, 0);       // PDH
    ppParamRxPdhHiRate[i]->Write(1, 0);  // 34M
    ppParamRxPdhLoRate[i]->Write(low, 0);
    ppParamRx8MFraming[i]->Write(FRAMED_G751, 0);
    transaction.Commit();
    const std::string area = i == 0 ? "0x4" : "0xC";
    bench.Server().Control("poke " + area + "028 0xE8 0x03");  // level 1000
}

const std::vector<SBlock> kWithTransmitters = {BLOCK_OF(GenRx),   BLOCK_OF(GenTx), BLOCK_OF(SohRx), BLOCK_OF(HPathRx),
                                               BLOCK_OF(LPathRx), BLOCK_OF(E4Rx),  BLOCK_OF(E4Tx),  BLOCK_OF(E3Rx),
                                               BLOCK_OF(E3Tx),    BLOCK_OF(E2Rx),  BLOCK_OF(E2Tx)};

void TickPass(benchmark::State& state, const std::vector<SBlock>& blocks)
{
    blockbench::CBlockBench bench("erx", blocks);
    if (!bench.Ready(state))
        return;
    usbsim::CUsbServer& server = bench.Server();
    for (int i = 0; i < kInstances; ++i) {
        Receive34M(bench, i, 7);  // 8M
        const std::string area = i == 0 ? "0x4" : "0xC";
        for (const char* counter : {"C60 2 10", "C40 2 5", "02A 2 3"})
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
    {
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamTxLine[0]->Write(0, 0);       // PDH
        ppParamTxPdhHiRate[0]->Write(1, 0);  // 34M
        ppParamTxPdhLoRate[0]->Write(3, 0);  // 34M
        transaction.Commit();
    }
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

// Waits until the module has carried out everything sent so far, as the
// hardware has before its next tick (the capture's start pulse).
void CarriedOut()
{
    CROPort8 sync(ppUsbAreaTx[0], 0x3FFF);  // a register no map uses
    sync.Read();
}

double ThreadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

void BM_ERxPulseLargestPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("erxpulse", kReceivers);
    if (!bench.Ready(state))
        return;
    Receive34M(bench, 0, 3);  // 34M
    bench.Server().Control(PulseCapture());
    double largest = 0;
    uint64_t passes = 0;
    uint64_t tests = 0;
    for (auto _ : state) {
        ppPulseStatusTrigStart[0]->FireEvent();
        ppStatusEventQueue[0]->processEvents();
        for (int pass = 0; pass < 400 && !ppResult34MPulsePass[0]->IsValid(0); ++pass) {
            state.PauseTiming();
            CarriedOut();
            bench.Server().Step();
            state.ResumeTiming();
            const double start = ThreadMicroseconds();
            blockbench::CBlockBench::Pass();
            largest = std::max(largest, ThreadMicroseconds() - start);
            ++passes;
        }
        state.PauseTiming();
        if (!ppResult34MPulsePass[0]->IsValid(0) || ppResult34MPulsePass[0]->Read(0) != 0) {
            state.SkipWithError("the pulse test gave no pass");
            break;
        }
        ++tests;
        // The verdict's stop event ends the test.
        ppStatusEventQueue[0]->processEvents();
        bench.Tick();
        state.ResumeTiming();
    }
    state.counters["largest_pass_us"] = largest;
    state.counters["passes_per_test"] = tests ? static_cast<double>(passes) / static_cast<double>(tests) : 0.0;
}

BENCHMARK(BM_ERxPulseLargestPass)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
