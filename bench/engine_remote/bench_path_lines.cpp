// Path lines through the engine's processor, as the line server hands them
// over: the single-port engine with every block built and reset on an
// optical STM-1 with an AU-4 and VC-12s, the USB server stand-in in-process
// (clock frozen, no tick pass runs), replies counted but not kept.
//   BM_PathLines/0   ":RX:SDH:HP:POH 2?;"        a received overhead byte
//   BM_PathLines/1   ":RX:SDH:TU12:CHAN?;"       a channel setting
//   BM_PathLines/2   ":TX:SDH:HP:TRACE16 ...;"   a J1 trace, "NODE A" and
//                                                "NODE B" in turn, so each
//                                                line changes it and its
//                                                executable writes the memory
//   lines_per_s      lines processed per second
//   allocs_per_line  allocations of the processing thread per line
// BM_PointerLine: a line that changes an AU pointer setting, whose
// transaction lets the old sequencer program run its 200 ms; timed apart.
// BM_CopyRxLine: ":COPY:RX;" with every pair of the coupler present, both
// sides alike but for the pattern group, which an out-of-service receiver
// always hands over.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteWriter.h"

namespace {

const char* const kStructure = ":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;:RX:SDH:AU:TYPE AU4;"
                               ":RX:SDH:VC:TYPE VC12;:TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;"
                               ":TX:SDH:AU:TYPE AU4;:TX:SDH:VC:TYPE VC12;";

// Counts the replies' bytes; keeps nothing, so it allocates nothing.
class CCountingWriter : public CRemoteWriter {
public:
    void Write(const char* text) override { bytes += text ? std::char_traits<char>::length(text) : 0; }
    void Write(const std::string& text) override { bytes += text.size(); }
    uint64_t bytes = 0;
};

// The whole engine on the structure, replies counted.
class CPathEngine : public blockbench::CBlockBench {
public:
    CPathEngine() : CBlockBench("path", AllBlocks(), 1)
    {
        if (Built() && !Line(kStructure))
            Fail("the structure was refused");
    }

    bool Line(const char* line) { return pRemoteProcessor->processLine(line, &m_writer); }

private:
    CCountingWriter m_writer;
};

void BM_PathLines(benchmark::State& state)
{
    CPathEngine engine;
    if (!engine.Ready(state))
        return;
    const std::vector<std::vector<const char*>> lines = {
        {":RX:SDH:HP:POH 2?;"},
        {":RX:SDH:TU12:CHAN?;"},
        {":TX:SDH:HP:TRACE16 \"NODE A\";", ":TX:SDH:HP:TRACE16 \"NODE B\";"},
    };
    const std::vector<const char*>& turn = lines[static_cast<size_t>(state.range(0))];
    size_t n = 0;
    uint64_t allocations = 0;
    TakeAllocationCount();
    for (auto _ : state) {
        CountAllocations(true);
        const bool ok = engine.Line(turn[n++ % turn.size()]);
        CountAllocations(false);
        if (!ok) {
            state.SkipWithError("the line failed");
            break;
        }
    }
    allocations = TakeAllocationCount();
    const double count = static_cast<double>(state.iterations());
    state.counters["lines_per_s"] = benchmark::Counter(count, benchmark::Counter::kIsRate);
    state.counters["allocs_per_line"] = count > 0 ? static_cast<double>(allocations) / count : 0.0;
}
BENCHMARK(BM_PathLines)->ArgName("line")->Arg(0)->Arg(1)->Arg(2);

void BM_PointerLine(benchmark::State& state)
{
    CPathEngine engine;
    if (!engine.Ready(state))
        return;
    const char* const turn[] = {":TX:SDH:AU:INT 200;", ":TX:SDH:AU:INT 300;"};
    size_t n = 0;
    for (auto _ : state) {
        if (!engine.Line(turn[n++ & 1])) {
            state.SkipWithError("the line failed");
            break;
        }
    }
}
BENCHMARK(BM_PointerLine)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopyRxLine(benchmark::State& state)
{
    CPathEngine engine;
    if (!engine.Ready(state))
        return;
    uint64_t allocations = 0;
    TakeAllocationCount();
    for (auto _ : state) {
        CountAllocations(true);
        const bool ok = engine.Line(":COPY:RX;");
        CountAllocations(false);
        if (!ok) {
            state.SkipWithError("the line failed");
            break;
        }
    }
    allocations = TakeAllocationCount();
    const double count = static_cast<double>(state.iterations());
    state.counters["lines_per_s"] = benchmark::Counter(count, benchmark::Counter::kIsRate);
    state.counters["allocs_per_line"] = count > 0 ? static_cast<double>(allocations) / count : 0.0;
}
BENCHMARK(BM_CopyRxLine)->Unit(benchmark::kMicrosecond);

}  // namespace
