// Whole-instance settings through the engine's processor, as the line server
// hands them over: the single-port engine with every block built and reset,
// the USB server stand-in in-process (clock frozen, no tick pass runs).
// Wall time, since what these lines cost is mostly the waits the executables
// make on the module.
//   BM_ResetLine            ":RESET;" on an instance already at its defaults
//   BM_ConfigLoadLine/0     ":CONFIG:LOAD" of the configuration in force
//   BM_ConfigLoadLine/1     two configurations loaded in turn, the second an
//                           optical STM-1 with VC-12s and a continuous AU
//                           pointer increment, so every load changes settings
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/blocks/BlockBench.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteWriter.h"

namespace {

const char* const kOtherSettings = ":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;:TX:SDH:AU:TYPE AU4;"
                                   ":TX:SDH:VC:TYPE VC12;:RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"
                                   ":RX:SDH:AU:TYPE AU4;:RX:SDH:VC:TYPE VC12;:TX:SDH:AU:MOVE INC;"
                                   ":TX:SDH:AU:INTTYPE CONT;:TX:SDH:AU:GEN TRUE;";

// Keeps nothing: a reply is only counted.
class CCountingWriter : public CRemoteWriter {
public:
    void Write(const char*) override { ++replies; }
    void Write(const std::string&) override { ++replies; }
    uint64_t replies = 0;
};

// The whole engine, replies counted.
class CSettingsEngine : public blockbench::CBlockBench {
public:
    CSettingsEngine() : CBlockBench("settings", AllBlocks(), 1) {}

    // A line that succeeds writing no reply.
    bool Line(const std::string& line)
    {
        const uint64_t before = m_writer.replies;
        return pRemoteProcessor->processLine(line.c_str(), &m_writer) && m_writer.replies == before;
    }

private:
    CCountingWriter m_writer;
};

void BM_ResetLine(benchmark::State& state)
{
    CSettingsEngine engine;
    if (!engine.Ready(state))
        return;
    for (auto _ : state) {
        if (!engine.Line(":RESET;")) {
            state.SkipWithError("the reset failed");
            break;
        }
    }
}
BENCHMARK(BM_ResetLine)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ConfigLoadLine(benchmark::State& state)
{
    CSettingsEngine engine;
    if (!engine.Ready(state))
        return;
    const bool alternate = state.range(0) != 0;
    if (!engine.Line(":CONFIG:SAVE \"defaults.cfg\";") || !engine.Line(kOtherSettings) ||
        !engine.Line(":CONFIG:SAVE \"other.cfg\";") || !engine.Line(":RESET;")) {
        state.SkipWithError("the configurations were not made");
        return;
    }
    const std::vector<std::string> turn =
        alternate ? std::vector<std::string>{":CONFIG:LOAD \"other.cfg\";", ":CONFIG:LOAD \"defaults.cfg\";"}
                  : std::vector<std::string>{":CONFIG:LOAD \"defaults.cfg\";"};
    size_t n = 0;
    for (auto _ : state) {
        if (!engine.Line(turn[n++ % turn.size()])) {
            state.SkipWithError("a load failed");
            break;
        }
    }
}
BENCHMARK(BM_ConfigLoadLine)
    ->ArgName("changing")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
