/*
 * Decides whether a boolean result counts as a warning for a group, and paints that warning's text
 * over the whole client area of a box.
 */
#include "module-ui/wexa/WexaVerdictWarning.h"

#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/widgets/CGuiObject.h"

namespace wexa {

bool warningHolds(CBoolResult* result, uint8_t group)
{
    // The order matters: a null result stops here, and the value is read only once it is valid and
    // not suppressed.
    return result && result->IsValid(group) && !result->ReadSuppressed(group) && result->Read(group);
}

void paintWarning(CGuiObject* box, CDC* dc, const char* text)
{
    RECT rc{0, 0, 0, 0};
    box->getClientRect(&rc);
    if (g_stUIScheme.fonts[4])
        dc->selectFont(g_stUIScheme.fonts[4]);
    dc->setBrushColor(PIXEL_red);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_lightwhite);
    dc->drawText(text, -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // Leaves black text and a light-white brush for what is drawn next; the font and the
    // transparent mode stay as set here.
    dc->setTextColor(PIXEL_black);
    dc->setBrushColor(PIXEL_lightwhite);
}

}  // namespace wexa
