// The platform frame alone, without a module: the platform's own boot and
// shutdown pages run the settings' cells. A start page given on the command
// line opens once the home page shows.
#pragma once

#include "platform-ui/shell/frame/KestaMainFrame.h"

#include <cstdint>

class CDemoFrame : public CKestaMainFrame {
public:
    using CKestaMainFrame::CKestaMainFrame;
    int isWithModule() override { return 0; }
    // With KESTA_DEMO_DCARD the frame looks for the data card (DemoFrame.cpp).
    int init(const char* arg) override;
    // Opens the start page once home shows; sets the demo's VoIP jitter
    // mode once the port's VoIP records exist (DemoFrame.cpp).
    int onMaintain(int reason) override;
    // The chassis pages 31013 and 31014 first (DemoChassisPages.h), and
    // with setOfferTcp the IP tools page with its TCP tab.
    CMainPage* allocMainPage(int pageId, void* params) override;
    // The root client with the management port's network client, so that
    // the IP tools page has a port to connect.
    CKestaClient* allocClientOBJ() override;

    // 0: none. A port of 0 or more goes with it as its 32-bit data; a
    // dial-up port's network client is added in dial-up mode.
    void setStartPage(int pageId, int port = -1);
    // The IP tools page (31101) offers its TCP throughput tab (112).
    void setOfferTcp(bool offer) { m_bOfferTcp = offer; }

private:
    int m_iStartPage = 0;
    int32_t m_iStartPort = -1;
    bool m_bOfferTcp = false;
    bool m_bVoipModeSet = false;
};
