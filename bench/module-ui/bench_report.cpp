// The report's event section of a port with 5000 and 10000 stored events,
// alone and after the setup section of an STM-1 port on the whole engine,
// and the whole BERT document of that port (every block built) with 5000
// events, written into /dev/null (ms a document part).
#include "bench/blocks/BlockBench.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "module-ui/report/HtmlDocuments.h"
#include "module-ui/report/HtmlResults.h"
#include "module-ui/report/HtmlSetup.h"
#include "module-ui/widgets/CEventStore.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

namespace {

CEventStore* g_store = nullptr;
CEventStore* benchStore(int)
{
    return g_store;
}

// A store of count events: counts and alarms in turn, as a log with line
// faults holds them.
void fill(CEventLog& log, CEventStore& store, uint32_t count)
{
    log.Add(new CEventStartStop(0, 0, true));
    for (uint32_t i = 1; i < count; ++i) {
        if (i % 2)
            log.Add(new CUint32Event(801, i * 10, i));
        else
            log.Add(new CEventAlarm(100, i * 10, 25));
        if (log.Full())
            store.updateData();
    }
    store.updateData();
}

// The report's stores reading a store of state.range(0) events (fill),
// write(sink) timed into /dev/null; the counter "events" the number held.
template <class Write>
void WithEvents(benchmark::State& state, Write write)
{
    const auto count = static_cast<uint32_t>(state.range(0));
    CEventLog log;
    CEventStore store{count, nullptr, &log};
    fill(log, store, count);
    g_store = &store;
    setReportEventStores(benchStore);
    FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state)
        write(sink);
    std::fclose(sink);
    setReportEventStores(nullptr);
    g_store = nullptr;
    state.counters["events"] = static_cast<double>(store.getNumberEvents());
}

// The engine's STM-1 both ways, with the further parameter lines `more`.
void LoadStm1(blockbench::CBlockBench& engine, const char* more)
{
    std::istringstream stm1(std::string("OrsaConfig Start2\nEnumParam RX:LINE V C 1\nEnumParam RX:PORT:TYPE V C 1\n"
                                        "EnumParam TX:LINE V C 1\nEnumParam TX:PORT:TYPE V C 1\n") +
                            more + "OrsaConfig End\n");
    if (engine.Built() && !ppParameterManager[0]->Load(stm1, 0, true))
        engine.Fail("the engine refused the STM-1 setup");
}

void BM_ReportEvents(benchmark::State& state)
{
    WithEvents(state, [](FILE* sink) { html_dumpresult_event(0, sink, "2g5Sdh-result", 1); });
}
BENCHMARK(BM_ReportEvents)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ReportSetupAndEvents(benchmark::State& state)
{
    blockbench::CBlockBench engine("report", AllBlocks(), 1);
    LoadStm1(engine, "");
    if (!engine.Ready(state))
        return;
    WithEvents(state, [](FILE* sink) {
        html_dumpsetup_brenn(0, sink, "2g5Sdh", 0);
        html_dumpresult_event(0, sink, "2g5Sdh-result", 1);
    });
}
BENCHMARK(BM_ReportSetupAndEvents)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ReportBertDocument(benchmark::State& state)
{
    blockbench::CBlockBench engine("report", AllBlocks(), 1);
    LoadStm1(engine, "EnumParam RX:PERF:TYPE V C 2\n");
    if (!engine.Ready(state))
        return;
    WithEvents(state, [](FILE* sink) { CHtml2g5Result().dumpToHTML(0, sink, "2g5Sdh"); });
}
BENCHMARK(BM_ReportBertDocument)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
