/*
 * Keeps a paged table in step with an event store by polling it. The timer runs updateResult,
 * which compares fresh copies with those in m_pEvents and invalidates what differs; the repaint
 * goes through onPaint, for the frame and row numbers, to onDraw, which replaces the copies and
 * cell texts. The copies drawn last are thus what the next poll is measured against, and
 * m_nLastDrawn and m_nPages tell whether the page count must change. Events fetched from the store
 * belong to this code, which deletes them or hands them to the details box.
 */
#include "module-ui/results/events/CEventSheet.h"

#include "engine/measure/Event.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/results/events/CDetailsBox.h"
#include "module-ui/results/events/EventNames.h"
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

constexpr unsigned int kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr int kSelectorWidth = 240, kSelectorHeight = 30;
// The cells' edges: type, start, duration or count, and the list's end.
constexpr int kTypeX = 100, kStartX = 201, kDurX = 398, kEndX = 527;

void drawCentred(CDC* dc, const char* text, int left, int top, int right, int bottom)
{
    RECT rc{left, top, right, bottom};
    dc->drawText(text, -1, &rc, kCentred);
}

bool sameEvent(const CEvent* a, const CEvent* b)
{
    // Two nulls are equal, so a row that stays empty causes no repaint. One null means that an
    // event appeared in the row or left it, which counts as a change.
    if (!a || !b)
        return a == b;
    return a->getTime() == b->getTime() && a->getType() == b->getType() && a->getEventId() == b->getEventId();
}

}  // namespace

CEventSheet::CEventSheet(int port, CEventStore* store, CUint32Result* startTime)
    : CGuiTabSheet("CEventSheet"), m_pStore(store), m_pStartTime(startTime), m_nPort(port)
{
    if (m_pStore)
        m_pStore->Register(this);
}

// Unregisters first, so that the store no longer holds this sheet while its parts are taken down.
// The base's destroyWindow is called directly because the selector is already gone by then.
CEventSheet::~CEventSheet()
{
    if (m_pStore)
        m_pStore->Unregister(this);
    dropSelector();
    dropCopies();
    if (getHwnd() != HWND_INVALID)
        CGuiTabSheet::destroyWindow(0);
}

void CEventSheet::dropCopies()
{
    for (CEvent*& e : m_pEvents) {
        delete e;
        e = nullptr;
    }
}

const char* CEventSheet::getCellText(int row, int cell) const
{
    return row >= 0 && row < ROWS && cell >= 0 && cell < CELLS ? m_szCells[row][cell] : "";
}

// The window goes before its object, and the cleared pointer makes a second call harmless:
// destroyWindow, onCreateChild and the destructor all come through here.
void CEventSheet::dropSelector()
{
    if (m_pSelector) {
        m_pSelector->destroyWindow(0);
        delete m_pSelector;
        m_pSelector = nullptr;
    }
}

int CEventSheet::destroyWindow(int flag)
{
    dropSelector();
    return CGuiTabSheet::destroyWindow(flag);
}

int CEventSheet::onDeleteChild(int deleteAll)
{
    // The base deletes the selector with its window: it must not be deleted again.
    if (m_pSelector && (deleteAll || isNeedRecreate(m_pSelector)))
        m_pSelector = nullptr;
    return CGuiTabSheet::onDeleteChild(deleteAll);
}

// A failed query or a negative index counts as page 0, so callers can cast the result to unsigned
// and multiply it by ROWS without wrapping.
int CEventSheet::currentPage()
{
    int page = 0;
    if (!m_pSelector || m_pSelector->getCurIndex(&page) != 0 || page < 0)
        return 0;
    return page;
}

int CEventSheet::onCreateChild()
{
    setTimer(TIMER_ID, 50);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // A selector left from an earlier creation is removed before the pointer is overwritten;
    // otherwise it would leak.
    dropSelector();
    m_pSelector = new CHorizSpinBox(g_strKestaPageInfoText, 1);
    m_pSelector->createWindow(rc.left + (rc.right - rc.left - kSelectorWidth) / 2, rc.bottom - kSelectorHeight,
                              kSelectorWidth, kSelectorHeight, SELECTOR_ID, this, WS_VISIBLE | VHSS_INDEXCOUNT, 0);
    m_pSelector->setCurIndex(0);
    const uint32_t count = m_pStore ? m_pStore->getNumberEvents() : 0;
    // Rounds up without adding to the count: 9 events give 8 / 9 + 1 = 1 page, 10 give 9 / 9 + 1 =
    // 2. No events still make one page, and the test for 0 keeps count - 1 from wrapping.
    m_nPages = count > 0 ? static_cast<int>((count - 1) / ROWS + 1) : 1;
    m_pSelector->setSize(m_nPages);
    if (m_pStore)
        m_pStore->updateData();
    return CGuiTabSheet::onCreateChild();
}

// Id 0 means start or stop only together with EVENT_START_STOP; any other event, also an extended
// start/stop, is looked up in the name tables. The event must not be null.
const char* CEventSheet::typeName(int port, const CEvent* event)
{
    if (event->getEventId() == 0 && event->getType() == EVENT_START_STOP)
        return static_cast<const CEventStartStop*>(event)->getStart() ? g_pStartStr : g_pStopStr;
    return eventName(port, static_cast<uint32_t>(event->getEventId()));
}

uint32_t CEventSheet::startSeconds() const
{
    return m_pStartTime ? m_pStartTime->Read(CGuiObject::getGroup()) : 0;
}

// The start second matters only for absolute times. A duration goes through formatTickSpan, whose
// hours wrap after a day, unlike the form with days that the details box uses.
void CEventSheet::getTime(char* buffer, unsigned int time, bool absolute, size_t size)
{
    if (absolute)
        formatEventClock(buffer, startSeconds(), time, size);
    else
        formatTickSpan(buffer, time, size);
}

void CEventSheet::getTimeExt(char* buffer, unsigned int time, unsigned int frame, bool absolute, size_t size)
{
    if (absolute)
        formatEventClockExt(buffer, startSeconds(), time, frame, size);
    else
        formatFrameSpan(buffer, time, frame, size);
}

int CEventSheet::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int L = rc.left, T = rc.top, R = rc.right;
    dc->setBkMode(BM_TRANSPARENT);
    dc->setBrushColor(PIXEL_black);
    dc->fillBox(L, T, R - L, ROW_HEIGHT);
    dc->setBrushColor(PIXEL_lightwhite);
    dc->fillBox(L, T + ROW_HEIGHT, R - L, LIST_HEIGHT - ROW_HEIGHT);

    dc->setTextColor(PIXEL_lightwhite);
    drawCentred(dc, "#", L + 1, T + 1, L + 99, T + 29);
    drawCentred(dc, g_pTypeStr, L + kTypeX + 1, T + 1, L + kStartX, T + 29);
    drawCentred(dc, g_pStartStr, L + kStartX, T + 1, L + kDurX, T + 29);
    drawCentred(dc, g_pDurCountStr, L + kDurX, T + 1, L + kEndX, T + 29);

    for (int x : {kTypeX, kStartX + 1, kDurX + 1, kEndX + 1}) {
        dc->moveTo(L + x, T);
        dc->lineTo(L + x, T + LIST_HEIGHT);
    }
    const int page = m_pSelector ? currentPage() : 0;
    dc->setTextColor(PIXEL_black);
    char number[16];
    for (int i = 0; i < ROWS; ++i) {
        const int y = T + 2 * ROW_HEIGHT + ROW_HEIGHT * i;
        dc->moveTo(L, y);
        dc->lineTo(R, y);
        // Numbers run on across pages and are drawn for empty rows too: on page index 1 the first
        // row is 1 * 9 + 0 + 1 = 10.
        m_nNumbers[i] = page * ROWS + i + 1;
        std::snprintf(number, sizeof number, "%d", m_nNumbers[i]);
        drawCentred(dc, number, L + 1, T + 31 + ROW_HEIGHT * i, L + 101, T + 59 + ROW_HEIGHT * i);
    }
    onDraw(dc);
    return 0;
}

// Fetches and draws the current page's events, then clears the rows left over. With 12 events on
// page index 1, rows 0 to 2 show events 9 to 11, rows 3 to 8 are emptied and m_nLastDrawn ends at
// 11. Without a selector or store it returns early and leaves copies and texts as they were.
void CEventSheet::onDraw(CDC* dc)
{
    if (!m_pSelector || !m_pStore)
        return;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int L = rc.left, T = rc.top;
    const uint32_t first = static_cast<uint32_t>(currentPage()) * ROWS;
    const uint32_t count = m_pStore->getNumberEvents();
    dc->setTextColor(PIXEL_black);
    dc->setBkMode(BM_TRANSPARENT);
    int i = 0;
    for (; i < ROWS && first + i < count; ++i) {
        // The row owns its copy, so the old one is deleted before the pointer is replaced.
        delete m_pEvents[i];
        m_pEvents[i] = m_pStore->getEvent(first + i);
        const CEvent* e = m_pEvents[i];
        // A null here ends the list early; the loop below then empties this row and those after
        // it.
        if (!e)
            break;
        char(&cells)[CELLS][EVENT_TIME_TEXT] = m_szCells[i];
        std::snprintf(cells[CELL_TYPE], EVENT_TIME_TEXT, "%s", typeName(m_nPort, e));
        switch (e->getType()) {
        case EVENT_START_STOP_EXT:
            getTimeExt(cells[CELL_START], e->getTime(), static_cast<const CEventStartStopExt*>(e)->getFrame(), true,
                       sizeof cells[CELL_START]);
            break;
        case EVENT_ALARM_EXT:
            getTimeExt(cells[CELL_START], e->getTime(), static_cast<const CEventAlarmExt*>(e)->getFrame(), true,
                       sizeof cells[CELL_START]);
            break;
        default: getTime(cells[CELL_START], e->getTime(), true, sizeof cells[CELL_START]); break;
        }
        // Emptied first, because start/stop and unlisted types write nothing here and would
        // otherwise show the text of the row's previous event.
        cells[CELL_DUR_COUNT][0] = '\0';
        switch (e->getType()) {
        case EVENT_UINT32:
            // A second's count at 2.5 Gbit/s passes 2^31: it is shown unsigned.
            std::snprintf(cells[CELL_DUR_COUNT], EVENT_TIME_TEXT, "%u",
                          static_cast<const CUint32Event*>(e)->getValue());
            break;
        case EVENT_INT32:
            std::snprintf(cells[CELL_DUR_COUNT], EVENT_TIME_TEXT, "%d", static_cast<const CInt32Event*>(e)->getValue());
            break;
        case EVENT_ALARM:
            getTime(cells[CELL_DUR_COUNT], static_cast<const CEventAlarm*>(e)->getDuration(), false,
                    sizeof cells[CELL_DUR_COUNT]);
            break;
        case EVENT_ALARM_EXT: {
            const auto* a = static_cast<const CEventAlarmExt*>(e);
            getTimeExt(cells[CELL_DUR_COUNT], a->getDuration(), a->getDurationFrame(), false,
                       sizeof cells[CELL_DUR_COUNT]);
            break;
        }
        default: break;
        }
        const int top = T + ROW_HEIGHT + 1 + ROW_HEIGHT * i;
        drawCentred(dc, cells[CELL_TYPE], L + kTypeX + 1, top, L + kStartX, top + 28);
        drawCentred(dc, cells[CELL_START], L + kStartX, top, L + kDurX, top + 28);
        drawCentred(dc, cells[CELL_DUR_COUNT], L + kDurX, top, L + kEndX, top + 28);
        m_nLastDrawn = first + i;
    }
    // Rows without an event hold no copy, so the next comparison finds them unchanged.
    for (; i < ROWS; ++i) {
        delete m_pEvents[i];
        m_pEvents[i] = nullptr;
        for (char* cell : m_szCells[i])
            cell[0] = '\0';
    }
}

// Does two separate checks: whether a row of the shown page changed, and whether the events now
// reach another last page than the one drawn. It draws nothing itself; the repaint it asks for
// brings the held copies up to date.
void CEventSheet::updateResult()
{
    if (!m_pStore)
        return;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const uint32_t first = static_cast<uint32_t>(currentPage()) * ROWS;
    for (int i = 0; i < ROWS; ++i) {
        CEvent* now = m_pStore->getEvent(first + i);
        const bool changed = !sameEvent(now, m_pEvents[i]);
        delete now;
        if (changed) {
            // The area reaches from the first changed row to the list's end, so later rows need no
            // comparison. It starts at the type column, as the row numbers do not change within a
            // page.
            const RECT rows{rc.left + kTypeX, rc.top + ROW_HEIGHT * (i + 1), rc.right, rc.top + LIST_HEIGHT};
            invalidateRect(&rows, 0, 0);
            break;
        }
    }

    const uint32_t count = m_pStore->getNumberEvents();
    // With no events count - 1 wraps to a huge value, which is why the next test also returns on a
    // count of 0 before the result is used.
    const uint32_t last = (count - 1) / ROWS;
    if (m_nLastDrawn / ROWS == last || count == 0 || !m_pSelector)
        return;
    const int pages = static_cast<int>(last + 1);
    // m_nPages still holds the old page count here, so this asks whether the user was on the last
    // page before it grew. With 9 events drawn, a tenth gives last = 1 while 8 / 9 = 0; a user on
    // page 0 of 1 is moved to page 1 of 2.
    if (currentPage() == m_nPages - 1) {
        // On the last page the list follows the newest events.
        m_nPages = pages;
        m_pSelector->setSize(pages);
        m_pSelector->setCurIndex(pages - 1);
        const RECT body{rc.left, rc.top + ROW_HEIGHT, rc.right, rc.top + LIST_HEIGHT};
        invalidateRect(&body, 1, 0);
    } else if (m_nPages != pages) {
        // The user is reading an earlier page, so only the selector's size changes and the page
        // stays. As m_nLastDrawn keeps pointing to that page, this branch is reached on each poll,
        // and the comparison avoids setting the same size again.
        m_nPages = pages;
        m_pSelector->setSize(pages);
    }
}

int CEventSheet::onTimer(int timerId)
{
    if (timerId != TIMER_ID)
        return CGuiTabSheet::onTimer(timerId);
    updateResult();
    return 0;
}

int CEventSheet::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == SELECTOR_ID) {
        int selected = -1;
        // The selector reports the chosen index, and it becomes the current one only here. This
        // must precede the repaint, which takes its page from the current index.
        if (m_pSelector && m_pSelector->getSelIndex(&selected) == 0)
            m_pSelector->setCurIndex(selected);
        invalidateRect(nullptr, 1, 0);
    } else if (code == UICODE_EVENTS_CLEARED) {
        // The copies and counters must go back together: a stale m_nLastDrawn or m_nPages would
        // make the next poll judge the last page by events that are gone.
        dropCopies();
        m_nLastDrawn = 0;
        m_nPages = 1;
        if (m_pSelector)
            m_pSelector->setCurIndex(0);
        invalidateRect(nullptr, 1, 0);
        if (m_pSelector)
            m_pSelector->setSize(1);
    }
    return 0;
}

int CEventSheet::onLeftButtonDown(unsigned int keyFlags, int x, int y)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int T = rc.top;
    // The header and its lower edge, and all below the list, go to the base. What remains is y
    // from T + 31 to T + 299, so the row is always 0 to 8; y = T + 95 gives 65 / 30 = 2.
    if (y <= T + ROW_HEIGHT || y >= T + LIST_HEIGHT)
        return CGuiTabSheet::onLeftButtonDown(keyFlags, x, y);
    const int row = (y - T - ROW_HEIGHT) / ROW_HEIGHT;
    // Asks the store, not m_pEvents, so the box shows the event the store holds at the tap. The
    // copy passes to the box, and an empty row opens nothing.
    CEvent* copy = m_pStore ? m_pStore->getEvent(static_cast<uint32_t>(currentPage()) * ROWS + row) : nullptr;
    if (!copy)
        return 0;
    auto* box = new CDetailsBox(m_nPort, copy, m_pStartTime, this);
    // No popup can be opened: the box and its copy go at once.
    if (!box->show(DETAILS_ID, DETAILS_FLAGS, 0, 0))
        delete box;
    return 0;
}
