/*
 * Paints a black title band and a line of text below it, keeping no state but the port, where any
 * value other than 1 counts as 0.
 */
#include "module-ui/neighbours/CApsTimingSheet.h"

#include "gui/framework/CDC.h"
#include "store/strtable/QuorStrTable.h"

CApsTimingSheet::CApsTimingSheet(int port) : CGuiTabSheet("CApsTimingSheet"), m_nPort(port == 1 ? 1 : 0) {}

int CApsTimingSheet::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setBrushColor(PIXEL_black);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, BAND_HEIGHT);
    dc->setTextColor(PIXEL_lightwhite);
    RECT band{rc.left, rc.top + 1, rc.right, rc.top + BAND_HEIGHT - 1};
    dc->drawText(g_pApsTimingStr, -1, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    dc->setTextColor(PIXEL_black);
    // With a band of 20 this box runs from 30 to 50 below the top, 10 clear of the band.
    RECT note{rc.left, rc.top + BAND_HEIGHT + 10, rc.right, rc.top + 2 * BAND_HEIGHT + 10};
    dc->drawText("not built yet", -1, &note, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    return 0;
}
