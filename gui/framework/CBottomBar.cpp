/*
 * Takes getTextBarWidth pixels off the right of the base's tools rectangle and passes on the
 * base's result unchanged.
 */
#include "gui/framework/CBottomBar.h"

#include "gui/scheme/UIScheme.h"

CBottomBar::CBottomBar(const char* name) : CToolContainer(name, nullptr, g_stUIScheme.bottomBarSkin) {}

int CBottomBar::getToolsRect(RECT* rc)
{
    RECT tools{0, 0, 0, 0};
    int ret = CToolContainer::getToolsRect(&tools);
    tools.right -= getTextBarWidth();
    if (rc)
        *rc = tools;
    return ret;
}
