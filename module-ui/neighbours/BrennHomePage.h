// Stand-in of the module's standard home page (31005, 41157) until its
// subsystem builds it: a button per top-level module page; a tap goes there.
#pragma once

#include "gui/framework/CMainPage.h"

class CBrennHomePage : public CMainPage {
public:
    CBrennHomePage(const char* name, int port);

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int getTopNavigationText(char* buf, size_t size) override;

    int getPort() const { return m_iPort; }

private:
    int m_iPort;
};
