// The module's home page made with its eight buttons and taken down again
// (us, allocations), without an engine; and the exit page's autosave of
// port 1's full configuration with its HTML copy, as its maintenance call
// runs it on the user-interface thread, fsyncs included (ms); the delay
// page's 0.5 s result refresh (us, allocations) and one 0.7 s poll of its
// calibration box (us), on the whole engine.
#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "bench/module-ui/Quiet.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/aux-pages/BrennExitPage.h"
#include "module-ui/aux-pages/BrennHomePage.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/aux-pages/CRtdCalConfigBox.h"
#include "module-ui/aux-pages/CRtdPage.h"
#include "module-ui/report/HtmlDocuments.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// A save writes its HTML copy, as ostrum's frame has it do.
const bool g_profileReport = (installProfileReport(), true);

// Times building the page object and its window together. Taking them down happens in the paused
// part of each iteration, so the figure is for making alone.
void BM_MakeHomePage(benchmark::State& state)
{
    InitBrennProfiles();
    // No engine is started in this benchmark. The two item sizes are set before the page is
    // constructed and its window created.
    g_stUIScheme.secondItemWidth = 240;
    g_stUIScheme.secondItemHeight = 80;
    withFrame(state, [&](CBenchFrame& frame) {
        uint64_t allocations = 0;
        for (auto _ : state) {
            // The count runs over the constructor and createWindow and is switched off before the
            // clock stops. It is then read in the paused part, so reading it costs no measured
            // time.
            CountAllocations(true);
            std::unique_ptr<CBrennHomePage> home(new CBrennHomePage("home page", 0));
            const bool made = home->createWindow(0, 0, 640, 440, 31005, &frame, WS_VISIBLE, 0) == 1;
            CountAllocations(false);
            state.PauseTiming();
            allocations += TakeAllocationCount();
            if (!made)
                state.SkipWithError("no home page window");
            // The window goes first, while its C++ object still exists, then the object, and
            // drain() clears the queued messages so that the next iteration doesn't pay for them.
            home->destroyWindow(0);
            home.reset();
            drain();
            state.ResumeTiming();
        }
        // An average per page made: 1200 allocations over 4 iterations would show as 300.
        state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    });
}
BENCHMARK(BM_MakeHomePage)->Unit(benchmark::kMicrosecond);

// Calls the page's maintenance function directly, so the loop runs saves back to back without
// waiting for a timer.
void BM_ExitPageAutosave(benchmark::State& state)
{
    blockbench::CBlockBench engine("aux-pages", AllBlocks());
    if (!engine.Ready(state))
        return;
    g_stUIScheme.rowHeight = 28;
    withFrame(state, [&](CBenchFrame& frame) {
        CQuiet quiet;
        // The page is given this flag's address, so the flag is declared before the page and
        // outlives it.
        int32_t saved = 0;
        CBrennExitPage page("exit page", &saved);
        if (page.createWindow(0, 0, 640, 440, CBrennExitPage::PAGE_ID, &frame, WS_VISIBLE, 0) != 1) {
            state.SkipWithError("no exit page window");
            return;
        }
        drain();
        // The flag starts at 0 and must be 1 once the messages after creation have been handled.
        // The check keeps the page's first call out of the loop, so just the later ones are timed.
        if (saved != 1) {
            state.SkipWithError("the first call set no flag");
            return;
        }
        char status[16] = {};
        for (auto _ : state)
            page.onMaintain(0);
        // Field 101 is read once, after the loop, so it shows how the last save ended. If there is
        // no such child, status stays empty and the comparison below fails as well.
        if (CWnd* field = page.getChild(101))
            field->getCaption(status, sizeof status);
        if (std::string(status) != "Saved")
            state.SkipWithError("not saved");
        page.destroyWindow(0);
        drain();
    });
}
BENCHMARK(BM_ExitPageAutosave)->Unit(benchmark::kMillisecond);

// Measures the tick by calling the grid's timer handler itself. Nothing is drained inside the
// loop, so messages a tick leaves in the queue are handled after the timing.
void BM_RtdResultsTick(benchmark::State& state)
{
    blockbench::CBlockBench engine("aux-pages", AllBlocks());
    if (!engine.Ready(state))
        return;
    InitBrennProfiles();
    withFrame(state, [&](CBenchFrame& frame) {
        CRtdPage page(0, kRtdPdhTools);
        if (page.createWindow(0, 0, 640, 440, 41305, &frame, WS_VISIBLE, 0) != 1) {
            state.SkipWithError("no delay page window");
            return;
        }
        drain();
        // A reference into the page, usable just as long as the page exists.
        CRtdTimingResultsGrid& grid = page.resultsGrid();
        uint64_t allocations = 0;
        for (auto _ : state) {
            CountAllocations(true);
            grid.onTimer(CGuiResultGrid::TIMER_ID);
            CountAllocations(false);
            // Taking the count also resets it, which is why the per-tick counts can be added up.
            allocations += TakeAllocationCount();
        }
        state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
        page.destroyWindow(0);
        drain();
    });
}
BENCHMARK(BM_RtdResultsTick)->Unit(benchmark::kMicrosecond);

void BM_RtdCalibrationPoll(benchmark::State& state)
{
    blockbench::CBlockBench engine("aux-pages", AllBlocks());
    if (!engine.Ready(state))
        return;
    InitBrennProfiles();
    withFrame(state, [&](CBenchFrame& frame) {
        // Made on the heap: if show() fails, the box is still deleted here. Once it is shown there
        // is no delete, and it is closed through the frame by its dialog id.
        auto* box = new CRtdCalConfigBox(0, &frame);
        if (!box->show(CRtdCalConfigBox::DIALOG_ID, CRtdCalConfigBox::DIALOG_FLAGS, 0, 0)) {
            delete box;
            state.SkipWithError("no calibration box");
            return;
        }
        drain();
        for (auto _ : state)
            box->onTimer(CRtdCalConfigBox::TIMER_ID);
        // A poll is comparable with the next just while the calibration is in progress. The state
        // is read before the dialog is closed, and the pointer isn't used after that.
        if (box->getState() != kRtdCalInProgress)
            state.SkipWithError("the box left its poll");
        frame.closePopupDialog(CRtdCalConfigBox::DIALOG_ID, 2);
        drain();
    });
}
BENCHMARK(BM_RtdCalibrationPoll)->Unit(benchmark::kMicrosecond);

}  // namespace
