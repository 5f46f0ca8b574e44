// CBrennResultsPage: the results page of one port (41113), seven tabs with
// one sheet under the current one. A tab's sheet is built when the tab is
// entered and deleted when it is left; the page opens on "Summary". The
// sheet still shown when the page's window goes is deleted with the page's
// children, so the destructor deletes nothing.
#pragma once

#include "gui/framework/CMainPage.h"

class CAlarmsErrorsTab;
class CEventSheet;
class CHistogramTab;
class CPerformanceResults;
class CSignalResultTab;
class CSummaryTab;
class CTickerTab;

class CBrennResultsPage : public CMainPage {
public:
    enum ETab {
        TAB_ALARMS_ERRORS = 201,
        TAB_SIGNAL = 202,
        TAB_ANALYSIS = 203,
        TAB_TICKER = 204,     // labelled "Histogram"
        TAB_HISTOGRAM = 205,  // labelled "Graph"
        TAB_SUMMARY = 206,
        TAB_EVENT_LOG = 207
    };
    static constexpr int TAB_COUNT = 7;

    CBrennResultsPage(const char* name, int port);

    int onCreateChild() override;
    // Forgets the sheets the base is about to delete with their windows.
    int onDeleteChild(int deleteAll) override;
    int onTabChangeNotify(int id, int index) override;
    // Commands are ignored.
    int onCommand(unsigned int, unsigned int, CWnd*) override { return 0; }
    int getTopNavigationText(char* text, size_t size) override;
    int isWithToolBox() override { return 1; }

    // ---- the page's own operations, in slot order; each returns 0 ----
    virtual int createSignalResultsUI();
    virtual int deleteSignalResultsUI();
    virtual int createPerformanceResultsUI();
    virtual int deletePerformanceResultsUI();
    virtual int createAlarmsErrorsUI();
    virtual int deleteAlarmsErrorsUI();
    virtual int createTickerUI();
    virtual int deleteTickerUI();
    virtual int createHistogramUI();
    virtual int deleteHistogramUI();
    virtual int createEventLogUI();
    virtual int deleteEventLogUI();
    virtual int createSummaryUI();
    virtual int deleteSummaryUI();

    int getPort() const { return m_nPort; }
    CSignalResultTab* getSignalSheet() const { return m_pSignal; }
    CPerformanceResults* getAnalysisSheet() const { return m_pAnalysis; }
    CAlarmsErrorsTab* getAlarmsErrorsSheet() const { return m_pAlarmsErrors; }
    CTickerTab* getTickerSheet() const { return m_pTicker; }
    CHistogramTab* getHistogramSheet() const { return m_pHistogram; }
    CEventSheet* getEventLogSheet() const { return m_pEventLog; }
    CSummaryTab* getSummarySheet() const { return m_pSummary; }

private:
    // Deletes the sheet of a tab id; nothing for another id.
    void deleteSheetOf(int tabId);
    // Builds the sheet of a tab id; false for another id.
    bool createSheetOf(int tabId);
    // Gives a new sheet its window over the client area, id = the tab's.
    template <class TSheet>
    void show(TSheet*& field, TSheet* sheet, int tabId);

    CSignalResultTab* m_pSignal = nullptr;
    CPerformanceResults* m_pAnalysis = nullptr;
    CAlarmsErrorsTab* m_pAlarmsErrors = nullptr;
    CTickerTab* m_pTicker = nullptr;
    CHistogramTab* m_pHistogram = nullptr;
    CEventSheet* m_pEventLog = nullptr;
    CSummaryTab* m_pSummary = nullptr;
    int m_nPort;
};
