/*
 * Counts a tool box's push buttons, works out where a row of them goes, and creates them centred
 * across m_rcTools.
 */
#include "gui/framework/CToolBox.h"

#include "gui/framework/CMainFrame.h"
#include "gui/framework/CPushButton.h"
#include "gui/scheme/UIScheme.h"

#include <new>

int CToolBox::getButtonNum(int all, int withBack)
{
    CMainFrame* frame = AfxGetMainFrame();
    if (!frame)
        return 0;
    // With two or more main pages the back button adds one to the count before the children are
    // looked at.
    int count = withBack && frame->getMainPageNumber() >= 2 ? 1 : 0;
    for (CWnd* child = getNextChild(nullptr); child; child = getNextChild(child))
        if (child->isPushButton() && (all || child->isWindowVisible(0)))
            ++count;
    return count;
}

int CToolBox::toolRowTop(int row) const
{
    const int pitch = g_stUIScheme.toolBoxRowPitch;
    // Rows count from 1, and the button is centred in its row: with top 100, pitch 60 and height
    // 50, row 1 gives 105 and row 2 gives 165.
    return m_rcTools.top + (pitch - g_stUIScheme.toolBoxButtonHeight) / 2 + (row - 1) * pitch;
}

CWnd* CToolBox::addToolButton(int id, const char* caption, const char* image, int y, DWORD style, DWORD exStyle)
{
    const int w = g_stUIScheme.toolBoxButtonWidth, h = g_stUIScheme.toolBoxButtonHeight;
    const int x = m_rcTools.left + (m_rcTools.right - m_rcTools.left - w) / 2;
    auto* button = new (std::nothrow) CPushButton(caption, image);
    if (!button || !button->createWindow(x, y, w, h, id, this, style, exStyle)) {
        // Reached with a null button too, which delete accepts.
        delete button;
        return nullptr;
    }
    return button;
}
