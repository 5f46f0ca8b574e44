// CTopBar: the bar along the top of the frame, right of the application bar.
// It keeps a text area of getTextBarWidth pixels left of its tools.
#pragma once

#include "gui/framework/CToolContainer.h"

class CTopBar : public CToolContainer {
public:
    explicit CTopBar(const char* name);

    int getToolsRect(RECT* rc) override;

    // ---- the top bar's own operation ----
    virtual int getTextBarWidth() { return 0; }
};
