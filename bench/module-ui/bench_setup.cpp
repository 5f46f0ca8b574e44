// A page refresh with nothing changed: a 20-row sheet of 29-value choice
// widgets on test parameters, and the General tab on the generic and section
// blocks. Time per refresh, heap allocations (none) and trials per widget
// (one per value).
#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "gui/framework/CMainFrame.h"
#include "gui/kit-ext/KitExt.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/setup/CBrennSetupPage.h"
#include "module-ui/setup/CGeneralSetup.h"
#include "module-ui/setup/CInterfaceSetup.h"
#include "module-ui/widgets/CConfigGridPage.h"
#include "module-ui/widgets/CGuiEnumParameter.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Refreshes the page, allocations counted; reports allocations per refresh.
void timeRefreshes(benchmark::State& state, const std::function<void()>& refresh)
{
    uint64_t allocations = 0;
    // Throws away whatever was counted before the loop, so the total holds the refreshes alone.
    TakeAllocationCount();
    for (auto _ : state) {
        // Counting is on just around the call, which keeps the benchmark loop's own work out of
        // the figure.
        CountAllocations(true);
        refresh();
        CountAllocations(false);
    }
    allocations += TakeAllocationCount();
    // iterations() gives the full number of passes once the loop has ended; 500 allocations over
    // 1000 refreshes would read 0.5.
    state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

constexpr int kRows = 20;
constexpr int kValues = 29;

// Counts the calls of Test and passes each on with its result unchanged, so the widget behaves as
// it would uncounted.
template <class TWidget>
class CCounted : public TWidget {
public:
    using TWidget::TWidget;
    bool Test(int value) override
    {
        ++trials;
        return TWidget::Test(value);
    }
    long trials = 0;
};

// Every other value refused, so each list holds about half the values.
class COddRule : public CRule {
public:
    // The rule enters itself with the parameter and keeps a plain pointer to it, so the parameter
    // has to outlive any vote.
    explicit COddRule(CEnumParameter* p) : CRule("odd values refused"), m_p(p) { p->Register(this); }
    // Judges the value on trial: 7 leaves remainder 1 and is refused. Of the values 0 to 28, 15
    // pass and 14 fail.
    bool Vote(uint8_t group) override { return m_p->ReadNew(group) % 2 == 0; }

private:
    CEnumParameter* m_p;
};

class CRowsSheet : public CConfigGridPage {
public:
    explicit CRowsSheet(CParamManager* manager) : CConfigGridPage("Rows")
    {
        static std::vector<std::string> texts;
        static std::vector<const char*> names;
        // The texts are shared by all sheets and made once, as the benchmark library may call the
        // function several times. The strings are all in place before the first c_str() is taken:
        // growth of the vector moves them, and a pointer into a short string would then dangle.
        if (names.empty()) {
            for (int v = 0; v < kValues; ++v)
                texts.push_back("value " + std::to_string(v));
            for (const std::string& t : texts)
                names.push_back(t.c_str());
        }
        for (int i = 0; i < kRows; ++i) {
            m_keys.push_back("ROW" + std::to_string(i));
            m_params.push_back(
                std::make_unique<CEnumParameter>(manager, kValues, m_keys.back().c_str(), nullptr, nullptr, 0));
            m_rules.push_back(std::make_unique<COddRule>(m_params.back().get()));
            m_widgets.push_back(
                std::make_unique<CCounted<CGuiEnumParameter>>(m_params.back().get(), "Row", names.data(), nullptr));
            // The widget lives on the heap, so this plain pointer stays valid when m_widgets
            // grows.
            m_slots[i] = m_widgets.back().get();
        }
        m_grid.SetParameters(m_slots, kRows, 1);
    }
    // The window is taken down while the widgets still exist; the members go after this body and
    // before the base class.
    ~CRowsSheet() override { destroyWindow(0); }
    long trials() const
    {
        long n = 0;
        for (const auto& w : m_widgets)
            n += w->trials;
        return n;
    }

private:
    std::vector<std::string> m_keys;
    // Destruction runs in reverse order of declaration: widgets first, then the rules, then the
    // parameters both were given.
    std::vector<std::unique_ptr<CEnumParameter>> m_params;
    std::vector<std::unique_ptr<COddRule>> m_rules;
    std::vector<std::unique_ptr<CCounted<CGuiEnumParameter>>> m_widgets;
    CGuiObject* m_slots[kRows];
};

void BM_RefreshTwentyChoicesOf29Values(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        CParamManager manager(nullptr, nullptr);
        CRowsSheet sheet(&manager);
        if (!sheet.createWindow(0, 0, 640, 20 * 27, 203, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no sheet window");
            return;
        }
        // Leaves out trials made while the sheet was built and its window created.
        const long before = sheet.trials();
        timeRefreshes(state, [&] { sheet.onCommand(0, 0x2001, nullptr); });
        // With 1000 refreshes, 580000 trials / 1000 / 20 rows gives 29, one per value.
        state.counters["trials_per_widget"] =
            static_cast<double>(sheet.trials() - before) / static_cast<double>(state.iterations()) / kRows;
    });
}
BENCHMARK(BM_RefreshTwentyChoicesOf29Values)->Unit(benchmark::kMicrosecond);

void BM_RefreshGeneralTab(benchmark::State& state)
{
    // The engine is made outside the frame's callback, so the page inside is gone before the
    // engine is.
    blockbench::CBlockBench engine("setup", {BLOCK_OF(GenRx), BLOCK_OF(GenTx), BLOCK_OF(SohRx), BLOCK_OF(SohTx)});
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        CBrennSetupPage page("Setup", 0);
        if (!page.createWindow(0, 0, 640, 400, 41111, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no page window");
            return;
        }
        page.onTabChangeNotify(CBrennSetupPage::TAB_GENERAL, 2);
        drain();
        // Asked after the tab change has been drained; without the General sheet the loop would
        // time some other refresh, so the run is skipped.
        if (!page.getGeneralSetup()) {
            state.SkipWithError("no General sheet");
            return;
        }
        timeRefreshes(state, [&] { page.onCommand(0, 0x2001, nullptr); });
        drain();
    });
}
BENCHMARK(BM_RefreshGeneralTab)->Unit(benchmark::kMicrosecond);

// The 69-row coupled interface sheet and the Signal tab's once-a-second
// refresh, on the whole engine.
void BM_RefreshCoupledInterfaceSheet(benchmark::State& state)
{
    blockbench::CBlockBench engine("setup", AllBlocks());
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        CInterfaceCoupledSetup sheet(0);
        if (!sheet.createWindow(0, 0, 640, 400, 41513, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no sheet window");
            return;
        }
        drain();
        // The loop does not drain, so work that the refresh merely queues is left out of the time.
        timeRefreshes(state, [&] { sheet.onCommand(0, 0x2001, nullptr); });
        drain();
    });
}
BENCHMARK(BM_RefreshCoupledInterfaceSheet)->Unit(benchmark::kMicrosecond);

void BM_RefreshSignalTab(benchmark::State& state)
{
    blockbench::CBlockBench engine("setup", AllBlocks());
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        CBrennSetupPage page("Setup", 0);
        if (!page.createWindow(0, 0, 640, 400, 41111, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no page window");
            return;
        }
        drain();
        // No tab change is sent here, so the refresh meets the page as createWindow left it.
        timeRefreshes(state, [&] { page.onMaintain(0); });
        drain();
    });
}
BENCHMARK(BM_RefreshSignalTab)->Unit(benchmark::kMicrosecond);

}  // namespace
