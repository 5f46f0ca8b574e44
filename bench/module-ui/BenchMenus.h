// A menu page's benchmarks on the bench frame: a press from the command to
// what it opens, and the making of the menu's window with its buttons. The
// bench gives the maker, MakeMenu(frame, id), which answers the menu in a
// window or null.
#pragma once

#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

template <class TMenu>
using MenuMaker = std::unique_ptr<TMenu> (*)(CBenchFrame& frame, int id);

template <class TMenu>
void destroyMenu(std::unique_ptr<TMenu>& menu)
{
    if (menu)
        menu->destroyWindow(0);
    menu.reset();
    drain();
}

// One press of the button of menu `id` per iteration (us, allocations);
// `after` (untimed) takes away what the press left.
template <class TMenu>
void timeMenuPress(benchmark::State& state, MenuMaker<TMenu> make, int id, int button,
                   const std::function<void(CBenchFrame&)>& after)
{
    withFrame(state, [&](CBenchFrame& frame) {
        std::unique_ptr<TMenu> menu = make(frame, id);
        if (!menu) {
            state.SkipWithError("no menu window");
            return;
        }
        drain();
        uint64_t allocations = 0;
        for (auto _ : state) {
            CountAllocations(true);
            menu->onCommand(button, 0, nullptr);
            CountAllocations(false);
            state.PauseTiming();
            allocations += TakeAllocationCount();
            after(frame);
            state.ResumeTiming();
        }
        state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
        destroyMenu(menu);
    });
}

// The menu of the benchmark's argument made per iteration (us, allocations),
// then taken down again (untimed).
template <class TMenu>
void timeMenuMaking(benchmark::State& state, MenuMaker<TMenu> make)
{
    const int id = static_cast<int>(state.range(0));
    withFrame(state, [&](CBenchFrame& frame) {
        uint64_t allocations = 0;
        for (auto _ : state) {
            CountAllocations(true);
            std::unique_ptr<TMenu> menu = make(frame, id);
            CountAllocations(false);
            state.PauseTiming();
            allocations += TakeAllocationCount();
            if (!menu)
                state.SkipWithError("no menu window");
            destroyMenu(menu);
            state.ResumeTiming();
        }
        state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    });
}
