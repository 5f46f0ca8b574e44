// The network status of a port: copies of its setup blocks as they were
// when the status was recorded, and the PPPoE, dial-up, IPv4 and IPv6
// status blocks as the network daemon last reported them (each report
// copied whole into its block). The management-port variant adds the
// Ethernet port block copy, whose first field is the network mode, and the
// Ethernet status. The port's network client holds one as the container of
// the daemon's reports; every IP test result owns one and writes it as its
// environment sections. It is never a document of its own.
#pragma once

#include "store/KestaStore_Result.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <netinet/in.h>

// The setup blocks of a port as a status recorded them; the port block is
// the management port's only and stays zero elsewhere.
struct stKesta_NetSetupCopy {
    stIPC_ETHPORT_setup portset;
    stIPC_PPPoE_setup pppoe;
    stIPC_DialUp_setup dialup;
    stIPC_IPV4_setup ipv4;
    stIPC_IPV6_setup ipv6;
};

class CKestaResult_NetStat : public CKestaStore_Result {
public:
    // Every block zero.
    explicit CKestaResult_NetStat(int port);

    // Its store type is the result base's 0, which has no folder of its own:
    // a save or load of the status as a document fails (step 51) rather
    // than write beside the port's type folders.
    int isMxmlStore() override;

    // The status blocks in place, never null.
    stIPC_PPPoE_result* getPtr_PPPoE() { return &m_pppoe; }
    stIPC_DialUp_result* getPtr_DialUp() { return &m_dialup; }
    stIPC_IPV4_result* getPtr_IPv4() { return &m_ipv4; }
    stIPC_IPV6_result* getPtr_IPv6() { return &m_ipv6; }
    // The setup last recorded.
    const stKesta_NetSetupCopy& getSetupCopy() const { return m_setup; }

    // IPv4, no effect and null but on the management port.
    virtual int getNetMode();
    virtual void setNetMode(int mode);
    virtual stIPC_ETHPORT_status* getPtr_PortStat();

    // The port's setup as it is now (port part, then net part); nothing for
    // null. 0.
    virtual int fillSetup(CKestaProfile_NetSetup* profile);
    // Another status's mode, port part and status blocks; nothing for null.
    // Only the parts both have are copied. 0.
    virtual int fillResult(CKestaResult_NetStat* other);
    virtual int onFillImpl_portsetup(CKestaProfile_NetSetup* profile);
    virtual int onFillImpl_netsetup(CKestaProfile_NetSetup* profile);
    virtual int onFillImpl_portresult(CKestaResult_NetStat* other);
    virtual int onFillImpl_netresult(CKestaResult_NetStat* other);

    // The environment sections' parts: the port parts are the management
    // port's only. Each returns 0 whatever its block functions answer.
    virtual int onLoadImpl_portsetup(mxml_node_t* data, const char* name, const char* version);
    virtual int onLoadImpl_netsetup(mxml_node_t* data, const char* name, const char* version);
    virtual int onLoadImpl_portresult(mxml_node_t* data, const char* name, const char* version);
    virtual int onLoadImpl_netresult(mxml_node_t* data, const char* name, const char* version);
    virtual int onSaveImpl_portsetup(mxml_node_t* data, const char* name);
    virtual int onSaveImpl_netsetup(mxml_node_t* data, const char* name);
    virtual int onSaveImpl_portresult(mxml_node_t* data, const char* name);
    virtual int onSaveImpl_netresult(mxml_node_t* data, const char* name);
    // The report's parts: the port parts write nothing; the net parts the
    // heading, mode and setup table, and the status table, of the mode.
    virtual int onDumpImpl_index_portsetup(FILE* out, const char* anchor);
    virtual int onDumpImpl_index_netsetup(FILE* out, const char* anchor);
    virtual int onDumpImpl_index_portresult(FILE* out, const char* anchor);
    virtual int onDumpImpl_index_netresult(FILE* out, const char* anchor);
    virtual int onDumpImpl_body_portsetup(FILE* out, const char* anchor);
    virtual int onDumpImpl_body_netsetup(FILE* out, const char* anchor);
    virtual int onDumpImpl_body_portresult(FILE* out, const char* anchor);
    virtual int onDumpImpl_body_netresult(FILE* out, const char* anchor);

    // Zeroes the setup copies and status blocks; the OEM and advanced parts
    // are the owning result's.
    int onCleanOBJMembers() override;

    // Port part then net part; 0 (1 for the setup's index). The report's
    // hooks write the sections "envsetup" and "envresult" under the anchor
    // given, with the index linking the status section.
    int onLoadImpl_envsetup(mxml_node_t* data, const char* name, const char* version) override;
    int onLoadImpl_envresult(mxml_node_t* data, const char* name, const char* version) override;
    int onSaveImpl_envsetup(mxml_node_t* data, const char* name) override;
    int onSaveImpl_envresult(mxml_node_t* data, const char* name) override;
    int onDumpImpl_index_envsetup(FILE* out, const char* anchor) override;
    int onDumpImpl_index_envresult(FILE* out, const char* anchor) override;
    int onDumpImpl_body_envsetup(FILE* out, const char* anchor) override;
    int onDumpImpl_body_envresult(FILE* out, const char* anchor) override;

    // The address index past the network of status (address AND mask),
    // summed in host order, into address in network order: 0; -1 leaving
    // address as it was for a null status or address.
    static int SubIndex2Addr(int index, const stIPC_IPV4_result* status, in_addr* address);

protected:
    stKesta_NetSetupCopy m_setup = {};

private:
    stIPC_PPPoE_result m_pppoe;
    stIPC_DialUp_result m_dialup;
    stIPC_IPV4_result m_ipv4;
    stIPC_IPV6_result m_ipv6;
};

// The management port's network status.
class CKestaResult_NetStat_EthComm : public CKestaResult_NetStat {
public:
    explicit CKestaResult_NetStat_EthComm(int port);

    // The mode is the port block copy's first field: 1 to 4 kept, anything
    // else IPv4.
    int getNetMode() override;
    void setNetMode(int mode) override;
    stIPC_ETHPORT_status* getPtr_PortStat() override { return &m_portStat; }

    int onFillImpl_portsetup(CKestaProfile_NetSetup* profile) override;
    int onFillImpl_portresult(CKestaResult_NetStat* other) override;
    int onLoadImpl_portsetup(mxml_node_t* data, const char* name, const char* version) override;
    int onLoadImpl_portresult(mxml_node_t* data, const char* name, const char* version) override;
    int onSaveImpl_portsetup(mxml_node_t* data, const char* name) override;
    int onSaveImpl_portresult(mxml_node_t* data, const char* name) override;
    int onCleanOBJMembers() override;

private:
    stIPC_ETHPORT_status m_portStat;
};
