// CKestaIpTools_Trace: the Trace Route tab of a port's IP tools page. Its
// sub-tabs "Setup" (101) and "Result" (102) edit the port's trace-route
// profile and show the hop table; Start sends the profile's block to the
// network daemon (10115) with the tab as reply window, and each 20113 of
// the port goes into the sub-client's hop table and refreshes both.
//
// The sub-client, its blocks and the UI-settings block are the port's and
// outlive the tab (word 7, offset 28, keeps the sub-tab shown last; words
// 21 and 22 the result page picked by hand).
// User-interface thread only.
#pragma once

#include "client/KestaNetTestClient_copy.h"
#include "platform-ui/iptools/KestaIpSwitchTestTab.h"
#include "store/iptools/IpBlocks.h"

class CKestaIpTools_Trace
    : public CKestaIpSwitchTestTab<CKestaNetTestClient_tracert, stIPC_TRACERT_setup, stIPC_TRACERT_result> {
public:
    CKestaIpTools_Trace(const char* name, int port);

    int startTest() override;

    CWnd* allocSetupWnd() override;
    CWnd* allocResultWnd() override;

    static constexpr int IDC_SETUP = 101;
    static constexpr int IDC_RESULT = 102;
    static constexpr int UIWORD_SUBTAB = 7;   // offset 28
    static constexpr int UIWORD_MANUAL = 21;  // offset 84: a page picked by hand
    static constexpr int UIWORD_PAGE = 22;    // offset 88: that page
};
