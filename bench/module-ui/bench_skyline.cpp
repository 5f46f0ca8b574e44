// The skyline's 0.5 s tick on the whole engine with a full page: 10 columns
// of 9 bars over the engine's own alarm and error results of the skyline's
// layers. With nothing changed the tick draws nothing and allocates nothing;
// with every bar's state changed each bar repaints once (us, "allocs",
// "paints" per tick).
#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/measure/Result.h"
#include "module-ui/widgets/CSkylineSheet.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// 10 columns of 9 bars make the 90 bars that the checks and loops below rely on.
constexpr int kColumns = 10;
constexpr int kBars = 9;

// A bar that counts its paints.
template <class TBar>
class CCounted : public TBar {
public:
    using TBar::TBar;
    int onPaint(CDC* dc) override
    {
        ++paints;
        return TBar::onPaint(dc);
    }
    int paints = 0;
};

// One of seconds and count is set and the other null: seconds marks an alarm bar, count an error
// bar. The bar's class is chosen by that.
struct SResults {
    CBoolResult* current;
    CUint32Result* seconds;
    CUint64Result* count;
};

// The results of port 0's bars of the skyline table, in table order (the
// line layers share theirs).
std::vector<SResults> SkylineResults()
{
    std::vector<SResults> all;
    // Drops a table row whose current result or count is null in port 0, so the list can be
    // shorter than the table.
    auto add = [&](CBoolResult* c, CUint32Result* s, CUint64Result* n) {
        if (c && (s || n))
            all.push_back({c, s, n});
    };
// Each of these yields two arguments for add(). SKY_BAR pastes its Kind onto the name, so an alarm
// row becomes add(Current[0], Count[0], nullptr) and an error row add(Current[0], nullptr,
// Count[0]).
#define SKY_COUNT_alarm(Count) Count[0], nullptr
#define SKY_COUNT_error(Count) nullptr, Count[0]
// Column entries of the table expand to nothing; just the bars matter here.
#define SKY_COLUMN(...)
#define SKY_BAR(Column, Position, Sdh, Sonet, Kind, Current, Count, Validity, Target) \
    add(Current[0], SKY_COUNT_##Kind(Count));
#include "module-ui/results/skyline/SkylineColumns.def"
#undef SKY_COLUMN
#undef SKY_BAR
    return all;
}

void tick(benchmark::State& state, bool change)
{
    blockbench::CBlockBench engine("skyline", AllBlocks());
    if (!engine.Ready(state))
        return;
    // Read after the engine is ready, as the list copies the pointers found in the slots at this
    // moment.
    const std::vector<SResults> results = SkylineResults();
    // Fewer than 90 would make the loop below read past the end. Any beyond the first 90 are left
    // unused.
    if (results.size() < kColumns * kBars) {
        state.SkipWithError("fewer results than bars");
        return;
    }
    withFrame(state, [&](CBenchFrame& frame) {
        std::vector<CSkylineBox*> slots(kColumns * kBars);
        // The two counted bar classes have no common base with a counter, so the address of each
        // counter is kept instead.
        std::vector<int*> paints;
        for (size_t i = 0; i < slots.size(); ++i) {
            const SResults& r = results[i];
            // Puts the bar in a known state, not present and not suppressed, so that the first
            // change to true is a real one.
            r.current->Write(false, 0);
            r.current->WriteSuppressed(false, 0);
            if (r.seconds) {
                r.seconds->Write(0, 0);
                auto* bar = new CCounted<CSkylineAlarmBox>("LOF", r.current, r.seconds, &frame, 7, nullptr);
                paints.push_back(&bar->paints);
                slots[i] = bar;
            } else {
                r.count->Write(0, 0);
                auto* bar = new CCounted<CSkylineErrorBox>("B1", r.current, r.count, &frame, 7, nullptr);
                paints.push_back(&bar->paints);
                slots[i] = bar;
            }
        }
        std::vector<std::unique_ptr<CSkylineCol>> columns;
        std::vector<CSkylineCol*> columnSlots;
        for (int c = 0; c < kColumns; ++c) {
            columns.emplace_back(new CSkylineCol("Col", nullptr));
            // Column c takes the nine slots from c * 9: column 3 gets 27 to 35. The slots vector
            // has its full size from the start, so these addresses hold.
            columns.back()->SetBoxes(&slots[static_cast<size_t>(c * kBars)], kBars);
            columnSlots.push_back(columns.back().get());
        }
        // Declared after the columns, so it is destroyed before them.
        CSkylineSheet sheet;
        sheet.SetCols(columnSlots.data(), kColumns);
        if (!sheet.createWindow(0, 0, 500, 300, 3001, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no skyline window");
            return;
        }
        // The window's first paint is done here, before the count in "before" is taken.
        drain();
        auto painted = [&] {
            int total = 0;
            for (int* p : paints)
                total += *p;
            return total;
        };
        const int before = painted();
        bool present = false;
        TakeAllocationCount();
        uint64_t allocs = 0;
        for (auto _ : state) {
            if (change) {
                // Flipping the value makes each tick differ from the last; writing true every time
                // would change the bars just once. A result shared by two bars is written twice
                // with the same value.
                present = !present;
                for (size_t i = 0; i < slots.size(); ++i)
                    results[i].current->Write(present, 0);
            }
            // Allocations are counted for the tick alone. The writes above and the drain below,
            // where queued repaints run, are in the time but not in "allocs".
            CountAllocations(true);
            sheet.onTimer(CSkylineSheet::TIMER_ID);
            CountAllocations(false);
            allocs += TakeAllocationCount();
            drain();
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["allocs"] = static_cast<double>(allocs) / n;
        // With every bar repainted once this reads 90 per tick, and 0 when nothing is repainted.
        state.counters["paints"] = static_cast<double>(painted() - before) / n;
        // The window goes while the columns and the sheet object are still there, and the drain
        // clears what that leaves queued.
        sheet.destroyWindow(0);
        drain();
    });
}

void BM_SkylineTickNothingChanged(benchmark::State& state)
{
    tick(state, false);
}
BENCHMARK(BM_SkylineTickNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_SkylineTickEveryBarChanged(benchmark::State& state)
{
    tick(state, true);
}
BENCHMARK(BM_SkylineTickEveryBarChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
