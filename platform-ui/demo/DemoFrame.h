// The platform frame alone, without a module: the platform's own boot and
// shutdown pages run the settings' cells. A start page given on the command
// line opens once the home page shows.
#pragma once

#include "platform-ui/shell/frame/KestaMainFrame.h"

class CDemoFrame : public CKestaMainFrame {
public:
    using CKestaMainFrame::CKestaMainFrame;
    int isWithModule() override { return 0; }
    // Opens the start page once home shows; sets the demo's VoIP jitter
    // mode once the port's VoIP records exist (DemoFrame.cpp).
    int onMaintain(int reason) override;
    // The chassis pages 31013 and 31014 first (DemoChassisPages.h), and the
    // packet capture page 37051 and the spectrum analyser 31203.
    CMainPage* allocMainPage(int pageId, void* params) override;
    // The root client with the management port's network client, so that
    // the IP tools page has a port to connect.
    CKestaClient* allocClientOBJ() override;

    // 0: none.
    void setStartPage(int pageId) { m_iStartPage = pageId; }

private:
    int m_iStartPage = 0;
};
