/*
 * Runs a results page whose sheets are built on demand: changing tabs deletes the sheet being left
 * and creates the one being entered. Two switches map a tab id to a create or delete method, and
 * each such pair works on one pointer field, where null means that no sheet exists. The base class
 * may also delete sheets along with their windows, so the fields are cleared before it does. A new
 * tab needs an entry in the table, in both switches and in the clearing step.
 */
#include "module-ui/results/BrennResultsPage.h"

#include "base/qolog.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "module-ui/results/CAlarmsErrorsTab.h"
#include "module-ui/results/CSignalResultTab.h"
#include "module-ui/results/CSummaryTab.h"
#include "module-ui/results/CTickerTab.h"
#include "module-ui/results/analysis/CHistogramTab.h"
#include "module-ui/results/analysis/CPerformanceResults.h"
#include "module-ui/results/events/CEventSheet.h"
#include "module-ui/widgets/BrennEventStores.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

constexpr int kDbg2 = 5;

// In screen order; the labels follow the language switch.
const _QUORCTRL_TABCONTROLITEM kTabs[CBrennResultsPage::TAB_COUNT] = {
    {CBrennResultsPage::TAB_SUMMARY, g_pSummaryStr, -1},
    {CBrennResultsPage::TAB_ALARMS_ERRORS, g_pErrorsAlarmsStr, -1},
    {CBrennResultsPage::TAB_SIGNAL, g_pSignalStr, -1},
    {CBrennResultsPage::TAB_ANALYSIS, g_pAnalysisStr, -1},
    {CBrennResultsPage::TAB_TICKER, g_pHistogramStr, -1},
    {CBrennResultsPage::TAB_HISTOGRAM, g_pGraphStr, -1},
    {CBrennResultsPage::TAB_EVENT_LOG, g_pEventLogStr, -1},
};

// The pointer comes by reference so that the field itself becomes null. A repeated call then
// deletes null, which does nothing.
template <class TSheet>
void drop(TSheet*& field)
{
    delete field;  // its window goes with it
    field = nullptr;
}

}  // namespace

// Any port other than 1 becomes 0, so 2 or -1 gives port 0 and later array lookups by m_nPort use
// only 0 or 1.
CBrennResultsPage::CBrennResultsPage(const char* name, int port)
    : CMainPage(name, TAB_COUNT, kTabs), m_nPort(port == 1 ? 1 : 0)
{
}

// Overwrites the field without looking at it, so the caller must have dropped a former sheet. The
// sheet fills the page's client area; the rectangle holds edges while the window call takes a
// width and height, hence the subtractions.
template <class TSheet>
void CBrennResultsPage::show(TSheet*& field, TSheet* sheet, int tabId)
{
    field = sheet;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    sheet->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, tabId, this, WS_VISIBLE, 0);
}

int CBrennResultsPage::createSignalResultsUI()
{
    // Drops a former sheet first, since show would otherwise lose its pointer and leave it
    // undeleted. The other create methods keep the same order.
    deleteSignalResultsUI();
    show(m_pSignal, new CSignalResultTab(m_nPort, true), TAB_SIGNAL);
    return 0;
}

int CBrennResultsPage::deleteSignalResultsUI()
{
    drop(m_pSignal);
    return 0;
}

int CBrennResultsPage::createPerformanceResultsUI()
{
    deletePerformanceResultsUI();
    show(m_pAnalysis, new CPerformanceResults(m_nPort), TAB_ANALYSIS);
    return 0;
}

int CBrennResultsPage::deletePerformanceResultsUI()
{
    drop(m_pAnalysis);
    return 0;
}

int CBrennResultsPage::createAlarmsErrorsUI()
{
    deleteAlarmsErrorsUI();
    show(m_pAlarmsErrors, new CAlarmsErrorsTab(m_nPort, true), TAB_ALARMS_ERRORS);
    return 0;
}

int CBrennResultsPage::deleteAlarmsErrorsUI()
{
    drop(m_pAlarmsErrors);
    return 0;
}

int CBrennResultsPage::createTickerUI()
{
    deleteTickerUI();
    show(m_pTicker, new CTickerTab(m_nPort), TAB_TICKER);
    return 0;
}

int CBrennResultsPage::deleteTickerUI()
{
    drop(m_pTicker);
    return 0;
}

int CBrennResultsPage::createHistogramUI()
{
    deleteHistogramUI();
    show(m_pHistogram, new CHistogramTab(m_nPort), TAB_HISTOGRAM);
    return 0;
}

int CBrennResultsPage::deleteHistogramUI()
{
    drop(m_pHistogram);
    return 0;
}

int CBrennResultsPage::createEventLogUI()
{
    deleteEventLogUI();
    IBrennEventStores* stores = IBrennEventStores::ofFrame();
    // With no stores object the sheet is still created, with a null store.
    CEventStore* store = stores ? stores->getEventStore(m_nPort) : nullptr;
    show(m_pEventLog, new CEventSheet(m_nPort, store, ppResultStimCnt[m_nPort]), TAB_EVENT_LOG);
    return 0;
}

int CBrennResultsPage::deleteEventLogUI()
{
    drop(m_pEventLog);
    return 0;
}

int CBrennResultsPage::createSummaryUI()
{
    deleteSummaryUI();
    show(m_pSummary, new CSummaryTab(m_nPort, true), TAB_SUMMARY);
    return 0;
}

int CBrennResultsPage::deleteSummaryUI()
{
    drop(m_pSummary);
    return 0;
}

int CBrennResultsPage::onCreateChild()
{
    // The summary is the table's first entry, so the sheet made here belongs to index 0, selected
    // next.
    createSummaryUI();
    setCurTabByIndex(0);
    return 0;
}

int CBrennResultsPage::onDeleteChild(int deleteAll)
{
    // The base deletes these with their windows: a window made again (or
    // the destructor) must not find them.
    auto forget = [&](auto*& field) {
        // With deleteAll zero, a sheet that needs no recreation keeps its pointer, so it can still
        // be dropped later.
        if (field && (deleteAll || isNeedRecreate(field)))
            field = nullptr;
    };
    forget(m_pSignal);
    forget(m_pAnalysis);
    forget(m_pAlarmsErrors);
    forget(m_pTicker);
    forget(m_pHistogram);
    forget(m_pEventLog);
    forget(m_pSummary);
    // The base comes last: isNeedRecreate has to be asked while the sheets still exist.
    return CMainPage::onDeleteChild(deleteAll);
}

// An id of no tab is ignored, which covers the -1 that stands for no current tab.
void CBrennResultsPage::deleteSheetOf(int tabId)
{
    switch (tabId) {
    case TAB_ALARMS_ERRORS: deleteAlarmsErrorsUI(); break;
    case TAB_SIGNAL: deleteSignalResultsUI(); break;
    case TAB_ANALYSIS: deletePerformanceResultsUI(); break;
    case TAB_TICKER: deleteTickerUI(); break;
    case TAB_HISTOGRAM: deleteHistogramUI(); break;
    case TAB_SUMMARY: deleteSummaryUI(); break;
    case TAB_EVENT_LOG: deleteEventLogUI(); break;
    default: break;
    }
}

// The result tells the caller whether the id has a sheet; for an unknown id nothing is created.
bool CBrennResultsPage::createSheetOf(int tabId)
{
    switch (tabId) {
    case TAB_ALARMS_ERRORS: createAlarmsErrorsUI(); return true;
    case TAB_SIGNAL: createSignalResultsUI(); return true;
    case TAB_ANALYSIS: createPerformanceResultsUI(); return true;
    case TAB_TICKER: createTickerUI(); return true;
    case TAB_HISTOGRAM: createHistogramUI(); return true;
    case TAB_SUMMARY: createSummaryUI(); return true;
    case TAB_EVENT_LOG: createEventLogUI(); return true;
    default: return false;
    }
}

int CBrennResultsPage::onTabChangeNotify(int id, int)
{
    quorlog(kDbg2, "start ...");
    // Starting at -1 means that a current tab left unset matches no sheet in the deletion below.
    int current = -1, index = -1;
    getCurTab(&current, &index);
    const int already = current == id ? 1 : 0;
    // Choosing the current tab again keeps its sheet. Going from signal to ticker deletes the
    // signal sheet, creates the ticker sheet and only then makes that tab current.
    if (!already) {
        deleteSheetOf(current);
        // No tab is current after an id of no tab.
        setCurTabById(createSheetOf(id) ? id : -1);
    }
    // Whether the tab was already current goes only to the log; the method returns 0 either way.
    quorlog(kDbg2, "done!(ret=%d)", already);
    return 0;
}

int CBrennResultsPage::getTopNavigationText(char* text, size_t size)
{
    // A null text skips the copy but still returns 1; a longer title is cut to fit size.
    if (text)
        std::snprintf(text, size, "%s", g_pResultsNavStr);
    return 1;
}
