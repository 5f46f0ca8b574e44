/*
 * Refreshes its widgets from its own timer and passes other timer ids on to the base grid.
 */
#include "module-ui/widgets/CGuiResultGrid.h"

CGuiResultGrid::CGuiResultGrid(const char* title, int count, const _QUOR_CTRLDATA* table)
    : CGuiObjectGrid(title, count, table)
{
}

int CGuiResultGrid::onCreateChild()
{
    // The period counts in units of 10 ms: 50 of them make the half second.
    setTimer(TIMER_ID, PERIOD);
    return CGuiObjectGrid::onCreateChild();
}

int CGuiResultGrid::onTimer(int timerId)
{
    if (timerId != TIMER_ID)
        return CGuiObjectGrid::onTimer(timerId);
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppWidgets[i])
            m_ppWidgets[i]->updateResult();
    return 0;
}
