/*
 * Replaces the graded verdict with a warning while one holds: the update tick stores the warning
 * state and painting reads that stored state, so a repaint between ticks shows what the last tick
 * decided.
 */
#include "module-ui/wexa/CDs3GuiBigOkResult.h"

#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "module-ui/wexa/WexaVerdictWarning.h"

namespace {
const char kWarning[] = "Warning: STS-1 Signal";
}

bool CDs3GuiBigOkResult::warningHolds()
{
    // Port 1 selects index 1; other port numbers fall back to 0.
    const int port = getPort() == 1 ? 1 : 0;
    return wexa::warningHolds(ppResult45MSts1Cur[port], getGroup());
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
    wexa::paintWarning(this, dc, kWarning);
    return 0;
}
