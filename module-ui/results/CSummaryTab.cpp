/*
 * Turns the summary page table into slots, checking the row order at compile time and building the
 * rows in the constructor.
 */
#include "module-ui/results/CSummaryTab.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "module-ui/results/ResultPageRows.h"
#include "module-ui/results/summary/CMappingSheets.h"
#include "module-ui/results/summary/CSummaryResults.h"

namespace {

// The length of this list is the slot count passed to the base, so adding a row to the table
// enlarges the container.
constexpr int kIndexes[] = {
#define RESULT_PAGE RESULT_PAGE_INDEX
#include "module-ui/results/SummaryPages.def"
#undef RESULT_PAGE
};
static_assert(ResultRowsInOrder(kIndexes), "the rows of SummaryPages.def come in index order");

}  // namespace

CSummaryTab::CSummaryTab(int port, bool /*flag*/)
    : CResultPageCtrl(static_cast<int>(sizeof kIndexes / sizeof kIndexes[0]))
{
    port = port == 1 ? 1 : 0;
#define RESULT_PAGE RESULT_PAGE_BUILD
#include "module-ui/results/SummaryPages.def"
#undef RESULT_PAGE
    setPages();
}
