/*
 * Lays boxes out from left to right and passes painting, refreshing and touches on to them.
 * SetBoxes must come before create, which fixes the position and width that the grid line and the
 * touch test use.
 */
#include "module-ui/widgets/COverheadRow.h"

#include "gui/framework/CDC.h"
#include "module-ui/widgets/COverheadBox.h"

COverheadRow::COverheadRow(bool hasData) : m_bHasData(hasData) {}

void COverheadRow::SetBoxes(COverheadBox** boxes, int count)
{
    // The caller's array is kept, not copied, so it must outlive the row. A null array or a
    // negative count gives 0, which keeps the loops off the pointer.
    m_ppBoxes = boxes;
    m_nCount = boxes && count > 0 ? count : 0;
}

void COverheadRow::create(CWnd* parent, int x, int y)
{
    m_nTop = y;
    m_nLeft = x;
    m_nWidth = 0;
    for (int i = 0; i < m_nCount; ++i) {
        if (!m_ppBoxes[i])
            continue;
        // Boxes 60 and 80 wide placed from x 10 start at 10 and 70, and the row becomes 140 wide.
        // A null entry leaves no gap.
        m_ppBoxes[i]->create(parent, x + m_nWidth, y, m_nHeight);
        m_nWidth += m_ppBoxes[i]->getWidth();
    }
}

void COverheadRow::onPaintGrid(CDC* dc)
{
    dc->moveTo(m_nLeft, m_nTop + m_nHeight);
    dc->lineTo(m_nLeft + m_nWidth, m_nTop + m_nHeight);
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppBoxes[i])
            m_ppBoxes[i]->onPaintGrid(dc);
}

void COverheadRow::onPaintData(CDC* dc)
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppBoxes[i])
            m_ppBoxes[i]->onPaintData(dc);
}

void COverheadRow::onPaintLabels(CDC* dc)
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppBoxes[i])
            m_ppBoxes[i]->onPaintLabels(dc);
}

int COverheadRow::updateData(CDC* dc)
{
    int drawn = 0;
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppBoxes[i] && m_ppBoxes[i]->updateData(dc))
            ++drawn;
    return drawn;
}

void COverheadRow::onLeftButtonDown(unsigned int flags, int x, int y)
{
    // Both edges are excluded, so a touch exactly on the line between two rows reaches neither.
    if (!(m_nTop < y && y < m_nTop + m_nHeight))
        return;
    // Boxes get y relative to the row but x unchanged: in a row at 44, a touch at y 50 arrives as
    // 6.
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppBoxes[i])
            m_ppBoxes[i]->onLeftButtonDown(flags, x, y - m_nTop);
}
