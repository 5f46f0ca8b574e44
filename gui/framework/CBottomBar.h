// CBottomBar: the bar along the bottom of the frame. It keeps a text area of
// getTextBarWidth pixels right of its tools.
#pragma once

#include "gui/framework/CToolContainer.h"

class CBottomBar : public CToolContainer {
public:
    explicit CBottomBar(const char* name);

    int getToolsRect(RECT* rc) override;

    // ---- the bottom bar's own operation ----
    virtual int getTextBarWidth() { return 0; }
};
