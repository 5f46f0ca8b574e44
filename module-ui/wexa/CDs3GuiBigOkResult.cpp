#include "module-ui/wexa/CDs3GuiBigOkResult.h"

#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/scheme/UIScheme.h"

namespace {
const char kWarning[] = "Warning: STS-1 Signal";
}

bool CDs3GuiBigOkResult::warningHolds()
{
    const int port = getPort() == 1 ? 1 : 0;
    CBoolResult* sts1 = ppResult45MSts1Cur[port];
    const uint8_t g = getGroup();
    return sts1 && sts1->IsValid(g) && !sts1->ReadSuppressed(g) && sts1->Read(g);
}

void CDs3GuiBigOkResult::updateResult()
{
    const bool warning = warningHolds();
    if (warning != m_bSts1Warning) {
        m_bSts1Warning = warning;
        if (getHwnd() != HWND_INVALID)
            invalidateRect(nullptr, 0, 0);
        return;
    }
    CGuiBigOkResult::updateResult();
}

int CDs3GuiBigOkResult::onPaint(CDC* dc)
{
    if (!m_bSts1Warning)
        return CGuiBigOkResult::onPaint(dc);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    if (g_stUIScheme.fonts[4])
        dc->selectFont(g_stUIScheme.fonts[4]);
    dc->setBrushColor(PIXEL_red);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_lightwhite);
    dc->drawText(kWarning, -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc->setTextColor(PIXEL_black);
    dc->setBrushColor(PIXEL_lightwhite);
    return 0;
}
