// The analysis and graph tabs: building the graph tab with all 36 pages
// offered (ms, allocations, sheets), the 0.5 s refresh of a G.826 grid with
// every row valid (us, allocations: none), and the E1 CRC page's timer step
// over a new measurement's 5000 stored events (us).
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "bench/module-ui/GridTicks.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/perf/G826RxResults.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "gui/kit-ext/KitExt.h"
#include "module-ui/results/analysis/CHistogramTab.h"
#include "module-ui/results/analysis/PerformanceGrids.h"
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/CHistogramSheet.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Port 0's slots of some arrays taken by objects of the benchmark's own
// while it lives.
template <class T>
class CSlots {
public:
    // Puts the saved pointers back in the order they were taken. Each array must therefore be put
    // only once: after a second put of the same array, the last pointer restored would be the
    // first object's, not the one found at the start.
    ~CSlots()
    {
        for (auto& s : m_slots)
            s.first[0] = s.second;
    }
    // Only the pointer is stored, so the object stays the caller's and must live longer than this
    // CSlots. Just entry 0 is replaced; the other ports' entries are left alone.
    void put(T** array, T* object)
    {
        m_slots.emplace_back(array, array[0]);
        array[0] = object;
    }

private:
    std::vector<std::pair<T**, T*>> m_slots;
};

// Every layer condition of the graph tab true.
struct SAllLayers {
    SAllLayers()
    {
        CBoolParameter** arrays[] = {ppParamRxOtnLine,   ppParamRxSdhStm0,    ppParamRxSdhContains, ppParamRxSdhLp,
                                     ppParamRx140mLine,  ppParamRx140MFramed, ppParamRx34mLine,     ppParamRx34MFramed,
                                     ppParamRx8MFramed,  ppParamRx2mLine,     ppParamRx2MFramed,    ppParamRx2MCrc,
                                     ppParamRx45mLine,   ppParamRx45MFramed,  ppParamRx45MCBit,     ppParamRx1m5Line,
                                     ppParamRx1M5Framed, ppParamRx1M5Crc,     ppParamRxPrbsEn};
        for (CBoolParameter** array : arrays) {
            flags.push_back(std::make_unique<CBoolParameter>(&manager, nullptr, nullptr, true));
            // The slot gets the address of the parameter itself, which stays the same when the
            // vector grows and moves its unique_ptrs.
            slots.put(array, flags.back().get());
        }
    }
    // The order of the members matters, as they are destroyed from the last to the first: slots
    // gives the arrays their old pointers back while the flags still exist, then the flags go,
    // then the manager they were made with, and last the logger whose address the manager was
    // given.
    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};
    std::vector<std::unique_ptr<CBoolParameter>> flags;
    CSlots<CBoolParameter> slots;
};

// Only the constructor of the tab is timed and counted. Looking up the sheets and deleting the tab
// happen while the timing is paused and the counting is off.
void BM_HistogramTabBuild(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame&) {
        SAllLayers layers;
        int sheets = 0;
        // Takes away what was counted before the loop, because the total is read once at the end
        // and divided by the iterations.
        TakeAllocationCount();
        for (auto _ : state) {
            CountAllocations(true);
            auto* tab = new CHistogramTab(0);
            CountAllocations(false);
            state.PauseTiming();
            // Starts again for every tab, so the counter shows the sheets of the last tab and not
            // a sum over all iterations.
            sheets = 0;
            for (int i = 0; i < CHistogramTab::PAGES; ++i)
                sheets += tab->getSheet(i) != nullptr;
            delete tab;
            state.ResumeTiming();
        }
        state.counters["allocs"] = static_cast<double>(TakeAllocationCount()) / static_cast<double>(state.iterations());
        state.counters["sheets"] = sheets;
    });
}
BENCHMARK(BM_HistogramTabBuild)->Unit(benchmark::kMillisecond);

// Every result of the near-end G.826 grid, valid.
struct SG826Results {
    SG826Results()
    {
        CUint32Result** counts[] = {ppResultG826NEs,  ppResultG826NSes, ppResultG826NBe,
                                    ppResultG826NBbe, ppResultG826NUas, ppResultG826NEfs};
        for (CUint32Result** array : counts) {
            u32.push_back(std::make_unique<CUint32Result>(&results, "C", false));
            // The size is read after the push_back, so the six counts get the values 1 to 6 in the
            // order of the array: ppResultG826NEs holds 1 and ppResultG826NEfs holds 6.
            u32.back()->Write(static_cast<uint32_t>(u32.size()), 0);
            countSlots.put(array, u32.back().get());
        }
        CFloatResult** ratios[] = {ppResultG826NEsr, ppResultG826NSesr, ppResultG826NBber};
        for (CFloatResult** array : ratios) {
            floats.push_back(std::make_unique<CFloatResult>(&results, "F", false));
            floats.back()->Write(1e-3f, 0);
            floatSlots.put(array, floats.back().get());
        }
        pass.Write(true, 0);
        passSlot.put(ppResultG826Pass, &pass);
    }
    // Declared first so that it outlives the results made with its address. The three CSlots come
    // last and so restore the global arrays before any of the results is destroyed.
    CResultManager results;
    std::vector<std::unique_ptr<CUint32Result>> u32;
    std::vector<std::unique_ptr<CFloatResult>> floats;
    CBoolResult pass{&results, "P", false};
    CSlots<CUint32Result> countSlots;
    CSlots<CFloatResult> floatSlots;
    CSlots<CBoolResult> passSlot;
};

// The results are written once, before the grid is made, and stay the same through the loop, so
// the ticks measure a refresh where no value has changed. They are declared before the grid and so
// outlive it.
void BM_G826GridTick(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        SG826Results results;
        CG826Results grid(0, "G.826 [Near End]", true);
        grid.createWindow(0, 0, g_rcScr.right, g_rcScr.bottom - 60, 3002, &frame, WS_VISIBLE, 0);
        TimedGridTicks(state, grid);
        drain();
        grid.destroyWindow(0);
    });
}
BENCHMARK(BM_G826GridTick)->Unit(benchmark::kMicrosecond);

void BM_HistogramPageStep5000(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        CEventLog log;
        CEventStore store{6000, nullptr, &log};
        log.Add(new CEventStartStop(0, 0, true));
        // With the start event this makes 5000 events. Every fourth one has the id 704 and the
        // value 1, the others the id 705 and a value from 0 to 6: i = 5 gives 705 at 50 with value
        // 5, i = 8 gives 704 at 80. That is 3750 events of 705, the id the sheet below is made
        // with, and 1249 of 704.
        for (uint32_t i = 1; i < 5000; ++i)
            log.Add(i % 4 ? static_cast<CEvent*>(new CUint32Event(705, i * 10, i % 7))
                          : static_cast<CEvent*>(new CUint32Event(704, i * 10, 1)));
        // Called once, before the sheet is made and outside the timing. The loop adds no events to
        // the log, so each iteration has the same ones to work on.
        store.updateData();
        CHistogramSheet sheet("E1 CRC", &store, nullptr, nullptr, 705);
        sheet.createWindow(0, 0, g_rcScr.right, g_rcScr.bottom - 60, 3001, &frame, WS_VISIBLE, 0);
        drain();
        for (auto _ : state) {
            // Clearing the sheet makes each timer step begin as for a new measurement; without it,
            // later iterations would not repeat the work of the first. The clearing itself is part
            // of the measured time.
            sheet.clearData();
            sheet.onTimer(CHistogramSheet::TIMER_ID);
            state.PauseTiming();
            // Hands out the messages the step has left, such as repaints, outside the timing, so
            // they neither pile up nor count towards the step.
            drain();
            state.ResumeTiming();
        }
        // Read from the store and not from the loop above, so the report shows how many events the
        // store really holds.
        state.counters["events"] = static_cast<double>(store.getNumberEvents());
        sheet.destroyWindow(0);
        drain();
    });
}
BENCHMARK(BM_HistogramPageStep5000)->Unit(benchmark::kMicrosecond);

}  // namespace
