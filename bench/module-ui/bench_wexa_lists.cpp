// The edition's pattern lists and SONET rate list: one refresh with nothing
// changed (us, allocations, and the trials it asked: one per row), and one
// tick of the automatic pattern box in its search, with its one write
// transaction (us), on the whole engine.
#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "module-ui/wexa/CAutoPrbsBox.h"
#include "module-ui/wexa/CSonetRateParameter.h"
#include "module-ui/wexa/CWexaPrbsParameter.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Counts the trials the list asks.
template <class TList>
class CCounted : public TList {
public:
    using TList::TList;
    // refreshUnchanged leaves the window open, so it is taken down here, after its early return
    // too. The qualified call goes straight to TList's version.
    ~CCounted() override { TList::destroyWindow(0); }
    // The list's refresh reaches this through the virtual call. The answer of TList is passed on
    // unchanged, so counting does not alter what the refresh does.
    bool Test(int index) override
    {
        ++trials;
        return TList::Test(index);
    }
    long trials = 0;
};

// Writes to instance 0. A key that is not found, or that belongs to another kind of parameter,
// gives a null pointer and is skipped without an error, so a mistyped key would leave the
// benchmark running on the old configuration.
void writeEnum(const char* key, int value)
{
    if (auto* p = dynamic_cast<CEnumParameter*>(ppParameterManager[0]->Find(key)))
        p->Write(value, 0);
}

// Shared by the three list benchmarks. It creates the window, refreshes once untimed so that the
// list has settled, clears both counters and then times refreshes with no write between them.
template <class TList>
void refreshUnchanged(benchmark::State& state, CBenchFrame& frame, TList& list)
{
    if (!list.createWindow(0, 27, 400, 27, 4000, &frame, WS_VISIBLE, 0)) {
        state.SkipWithError("no widget window");
        return;
    }
    drain();
    list.updateData();
    drain();
    TakeAllocationCount();
    // Creating the window and the first refresh may have asked trials too; without this they would
    // be spread over the timed iterations.
    list.trials = 0;
    for (auto _ : state) {
        CountAllocations(true);
        list.updateData();
        CountAllocations(false);
    }
    const double n = static_cast<double>(state.iterations());
    // Read once for the whole loop, since counting is off between refreshes: 50 allocations over
    // 100 refreshes would give 0.5.
    state.counters["allocs"] = static_cast<double>(TakeAllocationCount()) / n;
    state.counters["trials"] = static_cast<double>(list.trials) / n;
    // The loop hands out no messages, so whatever the refreshes posted is handled here, outside
    // the timing.
    drain();
}

// Uses the engine's starting configuration: nothing is written before the list is built.
void BM_PrbsListRefreshUnchanged(benchmark::State& state)
{
    blockbench::CBlockBench engine("wexa", AllBlocks(), 1);
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        CCounted<CWexaPrbsParameter> list(ppParamRxPrbsAuto[0], ppParamRxPrbsOos[0], ppParamRxPrbsPatt[0],
                                          "Test Pattern", nullptr);
        refreshUnchanged(state, frame, list);
    });
}
BENCHMARK(BM_PrbsListRefreshUnchanged)->Unit(benchmark::kMicrosecond);

void BM_TxPrbsListRefreshUnchanged(benchmark::State& state)
{
    blockbench::CBlockBench engine("wexa", AllBlocks(), 1);
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        {
            // A DS1 transmitter, so that its thru flag is valid.
            CWriteTransaction transaction(ppParameterManager[0], 0);
            writeEnum("TX:RATE:HI", 3);
            writeEnum("RX:RATE:HI", 3);
            writeEnum("TX:RATE:LO", 5);
            writeEnum("RX:RATE:LO", 5);
            // Committed and out of scope before the list is built, so the list starts from the new
            // rates and no transaction is open during the timing.
            transaction.Commit();
        }
        CCounted<CWexaTxPrbsParameter> list(ppParamTx1M5Thru[0], ppParamTxPrbsPatt[0], "Test Pattern", nullptr);
        refreshUnchanged(state, frame, list);
    });
}
BENCHMARK(BM_TxPrbsListRefreshUnchanged)->Unit(benchmark::kMicrosecond);

void BM_SonetRateListRefreshUnchanged(benchmark::State& state)
{
    blockbench::CBlockBench engine("wexa", AllBlocks(), 1);
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        {
            // Both sides SONET.
            CWriteTransaction transaction(ppParameterManager[0], 0);
            // The loop takes either kind of parameter: an enum gets 1, a bool gets true. A key
            // that is not found fails both casts and is skipped.
            for (const char* key : {"SONET", "RX:LINE", "TX:LINE"}) {
                CParameter* p = ppParameterManager[0]->Find(key);
                if (auto* e = dynamic_cast<CEnumParameter*>(p))
                    e->Write(1, 0);
                else if (auto* b = dynamic_cast<CBoolParameter*>(p))
                    b->Write(true, 0);
            }
            transaction.Commit();
        }
        CCounted<CSonetRateParameter> list(ppParamRxSdhRate[0], ppParamTxSdhRate[0], ppParamRxPortType[0],
                                           ppParamTxPortType[0], "SONET Rate", nullptr);
        refreshUnchanged(state, frame, list);
    });
}
BENCHMARK(BM_SonetRateListRefreshUnchanged)->Unit(benchmark::kMicrosecond);

// Sets the value and clears the suppressed flag as well, since writing the value alone would leave
// that flag as it was. An unknown key or a result that is not a bool is skipped.
void setResult(const char* key, bool on)
{
    if (auto* r = dynamic_cast<CBoolResult*>(ppResultManager[0]->FindResult(key))) {
        r->Write(on, 0);
        r->WriteSuppressed(false, 0);
    }
}

// The pattern never syncs: every tick writes the next pattern, over both
// passes of the DS1 list (34 patterns), then starts over from the search.
void BM_AutoPrbsTick(benchmark::State& state)
{
    blockbench::CBlockBench engine("wexa", AllBlocks(), 1);
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame&) {
        {
            CWriteTransaction transaction(ppParameterManager[0], 0);
            writeEnum("TX:RATE:HI", 3);
            writeEnum("RX:RATE:HI", 3);
            writeEnum("TX:RATE:LO", 5);
            writeEnum("RX:RATE:LO", 5);
            transaction.Commit();
        }
        // Both results are set before the first tick and stay on for the whole run, which keeps
        // the search moving on to the next pattern.
        setResult("LSS:CUR", true);
        setResult("BIT:CUR", true);
        // Deleted by hand: at once when show fails, otherwise after the loop, whether or not the
        // search has started.
        auto* box = new CAutoPrbsBox(0);
        if (!box->show(CAutoPrbsBox::POPUP_ID, 0x3020, 0, 0)) {
            delete box;
            state.SkipWithError("no box");
            return;
        }
        drain();
        // This untimed tick takes the box into its search. The check after it keeps the loop from
        // timing ticks in some other state.
        box->onTimer(CAutoPrbsBox::TIMER_ID);
        if (box->getState() != CAutoPrbsBox::PRBS_SEARCHING) {
            state.SkipWithError("no pattern search");
        } else {
            for (auto _ : state) {
                box->onTimer(CAutoPrbsBox::TIMER_ID);
                // The box has left its search. Going back to pattern 0 and giving one more tick,
                // both untimed, starts it again, so that the next timed tick is a search step like
                // the others.
                if (box->getState() != CAutoPrbsBox::PRBS_SEARCHING) {
                    state.PauseTiming();
                    box->setPrbs(0, false);
                    box->onTimer(CAutoPrbsBox::TIMER_ID);
                    state.ResumeTiming();
                }
            }
        }
        delete box;
        drain();
    });
}
// A fixed count instead of one chosen by the library: 30 timed ticks, fewer than the 34 patterns
// of the list.
BENCHMARK(BM_AutoPrbsTick)->Unit(benchmark::kMicrosecond)->Iterations(30);

}  // namespace
