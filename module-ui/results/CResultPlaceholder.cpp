/*
 * Paints a class name in a title band with a fixed note below it, both placed relative to the
 * client area's top edge.
 */
#include "module-ui/results/CResultPlaceholder.h"

#include "gui/framework/CDC.h"

// The pointer is stored as well, so the string must outlive the sheet.
CResultPlaceholder::CResultPlaceholder(const char* className) : CGuiTabSheet(className), m_pClassName(className) {}

int CResultPlaceholder::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setBrushColor(PIXEL_black);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, BAND_HEIGHT);
    dc->setTextColor(PIXEL_lightwhite);
    RECT band{rc.left + 1, rc.top + 1, rc.right - 1, rc.top + BAND_HEIGHT};
    dc->drawText(m_pClassName, -1, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    dc->setTextColor(PIXEL_black);
    // With the client top at 0 the band ends at 27 and the note's box runs from 37 to 64.
    RECT note{rc.left, rc.top + BAND_HEIGHT + 10, rc.right, rc.top + 2 * BAND_HEIGHT + 10};
    dc->drawText("not built yet", -1, &note, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    return 0;
}
