// CKestaIpTools_EthPortSetup: the "Port" tab of the management port's
// set-up: auto-negotiation, speed, duplex and the MAC choice of the port
// block in the port's network-setup profile (rows in KestaEthPortRows.def,
// reports in KestaEthPortCommands.def). Edits change the profile at once;
// "Apply" sends the block's 56 bytes to the network daemon (10104) with
// the tab as reply window, and the reports that come back go to the port's
// network client. While the port is connected the tab is read-only and
// "Apply" hidden. User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpTools_PortSetup.h"

struct stIPC_ETHPORT_setup;

class CKestaIpTools_EthPortSetup : public CKestaIpTools_PortSetup {
public:
    CKestaIpTools_EthPortSetup(const char* name, int portId);

    int onTestReport(int type, int port, void* data, int size) override;
    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int code) override;
    // 0, 11 (the MAC text could not be read) or 12 (it is no MAC address).
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // ---- the tab's operations, in slot order ----
    // The profile selector over the profile; null without one.
    virtual CWnd* allocStoreBox(const char* name);
    virtual int isAbleChangeSetting();
    virtual int isWithPhySetting();
    virtual int isWithFlowControl() { return 0; }
    virtual int isWithMacSetting() { return m_iPortID == 1002 ? 1 : 0; }
    virtual int onMACSetReload() { return 0; }
    virtual int onMACSetChanged() { return 0; }

    // "XX-XX-XX-XX-XX-XX" in upper case into text (18 bytes); 1, or 0 with
    // nothing written for a null pointer.
    static int macAddrToStr(const unsigned char* mac, char* text, size_t size);
    // Six "-"-separated numbers of one or two hexadecimal digits, blanks
    // before each skipped, anything after the sixth ignored. 1 with the six
    // bytes written; 0 leaving them as they were.
    static int macStrToAddr(const char* text, unsigned char* mac);

    stIPC_ETHPORT_setup* getPortBlock() const { return m_pPortSet; }

    static constexpr int IDC_PROFILE = 101;
    static constexpr int IDC_APPLY = 501;

private:
    stIPC_ETHPORT_setup* const m_pPortSet;  // the profile's, or null
};
