// The VoIP engine's hot steps: a unit from its ring slot through the pool
// and the parse to its formatted record, the result manager's longest holds
// of its lock (a new measurement's unit array, a report formatted), and one
// command written into the command ring. Rings of the benchmark's own keys,
// removed at the end; the engine's diagnostics go to /dev/null.
#include "bench/platform-ui/VoipEngineBench.h"
#include "client/KestaClient.h"
#include "client/KestaNetTestClient_voip.h"
#include "platform-ui/voip/VoipEngine.h"
#include "platform-ui/voip/VoipResultManager.h"
#include "store/KestaStoreManager.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Rings of the benchmark's own keys.
class CVoipBench : public benchsupport::CVoipEngineBench {
public:
    CVoipBench() : CVoipEngineBench(0x58000000) {}
};

stVoipRetUnit reportUnit(int status)
{
    stVoipRetUnit u;
    u.set_ready(1);
    u.body(0)->set_status(status);
    sVOIPReport& r = *u.body(0)->report(0);
    r.set_moslq_up256(1050);
    r.set_moslq_dn256(1011);
    r.set_packet_loss256(256);
    r.set_received_packets(2970);
    r.set_duration(60);
    return u;
}

void BM_VoipUnitToRecord(benchmark::State& state)
{
    CVoipBench b;
    CVoipEngine& e = b.engine();
    e.setCurrentMode(eVoipClient);
    e.getResult()->createMeasureResult();
    const stVoipRetUnit unit = reportUnit(static_cast<int>(state.range(0)));
    uint8_t* slot = g_engineResult;
    uint8_t taken[VOIP_RESULT_SLOT_SIZE];
    for (auto _ : state) {
        std::memcpy(slot, unit.wire, unit.kSize);
        // What the two threads do with it: the reader's copy, the parse.
        std::memcpy(taken, slot, sizeof taken);
        voipSetSlotReady(slot, 0);
        // Kept below the array's end: a new measurement every 1000 units.
        if (e.getResult()->getUnitCount() >= 1000) {
            state.PauseTiming();
            e.getResult()->createMeasureResult();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(e.ParsePackage(taken, VOIP_RESULT_SLOT_SIZE));
    }
}
BENCHMARK(BM_VoipUnitToRecord)->Arg(3)->Arg(5)->Arg(7)->Unit(benchmark::kMicrosecond);

void BM_VoipNewMeasurement(benchmark::State& state)
{
    CVoipBench b;
    for (auto _ : state)
        b.engine().getResult()->createMeasureResult();
}
BENCHMARK(BM_VoipNewMeasurement)->Unit(benchmark::kMicrosecond);

void BM_VoipFormatReport(benchmark::State& state)
{
    CVoipBench b;
    b.engine().setCurrentMode(eVoipCheck);
    stIPC_VOIP_Result record;
    const stVoipRetUnit unit = reportUnit(5);
    for (auto _ : state)
        b.engine().getResult()->SaveTestResult(&record, *unit.body(0)->report(0), 0, 60, 0);
}
BENCHMARK(BM_VoipFormatReport)->Unit(benchmark::kMicrosecond);

void BM_VoipSendCommand(benchmark::State& state)
{
    CVoipBench b;
    stVoipCmdPackage p;
    p.set_cmd(26);
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.engine().SendCommand(p, 1140));
        // The daemon's side: every slot taken at once.
        state.PauseTiming();
        for (int i = 0; i < VOIP_RING_SLOTS; ++i)
            voipSetSlotReady(g_engineCmd + i * VOIP_CMD_SLOT_SIZE, 0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VoipSendCommand)->Unit(benchmark::kMicrosecond);

}  // namespace

// The benchmark's report on the first standard output, the engine's lines
// (printed on stdout) dropped.
int main(int argc, char** argv)
{
    const int report = ::dup(1);
    if (report < 0 || !std::freopen("/dev/null", "w", stdout))
        return 1;
    std::ofstream out("/dev/fd/" + std::to_string(report));
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter console;
    console.SetOutputStream(&out);
    console.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&console);
    benchmark::Shutdown();
    return 0;
}
