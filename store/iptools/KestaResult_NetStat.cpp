#include "store/iptools/KestaResult_NetStat.h"

#include "store/KestaMxml.h"
#include "store/iptools/IpSetupXml.h"
#include "store/iptools/IpStatusXml.h"
#include "store/iptools/IpXmlParts.h"

#include <arpa/inet.h>

#include <cstring>

namespace {

// A section element and, inside it, what the block's saver writes.
template <class Block>
void saveSection(mxml_node_t* data, const char* section, int (*save)(mxml_node_t*, const Block*), const Block* block)
{
    mxml_node_t* e = ip_new(data, section);
    if (e && save)
        save(e, block);
}

template <class Block>
void loadSection(mxml_node_t* data, const char* section, int (*load)(mxml_node_t*, Block*), Block* block)
{
    if (mxml_node_t* e = kestamxml_find(data, section))
        load(e, block);
}

}  // namespace

CKestaResult_NetStat::CKestaResult_NetStat(int port) : CKestaStore_Result(port) {}

// clang-format off
int CKestaResult_NetStat::isMxmlStore() { return 0; }
int CKestaResult_NetStat::getNetMode() { return KESTA_NETMODE_IPV4; }
void CKestaResult_NetStat::setNetMode(int) {}
stIPC_ETHPORT_status* CKestaResult_NetStat::getPtr_PortStat() { return nullptr; }
int CKestaResult_NetStat::onFillImpl_portsetup(CKestaProfile_NetSetup*) { return 0; }
int CKestaResult_NetStat::onFillImpl_portresult(CKestaResult_NetStat*) { return 0; }
int CKestaResult_NetStat::onLoadImpl_portsetup(mxml_node_t*, const char*, const char*) { return 0; }
int CKestaResult_NetStat::onLoadImpl_portresult(mxml_node_t*, const char*, const char*) { return 0; }
int CKestaResult_NetStat::onSaveImpl_portsetup(mxml_node_t*, const char*) { return 0; }
int CKestaResult_NetStat::onSaveImpl_portresult(mxml_node_t*, const char*) { return 0; }
int CKestaResult_NetStat::onDumpImpl_index_portsetup(FILE*, const char*) { return 0; }
int CKestaResult_NetStat::onDumpImpl_index_netsetup(FILE*, const char*) { return 0; }
int CKestaResult_NetStat::onDumpImpl_index_portresult(FILE*, const char*) { return 0; }
int CKestaResult_NetStat::onDumpImpl_index_netresult(FILE*, const char*) { return 0; }
int CKestaResult_NetStat::onDumpImpl_body_portsetup(FILE*, const char*) { return 0; }
int CKestaResult_NetStat::onDumpImpl_body_netsetup(FILE*, const char*) { return 0; }
int CKestaResult_NetStat::onDumpImpl_body_portresult(FILE*, const char*) { return 0; }
int CKestaResult_NetStat::onDumpImpl_body_netresult(FILE*, const char*) { return 0; }
// clang-format on

int CKestaResult_NetStat::fillSetup(CKestaProfile_NetSetup* profile)
{
    if (!profile)
        return 0;
    onFillImpl_portsetup(profile);
    onFillImpl_netsetup(profile);
    return 0;
}

int CKestaResult_NetStat::fillResult(CKestaResult_NetStat* other)
{
    if (!other)
        return 0;
    setNetMode(other->getNetMode());
    onFillImpl_portresult(other);
    onFillImpl_netresult(other);
    return 0;
}

int CKestaResult_NetStat::onFillImpl_netsetup(CKestaProfile_NetSetup* profile)
{
    m_setup.pppoe = *profile->getPtr_PPPoE();
    m_setup.dialup = *profile->getPtr_DialUp();
    m_setup.ipv4 = *profile->getPtr_IPv4();
    m_setup.ipv6 = *profile->getPtr_IPv6();
    return 0;
}

int CKestaResult_NetStat::onFillImpl_netresult(CKestaResult_NetStat* other)
{
    m_pppoe = *other->getPtr_PPPoE();
    m_dialup = *other->getPtr_DialUp();
    m_ipv4 = *other->getPtr_IPv4();
    m_ipv6 = *other->getPtr_IPv6();
    return 0;
}

int CKestaResult_NetStat::onCleanOBJMembers()
{
    m_setup = {};
    m_pppoe = {};
    m_dialup = {};
    m_ipv4 = {};
    m_ipv6 = {};
    return 0;
}

int CKestaResult_NetStat::onLoadImpl_netsetup(mxml_node_t* data, const char*, const char*)
{
    // The dial-up setup is not stored: its empty element is passed by.
    loadSection(data, "pppoe-setup", mxml_load_pppoesetup_v1, &m_setup.pppoe);
    loadSection(data, "ipv4-setup", mxml_load_ipv4setup_v1, &m_setup.ipv4);
    loadSection(data, "ipv6-setup", mxml_load_ipv6setup_v1, &m_setup.ipv6);
    return 0;
}

int CKestaResult_NetStat::onLoadImpl_netresult(mxml_node_t* data, const char*, const char*)
{
    // So is the dial-up status.
    loadSection(data, "pppoe-result", mxml_load_pppoeresult_v1, &m_pppoe);
    loadSection(data, "ipv4-result", mxml_load_ipv4result_v1, &m_ipv4);
    loadSection(data, "ipv6-result", mxml_load_ipv6result_v1, &m_ipv6);
    return 0;
}

int CKestaResult_NetStat::onSaveImpl_netsetup(mxml_node_t* data, const char*)
{
    // A result is shared with others and never needs the secret again: its
    // copy of the PPPoE setup goes without the password.
    stIPC_PPPoE_setup pppoe = m_setup.pppoe;
    pppoe.set_password(nullptr);
    saveSection(data, "pppoe-setup", mxml_save_pppoesetup_v1, &pppoe);
    saveSection<stIPC_DialUp_setup>(data, "dialup-setup", nullptr, nullptr);
    saveSection(data, "ipv4-setup", mxml_save_ipv4setup_v1, &m_setup.ipv4);
    saveSection(data, "ipv6-setup", mxml_save_ipv6setup_v1, &m_setup.ipv6);
    return 0;
}

int CKestaResult_NetStat::onSaveImpl_netresult(mxml_node_t* data, const char*)
{
    saveSection(data, "pppoe-result", mxml_save_pppoeresult_v1, &m_pppoe);
    saveSection<stIPC_DialUp_result>(data, "dialup-result", nullptr, nullptr);
    saveSection(data, "ipv4-result", mxml_save_ipv4result_v1, &m_ipv4);
    saveSection(data, "ipv6-result", mxml_save_ipv6result_v1, &m_ipv6);
    return 0;
}

int CKestaResult_NetStat::onLoadImpl_envsetup(mxml_node_t* data, const char* name, const char* version)
{
    onLoadImpl_portsetup(data, name, version);
    onLoadImpl_netsetup(data, name, version);
    return 0;
}

int CKestaResult_NetStat::onLoadImpl_envresult(mxml_node_t* data, const char* name, const char* version)
{
    onLoadImpl_portresult(data, name, version);
    onLoadImpl_netresult(data, name, version);
    return 0;
}

int CKestaResult_NetStat::onSaveImpl_envsetup(mxml_node_t* data, const char* name)
{
    onSaveImpl_portsetup(data, name);
    onSaveImpl_netsetup(data, name);
    return 0;
}

int CKestaResult_NetStat::onSaveImpl_envresult(mxml_node_t* data, const char* name)
{
    onSaveImpl_portresult(data, name);
    onSaveImpl_netresult(data, name);
    return 0;
}

int CKestaResult_NetStat::onDumpImpl_index_envsetup(FILE* out, const char* anchor)
{
    onDumpImpl_index_portsetup(out, anchor);
    onDumpImpl_index_netsetup(out, anchor);
    return 1;
}

int CKestaResult_NetStat::onDumpImpl_index_envresult(FILE* out, const char* anchor)
{
    onDumpImpl_index_portresult(out, anchor);
    onDumpImpl_index_netresult(out, anchor);
    return 0;
}

int CKestaResult_NetStat::onDumpImpl_body_envsetup(FILE* out, const char* anchor)
{
    onDumpImpl_body_portsetup(out, anchor);
    onDumpImpl_body_netsetup(out, anchor);
    return 0;
}

int CKestaResult_NetStat::onDumpImpl_body_envresult(FILE* out, const char* anchor)
{
    onDumpImpl_body_portresult(out, anchor);
    onDumpImpl_body_netresult(out, anchor);
    return 0;
}

int CKestaResult_NetStat::SubIndex2Addr(int index, const stIPC_IPV4_result* status, in_addr* address)
{
    if (!status || !address)
        return -1;
    uint32_t ip = 0;
    uint32_t mask = 0;
    std::memcpy(&ip, status->ipaddr(), sizeof ip);
    std::memcpy(&mask, status->ipmask(), sizeof mask);
    const uint32_t net = ntohl(ip & mask);
    address->s_addr = htonl(net + static_cast<uint32_t>(index));
    return 0;
}

CKestaResult_NetStat_EthComm::CKestaResult_NetStat_EthComm(int port) : CKestaResult_NetStat(port) {}

int CKestaResult_NetStat_EthComm::getNetMode()
{
    return m_setup.portset.mode();
}

void CKestaResult_NetStat_EthComm::setNetMode(int mode)
{
    m_setup.portset.set_mode(mode >= KESTA_NETMODE_IPV4 && mode <= KESTA_NETMODE_DIALUP ? mode : KESTA_NETMODE_IPV4);
}

int CKestaResult_NetStat_EthComm::onFillImpl_portsetup(CKestaProfile_NetSetup* profile)
{
    if (const stIPC_ETHPORT_setup* port = profile->getPtr_PortSet())
        m_setup.portset = *port;
    return 0;
}

int CKestaResult_NetStat_EthComm::onFillImpl_portresult(CKestaResult_NetStat* other)
{
    if (const stIPC_ETHPORT_status* port = other->getPtr_PortStat())
        m_portStat = *port;
    return 0;
}

int CKestaResult_NetStat_EthComm::onLoadImpl_portsetup(mxml_node_t* data, const char*, const char*)
{
    loadSection(data, "ethcomm_setup", mxml_load_ethportsetup_v1, &m_setup.portset);
    return 0;
}

// The Ethernet status is not stored: its empty element is passed by.
int CKestaResult_NetStat_EthComm::onLoadImpl_portresult(mxml_node_t*, const char*, const char*)
{
    return 0;
}

int CKestaResult_NetStat_EthComm::onSaveImpl_portsetup(mxml_node_t* data, const char*)
{
    saveSection(data, "ethcomm_setup", mxml_save_ethportsetup_v1, &m_setup.portset);
    return 0;
}

int CKestaResult_NetStat_EthComm::onSaveImpl_portresult(mxml_node_t* data, const char*)
{
    saveSection<stIPC_ETHPORT_status>(data, "ethcomm_status", nullptr, nullptr);
    return 0;
}

int CKestaResult_NetStat_EthComm::onCleanOBJMembers()
{
    CKestaResult_NetStat::onCleanOBJMembers();
    m_portStat = {};
    return 0;
}
