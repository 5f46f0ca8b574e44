// CKestaIpTools_IPV6Setup: the IPv6 set-up tab of a port's network setup
// profile, two sub-pages (KestaIpv6SetupRows.def): automatic or static
// addressing, prefix, gateway and DNS on the first, the VLAN tags on the
// second. Every report goes into the profile's IPv6 block at once
// (KestaIpv6SetupCommands.def) and marks the profile modified; the next
// connect sends the block.
//
// Without a profile the tab shows nothing. User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpSetupTab.h"

struct stIPC_IPV6_setup;

class CKestaIpTools_IPV6Setup : public CKestaIpSetupTab {
public:
    CKestaIpTools_IPV6Setup(const char* name, int portId, CKestaProfile_NetSetup* profile);

    int onInitChild() override;
    int onCreatePage0() override;
    int onCreatePage1() override;

protected:
    bool holds(int shown) const override;

private:
    [[maybe_unused]] const int m_iPortID;
    stIPC_IPV6_setup* const m_pIPv6;  // the profile's block, or null
};
