// Result pages: the 0.5 s refresh of a 40-row result grid (redraw requests
// only, allocations counted, the grid drawn between two refreshes as on the
// unit), the refresh with its paint, and one read of the ticker tape and of
// the histogram over 5000 stored events.
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "bench/module-ui/GridTicks.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "gui/framework/CMainFrame.h"
#include "gui/kit-ext/KitExt.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/CGuiDualResults.h"
#include "module-ui/widgets/CGuiResultGrid.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "module-ui/widgets/CHistogramSheet.h"
#include "module-ui/widgets/CTickerTapeSheet.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sizes both the row set and the count handed to the grids. SResultRows must push this many slots,
// since the grid gets a bare pointer with no length of its own.
constexpr int kRows = 40;

// Forty rows of counts with ratios and plain counts, alternating.
struct SResultRows {
    // Builds one count, one ratio and one widget a row. Values grow with the row number, so row 0
    // holds 0 and 0.0 while row 39 holds 39 and about 3.9e-5.
    SResultRows()
    {
        for (int i = 0; i < kRows; ++i) {
            names.push_back("R" + std::to_string(i));
            counts.push_back(std::make_unique<CUint32Result>(&results, names.back().c_str(), false));
            counts.back()->Write(static_cast<uint32_t>(i), 0);
            ratios.push_back(std::make_unique<CFloatResult>(&results, names.back().c_str(), false));
            ratios.back()->Write(1e-6f * static_cast<float>(i), 0);
            // Odd rows show count and ratio together, even rows the count alone. Row 3 is a dual
            // widget and row 4 a plain one, whose ratio exists but is not shown.
            if (i % 2)
                widgets.push_back(std::make_unique<CGuiUint32AndFloatResult>(nullptr, "Errors", counts.back().get(),
                                                                             ratios.back().get(), true));
            else
                widgets.push_back(std::make_unique<CGuiUint32Result>(nullptr, "Count", counts.back().get(), true));
            slots.push_back(widgets.back().get());
        }
    }
    // Declaration order matters: members are destroyed from the last up, so the widgets go before
    // the results they point to, and the manager goes after those results.
    CResultManager results;
    std::vector<std::string> names;
    std::vector<std::unique_ptr<CUint32Result>> counts;
    std::vector<std::unique_ptr<CFloatResult>> ratios;
    std::vector<std::unique_ptr<CGuiObject>> widgets;
    // Borrowed pointers into widgets, in row order. The grid reads this array, so the rows must be
    // declared ahead of the grid and outlive it.
    std::vector<CGuiObject*> slots;
};

void BM_ResultGridRefresh(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        SResultRows rows;
        CGuiResultGrid grid(rows.slots.data(), kRows, 2, true);
        grid.createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 5, &frame, WS_VISIBLE, 0);
        TimedGridTicks(state, grid);
        drain();
        // The window is taken down while the grid, its rows and the frame still exist.
        grid.destroyWindow(0);
    });
}
BENCHMARK(BM_ResultGridRefresh)->Unit(benchmark::kMicrosecond);

void BM_ResultGridPaint(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        SResultRows rows;
        CGuiResultGrid grid(rows.slots.data(), kRows, 2, true);
        grid.createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 5, &frame, WS_VISIBLE, 0);
        drain();
        for (auto _ : state) {
            // The timer handler is called directly, so a pass does not wait for the 0.5 s period.
            // The drain after it is inside the timed loop, which makes the paint part of the
            // figure.
            grid.onTimer(CGuiResultGrid::TIMER_ID);
            drain();
        }
        grid.destroyWindow(0);
    });
}
BENCHMARK(BM_ResultGridPaint)->Unit(benchmark::kMicrosecond);

// A store of 5000 events after the measurement start: error seconds of two
// ids and closed alarms.
struct SStoredEvents {
    SStoredEvents()
    {
        // The start event at time 0 is the first of the 5000, which is why the loop below begins
        // at 1 and adds 4999.
        log.Add(new CEventStartStop(0, 0, true));
        for (uint32_t i = 1; i < 5000; ++i) {
            // Multiples of 3 become alarms of id 7. The rest are error seconds, id 9 for odd i and
            // 8 for even: i = 1, 2, 3 gives 9, 8, 7. That makes 1666 alarms, 1667 events of id 9
            // and 1666 of id 8.
            if (i % 3 == 0)
                log.Add(new CEventAlarm(7, i * 10, 15));
            else
                log.Add(new CUint32Event(i % 2 ? 9 : 8, i * 10, i));
        }
        // One update after the last Add brings the whole log into the store, outside the timed
        // loops.
        store.updateData();
    }
    CEventLog log;
    CEventStore store{6000, nullptr, &log};
};

void BM_TickerTapeRead5000(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame&) {
        SStoredEvents events;
        CResultManager results;
        CUint32Result elapsed(&results, "ETIM:CNT", false);
        // Just past the last event, whose time is 4999 * 10 = 49990.
        elapsed.Write(50000, 0);
        CTickerTapeRow a("LOS", &events.store, 7, nullptr), b("B1", &events.store, 9, nullptr),
            c("B2", &events.store, 8, nullptr);
        CTickerTapeRow* rows[] = {&a, &b, &c};
        CTickerTapeSheet sheet("SDH", &events.store, nullptr, &elapsed);
        sheet.SetRows(rows, 3);
        sheet.zoomOut();
        for (auto _ : state) {
            // Clearing first makes each pass read the store from the beginning. Without it, later
            // passes would find nothing new to take.
            sheet.clearData();
            sheet.updateResult();
        }
        state.counters["events"] = static_cast<double>(events.store.getNumberEvents());
    });
}
BENCHMARK(BM_TickerTapeRead5000)->Unit(benchmark::kMicrosecond);

void BM_HistogramRead5000(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame&) {
        SStoredEvents events;
        // Id 9 selects the 1667 error seconds stored at odd i that are not multiples of 3.
        CHistogramSheet sheet("B1", &events.store, nullptr, nullptr, 9);
        for (auto _ : state) {
            sheet.clearData();
            sheet.updateResult();
        }
        state.counters["events"] = static_cast<double>(events.store.getNumberEvents());
    });
}
BENCHMARK(BM_HistogramRead5000)->Unit(benchmark::kMicrosecond);

}  // namespace
