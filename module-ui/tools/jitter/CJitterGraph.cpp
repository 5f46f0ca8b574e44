/*
 * Paints the jitter curve, its scale and the maximum bar, and works out which parts need
 * repainting. onPaint derives the plot size from the client area, draws frame and labels, then
 * lets onDraw add bar and curve. onDraw records whether a curve was plotted and which maximum was
 * shown. updateResult compares that record with the current results and invalidates rectangles,
 * which leads back to onPaint, so it depends on the size and state left by an earlier paint.
 */
#include "module-ui/tools/jitter/CJitterGraph.h"

#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

constexpr int kTitleBand = 19;
constexpr int kLabelLeft = 21;
constexpr int kLabelBand = 18;
constexpr int kBarLeft = 5;
constexpr int kBarWidth = 10;
constexpr float kFullScale = 10.0f;

RECT clientOf(CWnd* w)
{
    RECT rc{0, 0, 0, 0};
    w->getClientRect(&rc);
    return rc;
}

}  // namespace

CJitterGraph::CJitterGraph(CFloatListResult* list, CFloatResult* maximum)
    : CGuiTabSheet("CJitterGraph"), m_pList(list), m_pMaximum(maximum)
{
}

int CJitterGraph::JitterValueToYPixel(float value, int height)
{
    // NaN and negative values have no height; the scale stops at 10 UI.
    if (!(value > 0.0f))
        return 0;
    if (value > kFullScale)
        return height;
    // Adding 0.5 rounds to the nearest pixel: 2.6 UI on 180 pixels is 46.8, drawn as 47.
    const int h = static_cast<int>(static_cast<float>(height) * value / kFullScale + 0.5f);
    return h < height ? h : height;
}

int CJitterGraph::onPaint(CDC* dc)
{
    const RECT rc = clientOf(this);
    const int wc = rc.right - rc.left;
    m_nHeight = (rc.bottom - rc.top) - MARGIN_H;
    m_nWidth = wc - MARGIN_W;
    const int h = m_nHeight;
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_lightwhite);
    dc->setBrushColor(PIXEL_black);
    dc->fillBox(1, 0, wc - 2, h + 50);
    RECT title{1, 1, wc - 1, kTitleBand};
    dc->drawText(g_pJitterMeasurementStr, -1, &title, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc->setPenColor(PIXEL_blue);
    dc->rectangle(ORIGIN_X + 1, 21, wc - 1, 21 + h);
    int y = 21;
    for (int step = 0; step <= 5; ++step) {
        char label[16];
        std::snprintf(label, sizeof label, "%.1f", 10.0 - 2.0 * step);
        RECT band{kLabelLeft, y, ORIGIN_X + 1, y + kLabelBand};
        dc->drawText(label, -1, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (step > 0 && step < 5) {
            dc->moveTo(ORIGIN_X + 1, y);
            dc->lineTo(wc, y);
        }
        // Each label is a fifth of the height lower. With h = 180 the step is 36, so y runs 21,
        // 57, 93, 129, 165, 201 for 10.0 down to 0.0.
        y = static_cast<int>(y + 2.0 * h / 10.0);
    }
    // Without room for a column there is no curve and no bar.
    if (m_nWidth >= 1 && m_nHeight >= 1)
        onDraw(dc);
    return 0;
}

void CJitterGraph::onDraw(CDC* dc)
{
    const uint8_t group = CGuiObject::getGroup();
    const int y0 = m_nHeight + 20;
    if (m_pMaximum != nullptr && m_pMaximum->IsValid(group)) {
        const float maximum = m_pMaximum->Read(group);
        const int h = JitterValueToYPixel(maximum, m_nHeight);
        dc->setBrushColor(PIXEL_red);
        dc->fillBox(kBarLeft, y0 - h, kBarWidth, h);
        m_fLastMax = maximum;
    }
    if (m_pList == nullptr || !m_pList->IsValid(group)) {
        m_bPlotted = false;
        m_nCount = 0;
        return;
    }
    const unsigned n = m_pList->getSize(group);
    const unsigned w = static_cast<unsigned>(m_nWidth);
    m_nCount = n;
    // With n = 250 and w = 100, start is 200 and newest 50: columns 0 to 49 show values 200 to
    // 249, columns 50 to 99 show 150 to 199, and column 49 is red. The width is at least 1 here
    // because onPaint checks it before calling.
    const unsigned start = n - n % w;
    const unsigned newest = n % w;  // the red column is newest - 1; none for 0
    dc->setPenColor(PIXEL_yellow);
    dc->moveTo(ORIGIN_X + 1, y0);
    for (unsigned i = 0; i < n && i < w; ++i) {
        const int x = ORIGIN_X + 1 + static_cast<int>(i);
        const gal_pixel pen = i + 1 == newest ? PIXEL_red : PIXEL_yellow;
        dc->setPenColor(pen);
        // Columns right of the newest still show the previous sweep.
        const unsigned index = start + i < n ? start + i : start - w + i;
        const int h = JitterValueToYPixel(m_pList->Read(index, group), m_nHeight);
        if (h > 0) {
            dc->moveTo(x, y0);
            dc->lineTo(x, y0 - h);
        } else {
            // A value without height still gets one pixel on the base line, so its column isn't
            // blank.
            dc->setPixel(x, y0 - 1, pen);
        }
    }
    m_bPlotted = true;
}

void CJitterGraph::updateResult()
{
    if (getHwnd() == HWND_INVALID || m_pList == nullptr)
        return;
    const uint8_t group = CGuiObject::getGroup();
    const int wc = clientOf(this).right;
    const int bottom = m_nHeight + 21;
    if (m_bPlotted != m_pList->IsValid(group)) {
        // Forgetting the old maximum lets the next valid one count as growth, even if it is
        // smaller.
        m_fLastMax = 0.0f;
        invalidateRect(nullptr, 0, 0);
    } else if (m_bPlotted && m_nWidth >= 1) {
        // onDraw puts the newest value at x = ORIGIN_X + column. The strip covers that pixel and
        // the one left of it, which was red and must turn yellow. The width check above keeps the
        // modulo from dividing by zero.
        const int column = static_cast<int>(m_pList->getSize(group) % static_cast<unsigned>(m_nWidth));
        RECT strip{ORIGIN_X + column - 1, 20, ORIGIN_X + column + 1, bottom};
        if (strip.right > wc - 1)
            strip.right = wc - 1;
        if (strip.left < ORIGIN_X) {
            // The sweep has just wrapped: the end of the plot still shows the old red column.
            strip.left = ORIGIN_X;
            // With 100 columns this covers x = 149 and 150, the last two of the plot.
            const RECT end{m_nWidth + 49, 20, m_nWidth + 51, bottom};
            invalidateRect(&end, 0, 0);
        }
        if (strip.right > strip.left)
            invalidateRect(&strip, 0, 0);
    }
    if (m_pMaximum != nullptr && m_pMaximum->IsValid(group) && m_pMaximum->Read(group) > m_fLastMax) {
        const RECT bar{kBarLeft, 20, kBarLeft + kBarWidth, bottom};
        invalidateRect(&bar, 0, 0);
    }
}
