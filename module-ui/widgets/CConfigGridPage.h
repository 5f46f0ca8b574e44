// The grid pages: one grid (child 90) over the whole page, created before the
// page's own children; the parameter-changed notice (UICODE_CHANGED) refreshes the
// grid and goes no further. The subclass fills the grid and owns the widgets.
#pragma once

#include "module-ui/widgets/CConfigPage.h"
#include "module-ui/widgets/CGuiMultiPageObjectGrid.h"
#include "module-ui/widgets/CGuiObjectGrid.h"

class CConfigGridPage : public CConfigPage {
public:
    static constexpr int GRID_ID = 90;

    explicit CConfigGridPage(const char* title);
    ~CConfigGridPage() override;

    // The grid's window first: the grid is a member, not the kit's to delete.
    int destroyWindow(int erase) override;

    int onCreateChild() override;
    // UICODE_CHANGED refreshes the grid and goes no further.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    void onPrint() override;
    void updateData() override { m_grid.updateData(); }
    // Not while a widget's worker runs: the page and its widgets stay until
    // it has ended.
    int isAbleClose(int force) override;

    CGuiObjectGrid* getGrid() { return &m_grid; }

protected:
    CGuiObjectGrid m_grid;
};

class CConfigMultiPageGridPage : public CConfigPage {
public:
    static constexpr int GRID_ID = 90;

    explicit CConfigMultiPageGridPage(const char* title);
    ~CConfigMultiPageGridPage() override;

    // The grid's window first: the grid is a member, not the kit's to delete.
    int destroyWindow(int erase) override;

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    void onPrint() override;
    void updateData() override { m_grid.updateData(); }
    // Not while a widget's worker runs, as on the one-grid page.
    int isAbleClose(int force) override;

    CGuiMultiPageObjectGrid* getGrid() { return &m_grid; }

protected:
    CGuiMultiPageObjectGrid m_grid;
};
