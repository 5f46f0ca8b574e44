// CInjSetup: page 41115, which alarm and which error the port's transmitter
// injects, how and how long. A row shows while its object is valid; rows of
// an injection block not built are not made, so only the "Alarm" caption
// remains. The SONET or SDH wording is read when the page is built.
#pragma once

#include "module-ui/widgets/CConfigGridPage.h"

class CInjSetup : public CConfigGridPage {
public:
    static constexpr int ROWS = 28;

    explicit CInjSetup(int port);
    ~CInjSetup() override;

    int getTopNavigationText(char* out, size_t size) override;
    int isWithToolBox() override { return 1; }

    CGuiObject* getRow(int row) const { return row >= 0 && row < ROWS ? m_pRows[row] : nullptr; }

private:
    CGuiObject* m_pRows[ROWS];
};
