// The network setup of a port (store type 10101): its PPPoE, dial-up, IPv4
// and IPv6 connection blocks, each the payload of its connect command, and
// on the management port (1002) also the Ethernet port block, whose first
// field is the port's network mode. Stored as XML under the root "data"
// with the elements "pppoe", "ipv4", "ipv6" and, on the management port,
// "ethcomm"; the dial-up block is neither stored nor loaded. The PPPoE
// password is stored in its protected form, so the document is private to
// its owner.
#pragma once

#include "store/KestaStore_Profile.h"
#include "store/iptools/IpBlocks.h"

// Network modes of a port, the first field of its Ethernet port block.
enum {
    KESTA_NETMODE_IPV4 = 1,
    KESTA_NETMODE_IPV6 = 2,
    KESTA_NETMODE_PPPOE = 3,
    KESTA_NETMODE_DIALUP = 4,
};

class CKestaProfile_NetSetup : public CKestaStore_Profile {
public:
    explicit CKestaProfile_NetSetup(int port);

    int getStoreType() override;
    int getStoreFileMode() override;

    // The blocks in place, never null.
    stIPC_PPPoE_setup* getPtr_PPPoE() { return &m_pppoe; }
    stIPC_DialUp_setup* getPtr_DialUp() { return &m_dialup; }
    stIPC_IPV4_setup* getPtr_IPv4() { return &m_ipv4; }
    stIPC_IPV6_setup* getPtr_IPv6() { return &m_ipv6; }
    // The Ethernet port block: null but on the management port.
    virtual stIPC_ETHPORT_setup* getPtr_PortSet();
    // IPv4 but on the management port, where it is the port block's mode.
    virtual int getNetMode();
    virtual void setNetMode(int mode);
    // The unit's MAC address from its about block (with 0x80 in the fourth
    // byte on the Gorm series), or zeros without one; 0.
    int getDefMACAddr(unsigned char* mac);

    // "Network Setup" and "Network Setup Index" of the string table; 0.
    int getDocTitle(char* out) override;
    int getDocIndexTitle(char* out) override;

    int onCleanOBJMembers() override;
    int onInitImpl() override;
    int onRegOBJMembers() override;
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    int onSaveImpl(mxml_node_t* data, const char* name) override;
    // The report body: the setup table of the port's network mode (none
    // for dial-up).
    int onDumpImpl_body(FILE* out, const char* anchor) override;
    virtual int onDumpImpl_body_portset(FILE* out, const char* anchor);
    virtual int onDumpImpl_body_pppoe(FILE* out, const char* anchor);
    virtual int onDumpImpl_body_dialup(FILE* out, const char* anchor);
    virtual int onDumpImpl_body_ipv4(FILE* out, const char* anchor);
    virtual int onDumpImpl_body_ipv6(FILE* out, const char* anchor);

protected:
    // The Ethernet port part of a load, a save and the defaults; nothing
    // but on the management port.
    virtual void onLoadImpl_portset(mxml_node_t* data);
    virtual int onSaveImpl_portset(mxml_node_t* data);

private:
    stIPC_PPPoE_setup m_pppoe;
    stIPC_DialUp_setup m_dialup;
    stIPC_IPV4_setup m_ipv4;
    stIPC_IPV6_setup m_ipv6;
};

// The management port's network setup.
class CKestaProfile_NetSetup_EthComm : public CKestaProfile_NetSetup {
public:
    explicit CKestaProfile_NetSetup_EthComm(int port);

    stIPC_ETHPORT_setup* getPtr_PortSet() override { return &m_portSet; }
    int getNetMode() override;
    // 1 to 4 kept, anything else IPv4.
    void setNetMode(int mode) override;

    int onCleanOBJMembers() override;
    int onInitImpl() override;
    // A MAC address left all zero becomes the unit's.
    int onRegOBJMembers() override;

protected:
    void onLoadImpl_portset(mxml_node_t* data) override;
    int onSaveImpl_portset(mxml_node_t* data) override;

private:
    stIPC_ETHPORT_setup m_portSet;
};
