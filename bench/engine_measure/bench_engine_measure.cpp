// Cost of one tick pass with a few thousand registered byte samples against
// the USB server stand-in (in-process, clock frozen). The pass must stay two
// read transactions whatever the number of samples; "cpu_per_sample" is the
// pass's processor time on the tick thread divided by the number of samples
// (the stand-in's own threads are not counted).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "bench/engine_measure/MeasureRig.h"
#include "engine/hw/DirectArea.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/hw/UsbArea.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/Sample.h"
#include "engine/measure/SampleManager.h"
#include "engine/measure/SequenceManager.h"
#include "engine/measure/TickThread.h"
#include "engine/measure/TriggerManager.h"
#include "platform/usb-server/UsbServer.h"

namespace {

// One pre-sample, so that the pass uses both of its transactions.
class CBytePreSample : public CPreSample {
public:
    CBytePreSample(CSampleManager& manager, CPort8* port) : CPreSample(manager), m_pPort(port) {}
    void PreRead() override { m_pPort->PreRead(); }
    void Gather() override { m_nValue = m_pPort->Gather(); }
    void Sample() override {}

private:
    CPort8* m_pPort;
    uint8_t m_nValue = 0;
};

// Distinct transactions that carried reads since the log entry 'from'.
size_t readTransactions(usbsim::COperationLog& log, uint64_t from)
{
    std::set<uint32_t> batches;
    for (const usbsim::CLogEntry& e : log.Entries(from))
        if (e.op == usbsim::ELogOp::Read)
            batches.insert(e.batch);
    return batches.size();
}

void BM_TickPassByteSamples(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    usbsim::CUsbServerOptions options;
    options.frozen = true;
    usbsim::CUsbServer server(options);
    if (!server.Start()) {
        state.SkipWithError("stand-in did not start");
        return;
    }
    SMeasureRig rig(server);

    std::vector<std::unique_ptr<CROPort8>> ports;
    std::vector<std::unique_ptr<CUint8Sample>> bytes;
    for (int i = 0; i < count; ++i) {
        ports.emplace_back(new CROPort8(&rig.rx, static_cast<uint32_t>(i)));
        bytes.emplace_back(new CUint8Sample(&rig.samples, ports.back().get()));
        bytes.back()->Register();
    }
    CROPort8 prePort(&rig.rx, kAreaSize - 1);
    CBytePreSample pre(rig.samples, &prePort);
    pre.Register();

    const uint64_t from = server.Log().NextSeq();
    rig.tick.Pass();
    const size_t transactions = readTransactions(server.Log(), from);
    if (transactions != 2) {
        state.SkipWithError("a pass did not take exactly two read transactions");
        return;
    }

    for (auto _ : state)
        rig.tick.Pass();

    state.counters["samples"] = count;
    state.counters["read_transactions"] = static_cast<double>(transactions);
    state.counters["cpu_per_sample"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);

    bytes.clear();
    server.Stop();
}

BENCHMARK(BM_TickPassByteSamples)->Arg(1000)->Arg(3000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
