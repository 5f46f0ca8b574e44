#include "module-ui/setup/CGuiBox.h"

#include "engine/core/Parameter.h"
#include "gui/framework/CDC.h"

namespace {

constexpr unsigned kTitleFormat = 0x111;  // centred, word wrap
constexpr int kSummaryDrop = 16;

bool holds(CBoolParameter* condition)
{
    return !condition || condition->Read(CGuiObject::getGroup());
}

}  // namespace

CGuiBox::CGuiBox(const char* title, int pageId, CBoolParameter* openCondition, CBoolParameter* shownCondition)
    : CGuiObject(title), m_nPageId(pageId), m_pOpenCondition(openCondition), m_pShownCondition(shownCondition)
{
    setHeight(HEIGHT);
}

bool CGuiBox::IsValid()
{
    return holds(m_pShownCondition);
}

bool CGuiBox::CanFocus()
{
    return holds(m_pOpenCondition);
}

void CGuiBox::updateData()
{
    if (getHwnd() != HWND_INVALID)
        invalidateRect(nullptr, 0, 0);
}

int CGuiBox::onLeftButtonDown(unsigned int, int, int)
{
    if (!CanFocus())
        return 0;
    // The setup page stays below the opened sheet.
    gotoPage(m_nPageId, nullptr, 0, 1, 0, 0);
    return 0;
}

int CGuiBox::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    CTabControl::onPaint(dc);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->setBrushColor(PIXEL_lightwhite);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    dc->rectangle(rc.left, rc.top, rc.right - 1, rc.bottom - 1);
    RECT text{rc.left + 2, rc.top + 1, rc.right - 2, rc.bottom - 18};
    const bool open = holds(m_pOpenCondition);
    // A closed box still names its layer, in grey, so that it reads as
    // there but not offered rather than as an empty frame.
    if (!open)
        dc->setTextColor(PIXEL_darkgray);
    if (m_pTitle)
        dc->drawText(m_pTitle, -1, &text, kTitleFormat);
    dc->setTextColor(PIXEL_black);
    if (open) {
        text.top += kSummaryDrop;
        text.bottom += kSummaryDrop;
        drawSummary(dc, &text);
    }
    dc->setBrushColor(PIXEL_lightwhite);
    return 0;
}
