/*
 * Lays out one button per application in equal shares of the tools rectangle and keeps the index
 * of the current one. The base counts no applications and supplies no buttons, so createTools
 * builds something only when a derived class overrides both getAppNumber and allocAppButton. An
 * index is checked against the count when it is read, not when it is stored.
 */
#include "gui/framework/CAppBar.h"

#include "gui/scheme/UIScheme.h"

CAppBar::CAppBar(const char* name) : CToolContainer(name, nullptr, g_stUIScheme.appBarSkin) {}

int CAppBar::onSetCurAppIndex(int, int)
{
    return 0;
}

int CAppBar::getAppNumber()
{
    return 0;
}

CWnd* CAppBar::allocAppButton(int, int*, DWORD*, DWORD*, RECT*)
{
    return nullptr;
}

int CAppBar::getCurAppIndex(int* index)
{
    if (index)
        *index = 0;
    if (m_iCurAppIndex < 1 || m_iCurAppIndex > getAppNumber())
        return -1;
    if (index)
        *index = m_iCurAppIndex;
    return 0;
}

int CAppBar::setCurAppIndex(int index)
{
    if (onSetCurAppIndex(index, m_iCurAppIndex) != 0)
        return -1;
    m_iCurAppIndex = index < 0 ? 0 : index;
    return 0;
}

int CAppBar::createTools()
{
    const int count = getAppNumber();
    if (count < 1)
        return 0;
    const RECT& tools = m_rcTools;
    // Whole pixels only: 100 pixels shared by 3 buttons give 33 each, and the last pixel at the
    // right stays free.
    const int width = (tools.right - tools.left) / count;
    for (int k = 1; k <= count; ++k) {
        int id = 100 + k;
        DWORD style = WS_VISIBLE, exStyle = 0;
        RECT rc{tools.left + (k - 1) * width, tools.top, tools.left + k * width, tools.bottom};
        CWnd* button = allocAppButton(k, &id, &style, &exStyle, &rc);
        // A button whose window cannot be made belongs to nobody.
        if (button &&
            !button->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, id, this, style, exStyle))
            delete button;
    }
    return 0;
}
