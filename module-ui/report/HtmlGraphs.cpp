/*
 * Draws the graphs of the reports: measured points against a mask on two axes, and a pulse shape
 * against its template. For the axis graphs, the constructor picks scales, mask and scan table
 * from the port's jitter line; painting then draws the frame, grid and labels, calls onDraw for
 * the points and lays the mask line over them. The results are read at the time of painting, and
 * only as many points as the engine reports. The pulse graph uses none of this and paints itself
 * from top to bottom.
 */
#include "module-ui/report/HtmlGraphs.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/sequence/SequenceScans.h"
#include "engine/core/Parameter.h"
#include "engine/measure/LineList.h"
#include "engine/measure/PulseMaskEval.h"
#include "engine/measure/Result.h"
#include "gui/report-graphics/CGraphicDC.h"
#include "module-ui/widgets/JitterLines.h"
#include "module-ui/widgets/PulseTemplates.h"
#include "store/strtable/QuorStrTable.h"

#include <cfloat>

namespace {

// Draw flags of the labels: centred, right-aligned, left-aligned.
constexpr unsigned kCentred = 0x111;
constexpr unsigned kRight = 0x112;
constexpr unsigned kLeft = 0x110;

// The edges of the plot in device coordinates, inside the margins kept for labels and titles.
struct SPlot {
    int left, top, right, bottom;
};

SPlot plotOf(CGraphicDC* dc)
{
    // Bounds from 0,0 to 600,400 give a plot from 100,10 to 575,355.
    RECT rc{0, 0, 0, 0};
    dc->getBoundsRect(&rc);
    return {rc.left + 100, rc.top + 10, rc.right - 25, rc.bottom - 45};
}

void text(CGraphicDC* dc, const char* s, int left, int top, int right, int bottom, unsigned flags)
{
    RECT box{left, top, right, bottom};
    dc->drawText(s, -1, &box, flags);
}

// A cross three pixels thick, 15 pixels wide and high.
void cross(CGraphicDC* dc, int x, int y)
{
    // Both diagonals are drawn shifted sideways and again shifted up or down by k, which thickens
    // them without a wider pen.
    for (int k = -1; k <= 1; ++k) {
        dc->lineEx(x - 7 + k, y - 7, x + 7 + k, y + 7);
        dc->lineEx(x + 7 + k, y - 7, x - 7 + k, y + 7);
        dc->lineEx(x - 7, y - 7 + k, x + 7, y + 7 + k);
        dc->lineEx(x + 7, y - 7 + k, x - 7, y + 7 + k);
    }
}

// An arrowhead pointing up with its tip at (x, y).
void arrowhead(CGraphicDC* dc, int x, int y)
{
    dc->moveTo(x, y);
    // One unbroken line fills the head row by row. The sign of s alternates so that each row
    // starts on the side where the last one ended: row 1 ends at x - 1, and row 2 runs from x - 2
    // to x + 2.
    for (int k = 1; k <= 6; ++k) {
        const int s = k % 2 ? k : -k;
        dc->lineTo(x + s, y + k);
        dc->lineTo(x - s, y + k);
    }
}

// The count of points the engine has measured, up to the table's.
int measured(CFloatArrayResult* values, CUint32Result* number, int points)
{
    // Missing or invalid results count as no points, so callers that loop up to this count do not
    // touch a null result.
    if (!values || !number || !values->IsValid(0) || !number->IsValid(0))
        return 0;
    const uint32_t n = number->Read(0);
    // A count of 40 against a table of 20 is cut to 20, which keeps the index inside the scan
    // table.
    return n < uint32_t(points) ? int(n) : points;
}

// The port's entry, or null when the port lies outside the array. N is deduced from the array
// itself, so the bound follows its declared size.
template <typename T, size_t N>
T* slot(T* (&array)[N], int port)
{
    return port >= 0 && size_t(port) < N ? array[port] : nullptr;
}

}  // namespace

CHtmlLogGraph::CHtmlLogGraph(const char* /*name*/) {}

void CHtmlLogGraph::setXAxis(float min, float max, bool logarithmic, const char* title)
{
    m_x = {min, max, logarithmic};
    // Kept by pointer and read again in onPaint, so the text must outlive the graph.
    m_pXTitle = title;
}

void CHtmlLogGraph::setYAxis(float min, float max, bool logarithmic, const char* title)
{
    m_y = {min, max, logarithmic};
    m_pYTitle = title;
}

int CHtmlLogGraph::getXPos(CGraphicDC* dc, float value)
{
    const SPlot p = plotOf(dc);
    return p.left + graphAxisOffset(m_x, value, p.right - p.left);
}

int CHtmlLogGraph::getYPos(CGraphicDC* dc, float value)
{
    const SPlot p = plotOf(dc);
    // Rows grow downward, so the offset is taken off the bottom: with the bottom at 355 an offset
    // of 100 gives row 255.
    return p.bottom - graphAxisOffset(m_y, value, p.bottom - p.top);
}

void CHtmlLogGraph::getLabelText(char* buffer, float value, size_t size)
{
    graphLabelText(buffer, value, size);
}

// A hook for the points, called from onPaint once the grid stands; the plain graph has none.
void CHtmlLogGraph::onDraw(CGraphicDC* /*dc*/) {}

void CHtmlLogGraph::onPaint(CGraphicDC* dc)
{
    const SPlot p = plotOf(dc);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->setBrushColor(PIXEL_black);
    dc->fillBox(p.left, p.top, p.right - p.left, p.bottom - p.top);
    dc->setPenColor(PIXEL_blue);
    dc->rectangle(p.left, p.top, p.right - 1, p.bottom - 1);

    // Both axes use this buffer in turn, so the x ticks must be drawn before the y ticks overwrite
    // them.
    float ticks[kGraphMaxTicks];
    char label[kGraphLabelSize];
    const int nx = graphAxisTicks(m_x, ticks, kGraphMaxTicks);
    for (int i = 0; i < nx; ++i) {
        const int x = getXPos(dc, ticks[i]);
        dc->lineEx(x, p.top, x, p.bottom);
        getLabelText(label, ticks[i], sizeof label);
        text(dc, label, x - 25, p.bottom + 10, x + 25, p.bottom + 30, kCentred);
    }
    if (m_pXTitle)
        text(dc, m_pXTitle, p.right - 50, p.bottom + 25, p.right, p.bottom + 45, kRight);
    const int ny = graphAxisTicks(m_y, ticks, kGraphMaxTicks);
    for (int i = 0; i < ny; ++i) {
        const int y = getYPos(dc, ticks[i]);
        dc->lineEx(p.left, y, p.right, y);
        getLabelText(label, ticks[i], sizeof label);
        text(dc, label, p.left - 100, y - 10, p.left - 25, y + 10, kRight);
    }
    if (m_pYTitle)
        text(dc, m_pYTitle, p.left - 100, p.top - 10, p.left - 50, p.top + 20, kCentred);
    // Points need both scales.
    if (graphAxisDrawable(m_x) && graphAxisDrawable(m_y))
        onDraw(dc);
}

CMaskHtmlLogGraph::CMaskHtmlLogGraph(const char* name) : CHtmlLogGraph(name) {}

void CMaskHtmlLogGraph::onPaint(CGraphicDC* dc)
{
    CHtmlLogGraph::onPaint(dc);
    // The mask is placed through the same scales as the points, so it needs both of them too.
    if (!m_pMask || !graphAxisDrawable(m_x) || !graphAxisDrawable(m_y))
        return;
    dc->setBkMode(BM_TRANSPARENT);
    dc->setPenColor(PIXEL_lightwhite);
    // The first point only places the pen; a line to it would start wherever the last cross ended.
    bool first = true;
    for (const auto& point : *m_pMask) {
        const int x = getXPos(dc, point->getX());
        const int y = getYPos(dc, point->getY());
        if (first)
            dc->moveTo(x, y);
        else
            dc->lineTo(x, y);
        first = false;
    }
}

void CMaskHtmlLogGraph::drawMaskName(CGraphicDC* dc)
{
    if (!m_pMask)
        return;
    // Placed from the outer bounds and not the plot, so the name sits in the bottom left corner
    // under the grid. It is called from onDraw, so it appears only when both scales are usable.
    RECT rc{0, 0, 0, 0};
    dc->getBoundsRect(&rc);
    text(dc, m_pMask->getName(), rc.left, rc.bottom - 20, rc.left + 200, rc.bottom, kLeft);
}

CJtfHtmlGraph::CJtfHtmlGraph(int port) : CMaskHtmlLogGraph("JtfGraph"), m_nPort(port)
{
    const SJitterLine* line = jitterLine(jitterLineOf(port));
    // A port without a jitter line gets the axis titles and the range of kNoGraphAxis, and takes
    // no mask or scan table.
    if (!line) {
        setXAxis(kNoGraphAxis.min, kNoGraphAxis.max, true, "Hz");
        setYAxis(kNoGraphAxis.min, kNoGraphAxis.max, false, "dB");
        return;
    }
    // The line holds the address of the mask pointer, so the graph keeps the mask that is set when
    // it is built. It may be null, which the drawing code checks.
    m_pMask = *line->jtfMask;
    m_pScan = line->jtfScan;
    m_nPoints = line->jtfPoints;
    setXAxis(line->jtfX.min, line->jtfX.max, true, "Hz");
    setYAxis(line->jtfY.min, line->jtfY.max, false, "dB");
}

void CJtfHtmlGraph::onDraw(CGraphicDC* dc)
{
    CFloatArrayResult* values = slot(ppResultJtfValue, m_nPort);
    const int n = m_pScan ? measured(values, slot(ppResultJtfResultNumber, m_nPort), m_nPoints) : 0;
    for (int i = 0; i < n; ++i) {
        const float f = float(m_pScan[i].frequency);
        const float v = values->Read(uint32_t(i), 0);
        // Without a mask the limit is 0 dB: a gain of -0.1 is drawn green and one of 0.2 red.
        const float m = m_pMask ? m_pMask->getY(f) : 0.0f;
        // The table's verdict: a gain not above the mask passes.
        dc->setPenColor(v <= m ? PIXEL_green : PIXEL_red);
        cross(dc, getXPos(dc, f), getYPos(dc, v));
    }
    drawMaskName(dc);
}

CMtjHtmlGraph::CMtjHtmlGraph(int port) : CMaskHtmlLogGraph("MtjGraph"), m_nPort(port)
{
    const SJitterLine* line = jitterLine(jitterLineOf(port));
    if (!line) {
        setXAxis(kNoGraphAxis.min, kNoGraphAxis.max, true, "Hz");
        setYAxis(kNoGraphAxis.min, kNoGraphAxis.max, true, "UI");
        return;
    }
    m_pMask = *line->mtjMask;
    m_pScan = line->mtjScan;
    m_pMaxJitter = line->maxJitter;
    setXAxis(line->mtjX.min, line->mtjX.max, true, "Hz");
    setYAxis(line->mtjY.min, line->mtjY.max, true, "UI");
}

void CMtjHtmlGraph::onDraw(CGraphicDC* dc)
{
    CFloatArrayResult* values = slot(ppResultMtjValue, m_nPort);
    // The scan is a plain list of frequencies with one fixed length, unlike the transfer scan,
    // whose length comes from the line.
    const int n = m_pScan ? measured(values, slot(ppResultMtjResultNumber, m_nPort), kMtjScanFrequencies) : 0;
    for (int i = 0; i < n; ++i) {
        const uint32_t f = m_pScan[i];
        const float v = values->Read(uint32_t(i), 0);
        const int x = getXPos(dc, float(f));
        // FLT_MAX is a mark and not a measured value. It has to be caught before the compare with
        // the mask, which it would pass like an ordinary point.
        if (v == FLT_MAX) {
            // Tolerated beyond what the generator makes: its limit.
            dc->setPenColor(PIXEL_yellow);
            arrowhead(dc, x, getYPos(dc, m_pMaxJitter ? m_pMaxJitter(f) : v));
            continue;
        }
        // The compare runs the other way from the transfer graph, as more tolerance is better.
        // Without a mask the limit is 0, so a tolerance of 0 or more is green.
        const float m = m_pMask ? m_pMask->getY(float(f)) : 0.0f;
        // The table's verdict: a tolerance at or above the mask passes.
        dc->setPenColor(v >= m ? PIXEL_green : PIXEL_red);
        cross(dc, x, getYPos(dc, v));
    }
    drawMaskName(dc);
}

void CPulseHtmlGraph::onPaint(CGraphicDC* dc)
{
    RECT rc{0, 0, 0, 0};
    dc->getBoundsRect(&rc);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_lightwhite);
    dc->setBrushColor(PIXEL_black);
    dc->setPenColor(PIXEL_black);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, 20);
    text(dc, m_bPositive ? g_pPositivePulseStr : g_pNegativePulseStr, rc.left + 1, rc.top + 1, rc.right - 1,
         rc.top + 19, kCentred);
    // The height is fixed: a title band of 20 rows and a field of 224 end 244 below the top, while
    // the width follows the bounds.
    const int bottom = rc.top + 244;
    dc->setBrushColor(PIXEL_lightwhite);
    dc->fillBox(rc.left + 1, rc.top + 20, rc.right - rc.left - 2, 224);
    dc->rectangle(rc.left + 1, rc.top + 20, rc.right - 1, bottom);

    CEnumParameter* rate = slot(ppParamRxPdhHiRate, m_nPort);
    // Without the rate parameter, or with a rate that has no template, the picture ends with the
    // title and the empty field.
    const SPulseTemplate* t = rate ? pulseTemplate(rate->Read(0)) : nullptr;
    if (!t)
        return;
    // The template and the samples are placed through this one frame, so their lines can be
    // compared directly.
    const CPulseFrame frame(*t, rc.left, rc.right, bottom);
    // Two separate lines in the black pen set above; moving to point 0 of each curve keeps the
    // upper one from being joined to the lower.
    for (const auto& [curve, points] :
         {std::make_pair(t->upper, *t->upperPoints), std::make_pair(t->lower, *t->lowerPoints)})
        for (int32_t i = 0; i < points; ++i) {
            const int x = frame.column(curve[i].fTime);
            const int y = frame.row(curve[i].fLevel);
            if (i == 0)
                dc->moveTo(x, y);
            else
                dc->lineTo(x, y);
        }
    dc->setPenColor(PIXEL_blue);
    CFloatArrayResult* samples = pulseSamples(*t, m_nPort, m_bPositive);
    // Missing or invalid samples count as 0, and a line needs at least two, so the template then
    // stands alone.
    const int n = samples && samples->IsValid(0) ? int(samples->getSize(0)) : 0;
    if (n < 2)
        return;
    // A sample has no time of its own here; its column follows from its index and the count n.
    dc->moveTo(frame.sampleColumn(0, n), frame.row(samples->Read(0, 0)));
    for (int i = 1; i < n; ++i)
        dc->lineTo(frame.sampleColumn(i, n), frame.row(samples->Read(uint32_t(i), 0)));
}
