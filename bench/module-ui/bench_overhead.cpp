// One refresh of a 10 x 9 overhead sheet (nine rows of nine result bytes and
// a caption row): with nothing changed, with one byte changed, and with
// every byte changed. Time per refresh, heap allocations (none) and value
// areas drawn.
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "module-ui/widgets/COverheadBox.h"
#include "module-ui/widgets/COverheadRow.h"
#include "module-ui/widgets/COverheadSheet.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The nine columns and nine data rows give 81 result bytes, one for each value box; the caption
// row adds boxes but no bytes.
constexpr int kColumns = 9;
constexpr int kDataRows = 9;

// Changes the bytes before each refresh: none, one, or all.
void refreshSheet(benchmark::State& state, int changed)
{
    // The objects are declared from the bottom up: results, boxes, rows, then the sheet.
    // Destruction runs the other way, so the sheet goes before the rows and boxes it points to.
    withFrame(state, [&](CBenchFrame& frame) {
        CResultManager results;
        CUint8ArrayResult bytes(&results, "OH", kColumns * kDataRows, false);
        bytes.Validate(0);
        // Boxes are owned here, while the second vector holds the plain pointers in the array form
        // that SetBoxes takes. The captions and rows below are kept in the same two-vector way.
        std::vector<std::unique_ptr<COverheadBox>> boxes;
        std::vector<COverheadBox*> slots;
        // Box i shows byte i, counted row by row: row 2, column 3 is byte 2 * 9 + 3 = 21.
        for (int i = 0; i < kColumns * kDataRows; ++i) {
            boxes.emplace_back(new COverheadBoxResultMultiArray("B", "B", PIXEL_lightwhite, PIXEL_black, &bytes, i,
                                                                i + 1, COverheadBox::PAGE_RESULT, 60));
            slots.push_back(boxes.back().get());
        }
        std::vector<std::unique_ptr<COverheadBox>> captions;
        std::vector<COverheadBox*> captionSlots;
        for (int c = 0; c < kColumns; ++c) {
            captions.emplace_back(new COverheadBoxLabel("col", PIXEL_lightwhite, PIXEL_black, 60));
            captionSlots.push_back(captions.back().get());
        }
        std::vector<std::unique_ptr<COverheadRow>> rows;
        std::vector<COverheadRow*> rowSlots;
        // The caption row goes in first and so becomes row 0 of the sheet; data row r is then
        // sheet row r + 1.
        rows.emplace_back(new COverheadRow(false));
        rows.back()->SetBoxes(captionSlots.data(), kColumns);
        rowSlots.push_back(rows.back().get());
        for (int r = 0; r < kDataRows; ++r) {
            rows.emplace_back(new COverheadRow(true));
            // Passes a window of nine pointers into slots, which must not grow after this. The
            // last row, r = 8, starts at 72 and ends at 80, the last box.
            rows.back()->SetBoxes(&slots[r * kColumns], kColumns);
            rowSlots.push_back(rows.back().get());
        }
        COverheadSheet sheet(false);
        sheet.SetRows(rowSlots.data(), static_cast<int>(rowSlots.size()));
        if (!sheet.createWindow(0, 0, 560, 450, 900, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no sheet window");
            return;
        }
        drain();
        uint8_t value = 0;
        long drawn = 0;
        TakeAllocationCount();
        for (auto _ : state) {
            // The value moves on in every pass, and a wrap from 255 to 0 is still a change, so
            // each written byte differs from the pass before. With changed = 0 nothing is written;
            // it must not exceed the 81 bytes of the array.
            ++value;
            for (int i = 0; i < changed; ++i)
                bytes.Write(i, value, 0);
            // Counting covers the refresh alone and leaves out the writes above, although their
            // time is measured.
            CountAllocations(true);
            sheet.updateData();
            CountAllocations(false);
            drawn += sheet.getLastDrawn();
        }
        // Dividing by the number of passes turns the sums into means per refresh: 81 areas drawn
        // in each of 100 passes would show as 81, not 8100.
        const double n = static_cast<double>(state.iterations());
        state.counters["allocs"] = static_cast<double>(TakeAllocationCount()) / n;
        state.counters["drawn"] = static_cast<double>(drawn) / n;
        sheet.destroyWindow(0);
    });
}

void BM_OverheadRefreshNothingChanged(benchmark::State& state)
{
    refreshSheet(state, 0);
}
BENCHMARK(BM_OverheadRefreshNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_OverheadRefreshOneByte(benchmark::State& state)
{
    refreshSheet(state, 1);
}
BENCHMARK(BM_OverheadRefreshOneByte)->Unit(benchmark::kMicrosecond);

void BM_OverheadRefreshEveryByte(benchmark::State& state)
{
    refreshSheet(state, kColumns * kDataRows);
}
BENCHMARK(BM_OverheadRefreshEveryByte)->Unit(benchmark::kMicrosecond);

}  // namespace
