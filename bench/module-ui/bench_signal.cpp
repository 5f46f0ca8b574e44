// The signal tab's sheets: the frequency sheet's 0.5 s refresh with every
// one of its 57 rows valid (us, allocations: none), the level sheet's
// refresh with nothing changed (no repaint asked for), and the optical
// power histogram's intake of 5000 stored events, of one more, and its
// rebuild after "-".
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "bench/module-ui/GridTicks.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "gui/framework/CDC.h"
#include "gui/kit-ext/KitExt.h"
#include "module-ui/results/signal/CFreqResults.h"
#include "module-ui/results/signal/CLevelSheet.h"
#include "module-ui/results/signal/COpticalHistogram.h"
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/CGuiResultGrid.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Objects of the bench's own in port 0's slots, the engine's put back after.
class CPortSlots {
public:
    // Undoes the placements last to first. If one slot was filled with A and then B, B goes first
    // and A is back in the slot, then A goes and the engine's object is back; the other order
    // would leave the slot pointing at the deleted A. The body runs before the members are
    // destroyed, so the placed objects go while their managers still exist.
    ~CPortSlots()
    {
        for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it)
            (*it)();
    }
    // Puts a new object in slot 0 of the array and records how to undo it. The returned pointer is
    // for use only: the recorded step deletes the object, so a caller must not.
    template <class T, class... TArgs>
    T* place(T** array, TArgs&&... args)
    {
        T* object = new T(std::forward<TArgs>(args)...);
        T* before = array[0];
        array[0] = object;
        // The captures are copies of the pointers, so the step still works after place() has
        // returned.
        m_restore.emplace_back([array, before, object] {
            array[0] = before;
            delete object;
        });
        return object;
    }
    // Starts the flag as false and brings it to true through the manager's write sequence: start,
    // write, vote, then execute if the vote passes or recover if it does not.
    void flag(CBoolParameter** array)
    {
        CBoolParameter* p = place(array, &m_params, nullptr, nullptr, false);
        m_params.StartWrite(0);
        p->Write(true, 0);
        if (m_params.Vote(0))
            m_params.Execute(0);
        else
            m_params.Recover(0);
    }
    // The value has its own template type, so the caller's literal is converted by the result's
    // Write and need not match T exactly.
    template <class T, class V>
    void result(T** array, V value)
    {
        place(array, &m_results, "BENCH", false)->Write(value, 0);
    }

    // Declared before m_params, which is given its address, and therefore destroyed after it.
    CErrorLogger m_logger;
    CParamManager m_params{nullptr, &m_logger};
    CResultManager m_results;
    std::vector<std::function<void()>> m_restore;
};

// Every condition of the frequency rows true and every result valid.
void EveryFrequencyRow(CPortSlots& slots)
{
    // The loop runs over the slot arrays themselves, since flag() has to replace the pointer in
    // slot 0 and not just write to the object there.
    for (CBoolParameter** array :
         {ppParamRxOtnLine, ppParamRxSdhContains, ppParamRxSdhLine, ppParamRxContains140m, ppParamRx140mLine,
          ppParamRxContains34m, ppParamRx34mLine, ppParamRxContains8m, ppParamRx8mLine, ppParamRxContains2m,
          ppParamRx2mLine, ppParamRxContains45m, ppParamRx45mLine, ppParamRxContains1m5, ppParamRx1m5Line,
          ppParamRxSdhStm1e, ppParamRxSdhStm0e})
        slots.flag(array);
    slots.result(ppResultOtnFreq, uint64_t{2666057143u});
    slots.result(ppResultSdhFreq, uint64_t{155520000u});
    // The same 2048000 goes to all six results; the figures are there to fill the rows, not to
    // match each line rate.
    for (CUint32Result** array :
         {ppResult140MFreq, ppResult34MFreq, ppResult8MFreq, ppResult2MFreq, ppResult45MFreq, ppResult1M5Freq})
        slots.result(array, 2048000u);
    for (CFloatResult** array :
         {ppResultOtnOffsetFreq, ppResultOtnFreqMin,    ppResultOtnFreqMax,     ppResultSdhOffsetFreq,
          ppResultSdhFreqMin,    ppResultSdhFreqMax,    ppResult140MOffsetFreq, ppResult140MFreqMin,
          ppResult140MFreqMax,   ppResult34MOffsetFreq, ppResult34MFreqMin,     ppResult34MFreqMax,
          ppResult8MOffsetFreq,  ppResult8MFreqMin,     ppResult8MFreqMax,      ppResult2MOffsetFreq,
          ppResult2MFreqMin,     ppResult2MFreqMax,     ppResult45MOffsetFreq,  ppResult45MFreqMin,
          ppResult45MFreqMax,    ppResult1M5OffsetFreq, ppResult1M5FreqMin,     ppResult1M5FreqMax,
          ppResult2MSlip,        ppResult1M5Slip,       ppResultSdhLevel,       ppResult140MLevel,
          ppResult2MLevel,       ppResult8MLevel,       ppResult34MLevel,       ppResult45MLevel,
          ppResult1M5Level,      ppResult2MLeveldB,     ppResult2MLeveldBm,     ppResult34MLeveldB,
          ppResult34MLeveldBm,   ppResult45MLeveldB,    ppResult45MLeveldBm,    ppResult1M5LeveldB,
          ppResult1M5LeveldBm})
        slots.result(array, 1.5f);
    // These two go through place() because their constructor takes one argument more than result()
    // passes.
    slots.place(ppResult2MSlipAlarmCur, &slots.m_results, "BENCH", nullptr, false)->Write(2, 0);
    slots.place(ppResult1M5SlipAlarmCur, &slots.m_results, "BENCH", nullptr, false)->Write(0, 0);
}

void BM_FrequencySheetRefresh(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        // The slots are filled before the sheet is built, and as the earlier local they outlive
        // it, so the results are not deleted while the sheet exists.
        CPortSlots slots;
        EveryFrequencyRow(slots);
        CFreqResults sheet(0, true);
        sheet.createWindow(0, 0, g_rcScr.right, 2000, 5, &frame, WS_VISIBLE, 0);
        TimedGridTicks(state, sheet);
        drain();
        sheet.destroyWindow(0);
    });
}
BENCHMARK(BM_FrequencySheetRefresh)->Unit(benchmark::kMicrosecond);

class CCountedLevelSheet : public CLevelSheet {
public:
    using CLevelSheet::CLevelSheet;
    // Counts the paint and hands it on, so the sheet draws as usual.
    int onPaint(CDC* dc) override
    {
        ++paints;
        return CLevelSheet::onPaint(dc);
    }
    int paints = 0;
};

void BM_LevelSheetRefreshUnchanged(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        CResultManager results;
        CFloatResult level(&results, "SDH:LEV", false);
        level.Write(-12.5f, 0);
        CCountedLevelSheet sheet(&level);
        sheet.createWindow(0, 0, 400, 240, 5, &frame, WS_VISIBLE, 0);
        // Lets the first paint of the new window happen now; the counter is then reset so that it
        // holds later paints alone.
        drain();
        sheet.paints = 0;
        TimedGridTicks(state, sheet, CLevelSheet::TIMER_ID);
        // Zero when no refresh led to a paint; 1 would mean a repaint for each refresh.
        state.counters["repaints"] = static_cast<double>(sheet.paints) / static_cast<double>(state.iterations());
        sheet.destroyWindow(0);
    });
}
BENCHMARK(BM_LevelSheetRefreshUnchanged)->Unit(benchmark::kMicrosecond);

// The store is sized from both numbers: 5000 + 2000 + 1 = 7001 events.
constexpr uint32_t kStored = 5000;
constexpr int kMore = 2000;

// The measurement start and 4999 power reports and losses, 10 s apart.
struct SPowerEvents {
    SPowerEvents()
    {
        // The members below are already built when this body runs, in their order of declaration:
        // the log before the store that reads it, the manager before the elapsed time.
        log.Add(new CEventStartStop(0, 0, true));
        for (uint32_t i = 1; i < kStored; ++i) {
            // Every 50th entry is a loss, 99 of them for i = 50 to 4950, and the other 4900 are
            // power reports. Their level cycles from -10 to -29: i = 37 gives -10 - 17 = -27,
            // inside the 3 to -30 range the histograms are built with.
            if (i % 50 == 0)
                log.Add(new CEventAlarm(COpticalHistogram::LOSS_EVENT, i * 100, 30));
            else
                log.Add(new CInt32Event(COpticalHistogram::POWER_EVENT, i * 100, -10 - static_cast<int32_t>(i % 20)));
        }
        store.updateData();
        // 50000 + 20000 = 70000 s, long enough to cover the events added later too: the last comes
        // at 699900, with 100 units to 10 s, which is 69990 s.
        elapsed.Write(kStored * 10 + kMore * 10, 0);
    }
    CEventLog log;
    CEventStore store{kStored + kMore + 1, nullptr, &log};
    CResultManager results;
    CUint32Result elapsed{&results, "ETIM:CNT", false};
};

void BM_OpticalHistogramIntake5000(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame&) {
        SPowerEvents events;
        COpticalHistogram sheet("SFP", &events.store, &events.elapsed, 3.0f, -30.0f);
        // The zoom is set before the loop, so its cost is not timed.
        sheet.zoomOut();
        sheet.zoomOut();
        for (auto _ : state) {
            // Without the clearing, later passes would find no new events and time an empty
            // update. The clearing itself is part of the time.
            sheet.clearData();
            sheet.updateResult();
        }
        state.counters["events"] = static_cast<double>(events.store.getNumberEvents());
    });
}
BENCHMARK(BM_OpticalHistogramIntake5000)->Unit(benchmark::kMicrosecond);

void BM_OpticalHistogramOneMore(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame&) {
        SPowerEvents events;
        COpticalHistogram sheet("SFP", &events.store, &events.elapsed, 3.0f, -30.0f);
        sheet.zoomOut();
        sheet.zoomOut();
        // Carries on from the stored events, whose last time is 4999 * 100 = 499900.
        uint32_t t = kStored * 100;
        for (auto _ : state) {
            // Making the event and moving it from the log to the store are not timed; the
            // histogram's own update is.
            state.PauseTiming();
            events.log.Add(new CInt32Event(COpticalHistogram::POWER_EVENT, t, -15));
            events.store.updateData();
            t += 100;
            state.ResumeTiming();
            sheet.updateResult();
        }
    });
}
// The count is fixed because each pass adds an event: 5000 + 2000 stays within the store's 7001,
// which a count chosen by the library could exceed.
BENCHMARK(BM_OpticalHistogramOneMore)->Unit(benchmark::kMicrosecond)->Iterations(kMore);

void BM_OpticalHistogramRebuildAfterZoomOut(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame&) {
        SPowerEvents events;
        COpticalHistogram sheet("SFP", &events.store, &events.elapsed, 3.0f, -30.0f);
        // Takes the stored events in before the loop, so the first timed rebuild has data to work
        // on.
        sheet.updateResult();
        for (auto _ : state) {
            state.PauseTiming();
            // Takes back the zoom-out of the pass before, untimed, so that the passes do not zoom
            // out further and further.
            sheet.zoomIn();
            state.ResumeTiming();
            sheet.onCommand(COpticalHistogram::ID_ZOOM_OUT, 0, nullptr);
        }
    });
}
BENCHMARK(BM_OpticalHistogramRebuildAfterZoomOut)->Unit(benchmark::kMicrosecond);

}  // namespace
