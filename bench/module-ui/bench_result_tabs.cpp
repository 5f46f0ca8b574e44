// The results page's seven tab changes on the whole engine with every
// layer flag of the page tables set, so each container builds all its
// pages: one change deletes the shown sheet, builds the next tab's and
// draws it (ms, allocations counted). The slowest stays under 50 ms here.
#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "module-ui/results/BrennResultsPage.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// In screen order; change i goes from tab i - 1 (the last for 0) to tab i.
const int kTabs[] = {206, 201, 202, 203, 204, 205, 207};

// True flags of their own in port 0's slots while it lives: every layer at
// once, which no received signal holds.
class CAllLayers {
public:
    CAllLayers()
    {
        CBoolParameter** arrays[] = {ppParamRxSdhSdh,      ppParamTxSdhSdh,       ppParamRxSdhSonet,
                                     ppParamTxSdhSonet,    ppParamRxOtnLine,      ppParamRxSdhContains,
                                     ppParamRxSdhLp,       ppParamRxContains140m, ppParamRxContains34m,
                                     ppParamRxContains8m,  ppParamRxContains2m,   ppParamRxContains45m,
                                     ppParamRxContains1m5, ppParamRxPrbsEn,       ppParamRxOptical,
                                     ppParamRxOpticalPelk, ppParamTempMeas};
        for (CBoolParameter** array : arrays) {
            m_slots.emplace_back(array, array[0]);
            m_flags.emplace_back(new CBoolParameter(&m_manager, nullptr, nullptr, true));
            array[0] = m_flags.back().get();
        }
    }
    ~CAllLayers()
    {
        for (auto& slot : m_slots)
            slot.first[0] = slot.second;
    }

private:
    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    std::vector<std::unique_ptr<CBoolParameter>> m_flags;
    std::vector<std::pair<CBoolParameter**, CBoolParameter*>> m_slots;
};

void BM_ResultTabChange(benchmark::State& state)
{
    blockbench::CBlockBench engine("results", AllBlocks());
    if (!engine.Ready(state))
        return;
    CAllLayers layers;
    const int to = static_cast<int>(state.range(0));
    const int from = (to + 6) % 7;
    withFrame(state, [&](CBenchFrame& frame) {
        CBrennResultsPage page("home results", 0);
        if (!page.createWindow(0, 0, 640, 400, 41113, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no page window");
            return;
        }
        drain();
        TakeAllocationCount();
        for (auto _ : state) {
            state.PauseTiming();
            page.onTabChangeNotify(kTabs[from], from);
            drain();
            state.ResumeTiming();
            CountAllocations(true);
            page.onTabChangeNotify(kTabs[to], to);
            drain();
            CountAllocations(false);
        }
        state.counters["allocs"] = static_cast<double>(TakeAllocationCount()) / static_cast<double>(state.iterations());
        state.counters["tab"] = kTabs[to];
    });
}
BENCHMARK(BM_ResultTabChange)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace
