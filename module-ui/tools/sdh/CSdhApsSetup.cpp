/*
 * Builds the APS page of a port, a tab control over a timing sheet and a capture list, and decides
 * whether the page may close. The tab control owns its entries and frees them after its window;
 * the page holds the control through a second, typed pointer and deletes it itself.
 */
#include "module-ui/tools/sdh/CSdhApsSetup.h"

#include "engine/measure/AppTriggerManager.h"
#include "module-ui/aux-pages/CApsTimingSheet.h"
#include "module-ui/tools/sdh/CApsEventSheet.h"
#include "module-ui/tools/sdh/SdhToolRows.h"
#include "module-ui/widgets/BrennEventStores.h"
#include "store/strtable/QuorStrTable.h"

using namespace sdhtools;

namespace {

// Gives null when there is no frame; the sequence sheet is then built with a null store.
CEventStore* byteCapStore(int port)
{
    IBrennEventStores* stores = IBrennEventStores::ofFrame();
    return stores ? stores->getByteCapStore(port) : nullptr;
}

}  // namespace

CApsTab::CApsTab(int port) : CTabSheetTabCtrl(SHEET_ID)
{
    const int p = portOf(port);
    // The shared g_EvilTab marks a slot as not owned: the destructor deletes only entries that
    // differ from it.
    for (CTabParameter*& entry : m_pEntries)
        entry = &g_EvilTab;
    m_pEntries[TAB_TIMING] = new CTabParameter(g_pApsTimingStr, TAB_TIMING, new CApsTimingSheet(p));
    m_pEntries[TAB_SEQUENCE] = new CTabParameter(g_pAPSSequence, TAB_SEQUENCE, new CApsEventSheet(p, byteCapStore(p)));
    SetTabs(m_pEntries, TAB_COUNT);
}

CApsTab::~CApsTab()
{
    // The sheets' windows go before the entries that own them.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    for (CTabParameter*& entry : m_pEntries) {
        if (entry != &g_EvilTab)
            delete entry;
        entry = nullptr;
    }
}

CApsEventSheet* CApsTab::getSequenceSheet() const
{
    CTabParameter* e = m_pEntries[TAB_SEQUENCE];
    return e ? static_cast<CApsEventSheet*>(e->getTabSheet()) : nullptr;
}

CSdhApsSetup::CSdhApsSetup(int port)
    : CConfigTabPage(g_pSdhToolsApsNavStr, new CApsTab(port)), m_pApsTab(static_cast<CApsTab*>(m_pTabs)),
      m_nPort(portOf(port))
{
}

CSdhApsSetup::~CSdhApsSetup()
{
    // The tab control's window goes with the page's; the object is ours.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // The base shares this pointer, so it is cleared before the object goes.
    m_pTabs = nullptr;
    delete m_pApsTab;
}

int CSdhApsSetup::isAbleClose(int forceClose)
{
    if (forceClose)
        return 1;
    if (!reads(ppApsParamMeasure[m_nPort]) && !reads(ppByteCapParamMeasure[m_nPort]))
        return 1;
    // A repeated close attempt while a popup is open is still refused, but adds no second dialog.
    if (!getPopupDialog(0))
        popInfoDialog(WARNING_ID, g_strWarning, "Please stop the APS measurement first", 0, 0, nullptr, WARNING_FLAGS,
                      0);
    return 0;
}
