// CKestaIpTools_IPV4Setup: the IPv4 set-up tab of a port's network setup
// profile, two sub-pages (KestaIpv4SetupRows.def): the addressing on the
// first, the VLAN tags and the DHCP options on the second. Every report
// goes into the profile's IPv4 block at once (KestaIpv4SetupCommands.def)
// and marks the profile modified; the next connect sends the block.
//
// Without a profile the tab shows nothing. User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

class CKestaProfile_NetSetup;
struct stIPC_IPV4_setup;

class CKestaIpTools_IPV4Setup : public CTabControl {
public:
    CKestaIpTools_IPV4Setup(const char* name, int portId, CKestaProfile_NetSetup* profile);

    int onCreateChild() override;
    // 0, or -1 without a block.
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int isWithSubHBox() override { return 1; }
    int getSubHBoxInfo(int* current, int* count) override;
    int onSubHBoxChange(int current, int selected) override;

    // ---- the tab's operations, in slot order ----
    virtual int onCreatePage0();
    virtual int onCreatePage1();
    // 1 when the text is a gateway of the stored address and mask; else a
    // warning and 0.
    virtual int checkGateWayAddress(char* text);
    virtual int isWithDHCPv4Unicast() { return 1; }

    // The automatic option data (64 bytes) and its length; either may be
    // null. 0.
    int getDefDHCPOptClientID(int* length, unsigned char* data);
    int getDefDHCPOptClientFQDN(int* length, unsigned char* data);

    int getSubPage() const { return m_iSubPage; }

    static constexpr int IDC_VLAN = 61;
    static constexpr int kSubPages = 2;

private:
    int createPage(int page);

    int m_iSubPage = 0;
    const int m_iPortID;
    CKestaProfile_NetSetup* const m_pProfile;  // borrowed, may be null
    stIPC_IPV4_setup* const m_pIPv4;           // the profile's block, or null
};
