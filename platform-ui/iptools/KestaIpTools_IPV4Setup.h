// CKestaIpTools_IPV4Setup: the IPv4 set-up tab of a port's network setup
// profile, two sub-pages (KestaIpv4SetupRows.def): the addressing on the
// first, the VLAN tags and the DHCP options on the second. Every report
// goes into the profile's IPv4 block at once (KestaIpv4SetupCommands.def)
// and marks the profile modified; the next connect sends the block.
//
// Without a profile the tab shows nothing. User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpSetupTab.h"

struct stIPC_IPV4_setup;

class CKestaIpTools_IPV4Setup : public CKestaIpSetupTab {
public:
    CKestaIpTools_IPV4Setup(const char* name, int portId, CKestaProfile_NetSetup* profile);

    // 0, or -1 without a block.
    int onInitChild() override;

    // ---- the tab's operations, in slot order ----
    int onCreatePage0() override;
    // 1 when the text is a gateway of the stored address and mask; else a
    // warning and 0.
    int checkGateWayAddress(char* text) override;
    virtual int isWithDHCPv4Unicast() { return 1; }

    // The automatic option data (64 bytes) and its length; either may be
    // null. 0.
    int getDefDHCPOptClientID(int* length, unsigned char* data);
    int getDefDHCPOptClientFQDN(int* length, unsigned char* data);

protected:
    bool holds(int shown) const override;
    // Unicast only where the DHCP client can.
    void offerItems(int id, std::vector<_QUORCTRL_COMBOBOXITEM>& items) override;
    bool ownRuleTakesItem(int rule) const override;
    bool applyOwnRule(const ipsetup::SCommand& cmd, int value, const char* text) override;

private:
    const int m_iPortID;
    stIPC_IPV4_setup* const m_pIPv4;  // the profile's block, or null
};
