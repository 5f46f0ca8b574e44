/*
 * Shows one event as four label and value rows. Each paint first rebuilds the texts from the held
 * event and a fresh reading of the start time, then draws them. The time helpers only supply the
 * start second and leave the layout to the formatters of EventTimes, while the type text comes
 * from CEventSheet, so the popup and the list name an event alike.
 */
#include "module-ui/results/events/CDetailsBox.h"

#include "engine/measure/Event.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "module-ui/results/events/CEventSheet.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

const _QUOR_CTRLDATA kOkButton[] = {
    {"pushbutton", WS_VISIBLE | 0x0220, 0, 0, 0, 0, CDetailsBox::ID_OK, "OK", nullptr, nullptr, 0, nullptr},
};

// The type picks the cast. Every type but EVENT_START_STOP is taken for a CEventStartStopExt, so
// this may be called only for the two start/stop types, as fillRows does.
bool isStart(const CEvent* e)
{
    if (e->getType() == EVENT_START_STOP)
        return static_cast<const CEventStartStop*>(e)->getStart();
    return static_cast<const CEventStartStopExt*>(e)->getStart();
}

}  // namespace

CDetailsBox::CDetailsBox(int port, CEvent* event, CUint32Result* startTime, CWnd* parent)
    : CSkinDialog("Event Details", 1, kOkButton, 0, nullptr, parent), m_pEvent(event), m_pStartTime(startTime),
      m_nPort(port)
{
}

CDetailsBox::~CDetailsBox()
{
    delete m_pEvent;
}

// The start-time result is borrowed, not owned, and is read anew on each call. Without one the
// ticks count from second 0 of the system clock.
uint32_t CDetailsBox::startSeconds() const
{
    return m_pStartTime ? m_pStartTime->Read(CGuiObject::getGroup()) : 0;
}

void CDetailsBox::getTime(char* buffer, unsigned int time, size_t size)
{
    formatEventClock(buffer, startSeconds(), time, size);
}

void CDetailsBox::getTimeExt(char* buffer, unsigned int time, unsigned int frame, size_t size)
{
    formatEventClockExt(buffer, startSeconds(), time, frame, size);
}

void CDetailsBox::getDuration(char* buffer, unsigned int duration, size_t size)
{
    formatTickSpanWithDays(buffer, duration, size);
}

void CDetailsBox::getDurationExt(char* buffer, unsigned int duration, unsigned int frame, size_t size)
{
    formatFrameSpan(buffer, duration, frame, size);
}

// Starts from empty values and the standard labels each time, because some event types replace the
// fourth label and several leave values blank. Without an event the labels stay and all values are
// empty.
void CDetailsBox::fillRows()
{
    for (char* value : m_szValues)
        value[0] = '\0';
    m_pLabels[0] = g_pStartStr;
    m_pLabels[1] = g_pFinishStr;
    m_pLabels[2] = g_pTypeStr;
    m_pLabels[3] = g_pDurationStr;
    const CEvent* e = m_pEvent;
    if (!e)
        return;
    char* start = m_szValues[0];
    char* finish = m_szValues[1];
    char* last = m_szValues[3];
    constexpr size_t size = sizeof m_szValues[0];
    const uint32_t time = e->getTime();
    const uint32_t start0 = startSeconds();
    switch (e->getType()) {
    // A start/stop event marks one moment, so it fills either the start or the finish row; the
    // other one and the duration stay empty.
    case EVENT_START_STOP: getTime(isStart(e) ? start : finish, time, size); break;
    case EVENT_START_STOP_EXT:
        getTimeExt(isStart(e) ? start : finish, time, static_cast<const CEventStartStopExt*>(e)->getFrame(), size);
        break;
    case EVENT_UINT32:
        getTime(start, time, size);
        // The count is of the second that begins at the event time.
        formatEventClock(finish, start0, static_cast<uint64_t>(time) + 10, size);
        m_pLabels[3] = g_pCountStr;
        std::snprintf(last, size, "%u", static_cast<const CUint32Event*>(e)->getValue());
        break;
    case EVENT_INT32:
        getTime(start, time, size);
        // Ten ticks are one second. The sum is made in 64 bits, so a time near the 32-bit limit
        // does not wrap.
        formatEventClock(finish, start0, static_cast<uint64_t>(time) + 10, size);
        m_pLabels[3] = g_pValueStr;
        std::snprintf(last, size, "%d", static_cast<const CInt32Event*>(e)->getValue());
        break;
    case EVENT_ALARM: {
        const uint32_t duration = static_cast<const CEventAlarm*>(e)->getDuration();
        getTime(start, time, size);
        formatEventClock(finish, start0, static_cast<uint64_t>(time) + duration, size);
        getDuration(last, duration, size);
        break;
    }
    case EVENT_ALARM_EXT: {
        const auto* a = static_cast<const CEventAlarmExt*>(e);
        getTimeExt(start, time, a->getFrame(), size);
        // The frames are added without a carry, since formatEventClockExt makes it: frame 700 plus
        // 300 duration frames gives 1000, shown as one more tick and 200 frames.
        formatEventClockExt(finish, start0, static_cast<uint64_t>(time) + a->getDuration(),
                            static_cast<uint64_t>(a->getFrame()) + a->getDurationFrame(), size);
        getDurationExt(last, a->getDuration(), a->getDurationFrame(), size);
        break;
    }
    default: getTime(start, time, size); break;
    }
    std::snprintf(m_szValues[2], EVENT_TIME_TEXT, "%s", CEventSheet::typeName(m_nPort, e));
}

// The texts must be filled before drawing, as the rows are read straight from the members. Each
// text box is 28 pixels high in a 30 pixel row, which keeps it clear of the line at offset 29.
int CDetailsBox::onPaint(CDC* dc)
{
    fillRows();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int L = rc.left, T = rc.top;
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->setBrushColor(PIXEL_lightgray);
    dc->fillBox(L, T, LABEL_WIDTH, rc.bottom - T);
    dc->moveTo(L + LABEL_WIDTH, T);
    dc->lineTo(L + LABEL_WIDTH, rc.bottom);
    for (int i = 0; i < ROWS; ++i) {
        const int top = T + ROW_HEIGHT * i;
        RECT label{L, top, L + LABEL_WIDTH, top + 28};
        dc->drawText(m_pLabels[i], -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        RECT value{L + LABEL_WIDTH, top, rc.right, top + 28};
        dc->drawText(m_szValues[i], -1, &value, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc->moveTo(L, top + 29);
        dc->lineTo(rc.right, top + 29);
    }
    return 0;
}

int CDetailsBox::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == ID_OK && code == 0)
        return endDialog(1, 0);
    return 0;
}
