// CKestaIpTools_SetupPing: the setup sub-tab of the Ping tab: the profile
// box (101) over the port's ping profile and the controls of
// KestaPingSetupRows.def, each editing one field of the profile's block.
// On creation it sets the block's smallest length from the port's current
// connection (and lifts a shorter length above it). Read-only while the
// ping runs. User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpProfileTab.h"

#include <cstdint>

class CKestaNetTestClient_ping;
struct stIPC_PING_setup;

class CKestaIpTools_SetupPing : public CKestaIpProfileTab {
public:
    CKestaIpTools_SetupPing(const char* name, int port, CKestaNetTestClient_ping* client);

    int onCreatePrepare() override;
    int onCreateChild() override;
    int onMaintain(int arg) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    virtual int getSpeedRange(int* low, int* high);

    // The smallest length of the port's current connection: 54 (PPPoE), 46
    // (IPv4) or 66 (IPv6) plus four times the status block's count word,
    // at most 1516; 0 in another mode or without a network client.
    static int smallestLength(int port);

    static constexpr int IDC_PROFILE = 101;
    static constexpr int MAX_LENGTH = 1518;

protected:
    const int32_t m_iPortID;
    CKestaNetTestClient_ping* const m_pClient;  // borrowed
    int32_t m_iMinLength = 0;
    stIPC_PING_setup* const m_pSetup;  // borrowed, 96 bytes
};
