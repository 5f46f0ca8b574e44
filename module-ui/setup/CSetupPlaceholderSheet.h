// A setup tab whose sheet is not built yet: a title band and "not built yet".
#pragma once

#include "module-ui/widgets/CGuiTabSheet.h"

class CSetupPlaceholderSheet : public CGuiTabSheet {
public:
    CSetupPlaceholderSheet(const char* title, int port);

    int onPaint(CDC* dc) override;
    bool CanFocus() override { return false; }
    void updateData() override {}

    int getPort() const { return m_nPort; }

private:
    const char* m_pTitle;
    int m_nPort;
};
