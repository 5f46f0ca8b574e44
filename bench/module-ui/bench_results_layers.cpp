// The layer sheets: the 0.5 s tick of the SDH and DS3 error grids with
// every row valid (redraw requests only, allocations counted), and the
// section alarm and E1 tapes over 5000 stored events: their first scan, and
// the next one that takes one new event (the event copies counted as
// allocations).
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "bench/module-ui/GridTicks.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "gui/kit-ext/KitExt.h"
#include "module-ui/results/layers/CPdhResults.h"
#include "module-ui/results/layers/CPdhTickerTapes.h"
#include "module-ui/results/layers/CSdhResults.h"
#include "module-ui/results/layers/CSdhTickerTapes.h"
#include "module-ui/widgets/CEventStore.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Objects of the bench's own in port 0's slots, taken out again at the end.
class CSlots {
public:
    // Runs the undo steps while the managers are still alive, as members are destroyed after this
    // body. The steps run in planting order, so a slot may be planted once in a CSlots: a second
    // planting would be undone last and put back the first, already deleted object.
    ~CSlots()
    {
        for (auto& undo : m_undo)
            undo();
    }
    // The flag is true from its constructor's default value, with no write or commit after it.
    void flag(CBoolParameter** array)
    {
        auto* p = new CBoolParameter(&m_manager, nullptr, nullptr, true);
        keep(array, p);
    }
    // The result type follows from the slot array, the value type from the argument, so callers
    // pass a literal or variable of the width they want written. Names are numbered in planting
    // order, B0, B1 and so on, which keeps them distinct within one CSlots.
    template <class TResult, class TValue>
    void result(TResult** array, TValue value)
    {
        m_names.push_back("B" + std::to_string(m_names.size()));
        auto* r = new TResult(&m_results, m_names.back().c_str(), false);
        r->Write(value, 0);
        keep(array, r);
    }
    // The id ties the planted event to the log: the tape fixtures give the log events with the
    // same numbers as the ones planted here.
    template <class TEvent>
    void event(TEvent** array, int32_t id)
    {
        keep(array, new TEvent(nullptr, id));
    }

private:
    // Takes ownership of the object and puts it in element 0, leaving the other ports' elements
    // alone. The closure copies the array pointer, the former pointer and the object, so one list
    // can undo parameters, results and events of different types.
    template <class T>
    void keep(T** array, T* object)
    {
        T* before = array[0];
        array[0] = object;
        m_undo.emplace_back([array, before, object] {
            array[0] = before;
            delete object;
        });
    }
    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    CResultManager m_results;
    std::vector<std::string> m_names;
    std::vector<std::function<void()>> m_undo;
};

// Ticks of a grid whose rows are all shown; the screen is drawn between two
// ticks, as on the unit.
template <class TGrid>
void GridTicks(benchmark::State& state, CBenchFrame& frame)
{
    // The caller must have planted its slots before this point, because the grid is built for port
    // 0 from what they hold.
    TGrid grid(0);
    grid.createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 5, &frame, WS_VISIBLE, 0);
    drain();
    // Counts the rows that really have been created and reports them as a counter. A drop in
    // "rows" shows that a flag or result no longer enables its row, so timings of different runs
    // compare only when this number is the same.
    int shown = 0;
    for (int i = 0; i < TGrid::ROWS; ++i)
        shown += grid.isCreated(i) ? 1 : 0;
    TimedGridTicks(state, grid);
    state.counters["rows"] = shown;
    // The drain handles what the window's removal leaves queued while the grid object still
    // exists.
    grid.destroyWindow(0);
    drain();
}

void BM_SdhErrorsGridTick(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        // Declared outside GridTicks, so the planted objects outlive the grid made in there and
        // the slots are restored after it is gone.
        CSlots slots;
        for (CBoolParameter** f : {ppParamSonetMode, ppParamRxSdhStm16, ppParamRxSdhStm4, ppParamRxSdhStm1,
                                   ppParamRxSdhStm0, ppParamRxSdhStm0e, ppParamRxSdhContains, ppParamRxSdhLp})
            slots.flag(f);
        slots.result(ppResultEtimCnt, 3600u);
        // Counts become 1 to 9 in list order, so no row shows zero. The variable is 64 bits wide,
        // like the values of the count results it is written to.
        uint64_t n = 1;
        for (auto counts : {ppResultCodeErrCnt, ppResultSdhFasErrCnt, ppResultSdhB1ErrCnt, ppResultSdhB2ErrCnt,
                            ppResultSdhMsReiErrCnt, ppResultSdhB3ErrCnt, ppResultSdhHpReiErrCnt, ppResultSdhLpBipErrCnt,
                            ppResultSdhLpReiErrCnt})
            slots.result(counts, n++);
        // The rates follow the same order as the counts above. A row needs its pair, so a new row
        // takes an entry in both lists.
        for (auto rates : {ppResultCodeErrRate, ppResultSdhFasErrRate, ppResultSdhB1ErrRate, ppResultSdhB2ErrRate,
                           ppResultSdhMsReiErrRate, ppResultSdhB3ErrRate, ppResultSdhHpReiErrRate,
                           ppResultSdhLpBipErrRate, ppResultSdhLpReiErrRate})
            slots.result(rates, 1e-6f);
        GridTicks<CSdhErrorsResults>(state, frame);
    });
}
BENCHMARK(BM_SdhErrorsGridTick)->Unit(benchmark::kMicrosecond);

void BM_Ds3ErrorsGridTick(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        CSlots slots;
        for (CBoolParameter** f : {ppParamSonetMode, ppParamRx45mLine, ppParamRx45MFramed, ppParamRx45MCBit})
            slots.flag(f);
        slots.result(ppResultEtimCnt, 3600u);
        uint64_t n = 1;
        // Six counts with the values 1 to 6, matched by the six rates below. The code error slots
        // are also used by the SDH benchmark, which is possible because its CSlots has put them
        // back by then.
        for (auto counts : {ppResultCodeErrCnt, ppResult45MFasErrCnt, ppResult45MMFasErrCnt, ppResult45MCParErrCnt,
                            ppResult45MParErrCnt, ppResult45MReiErrCnt})
            slots.result(counts, n++);
        for (auto rates : {ppResultCodeErrRate, ppResult45MFasErrRate, ppResult45MMFasErrRate, ppResult45MCParErrRate,
                           ppResult45MParErrRate, ppResult45MReiErrRate})
            slots.result(rates, 1e-6f);
        GridTicks<CDs3ErrResults>(state, frame);
    });
}
BENCHMARK(BM_Ds3ErrorsGridTick)->Unit(benchmark::kMicrosecond);

// Includes the start event: the fixtures add that one first and then loop from 1 to 4999.
constexpr int kStored = 5000;
// The number of events the next-scan benchmarks append, one a pass. It sizes the stores and fixes
// the iteration count, and the two must stay in step.
constexpr int kNext = 20000;

// The section alarm tape of port 0 over a store of 5000 events after the
// start: alarms of the tape's six ids and error seconds of other layers.
struct SSectionTape {
    // Slots are planted and the store is filled in the constructor, so a tape built after the
    // fixture finds both ready.
    SSectionTape()
    {
        slots.flag(ppParamRxSdhLine);
        slots.flag(ppParamSonetMode);
        slots.event(ppEventLos, 100);
        slots.event(ppEventSdhLof, 201);
        slots.event(ppEventSdhOof, 202);
        slots.event(ppEventSdhRsTim, 204);
        slots.event(ppEventSdhMsAis, 200);
        slots.event(ppEventSdhMsRdi, 203);
        elapsed.Write(50000, 0);
        log.Add(new CEventStartStop(0, 0, true));
        const int32_t alarms[] = {100, 201, 202, 204, 200, 203};
        for (uint32_t i = 1; i < kStored; ++i) {
            // Odd i are alarms, even i are error seconds under ids 306 and 408, which are not
            // planted above. So i = 2 gives 306 and i = 4 gives 408, events the scan meets in the
            // store without their being the tape's own.
            if (i % 2)
                log.Add(new CEventAlarm(alarms[i % 6], i * 10, 15));
            else
                log.Add(new CUint32Event(i % 4 ? 306 : 408, i * 10, i));
        }
        store.updateData();
    }
    // One more alarm with the id planted for ppEventSdhMsAis. The caller chooses the time and
    // hands the new object to the log.
    static CEvent* next(uint32_t time) { return new CEventAlarm(200, time, 5); }
    CSlots slots;
    CEventLog log;
    // 5000 + 20000 + 16 = 25016, enough for the stored events and one more for each pass of the
    // next-scan benchmark.
    CEventStore store{kStored + kNext + 16, nullptr, &log};
    CResultManager results;
    CUint32Result start{&results, "STIM:CNT", false};
    CUint32Result elapsed{&results, "ETIM:CNT", false};
};

// The E1 tape of port 0 over a store of 5000 events after the start: alarms
// and error seconds of the tape's own ids, every row shown.
struct SE1Tape {
    SE1Tape()
    {
        for (CBoolParameter** f : {ppParamRx2mLine, ppParamRxContains2m, ppParamRx2MFramed, ppParamRx2MCrc})
            slots.flag(f);
        slots.event(ppEventLos, 100);
        slots.event(ppEventCodeErr, 101);
        slots.event(ppEvent2MAis, 700);
        slots.event(ppEvent2MLof, 701);
        slots.event(ppEvent2MLomf, 702);
        slots.event(ppEvent2MRdi, 703);
        slots.event(ppEvent2MFasErr, 704);
        slots.event(ppEvent2MCrcErr, 705);
        slots.event(ppEvent2MReiErr, 706);
        elapsed.Write(50000, 0);
        log.Add(new CEventStartStop(0, 0, true));
        const int32_t alarms[] = {100, 700, 701, 702, 703};
        const int32_t errors[] = {101, 704, 705, 706};
        for (uint32_t i = 1; i < kStored; ++i) {
            // Odd i reach all five alarm ids because 5 is odd as well: i = 1, 3, 5, 7, 9 gives
            // 700, 702, 100, 701, 703.
            if (i % 2)
                log.Add(new CEventAlarm(alarms[i % 5], i * 10, 15));
            else
                log.Add(new CUint32Event(errors[i % 4], i * 10, i));
        }
        store.updateData();
    }
    // An error second with the id planted for ppEvent2MFasErr, so the appended event belongs to a
    // row of this tape.
    static CEvent* next(uint32_t time) { return new CUint32Event(704, time, 2); }
    CSlots slots;
    CEventLog log;
    CEventStore store{kStored + kNext + 16, nullptr, &log};
    CResultManager results;
    CUint32Result start{&results, "STIM:CNT", false};
    CUint32Result elapsed{&results, "ETIM:CNT", false};
};

// A tape's first scan of the store: every stored event copied once.
template <class TTape, class TEvents>
void TapeFirstScan(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame&) {
        TEvents t;
        TTape tape(0, &t.store, &t.start, &t.elapsed);
        tape.zoomOut();
        // Reading the count also resets it, so allocations made during the setup do not enter the
        // average.
        TakeAllocationCount();
        for (auto _ : state) {
            // Makes the next scan a first scan again. It is inside the timed part but outside the
            // counted part: the time includes the clearing, the "copies" figure does not.
            tape.clearData();
            CountAllocations(true);
            tape.updateResult();
            CountAllocations(false);
        }
        state.counters["copies"] = static_cast<double>(TakeAllocationCount()) / static_cast<double>(state.iterations());
        state.counters["events"] = static_cast<double>(t.store.getNumberEvents());
    });
}

// The scan after one more event (TEvents::next), once the store is read.
template <class TTape, class TEvents>
void TapeNextScan(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame&) {
        TEvents t;
        TTape tape(0, &t.store, &t.start, &t.elapsed);
        tape.zoomOut();
        // Reads the 5000 stored events before the loop. Otherwise the first timed pass would be a
        // full scan and spoil both averages.
        tape.updateResult();
        // Starts at 50000, so the first appended event is at 50010 and follows the last stored one
        // at 49990. Steps of 10 keep the log in time order.
        uint32_t time = kStored * 10;
        TakeAllocationCount();
        for (auto _ : state) {
            state.PauseTiming();
            t.log.Add(TEvents::next(time += 10));
            // The event has to pass from the log into the store before the tape can see it. Both
            // steps are paused out of the time and lie outside the counted part.
            t.store.updateData();
            state.ResumeTiming();
            CountAllocations(true);
            tape.updateResult();
            CountAllocations(false);
        }
        state.counters["copies"] = static_cast<double>(TakeAllocationCount()) / static_cast<double>(state.iterations());
    });
}

BENCHMARK_TEMPLATE(TapeFirstScan, CSdhAlarmTickerTape, SSectionTape)->Unit(benchmark::kMicrosecond);
// The fixed iteration count keeps the appended events within the store's size. Left to itself, the
// library would choose the number of passes from the measured time.
BENCHMARK_TEMPLATE(TapeNextScan, CSdhAlarmTickerTape, SSectionTape)->Unit(benchmark::kMicrosecond)->Iterations(kNext);
BENCHMARK_TEMPLATE(TapeFirstScan, CE1TickerTape, SE1Tape)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(TapeNextScan, CE1TickerTape, SE1Tape)->Unit(benchmark::kMicrosecond)->Iterations(kNext);

}  // namespace
