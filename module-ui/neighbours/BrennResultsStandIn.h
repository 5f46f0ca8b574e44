// Stand-in of the module's results page (41113) until its subsystem builds
// it: a page control over a summary sheet (the port's verdict bar, its time
// bar and a LED sheet of its alarms), a ticker tape of the alarms and
// errors of each layer, and a histogram of the first error, over the engine
// objects that exist: an alarm or error whose block is not built makes
// nothing.
#pragma once

#include "gui/framework/CMainPage.h"
#include "module-ui/widgets/CTabSheetPageCtrl.h"

#include <memory>
#include <vector>

class CEventStore;
class CGuiBigOkResult;
class CGuiObject;
class CGuiResultGrid;
class CHistogramSheet;
class CLedArea;
class CLedBox;
class CTickerTapeRow;
class CTickerTapeSheet;
struct sSummaryAlarmResult;
struct sSummaryErrorResult;

class CBrennResultsStandIn : public CMainPage {
public:
    static constexpr int PAGE_ID = 41113;
    static constexpr int PAGES_ID = 90;
    // The first tape; the histogram follows the last.
    enum { PAGE_SUMMARY = 0, PAGE_TICKER = 1 };

    // `store`: the port's event store (may be null: no tape, no histogram).
    CBrennResultsStandIn(const char* name, int port, CEventStore* store);
    ~CBrennResultsStandIn() override;

    int destroyWindow(int erase) override;
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    // Start, Stop and Restart stay at hand on a results page.
    int isWithToolBox() override { return 1; }
    int getTopNavigationText(char* out, size_t size) override;

    CGuiBigOkResult* getBar() const { return m_pBar; }
    CLedArea* getLedArea() const { return m_pLeds; }
    CTabSheetPageCtrl* getPages() const { return m_pPages; }
    int getTickerCount() const { return static_cast<int>(m_tickers.size()); }
    // Null past the last tape.
    CTickerTapeSheet* getTicker(int i = 0) const
    {
        return i >= 0 && i < getTickerCount() ? m_tickers[static_cast<size_t>(i)] : nullptr;
    }
    CHistogramSheet* getHistogram() const { return m_pHistogram; }
    int getLedCount() const { return static_cast<int>(m_leds.size()); }
    CLedBox* getLed(int i) const { return m_leds[static_cast<size_t>(i)]; }
    // The rows of every tape, in page order.
    int getTickerRowCount() const { return static_cast<int>(m_rows.size()); }
    CTickerTapeRow* getTickerRow(int i) const { return m_rows[static_cast<size_t>(i)]; }

private:
    class CSummarySheet;

    // The bar judges the port's alarms and errors once a measurement has
    // started on it (its start time is valid); before, it reads "N/A".
    void judgeOnceMeasured();

    int m_nPort;
    CGuiBigOkResult* m_pBar;
    std::vector<CGuiObject*> m_widgets;
    sSummaryAlarmResult* m_pAlarms;
    sSummaryErrorResult* m_pErrors;
    bool m_bJudging = false;
    std::vector<CLedBox*> m_leds;
    CLedArea* m_pLeds;
    CSummarySheet* m_pSummary;
    std::vector<std::vector<CTickerTapeRow*>> m_tapeRows;  // per tape, handed to it
    std::vector<CTickerTapeRow*> m_rows;                   // all of them, owned
    std::vector<CTickerTapeSheet*> m_tickers;
    CHistogramSheet* m_pHistogram = nullptr;
    std::vector<std::unique_ptr<CTabSheetPageCtrl::CPageParameter>> m_entries;
    std::vector<CTabSheetPageCtrl::CPageParameter*> m_entryList;
    CTabSheetPageCtrl* m_pPages;
};
