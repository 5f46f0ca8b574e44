// The structure diagram's refresh on the whole engine (an SDH receiver): with
// nothing changed, and after the mapping changed (every box tried once, only
// the boxes and lines whose state changed repainted); the 30-row coupled
// pattern sheet's refresh on test objects of its own, put in the engine's
// slots while it runs. Time per refresh (us), allocations and lines drawn
// again.
#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "gui/framework/CMainFrame.h"
#include "gui/kit-ext/KitExt.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/engine/PendingArrays.h"
#include "module-ui/setup/CPatternSetup.h"
#include "module-ui/setup/CStructureBoxSetup.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Shared loop of both benchmarks below: between() prepares an iteration off the clock, refresh()
// is the step that is timed and whose allocations are counted. Both are called once per iteration,
// in that order.
void timeRefreshes(benchmark::State& state, const std::function<void()>& between, const std::function<void()>& refresh)
{
    uint64_t allocations = 0;
    // Throws away what was counted before, so the average holds this loop's allocations alone.
    TakeAllocationCount();
    for (auto _ : state) {
        state.PauseTiming();
        between();
        state.ResumeTiming();
        // Switched on after between() has returned, so allocations made by the preparation stay
        // out of the count. The count then adds up over the whole loop and is taken once at the
        // end.
        CountAllocations(true);
        refresh();
        CountAllocations(false);
    }
    allocations += TakeAllocationCount();
    state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// Writes one parameter in a transaction of its own and returns whether the commit succeeded. The
// transaction is opened on the parameter's own manager, so p must not be null.
bool write(CEnumParameter* p, int32_t v)
{
    CWriteTransaction t(p->getManager(), 0);
    p->Write(v, 0);
    return t.Commit();
}

// Arg 0: nothing changed; 1: the container flips between VC-4 and VC-12.
void BM_RefreshStructureDiagram(benchmark::State& state)
{
    blockbench::CBlockBench engine("diagram", AllBlocks());
    if (!engine.Ready(state))
        return;
    // Three separate commits, in this order; the first that fails stops the rest and skips the
    // benchmark. The last one sets the container to 4, the value the flipping below starts from.
    if (!write(ppParamRxLine[0], 1) || !write(ppParamRxSdhAuType[0], 1) || !write(ppParamRxSdhVcType[0], 4)) {
        state.SkipWithError("no SDH receiver");
        return;
    }
    const bool flip = state.range(0) != 0;
    withFrame(state, [&](CBenchFrame& frame) {
        CStructureBoxSetup page(0, true);
        if (!page.createWindow(0, 0, 800, 460, 41545, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no page window");
            return;
        }
        drain();
        // Must agree with the container type written during the set-up. Starting from 4, the first
        // flip writes 2, the second 4 and so on, so each write asks for a value other than the
        // last.
        int32_t vc = 4;
        // Read after the first drain(), so lines drawn while the page was coming up don't count as
        // redrawn.
        const long before = page.getLinesRedrawn();
        timeRefreshes(
            state,
            [&] {
                if (flip) {
                    vc = vc == 4 ? 2 : 4;
                    write(ppParamRxSdhVcType[0], vc);
                }
                // Done in both cases: messages left by the previous refresh, or by the write just
                // made, are handled here while the clock is stopped.
                drain();
            },
            [&] { page.onCommand(0, 0x2001, nullptr); });
        // The refresh is started by calling onCommand directly, so no time for posting or
        // dispatching the command is included.
        state.counters["lines_redrawn"] =
            static_cast<double>(page.getLinesRedrawn() - before) / static_cast<double>(state.iterations());
        drain();
    });
}
BENCHMARK(BM_RefreshStructureDiagram)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The pattern test's objects of port 0, on a manager of the benchmark's own;
// whatever the slots held comes back when they go.
class CPatternObjects {
public:
    // Each receive object has a transmit partner built with the same arguments, apart from OOS,
    // which is receive only, and TXPRBS, which is transmit only. All belong to m_manager, not to
    // an engine.
    CPatternObjects()
    {
        place(ppParamRxPrbsOos, new CBoolParameter(&m_manager, "OOS", nullptr, false));
        place(ppParamRxPrbsPatt, new CEnumParameter(&m_manager, 29, "RXPATT", nullptr, nullptr, 3));
        place(ppParamTxPrbsPatt, new CEnumParameter(&m_manager, 29, "TXPATT", nullptr, nullptr, 3));
        place(ppParamRxPrbsInvert, new CBoolParameter(&m_manager, "RXINV", nullptr, false));
        place(ppParamTxPrbsInvert, new CBoolParameter(&m_manager, "TXINV", nullptr, false));
        place(ppParamTxPrbs, new CBoolParameter(&m_manager, "TXPRBS", nullptr, true));
        place(ppParamRxPrbsDword, new CUint32Parameter(&m_manager, "RXW", nullptr, 0, 0xFFFFFFFFu, 0));
        place(ppParamTxPrbsDword, new CUint32Parameter(&m_manager, "TXW", nullptr, 0, 0xFFFFFFFFu, 0));
        place(ppParamRxPrbsDwordBits, new CUint8Parameter(&m_manager, "RXB", nullptr, 3, 32, 3));
        place(ppParamTxPrbsDwordBits, new CUint8Parameter(&m_manager, "TXB", nullptr, 3, 32, 3));
        // The user words take one slot per index n; the calls above use the default index 0.
        for (int n = 0; n < patternsetup::USER_WORDS; ++n) {
            place(ppParamRxPrbsDword32, new CUint32Parameter(&m_manager, "RX32", nullptr, 0, 0xFFFFFFFFu, 0), n);
            place(ppParamTxPrbsDword32, new CUint32Parameter(&m_manager, "TX32", nullptr, 0, 0xFFFFFFFFu, 0), n);
        }
    }
    // Undoes the placements last to first, so a slot filled twice would still end with what it
    // held at the start. The body runs before the members are destroyed, so m_manager still exists
    // while its parameters are deleted.
    ~CPatternObjects()
    {
        for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it)
            (*it)();
    }

private:
    // Puts p in the slot, takes ownership of it and records how to undo this. T is deduced from
    // both arguments, so the object must have exactly the slot's type. The former content may be
    // null; it is just put back.
    template <class T>
    void place(T** array, T* p, int index = 0)
    {
        T* const held = array[index];
        array[index] = p;
        // Captures by value, because the closure runs long after place() has returned. The slot
        // gets its old pointer back before p is deleted, so it never points at a deleted object.
        m_restore.emplace_back([array, p, index, held] {
            array[index] = held;
            delete p;
        });
    }
    // Declared first and so destroyed last, after the list of closures.
    CParamManager m_manager{nullptr, nullptr};
    std::vector<std::function<void()>> m_restore;
};

void BM_RefreshCoupledPatternSheet(benchmark::State& state)
{
    // Made outside the frame's function, so the objects are in the slots before the sheet is built
    // and stay there until the sheet and the frame's run are over.
    CPatternObjects objects;
    withFrame(state, [&](CBenchFrame& frame) {
        CCoupledPatternSetup sheet(0);
        if (!sheet.createWindow(0, 0, 640, 400, 41543, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no sheet window");
            return;
        }
        drain();
        // Nothing is changed or drained between two refreshes, so each one after the first finds
        // the values the previous one found.
        timeRefreshes(
            state, [] {}, [&] { sheet.onCommand(0, 0x2001, nullptr); });
        drain();
    });
}
BENCHMARK(BM_RefreshCoupledPatternSheet)->Unit(benchmark::kMicrosecond);

}  // namespace
