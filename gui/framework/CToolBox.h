// CToolBox: the column of buttons at the right of a page that asks for one;
// its buttons' commands go to the object chosen by its creator.
#pragma once

#include "gui/framework/CToolContainer.h"

class CToolBox : public CToolContainer {
public:
    // `target`: receives the buttons' commands, null for the parent.
    CToolBox(const char* name, CWnd* target) : CToolContainer(name, target, nullptr) {}

    // The push buttons among the children (hidden ones only with `all`),
    // one more for the way back when `withBack` is set and the frame holds
    // two pages or more; 0 without a frame.
    int getButtonNum(int all, int withBack);

protected:
    // Top of row `row` (1 = the first) of the column: the button centred in
    // its row of the scheme's pitch.
    int toolRowTop(int row) const;
    // A push button of the scheme's size centred across the column, its top
    // at `y`; null, with nothing left behind, when it cannot be made.
    CWnd* addToolButton(int id, const char* caption, const char* image, int y, DWORD style, DWORD exStyle = 0x20);
};
