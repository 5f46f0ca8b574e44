// Lines per second through the processor in process: scanner, parser, the
// command and query objects and the line's write transaction.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/EnumConverter.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/RemoteWriter.h"
#include "engine/remote/tests/lang/TestBranch.h"
#include "engine/remote/tests/lang/TestRemoteProcessor.h"

namespace {

class CDiscardingWriter : public CRemoteWriter {
public:
    void Write(const char* text) override { benchmark::DoNotOptimize(text); }
    void Write(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
};

const char* const kRateNames[] = {"STM1", "STM4", "STM16", "STM0"};

// One instance with the SDH rate bound to a command and a query.
struct SEngine {
    SEngine()
        : manager(nullptr, &logger), converter(kRateNames, 4), rate(&manager, 4, "TX:SDH:RATE", nullptr, &converter, 0),
          processor(&logger, managers, nullptr, nullptr, 513, 501),
          command(&processor, 0, TestBranch::kTxSdhRate, &rate), query(&processor, 0, TestBranch::kTxSdhRate, &rate)
    {
        nCurrentPort = 0;
    }

    CErrorLogger logger;
    CParamManager manager;
    CParamManager* managers[2] = {&manager, nullptr};
    CEnumConverter converter;
    CEnumParameter rate;
    CTestRemoteProcessor processor;
    CRemoteEnumCommand command;
    CRemoteEnumQuery query;
    CDiscardingWriter writer;
};

// A typical line: set a value and read it back; the value changes every line,
// so every line votes and executes a transaction.
void BM_SetAndQueryLine(benchmark::State& state)
{
    SEngine engine;
    const char* const lines[] = {":TX:SDH:RATE STM16;:TX:SDH:RATE?;", ":TX:SDH:RATE STM4;:TX:SDH:RATE?;"};
    size_t n = 0;
    for (auto _ : state) {
        bool ok = engine.processor.processLine(lines[n++ & 1], &engine.writer);
        benchmark::DoNotOptimize(ok);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_SetAndQueryLine);

// Queries only: no transaction.
void BM_QueryLine(benchmark::State& state)
{
    SEngine engine;
    for (auto _ : state) {
        bool ok = engine.processor.processLine(":TX:SDH:RATE?;", &engine.writer);
        benchmark::DoNotOptimize(ok);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_QueryLine);

}  // namespace
