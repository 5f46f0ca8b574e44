// CKestaDarAda_SetupDiscovery: the setup sub-tab of the discovery test:
// the profile box (30) over the port's discovery profile and the controls
// of KestaDarAdaSetupRows.def. The range is typed as addresses and kept as
// indexes in the port's subnet; the method boxes toggle their fields (the
// ARP box only shows its field). Edits do not mark the profile modified.
// Read-only while the discovery runs. User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpProfileTab.h"

#include <cstdint>

class CKestaDarAdaClient_discover;
struct stIPC_NWDISC_setup;

class CKestaDarAda_SetupDiscovery : public CKestaIpProfileTab {
public:
    static constexpr int IDC_PROFILE = 30;
    static constexpr int IDC_BEGIN = 31;
    static constexpr int IDC_END = 32;

    CKestaDarAda_SetupDiscovery(const char* name, int port, CKestaDarAdaClient_discover* client);

    int onCreateChild() override;
    int onMaintain(int arg) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

protected:
    const int32_t m_iPortID;
    CKestaDarAdaClient_discover* const m_pClient;  // borrowed
    stIPC_NWDISC_setup* const m_pSetup;            // borrowed, in the profile
};
