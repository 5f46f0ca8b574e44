/*
 * Builds the analysis tab's pages from PerformancePages.def, which is expanded twice: into a list
 * of indexes checked at compile time, and into the constructor's assignments. A row whose
 * condition is null for the port leaves a null slot, and the filled table then goes to the base
 * class. Teardown runs window, base table, entries, because the base works on the same array.
 */
#include "module-ui/results/analysis/CPerformanceResults.h"

#include "engine/blocks/perf/G821RxParams.h"
#include "engine/blocks/perf/G826RxParams.h"
#include "engine/blocks/perf/G828RxParams.h"
#include "engine/blocks/perf/G829RxParams.h"
#include "engine/blocks/perf/M2100RxParams.h"
#include "engine/blocks/perf/M2101RxParams.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "module-ui/results/analysis/CNoPerfResults.h"
#include "module-ui/results/analysis/PageTables.h"
#include "module-ui/results/analysis/PerformanceGrids.h"
#include "store/strtable/QuorStrTable.h"

namespace {

constexpr int kIndexes[] = {
#define PERF_PAGE(Index, Sheet, Args, Condition) Index,
#include "module-ui/results/analysis/PerformancePages.def"
#undef PERF_PAGE
};
static_assert(sizeof kIndexes / sizeof kIndexes[0] == CPerformanceResults::PAGES, "one row a page");
// Together with the row count this proves that the constructor assigns each slot exactly once.
static_assert(analysispages::InOrder(kIndexes), "the rows of PerformancePages.def come in index order");

}  // namespace

CPerformanceResults::CPerformanceResults(int port) : CTabSheetPageCtrl(ID_BASE)
{
    // Condition is indexed by port, so a port other than 1 becomes 0: port 5 gives 0.
    port = port == 1 ? 1 : 0;
    analysispages::Clear(m_ppPages, PAGES);
    // A page whose condition the engine does not hold is no page.
#define PERF_PAGE(Index, Sheet, Args, Condition) \
    m_ppPages[Index] = Condition[port] ? new CValidPageParameter(new Sheet Args, Condition[port], nullptr) : nullptr;
#include "module-ui/results/analysis/PerformancePages.def"
#undef PERF_PAGE
    SetPages(m_ppPages, PAGES);
}

CPerformanceResults::~CPerformanceResults()
{
    // The windows first (the page control walks its entries).
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // The base lets go of the array before its entries are deleted.
    SetPages(nullptr, 0);
    analysispages::Delete(m_ppPages, PAGES);
}

CTabSheetPageCtrl::CPageParameter* CPerformanceResults::getPage(int index) const
{
    return analysispages::At(m_ppPages, PAGES, index);
}
