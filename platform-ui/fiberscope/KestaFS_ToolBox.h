// CKestaFS_ToolBox: the fiber scope page's six buttons in one column
// (Capture and Stop share the first row), each shown by the tab in front
// and its state (KestaFSToolShow.def).
#pragma once

#include "gui/framework/CToolBox.h"

class CKestaFS_ToolBox : public CToolBox {
public:
    CKestaFS_ToolBox(const char* name, CWnd* target);
    int createTools() override;
    int resetContent(int id) override;

    // Whether the button shows for the tab and the process-wide state.
    static int isShown(int button, int focusTab, int capturing, int checked);
};
