/*
 * Builds the ticker container from its page table. The constructor first settles the port and
 * looks up that port's event store, since the expanded rows can name both, and then passes the
 * filled slots to the page control.
 */
#include "module-ui/results/CTickerTab.h"

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "module-ui/results/ResultPageRows.h"
#include "module-ui/results/layers/COtnTickerTapes.h"
#include "module-ui/results/layers/CPdhTickerTapes.h"
#include "module-ui/results/layers/CSdhTickerTapes.h"
#include "module-ui/widgets/BrennEventStores.h"

namespace {

constexpr int kIndexes[] = {
#define RESULT_PAGE RESULT_PAGE_INDEX
#include "module-ui/results/TickerPages.def"
#undef RESULT_PAGE
};
static_assert(ResultRowsInOrder(kIndexes), "the rows of TickerPages.def come in index order");

}  // namespace

CTickerTab::CTickerTab(int port) : CResultPageCtrl(static_cast<int>(sizeof kIndexes / sizeof kIndexes[0]))
{
    port = port == 1 ? 1 : 0;
    // The main frame's store of the port; none without a module frame.
    IBrennEventStores* stores = IBrennEventStores::ofFrame();
    // Chosen with the port already folded to 0 or 1, so the store and the conditions belong to the
    // same port. It is null when no frame supplies one.
    CEventStore* events = stores ? stores->getEventStore(port) : nullptr;
#define RESULT_PAGE RESULT_PAGE_BUILD
#include "module-ui/results/TickerPages.def"
#undef RESULT_PAGE
    setPages();
}
