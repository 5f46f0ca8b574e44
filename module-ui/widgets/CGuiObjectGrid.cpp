/*
 * Lays widgets out in rows of m_nColumns and gives windows to the ones that should show. A
 * widget's index fixes its cell, so a null or hidden one leaves a gap and later ones do not move
 * up into it. onCreateChild records in m_pCreated which got a window; updateData has hasChanged
 * compare that with the present state and either rebuilds the windows or passes the refresh on.
 * IsValid and getHeight let a container place the grid.
 */
#include "module-ui/widgets/CGuiObjectGrid.h"

#include "gui/framework/UiCodes.h"

#include <algorithm>
#include <cstdio>

// A marker for array slots: SetParameters reports any slot that points to it, and isBusy passes
// over it.
CGuiLabel CGuiObjectGrid::g_EvilParam("Evil Param", nullptr);

CGuiObjectGrid::CGuiObjectGrid() : CGuiTabSheet("CGuiObjectGrid") {}

CGuiObjectGrid::CGuiObjectGrid(const char* title, int count, const _QUOR_CTRLDATA* table)
    : CGuiTabSheet(title, count, table)
{
}

CGuiObjectGrid::CGuiObjectGrid(CGuiObject** widgets, int count, int columns, bool hideInvalid)
    : CGuiTabSheet("CGuiObjectGrid"), m_ppWidgets(widgets), m_pCreated(count > 0 ? new uint8_t[count]() : nullptr),
      m_bHideInvalid(hideInvalid), m_nCount(count > 0 ? count : 0), m_nColumns(columns > 0 ? columns : 1)
{
}

CGuiObjectGrid::~CGuiObjectGrid()
{
    // The widgets' windows first: the framework deletes the objects of the
    // children a window still has when it goes, and the widgets are the page's.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    delete[] m_pCreated;
}

void CGuiObjectGrid::SetParameters(CGuiObject** widgets, int count, int columns)
{
    for (int i = 0; i < count; ++i)
        if (widgets[i] == &g_EvilParam)
            std::printf("ERROR Evil Parameter detected!!!!!! %d\n", i);
    delete[] m_pCreated;
    m_ppWidgets = widgets;
    m_nCount = count > 0 ? count : 0;
    // At least 1, because onCreateChild divides by it and getHeight steps by it.
    m_nColumns = columns > 0 ? columns : 1;
    m_pCreated = m_nCount > 0 ? new uint8_t[m_nCount]() : nullptr;
}

bool CGuiObjectGrid::isCreated(int index) const
{
    return index >= 0 && index < m_nCount && m_pCreated[index] != 0;
}

// hasChanged repeats this rule. If the two differed, updateData could rebuild the windows on each
// refresh.
bool CGuiObjectGrid::getsWindow(int index)
{
    CGuiObject* w = m_ppWidgets[index];
    return w && (!m_bHideInvalid || w->IsValid());
}

bool CGuiObjectGrid::hasChanged()
{
    for (int i = 0; i < m_nCount; ++i) {
        CGuiObject* w = m_ppWidgets[i];
        const bool valid = w && w->IsValid();
        // With hiding off an invalid widget keeps its window: that is no change.
        const bool wanted = m_bHideInvalid ? valid : w != nullptr;
        if ((m_pCreated[i] != 0) != wanted)
            return true;
    }
    return false;
}

void CGuiObjectGrid::destroyChildWindows()
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppWidgets[i])
            m_ppWidgets[i]->destroyWindow(0);
}

int CGuiObjectGrid::destroyWindow(int flag)
{
    destroyChildWindows();
    CGuiTabSheet::destroyWindow(flag);
    return 1;
}

int CGuiObjectGrid::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int columnWidth = (rc.right - rc.left) / m_nColumns;
    int y = rc.top + m_nVMargin;
    int rowHeight = 0;
    m_bCanFocus = false;
    for (int i = 0; i < m_nCount; ++i) {
        if (getsWindow(i)) {
            CGuiObject* w = m_ppWidgets[i];
            const int h = w->getHeight();
            // With a client 600 wide, 2 columns and a margin of 5, index 3 gets x 305 and width
            // 290.
            w->createWindow(rc.left + (i % m_nColumns) * columnWidth + m_nHMargin, y, columnWidth - 2 * m_nHMargin, h,
                            FIRST_CHILD_ID + i, this);
            m_pCreated[i] = 1;
            if (w->CanFocus())
                m_bCanFocus = true;
            rowHeight = std::max(rowHeight, h);
        } else {
            m_pCreated[i] = 0;
        }
        // Counts cells, not windows, so hidden widgets advance the row too; a row where none got a
        // window adds 0 to y.
        if ((i + 1) % m_nColumns == 0) {
            y += rowHeight;
            rowHeight = 0;
        }
    }
    return CGuiTabSheet::onCreateChild();
}

// One valid widget is enough; an empty grid is not valid, and a multi-page sheet gives it no page.
bool CGuiObjectGrid::IsValid()
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppWidgets[i] && m_ppWidgets[i]->IsValid())
            return true;
    return false;
}

// Works from the widgets, not from their windows, so a container can ask before creating any. A
// margin of 10, two columns and valid widgets of heights 27, 40 and 27 give 10 + 40 + 27 = 77.
int CGuiObjectGrid::getHeight()
{
    int height = m_nVMargin;
    for (int first = 0; first < m_nCount; first += m_nColumns) {
        int row = 0;
        for (int i = first; i < std::min(first + m_nColumns, m_nCount); ++i)
            if (m_ppWidgets[i] && m_ppWidgets[i]->IsValid())
                row = std::max(row, m_ppWidgets[i]->getHeight());
        height += row;
    }
    return height;
}

void CGuiObjectGrid::updateData()
{
    // onCreateChild sets m_pCreated anew, which ends the difference that hasChanged found.
    if (hasChanged()) {
        destroyChildWindows();
        onCreateChild();
        return;
    }
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppWidgets[i] && m_ppWidgets[i]->IsValid())
            m_ppWidgets[i]->updateData();
}

void CGuiObjectGrid::updateResult()
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppWidgets[i] && m_ppWidgets[i]->IsValid())
            m_ppWidgets[i]->updateResult();
}

// The sender does not matter: a change in one widget can alter which others are valid, so the
// whole grid is refreshed.
int CGuiObjectGrid::onCommand(unsigned int, unsigned int code, CWnd*)
{
    if (code == UICODE_CHANGED)
        updateData();
    return 0;
}

void CGuiObjectGrid::onPrint()
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppWidgets[i] && m_ppWidgets[i]->IsValid()) {
            m_ppWidgets[i]->onPrint();
            std::printf("\n");
        }
}

bool CGuiObjectGrid::isBusy()
{
    for (int i = 0; i < m_nCount; ++i) {
        CGuiObject* w = m_ppWidgets ? m_ppWidgets[i] : nullptr;
        if (w && w != &g_EvilParam && w->isBusy())
            return true;
    }
    return false;
}
