// The module's standard home page (31005, 41157): eight large skinned
// buttons in two columns and four rows, each opening one of the module's
// main pages above the home page, or, when the port's signal lacks what the
// page needs, saying why in an "Error" box and changing nothing. In the
// jitter test mode the OTN Tools button exists hidden. User-interface
// thread only.
#pragma once

#include "gui/framework/CMainPage.h"

class CBrennHomePage : public CMainPage {
public:
    static constexpr int ERROR_DIALOG_ID = 43000;

    CBrennHomePage(const char* name, int port);
    ~CBrennHomePage() override;

    // Lays out and makes the buttons; 0, -1 when they cannot be made.
    int onCreateChild() override;
    // A button's press (code 0); every other code is ignored. 0.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isWithToolBox() override { return 1; }

    int getPort() const { return m_iPort; }

private:
    int m_iPort;
};
