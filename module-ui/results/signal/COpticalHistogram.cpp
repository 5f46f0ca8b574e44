/*
 * Sorts stored power and loss events into time bins and plots each bin's highest and lowest value.
 * updateResult, run by the timer, reads on from the last event taken, carries the latest value
 * across bins without events and fills up to the present; it invalidates the window when a bin
 * changed. Moving or zooming the window goes through rebuild, which clears the bins and replays
 * the store from its first event, so that events before the window still supply the value it opens
 * with. onPaint only reads the bins.
 */
#include "module-ui/results/signal/COpticalHistogram.h"

#include "engine/measure/Event.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/CGuiObject.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

const _QUOR_CTRLDATA kButtons[] = {
    {"pushbutton", WS_VISIBLE, 80, 1, 16, 16, COpticalHistogram::ID_BACK, "<", nullptr, nullptr, 0, nullptr},
    {"pushbutton", WS_VISIBLE, 120, 1, 16, 16, COpticalHistogram::ID_ZOOM_IN, "+", nullptr, nullptr, 0, nullptr},
    {"pushbutton", WS_VISIBLE, 160, 1, 16, 16, COpticalHistogram::ID_ZOOM_OUT, "-", nullptr, nullptr, 0, nullptr},
    {"pushbutton", WS_VISIBLE, 200, 1, 16, 16, COpticalHistogram::ID_FORWARD, ">", nullptr, nullptr, 0, nullptr},
};

constexpr int kLabels = 60, kRow = 18, kPlotTop = 20, kGridRight = 510;
constexpr int kScaleTop = 10, kScaleBottom = -40, kScaleSpan = kScaleTop - kScaleBottom;

bool isPower(const CEvent& e)
{
    // The type is checked as well as the id, because updateResult casts a power event to
    // CInt32Event on the strength of this test.
    return e.getEventId() == COpticalHistogram::POWER_EVENT && e.getType() == EVENT_INT32;
}

bool isLoss(const CEvent& e)
{
    return e.getEventId() == COpticalHistogram::LOSS_EVENT &&
           (e.getType() == EVENT_START_STOP || e.getType() == EVENT_ALARM);
}

}  // namespace

COpticalHistogram::COpticalHistogram(const char* title, CEventStore* store, CUint32Result* elapsed, float high,
                                     float low)
    : CGuiTabSheet(title, 4, kButtons), m_pTitle(title), m_pStore(store), m_pElapsed(elapsed), m_fHigh(high),
      m_fLow(low)
{
    // The bin arrays have no initializers of their own, so they must be filled before anything
    // reads them.
    clearData();
}

COpticalHistogram::~COpticalHistogram()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

void COpticalHistogram::clearData()
{
    // The empty values are reversed extremes: the first power reported beats both, and holdsData
    // is false while high lies below low. A bin lost throughout has LOSS in both, so it still
    // counts as holding data. The bin width and the window's start are left alone.
    std::fill(std::begin(m_high), std::end(m_high), EMPTY_HIGH);
    std::fill(std::begin(m_low), std::end(m_low), EMPTY_LOW);
    m_nCurrentBin = 0;
    m_nCurrentHigh = EMPTY_HIGH;
    m_nCurrentLow = EMPTY_LOW;
    m_nEventPos = 0;
    m_bTaken = false;
}

int64_t COpticalHistogram::present()
{
    if (!m_pElapsed)
        return 0;
    return 10 * static_cast<int64_t>(m_pElapsed->Read(CGuiObject::getGroup()));
}

bool COpticalHistogram::fillEmpty(int bin)
{
    bool changed = false;
    // The two extremes are tested separately, so one that an event has already set is kept.
    if (m_high[bin] == EMPTY_HIGH) {
        m_high[bin] = m_nCurrentHigh;
        changed = true;
    }
    if (m_low[bin] == EMPTY_LOW) {
        m_low[bin] = m_nCurrentLow;
        changed = true;
    }
    return changed;
}

void COpticalHistogram::updateResult()
{
    if (!m_pStore)
        return;
    bool changed = false;
    const uint32_t count = m_pStore->getNumberEvents();
    // The store holds fewer events than were taken in: it was emptied.
    if (m_bTaken && m_nEventPos >= count) {
        clearData();
        changed = true;
    }
    const int64_t start = m_nStart;
    // 64-bit, because a start near the top of the 32-bit range plus the span would overflow.
    const int64_t end = start + span();
    for (uint32_t i = m_nEventPos; i < count; ++i) {
        // The caller owns the event that getEvent returns. A null one ends the pass, and the next
        // tick resumes from the last event taken.
        std::unique_ptr<CEvent> event(m_pStore->getEvent(i));
        if (!event)
            break;
        // This is the index of the last event taken, not of the next one, so the next pass reads
        // that event again. It lands in the same bin with the same value and leaves the extremes
        // as they are.
        m_nEventPos = i;
        m_bTaken = true;
        const bool power = isPower(*event), loss = isLoss(*event);
        if (!power && !loss)
            continue;
        const int64_t t = event->getTime();
        // Events after the window must not become the carried value, or the window's remaining
        // bins would show a later level.
        if (t >= end)
            continue;
        const int32_t value = power ? static_cast<const CInt32Event&>(*event).getValue() : LOSS;
        if (t >= start) {
            // Between start and end this gives 0 to BINS - 1. With start 22500 and width 50, an
            // event at 22625 falls in bin 2.
            const int32_t b = static_cast<int32_t>((t - start) / m_nBinWidth);
            if (power) {
                // The bins passed over since the current one take the carried value, but only
                // where they are still empty.
                for (int32_t k = m_nCurrentBin; k < b && k < BINS; ++k)
                    changed = fillEmpty(k) || changed;
                m_nCurrentBin = b;
                if (value > m_high[b]) {
                    m_high[b] = value;
                    changed = true;
                }
                if (value < m_low[b]) {
                    m_low[b] = value;
                    changed = true;
                }
            } else {
                // The bins after the current one, up to and including b, take the carried value
                // before the loss is marked. With -12 carried, current bin 3 and b = 5, bins 4 and
                // 5 become -12, then bin 5's lowest becomes LOSS: the drop shows within one bin.
                for (int32_t k = m_nCurrentBin + 1; k <= b && k < BINS; ++k) {
                    if (m_high[k] != m_nCurrentHigh || m_low[k] != m_nCurrentLow)
                        changed = true;
                    m_high[k] = m_nCurrentHigh;
                    m_low[k] = m_nCurrentLow;
                }
                m_nCurrentBin = b;
                if (m_low[b] != LOSS) {
                    m_low[b] = LOSS;
                    changed = true;
                }
            }
        }
        // Also reached by events before the window, which is how the first bin gets a level that
        // was reported earlier.
        m_nCurrentHigh = value;
        m_nCurrentLow = value;
    }
    // Up to the present; a window that starts after it fills nothing.
    const int64_t now = present();
    if (now >= start) {
        const int64_t reached = (now - start) / m_nBinWidth;
        // The bin that holds the present is left open, as events may still arrive for it. The
        // first condition keeps m_nCurrentBin a valid index when the present lies beyond the
        // window.
        while (m_nCurrentBin + 1 < BINS && m_nCurrentBin < reached) {
            changed = fillEmpty(m_nCurrentBin) || changed;
            ++m_nCurrentBin;
        }
    }
    if (changed && getHwnd() != HWND_INVALID)
        invalidateRect(nullptr, 1, 0);
}

void COpticalHistogram::rebuild()
{
    clearData();
    updateResult();
    if (getHwnd() != HWND_INVALID)
        invalidateRect(nullptr, 1, 0);
}

void COpticalHistogram::zoomIn()
{
    if (m_nBinWidth <= MIN_WIDTH)
        return;
    m_nBinWidth /= 2;
    rebuild();
}

void COpticalHistogram::zoomOut()
{
    // Tested before doubling: from 50 the widths run up to 51200, which is still below MAX_WIDTH
    // and doubles to 102400, the widest. Halving retraces the same steps exactly.
    if (m_nBinWidth >= MAX_WIDTH)
        return;
    m_nBinWidth *= 2;
    rebuild();
}

void COpticalHistogram::setStart(int64_t start)
{
    m_nStart = static_cast<uint32_t>(std::min<int64_t>(std::max<int64_t>(start, 0), UINT32_MAX));
    rebuild();
}

int COpticalHistogram::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code != 0)
        return 0;
    const int64_t start = m_nStart;
    switch (id) {
    case ID_BACK:
        if (start > 0)
            setStart(std::max<int64_t>(start - span(), 0));
        break;
    case ID_ZOOM_IN: zoomIn(); break;
    case ID_ZOOM_OUT: zoomOut(); break;
    case ID_FORWARD: {
        // Never past the present (nor back, when the present is behind).
        const int64_t target = std::min(start + span(), std::max(start, present()));
        if (target != start)
            setStart(target);
        break;
    }
    default: break;
    }
    return 0;
}

int COpticalHistogram::onCreateChild()
{
    setTimer(TIMER_ID, PERIOD);
    if (m_pStore)
        m_pStore->updateData();
    return CGuiTabSheet::onCreateChild();
}

int COpticalHistogram::onTimer(int timerId)
{
    if (timerId != TIMER_ID)
        return CGuiTabSheet::onTimer(timerId);
    updateResult();
    return 0;
}

gal_pixel COpticalHistogram::penOf(int32_t value) const
{
    // A value equal to a threshold is yellow. LOSS is far below any dBm threshold and comes out
    // blue.
    if (static_cast<float>(value) < m_fLow)
        return PIXEL_blue;
    if (static_cast<float>(value) > m_fHigh)
        return PIXEL_red;
    return PIXEL_yellow;
}

std::vector<COpticalHistogram::STimeLabel> COpticalHistogram::timeLabels() const
{
    const bool minutes = m_nBinWidth < 300;
    const int64_t unit = minutes ? 600 : 36000;
    // Pixels between labels. At width 50, 120 pixels are 6000 ticks or 10 min; at width 400, 180
    // pixels are 72000 ticks or 2 hr.
    const int spacing = minutes ? 120 : 180;
    // The first whole unit at or after the window's start.
    const double units = static_cast<double>(m_nStart) / static_cast<double>(unit);
    // With start 22500 and width 50, units is 37.5, so the first label stands at pixel 600 * 0.5 /
    // 50 = 6 and reads 22800 / 600 = 38.
    const int p0 = static_cast<int>(unit * (std::ceil(units) - units) / m_nBinWidth);
    std::vector<STimeLabel> labels;
    for (int p = p0; p < BINS; p += spacing)
        labels.push_back({p, (static_cast<int64_t>(m_nStart) + static_cast<int64_t>(m_nBinWidth) * p) / unit});
    return labels;
}

void COpticalHistogram::drawCurve(CDC* dc, const int32_t* values, int top, int height)
{
    const int64_t now = present();
    bool started = false;
    for (int i = 0; i < BINS && static_cast<int64_t>(m_nStart) + static_cast<int64_t>(m_nBinWidth) * i <= now; ++i) {
        // An empty bin adds no point, so the next line joins its neighbours directly.
        if (!holdsData(i))
            continue;
        const int32_t v = values[i];
        // Only the height is clamped, which puts LOSS on the bottom line; the colour comes from
        // the real value.
        const double clamped = std::min<double>(std::max<double>(v, kScaleBottom), kScaleTop);
        const int y = static_cast<int>(top + height * (1.0 - (clamped - kScaleBottom) / kScaleSpan));
        dc->setPenColor(penOf(v));
        if (!started) {
            dc->moveTo(kLabels + i, y);
            started = true;
        } else {
            dc->lineTo(kLabels + i, y);
        }
    }
}

int COpticalHistogram::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int H = rc.bottom - rc.top;
    const int PH = H - 40;
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    if (m_pTitle) {
        RECT title{0, 0, 100, 20};
        dc->drawText(m_pTitle, -1, &title, DT_LEFT | DT_WORDBREAK);
    }
    dc->setBrushColor(PIXEL_lightgray);
    dc->fillBox(0, kPlotTop, kLabels, PH);
    char text[24];
    // v counts dB above the scale's bottom. With PH = 200, v = 40 is labelled 0 and lies at 20 +
    // 200 * 10 / 50 = 60.
    for (int v = 0; v <= 40; v += 10) {
        const int y = static_cast<int>(kPlotTop + PH * (kScaleSpan - v) / static_cast<double>(kScaleSpan));
        std::snprintf(text, sizeof text, "%d", v - 40);
        RECT label{0, y - kRow, kLabels, y};
        dc->drawText(text, -1, &label, DT_RIGHT | DT_WORDBREAK);
        dc->moveTo(0, y);
        dc->lineTo(kGridRight, y);
    }
    const int yb = kPlotTop + PH;
    // Must match the spacing in timeLabels, since it bounds each label's box before the next label
    // begins.
    const int spacing = m_nBinWidth < 300 ? 120 : 180;
    RECT unitBox{0, yb, kLabels, yb + kRow};
    dc->drawText(timeUnit(), -1, &unitBox, DT_LEFT | DT_WORDBREAK);
    for (const STimeLabel& label : timeLabels()) {
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(label.value));
        RECT box{kLabels + label.x, yb, kLabels + label.x + spacing - 2, yb + kRow};
        dc->drawText(text, -1, &box, DT_LEFT | DT_WORDBREAK);
    }
    drawCurve(dc, m_high, kPlotTop, PH);
    drawCurve(dc, m_low, kPlotTop, PH);
    return 0;
}
