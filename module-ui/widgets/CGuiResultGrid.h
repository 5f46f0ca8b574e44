// CGuiResultGrid: a widget grid whose timer 1033 (0.5 s) has every widget
// redraw its value, hidden ones too (those have no window and draw nothing).
#pragma once

#include "module-ui/widgets/CGuiObjectGrid.h"

class CGuiResultGrid : public CGuiObjectGrid {
public:
    static constexpr int TIMER_ID = 1033;
    static constexpr int PERIOD = 50;

    CGuiResultGrid() = default;
    CGuiResultGrid(const char* title, int count, const _QUOR_CTRLDATA* table);
    CGuiResultGrid(CGuiObject** widgets, int count, int columns, bool hideInvalid)
        : CGuiObjectGrid(widgets, count, columns, hideInvalid)
    {
    }

    int onCreateChild() override;
    int onTimer(int timerId) override;
};
