// kestaTabFrame: the measures a settings or result tab lays its rows out
// by: its client area, the area's width, the label column (the UI scheme's
// title share of the width) and a row's height.
#pragma once

#include "gui/framework/CWnd.h"
#include "gui/scheme/UIScheme.h"

struct SKestaTabFrame {
    RECT rc;
    int width, title, row;
};

inline SKestaTabFrame kestaTabFrame(CWnd* tab)
{
    RECT rc{0, 0, 0, 0};
    tab->getClientRect(&rc);
    const int width = rc.right - rc.left;
    return {rc, width, width * g_stUIScheme.titlePercent / 100, g_stUIScheme.rowHeight};
}
