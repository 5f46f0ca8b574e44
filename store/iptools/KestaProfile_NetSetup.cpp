#include "store/iptools/KestaProfile_NetSetup.h"

#include "store/KestaMxml.h"
#include "store/KestaUnitOptions.h"
#include "store/iptools/IpSetupDefaults.h"
#include "store/iptools/IpSetupXml.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>

namespace {

// Bytes 516 to 521 of the about block: the unit's Ethernet address.
constexpr size_t kAboutMacAt = 516;
constexpr size_t kMacSize = 6;

bool isZeroMac(const uint8_t* mac)
{
    for (size_t i = 0; i < kMacSize; ++i)
        if (mac[i])
            return false;
    return true;
}

void copyTitle(const char* text, char* out)
{
    if (out)
        std::strcpy(out, text);
}

}  // namespace

CKestaProfile_NetSetup::CKestaProfile_NetSetup(int port) : CKestaStore_Profile(port) {}

// clang-format off
int CKestaProfile_NetSetup::getStoreType() { return 10101; }
stIPC_ETHPORT_setup* CKestaProfile_NetSetup::getPtr_PortSet() { return nullptr; }
int CKestaProfile_NetSetup::getNetMode() { return KESTA_NETMODE_IPV4; }
void CKestaProfile_NetSetup::setNetMode(int) {}
int CKestaProfile_NetSetup::onDumpImpl_body_portset(FILE*, const char*) { return 0; }
int CKestaProfile_NetSetup::onDumpImpl_body_pppoe(FILE*, const char*) { return 0; }
int CKestaProfile_NetSetup::onDumpImpl_body_dialup(FILE*, const char*) { return 0; }
int CKestaProfile_NetSetup::onDumpImpl_body_ipv4(FILE*, const char*) { return 0; }
int CKestaProfile_NetSetup::onDumpImpl_body_ipv6(FILE*, const char*) { return 0; }
void CKestaProfile_NetSetup::onLoadImpl_portset(mxml_node_t*) {}
int CKestaProfile_NetSetup::onSaveImpl_portset(mxml_node_t*) { return 0; }
// clang-format on

// The document holds the PPPoE password, sealed or not.
int CKestaProfile_NetSetup::getStoreFileMode()
{
    return 0600;
}

int CKestaProfile_NetSetup::getDefMACAddr(unsigned char* mac)
{
    if (!mac)
        return 0;
    std::memset(mac, 0, kMacSize);
    const uint8_t* about = g_pKestaUnitOptions ? g_pKestaUnitOptions->getKestaAbout() : nullptr;
    if (about) {
        std::memcpy(mac, about + kAboutMacAt, kMacSize);
        if (g_pKestaUnitOptions->isGormSeries())
            mac[3] |= 0x80;
    }
    return 0;
}

int CKestaProfile_NetSetup::getDocTitle(char* out)
{
    copyTitle(g_strDocNetSetup, out);
    return 0;
}

int CKestaProfile_NetSetup::getDocIndexTitle(char* out)
{
    copyTitle(g_strDocNetSetupIndex, out);
    return 0;
}

int CKestaProfile_NetSetup::onCleanOBJMembers()
{
    CKestaStore_Profile::onCleanOBJMembers();
    m_pppoe = {};
    m_dialup = {};
    m_ipv4 = {};
    m_ipv6 = {};
    return 0;
}

int CKestaProfile_NetSetup::onInitImpl()
{
    ip_init_pppoe(&m_pppoe);
    ip_init_ipv4(&m_ipv4, getStorePortID());
    ip_init_ipv6(&m_ipv6);
    return 0;
}

int CKestaProfile_NetSetup::onRegOBJMembers()
{
    setNetMode(getNetMode());
    return CKestaStore_Profile::onRegOBJMembers();
}

int CKestaProfile_NetSetup::onLoadImpl(mxml_node_t* data, const char*, const char*, const char*)
{
    onLoadImpl_portset(data);
    if (mxml_node_t* e = kestamxml_find(data, "pppoe"))
        mxml_load_pppoesetup_v1(e, &m_pppoe);
    if (mxml_node_t* e = kestamxml_find(data, "ipv4"))
        mxml_load_ipv4setup_v1(e, &m_ipv4);
    if (mxml_node_t* e = kestamxml_find(data, "ipv6"))
        mxml_load_ipv6setup_v1(e, &m_ipv6);
    return 0;
}

int CKestaProfile_NetSetup::onSaveImpl(mxml_node_t* data, const char*)
{
    if (!data)
        return -1;
    mxmlElementSetAttr(data, "type", "netsetup");
    onSaveImpl_portset(data);
    // A password that cannot be protected fails the save: it is never
    // written in the clear.
    const int pppoe = mxml_save_pppoesetup_v1(mxmlNewElement(data, "pppoe"), &m_pppoe);
    mxml_save_ipv4setup_v1(mxmlNewElement(data, "ipv4"), &m_ipv4);
    mxml_save_ipv6setup_v1(mxmlNewElement(data, "ipv6"), &m_ipv6);
    return pppoe == 0 ? 0 : -1;
}

int CKestaProfile_NetSetup::onDumpImpl_body(FILE* out, const char* anchor)
{
    onDumpImpl_body_portset(out, anchor);
    onDumpImpl_body_pppoe(out, anchor);
    onDumpImpl_body_dialup(out, anchor);
    onDumpImpl_body_ipv4(out, anchor);
    onDumpImpl_body_ipv6(out, anchor);
    return 0;
}

CKestaProfile_NetSetup_EthComm::CKestaProfile_NetSetup_EthComm(int port) : CKestaProfile_NetSetup(port) {}

int CKestaProfile_NetSetup_EthComm::getNetMode()
{
    return m_portSet.mode();
}

void CKestaProfile_NetSetup_EthComm::setNetMode(int mode)
{
    m_portSet.set_mode(mode >= KESTA_NETMODE_IPV4 && mode <= KESTA_NETMODE_DIALUP ? mode : KESTA_NETMODE_IPV4);
}

int CKestaProfile_NetSetup_EthComm::onCleanOBJMembers()
{
    CKestaProfile_NetSetup::onCleanOBJMembers();
    m_portSet = {};
    return 0;
}

int CKestaProfile_NetSetup_EthComm::onInitImpl()
{
    kestainit_iptools_portset(&m_portSet);
    getDefMACAddr(m_portSet.default_mac());
    getDefMACAddr(m_portSet.manual_mac());
    return CKestaProfile_NetSetup::onInitImpl();
}

int CKestaProfile_NetSetup_EthComm::onRegOBJMembers()
{
    CKestaProfile_NetSetup::onRegOBJMembers();
    if (isZeroMac(m_portSet.default_mac()))
        getDefMACAddr(m_portSet.default_mac());
    if (isZeroMac(m_portSet.manual_mac()))
        getDefMACAddr(m_portSet.manual_mac());
    return 0;
}

void CKestaProfile_NetSetup_EthComm::onLoadImpl_portset(mxml_node_t* data)
{
    if (mxml_node_t* e = kestamxml_find(data, "ethcomm"))
        mxml_load_ethportsetup_v1(e, &m_portSet);
}

int CKestaProfile_NetSetup_EthComm::onSaveImpl_portset(mxml_node_t* data)
{
    return mxml_save_ethportsetup_v1(mxmlNewElement(data, "ethcomm"), &m_portSet);
}
