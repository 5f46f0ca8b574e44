// CKestaIpTools_ArpwizSetup: the setup sub-tab of the ARPWiz tab: the
// profile box (51) over the port's ARP wizard profile and the edits of
// KestaArpwizSetupRows.def. The addresses are shown and taken through the
// port's current IPv4 subnet (the profile holds sub-indexes); text that is
// no address, or a time-out outside 1 to 99, is refused and the edit shows
// the stored value again. Read-only while the test runs. User-interface
// thread only.
#pragma once

#include "platform-ui/iptools/KestaIpProfileTab.h"

#include <cstdint>

class CKestaNetTestClient_arpwiz;
struct stIPC_ARPWIZ_setup;

class CKestaIpTools_ArpwizSetup : public CKestaIpProfileTab {
public:
    CKestaIpTools_ArpwizSetup(const char* name, int port, CKestaNetTestClient_arpwiz* client);

    int onCreateChild() override;
    int onMaintain(int arg) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    static constexpr int IDC_PROFILE = 51;
    static constexpr int IDC_START = 52;
    static constexpr int IDC_END = 53;
    static constexpr int IDC_TIMEOUT = 54;

protected:
    const int32_t m_iPortID;
    CKestaNetTestClient_arpwiz* const m_pClient;  // borrowed
    stIPC_ARPWIZ_setup* const m_pSetup;           // borrowed, 12 bytes
};
