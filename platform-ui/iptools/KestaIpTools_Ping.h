// CKestaIpTools_Ping: the Ping tab of a port's IP tools page. Its sub-tabs
// "Setup" (101) and "Result" (102) edit the port's ping profile and show
// the last result; Start sends the profile's block to the network daemon
// (10114) with the tab as reply window, and each 20112 of the port goes
// into the ping sub-client's result and refreshes both sub-tabs.
//
// The sub-client, its blocks and the UI-settings block are the port's and
// outlive the tab (word 6, offset 24, keeps the sub-tab shown last).
// User-interface thread only.
#pragma once

#include "client/KestaNetTestClient_copy.h"
#include "platform-ui/iptools/KestaIpSwitchTestTab.h"
#include "store/iptools/IpBlocks.h"

class CKestaIpTools_Ping : public CKestaIpSwitchTestTab<CKestaNetTestClient_ping, stIPC_PING_setup, stIPC_PING_result> {
public:
    CKestaIpTools_Ping(const char* name, int port);

    int startTest() override;

    CWnd* allocSetupWnd() override;
    CWnd* allocResultWnd() override;

    static constexpr int IDC_SETUP = 101;
    static constexpr int IDC_RESULT = 102;
    static constexpr int UIWORD_SUBTAB = 6;  // offset 24
};
