// CSdhGuiBigOkResult: the SONET summaries' verdict box. While the STS-1
// input carries a DS3 signal it shows only "Warning: DS3 Signal", white on
// red; a change of the warning repaints it and that tick skips the grading.
#pragma once

#include "module-ui/widgets/CGuiBigOkResult.h"

class CSdhGuiBigOkResult : public CGuiBigOkResult {
public:
    CSdhGuiBigOkResult(int port, const char* title) : CGuiBigOkResult(port, title) {}

    int onPaint(CDC* dc) override;
    void updateResult() override;
    // The warning as last acted on.
    bool getWarning() const { return m_bDs3Warning; }
    // The DS3 result of the port is valid, not suppressed and true.
    bool warningHolds();

private:
    bool m_bDs3Warning = false;
};
