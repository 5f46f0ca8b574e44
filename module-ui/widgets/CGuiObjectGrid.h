// CGuiObjectGrid: a sheet that lays a list of widgets out in columns and
// rows, gives each shown widget a child window (id 4000 + its index) and
// keeps the windows in step with the widgets' validity: a refresh lays out
// again only when some widget's window must come or go, and otherwise
// refreshes the valid widgets. The list and the widgets belong to the page.
#pragma once

#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiTabSheet.h"

#include <cstdint>

class CGuiObjectGrid : public CGuiTabSheet {
public:
    static constexpr int FIRST_CHILD_ID = 4000;

    // Pages fill their slots with it first, so a forgotten slot shows.
    static CGuiLabel g_EvilParam;

    CGuiObjectGrid();
    CGuiObjectGrid(const char* title, int count, const _QUOR_CTRLDATA* table);
    CGuiObjectGrid(CGuiObject** widgets, int count, int columns, bool hideInvalid);
    ~CGuiObjectGrid() override;

    // Reports every slot still holding g_EvilParam, then takes the list.
    void SetParameters(CGuiObject** widgets, int count, int columns);
    void setHMargin(int pixels) { m_nHMargin = pixels; }
    void setVMargin(int pixels) { m_nVMargin = pixels; }
    void setHideInvalid(bool hide) { m_bHideInvalid = hide; }

    int destroyWindow(int flag) override;
    void destroyChildWindows();
    // Some widget's window no longer matches whether it should have one.
    bool hasChanged();
    bool isCreated(int index) const;

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    bool CanFocus() override { return m_bCanFocus; }
    void updateData() override;
    void onPrint() override;
    // Whether any of its widgets has a worker running.
    bool isBusy() override;

    // ---- the grid's own operations, in slot order ----
    virtual void updateResult();
    // At least one non-null widget is valid.
    virtual bool IsValid();
    // The vertical margin plus the tallest valid widget of each row.
    virtual int getHeight();

protected:
    // Whether widget i gets a window in the current layout.
    bool getsWindow(int index);

    CGuiObject** m_ppWidgets = nullptr;
    uint8_t* m_pCreated = nullptr;
    bool m_bHideInvalid = true;
    int m_nCount = 0;
    int m_nColumns = 1;
    bool m_bCanFocus = false;
    int m_nHMargin = 10;
    int m_nVMargin = 10;
};
