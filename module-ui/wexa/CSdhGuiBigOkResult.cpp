/*
 * Shows a warning instead of the graded verdict while one holds: the update tick compares the live
 * state with the stored one, and painting goes by the stored one alone, so it changes at a tick.
 */
#include "module-ui/wexa/CSdhGuiBigOkResult.h"

#include "engine/blocks/section/SohRxMeasure.h"
#include "module-ui/wexa/WexaVerdictWarning.h"

namespace {
const char kWarning[] = "Warning: DS3 Signal";
}

bool CSdhGuiBigOkResult::warningHolds()
{
    // Port 1 selects index 1; other port numbers fall back to 0.
    const int port = getPort() == 1 ? 1 : 0;
    return wexa::warningHolds(ppResultSdhSts145MCur[port], getGroup());
}

void CSdhGuiBigOkResult::updateResult()
{
    const bool warning = warningHolds();
    if (warning != m_bDs3Warning) {
        m_bDs3Warning = warning;
        if (getHwnd() != HWND_INVALID)
            invalidateRect(nullptr, 0, 0);
        return;
    }
    CGuiBigOkResult::updateResult();
}

int CSdhGuiBigOkResult::onPaint(CDC* dc)
{
    if (!m_bDs3Warning)
        return CGuiBigOkResult::onPaint(dc);
    wexa::paintWarning(this, dc, kWarning);
    return 0;
}
