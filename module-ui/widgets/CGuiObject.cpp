/*
 * Holds the label part that widgets share: its text, its width and how it is painted and printed.
 * onPaint asks the virtual getLabelWidth, so a subclass that overrides it moves the label's edge
 * as well.
 */
#include "module-ui/widgets/CGuiObject.h"

#include "gui/framework/CDC.h"

#include <cstdio>

uint8_t CGuiObject::m_nCurrentPort = 0;
uint8_t CGuiObject::m_nGroup = 0;

CGuiObject::CGuiObject(const char* title)
    : CTabControl(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_nLabelColour(PIXEL_lightwhite),
      m_pTitle(title)
{
}

CGuiObject::CGuiObject(const char* title, int count, const _QUOR_CTRLDATA* controls)
    : CTabControl(title, count, controls), m_nLabelColour(PIXEL_lightwhite), m_pTitle(title)
{
}

int CGuiObject::getLabelWidth()
{
    if (m_bFixedLabelWidth)
        return m_nLabelWidth;
    if (!m_pTitle)
        return 4;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    return (rc.right - rc.left) / 2;
}

int CGuiObject::createWindow(int x, int y, int width, int height, int id, CWnd* parent)
{
    return createWindow(x, y, width, height, id, parent, WS_VISIBLE, 0);
}

int CGuiObject::onPaint(CDC* dc)
{
    if (!m_pTitle)
        return 0;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // The right edge is set before the insets: a label width of 100 leaves the text from 2 to 98.
    rc.right = getLabelWidth();
    rc.left += 2;
    rc.right -= 2;
    rc.top += 1;
    rc.bottom -= 2;
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(m_nLabelColour);
    dc->drawText(m_pTitle, -1, &rc, static_cast<unsigned>(m_nHAlign) | DT_VCENTER | DT_SINGLELINE);
    return 0;
}

void CGuiObject::onPrint()
{
    // The %s of printf must not get a null pointer, so a widget without a title prints nothing.
    std::printf("%s", m_pTitle ? m_pTitle : "");
}
