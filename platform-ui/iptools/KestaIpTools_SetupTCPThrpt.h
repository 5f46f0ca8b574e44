// CKestaIpTools_SetupTCPThrpt: the setup sub-tab of the TCP throughput tab:
// the profile box (101) over the sub-client's profile, the mode box and the
// rows of the chosen mode (KestaTcpThrptSetupRows.def), each editing one
// field of the profile's setup block. A change of mode or a loaded profile
// rebuilds the rows. User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpProfileTab.h"

class CKestaNetTestClient_tcpthrpt;
struct stIPC_TCPTHRPT_setup;

class CKestaIpTools_SetupTCPThrpt : public CKestaIpProfileTab {
public:
    CKestaIpTools_SetupTCPThrpt(const char* name, CKestaNetTestClient_tcpthrpt* client);

    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int arg) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // The port's own address in its current mode as text; empty without a
    // network client, status block or mode.
    static void ownAddress(int port, char* text, int size);

    static constexpr int IDC_PROFILE = 101;

protected:
    CKestaNetTestClient_tcpthrpt* const m_pClient;  // borrowed
    stIPC_TCPTHRPT_setup* const m_pSetup;           // borrowed, 88 bytes
};
