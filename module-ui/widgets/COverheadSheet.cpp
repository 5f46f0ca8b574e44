/*
 * Stacks rows from top to bottom in one window and drives them through painting, touches and an
 * optional refresh timer. SetRows has to come before the window is created, since onCreateChild
 * places the rows. A full paint draws everything, while updateData asks just the rows with data to
 * redraw what is out of date.
 */
#include "module-ui/widgets/COverheadSheet.h"

#include "gui/framework/CDC.h"
#include "module-ui/widgets/COverheadRow.h"

COverheadSheet::COverheadSheet(bool refreshOnTimer) : CGuiTabSheet("COverheadSheet"), m_bRefreshOnTimer(refreshOnTimer)
{
}

// The window goes here, while this class's destroyWindow still applies; in the base destructor the
// override that stops the timer would no longer be reached.
COverheadSheet::~COverheadSheet()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

int COverheadSheet::destroyWindow(int erase)
{
    // The timer is stopped while the window handle is still valid.
    if (getHwnd() != HWND_INVALID)
        killTimer(TIMER_REFRESH);
    return CGuiTabSheet::destroyWindow(erase);
}

void COverheadSheet::SetRows(COverheadRow** rows, int count)
{
    // Keeps the caller's array without copying it, so the array must live as long as the sheet
    // uses it.
    m_ppRows = rows;
    m_nCount = rows && count > 0 ? count : 0;
}

int COverheadSheet::onCreateChild()
{
    if (m_bRefreshOnTimer)
        setTimer(TIMER_REFRESH, REFRESH_TICKS);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    int y = rc.top;
    for (int i = 0; i < m_nCount; ++i) {
        if (!m_ppRows[i])
            continue;
        // Each row starts where the one above ends: three rows 44 high in a client area from 0 lie
        // at 0, 44 and 88.
        m_ppRows[i]->create(this, rc.left, y);
        y += m_ppRows[i]->getHeight();
    }
    invalidateRect(nullptr, TRUE, 0);
    return CGuiTabSheet::onCreateChild();
}

int COverheadSheet::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->setPenColor(PIXEL_black);
    // The left and top border.
    dc->moveTo(rc.left, rc.bottom - 1);
    dc->lineTo(rc.left, rc.top);
    dc->lineTo(rc.right - 1, rc.top);
    // Three passes over all rows, not one per row, so that no grid line or label is painted over a
    // value.
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppRows[i])
            m_ppRows[i]->onPaintGrid(dc);
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppRows[i])
            m_ppRows[i]->onPaintLabels(dc);
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppRows[i])
            m_ppRows[i]->onPaintData(dc);
    return 0;
}

void COverheadSheet::updateData()
{
    // Both counters are cleared first, so a refresh that finds no window or no context reports 0
    // and 0.
    m_nLastDrawn = 0;
    m_nLastContexts = 0;
    if (getHwnd() == HWND_INVALID)
        return;
    HDC hdc = GetClientDC(getHwnd());
    if (!hdc)
        return;
    m_nLastContexts = 1;
    {
        // The inner block destroys the CDC before ReleaseDC gives back the handle it draws on.
        CDC dc(this, hdc);
        dc.setBkMode(BM_TRANSPARENT);
        dc.setTextColor(PIXEL_black);
        for (int i = 0; i < m_nCount; ++i)
            if (m_ppRows[i] && m_ppRows[i]->hasData())
                m_nLastDrawn += m_ppRows[i]->updateData(&dc);
    }
    ReleaseDC(hdc);
}

int COverheadSheet::onTimer(int timerId)
{
    if (timerId != TIMER_REFRESH)
        return CGuiTabSheet::onTimer(timerId);
    updateData();
    return 0;
}

int COverheadSheet::onLeftButtonDown(unsigned int flags, int x, int y)
{
    // Rows are all offered the touch and test y themselves.
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppRows[i])
            m_ppRows[i]->onLeftButtonDown(flags, x, y);
    return 0;
}
