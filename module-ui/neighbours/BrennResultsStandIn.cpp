/*
 * Assembles a results page of tabs from the engine results that exist for one port. The
 * constructor collects alarm and error rows from a table and builds from them a summary with a
 * verdict bar and LED boxes; given an event store, it adds ticker tapes and a histogram. Several
 * widgets are handed arrays that the page owns, so those arrays are completed before they are
 * passed on and freed after their users. While the summary is open, its timer attaches results to
 * the bar or detaches them, depending on whether a measurement has a valid start time.
 */
#include "module-ui/neighbours/BrennResultsStandIn.h"

#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/widgets/CGuiBigOkResult.h"
#include "module-ui/widgets/CGuiResultGrid.h"
#include "module-ui/widgets/CGuiTimeLabels.h"
#include "module-ui/widgets/CHistogramSheet.h"
#include "module-ui/widgets/CLedBoxes.h"
#include "module-ui/widgets/CTickerTapeSheet.h"

#include <cstdio>

namespace {

// One alarm of the port. The event may be null, in which case the alarm gets an LED box but no
// tape row.
struct SAlarmRow {
    const char* title;
    CBoolResult* cur;
    CUint32Result* cnt;
    CEvent* event;
    int layer;
};

// The error counterpart of SAlarmRow, with a 64-bit count.
struct SErrorRow {
    const char* title;
    CBoolResult* cur;
    CUint64Result* cnt;
    CEvent* event;
    int layer;
};

// Lets the macros below index each result array in the same way and get a typed pointer back.
template <class T>
T* at(T* const* array, int port)
{
    return array[port];
}

// The rows of the table whose results exist for the port, and the titles of
// the layers (a row's layer indexes them).
void existingRows(int port, std::vector<SAlarmRow>* alarms, std::vector<SErrorRow>* errors,
                  std::vector<const char*>* layers)
{
// Rows belong to the LAYER entry last seen: after the second one, size() - 1 gives them layer 1. A
// LAYER must therefore precede its first row, or the index would be -1.
#define LAYER(Title) layers->push_back(Title);
// An alarm needs both its current state and its count to be listed; its event may be missing.
#define ALARM(Name, Title)                                                                      \
    if (at(ppResult##Name##Cur, port) && at(ppResult##Name##Cnt, port))                         \
        alarms->push_back({Title, at(ppResult##Name##Cur, port), at(ppResult##Name##Cnt, port), \
                           at(ppEvent##Name, port), static_cast<int>(layers->size()) - 1});
// Takes the arrays by name, for errors whose arrays do not follow the common naming that ERROR
// relies on.
#define ERROR_ARRAYS(Cur, Cnt, Event, Title) \
    if (at(Cur, port) && at(Cnt, port))      \
        errors->push_back({Title, at(Cur, port), at(Cnt, port), at(Event, port), static_cast<int>(layers->size()) - 1});
#define ERROR(Name, Title) ERROR_ARRAYS(ppResult##Name##Cur, ppResult##Name##Cnt, ppEvent##Name, Title)
#include "module-ui/neighbours/BrennResultsStandIn.def"
#undef LAYER
#undef ALARM
#undef ERROR
#undef ERROR_ARRAYS
}

constexpr int kLedWidth = 70;
constexpr int kLedRowsTop = 10;

}  // namespace

// The summary: the grid of the bar and the time bars, the LED sheet under it,
// all refreshed on the grid's timer.
class CBrennResultsStandIn::CSummarySheet : public CGuiResultGrid {
public:
    CSummarySheet(CBrennResultsStandIn* page, CGuiObject** widgets, int count, CLedArea* leds)
        : CGuiResultGrid(widgets, count, 1, true), m_pPage(page), m_pLeds(leds)
    {
    }
    // Destroys the window while this class's destroyWindow still applies, so the LED area's window
    // goes too.
    ~CSummarySheet() override
    {
        if (getHwnd() != HWND_INVALID)
            destroyWindow(0);
    }
    int destroyWindow(int flag) override
    {
        // The LED area is a child of this window but an object of the page, so its window is taken
        // down first.
        m_pLeds->destroyWindow(flag);
        return CGuiResultGrid::destroyWindow(flag);
    }
    int onCreateChild() override
    {
        // The grid is created first because its height decides where the LED area begins.
        const int ret = CGuiResultGrid::onCreateChild();
        RECT rc{0, 0, 0, 0};
        getClientRect(&rc);
        const int top = rc.top + getHeight() + kLedRowsTop;
        // The area takes all the space left below the grid, inset by the same margin on both
        // sides.
        m_pLeds->createWindow(rc.left + m_nHMargin, top, rc.right - rc.left - 2 * m_nHMargin, rc.bottom - top, 1033,
                              this, WS_VISIBLE, 0);
        return ret;
    }
    int onTimer(int timerId) override
    {
        // Done before the grid's own tick, so that the refresh already works with the results just
        // attached or detached.
        if (timerId == TIMER_ID)
            m_pPage->judgeOnceMeasured();
        const int ret = CGuiResultGrid::onTimer(timerId);
        if (timerId == TIMER_ID)
            m_pLeds->updateResult();
        return ret;
    }

private:
    CBrennResultsStandIn* m_pPage;
    CLedArea* m_pLeds;
};

// Builds all widgets and sheets without windows; those follow in onCreateChild. Each port value
// but 1 selects index 0.
CBrennResultsStandIn::CBrennResultsStandIn(const char* name, int port, CEventStore* store)
    : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_nPort(port == 1 ? 1 : 0)
{
    std::vector<SAlarmRow> alarms;
    std::vector<SErrorRow> errors;
    std::vector<const char*> layers;
    existingRows(m_nPort, &alarms, &errors, &layers);

    m_pBar = new CGuiBigOkResult(m_nPort, "");
    // One element more than there are rows: the pair of nulls written last ends the list, so with
    // no alarms the array is just that end mark.
    m_pAlarms = new sSummaryAlarmResult[alarms.size() + 1];
    m_pErrors = new sSummaryErrorResult[errors.size() + 1];
    for (size_t i = 0; i < alarms.size(); ++i)
        m_pAlarms[i] = {alarms[i].cur, alarms[i].cnt};
    m_pAlarms[alarms.size()] = {nullptr, nullptr};
    for (size_t i = 0; i < errors.size(); ++i)
        m_pErrors[i] = {errors[i].cur, errors[i].cnt};
    m_pErrors[errors.size()] = {nullptr, nullptr};
    // Both arrays must be complete by now, as a measurement already begun attaches them to the bar
    // at once.
    judgeOnceMeasured();
    // One time bar, as the summary page has: each time shown once.
    m_widgets = {m_pBar, new CGuiInfoLabel("Summary", m_nPort)};

    for (const SAlarmRow& a : alarms)
        m_leds.push_back(new CLedAlarmBox(a.title, a.cur, a.cnt, nullptr));
    m_pLeds = new CLedArea("Alarms", nullptr);
    // m_leds is full by this point; adding a box later could move the array behind the pointer
    // given here.
    m_pLeds->SetBoxes(m_leds.data(), static_cast<int>(m_leds.size()));
    m_pLeds->setWidth(kLedWidth);
    m_pSummary = new CSummarySheet(this, m_widgets.data(), static_cast<int>(m_widgets.size()), m_pLeds);
    m_entries.emplace_back(new CTabSheetPageCtrl::CPageParameter(m_pSummary));

    CUint32Result* started = ppResultStimCnt[m_nPort];
    CUint32Result* elapsed = ppResultEtimCnt[m_nPort];
    // Without a store there is nothing to draw events from, and the page has the summary as its
    // only tab.
    if (store) {
        // One tape per layer: a tape draws every row and its time axis
        // below them, and one for all would run off the sheet.
        std::vector<std::vector<CTickerTapeRow*>> tapeRows(layers.size());
        // Rows are sorted by layer, and those without an event are left out.
        for (const SAlarmRow& a : alarms)
            if (a.event)
                tapeRows[a.layer].push_back(new CTickerTapeRow(a.title, store, a.event->getEventId(), nullptr));
        for (const SErrorRow& e : errors)
            if (e.event)
                tapeRows[e.layer].push_back(new CTickerTapeRow(e.title, store, e.event->getEventId(), nullptr));
        m_tapeRows.reserve(layers.size());  // each tape holds its array's address
        for (size_t l = 0; l < layers.size(); ++l) {
            // A layer with no events gets no tab, so layers.size() is an upper bound for the
            // reserve above.
            if (tapeRows[l].empty())
                continue;
            m_tapeRows.push_back(std::move(tapeRows[l]));
            // m_rows lists the rows of all tapes once more in one flat array, from which the
            // destructor deletes them.
            m_rows.insert(m_rows.end(), m_tapeRows.back().begin(), m_tapeRows.back().end());
            auto* tape = new CTickerTapeSheet(layers[l], store, started, elapsed);
            tape->SetRows(m_tapeRows.back().data(), static_cast<int>(m_tapeRows.back().size()));
            m_tickers.push_back(tape);
            m_entries.emplace_back(new CTabSheetPageCtrl::CPageParameter(tape));
        }
        // The first error that has an event gets the histogram, and the loop ends there. With
        // three layers, one of them without events, the tabs are the summary, two tapes and this
        // one.
        for (const SErrorRow& e : errors)
            if (e.event) {
                m_pHistogram = new CHistogramSheet(e.title, store, started, elapsed, e.event->getEventId());
                m_entries.emplace_back(new CTabSheetPageCtrl::CPageParameter(m_pHistogram));
                break;
            }
    }
    // m_entries owns the page parameters and m_entryList repeats their plain pointers as the array
    // that SetPages takes. It is filled last, when no more tabs are added.
    for (auto& entry : m_entries)
        m_entryList.push_back(entry.get());
    m_pPages = new CTabSheetPageCtrl(PAGES_ID);
    m_pPages->SetPages(m_entryList.data(), static_cast<int>(m_entryList.size()));
}

// Deletes users before what they use: the tab control before its sheets, the tapes before their
// rows, the summary before the LED area and widgets, and the LED area before its boxes.
CBrennResultsStandIn::~CBrennResultsStandIn()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    delete m_pPages;
    delete m_pHistogram;
    for (CTickerTapeSheet* tape : m_tickers)
        delete tape;
    for (CTickerTapeRow* row : m_rows)
        delete row;
    delete m_pSummary;
    delete m_pLeds;
    for (CLedBox* box : m_leds)
        delete box;
    // The bar lets go of both arrays while they still exist; they are freed only after the bar
    // itself is deleted.
    m_pBar->RemoveResult(m_pAlarms);
    m_pBar->RemoveResult(m_pErrors);
    for (CGuiObject* w : m_widgets)
        delete w;
    delete[] m_pAlarms;
    delete[] m_pErrors;
}

void CBrennResultsStandIn::judgeOnceMeasured()
{
    // The current alarm states are live even while stopped: judged before a
    // first measurement they would read "No errors - OK" with nothing
    // measured. The start time is valid from a measurement's start on.
    const CUint32Result* start = ppResultStimCnt[m_nPort];
    const bool measured = start && start->IsValid(CGuiObject::getGroup());
    // Acts only on a change, so the timer may call this at each tick without adding the same
    // arrays twice.
    if (measured == m_bJudging)
        return;
    m_bJudging = measured;
    if (measured) {
        m_pBar->AddResult(m_pAlarms);
        m_pBar->AddResult(m_pErrors);
    } else {
        // Once the start time is no longer valid the bar loses its results again, until the next
        // measurement begins.
        m_pBar->RemoveResult(m_pAlarms);
        m_pBar->RemoveResult(m_pErrors);
    }
    // Adding and removing grade the bar anew without drawing it.
    if (m_pBar->getHwnd() != HWND_INVALID)
        m_pBar->invalidateRect(nullptr, 0, 0);
}

int CBrennResultsStandIn::destroyWindow(int erase)
{
    // The sheets' windows first: they are the page's objects, not the kit's.
    m_pPages->destroyWindow(0);
    return CMainPage::destroyWindow(erase);
}

// Gives the tab control the whole client area.
int CBrennResultsStandIn::onCreateChild()
{
    CMainPage::onCreateChild();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    m_pPages->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, PAGES_ID, this, WS_VISIBLE, 0);
    return 0;
}

int CBrennResultsStandIn::getTopNavigationText(char* out, size_t size)
{
    // A null buffer is skipped, and the return value is 1 either way.
    if (out)
        std::snprintf(out, size, "%s", ">Home>Results");
    return 1;
}

int CBrennResultsStandIn::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    // Change and jump notices belong to the tab control, which is a child of this page; other
    // codes take the base page's way.
    if (code == UICODE_CHANGED || code == UICODE_JUMP)
        return m_pPages->onCommand(id, code, sender);
    return CMainPage::onCommand(id, code, sender);
}
