/*
 * Turns events into a row of marked cells and paints them beside a label. Each cell stands for
 * m_nTimePerCell of event time, counted from m_nStart. The updateResult that takes an event marks
 * finished ones and remembers the index of a start; the one that takes the time draws that open
 * event on up to now. Only one open event is remembered, the latest. A new zoom or start clears
 * the row, so the events have to be passed in again afterwards.
 */
#include "module-ui/widgets/CTickerTapeRow.h"

#include "engine/core/Parameter.h"
#include "engine/measure/Event.h"
#include "gui/framework/CDC.h"
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/CGuiObject.h"

#include <algorithm>
#include <cstring>
#include <memory>

CTickerTapeRow::CTickerTapeRow(const char* title, CEventStore* store, int eventId, CBoolParameter* condition)
    : CTabControl(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_nEventId(eventId), m_pTitle(title),
      m_pStore(store), m_pCondition(condition)
{
    clearData();
}

CTickerTapeRow::~CTickerTapeRow()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

bool CTickerTapeRow::isValid()
{
    return !m_pCondition || m_pCondition->Read(CGuiObject::getGroup());
}

void CTickerTapeRow::clearData()
{
    std::memset(m_cells, 0, sizeof m_cells);
    m_bPending = false;
    m_nPendingIndex = 0;
}

void CTickerTapeRow::setZoom(int timePerCell)
{
    // Zero or a negative value becomes 10, which also keeps mark from dividing by zero. Old cells
    // were counted at the old scale and cannot be kept.
    m_nTimePerCell = timePerCell > 0 ? timePerCell : 10;
    clearData();
}

void CTickerTapeRow::setStart(int start)
{
    m_nStart = start > 0 ? start : 0;
    clearData();
}

// With start 100 and 10 per cell, an event from 125 to 150 marks cells 2 to 5; the cell in which
// the end falls is included. The end must not lie before m_nStart, or the unsigned subtraction
// wraps and the row is marked to its last cell.
void CTickerTapeRow::mark(uint32_t time, uint32_t end)
{
    const uint32_t start = static_cast<uint32_t>(m_nStart);
    const uint32_t tpc = static_cast<uint32_t>(m_nTimePerCell);
    // An event that began before the row starts at cell 0. One that begins beyond the last cell
    // gets first > last, and the loop marks nothing.
    const uint32_t first = time > start ? (time - start) / tpc : 0;
    const uint32_t last = std::min<uint32_t>((end - start) / tpc, CELLS - 1);
    for (uint32_t c = first; c <= last; ++c)
        m_cells[c] = 1;
}

// True means the event does not lie wholly before the row's start, not that a cell changed.
bool CTickerTapeRow::updateResult(const CEvent* event, int index)
{
    const uint32_t start = static_cast<uint32_t>(m_nStart);
    const uint32_t time = event->getTime();
    switch (event->getType()) {
    case EVENT_UINT32: {
        // Gives an event without a duration a length of 10. The sum is made in 64 bits and cut to
        // UINT32_MAX, so a late time cannot wrap round to a small one.
        const uint64_t end = static_cast<uint64_t>(time) + 10;
        if (end < start)
            return false;
        mark(time, static_cast<uint32_t>(std::min<uint64_t>(end, UINT32_MAX)));
        return true;
    }
    case EVENT_ALARM: {
        // A finished alarm closes whatever was open.
        m_bPending = false;
        const uint64_t end = static_cast<uint64_t>(time) + static_cast<const CEventAlarm*>(event)->getDuration();
        if (end <= start)
            return false;
        mark(time, static_cast<uint32_t>(std::min<uint64_t>(end, UINT32_MAX)));
        return true;
    }
    case EVENT_START_STOP:
        // A stop the store could not pair opens nothing.
        if (static_cast<const CEventStartStop*>(event)->getStart()) {
            // Nothing is marked yet, hence false; the other updateResult draws it from the index.
            m_bPending = true;
            m_nPendingIndex = index;
        }
        return false;
    default: return false;
    }
}

bool CTickerTapeRow::updateResult(uint32_t now)
{
    if (!m_bPending)
        return false;
    // The pointer frees the event on every return.
    std::unique_ptr<CEvent> event(m_pStore ? m_pStore->getEvent(static_cast<unsigned>(m_nPendingIndex)) : nullptr);
    if (!event || event->getEventId() != m_nEventId) {
        // The store was emptied under us: nothing is open any more.
        m_bPending = false;
        return false;
    }
    uint64_t end = now;
    // The entry at the remembered index has become a finished alarm, so its own duration replaces
    // now and this is the last marking.
    if (event->getType() == EVENT_ALARM) {
        m_bPending = false;
        end = static_cast<uint64_t>(event->getTime()) + static_cast<const CEventAlarm*>(event.get())->getDuration();
    }
    if (end < static_cast<uint32_t>(m_nStart))
        return true;
    mark(event->getTime(), static_cast<uint32_t>(std::min<uint64_t>(end, UINT32_MAX)));
    return true;
}

int CTickerTapeRow::neededLabelWidth()
{
    if (!m_pTitle || getHwnd() == HWND_INVALID)
        return LABEL_WIDTH;
    HDC dc = GetClientDC(getHwnd());
    SIZE size{0, 0};
    GetTextExtent(dc, m_pTitle, -1, &size);
    ReleaseDC(dc);
    // Leaves 4 to spare beside the text and never goes below LABEL_WIDTH, the width also used when
    // there is no title or window to measure with.
    return std::max(LABEL_WIDTH, static_cast<int>(size.cx) + 4);
}

int CTickerTapeRow::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->setPenColor(PIXEL_black);
    dc->moveTo(rc.left, rc.bottom - 1);
    dc->lineTo(rc.left + m_nLabelWidth + CELLS, rc.bottom - 1);
    dc->setBrushColor(PIXEL_lightgray);
    dc->fillBox(rc.left, rc.top, m_nLabelWidth, rc.bottom - rc.top);
    if (m_pTitle) {
        RECT label{rc.left + 1, rc.top + 1, rc.left + m_nLabelWidth - 1, rc.bottom - 1};
        dc->drawText(m_pTitle, -1, &label, DT_WORDBREAK | DT_NOCLIP);
    }
    dc->setBrushColor(PIXEL_red);
    const int top = rc.top + 2, height = rc.bottom - 2 - top;
    // Cells are one pixel wide, and neighbouring marked ones are drawn as a single box: cells 3, 4
    // and 5 give one box at offset 3 with width 3.
    for (int c = 0; c < CELLS;) {
        if (!m_cells[c]) {
            ++c;
            continue;
        }
        const int first = c;
        while (c < CELLS && m_cells[c])
            ++c;
        dc->fillBox(rc.left + m_nLabelWidth + first, top, c - first, height);
    }
    dc->setBrushColor(PIXEL_lightwhite);
    return 0;
}
