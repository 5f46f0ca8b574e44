/*
 * Builds the alarms/errors container by expanding one page table twice, first into an index list
 * that gives the slot count, then into statements that fill the slots. The base constructor has to
 * size the slots before a row is placed, and setPages runs last.
 */
#include "module-ui/results/CAlarmsErrorsTab.h"

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "module-ui/results/ResultPageRows.h"
#include "module-ui/results/layers/COtnResults.h"
#include "module-ui/results/layers/CPdhResults.h"
#include "module-ui/results/layers/CSdhResults.h"
#include "module-ui/results/skyline/CSDHSkyline.h"
#include "module-ui/results/skyline/CValidSkylinePageParameter.h"

namespace {

constexpr int kIndexes[] = {
#define RESULT_PAGE RESULT_PAGE_INDEX
#include "module-ui/results/AlarmsErrorsPages.def"
#undef RESULT_PAGE
};
static_assert(ResultRowsInOrder(kIndexes), "the rows of AlarmsErrorsPages.def come in index order");

}  // namespace

CAlarmsErrorsTab::CAlarmsErrorsTab(int port, bool flag)
    : CResultPageCtrl(static_cast<int>(sizeof kIndexes / sizeof kIndexes[0]))
{
    // Folded to 0 or 1 because the expanded rows index the condition arrays with this very
    // variable.
    port = port == 1 ? 1 : 0;
#define RESULT_PAGE RESULT_PAGE_BUILD
#include "module-ui/results/AlarmsErrorsPages.def"
#undef RESULT_PAGE
    setPages();
}
