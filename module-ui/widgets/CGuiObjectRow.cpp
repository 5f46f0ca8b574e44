#include "module-ui/widgets/CGuiObjectRow.h"

#include "engine/core/Parameter.h"

#include <algorithm>

CGuiObjectRow::CGuiObjectRow(CGuiObject** widgets, int count, CBoolParameter* condition, bool expected)
    : CGuiObject(nullptr), m_ppWidgets(widgets), m_nCount(count > 0 ? count : 0), m_pCreated(new uint8_t[m_nCount]()),
      m_pCondition(condition), m_pPercent(new int[m_nCount]()), m_bExpected(expected)
{
}

CGuiObjectRow::~CGuiObjectRow()
{
    for (int i = 0; i < m_nCount; ++i) {
        delete m_ppWidgets[i];
        m_ppWidgets[i] = nullptr;
    }
    delete[] m_pCreated;
    delete[] m_pPercent;
}

void CGuiObjectRow::setPercentWidth(int index, int percent)
{
    if (index >= 0 && index < m_nCount)
        m_pPercent[index] = percent;
}

bool CGuiObjectRow::isShown(int index)
{
    CGuiObject* w = m_ppWidgets[index];
    return w && w->IsValid();
}

int CGuiObjectRow::percentSum()
{
    int sum = 0;
    for (int i = 0; i < m_nCount; ++i)
        if (isShown(i))
            sum += m_pPercent[i];
    return sum;
}

bool CGuiObjectRow::getsWindow(int index, int sum)
{
    // In percent mode a valid widget without a share gets no window.
    return isShown(index) && (sum == 0 || m_pPercent[index] != 0);
}

bool CGuiObjectRow::IsValid()
{
    if (m_pCondition && m_pCondition->Read(getGroup()) != m_bExpected)
        return false;
    for (int i = 0; i < m_nCount; ++i)
        if (isShown(i))
            return true;
    return false;
}

bool CGuiObjectRow::hasChanged()
{
    const int sum = percentSum();
    for (int i = 0; i < m_nCount; ++i)
        if ((m_pCreated[i] != 0) != getsWindow(i, sum))
            return true;
    return false;
}

void CGuiObjectRow::destroyChildWindows()
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppWidgets[i])
            m_ppWidgets[i]->destroyWindow(0);
}

int CGuiObjectRow::destroyWindow(int flag)
{
    destroyChildWindows();
    return CGuiObject::destroyWindow(flag);
}

int CGuiObjectRow::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    int valid = 0;
    for (int i = 0; i < m_nCount; ++i)
        if (isShown(i))
            ++valid;
    const int sum = percentSum();
    // At least one column, so a row laid out with nothing valid divides by nothing.
    const int columnWidth = sum == 0 ? width / std::max({valid, m_nMinCols, 1}) : 0;
    // With a minimum of columns the shares are of the whole row: a valid item
    // keeps its share while the others are not shown, as it keeps its column.
    const int whole = m_nMinCols > 0 ? std::max(sum, 100) : sum;
    int x = rc.left;
    for (int i = 0; i < m_nCount; ++i) {
        m_pCreated[i] = 0;
        if (!getsWindow(i, sum))
            continue;
        const int w = sum != 0 ? m_pPercent[i] * width / whole : columnWidth;
        m_ppWidgets[i]->createWindow(x, rc.top, w, height, FIRST_CHILD_ID + i, this);
        x += w;
        m_pCreated[i] = 1;
    }
    return CGuiObject::onCreateChild();
}

void CGuiObjectRow::updateData()
{
    if (hasChanged()) {
        destroyChildWindows();
        onCreateChild();
        return;
    }
    for (int i = 0; i < m_nCount; ++i)
        if (isShown(i))
            m_ppWidgets[i]->updateData();
}

void CGuiObjectRow::updateResult()
{
    for (int i = 0; i < m_nCount; ++i)
        if (isShown(i))
            m_ppWidgets[i]->updateResult();
}
