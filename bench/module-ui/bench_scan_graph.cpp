// The jitter scan graphs on a 2 Mbit/s line: the 0.5 s refresh with no new
// point (nothing invalidated) and with one (its band only, drawn), and one
// full paint of the transfer graph with all its points and the mask (us).
#include "bench/module-ui/BenchFrame.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/sequence/SequenceMasks.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/sequence/SequenceScans.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "module-ui/tools/jitter/CScanGraphs.h"

#include <benchmark/benchmark.h>

namespace {

// The same window size for the three benchmarks, so their paint figures refer to equal areas.
constexpr int kWidth = 640, kHeight = 300;

// The receive line and the scan's results in port 0's slots while it lives.
struct SScan {
    SScan()
    {
        // The masks are shared, so they are made here only if they do not exist yet. The flag
        // records that, and the destructor then frees only masks this object made.
        if (pJtfMask2M == nullptr) {
            SequenceMasksCtor();
            masks = true;
        }
        // The flag is constructed false, so it takes the write and the commit to make the line
        // read as set.
        pdh.Write(true, 0);
        pdh.Commit(0);
        // Each swap puts the object's own parameter or result into the port's slot and keeps the
        // former pointer in the member. The same swaps in the destructor reverse this, before the
        // members themselves are destroyed.
        std::swap(ppParamRxSdhStm1o[0], stm1Slot);
        std::swap(ppParamRxPdhLine[0], pdhSlot);
        std::swap(ppParamRxPdhHiRate[0], rateSlot);
        std::swap(ppResultJtfValue[0], valuesSlot);
        std::swap(ppResultJtfResultNumber[0], countSlot);
        // The points are filled in advance as -1, -2, -3 and so on. The benchmarks then reveal
        // them by raising the count alone.
        for (uint32_t i = 0; i < uint32_t(kJtfScanPoints); ++i)
            values.Write(i, -1.0f - float(i), 0);
        values.Validate(0);
        count.Write(0, 0);
        count.Validate(0);
    }
    ~SScan()
    {
        std::swap(ppParamRxSdhStm1o[0], stm1Slot);
        std::swap(ppParamRxPdhLine[0], pdhSlot);
        std::swap(ppParamRxPdhHiRate[0], rateSlot);
        std::swap(ppResultJtfValue[0], valuesSlot);
        std::swap(ppResultJtfResultNumber[0], countSlot);
        if (masks)
            SequenceMasksDtor();
    }
    bool masks = false;
    CParamManager manager{nullptr, nullptr};
    CResultManager results;
    CBoolParameter stm1{&manager, "STM1O", nullptr, false};
    CBoolParameter pdh{&manager, "PDH", nullptr, false};
    CEnumParameter rate{&manager, 6, "HIRATE", nullptr, nullptr, 0};
    CFloatArrayResult values{&results, "JTF:VAL", uint32_t(kJtfScanPoints), false};
    CUint32Result count{&results, "JTF:NUM", false};
    // The slot pointers start at this object's own members, ready for the first swap. A copied
    // SScan would point into the original, so it must stay where it was made.
    CBoolParameter* stm1Slot = &stm1;
    CBoolParameter* pdhSlot = &pdh;
    CEnumParameter* rateSlot = &rate;
    CFloatArrayResult* valuesSlot = &values;
    CUint32Result* countSlot = &count;
};

void BM_ScanGraphRefreshNoPoint(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        SScan scan;
        // Three points are in before the window is first drawn, so the timed refreshes find the
        // count unchanged.
        scan.count.Write(3, 0);
        CJtfGraph graph(0);
        graph.createWindow(0, 0, kWidth, kHeight, 91, &frame, WS_VISIBLE, 0);
        drain();
        for (auto _ : state) {
            graph.updateResult();
            drain();
        }
        graph.destroyWindow(0);
        drain();
    });
}
BENCHMARK(BM_ScanGraphRefreshNoPoint)->Unit(benchmark::kMicrosecond);

void BM_ScanGraphRefreshOnePoint(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        SScan scan;
        CJtfGraph graph(0);
        graph.createWindow(0, 0, kWidth, kHeight, 91, &frame, WS_VISIBLE, 0);
        drain();
        uint32_t n = 0;
        for (auto _ : state) {
            state.PauseTiming();
            // One more point each time; a restart once all are in.
            n = n < 6 ? n + 1 : 1;
            // The count goes 1 to 6 and then back to 1. At 1 the graph is first emptied: count 0,
            // the whole window invalidated and drawn, with the timer paused. The timed refresh
            // after it thus adds a single point, as on the other passes.
            if (n == 1) {
                scan.count.Write(0, 0);
                graph.invalidateRect(nullptr, 0, 0);
                drain();
            }
            scan.count.Write(n, 0);
            state.ResumeTiming();
            // The refresh requests the redraw and the drain carries it out, so the time covers
            // both.
            graph.updateResult();
            drain();
        }
        graph.destroyWindow(0);
        drain();
    });
}
BENCHMARK(BM_ScanGraphRefreshOnePoint)->Unit(benchmark::kMicrosecond);

void BM_ScanGraphPaint(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        SScan scan;
        // Six is also the highest count the one-point benchmark reaches, so this paint matches its
        // fullest graph.
        scan.count.Write(6, 0);
        CJtfGraph graph(0);
        graph.createWindow(0, 0, kWidth, kHeight, 91, &frame, WS_VISIBLE, 0);
        drain();
        for (auto _ : state) {
            // A null rectangle stands for the whole window, so each pass repaints the full graph
            // although no result has changed.
            graph.invalidateRect(nullptr, 0, 0);
            drain();
        }
        graph.destroyWindow(0);
        drain();
    });
}
BENCHMARK(BM_ScanGraphPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
