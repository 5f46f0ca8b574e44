// CKestaIpTools_IPV6Setup: the IPv6 set-up tab of a port's network setup
// profile, two sub-pages (KestaIpv6SetupRows.def): automatic or static
// addressing, prefix, gateway and DNS on the first, the VLAN tags on the
// second. Every report goes into the profile's IPv6 block at once
// (KestaIpv6SetupCommands.def) and marks the profile modified; the next
// connect sends the block.
//
// Without a profile the tab shows nothing. User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

class CKestaProfile_NetSetup;
struct stIPC_IPV6_setup;

class CKestaIpTools_IPV6Setup : public CTabControl {
public:
    CKestaIpTools_IPV6Setup(const char* name, int portId, CKestaProfile_NetSetup* profile);

    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int isWithSubHBox() override { return 1; }
    int getSubHBoxInfo(int* current, int* count) override;
    int onSubHBoxChange(int current, int selected) override;

    // ---- the tab's operations, in slot order ----
    // Every gateway text is accepted: 1.
    virtual int checkGateWayAddress(char*) { return 1; }
    virtual int onCreatePage0();
    virtual int onCreatePage1();

    int getSubPage() const { return m_iSubPage; }

    static constexpr int IDC_VLAN = 61;
    static constexpr int kSubPages = 2;
    static constexpr int kMaxPrefix = 128;

private:
    int createPage(int page);

    int m_iSubPage = 0;
    [[maybe_unused]] const int m_iPortID;
    CKestaProfile_NetSetup* const m_pProfile;  // borrowed, may be null
    stIPC_IPV6_setup* const m_pIPv6;           // the profile's block, or null
};
