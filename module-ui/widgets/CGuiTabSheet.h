// CGuiTabSheet: the base of every container of widgets (grids, tab and page
// controls, the sheets of the result, tool and setup pages).
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CGuiTabSheet : public CTabControl {
public:
    explicit CGuiTabSheet(const char* title);
    // With child controls from a control table.
    CGuiTabSheet(const char* title, int count, const _QUOR_CTRLDATA* table);
    // With an initial tab strip.
    CGuiTabSheet(const char* title, int count, const _QUORCTRL_TABCONTROLITEM* tabs);
    ~CGuiTabSheet() override = default;

    // ---- the container's own operations, in slot order ----
    virtual bool CanFocus() = 0;
    virtual void updateData() = 0;
    // The line "CGuiTabSheet::onPrint".
    virtual void onPrint();
    // A key code before the page handles it; unchanged in the base.
    virtual uint16_t preShortCut(uint16_t key) { return key; }
    // True while a worker of the sheet's own runs; its page then keeps it.
    virtual bool isBusy() { return false; }
};
