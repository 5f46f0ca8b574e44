#include "module-ui/widgets/CHistogramSheet.h"

#include "engine/measure/Event.h"
#include "gui/framework/CDC.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/widgets/CEventStore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr uint32_t kStyle = WS_VISIBLE;

const _QUOR_CTRLDATA kButtons[] = {
    {"pushbutton", kStyle, 80, 1, 16, 16, CHistogramSheet::ID_BACK, "<", nullptr, nullptr, 0, nullptr},
    {"pushbutton", kStyle, 120, 1, 16, 16, CHistogramSheet::ID_ZOOM_IN, "+", nullptr, nullptr, 0, nullptr},
    {"pushbutton", kStyle, 160, 1, 16, 16, CHistogramSheet::ID_ZOOM_OUT, "-", nullptr, nullptr, 0, nullptr},
    {"pushbutton", kStyle, 200, 1, 16, 16, CHistogramSheet::ID_FORWARD, ">", nullptr, nullptr, 0, nullptr},
};

constexpr int kLabel = 60, kRow = 18, kBarWidth = 15, kTopExponent = 12;
constexpr int kBase = 254;  // the line of 10^0, below the top
constexpr uint32_t kTicksPerHour = 36000;

}  // namespace

CHistogramSheet::CHistogramSheet(const char* title, CEventStore* store, CUint32Result* first, CUint32Result* second,
                                 int eventId)
    : CGuiTabSheet(title, 4, kButtons), m_nEventId(eventId), m_pTitle(title), m_pStore(store), m_pFirst(first),
      m_pSecond(second)
{
    if (m_pStore)
        m_pStore->Register(this);
}

CHistogramSheet::~CHistogramSheet()
{
    if (m_pStore)
        m_pStore->Unregister(this);
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

void CHistogramSheet::clearData()
{
    std::memset(m_bins, 0, sizeof m_bins);
    m_nLastIndex = 0;
}

int CHistogramSheet::barHeight(uint64_t sum)
{
    if (sum == 0)
        return 0;
    // Above 10^12 the bar stays at the top line of the box.
    const double h = std::min(std::log10(static_cast<double>(sum)), static_cast<double>(kTopExponent)) * kRow;
    return static_cast<int>(h) + 1;
}

int CHistogramSheet::onCreateChild()
{
    setTimer(TIMER_ID, 50);
    if (m_pStore)
        m_pStore->updateData();
    // Without a window the store's "cleared" notice was lost: read it anew.
    setView(m_nStart, m_nBinWidth);
    return CGuiTabSheet::onCreateChild();
}

void CHistogramSheet::updateResult()
{
    if (!m_pStore)
        return;
    const uint32_t count = m_pStore->getNumberEvents();
    if (m_nLastIndex > count)
        clearData();
    const uint64_t end = static_cast<uint64_t>(m_nStart) + static_cast<uint64_t>(BINS) * m_nBinWidth;
    bool changed = false;
    for (uint32_t i = m_nLastIndex + 1; i < count; ++i) {
        std::unique_ptr<CEvent> event(m_pStore->getEvent(i));
        m_nLastIndex = i;
        if (!event)
            break;
        if (event->getType() != EVENT_UINT32 || event->getEventId() != m_nEventId)
            continue;
        const uint32_t t = event->getTime();
        if (t < m_nStart || t >= end)
            continue;
        uint64_t& bin = m_bins[(t - m_nStart) / m_nBinWidth];
        const uint64_t value = static_cast<const CUint32Event*>(event.get())->getValue();
        bin = bin > UINT64_MAX - value ? UINT64_MAX : bin + value;
        changed = true;
    }
    if (changed && getHwnd() != HWND_INVALID)
        invalidateRect(nullptr, 0, 0);
}

void CHistogramSheet::setView(uint32_t start, uint32_t width)
{
    m_nStart = start;
    m_nBinWidth = width;
    clearData();
    updateResult();
    if (getHwnd() != HWND_INVALID)
        invalidateRect(nullptr, 1, 0);
}

int CHistogramSheet::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code == UICODE_EVENTS_CLEARED) {
        // A new measurement: nothing of the old bins stays.
        setView(m_nStart, m_nBinWidth);
        return 0;
    }
    if (code != 0)
        return 0;
    const uint32_t page = BINS * m_nBinWidth;
    switch (id) {
    case ID_BACK:
        if (m_nStart >= 1)
            setView(m_nStart > page ? m_nStart - page : 0, m_nBinWidth);
        break;
    case ID_ZOOM_IN:
        if (m_nBinWidth > MIN_WIDTH)
            setView(m_nStart, m_nBinWidth / 2);
        break;
    case ID_ZOOM_OUT:
        if (m_nBinWidth < MAX_WIDTH)
            setView(m_nStart, m_nBinWidth * 2);
        break;
    case ID_FORWARD: setView(m_nStart > UINT32_MAX - page ? UINT32_MAX - page : m_nStart + page, m_nBinWidth); break;
    default: break;
    }
    return 0;
}

int CHistogramSheet::onTimer(int timerId)
{
    if (timerId != TIMER_ID)
        return CGuiTabSheet::onTimer(timerId);
    updateResult();
    return 0;
}

int CHistogramSheet::onLeftButtonDown(unsigned int keyFlags, int x, int y)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int bars = rc.left + kLabel;
    if (y >= 21 && y <= 253 && x >= bars && x < bars + BINS * kBarWidth)
        return 0;
    return CGuiTabSheet::onLeftButtonDown(keyFlags, x, y);
}

int CHistogramSheet::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int L = rc.left, T = rc.top;
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->setPenColor(PIXEL_black);
    if (m_pTitle) {
        RECT title{L, T, L + 100, T + 20};
        dc->drawText(m_pTitle, -1, &title, DT_LEFT | DT_WORDBREAK);
    }
    dc->setBrushColor(PIXEL_lightgray);
    dc->fillBox(L, T + 20, kLabel, 234);
    char text[24];
    for (int k = 0; k <= kTopExponent; ++k) {
        const int top = T + 20 + kRow * k;
        std::snprintf(text, sizeof text, "1E%d", kTopExponent - k);
        RECT label{L, top, L + kLabel, top + kRow};
        dc->drawText(text, -1, &label, DT_LEFT | DT_WORDBREAK);
        dc->moveTo(L, top + kRow);
        dc->lineTo(L + kLabel + BINS * kBarWidth, top + kRow);
    }
    const int axis = T + kBase;
    RECT unit{L, axis, L + kLabel, axis + kRow};
    dc->drawText("hr", -1, &unit, DT_LEFT | DT_WORDBREAK);
    for (int k = 0; k < 8; ++k) {
        const uint64_t at = static_cast<uint64_t>(m_nStart) + static_cast<uint64_t>(m_nBinWidth) * 4u * k;
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(at / kTicksPerHour));
        RECT hour{L + kLabel + 60 * k, axis, L + kLabel + 60 * k + 58, axis + kRow};
        dc->drawText(text, -1, &hour, DT_LEFT | DT_WORDBREAK);
    }
    dc->setBrushColor(PIXEL_red);
    for (int b = 0; b < BINS; ++b) {
        const int h = barHeight(m_bins[b]);
        if (h > 0)
            dc->fillBox(L + kLabel + kBarWidth * b, axis - (h - 1), kBarWidth, h);
    }
    dc->setBrushColor(PIXEL_lightwhite);
    return 0;
}
