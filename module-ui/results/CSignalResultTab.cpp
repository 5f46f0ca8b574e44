/*
 * Fills the signal tab's slots from its page table. The constructor's port, flag and opticalEvents
 * are what the expanded rows can name in their arguments, so all three must be settled before the
 * second include, and setPages follows once the slots are filled.
 */
#include "module-ui/results/CSignalResultTab.h"

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "module-ui/results/CTempResults.h"
#include "module-ui/results/ResultPageRows.h"
#include "module-ui/results/signal/CFreqResults.h"
#include "module-ui/results/signal/CLevelSheet.h"
#include "module-ui/results/signal/COpticalHistogram.h"
#include "module-ui/results/signal/CSfpResults.h"
#include "module-ui/widgets/BrennEventStores.h"

namespace {

constexpr int kIndexes[] = {
#define RESULT_PAGE RESULT_PAGE_INDEX
#include "module-ui/results/SignalPages.def"
#undef RESULT_PAGE
};
static_assert(ResultRowsInOrder(kIndexes), "the rows of SignalPages.def come in index order");

}  // namespace

CSignalResultTab::CSignalResultTab(int port, bool flag)
    : CResultPageCtrl(static_cast<int>(sizeof kIndexes / sizeof kIndexes[0]))
{
    port = port == 1 ? 1 : 0;
    IBrennEventStores* stores = IBrennEventStores::ofFrame();
    // Null when there is no frame to supply the stores; the rows are built all the same.
    CEventStore* opticalEvents = stores ? stores->getOpticalPowerStore(port) : nullptr;
#define RESULT_PAGE RESULT_PAGE_BUILD
#include "module-ui/results/SignalPages.def"
#undef RESULT_PAGE
    setPages();
}
