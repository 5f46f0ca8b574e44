// CKestaIpTools_Browser: the browser tab of a port's IP tools page. It edits
// the port's browser profile on the tab itself (the same rows and record as
// the Web/FTP tab's browser setup) and opens the browser page with it. It
// runs no test and sends no command. User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaFtpwebForm.h"
#include "platform-ui/iptools/KestaIpTools_Base.h"

class CKestaNetTestClient_webbrowser;
struct stIPC_BROWSER_setup;

class CKestaIpTools_Browser : public CKestaIpTools_Base {
public:
    CKestaIpTools_Browser(const char* name, int port);

    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int isAbleLaunchBrowser() override { return 1; }
    int launchBrowser() override;

    static constexpr int IDC_PROFILE = 101;

protected:
    CKestaNetTestClient_webbrowser* m_pClient = nullptr;  // borrowed
    CStoreOBJ_base* m_pProfile = nullptr;                 // borrowed
    stIPC_BROWSER_setup* m_pSetup = nullptr;              // borrowed, 540 bytes
    CKestaFtpwebForm m_form;
};
