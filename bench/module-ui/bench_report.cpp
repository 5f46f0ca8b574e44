// The report's event section of a port with 5000 and 10000 stored events,
// written into /dev/null (ms a document part).
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "module-ui/report/HtmlResults.h"
#include "module-ui/widgets/CEventStore.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

CEventStore* g_store = nullptr;
CEventStore* benchStore(int)
{
    return g_store;
}

void BM_ReportEvents(benchmark::State& state)
{
    const auto count = static_cast<uint32_t>(state.range(0));
    CEventLog log;
    CEventStore store{count, nullptr, &log};
    log.Add(new CEventStartStop(0, 0, true));
    for (uint32_t i = 1; i < count; ++i) {
        // Counts and alarms in turn, as a log with line faults holds them.
        if (i % 2)
            log.Add(new CUint32Event(801, i * 10, i));
        else
            log.Add(new CEventAlarm(100, i * 10, 25));
        if (log.Full())
            store.updateData();
    }
    store.updateData();
    g_store = &store;
    setReportEventStores(benchStore);
    FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state)
        html_dumpresult_event(0, sink, "2g5Sdh-result", 1);
    std::fclose(sink);
    setReportEventStores(nullptr);
    g_store = nullptr;
    state.counters["events"] = static_cast<double>(store.getNumberEvents());
}
BENCHMARK(BM_ReportEvents)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
