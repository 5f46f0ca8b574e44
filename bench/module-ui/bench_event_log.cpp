// The event log's 0.5 s tick on the last page of a 5000-event store, with
// its repaint: with no new event and with one new event each tick (us, event
// copies and allocations per tick).
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/results/events/CEventSheet.h"
#include "module-ui/widgets/CEventStore.h"

#include <benchmark/benchmark.h>

namespace {

// A count event whose copies are counted.
class CCountedEvent : public CUint32Event {
public:
    CCountedEvent(int32_t id, uint32_t time, uint32_t value) : CUint32Event(id, time, value) {}
    // Copies made through clone() are counted here; the new object belongs to the caller.
    CEvent* clone() const override
    {
        ++copies;
        return new CCountedEvent(*this);
    }
    // One counter for all events, whichever container copies them; it is set to 0 just before the
    // timed loop.
    static uint64_t copies;
};
uint64_t CCountedEvent::copies = 0;

// Used twice: as spare room in the store and as the fixed number of iterations of the benchmark
// that adds events. At one event per iteration the total ends at 5900, exactly the store's size.
constexpr int kNewEvents = 900;

struct SEventLog {
    SEventLog()
    {
        log.Add(new CEventStartStop(0, 0, true));
        // With the start event this makes 5000 events, the last at time 49990.
        for (uint32_t i = 1; i < 5000; ++i)
            log.Add(new CCountedEvent(801, i * 10, i));
        store.updateData();
    }
    // Must stay declared before the store, which is given its address and is destroyed first.
    CEventLog log;
    // Room for the events added while the benchmark runs.
    CEventStore store{5000 + kNewEvents, nullptr, &log};
};

void tickOnTheLastPage(benchmark::State& state, bool newEvent)
{
    withFrame(state, [&](CBenchFrame& frame) {
        SEventLog events;
        CEventSheet sheet(0, &events.store, nullptr);
        sheet.createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 207, &frame, WS_VISIBLE, 0);
        drain();
        int pages = 0;
        sheet.getSelector()->getSize(&pages);
        // The index counts from 0: with 12 pages the last is 11. The sheet is then told of the new
        // selection by a direct call to its command handler.
        sheet.getSelector()->setCurIndex(pages - 1);
        sheet.onCommand(CEventSheet::SELECTOR_ID, VHSN_SELCHANGED, nullptr);
        drain();
        // Continues after the stored events: the first new one gets 50010, so times keep rising.
        uint32_t time = 50000;
        TakeAllocationCount();
        CCountedEvent::copies = 0;
        for (auto _ : state) {
            if (newEvent) {
                state.PauseTiming();
                events.log.Add(new CCountedEvent(801, time += 10, 1));
                // Adding the event and bringing the store up to date are neither timed nor in the
                // allocation count. The copy counter has no such switch, so clones made here are
                // part of the copies figure.
                events.store.updateData();
                state.ResumeTiming();
            }
            CountAllocations(true);
            sheet.onTimer(CEventSheet::TIMER_ID);
            // Handles the messages within the measured step, so the repaint a tick asks for is
            // included.
            drain();
            CountAllocations(false);
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["copies"] = static_cast<double>(CCountedEvent::copies) / n;
        state.counters["allocs"] = static_cast<double>(TakeAllocationCount()) / n;
        sheet.destroyWindow(0);
    });
}

void BM_EventLogTickNoNewEvent(benchmark::State& state)
{
    tickOnTheLastPage(state, false);
}
BENCHMARK(BM_EventLogTickNoNewEvent)->Unit(benchmark::kMicrosecond);

void BM_EventLogTickOneNewEvent(benchmark::State& state)
{
    tickOnTheLastPage(state, true);
}
BENCHMARK(BM_EventLogTickOneNewEvent)->Unit(benchmark::kMicrosecond)->Iterations(kNewEvents);

}  // namespace
