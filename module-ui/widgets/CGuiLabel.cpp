/*
 * Paints a one-line caption bar whose validity follows an optional condition.
 */
#include "module-ui/widgets/CGuiLabel.h"

#include "engine/core/Parameter.h"
#include "gui/framework/CDC.h"

CGuiLabel::CGuiLabel(const char* title, CBoolParameter* condition) : CGuiObject(title), m_pCondition(condition)
{
    // onPaint merges this into the text flags, so it decides where the caption sits in the bar.
    m_nHAlign = DT_CENTER;
}

bool CGuiLabel::IsValid()
{
    // Without a condition the label is valid at all times.
    return !m_pCondition || m_pCondition->Read(getGroup());
}

int CGuiLabel::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBrushColor(PIXEL_darkblue);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    dc->rectangle(rc.left, rc.top, rc.right, rc.bottom - 1);
    RECT text{rc.left + 2, rc.top + 1, rc.right - 2, rc.bottom - 2};
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_lightwhite);
    // A null title still leaves the bar itself painted.
    if (m_pTitle)
        dc->drawText(m_pTitle, -1, &text, static_cast<unsigned>(m_nHAlign) | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    dc->setBrushColor(PIXEL_lightwhite);
    return 0;
}
