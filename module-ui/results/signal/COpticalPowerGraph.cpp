/*
 * Draws a list of power readings as a sweep: one column per reading, starting again at the left
 * when the plot is full, with the older sweep still standing to the right of the newest column.
 * onPaint draws the frame and scale, and onDraw the columns. The timer's updateResult invalidates
 * just the columns at the sweep's edge, or everything when the validity differs from what onDraw
 * last recorded.
 */
#include "module-ui/results/signal/COpticalPowerGraph.h"

#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "module-ui/widgets/CGuiObject.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kLeft = 51, kTop = 20;
constexpr float kScaleTop = 10.0f, kScaleBottom = -40.0f;

}  // namespace

// Any port other than 1 becomes 0, so m_nPort can index ppParamMeasure without a further range
// check.
COpticalPowerGraph::COpticalPowerGraph(int port, CFloatListResult* powers, float high, float low)
    : CGuiTabSheet("COpticalPowerGraph"), m_pPowers(powers), m_fHigh(high), m_fLow(low), m_nPort(port == 1 ? 1 : 0)
{
}

COpticalPowerGraph::~COpticalPowerGraph()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

void COpticalPowerGraph::layout()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    m_nPlotWidth = (rc.right - rc.left) - 52;
    m_nPlotHeight = (rc.bottom - rc.top) - 40;
}

int COpticalPowerGraph::onCreateChild()
{
    setTimer(TIMER_ID, PERIOD);
    return CGuiTabSheet::onCreateChild();
}

int COpticalPowerGraph::onTimer(int timerId)
{
    if (timerId != TIMER_ID)
        return CGuiTabSheet::onTimer(timerId);
    updateResult();
    return 0;
}

int COpticalPowerGraph::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int W = rc.right - rc.left;
    // Must precede onDraw, which takes the plot's size from the members set here.
    layout();
    const int PH = m_nPlotHeight;
    dc->setBkMode(BM_TRANSPARENT);
    dc->setBrushColor(PIXEL_black);
    dc->fillBox(1, 0, W - 2, PH + 50);
    dc->setTextColor(PIXEL_lightwhite);
    RECT title{1, 1, W - 1, 19};
    dc->drawText("Optical Measurement", -1, &title, DT_CENTER | DT_WORDBREAK | DT_NOCLIP);
    dc->setPenColor(PIXEL_blue);
    dc->rectangle(kLeft, kTop + 1, W - 1, kTop + 1 + PH);
    // Pixels per 10 dB on the 50 dB scale; the labels run from 10.0 down to -40.0.
    const int step = PH * 10 / 50;
    char text[16];
    for (int k = 0; k <= 5; ++k) {
        const int y = kTop + 1 + step * k;
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(kScaleTop - 10.0f * k));
        RECT label{11, y, 51, y + 18};
        dc->drawText(text, -1, &label, DT_CENTER | DT_WORDBREAK | DT_NOCLIP);
        // The frame already marks the top and the bottom of the scale.
        if (k >= 1 && k <= 4) {
            dc->moveTo(kLeft, y);
            dc->lineTo(W, y);
        }
    }
    onDraw(dc);
    return 0;
}

gal_pixel COpticalPowerGraph::penOf(float value) const
{
    if (value < m_fLow)
        return PIXEL_blue;
    if (value > m_fHigh)
        return PIXEL_red;
    return PIXEL_yellow;
}

void COpticalPowerGraph::onDraw(CDC* dc)
{
    const unsigned char group = CGuiObject::getGroup();
    if (!m_pPowers || !m_pPowers->IsValid(group)) {
        m_bLastValid = false;
        m_nDrawnCount = 0;
        return;
    }
    const uint32_t n = m_pPowers->getSize(group);
    m_nDrawnCount = n;
    const int32_t PW = m_nPlotWidth, PH = m_nPlotHeight;
    const int base = kTop + PH;
    // Too narrow a client area has no column to draw in.
    if (PW < 1) {
        // Recorded as valid although nothing is drawn, or updateResult would see a difference and
        // invalidate the whole window on every tick.
        m_bLastValid = true;
        return;
    }
    const uint32_t width = static_cast<uint32_t>(PW);
    // m readings belong to the current sweep, which begins at first; previous is where the sweep
    // before it began. With n = 250 and width 100, columns 0 to 49 show readings 200 to 249 and
    // columns 50 to 99 show 150 to 199.
    const uint32_t m = n % width;
    const uint32_t first = n - m;
    const uint32_t previous = first > width ? first - width : 0;
    dc->setPenColor(PIXEL_yellow);
    dc->moveTo(kLeft, base);
    dc->lineTo(kLeft, base);
    for (uint32_t j = 0; j < n && j < width; ++j) {
        const float value = m_pPowers->Read(first + j < n ? first + j : previous + j, group);
        // The newest reading's column is white as a marker; when a sweep has just filled up, m is
        // 0 and there is none.
        const gal_pixel pen = m != 0 && j == m - 1 ? PIXEL_lightwhite : penOf(value);
        dc->setPenColor(pen);
        int h;
        if (value > kScaleTop)
            h = PH;
        else if (value < kScaleBottom)
            h = 0;
        else
            h = static_cast<int>((value - kScaleBottom) * PH / (kScaleTop - kScaleBottom) + 0.5f);
        const int x = kLeft + static_cast<int>(j);
        // A reading at or below the bottom of the scale would have no height, so a single pixel
        // shows that it exists.
        if (h == 0) {
            dc->setPixel(x, base - 1, pen);
        } else {
            dc->moveTo(x, base);
            dc->lineTo(x, base - h);
        }
    }
    m_bLastValid = true;
}

void COpticalPowerGraph::updateResult()
{
    // While the port is not measuring nothing is invalidated, so the last graph stays.
    if (getHwnd() == HWND_INVALID || !ppParamMeasure[m_nPort] || !ppParamMeasure[m_nPort]->Read(0))
        return;
    const unsigned char group = CGuiObject::getGroup();
    const bool valid = m_pPowers && m_pPowers->IsValid(group);
    // m_bLastValid is set by onDraw and not here, so the request is repeated until a paint has
    // taken place.
    if (valid != m_bLastValid) {
        invalidateRect(nullptr, 0, 0);
        return;
    }
    layout();
    if (!valid || m_nPlotWidth < 1)
        return;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int W = rc.right - rc.left;
    const int PW = m_nPlotWidth, PH = m_nPlotHeight;
    const int m = static_cast<int>(m_pPowers->getSize(group) % static_cast<uint32_t>(PW));
    if (m != 0) {
        // The newest column is at x = 50 + m and the one before it at 49 + m. Both are repainted,
        // so that the old marker takes its threshold colour.
        RECT newest{49 + m, kTop, std::min(51 + m, W - 1), kTop + 1 + PH};
        invalidateRect(&newest, 0, 0);
    } else {
        // A new sweep: the first column and the last, where the marker stood.
        RECT first{50, kTop, 51, kTop + 1 + PH};
        RECT last{49 + PW, kTop, 51 + PW, kTop + 1 + PH};
        invalidateRect(&first, 0, 0);
        invalidateRect(&last, 0, 0);
    }
}
