#include "gui/framework/CToolBox.h"

#include "gui/framework/CMainFrame.h"

int CToolBox::getButtonNum(int all, int withBack)
{
    CMainFrame* frame = AfxGetMainFrame();
    if (!frame)
        return 0;
    int count = withBack && frame->getMainPageNumber() >= 2 ? 1 : 0;
    for (CWnd* child = getNextChild(nullptr); child; child = getNextChild(child))
        if (child->isPushButton() && (all || child->isWindowVisible(0)))
            ++count;
    return count;
}
