// The edition's results pages: opening the DS1 auto-monitor page until its
// automatic configuration box is shown (ms; the monitor configuration's run
// with its two settling waits of 100 ms is part of it), and one tab change
// of the results control: the old sheet's window taken away, the new one
// built (us).
#include "bench/blocks/BlockBench.h"
#include "bench/module-ui/BenchFrame.h"
#include "module-ui/wexa/CBrennWexaResultsPage.h"
#include "module-ui/wexa/WexaSetupThreads.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

constexpr int kPleaseWait = 43012;
constexpr int kAutoConfig = 43007;

// Hands out messages until the condition holds; false after 5 s.
bool drainUntil(const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        drain();
    }
    return true;
}

void BM_AutoMonitorOpenToItsBox(benchmark::State& state)
{
    blockbench::CBlockBench engine("wexa", AllBlocks(), 1);
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        for (auto _ : state) {
            auto* page = new CBrennWexaDs1MonitorResultsPage("DS1 Monitor", 0);
            if (!page->createWindow(0, 0, 800, 460, 41166, &frame, WS_VISIBLE, 0)) {
                delete page;
                state.SkipWithError("no page window");
                return;
            }
            const bool shown = drainUntil([&] { return frame.getPopupDialog(kAutoConfig) != nullptr; });
            state.PauseTiming();
            if (!shown)
                state.SkipWithError("no automatic configuration box");
            frame.closePopupDialog(kAutoConfig, 0);
            drain();
            page->onClose();
            drainUntil([&] { return frame.getPopupDialog(kPleaseWait) == nullptr; });
            page->destroyWindow(0);
            delete page;
            drain();
            state.ResumeTiming();
            if (!shown)
                return;
        }
    });
}
BENCHMARK(BM_AutoMonitorOpenToItsBox)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ResultsTabChange(benchmark::State& state)
{
    blockbench::CBlockBench engine("wexa", AllBlocks(), 1);
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        CBrennWexaDs1ResultsPage page("DS1", 0, false);
        if (!page.createWindow(0, 0, 800, 460, 41163, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no page window");
            return;
        }
        drain();
        CBrennWexaResultsTab* tabs = page.getTabs();
        const int first = CBrennWexaResultsTab::SHEET_WINDOW_ID;
        int next = 1;
        for (auto _ : state) {
            // Errors/Alarms to Event Log and back to Summary, one change each.
            tabs->onTabChangeNotify(first + next, next);
            next = (next + 1) % 7;
        }
        page.destroyWindow(0);
        drain();
    });
}
BENCHMARK(BM_ResultsTabChange)->Unit(benchmark::kMicrosecond);

}  // namespace
