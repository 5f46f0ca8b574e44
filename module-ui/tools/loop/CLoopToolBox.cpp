/*
 * Turns a port other than 1 into 0 and lets showTool skip ids that have no button.
 */
#include "module-ui/tools/loop/CLoopToolBox.h"

CLoopToolBox::CLoopToolBox(int port, const char* name, CWnd* target)
    : CToolBox(name, target), m_iPort(port == 1 ? 1 : 0)
{
}

void CLoopToolBox::showTool(int id, bool visible)
{
    CWnd* w = getChild(id);
    if (w && (w->isWindowVisible(0) != 0) != visible)
        w->showWindow(visible ? SW_SHOW : SW_HIDE, 0);
}
