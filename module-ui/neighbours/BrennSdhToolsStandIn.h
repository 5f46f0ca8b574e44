// Stand-in of the module's SDH/SONET tools menu (41112) until its subsystem
// builds it: a button per SDH/SONET tool page; a tap pushes that page above
// the menu, so closing the tool returns here.
#pragma once

#include "gui/framework/CMainPage.h"

class CBrennSdhToolsStandIn : public CMainPage {
public:
    static constexpr int PAGE_ID = 41112;

    CBrennSdhToolsStandIn(const char* name, int port);

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int isWithToolBox() override { return 1; }
    int getTopNavigationText(char* buf, size_t size) override;

    int getPort() const { return m_iPort; }
    // The page ids of the buttons, in grid order.
    static int toolCount();
    static int toolPage(int index);

private:
    int m_iPort;
};
