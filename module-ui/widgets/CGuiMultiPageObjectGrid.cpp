/*
 * Splits a stack of grids over pages and gives windows to those of the page in view. onCreateChild
 * makes the selector and calls onCreateChildren, which assigns a page to each valid grid, hands
 * the page count to the selector and then creates the windows. updateData and the selector's
 * notification both come back through destroyChildWindows and onCreateChildren. m_pCreated and
 * m_pPage run parallel to m_ppGrids and hold the outcome of the last layout, against which
 * hasChanged compares.
 */
#include "module-ui/widgets/CGuiMultiPageObjectGrid.h"

#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/UiCodes.h"

#include <cstdio>

namespace {
const char kPageFormat[] = "Page %d of %d";
}

CGuiMultiPageObjectGrid::CGuiMultiPageObjectGrid() : CGuiTabSheet("CGuiMultiPageObjectGrid") {}

CGuiMultiPageObjectGrid::CGuiMultiPageObjectGrid(int count, const _QUOR_CTRLDATA* table)
    : CGuiTabSheet("CGuiMultiPageObjectGrid", count, table)
{
}

CGuiMultiPageObjectGrid::CGuiMultiPageObjectGrid(CGuiObjectGrid** grids, int count)
    : CGuiTabSheet("CGuiMultiPageObjectGrid")
{
    SetParameters(grids, count);
}

CGuiMultiPageObjectGrid::~CGuiMultiPageObjectGrid()
{
    // The grids' windows first: they are the page's objects.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteSelector();
    delete[] m_pCreated;
    delete[] m_pPage;
}

// The array is kept by pointer, so it must live as long as this sheet uses it. Fresh m_pCreated
// flags are 0, so hasChanged reports any valid grid and the next updateData lays out.
void CGuiMultiPageObjectGrid::SetParameters(CGuiObjectGrid** grids, int count)
{
    delete[] m_pCreated;
    delete[] m_pPage;
    m_ppGrids = grids;
    m_nCount = count > 0 ? count : 0;
    m_pCreated = m_nCount > 0 ? new uint8_t[m_nCount]() : nullptr;
    m_pPage = m_nCount > 0 ? new int[m_nCount] : nullptr;
    for (int i = 0; i < m_nCount; ++i)
        m_pPage[i] = -1;
}

int CGuiMultiPageObjectGrid::pageOf(int index) const
{
    return index >= 0 && index < m_nCount ? m_pPage[index] : -1;
}

void CGuiMultiPageObjectGrid::deleteSelector()
{
    if (!m_pSelector)
        return;
    m_pSelector->destroyWindow(0);
    delete m_pSelector;
    m_pSelector = nullptr;
}

// m_pCreated holds a grid's validity at the last layout, not whether it has a window: a valid grid
// on a hidden page has 1 as well.
bool CGuiMultiPageObjectGrid::hasChanged()
{
    for (int i = 0; i < m_nCount; ++i) {
        CGuiObjectGrid* g = m_ppGrids[i];
        if (!g)
            continue;
        if ((m_pCreated[i] != 0) != g->IsValid())
            return true;
        // Only a grid with a window is asked: one on another page keeps the
        // flags of its last window, which would lay out on every refresh.
        if (g->getHwnd() != HWND_INVALID && g->hasChanged())
            return true;
    }
    return false;
}

bool CGuiMultiPageObjectGrid::isBusy()
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppGrids && m_ppGrids[i] && m_ppGrids[i]->isBusy())
            return true;
    return false;
}

void CGuiMultiPageObjectGrid::destroyChildWindows()
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppGrids[i])
            m_ppGrids[i]->destroyWindow(0);
}

int CGuiMultiPageObjectGrid::destroyWindow(int flag)
{
    destroyChildWindows();
    deleteSelector();
    CGuiTabSheet::destroyWindow(flag);
    return 1;
}

int CGuiMultiPageObjectGrid::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // A second call would otherwise lose the earlier selector. The new one has to exist before
    // onCreateChildren, which sets its size and index.
    deleteSelector();
    m_pSelector = new CHorizSpinBox(kPageFormat, 1);
    m_pSelector->createWindow((rc.right - rc.left - 240) / 2, rc.bottom - 40, 240, 30, SELECTOR_ID, this,
                              WS_VISIBLE | VHSS_INDEXCOUNT, 0);
    onCreateChildren();
    return CGuiTabSheet::onCreateChild();
}

void CGuiMultiPageObjectGrid::onCreateChildren()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int clientHeight = rc.bottom - rc.top;
    int y = rc.top + m_nVMargin;
    int page = 0;
    bool pageHolds = false;
    for (int i = 0; i < m_nCount; ++i) {
        CGuiObjectGrid* g = m_ppGrids[i];
        if (!g || !g->IsValid()) {
            m_pCreated[i] = 0;
            m_pPage[i] = -1;
            continue;
        }
        const int h = g->getHeight();
        // With a client height of 300, a margin of 10 and heights 150, 100 and 80 the limit is
        // 270: the first two end at 160 and 260, the third would end at 340, so it opens page 1
        // and y becomes 90.
        if (pageHolds && y + h > clientHeight - 30) {
            ++page;
            y = rc.top + m_nVMargin + h;
        } else {
            y += h;
        }
        pageHolds = true;
        m_pCreated[i] = 1;
        m_pPage[i] = page;
    }
    m_nPages = page + 1;
    // Fewer valid grids can mean fewer pages; without this the page in view could be one that no
    // longer exists.
    if (m_nCurrentPage > page)
        m_nCurrentPage = page;
    if (m_pSelector) {
        m_pSelector->setSize(m_nPages);
        m_pSelector->setCurIndex(m_nCurrentPage);
    }
    y = rc.top + m_nVMargin;
    for (int i = 0; i < m_nCount; ++i) {
        // Invalid grids carry -1, which no current page equals, so g below is not null.
        if (m_pPage[i] != m_nCurrentPage)
            continue;
        CGuiObjectGrid* g = m_ppGrids[i];
        const int h = g->getHeight();
        g->createWindow(rc.left + m_nHMargin, y, rc.right - rc.left - 2 * m_nHMargin, h, FIRST_CHILD_ID + i, this,
                        WS_VISIBLE, 0);
        y += h;
    }
}

void CGuiMultiPageObjectGrid::updateData()
{
    if (hasChanged()) {
        destroyChildWindows();
        onCreateChildren();
        return;
    }
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppGrids[i] && m_ppGrids[i]->IsValid())
            m_ppGrids[i]->updateData();
}

int CGuiMultiPageObjectGrid::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code == UICODE_CHANGED) {
        updateData();
        return 0;
    }
    if (id == SELECTOR_ID && code == VHSN_SELCHANGED && m_pSelector) {
        int selected = -1;
        if (m_pSelector->getSelIndex(&selected) != 0 || selected < 0)
            return 0;
        m_nCurrentPage = selected;
        m_pSelector->setCurIndex(selected);
        // The selector stays: onCreateChild would delete it while its own notification is being
        // handled.
        destroyChildWindows();
        onCreateChildren();
    }
    return 0;
}

void CGuiMultiPageObjectGrid::onPrint()
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppGrids[i] && m_ppGrids[i]->IsValid()) {
            m_ppGrids[i]->onPrint();
            std::printf("\n");
        }
}
