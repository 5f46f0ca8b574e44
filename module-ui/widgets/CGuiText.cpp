/*
 * Paints background, border and text in that order from the current client rectangle.
 */
#include "module-ui/widgets/CGuiText.h"

#include "engine/core/Parameter.h"
#include "gui/framework/CDC.h"

CGuiText::CGuiText(const char* text, CBoolParameter* condition, bool expected)
    : CGuiObject(text), m_pCondition(condition), m_bExpected(expected)
{
    // onPaint merges this into the draw flags, so a later change shows at the next paint.
    m_nHAlign = DT_CENTER;
}

bool CGuiText::IsValid()
{
    // With false expected, the text shows while the condition reads false; without a condition it
    // is shown regardless.
    return !m_pCondition || m_pCondition->Read(getGroup()) == m_bExpected;
}

int CGuiText::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBrushColor(PIXEL_lightwhite);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    dc->rectangle(rc.left, rc.top, rc.right, rc.bottom - 1);
    RECT text{rc.left + 2, rc.top + 1, rc.right - 2, rc.bottom - 2};
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    if (m_pTitle)
        dc->drawText(m_pTitle, -1, &text, static_cast<unsigned>(m_nHAlign) | DT_WORDBREAK | DT_NOCLIP);
    dc->setBrushColor(PIXEL_lightwhite);
    return 0;
}
