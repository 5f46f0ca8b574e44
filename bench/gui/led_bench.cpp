// The LED flash step of the frame's running timer over many LEDs: every
// step over every LED, and the steps where no LED's icon or phase changes,
// which draw nothing and allocate nothing.
#include "MallocCount.h"
#include "gui/framework/CMainWindow.h"
#include "gui/framework/CVLEDControl.h"
#include "gui/kit-ext/KitExt.h"
#include "gui/scheme/UIScheme.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

class CCountingLED : public CVLEDControl {
public:
    CCountingLED() : CVLEDControl("", "") {}
    int onPaint_real(CDC* dc, int index) override
    {
        ++s_draws;
        return CVLEDControl::onPaint_real(dc, index);
    }
    static long s_draws;
};
long CCountingLED::s_draws = 0;

// The kit on its dummy engines, a window with `count` LEDs in the states
// 0 to 5 in turn (`quiet`: all in state 0).
class CLedSession {
public:
    CLedSession(int count, bool quiet) : m_window("leds")
    {
        quorspec_mg_withgui = 0;
        m_ok = InitGUI(0, nullptr) == 0;
        kestaUISchemeDefaults(&g_stUIScheme, g_rcScr);
        quorspec_cpluspluswnd_proc_ptr = CWnd::winProc;
        m_ok = m_ok && m_window.createWindow(0, 0, 800, 460, 1, nullptr, WS_VISIBLE, 0) == 1;
        for (int i = 0; m_ok && i < count; ++i) {
            m_leds.push_back(std::make_unique<CCountingLED>());
            m_ok = m_leds.back()->createWindow(20 * (i % 40), 20 * (i / 40), 20, 20, 100 + i, &m_window, WS_VISIBLE,
                                               0) == 1;
            m_leds.back()->setLEDState(quiet ? 0 : i % 6);
        }
        MSG msg;
        while (m_ok && PeekMessageEx(&msg, 0, 0, 0, FALSE, PM_REMOVE))
            DispatchMessage(&msg);
    }
    ~CLedSession()
    {
        m_leds.clear();
        m_window.destroyWindow(0);
        quorspec_cpluspluswnd_proc_ptr = nullptr;
        TerminateGUI(0);
    }
    bool ok() const { return m_ok; }

private:
    bool m_ok = false;
    CMainWindow m_window;
    std::vector<std::unique_ptr<CCountingLED>> m_leds;
};

void run(benchmark::State& state, bool quiet, int firstCounter, int counters)
{
    CLedSession s(static_cast<int>(state.range(0)), quiet);
    if (!s.ok()) {
        state.SkipWithError("the kit did not start");
        return;
    }
    int counter = firstCounter;
    CVLEDControl::onRealTimer(nullptr, counter);
    const long mallocs = benchMallocCount(), draws = CCountingLED::s_draws;
    long steps = 0;
    for (auto _ : state) {
        if (++counter >= firstCounter + counters)
            counter = firstCounter;
        benchmark::DoNotOptimize(CVLEDControl::onRealTimer(nullptr, counter));
        ++steps;
    }
    const double n = steps ? static_cast<double>(steps) : 1.0;
    state.counters["allocs_per_step"] = static_cast<double>(benchMallocCount() - mallocs) / n;
    state.counters["draws_per_step"] = static_cast<double>(CCountingLED::s_draws - draws) / n;
}

// Every counter: the flash phase changes in 2 steps of 10.
void BM_LedFlashStep(benchmark::State& state)
{
    run(state, false, 0, 10);
}
BENCHMARK(BM_LedFlashStep)->Arg(16)->Arg(128);

// Counters 3 to 9 keep the phase: quiet LEDs neither draw nor allocate.
void BM_LedFlashStepNothingChanges(benchmark::State& state)
{
    run(state, true, 3, 7);
}
BENCHMARK(BM_LedFlashStepNothingChanges)->Arg(16)->Arg(128);

}  // namespace
