// The DS1 loopback emulation's costs against the USB server stand-in
// (in-process, clock frozen), both instances of the dual mode with the
// receivers and transmitters down to DS1 built, each receiving and sending
// an ESF DS1 with the emulation switched on and started:
// BM_Ds1EmulTickPass: passes in which nothing changes the loop (the six
//   detector samples read, no code on the line).
//   cpu time, allocs_per_pass, usb_ops_per_pass as in BM_Ds1RxTickPass.
// BM_Ds1EmulLoopClosingPass: one timed pass in which instance 0 takes a
//   data-link line loop-up: the indicator runs the timeslot switches (25
//   cell writes), the loop field is written and the batch sent. The pass
//   that opens the loop again is outside the timing.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/blocks/BlockBench.h"
#include "bench/blocks/BlockLines.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Commit;
using blockbench::kInstances;

const std::vector<SBlock> kBlocks = {BLOCK_OF(GenRx),   BLOCK_OF(GenTx), BLOCK_OF(SohRx), BLOCK_OF(HPathRx),
                                     BLOCK_OF(LPathRx), BLOCK_OF(E4Rx),  BLOCK_OF(E3Rx),  BLOCK_OF(E2Rx),
                                     BLOCK_OF(Ds3Rx),   BLOCK_OF(Ds3Tx), BLOCK_OF(Ds2Rx), BLOCK_OF(Ds2Tx),
                                     BLOCK_OF(Ds1Rx),   BLOCK_OF(Ds1Tx)};

// An ESF DS1 both ways with a signal, the emulation on and started.
bool Emulating(blockbench::CBlockBench& bench)
{
    for (int i = 0; i < kInstances; ++i) {
        const bool on = Commit(i, [i] {
            blockbench::BothWaysDs1(i, DS1_ESF);
            ppParamRx1M5LoopEmulationOn[i]->Write(true, 0);
        });
        if (!on)
            return false;
        bench.Signal(i);
        bench.Count(i, {"C27 4 154400"});
    }
    bench.FireAndTick(ppWexaEmulationStatusTrigStart);
    return ppResult1M5LoopbackStatus[0]->IsValid(0) && ppResult1M5LoopbackStatus[1]->IsValid(0);
}

void BM_Ds1EmulTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("ds1emul", kBlocks);
    if (!bench.Ready(state))
        return;
    if (!Emulating(bench)) {
        state.SkipWithError("the emulation did not start");
        return;
    }
    bench.TimedTicksCountingOps(state);
    bench.FireAndTick(ppWexaEmulationStatusTrigStop);
}

BENCHMARK(BM_Ds1EmulTickPass)->Unit(benchmark::kMicrosecond);

void BM_Ds1EmulLoopClosingPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("ds1emulloop", kBlocks);
    if (!bench.Ready(state))
        return;
    if (!Emulating(bench)) {
        state.SkipWithError("the emulation did not start");
        return;
    }
    usbsim::CUsbServer& server = bench.Server();
    const std::string detectors = std::string("poke ") + blockbench::Area(0) + "C2B ";
    uint64_t closed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        server.Control(detectors + "0x04");  // line loop-up message
        server.Step(1);
        state.ResumeTiming();
        blockbench::CBlockBench::Pass();
        state.PauseTiming();
        closed += ppResult1M5LoopbackStatus[0]->Read(0) == 4 ? 1 : 0;
        server.Control(detectors + "0x08");  // line loop-down message
        server.Step(1);
        blockbench::CBlockBench::Pass();
        state.ResumeTiming();
    }
    state.counters["loops_closed"] = static_cast<double>(closed);
    server.Control(detectors + "0x00");
    bench.FireAndTick(ppWexaEmulationStatusTrigStop);
}

BENCHMARK(BM_Ds1EmulLoopClosingPass)->Unit(benchmark::kMicrosecond);

}  // namespace
