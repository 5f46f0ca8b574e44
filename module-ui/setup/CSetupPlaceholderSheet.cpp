/*
 * Paints a fixed title band and one line of text, placed from the client rectangle at each paint.
 */
#include "module-ui/setup/CSetupPlaceholderSheet.h"

#include "gui/framework/CDC.h"

// Only the title's pointer is kept for painting, so the string must outlive the sheet.
CSetupPlaceholderSheet::CSetupPlaceholderSheet(const char* title, int port)
    : CGuiTabSheet(title), m_pTitle(title), m_nPort(port)
{
}

int CSetupPlaceholderSheet::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int band = 27;
    dc->setBrushColor(PIXEL_darkblue);
    dc->fillBox(rc.left + 10, rc.top + 10, rc.right - rc.left - 20, band);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_lightwhite);
    RECT title{rc.left + 12, rc.top + 11, rc.right - 12, rc.top + 10 + band - 1};
    dc->drawText(m_pTitle, -1, &title, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    RECT text{rc.left + 12, rc.top + 20 + band, rc.right - 12, rc.top + 20 + 2 * band};
    dc->drawText("not built yet", -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return 0;
}
