// CGuiMultiPageObjectGrid: grids stacked from the top and split over as many
// pages as their heights need, one page shown, with a page selector (id
// 12564) at the bottom. A grid opens a new page only when the current page
// already holds one, so a grid taller than a page still gets page 0. The
// grids belong to the page; the selector belongs to this sheet.
#pragma once

#include "module-ui/widgets/CGuiObjectGrid.h"

#include <cstdint>

class CHorizSpinBox;

class CGuiMultiPageObjectGrid : public CGuiTabSheet {
public:
    static constexpr int FIRST_CHILD_ID = 4000;
    static constexpr int SELECTOR_ID = 12564;

    CGuiMultiPageObjectGrid();
    CGuiMultiPageObjectGrid(int count, const _QUOR_CTRLDATA* table);
    CGuiMultiPageObjectGrid(CGuiObjectGrid** grids, int count);
    ~CGuiMultiPageObjectGrid() override;

    void SetParameters(CGuiObjectGrid** grids, int count);
    void setHMargin(int pixels) { m_nHMargin = pixels; }
    void setVMargin(int pixels) { m_nVMargin = pixels; }

    int destroyWindow(int flag) override;
    void destroyChildWindows();
    bool hasChanged();
    // Creates the selector, then places the grids of the current page.
    int onCreateChild() override;
    // Assigns the valid grids to pages and gives the current page's windows.
    void onCreateChildren();
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    bool CanFocus() override { return false; }
    void updateData() override;
    void onPrint() override;
    // While a widget of any of its grids is busy (a worker runs).
    bool isBusy() override;

    int getCurrentPage() const { return m_nCurrentPage; }
    // The page grid i was given by the last layout, -1 for none.
    int pageOf(int index) const;
    int getPageCount() const { return m_nPages; }
    CHorizSpinBox* getSelector() const { return m_pSelector; }

private:
    void deleteSelector();

    CGuiObjectGrid** m_ppGrids = nullptr;
    uint8_t* m_pCreated = nullptr;
    int* m_pPage = nullptr;
    int m_nCount = 0;
    int m_nHMargin = 10;
    int m_nVMargin = 10;
    int m_nCurrentPage = 0;
    int m_nPages = 0;
    CHorizSpinBox* m_pSelector = nullptr;
};
