#include "module-ui/widgets/CTickerTapeSheet.h"

#include "engine/measure/Event.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/CGuiObject.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr uint32_t kButtonStyle = WS_VISIBLE;

const _QUOR_CTRLDATA kButtons[] = {
    {"pushbutton", kButtonStyle, 20, 1, 16, 16, CTickerTapeSheet::ID_BACK, "<", nullptr, nullptr, 0, nullptr},
    {"pushbutton", kButtonStyle, 60, 1, 16, 16, CTickerTapeSheet::ID_ZOOM_IN, "+", nullptr, nullptr, 0, nullptr},
    {"pushbutton", kButtonStyle, 100, 1, 16, 16, CTickerTapeSheet::ID_ZOOM_OUT, "-", nullptr, nullptr, 0, nullptr},
    {"pushbutton", kButtonStyle, 140, 1, 16, 16, CTickerTapeSheet::ID_FORWARD, ">", nullptr, nullptr, 0, nullptr},
};

constexpr int kMinZoom = 10, kMaxZoom = 36000;

}  // namespace

CTickerTapeRow CTickerTapeSheet::g_EvilRow("Evil", nullptr, -1, nullptr);

CTickerTapeSheet::CTickerTapeSheet(const char* title, CEventStore* store, CUint32Result* startTime,
                                   CUint32Result* elapsed)
    : CGuiTabSheet(title, 4, kButtons), m_pTitle(title), m_pStore(store), m_pStartTime(startTime), m_pElapsed(elapsed)
{
    if (m_pStore)
        m_pStore->Register(this);
}

CTickerTapeSheet::~CTickerTapeSheet()
{
    if (m_pStore)
        m_pStore->Unregister(this);
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

void CTickerTapeSheet::SetRows(CTickerTapeRow** rows, int count)
{
    for (int i = 0; i < count; ++i)
        if (rows[i] == &g_EvilRow)
            std::puts("ERROR Evil Row detected!!!!!!");
    m_ppRows = rows;
    m_nCount = count > 0 ? count : 0;
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppRows[i]) {
            m_ppRows[i]->setZoom(m_nTimePerCell);
            m_ppRows[i]->setStart(m_nStart);
        }
}

int CTickerTapeSheet::destroyWindow(int flag)
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppRows[i])
            m_ppRows[i]->destroyWindow(flag);
    return CGuiTabSheet::destroyWindow(flag);
}

int CTickerTapeSheet::validRows()
{
    int n = 0;
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppRows[i] && m_ppRows[i]->isValid())
            ++n;
    return n;
}

int CTickerTapeSheet::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    setTimer(TIMER_ID, 50);
    int y = rc.top + 40;
    m_nLabelWidth = CTickerTapeRow::LABEL_WIDTH;
    for (int i = 0; i < m_nCount; ++i) {
        CTickerTapeRow* row = m_ppRows[i];
        if (!row || !row->isValid())
            continue;
        row->createWindow(rc.left, y, rc.right - rc.left, 20, FIRST_ROW_ID + i, this, WS_VISIBLE, 0);
        m_nLabelWidth = std::max(m_nLabelWidth, row->neededLabelWidth());
        y += 20;
    }
    // One caption column for all rows, from the longest caption: a title
    // that wrapped in the usual 60 pixels would show only its first word.
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppRows[i])
            m_ppRows[i]->setLabelWidth(m_nLabelWidth);
    if (m_pStore)
        m_pStore->updateData();
    // Without a window the store's "cleared" notice was lost: read it anew.
    restart();
    return CGuiTabSheet::onCreateChild();
}

void CTickerTapeSheet::updateResult()
{
    if (!m_pStore)
        return;
    const int count = static_cast<int>(m_pStore->getNumberEvents());
    if (m_nLastIndex > count) {
        for (int i = 0; i < m_nCount; ++i)
            if (m_ppRows[i] && m_ppRows[i]->isValid())
                m_ppRows[i]->clearData();
        m_nLastIndex = 0;
    }
    const uint64_t start = static_cast<uint32_t>(m_nStart);
    const uint64_t end = start + static_cast<uint64_t>(CTickerTapeRow::CELLS) * static_cast<uint32_t>(m_nTimePerCell);
    for (int i = m_nLastIndex + 1; i < count; ++i) {
        std::unique_ptr<CEvent> event(m_pStore->getEvent(static_cast<unsigned>(i)));
        m_nLastIndex = i;
        if (!event)
            break;
        const uint64_t t = event->getTime();
        bool concerns = t >= start || event->getType() == EVENT_START_STOP;
        if (event->getType() == EVENT_ALARM)
            concerns = concerns || t + static_cast<const CEventAlarm*>(event.get())->getDuration() >= start;
        if (t >= end || !concerns)
            continue;
        for (int r = 0; r < m_nCount; ++r) {
            CTickerTapeRow* row = m_ppRows[r];
            if (row && row->isValid() && row->getEventId() == event->getEventId() && row->updateResult(event.get(), i))
                row->setChanged();
        }
    }
    const uint64_t now = m_pElapsed ? static_cast<uint64_t>(m_pElapsed->Read(CGuiObject::getGroup())) * 10 : 0;
    for (int r = 0; r < m_nCount; ++r) {
        CTickerTapeRow* row = m_ppRows[r];
        if (!row || !row->isValid())
            continue;
        if (row->updateResult(static_cast<uint32_t>(std::min<uint64_t>(now, UINT32_MAX))))
            row->setChanged();
        if (row->takeChanged() && row->getHwnd() != HWND_INVALID) {
            RECT rc{0, 0, 0, 0};
            row->getClientRect(&rc);
            const RECT cells{rc.left + row->getLabelWidth(), rc.top + 2, rc.right, rc.bottom - 2};
            row->invalidateRect(&cells, 0, 0);
        }
    }
}

void CTickerTapeSheet::restart()
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppRows[i]) {
            m_ppRows[i]->setZoom(m_nTimePerCell);
            m_ppRows[i]->setStart(m_nStart);
        }
    clearData();
    updateResult();
    if (getHwnd() != HWND_INVALID)
        invalidateRect(nullptr, 1, 0);
}

void CTickerTapeSheet::zoomIn()
{
    if (m_nTimePerCell <= kMinZoom)
        return;
    m_nTimePerCell /= 60;
    restart();
}

void CTickerTapeSheet::zoomOut()
{
    if (m_nTimePerCell >= kMaxZoom)
        return;
    m_nTimePerCell *= 60;
    restart();
}

void CTickerTapeSheet::setStart(int start)
{
    m_nStart = start > 0 ? start : 0;
    restart();
}

int CTickerTapeSheet::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code == UICODE_EVENTS_CLEARED) {
        // The store began a new measurement: nothing of the old cells stays.
        for (int i = 0; i < m_nCount; ++i)
            if (m_ppRows[i])
                m_ppRows[i]->clearData();
        clearData();
        updateResult();
        if (getHwnd() != HWND_INVALID)
            invalidateRect(nullptr, 1, 0);
        return 0;
    }
    if (code != 0)
        return 0;
    const int page = CTickerTapeRow::CELLS * m_nTimePerCell;
    switch (id) {
    case ID_BACK:
        if (m_nStart >= 1)
            setStart(std::max(m_nStart - page, 0));
        break;
    case ID_ZOOM_IN: zoomIn(); break;
    case ID_ZOOM_OUT: zoomOut(); break;
    case ID_FORWARD: {
        // Never past the measurement's own time: the tape would show nothing.
        const uint64_t now = m_pElapsed ? static_cast<uint64_t>(m_pElapsed->Read(CGuiObject::getGroup())) * 10 : 0;
        const uint64_t want = std::min<uint64_t>(static_cast<uint64_t>(m_nStart) + static_cast<uint64_t>(page), now);
        const int next = static_cast<int>(std::min<uint64_t>(want, INT32_MAX));
        if (next > m_nStart)
            setStart(next);
        break;
    }
    default: break;
    }
    return 0;
}

int CTickerTapeSheet::onTimer(int timerId)
{
    if (timerId == TIMER_ID) {
        updateResult();
        return 0;
    }
    return CGuiTabSheet::onTimer(timerId);
}

int CTickerTapeSheet::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setBrushColor(PIXEL_black);
    dc->fillBox(rc.left, rc.top + 20, rc.right - rc.left, 20);
    if (m_pTitle) {
        dc->setTextColor(PIXEL_lightwhite);
        RECT band{rc.left, rc.top + 20, rc.right, rc.top + 40};
        dc->drawText(m_pTitle, -1, &band, DT_CENTER | DT_WORDBREAK);
    }
    dc->setBrushColor(PIXEL_lightwhite);
    dc->setTextColor(PIXEL_black);
    const int tpc = m_nTimePerCell;
    const char* unit = tpc < 600 ? "sec" : tpc > 3599 ? "hr" : "min";
    const int divisor = tpc < 600 ? 10 : tpc > 3599 ? 36000 : 600;
    const int y = rc.top + 40 + 20 * validRows();
    RECT label{rc.left + 1, y, rc.left + m_nLabelWidth - 2, y + 20};
    dc->drawText(unit, -1, &label, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    const uint32_t start = static_cast<uint32_t>(m_nStart);
    const uint32_t step = 60u * static_cast<uint32_t>(tpc);
    const int k0 = static_cast<int>((60 - (start % step) / static_cast<uint32_t>(tpc)) % 60);
    char text[16];
    for (int j = 0;; ++j) {
        const int x = rc.left + m_nLabelWidth + k0 + 60 * j;
        if (x >= rc.left + m_nLabelWidth + CTickerTapeRow::CELLS)
            break;
        const uint64_t t = start + static_cast<uint64_t>(tpc) * static_cast<uint64_t>(60 * j + k0);
        std::snprintf(text, sizeof text, "%d", static_cast<int>(t / static_cast<uint32_t>(divisor)));
        RECT tick{x - 20, y, x + 20, y + 20};
        dc->drawText(text, -1, &tick, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    }
    return 0;
}
