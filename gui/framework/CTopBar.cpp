/*
 * Narrows the tools rectangle from the left by the text area's width, 0 unless a subclass
 * overrides it.
 */
#include "gui/framework/CTopBar.h"

#include "gui/scheme/UIScheme.h"

CTopBar::CTopBar(const char* name) : CToolContainer(name, nullptr, g_stUIScheme.topBarSkin) {}

int CTopBar::getToolsRect(RECT* rc)
{
    RECT tools{0, 0, 0, 0};
    int ret = CToolContainer::getToolsRect(&tools);
    tools.left += getTextBarWidth();
    if (rc)
        *rc = tools;
    return ret;
}
