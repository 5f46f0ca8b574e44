// Cost of a tick pass of both instances of the dual mode with the generic,
// section, path, E-carrier and DS3 receivers built, on a C-bit DS3 line with
// a measurement running, against the USB server stand-in (in-process, clock
// frozen, one tick stepped per pass outside the timing). The module counts
// F-bit, M-bit, parity, C-bit parity, REI and code errors every tick, so
// every second books counts, events and ratios.
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass (event records only)
//   usb_ops_per_pass   register operations the stand-in took per pass
// And the DSX-3 and DSX-1 pulse template tests on instance 0 (the DS1 one
// over pulse unit 0 as the DS1 receiver will build it), whole tests from
// start to verdict, each pass timed on the passing thread:
//   largest_pass_us    the processor time of the test's dearest pass
//   passes_per_test    passes from the start to the verdict
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "bench/blocks/BlockBench.h"
#include "bench/blocks/BlockLines.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/tcarrier/Ds1PulseEval.h"
#include "engine/blocks/tcarrier/Ds1PulseMask.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/DirectArea.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/PulseSample.h"
#include "engine/measure/Result.h"
#include "engine/measure/SampleManager.h"

namespace {

using blockbench::Commit;
using blockbench::kInstances;

const std::vector<SBlock> kReceivers = {BLOCK_OF(GenRx), BLOCK_OF(SohRx), BLOCK_OF(HPathRx), BLOCK_OF(LPathRx),
                                        BLOCK_OF(E4Rx),  BLOCK_OF(E3Rx),  BLOCK_OF(E2Rx),    BLOCK_OF(Ds3Rx)};

// A PDH line of the high rate (RX:RATE:HI, RX:RATE:LO values), with a signal.
void ReceiveLine(blockbench::CBlockBench& bench, int i, int32_t high, int32_t low, int32_t framing)
{
    Commit(i, [=] {
        blockbench::ReceivePdh(i, high, low);
        if (high == HI_45M)
            ppParamRx45MFraming[i]->Write(framing, 0);
    });
    bench.Signal(i, "028");
    bench.Signal(i, "018");
}

void BM_Ds3RxTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("ds3rx", kReceivers);
    if (!bench.Ready(state))
        return;
    for (int i = 0; i < kInstances; ++i) {
        ReceiveLine(bench, i, HI_45M, LO_45M, DS3_CBIT);
        bench.Count(i, {"D40 2 10", "D42 2 1", "D44 2 3", "D48 2 2", "D4A 2 4", "02A 2 5", "D4D 4 4473600"});
    }
    bench.TimedTicksWhileRunning(state, ppStatusTrigStart, ppStatusTrigStop);
}

BENCHMARK(BM_Ds3RxTickPass)->Unit(benchmark::kMicrosecond);

// Isolated marks (+1, three spaces, -1, three spaces) of the middle of the
// template's band, for the pulse unit.
std::string PulseCapture(int unit, double samplesPerUi, const std::function<double(double)>& shape)
{
    const int period[] = {1, 0, 0, 0, -1, 0, 0, 0};
    std::string line = "pulse 0 " + std::to_string(unit) + " points 0";
    for (uint32_t i = 0; i < kDs3PulsePoints; ++i) {
        const double t = i / samplesPerUi;
        double level = 0;
        for (int64_t k = std::max<int64_t>(static_cast<int64_t>(t) - 2, 0); k <= static_cast<int64_t>(t) + 2; ++k)
            level += period[k % 8] * shape(t - (k + 0.5));
        line += " " + std::to_string(std::lround(256 + 90 * level));
    }
    return line;
}

double Dsx3Middle(double t)
{
    const double pi = 3.14159265358979323846;
    if (t < -0.85 || t > 1.4)
        return 0.0;
    const double upper = t <= -0.68  ? 0.03
                         : t <= 0.36 ? 0.5 * (1 + std::sin(pi / 2 * (1 + t / 0.34))) + 0.03
                                     : 0.08 + 0.407 * std::exp(-1.84 * (t - 0.36));
    const double lower = std::fabs(t) >= 0.36 ? -0.03 : 0.5 * (1 + std::sin(pi / 2 * (1 + t / 0.18))) - 0.03;
    return (upper + lower) / 2;
}

double Dsx1Limit(const SPulseMaskPoint* mask, int32_t count, double ns)
{
    if (ns < 0 || ns > mask[count - 1].fTime)
        return 0.0;
    for (int32_t k = 1; k < count; ++k)
        if (ns <= mask[k].fTime && mask[k].fTime > mask[k - 1].fTime)
            return mask[k - 1].fLevel + (ns - mask[k - 1].fTime) / (mask[k].fTime - mask[k - 1].fTime) *
                                            (mask[k].fLevel - mask[k - 1].fLevel);
    return mask[count - 1].fLevel;
}

double Dsx1Middle(double t)
{
    const double ns = (t + 0.77) * 647.67;
    return (Dsx1Limit(Ds1PulseMax, Ds1PulseMaxPoints, ns) + Dsx1Limit(Ds1PulseMin, Ds1PulseMinPoints, ns)) / 2;
}

void BM_Ds3PulseLargestPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("ds3pulse", kReceivers);
    if (!bench.Ready(state))
        return;
    ReceiveLine(bench, 0, HI_45M, LO_45M, DS3_UNFRAM);
    bench.Server().Control(PulseCapture(1, 3.0214593, Dsx3Middle));
    bench.LargestPulsePass(state, ppResult45MPulsePass[0], 2000);
}

BENCHMARK(BM_Ds3PulseLargestPass)->Unit(benchmark::kMillisecond)->Iterations(5);

// The DS1 evaluation's results, sample and run flag, as the DS1 receiver
// will build them, on a 2M line (the DS3 evaluation is off the trigger).
struct SDs1Pulse {
    CAlarmResult* inhibit[2] = {ppAlarmResultLos[0], nullptr};
    CFloatArrayResult pos{ppResultManager[0], "B:POS", 366, false};
    CFloatResult posMeasures[5] = {{ppResultManager[0], "B:P1", false},
                                   {ppResultManager[0], "B:P2", false},
                                   {ppResultManager[0], "B:P3", false},
                                   {ppResultManager[0], "B:P4", false},
                                   {ppResultManager[0], "B:P5", false}};
    CFloatArrayResult neg{ppResultManager[0], "B:NEG", 366, false};
    CFloatResult negMeasures[5] = {{ppResultManager[0], "B:N1", false},
                                   {ppResultManager[0], "B:N2", false},
                                   {ppResultManager[0], "B:N3", false},
                                   {ppResultManager[0], "B:N4", false},
                                   {ppResultManager[0], "B:N5", false}};
    CEnumResult pass{ppResultManager[0], "B:PASS", nullptr, false};
    CBoolParameter run{ppParameterManager[0], nullptr, nullptr, false};
    CPulseSample sample{ppSampleManager[0],    pUsbArea, ppPortRxPulseAddr[0], ppPortRxPulseData[0],
                        ppPortRxPulseStart[0], 2048};
    CDs1PulseEval eval{ppEvaluationManager[0],
                       ppPulseTrigger1[0],
                       inhibit,
                       &pos,
                       &posMeasures[0],
                       &posMeasures[1],
                       &posMeasures[2],
                       &posMeasures[3],
                       &posMeasures[4],
                       &neg,
                       &negMeasures[0],
                       &negMeasures[1],
                       &negMeasures[2],
                       &negMeasures[3],
                       &negMeasures[4],
                       &pass,
                       &sample,
                       0.2933638f,
                       11.937824f,
                       Ds1PulseMax,
                       Ds1PulseMaxPoints,
                       Ds1PulseMin,
                       Ds1PulseMinPoints,
                       190,
                       ppPulseStatusTrigStop[0],
                       &run};
};

void BM_Ds1PulseLargestPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("ds1pulse", kReceivers);
    if (!bench.Ready(state))
        return;
    ReceiveLine(bench, 0, HI_2M, LO_2M, DS3_UNFRAM);
    SDs1Pulse ds1;
    Commit(0, [&ds1] { ds1.run.Write(true, 0); });
    bench.Server().Control(PulseCapture(0, 11.937824, Dsx1Middle));
    bench.LargestPulsePass(state, &ds1.pass, 2000);
}

BENCHMARK(BM_Ds1PulseLargestPass)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
