// CGuiObjectRow: several widgets side by side in one grid cell, in equal
// columns or in percent shares of the row's width. The row owns its widgets.
// Their window ids are 1676 + their index in the array.
#pragma once

#include "module-ui/widgets/CGuiObject.h"

#include <cstdint>

class CBoolParameter;

class CGuiObjectRow : public CGuiObject {
public:
    static constexpr int FIRST_CHILD_ID = 1676;

    // Takes the widgets (entries may be null); shown while the condition (if
    // any) reads the expected value and a widget is valid.
    CGuiObjectRow(CGuiObject** widgets, int count, CBoolParameter* condition, bool expected);
    // Deletes the widgets.
    ~CGuiObjectRow() override;

    // Ignored for an index outside the row. Once one is set the valid items
    // share the width by their percents (one without gets no window); with a
    // minimum of columns the percents are of the whole row.
    void setPercentWidth(int index, int percent);
    void setMinCols(int count) { m_nMinCols = count; }

    int destroyWindow(int flag) override;
    // Lays the widgets out, then the control-table children.
    int onCreateChild() override;
    int onPaint(CDC*) override { return 0; }
    bool IsValid() override;
    bool CanFocus() override { return false; }
    // Lays out again when a widget's window no longer matches whether it
    // gets one now; else refreshes every valid widget.
    void updateData() override;
    void updateResult() override;

    // A widget has a window it should not have now, or lacks one it should.
    bool hasChanged();
    void destroyChildWindows();

private:
    bool isShown(int index);
    // Whether the widget gets a window in the current layout.
    bool getsWindow(int index, int percentSum);
    int percentSum();

    CGuiObject** m_ppWidgets;
    int m_nCount;
    int m_nMinCols = 0;
    uint8_t* m_pCreated;
    CBoolParameter* m_pCondition;
    int* m_pPercent;
    bool m_bExpected;
};
