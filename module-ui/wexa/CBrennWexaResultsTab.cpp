/*
 * Builds one port's results tabs from a single table, WexaResultsTabs.def, which is expanded
 * twice: once into rows of index, title, kind and condition, and once into the switch that creates
 * the sheets. The base constructor walks the rows, has sheetOf make the sheet for its column,
 * wraps it in a plain or a conditional entry, and shows the tabs once all entries are in place.
 * The DS1, DS3 and SONET controls add nothing but their choice of column and flag.
 */
#include "module-ui/wexa/CBrennWexaResultsTab.h"

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "module-ui/results/CAlarmsErrorsTab.h"
#include "module-ui/results/CResultPlaceholder.h"
#include "module-ui/results/CSignalResultTab.h"
#include "module-ui/results/CTickerTab.h"
#include "module-ui/results/analysis/CHistogramTab.h"
#include "module-ui/results/analysis/CPerformanceResults.h"
#include "module-ui/results/events/CEventSheet.h"
#include "module-ui/wexa/CWexaDs1SummaryResults.h"
#include "module-ui/wexa/CWexaDs3SummaryResults.h"
#include "module-ui/wexa/CWexaJitterTab.h"
#include "module-ui/wexa/CWexaSonetSummarySheets.h"
#include "module-ui/widgets/BrennEventStores.h"

namespace {

enum EKind { TAB_PLAIN, TAB_VALID };

// The condition is held as the whole per-port array, so the table can stay constant and the
// element is picked when a control is built for its port.
struct STabRow {
    int index;
    const char* title;
    EKind kind;
    CBoolParameter* const* condition;
};

const STabRow kTabRows[] = {
#define RESULTS_TAB(Index, Title, Sheets, Kind, Condition) {Index, Title, Kind, Condition},
#include "module-ui/wexa/WexaResultsTabs.def"
#undef RESULTS_TAB
};
// This checks the number of rows only. The constructor also uses each Index as the slot in
// m_pEntries, so the indexes must be distinct and lie in 0 to 7.
static_assert(sizeof kTabRows / sizeof kTabRows[0] == CBrennWexaResultsTab::TAB_COUNT, "eight entries");

CEventStore* eventStoreOf(int port)
{
    IBrennEventStores* stores = IBrennEventStores::ofFrame();
    return stores ? stores->getEventStore(port) : nullptr;
}

// The sheet of an entry for a control's column; null for another index.
// The name and the flag are the DS1 and DS3 summaries' title and set-up flag.
CGuiTabSheet* sheetOf(int index, CBrennWexaResultsTab::EColumn column, const char* name, int port, bool flag)
{
    // A sheet expression is evaluated only inside the case that returns it, so one call creates
    // one sheet although an entry may name five. ALL serves every column with the same expression.
    switch (index) {
#define PLACEHOLDER(Class) new CResultPlaceholder(#Class)
#define ALL(Sheet) return Sheet;
#define FAMILY(Ds1, Ds3, Sonet, Sts1, QuickBert)                          \
    switch (column) {                                                     \
    case CBrennWexaResultsTab::COLUMN_DS1: return Ds1;                    \
    case CBrennWexaResultsTab::COLUMN_DS3: return Ds3;                    \
    case CBrennWexaResultsTab::COLUMN_SONET: return Sonet;                \
    case CBrennWexaResultsTab::COLUMN_STS1_MONITOR: return Sts1;          \
    case CBrennWexaResultsTab::COLUMN_SONET_QUICK_BERT: return QuickBert; \
    }                                                                     \
    return nullptr;
#define RESULTS_TAB(Index, Title, Sheets, Kind, Condition) \
    case Index:                                            \
        Sheets
#include "module-ui/wexa/WexaResultsTabs.def"
#undef RESULTS_TAB
#undef FAMILY
#undef ALL
#undef PLACEHOLDER
    default: return nullptr;
    }
}

}  // namespace

CBrennWexaResultsTab::CBrennWexaResultsTab(EColumn column, const char* name, int port, bool flag)
    : COwnedTabs<8>(SHEET_WINDOW_ID), m_iPort(port == 1 ? 1 : 0)
{
    // From here on the parameter holds 0 or 1, because it indexes the condition arrays below: a
    // port of 7 becomes 0.
    port = m_iPort;
    for (const STabRow& row : kTabRows) {
        CGuiTabSheet* sheet = sheetOf(row.index, column, name, port, flag);
        if (row.kind == TAB_VALID)
            m_pEntries[row.index] = new CValidTabParameter(row.title, row.index, sheet, row.condition[port], nullptr);
        else
            m_pEntries[row.index] = new CTabParameter(row.title, row.index, sheet);
    }
    showTabs();
}

CBrennWexaDs1ResultsTab::CBrennWexaDs1ResultsTab(const char* name, int port, bool flag)
    : CBrennWexaResultsTab(COLUMN_DS1, name, port, flag)
{
}

CBrennWexaDs3ResultsTab::CBrennWexaDs3ResultsTab(const char* name, int port, bool flag)
    : CBrennWexaResultsTab(COLUMN_DS3, name, port, flag)
{
}

namespace {
// Any word other than the two special modes, 7 for example, falls to the manual results column.
CBrennWexaResultsTab::EColumn sonetColumn(eBrennWexaSonetMode mode)
{
    switch (mode) {
    case eWexaSts1Monitor: return CBrennWexaResultsTab::COLUMN_STS1_MONITOR;
    case eWexaSonetQuickBert: return CBrennWexaResultsTab::COLUMN_SONET_QUICK_BERT;
    default: return CBrennWexaResultsTab::COLUMN_SONET;
    }
}
}  // namespace

CBrennWexaSonetResultsTab::CBrennWexaSonetResultsTab(const char* name, int port, eBrennWexaSonetMode mode)
    : CBrennWexaResultsTab(sonetColumn(mode), name, port, false)
{
}
