/*
 * Builds one histogram page per table row and answers queries about those pages by index. The
 * constructor picks the title naming and the event store once, fills the page array from the table
 * and gives it to the page control. The getters go through getPage, so an absent page is handled
 * in one place, and the destructor takes the array back before deleting the entries.
 */
#include "module-ui/results/analysis/CHistogramTab.h"

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/results/analysis/PageTables.h"
#include "module-ui/widgets/BrennEventStores.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/CHistogramSheet.h"
#include "store/strtable/QuorStrTable.h"

namespace {

constexpr int kIndexes[] = {
#define HISTOGRAM(Index, Sdh, Sonet, EventId, Condition) Index,
#include "module-ui/results/analysis/HistogramPages.def"
#undef HISTOGRAM
};
// The page array has a fixed size, so a row added to the table without changing PAGES stops the
// build here.
static_assert(sizeof kIndexes / sizeof kIndexes[0] == CHistogramTab::PAGES, "one row a page");
static_assert(analysispages::InOrder(kIndexes), "the rows of HistogramPages.def come in index order");

// Same rows as kIndexes, so a page index also finds its event id.
constexpr int kEventIds[] = {
#define HISTOGRAM(Index, Sdh, Sonet, EventId, Condition) EventId,
#include "module-ui/results/analysis/HistogramPages.def"
#undef HISTOGRAM
};

// False when the engine holds no such parameter, which gives the SDH titles.
bool sonetMode(int port)
{
    CBoolParameter* mode = ppParamSonetMode[port];
    return mode && mode->Read(CGuiObject::getGroup());
}

CEventStore* eventStore(int port)
{
    IBrennEventStores* stores = IBrennEventStores::ofFrame();
    return stores ? stores->getEventStore(port) : nullptr;
}

}  // namespace

CHistogramTab::CHistogramTab(int port) : CTabSheetPageCtrl(ID_BASE)
{
    port = port == 1 ? 1 : 0;
    analysispages::Clear(m_ppPages, PAGES);
    // Read once for all pages: a later change of mode leaves the titles as they are until the tab
    // is built anew.
    const bool sonet = sonetMode(port);
    CEventStore* store = eventStore(port);
    // A page whose condition the engine does not hold is no page.
#define HISTOGRAM(Index, Sdh, Sonet, EventId, Condition)                                                         \
    if (Condition[port]) {                                                                                       \
        m_pTitles[Index] = sonet ? Sonet : Sdh;                                                                  \
        m_ppPages[Index] = new CValidPageParameter(                                                              \
            new CHistogramSheet(m_pTitles[Index], store, ppResultStimCnt[port], ppResultEtimCnt[port], EventId), \
            Condition[port], nullptr);                                                                           \
    } else {                                                                                                     \
        m_ppPages[Index] = nullptr;                                                                              \
    }
#include "module-ui/results/analysis/HistogramPages.def"
#undef HISTOGRAM
    SetPages(m_ppPages, PAGES);
}

CHistogramTab::~CHistogramTab()
{
    // The windows first (the page control walks its entries).
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // The page control lets go of the array before its entries are deleted.
    SetPages(nullptr, 0);
    analysispages::Delete(m_ppPages, PAGES);
}

CTabSheetPageCtrl::CPageParameter* CHistogramTab::getPage(int index) const
{
    return analysispages::At(m_ppPages, PAGES, index);
}

// The cast holds because the constructor wraps nothing but a CHistogramSheet in an entry.
CHistogramSheet* CHistogramTab::getSheet(int index) const
{
    CPageParameter* page = getPage(index);
    return page ? static_cast<CHistogramSheet*>(page->getTabSheet()) : nullptr;
}

const char* CHistogramTab::getPageTitle(int index) const
{
    // The page test comes first, so the title array is not read for an index outside the table.
    return getPage(index) ? m_pTitles[index] : nullptr;
}

int CHistogramTab::getPageEventId(int index) const
{
    // -1 stands for no page, also where the table has a row but the engine lacks its condition.
    return getPage(index) ? kEventIds[index] : -1;
}
