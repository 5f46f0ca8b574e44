/*
 * Draws one fixed text over the whole client area, wrapped at word breaks if the page is narrow.
 */
#include "module-ui/results/analysis/CNoPerfResults.h"

#include "gui/framework/CDC.h"

CNoPerfResults::CNoPerfResults() : CGuiTabSheet("CNoPerfResults") {}

int CNoPerfResults::onPaint(CDC* dc)
{
    // In the device context's own colours.
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->drawText(TEXT, -1, &rc, DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_NOCLIP);
    return 0;
}
