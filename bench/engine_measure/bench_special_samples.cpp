// Cost of a tick pass that reads the whole wander ring (4608 byte reads and
// the write address, split at the USB area's 5000-byte buffer) and a pulse
// capture of 2048 points, with the audio capture streaming 512 points, against
// the USB server stand-in (in-process, clock frozen). Each iteration first
// runs, untimed, the pass that sends the pulse capture's start, then times
// the pass that reads the capture.
//
// The pass's processor time is that of the tick thread (the stand-in's own
// threads are not counted). "allocs_per_pass" counts the allocations made on
// the tick thread during the timed passes: none but the audio buffer's
// hand-over ("handovers_per_pass") may appear.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/engine_measure/AllocationCount.h"
#include "bench/engine_measure/MeasureRig.h"
#include "engine/hw/BitPorts.h"
#include "engine/hw/DirectArea.h"
#include "engine/hw/Driver.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/hw/UsbArea.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AudioSample.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/PulseSample.h"
#include "engine/measure/SampleManager.h"
#include "engine/measure/SequenceManager.h"
#include "engine/measure/TickThread.h"
#include "engine/measure/TriggerManager.h"
#include "engine/measure/WanderSample.h"
#include "platform/usb-server/UsbServer.h"

namespace {

const uint32_t kPulsePoints = 2048;
const uint32_t kAudioPoints = 8192;
const int kWanderPerPass = 10;  // records the module adds per tick

void BM_TickPassWanderRingAndPulse(benchmark::State& state)
{
    usbsim::CUsbServerOptions options;
    options.frozen = true;
    options.logLimit = 1024;  // the stand-in's log is not what is measured
    usbsim::CUsbServer server(options);
    if (!server.Start()) {
        state.SkipWithError("stand-in did not start");
        return;
    }
    SMeasureRig rig(server);

    // Wander ring.
    CROPort16 wanderAddress(&rig.rx, 0xD77);
    std::unique_ptr<CROPort8> wanderValues[9];
    CPort8* wanderPorts[9];
    for (uint32_t k = 0; k < 9; ++k) {
        wanderValues[k].reset(new CROPort8(&rig.rx, 0xD6E + k));
        wanderPorts[k] = wanderValues[k].get();
    }
    CWOPort8 wanderResetRegister(&rig.rx, 0xD68, 0);
    CBitPort8 wanderResetBit(&wanderResetRegister, 0, 1);
    CUint8ResetDriver wanderReset(&wanderResetBit, 0);
    CWanderSample wander(&rig.samples, &wanderAddress, wanderPorts, &wanderReset);

    // Pulse capture.
    CWOPort16 pulseAddress(&rig.rx, 0x042, 0);
    CROPort16 pulseData(&rig.rx, 0x040);
    CWOPort8 pulseStart(&rig.rx, 0x040, 0);
    CPulseSample pulse(&rig.samples, &rig.usb, &pulseAddress, &pulseData, &pulseStart, kPulsePoints);

    // Audio capture, complete on the module.
    CROPort16 audioData(&rig.tx, 0x072);
    CROPort8 audioComplete(&rig.tx, 0x074);
    CWOPort8 audioControl(&rig.tx, 0x078, 0);
    CBitPort8 audioResetWrite(&audioControl, 0, 1);
    CBitPort8 audioResetRead(&audioControl, 1, 1);
    CAudioSample audio(&rig.samples, &audioData, &audioComplete, &audioResetWrite, &audioResetRead, kAudioPoints);

    server.Control("pulse 0 1 points 0 1 2 3 4 5 6 7 8 9");
    server.Control("wander 0");
    server.Control("audio 0 points 0 -1 1 -2 2");
    wander.Register();
    pulse.Register();
    audio.Register();
    rig.samples.Init();
    rig.tick.Pass();  // the wander ring's first pass after the start reads nothing

    const std::string push = "wander 0 push 1 2 3 4 5 6 7 8 9";
    uint64_t allocations = 0;
    uint64_t handovers = 0;
    uint64_t records = 0;
    uint64_t incomplete = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new pulse capture is started (a pass of its own), and the module
        // writes new wander records.
        pulse.Init(false);
        rig.tick.Pass();
        for (int i = 0; i < kWanderPerPass; ++i)
            server.Control(push);
        // After a hand-over the next capture completes at once.
        server.Control("audio 0 complete 1");
        state.ResumeTiming();

        CountAllocations(true);
        rig.tick.Pass();
        if (audio.SampleComplete()) {
            std::unique_ptr<complex[]> buffer = audio.Read();
            benchmark::DoNotOptimize(buffer.get());
            ++handovers;
        }
        CountAllocations(false);
        allocations += TakeAllocationCount();

        if (!pulse.SampleComplete())
            ++incomplete;
        uint8_t taken[CWanderSample::kSlots][CWanderSample::kRecordBytes];
        records += wander.Read(taken, CWanderSample::kSlots);
    }
    if (incomplete != 0)
        state.SkipWithError("a pulse capture was not read in the pass after its start");

    const double passes = static_cast<double>(state.iterations());
    state.counters["allocs_per_pass"] = static_cast<double>(allocations) / passes;
    state.counters["handovers_per_pass"] = static_cast<double>(handovers) / passes;
    state.counters["wander_records_per_pass"] = static_cast<double>(records) / passes;

    wander.Unregister();
    pulse.Unregister();
    audio.Unregister();
    server.Stop();
}

BENCHMARK(BM_TickPassWanderRingAndPulse)->Unit(benchmark::kMillisecond);

}  // namespace
