// The FEAC Tasks page: the LED panel's tick with nothing changed (no paint)
// and with every LED changed (each repainted in the step), time per tick,
// allocations and paints; and building the page (us, allocations).
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "kit/testing.h"
#include "module-ui/tools/pdh/CFeacSetup.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Six FEAC messages of port 0 and its receive C-bit flag, planted for the run.
class CFeacObjects {
public:
    // Puts the object's own results into port 0's slots and remembers what was there, so code that
    // reads the slots sees these until the destructor runs.
    CFeacObjects()
    {
        // Both tables list the messages in the same order, so index i means the same message in
        // cur and in cnt. A change of order in one needs the same change in the other.
        CBoolResult** const cur[6] = {ppResult45MFeacLosCur,  ppResult45MFeacOofCur,      ppResult45MFeacAisCur,
                                      ppResult45MFeacIdleCur, ppResult45MFeacEqFailSaCur, ppResult45MFeacEqFailNsaCur};
        CUint32Result** const cnt[6] = {ppResult45MFeacLosCnt,      ppResult45MFeacOofCnt,
                                        ppResult45MFeacAisCnt,      ppResult45MFeacIdleCnt,
                                        ppResult45MFeacEqFailSaCnt, ppResult45MFeacEqFailNsaCnt};
        // Written and committed before the flag is planted, so a reader of the slot finds it
        // already true.
        m_cBit.Write(true, 0);
        m_cBit.Commit(0);
        m_savedCBit = ppParamRx45MCBit[0];
        ppParamRx45MCBit[0] = &m_cBit;
        for (int i = 0; i < 6; ++i) {
            m_cur[i] = std::make_unique<CBoolResult>(&m_results, nullptr, false);
            m_cnt[i] = std::make_unique<CUint32Result>(&m_results, nullptr, false);
            m_cur[i]->Validate(0);
            m_cnt[i]->Validate(0);
            // The two tables are local to the constructor, so the slot arrays' addresses are kept
            // for the destructor.
            m_curSlots[i] = cur[i];
            m_cntSlots[i] = cnt[i];
            m_savedCur[i] = cur[i][0];
            m_savedCnt[i] = cnt[i][0];
            cur[i][0] = m_cur[i].get();
            cnt[i][0] = m_cnt[i].get();
        }
    }
    // Puts the former pointers back first; the planted results are freed after this body, when the
    // members are destroyed, so no slot is left pointing at them.
    ~CFeacObjects()
    {
        ppParamRx45MCBit[0] = m_savedCBit;
        for (int i = 0; i < 6; ++i) {
            m_curSlots[i][0] = m_savedCur[i];
            m_cntSlots[i][0] = m_savedCnt[i];
        }
    }
    // Every message present (red) or every message gone (yellow).
    void Flip(bool present)
    {
        for (int i = 0; i < 6; ++i) {
            m_cur[i]->Write(present, 0);
            // The count is 1 in both cases and just the flag differs, so a message that is gone
            // still counts as one that has occurred.
            m_cnt[i]->Write(1, 0);
        }
    }

private:
    // The two managers are declared ahead of the parameter and results built on them, and so are
    // destroyed after them.
    CParamManager m_manager{nullptr, nullptr};
    CResultManager m_results;
    CBoolParameter m_cBit{&m_manager, nullptr, nullptr, false};
    CBoolParameter* m_savedCBit;
    std::unique_ptr<CBoolResult> m_cur[6];
    std::unique_ptr<CUint32Result> m_cnt[6];
    CBoolResult** m_curSlots[6];
    CUint32Result** m_cntSlots[6];
    CBoolResult* m_savedCur[6];
    CUint32Result* m_savedCnt[6];
};

// Measures one refresh of the LED panel together with the handling of the paints it causes.
void tick(benchmark::State& state, bool changing)
{
    withFrame(state, [&](CBenchFrame& frame) {
        // Declared before the panel: the slots are filled when the panel is built, and on every
        // way out, the early return included, the panel is destroyed before they are restored.
        CFeacObjects objects;
        CFeacLeds leds(0);
        if (!leds.createWindow(0, 0, 250, 200, 3000, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no panel window");
            return;
        }
        // Shows the starting state and clears its paints, so a steady tick has nothing left to
        // draw.
        leds.updateResult();
        drain();
        bool present = false;
        long paints = 0;
        TakeAllocationCount();
        for (auto _ : state) {
            if (changing) {
                // The first tick makes all six messages present, the second makes them gone, and
                // so on. Writing them is on the clock, but allocation counting starts later.
                present = !present;
                objects.Flip(present);
            }
            kit_test_trace_start();
            CountAllocations(true);
            leds.updateResult();
            // Must come before the trace is read: paints are handled here, and the trace holds
            // those handled since it was started this tick.
            drain();
            CountAllocations(false);
            KIT_TRACE_ENTRY entry;
            for (int i = 0; kit_test_trace_get(i, &entry); ++i)
                paints += entry.message == MSG_PAINT;
            kit_test_trace_stop();
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["allocs"] = static_cast<double>(TakeAllocationCount()) / n;
        state.counters["paints"] = static_cast<double>(paints) / n;
        leds.destroyWindow(0);
    });
}

void BM_FeacLedsTickSteady(benchmark::State& state)
{
    tick(state, false);
}
BENCHMARK(BM_FeacLedsTickSteady)->Unit(benchmark::kMicrosecond);

void BM_FeacLedsTickEveryLedChanged(benchmark::State& state)
{
    tick(state, true);
}
BENCHMARK(BM_FeacLedsTickEveryLedChanged)->Unit(benchmark::kMicrosecond);

// Covers the page's constructor alone: no window is created, so the frame parameter has no name.
void BM_FeacPageBuild(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame&) {
        // In place before the first page is built and restored after the last is deleted.
        CFeacObjects objects;
        TakeAllocationCount();
        for (auto _ : state) {
            CountAllocations(true);
            auto* page = new CFeacSetup(0);
            CountAllocations(false);
            // Keeps the compiler from dropping a page that is otherwise just deleted.
            benchmark::DoNotOptimize(page);
            state.PauseTiming();
            // Deleted off the clock and with counting off, so neither figure includes the
            // destructor.
            delete page;
            state.ResumeTiming();
        }
        state.counters["allocs"] = static_cast<double>(TakeAllocationCount()) / static_cast<double>(state.iterations());
    });
}
BENCHMARK(BM_FeacPageBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
