/*
 * Draws a black plot with grid, labels and titles over two value axes, and refreshes it on a
 * repeating timer. A tick calls the virtual updateResult, which only invalidates an area; the
 * drawing happens in onPaint, which runs the onDraw hook once the grid is down. The plot rectangle
 * is worked out from the client rectangle at each use, so grid, points and mask share one mapping
 * through getXPos and getYPos.
 */
#include "module-ui/tools/jitter/CLogGraph.h"

#include "engine/measure/LineList.h"
#include "gui/framework/CDC.h"

CLogGraph::CLogGraph(const char* name) : CGuiTabSheet(name) {}

int CLogGraph::onCreateChild()
{
    setTimer(TIMER_ID, PERIOD);
    return CGuiTabSheet::onCreateChild();
}

int CLogGraph::onTimer(int id)
{
    if (id != TIMER_ID)
        return CGuiTabSheet::onTimer(id);
    updateResult();
    return 0;
}

void CLogGraph::updateResult()
{
    RECT rc = refreshRect();
    invalidateRect(&rc, 0, 0);
}

void CLogGraph::setXAxis(float min, float max, bool logarithmic, const char* title)
{
    m_x = {min, max, logarithmic};
    // Only the pointer is kept, so the string must outlive the graph.
    m_pXTitle = title;
}

void CLogGraph::setYAxis(float min, float max, bool logarithmic, const char* title)
{
    m_y = {min, max, logarithmic};
    m_pYTitle = title;
}

RECT CLogGraph::plotRect()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    return {rc.left + LEFT_MARGIN, rc.top + TOP_MARGIN, rc.right - RIGHT_MARGIN, rc.bottom - BOTTOM_MARGIN};
}

// Keeps the top and right margins, so that marks sticking out over those edges are repainted too.
// An 800 by 400 client has its plot at x 100 to 775 and y 10 to 355, but refreshes x 100 to 800
// and y 0 to 355.
RECT CLogGraph::refreshRect()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    return {rc.left + LEFT_MARGIN, rc.top, rc.right, rc.bottom - BOTTOM_MARGIN};
}

int CLogGraph::getXPos(float value)
{
    const RECT p = plotRect();
    return p.left + graphAxisOffset(m_x, value, p.right - p.left);
}

int CLogGraph::getYPos(float value)
{
    const RECT p = plotRect();
    // Pixel y grows downwards, so the offset is taken off the bottom edge.
    return p.bottom - graphAxisOffset(m_y, value, p.bottom - p.top);
}

int CLogGraph::onPaint(CDC* dc)
{
    const RECT p = plotRect();
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_lightwhite);
    dc->setBrushColor(PIXEL_black);
    dc->fillBox(p.left, p.top, p.right - p.left, p.bottom - p.top);
    dc->setPenColor(PIXEL_blue);
    dc->rectangle(p.left, p.top, p.right - 1, p.bottom - 1);
    // An axis that cannot be drawn leaves the frame and the titles alone.
    const bool grid = drawable();
    // One buffer serves both axes in turn: the y ticks overwrite the x ticks, so the x grid must
    // be finished first.
    float ticks[kGraphMaxTicks];
    char label[kGraphLabelSize];
    const int nx = grid ? graphAxisTicks(m_x, ticks, kGraphMaxTicks) : 0;
    for (int i = 0; i < nx; ++i) {
        const int x = getXPos(ticks[i]);
        dc->moveTo(x, p.top);
        dc->lineTo(x, p.bottom);
        getLabelText(label, ticks[i], sizeof label);
        RECT box{x - 25, p.bottom + 10, x + 25, p.bottom + 30};
        dc->drawText(label, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    if (m_pXTitle != nullptr) {
        RECT box{p.right - 50, p.bottom + 25, p.right, p.bottom + 45};
        dc->drawText(m_pXTitle, -1, &box, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    const int ny = grid ? graphAxisTicks(m_y, ticks, kGraphMaxTicks) : 0;
    for (int i = 0; i < ny; ++i) {
        const int y = getYPos(ticks[i]);
        dc->moveTo(p.left, y);
        dc->lineTo(p.right, y);
        getLabelText(label, ticks[i], sizeof label);
        RECT box{p.left - 100, y - 10, p.left - 25, y + 10};
        dc->drawText(label, -1, &box, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    if (m_pYTitle != nullptr) {
        RECT box{p.left - 100, p.top - 10, p.left - 50, p.top + 20};
        dc->drawText(m_pYTitle, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    onDraw(dc);
    return CGuiTabSheet::onPaint(dc);
}

// The mask goes on after the base paint, so it also lies over whatever onDraw has drawn.
int CMaskLogGraph::onPaint(CDC* dc)
{
    const int result = CLogGraph::onPaint(dc);
    if (m_pMask == nullptr || !drawable())
        return result;
    dc->setPenColor(PIXEL_lightwhite);
    // The first point only moves the pen; a line there would start from wherever the base paint
    // left it.
    bool first = true;
    for (const auto& point : *m_pMask) {
        const int x = getXPos(point->getX()), y = getYPos(point->getY());
        if (first)
            dc->moveTo(x, y);
        else
            dc->lineTo(x, y);
        first = false;
    }
    return result;
}
