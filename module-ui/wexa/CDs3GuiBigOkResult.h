// CDs3GuiBigOkResult: the DS3 summary's verdict box. While the DS3 input
// carries an STS-1 signal it shows only "Warning: STS-1 Signal", white on
// red; a change of the warning repaints it and that tick skips the grading.
#pragma once

#include "module-ui/widgets/CGuiBigOkResult.h"

class CDs3GuiBigOkResult : public CGuiBigOkResult {
public:
    CDs3GuiBigOkResult(int port, const char* title) : CGuiBigOkResult(port, title) {}

    int onPaint(CDC* dc) override;
    void updateResult() override;
    // The warning as last acted on.
    bool getWarning() const { return m_bSts1Warning; }
    // The STS-1 result of the port is valid, not suppressed and true.
    bool warningHolds();

private:
    bool m_bSts1Warning = false;
};
